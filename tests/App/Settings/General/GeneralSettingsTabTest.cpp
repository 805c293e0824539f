#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "App/Settings/General/GeneralPaneFixture.h"
#include "App/Settings/SettingsWindowHost.h"
#include "Contacts/Local/FixedLocalContacts.h"
#include "OrvuCore/Preferences/RightSidebarLayout.h"
#include "OrvuDateIcon/DateIconRenderer.h"
#include "OrvuDesktop/AutostartFile.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Contacts/ContactsService.h"
#include "orvu_Calendar/Runtime/StatusItemPolicy.h"
#include "orvu_Calendar/Settings/General/AppIconOptionButton.h"
#include "orvu_Calendar/Settings/SettingsAdvanced.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu::test {
namespace {

using TraySwitch = GeneralSettingsTab::TraySwitch;

QString text(const UserDefaults& defaults, const char* key) {
    return defaults.string(QString::fromLatin1(key)).value_or(QStringLiteral("<absent>"));
}

QStringList pickerItems(const QComboBox* picker) {
    QStringList items;
    for (int i = 0; i < picker->count(); ++i) items.append(picker->itemText(i));
    return items;
}

void choose(QComboBox* picker, const QString& shown) {
    const int index = picker->findText(shown);
    ASSERT_GE(index, 0) << shown.toStdString();
    picker->setCurrentIndex(index);
    Q_EMIT picker->activated(index);
}

TEST_F(GeneralPaneTest, LightInADarkAutoWindowResetsADarkOnlyThemeWithOneExportAndOnePost) {
    desktopDark = true;
    defaults->set(QStringLiteral("appThemeID"), QStringLiteral("dracula"));
    auto pane = open();
    // Dark offers every theme: the stored one stays, and opening exports once, posting nothing.
    EXPECT_EQ(text(*defaults, "appThemeID"), QStringLiteral("dracula"));
    EXPECT_EQ(exports, 1);
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(pane->themePicker()->count(), static_cast<int>(AppThemeIDs::allCases.size()));
    EXPECT_TRUE(pane->appearanceSegment(AppearanceMode::automatic)->isChecked());
    resetCounts();

    QTest::mouseClick(pane->appearanceSegment(AppearanceMode::light), Qt::LeftButton);
    EXPECT_EQ(text(*defaults, "appearanceMode"), QStringLiteral("Light"));
    EXPECT_EQ(text(*defaults, "appThemeID"), QStringLiteral("system"));
    EXPECT_EQ(exports, 1);
    EXPECT_EQ(posts, 1);
    const QByteArray written = appearanceFile();
    EXPECT_TRUE(written.contains("\"appThemeIDRaw\":\"system\"")) << written.toStdString();
    EXPECT_TRUE(written.contains("\"appearanceModeRaw\":\"Light\"")) << written.toStdString();
    QStringList light;
    for (const AppThemeID theme : AppThemeIDs::lightList) light.append(AppThemeIDs::displayName(theme));
    EXPECT_EQ(pickerItems(pane->themePicker()), light);
    EXPECT_EQ(pane->themePicker()->currentText(), AppThemeIDs::displayName(AppThemeID::system));

    // The same segment again is no change: nothing is written, exported or posted.
    resetCounts();
    QTest::mouseClick(pane->appearanceSegment(AppearanceMode::light), Qt::LeftButton);
    EXPECT_EQ(exports + posts, 0);
}

TEST_F(GeneralPaneTest, OpeningWithAThemeTheSchemeDoesNotOfferResetsItBeforeAnyClick) {
    defaults->set(QStringLiteral("appThemeID"), QStringLiteral("tokyoNight"));
    auto pane = open();
    EXPECT_EQ(text(*defaults, "appThemeID"), QStringLiteral("system"));
    EXPECT_EQ(posts, 0) << "the check on opening posts nothing";

    // A theme of the light list survives a switch to dark and back.
    choose(pane->themePicker(), AppThemeIDs::displayName(AppThemeID::gruvbox));
    EXPECT_EQ(text(*defaults, "appThemeID"), QStringLiteral("gruvbox"));
    QTest::mouseClick(pane->appearanceSegment(AppearanceMode::dark), Qt::LeftButton);
    QTest::mouseClick(pane->appearanceSegment(AppearanceMode::light), Qt::LeftButton);
    EXPECT_EQ(text(*defaults, "appThemeID"), QStringLiteral("gruvbox"));
}

TEST_F(GeneralPaneTest, FontPostsTextSizeExportsAndPostsTheWidgetSwitchExportsOnly) {
    auto pane = open();
    defaults->set(QStringLiteral("settingsAdvancedExpanded.general"), true);
    resetCounts();
    choose(pane->fontPicker(), AppFontFamilies::displayName(AppFontFamily::jetBrainsMono));
    EXPECT_EQ(text(*defaults, "appFontFamily"), QStringLiteral("jetBrainsMono"));
    EXPECT_EQ(exports, 0);
    EXPECT_EQ(posts, 1);

    resetCounts();
    QTest::mouseClick(pane->textSizeSegment(AppTextScale::large), Qt::LeftButton);
    EXPECT_EQ(text(*defaults, "appTextScale"), QStringLiteral("large"));
    EXPECT_EQ(exports, 1);
    EXPECT_EQ(posts, 1);
    EXPECT_TRUE(appearanceFile().contains("\"appTextScaleRaw\":\"large\""));

    resetCounts();
    pane->widgetsThemeSwitch()->click();
    EXPECT_EQ(defaults->boolean(QStringLiteral("applyAppThemeToWidgets")), std::optional<bool>(false));
    EXPECT_EQ(exports, 1);
    EXPECT_EQ(posts, 0);
    EXPECT_TRUE(appearanceFile().contains("\"applyAppThemeToWidgets\":false"));

    // The group headers of the font picker cannot be chosen.
    const int header = pane->fontPicker()->findText(QStringLiteral("Nerd Fonts"));
    ASSERT_GE(header, 0);
    EXPECT_FALSE(pane->fontPicker()->model()->flags(pane->fontPicker()->model()->index(header, 0)) &
                 Qt::ItemIsSelectable);
}

TEST_F(GeneralPaneTest, LanguageChoicesWriteOrRemoveAppleLanguagesAndShowTheRestartHint) {
    defaults->set(QStringLiteral("settingsAdvancedExpanded.general"), true);
    auto pane = open();
    EXPECT_FALSE(pane->restartHint()->isVisible());
    EXPECT_EQ(pane->languagePicker()->currentText(), QStringLiteral("System"));
    // The languages whose tables cover the interface, and English: no
    // Deutsch that would leave every text English.
    QStringList offered;
    for (int i = 0; i < pane->languagePicker()->count(); ++i) offered << pane->languagePicker()->itemText(i);
    EXPECT_EQ(offered, (QStringList{"System", "English", "Português (Brasil)"}));

    choose(pane->languagePicker(), QStringLiteral("Português (Brasil)"));
    EXPECT_EQ(text(*defaults, "appLanguage"), QStringLiteral("pt-BR"));
    EXPECT_EQ(defaults->stringArray(QStringLiteral("AppleLanguages")), std::optional(QStringList{"pt-BR"}));
    EXPECT_TRUE(pane->restartHint()->isVisible());

    choose(pane->languagePicker(), QStringLiteral("System"));
    EXPECT_EQ(text(*defaults, "appLanguage"), QString());
    EXPECT_FALSE(defaults->contains(QStringLiteral("AppleLanguages")));
    EXPECT_TRUE(pane->restartHint()->isVisible()) << "the hint stays until the pane is rebuilt";
}

TEST_F(GeneralPaneTest, OpeningTakesTheFirstSystemLanguageOnlyWhenItIsOneOfThePanesCodes) {
    struct Case {
        QStringList languages;
        QString storedLanguage;
        QString expectedLanguage;
        bool hint;
    };
    const Case cases[] = {
        {{"pt-BR", "en"}, "", "pt-BR", true},
        {{"en-US"}, "pt-BR", "pt-BR", false},
        {{"PT-br"}, "", "", false},
        {{"pt-BR"}, "pt-BR", "pt-BR", false},
        {{"de"}, "", "", false},  // no German table
    };
    for (const Case& c : cases) {
        defaults = UserDefaults::inMemory();
        defaults->set(QStringLiteral("settingsAdvancedExpanded.general"), true);
        defaults->set(QStringLiteral("AppleLanguages"), c.languages);
        defaults->set(QStringLiteral("appLanguage"), c.storedLanguage);
        auto pane = open();
        const std::string label = c.languages.join(',').toStdString();
        EXPECT_EQ(text(*defaults, "appLanguage"), c.expectedLanguage) << label;
        EXPECT_EQ(pane->restartHint()->isVisible(), c.hint) << label;
        EXPECT_EQ(pane->languagePicker()->currentData().toString(), c.expectedLanguage) << label;
    }
}

// A language chosen when it was offered, over tables that no longer cover
// the interface (Portuguese's translating a word or two): the list shows
// what is in effect, the desktop's language, and opening the pane writes
// nothing and asks for no restart.
TEST_F(GeneralPaneTest, AStoredLanguageNoLongerOfferedShowsSystemAndWritesNothing) {
    defaults->set(QStringLiteral("settingsAdvancedExpanded.general"), true);
    defaults->set(QStringLiteral("AppleLanguages"), QStringList{"pt-BR"});
    defaults->set(QStringLiteral("appLanguage"), QStringLiteral("pt-BR"));
    const QVariantMap before = defaults->snapshot();
    QTemporaryDir uncovering;
    ASSERT_TRUE(fillWithMeasuredTranslations(
        uncovering.path(), {QStringLiteral("en"), QStringLiteral("pt_BR")}, "pt-BR\t2\t1222\n"));
    GeneralSettingsTab::Environment pane = environment();
    pane.translationsDirectory = uncovering.path();
    auto tab = open(std::move(pane));
    EXPECT_EQ(pickerItems(tab->languagePicker()), (QStringList{"System", "English"}));
    EXPECT_EQ(tab->languagePicker()->currentText(), QStringLiteral("System"));
    EXPECT_FALSE(tab->restartHint()->isVisible());
    EXPECT_EQ(defaults->snapshot().value(QStringLiteral("appLanguage")),
              before.value(QStringLiteral("appLanguage")));
    EXPECT_EQ(defaults->snapshot().value(QStringLiteral("AppleLanguages")),
              before.value(QStringLiteral("AppleLanguages")));
}

TEST_F(GeneralPaneTest, TheTrayIsNeverLeftOnWithNeitherDateNorCountdown) {
    StatusItemPolicy::Hooks hooks;
    hooks.state = [] {
        StatusItemState state;
        state.hasAccounts = true;
        return state;
    };
    StatusItemPolicy policy(*defaults, hooks);
    auto pane = open();
    QCheckBox* item = pane->traySwitch(TraySwitch::showItem);
    QCheckBox* date = pane->traySwitch(TraySwitch::showDate);
    QCheckBox* countdown = pane->traySwitch(TraySwitch::showCountdown);
    QCheckBox* title = pane->traySwitch(TraySwitch::showEventTitle);
    ASSERT_TRUE(item->isChecked() && !date->isChecked() && countdown->isChecked());
    resetCounts();

    // Countdown off with the date off: the item goes too, and the title switch is disabled.
    countdown->click();
    EXPECT_EQ(defaults->boolean(QStringLiteral("menuBarShowCountdown")), std::optional<bool>(false));
    EXPECT_EQ(defaults->boolean(QStringLiteral("showMenuBarExtra")), std::optional<bool>(false));
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(title->isEnabled());
    EXPECT_EQ(trayRefreshes, 1);
    EXPECT_FALSE(policy.configuration().isInserted);

    // While the item is off, date and countdown are disabled.
    EXPECT_FALSE(date->isEnabled());
    EXPECT_FALSE(countdown->isEnabled());

    // The item on again in that state brings the countdown back and refreshes the tray at once.
    resetCounts();
    item->click();
    EXPECT_TRUE(countdown->isChecked());
    EXPECT_EQ(defaults->boolean(QStringLiteral("menuBarShowCountdown")), std::optional<bool>(true));
    EXPECT_EQ(trayRefreshes, 1);
    EXPECT_TRUE(policy.configuration().isInserted);
    EXPECT_TRUE(policy.configuration().showsCountdown);
    EXPECT_TRUE(date->isEnabled() && countdown->isEnabled() && title->isEnabled());

    // The title only refreshes; the date alone neither refreshes nor hides.
    resetCounts();
    title->click();
    EXPECT_EQ(trayRefreshes, 1);
    date->click();
    EXPECT_EQ(trayRefreshes, 1);
    countdown->click();
    EXPECT_TRUE(item->isChecked()) << "the date still shows";
    EXPECT_FALSE(title->isEnabled());
}

TEST_F(GeneralPaneTest, OpeningWithDateAndCountdownStoredOffTurnsTheItemOff) {
    defaults->set(QStringLiteral("menuBarShowDate"), false);
    defaults->set(QStringLiteral("menuBarShowCountdown"), false);
    auto pane = open();
    EXPECT_EQ(defaults->boolean(QStringLiteral("showMenuBarExtra")), std::optional<bool>(false));
    EXPECT_FALSE(pane->traySwitch(TraySwitch::showItem)->isChecked());
}

TEST_F(GeneralPaneTest, TheSummaryNamesTheVisibleWidgetsInLayoutOrder) {
    using Entry = RightSidebarLayout::Entry;
    auto pane = open();
    const auto store = [this](bool agenda, bool tasks, bool focus) {
        defaults->set(QString::fromLatin1(RightSidebarLayout::storageKey),
                      RightSidebarLayout({Entry(RightSidebarWidget::agenda, agenda, 1),
                                          Entry(RightSidebarWidget::tasks, tasks, 1),
                                          Entry(RightSidebarWidget::pomodoro, focus, 1)})
                          .rawValue());
    };
    auto* summary = pane->findChild<QLabel*>(QStringLiteral("sidebarSummary"));
    store(false, false, false);
    EXPECT_EQ(summary->text(), QStringLiteral("None"));
    store(true, false, true);
    EXPECT_EQ(summary->text(), QStringLiteral("Agenda · Focus"));
}

TEST_F(GeneralPaneTest, IconOptionsShowTheRenderersTilesForTodayAndStoreOnlyTheStyle) {
    // 00:30 in Warsaw on the night the clocks go forward: still 29 March there, 28 March in UTC.
    const GregorianCalendar warsaw(*TimeZone::named(QStringLiteral("Europe/Warsaw")));
    clock->setNow(*warsaw.date(DateComponents{.year = 2026, .month = 3, .day = 29, .hour = 0, .minute = 30}));
    auto pane = open();
    AppIconOptionButton* modern = pane->iconOption(AppIconStyle::modern);
    AppIconOptionButton* classic = pane->iconOption(AppIconStyle::classic);
    ASSERT_NE(modern, nullptr);
    ASSERT_NE(classic, nullptr);
    EXPECT_EQ(pane->model().today(), QDate(2026, 3, 29));
    EXPECT_TRUE(modern->isChecked());
    EXPECT_FALSE(classic->isChecked());
    // The renderer's tile for today, drawn at the size the option shows.
    const std::optional<QImage> tile = DateIconRenderer::shared().previewImage(
        AppIconStyle::classic, true, QDate(2026, 3, 29), false, classic->image().width());
    ASSERT_TRUE(tile.has_value());
    EXPECT_EQ(classic->image(), *tile);
    EXPECT_NE(modern->image(), classic->image());

    resetCounts();
    const QVariantMap before = defaults->snapshot();
    QTest::mouseClick(classic, Qt::LeftButton);
    QVariantMap expected = before;
    expected.insert(QStringLiteral("appIconStyle"), QStringLiteral("classic"));
    EXPECT_EQ(defaults->snapshot(), expected);
    EXPECT_TRUE(classic->isChecked());
    EXPECT_FALSE(modern->isChecked());
    EXPECT_EQ(exports + posts, 0);

    // The date switch redraws the options as plain tiles; the dark look follows the appearance.
    const QImage dated = classic->image();
    pane->traySwitch(TraySwitch::iconShowsDate)->click();
    EXPECT_EQ(defaults->boolean(QStringLiteral("appIconShowsDate")), std::optional<bool>(false));
    EXPECT_NE(classic->image(), dated);
    const QImage light = classic->image();
    QTest::mouseClick(pane->appearanceSegment(AppearanceMode::dark), Qt::LeftButton);
    EXPECT_NE(classic->image(), light);
}

TEST_F(GeneralPaneTest, WithoutArtworkTheOptionShowsTheApplicationIconAndCanBeChosen) {
    QTemporaryDir empty;
    DateIconResources nothing;
    nothing.root = empty.path();
    DateIconRenderer bare(nothing);
    const QIcon previous = QGuiApplication::windowIcon();
    QImage square(32, 32, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::red);
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(square)));
    GeneralSettingsTab::Environment pane = environment();
    pane.renderer = &bare;
    auto tab = open(std::move(pane));
    const QImage shown = tab->iconOption(AppIconStyle::classic)->image();
    QGuiApplication::setWindowIcon(previous);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
    QTest::mouseClick(tab->iconOption(AppIconStyle::classic), Qt::LeftButton);
    EXPECT_EQ(text(*defaults, "appIconStyle"), QStringLiteral("classic"));
}

TEST_F(GeneralPaneTest, TheIconHelpSaysWhetherTheIconStaysCurrentWhileClosed) {
    for (const bool installed : {false, true}) {
        GeneralSettingsTab::Environment pane = environment();
        pane.datedIconUpdaterInstalled = [installed] { return installed; };
        auto tab = open(std::move(pane));
        EXPECT_EQ(tab->iconHelp().contains(QStringLiteral("shows the Modern icon")), !installed);
        EXPECT_EQ(tab->iconHelp().contains(QStringLiteral("also while it’s closed")), installed);
    }
}

TEST_F(GeneralPaneTest, TheLoginSwitchWritesAndDeletesTheEntryAndKeepsItsStateWhenRefused) {
    QTemporaryDir home;
    AutostartFile::Entry entry{QStringLiteral("app.quillet.orvu.desktop"),
                               QStringLiteral("Orvu"),
                               {},
                               QStringLiteral("orvu --background"),
                               {}};
    AutostartFile login(entry, home.path() + QStringLiteral("/autostart/app.quillet.orvu.desktop"));
    GeneralSettingsTab::Environment pane = environment();
    pane.autostartEnabled = [&login] { return login.isEnabled(); };
    pane.setAutostartEnabled = [&login](bool on) { return login.setEnabled(on); };
    auto tab = open(std::move(pane));
    QCheckBox* toggle = tab->autostartSwitch();
    ASSERT_TRUE(toggle->isVisible());
    EXPECT_FALSE(toggle->isChecked());
    toggle->click();
    EXPECT_TRUE(login.isEnabled());
    EXPECT_TRUE(toggle->isChecked());
    toggle->click();
    EXPECT_FALSE(login.isEnabled());

    // A folder that cannot be made (a file is in its way): the switch stays off and says so.
    QFile blocker(home.path() + QStringLiteral("/blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AutostartFile refused(entry, home.path() + QStringLiteral("/blocked/autostart/app.quillet.orvu.desktop"));
    GeneralSettingsTab::Environment failing = environment();
    failing.autostartEnabled = [&refused] { return refused.isEnabled(); };
    failing.setAutostartEnabled = [&refused](bool on) { return refused.setEnabled(on); };
    auto second = open(std::move(failing));
    second->autostartSwitch()->click();
    EXPECT_FALSE(second->autostartSwitch()->isChecked());
    EXPECT_TRUE(second->autostartError()->isVisible());

    // Without a login entry (a demo run) the row is not there.
    auto none = open();
    EXPECT_FALSE(none->autostartSwitch()->isVisible());
}

TEST_F(GeneralPaneTest, LocalContactsOffStopsAddressBookLookupsFromTheNextOne) {
    auto book = std::make_shared<FixedLocalContacts>(
        QList<LocalContact>{card(QStringLiteral("u1"), QStringLiteral("Anna"), QStringLiteral("Kowal"),
                                 {QStringLiteral("anna@home.example")})});
    ContactsService::Environment people;
    people.local = book;
    people.defaults = defaults;
    ContactsService contacts(std::move(people));
    defaults->set(QStringLiteral("settingsAdvancedExpanded.general"), true);
    auto pane = open();
    EXPECT_TRUE(pane->localContactsSwitch()->isChecked());
    EXPECT_EQ(run(contacts.suggestions(QStringLiteral("ann"), std::nullopt)).size(), 1);
    const int reads = book->reads;
    EXPECT_GT(reads, 0);

    pane->localContactsSwitch()->click();
    EXPECT_EQ(defaults->boolean(QStringLiteral("localContactsEnabled")), std::optional<bool>(false));
    EXPECT_TRUE(run(contacts.suggestions(QStringLiteral("ann"), std::nullopt)).isEmpty());
    EXPECT_EQ(book->reads, reads) << "the address book is not opened again";
}

TEST_F(GeneralPaneTest, WithoutClientsTheCrashAndUsageRowsAreHiddenAndPrivacyShowsOnlyOurPage) {
    defaults->set(QStringLiteral("settingsAdvancedExpanded.general"), true);
    auto pane = open();
    EXPECT_FALSE(pane->crashReportsSwitch()->isVisible());
    EXPECT_FALSE(pane->usageCountsSwitch()->isVisible());
    EXPECT_FALSE(pane->liveUpdatesSwitch()->isVisible()) << "no consent writer";
    EXPECT_FALSE(pane->privacyPolicyLink()->isVisible()) << "no https address";

    QList<QUrl> opened;
    GeneralSettingsTab::Environment linked = environment();
    linked.privacyPolicy = QUrl(QStringLiteral("https://orvu.invalid/privacy/"));
    linked.openUrl = [&opened](const QUrl& url) { opened.append(url); };
    auto withLink = open(std::move(linked));
    ASSERT_TRUE(withLink->privacyPolicyLink()->isVisible());
    withLink->privacyPolicyLink()->click();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://orvu.invalid/privacy/"))});
}

TEST_F(GeneralPaneTest, BuildingAndOpeningThePaneWritesOnlyWhatItsRulesSay) {
    auto pane = open();
    EXPECT_EQ(defaults->snapshot(), QVariantMap()) << "defaults are shown, not stored";
}

TEST(GeneralPaneInWindow, TheGeneralTabOfTheAppsWindowWritesTheSwitchedKey) {
    auto defaults = UserDefaults::inMemory();
    int refreshes = 0;
    SettingsPaneServices services;
    services.defaults = defaults;
    services.clock = std::make_shared<ManualClock>();
    services.refreshMenuBar = [&refreshes] { ++refreshes; };
    const auto window = openSettingsWindow(services, SettingsTab::general);
    auto* pane = settingsPane<GeneralSettingsTab>(*window, SettingsTab::general);
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    QTest::mouseClick(pane->traySwitch(TraySwitch::showEventTitle), Qt::LeftButton);
    EXPECT_EQ(defaults->boolean(QStringLiteral("menuBarShowEventTitle")), std::optional<bool>(true));
    EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace orvu::test
