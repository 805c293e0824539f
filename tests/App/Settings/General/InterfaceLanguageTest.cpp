#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <cstdio>

#include "App/Settings/General/CoveringTranslations.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/InterfaceLanguage.h"
#include "OrvuFoundation/Text/InterfaceLocale.h"
#include "Support/ChildProcess.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"

namespace orvu::test {
namespace {

constexpr const char* kChildSettings = "ORVU_LANGUAGE_CHILD_SETTINGS";

// A new process starting as the application does: the language step over
// the settings file it is given and the tables in "translations" beside it,
// then one of the pane's texts as it now reads.
TEST(InterfaceLanguageChild, DISABLED_StartsWithTheStoredLanguage) {
    const QString path = qEnvironmentVariable(kChildSettings);
    ASSERT_FALSE(path.isEmpty());
    const InterfaceLanguage::Applied applied = InterfaceLanguage::apply(
        *UserDefaults::atPath(path), QFileInfo(path).dir().filePath(QStringLiteral("translations")));
    const QString shown = GeneralSettingsTab::tr("Restart Orvu to apply the language change.");
    const QString one = QCoreApplication::translate("FocusPlanning", "%n blocks", nullptr, 1);
    const QString two = QCoreApplication::translate("FocusPlanning", "%n blocks", nullptr, 2);
    std::printf("locale=%s icu=%s chosen=%d text=%s counts=%s, %s\n", qPrintable(QLocale().name()),
                qPrintable(icuDefaultLocaleName()), applied.chosen ? 1 : 0, shown.toUtf8().constData(),
                one.toUtf8().constData(), two.toUtf8().constData());
    std::fflush(stdout);
}

// Runs the child over settings in which `choose` picked a language in the
// pane, both over the build's tables with Portuguese measured as covering
// the interface.
QString childShows(const std::function<void(QComboBox&)>& choose) {
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/standard.json");
    const QString translations = folder.filePath(QStringLiteral("translations"));
    if (!QDir().mkpath(translations) || !fillWithCoveringTranslations(translations))
        return QStringLiteral("no tables");
    {
        GeneralSettingsTab::Environment environment;
        environment.defaults = UserDefaults::atPath(path);
        environment.translationsDirectory = translations;
        environment.datedIconUpdaterInstalled = [] { return false; };
        GeneralSettingsTab pane(std::move(environment));
        choose(*pane.languagePicker());
    }
    QProcess child;
    startSelfAsChild(child, QStringLiteral("InterfaceLanguageChild.DISABLED_StartsWithTheStoredLanguage"),
                     kChildSettings, path);
    if (!child.waitForFinished(test::scaledMs(60000))) return QStringLiteral("timed out");
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    for (const QString& line : output.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("locale="))) return line;
    return QStringLiteral("no answer: ") + output;
}

void pick(QComboBox& picker, const QString& label) {
    const int index = picker.findText(label);
    ASSERT_GE(index, 0);
    picker.setCurrentIndex(index);
    Q_EMIT picker.activated(index);
}

// The language step as the application runs it, in a fresh process: the
// chosen table's texts and plural forms, and English's singular and plural
// forms from the English table.
TEST(InterfaceLanguage, AChildStartedAfterChoosingALanguageShowsItsTextsAndCounts) {
    ASSERT_TRUE(QFileInfo(builtTranslations() + QStringLiteral("/orvu_pt_BR.qm")).isFile())
        << "the build makes the tables beside the program";
    EXPECT_EQ(childShows([](QComboBox& picker) { pick(picker, QStringLiteral("Português (Brasil)")); }),
              QStringLiteral("locale=pt_BR icu=pt_BR chosen=1 text=Reinicie o Orvu para aplicar a mudança de "
                             "idioma. counts=1 bloco, 2 blocos"));
    EXPECT_TRUE(childShows([](QComboBox& picker) { pick(picker, QStringLiteral("English")); })
                    .endsWith(QStringLiteral("chosen=1 text=Restart Orvu to apply the language change. "
                                             "counts=1 block, 2 blocks")));
}

// Only a code the pane offers over the tables there is chosen: one of
// another form, a path, or a language without a table follows the desktop.
TEST(InterfaceLanguage, AStoredCodeThePaneDoesNotOfferFollowsTheDesktop) {
    struct Case {
        QVariant stored;
        const char* label;
    };
    const Case cases[] = {
        {QStringList{"pt-br"}, "lower case"},
        {QStringList{"../pt_BR"}, "a path"},
        {QStringList{""}, "System"},
        {QVariantList{1, 2}, "not text"},
        {QStringList{}, "empty"},
    };
    for (const Case& c : cases) {
        auto defaults = UserDefaults::inMemory();
        defaults->set(QStringLiteral("AppleLanguages"), c.stored);
        EXPECT_FALSE(InterfaceLanguage::chosenCode(*defaults, builtTranslations()).has_value()) << c.label;
    }
    // Only English and Portuguese have tables there, and Portuguese's
    // translates a word or two: a choice made when it was offered starts in
    // the desktop's language.
    QTemporaryDir uncovering;
    ASSERT_TRUE(fillWithMeasuredTranslations(
        uncovering.path(), {QStringLiteral("en"), QStringLiteral("pt_BR")}, "pt-BR\t2\t1222\n"));
    auto defaults = UserDefaults::inMemory();
    defaults->set(QStringLiteral("AppleLanguages"), QStringList{"zh-Hans", "en"});
    EXPECT_FALSE(InterfaceLanguage::chosenCode(*defaults, uncovering.path()).has_value())
        << "no Chinese table";
    defaults->set(QStringLiteral("AppleLanguages"), QStringList{"pt-BR", "en"});
    EXPECT_FALSE(InterfaceLanguage::chosenCode(*defaults, uncovering.path()).has_value());
    QTemporaryDir covering;
    ASSERT_TRUE(fillWithCoveringTranslations(covering.path()));
    EXPECT_EQ(InterfaceLanguage::chosenCode(*defaults, covering.path()),
              std::optional<QString>(QStringLiteral("pt-BR")));
    EXPECT_EQ(InterfaceLanguage::locale(QStringLiteral("zh-Hans")).script(),
              QLocale::SimplifiedChineseScript);
}

}  // namespace
}  // namespace orvu::test
