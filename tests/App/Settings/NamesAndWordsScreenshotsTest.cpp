// How the settings window names the program, its hooks, its languages and
// its sync interval, light and dark, at scales 1 and 2: the About window, the
// General pane's typography group with its language list opened, the Focus
// pane's hooks row and the sync section over a stored interval no choice
// names. scripts/screenshots writes them to docs/screenshots/one-name-one-clock/
// as after-<picture>-<light|dark>@<scale>x.png.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QVBoxLayout>

#include "App/Settings/DataMaintenance/ScriptedMaintenanceEngine.h"
#include "App/Settings/Focus/FocusPaneWorld.h"
#include "AppServices/SystemFocus/HookFolder.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/SyncManager.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Coro.h"
#include "Support/EnglishTable.h"
#include "Support/Screenshots.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/AppServices/SystemFocus/FocusHooksRunner.h"
#include "orvu_Calendar/AppServices/SystemFocus/SystemFocusSwitch.h"
#include "orvu_Calendar/MenuBar/DateIcon.h"
#include "orvu_Calendar/Settings/About/AboutWindow.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataAndSyncSections.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {
namespace {

// Builds settings widgets over in-memory defaults, stub callbacks and a manual clock, then renders
// them to image files once per colour scheme. Each test creates its whole setup inside the scheme
// loop, so nothing stored in the light pass reaches the dark one. Most pictures go through the
// fixture's save, which settles pending events before rendering. The sync section draws its own
// images, because its open list is a separate window that has to be painted in. A test fails when
// a picture can't be written or an awaited state doesn't come; the look of the pictures is left to
// a person.
const std::pair<ColorScheme, const char*> kSchemes[] = {{ColorScheme::light, "light"},
                                                        {ColorScheme::dark, "dark"}};

// The scheme is passed in explicitly, so a picture does not depend on the appearance of the
// desktop running the tests. The theme's canvas colour serves as the background.
QPalette paletteFor(ColorScheme scheme, const QPalette& base) {
    const AppTheme theme =
        AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
    return themedPalette(base, theme, theme.palette.canvas);
}

class NamesAndWordsScreenshots : public ::testing::Test {
protected:
    void SetUp() override { AppFontRegistry::shared().registerBundledFonts(); }

    // With "about" and "dark" the base name is "after-about-dark", and saveAtScales returns an
    // empty string on success. The ASSERT leaves only this helper, so a calling test goes on after
    // a failure here.
    void save(QWidget& widget, const QString& name, const char* scheme) {
        ASSERT_TRUE(test::settleEvents());
        const QString failed = test::saveAtScales(
            widget, folder, QStringLiteral("after-%1-%2").arg(name, QLatin1String(scheme)));
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    }

    QTemporaryDir temporary;
    // Must stay below temporary: members are initialised in declaration order and this initialiser
    // uses it.
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("one-name-one-clock"));
};

TEST_F(NamesAndWordsScreenshots, TheAboutWindow) {
    for (const auto& [scheme, name] : kSchemes) {
        auto defaults = UserDefaults::inMemory();
        // This window gets its scheme through the stored appearance mode, where the other tests
        // set a palette on a host widget. It has to be stored before the window is built.
        defaults->set(QStringLiteral("appearanceMode"),
                      scheme == ColorScheme::dark ? QStringLiteral("Dark") : QStringLiteral("Light"));
        AboutWindow::Environment environment;
        environment.defaults = defaults;
        // The icon is drawn by a real DateIcon whose side effects are empty functions, so taking
        // the picture announces no choice and updates no icon file. The same dark flag goes to the
        // environment and to the drawing call, which keeps the two in agreement.
        environment.icon = [](bool dark) {
            DateIcon::Environment icon;
            icon.clock = std::make_shared<ManualClock>();
            icon.isDark = [dark] { return dark; };
            icon.announce = [](const AppIconChoice&) {};
            icon.updateIconFile = [] {};
            icon.setIcon = [](const QIcon&) {};
            return DateIcon(std::move(icon)).plainIconImage(AppIconStyle::modern, dark);
        };
        environment.openLink = [](const QUrl&) {};
        AboutWindow window(std::move(environment));
        window.present();
        save(window, QStringLiteral("about"), name);
    }
}

// The typography group of the General pane and, beside it, the language
// list as it opens over the pane, over the tables this build makes.
TEST_F(NamesAndWordsScreenshots, TheLanguageListOfTheGeneralPane) {
    for (const auto& [scheme, name] : kSchemes) {
        QWidget page;
        page.setPalette(paletteFor(scheme, page.palette()));
        page.setAutoFillBackground(true);
        auto* column = new QVBoxLayout(&page);
        GeneralSettingsTab::Environment environment;
        environment.defaults = UserDefaults::inMemory();
        // Stored before the pane is constructed, so the pane finds it from the start.
        environment.defaults->set(QStringLiteral("settingsAdvancedExpanded.general"), true);
        environment.datedIconUpdaterInstalled = [] { return false; };
        // Resolved from the test binary's own directory: a binary in build/ci/tests reads
        // build/ci/orvu_Calendar/translations.
        environment.translationsDirectory = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                                            QStringLiteral("/../orvu_Calendar/translations"));
        auto* pane = new GeneralSettingsTab(std::move(environment), &page);
        column->addWidget(pane);
        page.resize(640, 1500);
        page.show();
        ASSERT_TRUE(test::settleEvents());
        QWidget* document = pane->document();
        document->adjustSize();
        // The picture is taken of the pane's inner document, not of the page. A fixed width of 620
        // with the height from the size hint ends the image where the content ends.
        document->resize(620, document->sizeHint().height());
        save(*document, QStringLiteral("general-pane"), name);

        QComboBox* languages = pane->languagePicker();
        languages->showPopup();
        ASSERT_TRUE(test::settleEvents());
        // A combo box opens its list in a top-level window of its own, so the view's window is
        // what gets saved. It exists on screen only after showPopup and the settling of events.
        QWidget* list = languages->view()->window();
        ASSERT_TRUE(list->isVisible());
        save(*list, QStringLiteral("language-list"), name);
        languages->hidePopup();
    }
}

// The Focus pane with only "orvu Focus On" among the hooks, so its status
// says what is missing.
TEST_F(NamesAndWordsScreenshots, TheFocusPanesHooksRow) {
    // The world, hook folder, runner and switch are declared before the page, so they are
    // destroyed after the widgets that use them.
    for (const auto& [scheme, name] : kSchemes) {
        test::FocusPaneWorld world;
        HookFolder hooks;
        hooks.write(QString::fromLatin1(FocusHooksRunner::kFocusOnHook));
        FocusHooksRunner::Environment runnerEnvironment;
        runnerEnvironment.hooksFolder = hooks.folder();
        FocusHooksRunner runner(runnerEnvironment);
        SystemFocusSwitch focus(SystemFocusSwitch::Environment{world.defaults});
        // The runner is attached before the switch is enabled, since enabling is what starts the
        // check of the hooks folder.
        focus.setRunner(&runner);
        // The spy is connected before setEnabled so that a status sent during that call is
        // counted. QSignalSpy::wait sees only later signals, which is why the count is looked at
        // first.
        QSignalSpy status(&focus, &SystemFocusSwitch::statusChanged);
        focus.setEnabled(true);
        // The hooks folder's check ends with the status it found.
        ASSERT_TRUE(status.count() > 0 || status.wait(test::scaledMs(15000)))
            << test::gaveUp(std::chrono::milliseconds(15000));

        QWidget page;
        page.setPalette(paletteFor(scheme, page.palette()));
        page.setAutoFillBackground(true);
        page.resize(680, 430);
        auto* column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
        FocusSettingsTab::Environment environment = world.environment();
        environment.systemFocus = &focus;
        auto* pane = new FocusSettingsTab(std::move(environment), &page);
        column->addWidget(pane);
        page.show();
        save(page, QStringLiteral("focus-pane"), name);
        // Deletes the pane while the focus switch and world it was built over still exist.
        // Deleting a child widget takes it out of its parent, so the page does not delete it
        // again.
        delete pane;
    }
}

// The sync section over "syncIntervalMinutes" stored as -5 and as 0.
TEST_F(NamesAndWordsScreenshots, TheSyncIntervalOfAStoredValueNoChoiceNames) {
    const test::EnglishTable english;  // as the launch installs it: "Every 1 minute"
    ASSERT_TRUE(english.loaded);
    for (const auto& [scheme, name] : kSchemes) {
        for (const int stored : {-5, 0}) {
            auto clock = std::make_shared<ManualClock>();
            auto defaults = UserDefaults::inMemory();
            defaults->set(QStringLiteral("syncIntervalMinutes"), stored);
            NotificationCenter center;
            SyncManager sync{SyncManager::Environment{clock, defaults, [] { return true; }}};
            auto engine = std::make_shared<test::ScriptedMaintenanceEngine>();
            DataMaintenanceController controller{{clock, [] { return true; }}};
            controller.setService(engine);
            controller.setIsBootstrapReady(true);
            controller.setHasAccountsSnapshot(true);
            // Declared after the controller, sync manager and notification centre because the
            // sections hold their addresses. Locals are destroyed in reverse order, so the widgets
            // go first.
            QWidget host;
            host.setPalette(paletteFor(scheme, host.palette()));
            host.setAutoFillBackground(true);
            auto* layout = new QVBoxLayout(&host);
            layout->setContentsMargins(24, 12, 24, 12);
            auto* sections = new DataAndSyncSections({&controller, &sync, defaults, &center, nullptr}, &host);
            layout->addWidget(sections);
            host.resize(620, 300);
            host.show();
            controller.refreshSnapshots();
            // Opened before the events are settled, so one wait covers the refreshed snapshots and
            // the list.
            sections->intervalPicker()->showPopup();
            ASSERT_TRUE(test::settleEvents());
            QWidget* list = sections->intervalPicker()->view()->window();
            // The section with the picker's list drawn where it opened.
            for (const int scale : {1, 2}) {
                QImage image = test::renderAtScale(host, scale);
                QPainter painter(&image);
                // The difference of two global positions is the list's place inside the host,
                // wherever the window stands: a list at (130, 220) over a host at (100, 100) is
                // drawn at (30, 120).
                const QPoint offset = list->mapToGlobal(QPoint(0, 0)) - host.mapToGlobal(QPoint(0, 0));
                // Passing DrawChildren alone replaces QWidget's default flags and so leaves out
                // the list window's own background.
                list->render(&painter, offset, QRegion(), QWidget::DrawChildren);
                // The painter has to finish with the image before the image is saved.
                painter.end();
                const QString path =
                    QStringLiteral("%1/after-sync-interval-%2-%3@%4x.png")
                        .arg(folder)
                        .arg(stored < 0 ? QStringLiteral("negative") : QStringLiteral("zero"))
                        .arg(QLatin1String(name))
                        .arg(scale);
                EXPECT_TRUE(image.save(path)) << path.toStdString();
            }
            sections->intervalPicker()->hidePopup();
        }
    }
}

}  // namespace
}  // namespace orvu
