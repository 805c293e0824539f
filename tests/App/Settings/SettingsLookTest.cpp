// The settings window's shared controls as a person sees them: the window
// on a screen lower than its pages, the help symbols and the restart arrow
// after the appearance changes, the open drop-down list, the disabled
// maintenance buttons and the panes' segmented controls. The screenshots,
// light and dark at scales 1 and 2, land in docs/screenshots/settings-shell/
// ("look-…"): scripts/screenshots 'SettingsLook*'.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

#include "App/Settings/SettingsWindowHost.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Coro.h"
#include "Support/ScreenGeometry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Focus/Folder/FocusFolderSetup.h"
#include "orvu_Calendar/Settings/Accounts/AccountsSettingsTab.h"
#include "orvu_Calendar/Settings/Calendars/CalendarsSettingsTab.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataAndSyncSections.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/Focus/FocusSettingsTab.h"
#include "orvu_Calendar/Settings/Focus/FocusSyncSetupDialog.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"
#include "orvu_Calendar/Settings/SettingsForm.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"
#include "orvu_Calendar/Settings/Tasks/TasksSettingsTab.h"
#include "orvu_Calendar/Shared/SettingsRows.h"

namespace orvu {
namespace {

const char* schemeName(ColorScheme scheme) {
    return scheme == ColorScheme::dark ? "dark" : "light";
}

// The value stored under "appearanceMode". It is capitalised, unlike schemeName's result, so the
// two cannot stand in for each other.
QString modeFor(ColorScheme scheme) {
    return scheme == ColorScheme::dark ? QStringLiteral("Dark") : QStringLiteral("Light");
}

// The colour of the most opaque pixel of a tinted symbol.
QColor tintOf(const QImage& symbol) {
    const QImage image = symbol.convertToFormat(QImage::Format_ARGB32);
    // Starts at alpha 0, and the strict comparison below keeps the first of equally opaque pixels.
    // A fully transparent symbol therefore ends as opaque black, once the alpha is set at the end.
    QColor best(Qt::transparent);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > best.alpha()) best = pixel;
        }
    // The opacity served to pick the pixel; with it reset, callers compare colours alone.
    best.setAlpha(255);
    return best;
}

// Compares channel by channel and ignores alpha. At the default tolerance (128, 128, 128) is near
// (138, 120, 128), but a red of 139 is too far.
bool near(const QColor& a, const QColor& b, int tolerance = 10) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

std::string hex(const QColor& color) {
    return color.name().toStdString();
}

// Googletest builds a new fixture for each test, so defaults and keychain start empty every time.
// The window holds a pointer to `maintenance`; it is a local of the test body and so is gone
// before the fixture's members are.
class SettingsLook : public ::testing::Test {
protected:
    // The fonts are registered before a window exists, since text widths, wrapping and row heights
    // depend on them.
    void SetUp() override { AppFontRegistry::shared().registerBundledFonts(); }

    // The window as the application builds it, its panes over `maintenance`
    // and no open store.
    std::unique_ptr<SettingsWindow> makeWindow(ColorScheme scheme) {
        // Written before the window is built, so it starts in this appearance. A later call with
        // other defaults in place writes to those.
        defaults->set(QStringLiteral("appearanceMode"), modeFor(scheme));
        SettingsPaneServices services;
        services.defaults = defaults;
        services.container = [] { return std::shared_ptr<ModelContainer>(); };
        services.dataMaintenance = &maintenance;
        services.clock = std::make_shared<ManualClock>();
        services.focusSyncKeychain = keychain;
        return std::make_unique<SettingsWindow>(test::settingsEnvironment(services));
    }
    // A failed ASSERT leaves just this function. The test is marked as failed but runs on after
    // the call.
    static void settle() { ASSERT_TRUE(test::settleEvents()); }

    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<InMemoryKeychain> keychain = std::make_shared<InMemoryKeychain>();
    // No engine: the maintenance buttons are unavailable.
    DataMaintenanceController maintenance{{std::make_shared<ManualClock>(), [] { return true; }}};
    QTemporaryDir temporary;
    // Initialised from `temporary`, so it has to stay declared after it: members are initialised
    // in the order of declaration.
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("settings-shell"));
};

// At scale 2 on a screen 1000 pixels high the window has 500 points: it
// keeps inside the screen's free area and its page scrolls.
TEST_F(SettingsLook, TheWindowFitsAScreenLowerThanItsPageAndThePageScrolls) {
    const QRect free(0, 0, 960, 500);
    // Set up before the window, so opening already meets the small screen, and destroyed after it.
    test::ScreenGeometry screen(free);
    auto window = makeWindow(ColorScheme::light);
    window->open(QStringLiteral("general"));
    settle();
    // frameGeometry includes the window's frame, so a title bar pushed off the screen would fail
    // too.
    EXPECT_TRUE(free.contains(window->frameGeometry()))
        << window->frameGeometry().height() << " points high on a screen of " << free.height();
    auto* pane = qobject_cast<SettingsForm*>(window->pane(SettingsTab::general));
    ASSERT_NE(pane, nullptr);
    EXPECT_GT(pane->verticalScrollBar()->maximum(), 0) << "the page scrolls";
}

// A person switches the appearance in the General pane: every help symbol
// and the language's restart arrow take the dark window's secondary colour.
TEST_F(SettingsLook, HelpSymbolsAndTheRestartArrowFollowTheAppearance) {
    // Opens the General pane's advanced group through its stored key, before the window is built.
    defaults->set(QStringLiteral("settingsAdvancedExpanded.general"), true);
    auto window = makeWindow(ColorScheme::light);
    window->open(QStringLiteral("general"));
    auto* general = qobject_cast<GeneralSettingsTab*>(window->pane(SettingsTab::general));
    ASSERT_NE(general, nullptr);
    QComboBox* language = general->languagePicker();
    ASSERT_GT(language->count(), 1);
    language->setCurrentIndex(1);
    // Qt emits activated for a person's choice and not for setCurrentIndex, so the test sends it
    // to have the change treated as a choice.
    Q_EMIT language->activated(1);
    settle();
    ASSERT_TRUE(general->restartHint()->isVisible());
    // Both panes are visited while the window is still light, so the switch has to reach symbols
    // that already exist, including those on a pane not in front.
    window->open(QStringLiteral("focus"));
    window->open(QStringLiteral("general"));

    general->appearanceSegment(AppearanceMode::dark)->click();
    settle();
    // Read after the switch, so the expected colour is the one of the new palette.
    const QColor secondary = window->palette().color(QPalette::PlaceholderText);
    // If the window had stayed light, its symbols could match the light secondary colour and the
    // checks below would pass for nothing.
    ASSERT_LT(window->palette().color(QPalette::Window).lightness(), 100) << "the window is dark";
    const QList<SettingsHelpIcon*> icons = window->findChildren<SettingsHelpIcon*>();
    ASSERT_FALSE(icons.isEmpty());
    for (SettingsHelpIcon* icon : icons)
        EXPECT_TRUE(near(tintOf(icon->pixmap().toImage()), secondary))
            << icon->toolTip().toStdString() << ": " << hex(tintOf(icon->pixmap().toImage())) << " for "
            << hex(secondary);
    QLabel* arrow = nullptr;
    // The hint's arrow is recognised as the label that carries a pixmap; its text label has none.
    for (QLabel* label : general->restartHint()->findChildren<QLabel*>())
        if (!label->pixmap().isNull()) arrow = label;
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(near(tintOf(arrow->pixmap().toImage()), secondary)) << hex(tintOf(arrow->pixmap().toImage()));
}

// A drop-down list opens in the colours of the window it belongs to, also
// after the appearance changed while the window was open.
TEST_F(SettingsLook, DropDownListsOpenInTheWindowsColours) {
    auto window = makeWindow(ColorScheme::light);
    window->open(QStringLiteral("general"));
    // The setting is written directly instead of through the pane's segment, so the open window
    // has to follow the stored value.
    defaults->set(QStringLiteral("appearanceMode"), QStringLiteral("Dark"));
    settle();
    auto* general = qobject_cast<GeneralSettingsTab*>(window->pane(SettingsTab::general));
    ASSERT_NE(general, nullptr);
    QComboBox* theme = general->themePicker();
    theme->showPopup();
    // The open list is a top-level window of its own, so it does not simply appear as part of the
    // settings window and has to be waited for and grabbed separately.
    QWidget* list = theme->view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    const QColor window_ = window->palette().color(QPalette::Window);
    ASSERT_LT(window_.lightness(), 100) << "the window is dark";
    EXPECT_LT(theme->view()->palette().color(QPalette::Base).lightness(), 100)
        << hex(theme->view()->palette().color(QPalette::Base));
    EXPECT_GT(theme->view()->palette().color(QPalette::Text).lightness(), 150);
    // The palette shows which colours the list was given, the picture which ones were drawn. The
    // sample lies 4 pixels from the right edge at half height, where the list's background is
    // expected rather than its text.
    const QImage shot = list->grab().toImage();
    EXPECT_LT(shot.pixelColor(shot.width() - 4, shot.height() / 2).lightness(), 100)
        << hex(shot.pixelColor(shot.width() - 4, shot.height() / 2));
    theme->hidePopup();
}

// Unavailable maintenance buttons draw as disabled, in both appearances.
TEST_F(SettingsLook, DisabledMaintenanceButtonsLookDisabled) {
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        defaults->set(QStringLiteral("settingsAdvancedExpanded.accounts"), true);
        auto window = makeWindow(scheme);
        window->open(QStringLiteral("accounts"));
        settle();
        auto* sections = window->findChild<DataAndSyncSections*>();
        ASSERT_NE(sections, nullptr);
        QPushButton* syncNow = sections->operationButton(DataMaintenanceOperation::syncNow);
        // A precondition: had the button been enabled already, both pictures below would show the
        // same state.
        ASSERT_FALSE(syncNow->isEnabled());
        const QImage disabled = syncNow->grab().toImage();
        // Enabled just for the second picture. Button, text and size stay the same, so a
        // difference between the pictures comes from the state.
        syncNow->setEnabled(true);
        const QImage enabled = syncNow->grab().toImage();
        EXPECT_NE(disabled, enabled) << schemeName(scheme) << ": a disabled button looks enabled";
        const QPalette colors = syncNow->palette();
        // The pictures could differ by the frame alone, so the text colour of the two states is
        // compared as well.
        EXPECT_NE(colors.color(QPalette::Disabled, QPalette::ButtonText),
                  colors.color(QPalette::Active, QPalette::ButtonText))
            << schemeName(scheme);
    }
}

// The General, Calendars, Tasks and Focus panes show one segmented control:
// the same height, the same fill behind the chosen segment and behind the
// others.
TEST_F(SettingsLook, EveryPaneShowsTheSameSegmentedControl) {
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        auto window = makeWindow(scheme);
        window->resize(SettingsWindow::kContentWidth, 700);
        // The buttons belong to the window, so these pointers are good as long as it lives.
        // `chosen` is the segment expected to be checked and `other` one that is not.
        struct Shown {
            const char* pane;
            QAbstractButton* chosen;
            QAbstractButton* other;
        };
        std::vector<Shown> shown;
        window->open(QStringLiteral("general"));
        auto* general = qobject_cast<GeneralSettingsTab*>(window->pane(SettingsTab::general));
        ASSERT_NE(general, nullptr);
        shown.push_back({"general",
                         general->appearanceSegment(scheme == ColorScheme::dark ? AppearanceMode::dark
                                                                                : AppearanceMode::light),
                         general->appearanceSegment(AppearanceMode::automatic)});
        window->open(QStringLiteral("calendars"));
        auto* calendars = qobject_cast<CalendarsSettingsTab*>(window->pane(SettingsTab::calendars));
        ASSERT_NE(calendars, nullptr);
        // Nothing was stored for this pane, so 7 days is the choice that empty defaults give. The
        // isChecked test below confirms it, as it does for the Tasks pane.
        shown.push_back({"calendars", calendars->weekViewDaysSegment(7), calendars->weekViewDaysSegment(3)});
        window->open(QStringLiteral("tasks"));
        auto* tasks = qobject_cast<TasksSettingsTab*>(window->pane(SettingsTab::tasks));
        ASSERT_NE(tasks, nullptr);
        shown.push_back(
            {"tasks", tasks->completedSegment(TaskDisplayPreferences::CompletedVisibility::recentlyCompleted),
             tasks->completedSegment(TaskDisplayPreferences::CompletedVisibility::hidden)});
        window->open(QStringLiteral("focus"));
        auto* focus = qobject_cast<FocusSettingsTab*>(window->pane(SettingsTab::focus));
        ASSERT_NE(focus, nullptr);
        // One settle after all four panes were opened, so the sizes compared below are final for
        // each of them.
        settle();

        // The fill behind a segment, as its control draws it.
        const auto fill = [](QAbstractButton* segment) {
            // The fill is painted by the control behind its segments, so the parent is grabbed.
            // The segment's geometry is in the parent's coordinates and can index that picture
            // directly: a segment at left 100 is sampled at 104, at half its height.
            const QImage image = segment->parentWidget()->grab().toImage();
            const QRect area = segment->geometry();
            return image.pixelColor(area.left() + 4, area.center().y());
        };
        const Shown& first = shown.front();
        // The first pane is the reference. Were its segment not checked, the others would be
        // measured against the wrong fill.
        ASSERT_TRUE(first.chosen->isChecked());
        for (const Shown& pane : shown) {
            SCOPED_TRACE(std::string(pane.pane) + " " + schemeName(scheme));
            EXPECT_TRUE(pane.chosen->isChecked());
            EXPECT_EQ(pane.chosen->height(), first.chosen->height());
            // A tolerance of 4 instead of the default 10, since neighbouring greys of a control
            // can lie close together.
            EXPECT_TRUE(near(fill(pane.chosen), fill(first.chosen), 4))
                << hex(fill(pane.chosen)) << " beside " << hex(fill(first.chosen));
            EXPECT_TRUE(near(fill(pane.other), fill(first.other), 4))
                << hex(fill(pane.other)) << " beside " << hex(fill(first.other));
        }
        // The Focus pane takes part with the height of its first rhythm button, not with the fill.
        EXPECT_EQ(focus->rhythmButton(0)->height(), first.chosen->height()) << "focus " << schemeName(scheme);
    }
}

// Every wrapped line of the focus sync's set-up shows whole, as the Focus
// pane opens it in the settings window's font, also once the folder's
// start-over note appears.
TEST_F(SettingsLook, TheFocusSyncSetUpShowsItsWrappedTextsWhole) {
    QTemporaryDir synced;
    // The folder is set up with a keychain of its own, so the fixture's keychain, which the window
    // uses, holds nothing from it. The dialog meets a sync that was created elsewhere.
    ASSERT_TRUE(
        test::run(FocusFolderSetup(std::make_shared<InMemoryKeychain>()).create(synced.path())).has_value());
    auto window = makeWindow(ColorScheme::light);
    window->open(QStringLiteral("focus"));
    auto* focus = qobject_cast<FocusSettingsTab*>(window->pane(SettingsTab::focus));
    ASSERT_NE(focus, nullptr);
    focus->openSyncSetup();
    FocusSyncSetupDialog* dialog = focus->syncSetupDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    // Runs once for the first texts and again after the folder is chosen, because new text can
    // need more lines than the layout had given it.
    const auto checkWhole = [dialog](const char* when) {
        settle();
        int wrapped = 0;
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            // Hidden, single-line and empty labels have no wrapped text that could be cut.
            if (!label->isVisible() || !label->wordWrap() || label->text().isEmpty()) continue;
            ++wrapped;
            // heightForWidth gives the height the wrapped text needs at the label's present width.
            // Three lines of 16 points need 48, so a label 32 high would fail.
            EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                << when << ": \"" << label->text().left(40).toStdString() << "…\" is cut";
        }
        // Guards against a pass in which no label was looked at.
        EXPECT_GT(wrapped, 0) << when;
    };
    checkWhole("opened");
    dialog->setFolder(synced.path());
    checkWhole("a folder with a sync");
    dialog->reject();
}

TEST_F(SettingsLook, Screenshots) {
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QString suffix = QString::fromLatin1(schemeName(scheme));
        // Fresh defaults for each appearance, so the language and mode chosen in the first round
        // do not carry over. The earlier window is already destroyed by then.
        defaults = UserDefaults::inMemory();
        defaults->set(QStringLiteral("settingsAdvancedExpanded.general"), true);
        defaults->set(QStringLiteral("settingsAdvancedExpanded.accounts"), true);
        // Opened in the other appearance and switched, as a person does.
        auto window = makeWindow(scheme == ColorScheme::dark ? ColorScheme::light : ColorScheme::dark);
        window->open(QStringLiteral("general"));
        auto* general = qobject_cast<GeneralSettingsTab*>(window->pane(SettingsTab::general));
        ASSERT_NE(general, nullptr);
        QComboBox* language = general->languagePicker();
        language->setCurrentIndex(1);
        Q_EMIT language->activated(1);
        general->appearanceSegment(scheme == ColorScheme::dark ? AppearanceMode::dark : AppearanceMode::light)
            ->click();
        settle();
        auto* form = qobject_cast<SettingsForm*>(general);
        ASSERT_NE(form, nullptr);

        // The Theme list open over the pane.
        QComboBox* theme = general->themePicker();
        // Scrolled into view before the list opens, since the popup is placed from the box's
        // position at that moment.
        form->ensureWidgetVisible(theme);
        settle();
        theme->showPopup();
        QWidget* list = theme->view()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
        settle();
        for (const int scale : {1, 2}) {
            QImage image = test::renderAtScale(*window, scale);
            QPainter painter(&image);
            // The list is a separate window and so missing from the picture of the settings
            // window. It is painted on top at the difference of the two global origins: a list at
            // (340, 410) over a window at (100, 80) lands at (240, 330).
            list->render(&painter, list->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0)),
                         QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
            // Ends the painting before the image is saved.
            painter.end();
            const QString path =
                QStringLiteral("%1/look-general-list-open-%2@%3x.png").arg(folder, suffix).arg(scale);
            EXPECT_TRUE(image.save(path)) << path.toStdString();
        }
        theme->hidePopup();

        // The help symbols and the restart arrow further down.
        form->ensureWidgetVisible(general->restartHint());
        settle();
        // An empty result means that the pictures were saved; otherwise the failing check prints
        // the returned text.
        EXPECT_EQ(test::saveAtScales(*window, folder, QStringLiteral("look-general-help-%1").arg(suffix)),
                  QString());

        // The maintenance buttons while no engine is there.
        window->open(QStringLiteral("accounts"));
        settle();
        auto* sections = window->findChild<DataAndSyncSections*>();
        ASSERT_NE(sections, nullptr);
        auto* accounts = qobject_cast<SettingsForm*>(window->pane(SettingsTab::accounts));
        ASSERT_NE(accounts, nullptr);
        // The advanced group was opened through the defaults at the start of the round, so the
        // button can be scrolled to here.
        accounts->ensureWidgetVisible(sections->operationButton(DataMaintenanceOperation::syncNow));
        settle();
        EXPECT_EQ(test::saveAtScales(*window, folder,
                                     QStringLiteral("look-maintenance-unavailable-%1").arg(suffix)),
                  QString());

        // The focus sync's set-up over a folder that already has one.
        {
            // The block limits the folder's life. It is removed at the closing brace, after the
            // dialog has been rejected and the events have settled.
            QTemporaryDir synced;
            ASSERT_TRUE(
                test::run(FocusFolderSetup(std::make_shared<InMemoryKeychain>()).create(synced.path()))
                    .has_value());
            window->open(QStringLiteral("focus"));
            auto* focus = qobject_cast<FocusSettingsTab*>(window->pane(SettingsTab::focus));
            ASSERT_NE(focus, nullptr);
            focus->openSyncSetup();
            FocusSyncSetupDialog* dialog = focus->syncSetupDialog();
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            dialog->setFolder(synced.path());
            settle();
            EXPECT_EQ(test::saveAtScales(*dialog, folder, QStringLiteral("look-focus-sync-%1").arg(suffix)),
                      QString());
            dialog->reject();
            settle();
        }

        // The window on a screen 500 points high.
        window->close();
        {
            const QRect low(0, 0, 900, 500);
            // Applies inside this block alone, so the next round starts on the usual screen. The
            // window is closed before the screen returns to its former geometry.
            test::ScreenGeometry screen(low);
            window->open(QStringLiteral("general"));
            settle();
            // Captures the screen's area instead of the window, so the picture also shows where
            // the window sits on it.
            EXPECT_EQ(test::saveScreenAtScales(low, {window.get()}, folder,
                                               QStringLiteral("look-low-screen-%1").arg(suffix)),
                      QString());
            window->close();
        }
    }
}

}  // namespace
}  // namespace orvu
