/*
 * Checks that localized looks text up in the translators installed on the application and falls
 * back to the source text when none gives an answer. The translator is installed application-wide,
 * so the second test takes it out again before ending, which also shows that the fallback returns.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>

#include "OrvuFoundation/Text/Localization.h"

namespace orvu {
namespace {

// A translation table held in memory: the same lookup path as a loaded .qm file.
class TableTranslator : public QTranslator {
public:
    // Three outcomes matter: a translation, an empty but non-null string for an entry without
    // text, and a null QString for no entry, which lets Qt go on to other translators.
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        if (QByteArray(context) == "OrvuTest" && QByteArray(sourceText) == "Today")
            return QStringLiteral("Dziś");
        if (QByteArray(context) == "OrvuTest" && QByteArray(sourceText) == "Untranslated")
            return QStringLiteral("");
        return QString();
    }
    // The base class reports itself empty as no .qm data is loaded, and Qt checks this on
    // installation.
    bool isEmpty() const override { return false; }
};

TEST(Localization, FallsBackToEnglishWithoutTableOrEntry) {
    EXPECT_EQ(localized("OrvuTest", "Today").toStdString(), "Today");
    EXPECT_EQ(localized("OrvuTest", QString::fromUtf8("Zürich – “quoted”")).toStdString(),
              "Zürich – “quoted”");
    EXPECT_EQ(localized("OrvuTest", "").toStdString(), "");
}

TEST(Localization, UsesTheInstalledTableForItsContextOnly) {
    // Translators are held by the application object, so the test can't go on without one.
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    TableTranslator translator;
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(localized("OrvuTest", "Today").toStdString(), "Dziś");
    EXPECT_EQ(localized("OtherModule", "Today").toStdString(), "Today");
    EXPECT_EQ(localized("OrvuTest", "Untranslated").toStdString(), "Untranslated");  // empty entry
    EXPECT_EQ(localized("OrvuTest", "Tomorrow").toStdString(), "Tomorrow");
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(localized("OrvuTest", "Today").toStdString(), "Today");
}

}  // namespace
}  // namespace orvu
