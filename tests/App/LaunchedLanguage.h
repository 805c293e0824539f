#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <QtCore/QTranslator>
#include <QtGui/QGuiApplication>
#include <memory>

#include "App/Settings/General/CoveringTranslations.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/InterfaceLocale.h"
#include "orvu_Calendar/App/InterfaceLanguageStep.h"

namespace orvu::test {

// The interface language as a launch applies it (the launch's language
// step over the build's tables, with `code` chosen in the General pane:
// texts, locale, layout direction) for the life of the object; afterwards
// the process reads as before: the tables it installed are gone, the
// default locale and a left-to-right layout are back.
class LaunchedLanguage {
public:
    explicit LaunchedLanguage(const QString& code)
        : m_translatorsBefore(QCoreApplication::instance()->findChildren<QTranslator*>()) {
        const std::shared_ptr<UserDefaults> launch = UserDefaults::inMemory();
        launch->set(QStringLiteral("AppleLanguages"), QStringList{code});
        InterfaceLanguageStep::run(*launch, builtTranslations());
    }
    ~LaunchedLanguage() {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
            if (!m_translatorsBefore.contains(translator)) delete translator;
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        setDefaultInterfaceLocale(m_localeBefore);
    }
    LaunchedLanguage(const LaunchedLanguage&) = delete;
    LaunchedLanguage& operator=(const LaunchedLanguage&) = delete;

private:
    const QLocale m_localeBefore;
    const QList<QTranslator*> m_translatorsBefore;
};

}  // namespace orvu::test
