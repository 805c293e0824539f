#pragma once

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>
#include <string>

#include "App/Languages/TableEnglish.h"
#include "App/Settings/General/CoveringTranslations.h"
#include "OrvuFoundation/Text/InterfaceLanguage.h"
#include "OrvuFoundation/Text/InterfaceLocale.h"
#include "OrvuFoundation/Time/TimeLocale.h"

namespace orvu::test {

// A test run once in each interface language, as a person who chose it in
// the General pane meets the interface: the language's table installed over
// the English one, and dates, numbers and the layout direction in its
// locale. `english` tells which English texts the table replaces.
class InEachLanguage : public ::testing::TestWithParam<const char*> {
protected:
    // `sourceDir`: the checkout, whose committed tables tell what each
    // language's table translates.
    explicit InEachLanguage(const char* sourceDir) : m_sourceDir(QString::fromUtf8(sourceDir)) {}

    void SetUp() override {
        code = QString::fromLatin1(GetParam());
        if (code != u"en") {
            ASSERT_TRUE(m_table.load(QStringLiteral("orvu_") + code, builtTranslations())) << GetParam();
            QCoreApplication::installTranslator(&m_table);
            const QSet<QString> messages =
                interfaceMessages(builtTranslations() + QStringLiteral("/orvu_messages.tsv"));
            ASSERT_FALSE(messages.isEmpty()) << "the build lists no interface messages";
            english = englishOf(
                m_sourceDir + QStringLiteral("/orvu_Calendar/App/Translations/orvu_%1.ts").arg(code),
                messages);
            ASSERT_FALSE(english.replaced.isEmpty());
        }
        setDefaultInterfaceLocale(InterfaceLanguage::locale(QString(code).replace(u'_', u'-')));
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&m_table);
        setDefaultInterfaceLocale(m_before);
        setInterfaceLanguageOfTimes(QString());
    }

    QString code;
    TableEnglish english;

private:
    const QLocale m_before;
    const QString m_sourceDir;
    QTranslator m_table;
};

// The test's name part of a language ("pt_BR").
inline std::string languageName(const ::testing::TestParamInfo<const char*>& info) {
    return std::string(info.param);
}

}  // namespace orvu::test
