// The launcher's menu as a desktop runs it: each action of the desktop entry
// that belongs to the window (New Event, Sync Now, Settings…) runs its Exec
// line, `orvu` with the action's argument, which hands the action over the
// private session bus to the running Orvu (the composed application here,
// owning the single-instance name) and ends; the running Orvu does it. And
// the tray panel, which can show what a desktop entry's fixed names cannot,
// carries the sync command as "Sync Now", "Syncing…" while it runs.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <string_view>

#include "App/AppComposition.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "App/Settings/SettingsWindowHost.h"
#include "OrvuDesktop/SingleInstance.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/ChildProcess.h"
#include "Support/Coro.h"
#include "Support/PrivateSessionBus.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/App/MainWindowScene.h"
#include "orvu_Calendar/App/SettingsScene.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarActionItem.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarMenu.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarPanelWindow.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarRowView.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddView.h"
#include "orvu_Calendar/Runtime/AppBuildConfig.h"
#include "orvu_Calendar/Settings/DataMaintenance/LauncherSyncController.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
namespace demo = CalendarDemoFixtures;

// A controller whose "sync now" runs until the test ends it.
class HeldSync : public LauncherSyncController {
public:
    std::optional<DataMaintenanceOperation> activeOperation() const override {
        return running ? std::optional(DataMaintenanceOperation::syncNow) : std::nullopt;
    }
    bool isSyncServiceBusy() const override { return false; }
    bool isAvailable() const override { return !running; }
    void performSyncNow(std::function<void(const QString&)> finished) override {
        ++started;
        running = true;
        m_finished = std::move(finished);
    }
    void finish() {
        running = false;
        if (m_finished) m_finished(QString());
    }
    bool running = false;
    int started = 0;

private:
    std::function<void(const QString&)> m_finished;
};

// The desktop entry's [Desktop Action <id>] Exec lines.
QMap<QString, QStringList> desktopActionCommands() {
    QFile file(QStringLiteral(ORVU_DESKTOP_FILE_PATH));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QMap<QString, QStringList> commands;
    QString group;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) group = line.mid(1, line.size() - 2);
        if (group.startsWith(QLatin1String("Desktop Action ")) && line.startsWith(QLatin1String("Exec=")))
            commands.insert(group.mid(15), line.mid(5).split(u' ', Qt::SkipEmptyParts));
    }
    return commands;
}

class LauncherActionsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bus.isRunning()) GTEST_SKIP() << "dbus-daemon is not available";
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        app.composeServices(test::demoContainer(clock), test::signedOutDemoStartup(clock, defaults));
        SettingsPaneServices panes;
        panes.defaults = defaults;
        panes.notifications = &app.center;
        settings = std::make_unique<SettingsScene>(test::settingsEnvironment(panes));
        AppDelegateHooks hooks;
        hooks.openSettingsWindow = [this](const QString& tab) { settings->open(tab); };
        // As the application opens its tray panel for Quick Add.
        hooks.openQuickAdd = [this] {
            if (!panel) {
                MenuBarMenu::Environment panelEnvironment;
                panelEnvironment.clock = clock;
                panelEnvironment.notifications = &app.center;
                panel = std::make_unique<MenuBarMenu>([this] { return app.bootstrap->container(); },
                                                      std::move(panelEnvironment));
            }
            panel->open();
        };
        delegate = std::make_unique<AppDelegate>(clock, app.center, std::move(hooks));
        delegate->setLauncherSyncController(&sync);
        context = std::make_unique<ApplicationContext>(
            ApplicationContext{app.options, true, clock, defaults, app.center, *app.bootstrap,
                               *app.syncManager, *app.startup, *delegate});
        // The running Orvu: the one of this session, as the launch makes it.
        instance =
            std::make_unique<SingleInstance>(QString::fromLatin1(app_build::applicationID), bus.connect());
        ASSERT_EQ(instance->start({}), SingleInstance::Role::Primary);
        delegate->attach(*instance);
        scene = std::make_unique<MainWindowScene>(*context);
        test::run(app.bootstrap->start());
        QApplication::processEvents();

        // Where a second launch keeps its files and takes its store lock.
        environment = bus.environment();
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString folder = QDir(root.path()).filePath(QString::fromLatin1(name));
            if (std::string_view(name) == "XDG_RUNTIME_DIR")
                test::makeRuntimeFolder(folder);
            else
                QDir().mkpath(folder);
            environment.insert(QString::fromLatin1(name), folder);
        }
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("ORVU_UNIT_TESTING"));
    }
    void TearDown() override {
        panel.reset();
        scene.reset();
        instance.reset();
        settings.reset();
        QApplication::setActiveWindow(nullptr);
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // The desktop entry's Exec line of `action`, its program the built orvu;
    // its exit status once it ended (-1: it did not end normally).
    int launch(const QString& action) {
        QStringList command = desktopActionCommands().value(action);
        EXPECT_FALSE(command.isEmpty()) << "the desktop entry has no action " << action.toStdString();
        if (command.isEmpty()) return -1;
        EXPECT_EQ(command.takeFirst(), QStringLiteral("orvu")) << action.toStdString();
        QProcess orvu;
        orvu.setProcessEnvironment(environment);
        orvu.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        test::endWithThisProgram(orvu);
        orvu.start(QStringLiteral(ORVU_PROGRAM_PATH), command);
        if (!orvu.waitForStarted(test::scaledMs(10000))) return -1;
        // The running Orvu answers on this thread while the launch waits.
        if (!test::spinUntil([&] { return orvu.state() == QProcess::NotRunning; }, 120s)) return -1;
        return orvu.exitStatus() == QProcess::NormalExit ? orvu.exitCode() : -1;
    }

    MainWindow& window() const { return *scene->window(); }

    test::PrivateSessionBus bus;
    QTemporaryDir root;
    QProcessEnvironment environment;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(demo::demoAnchor());
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    test::AppComposition app;
    HeldSync sync;
    std::unique_ptr<SettingsScene> settings;
    std::unique_ptr<AppDelegate> delegate;
    std::unique_ptr<ApplicationContext> context;
    std::unique_ptr<SingleInstance> instance;
    std::unique_ptr<MainWindowScene> scene;
    std::unique_ptr<MenuBarMenu> panel;
};

TEST_F(LauncherActionsWindowTest, EachWindowActionOfTheLauncherReachesTheRunningOrvuOverTheBus) {
    ASSERT_EQ(window().page(), MainWindow::Page::calendar);
    window().hide();

    ASSERT_EQ(launch(QStringLiteral("new-event")), 0);
    ASSERT_TRUE(test::spinUntil([&] { return window().isVisible(); })) << "the window did not come forward";
    clock->advance(200ms);
    ASSERT_TRUE(test::spinUntil([&] { return window().editorSheet()->sheet() != nullptr; }))
        << "no new event opened";
    EventEditorSheet* sheet = window().editorSheet()->sheet();
    EXPECT_TRUE(sheet->isVisible());
    sheet->reject();
    QApplication::processEvents();

    ASSERT_EQ(launch(QStringLiteral("sync-now")), 0);
    ASSERT_TRUE(test::spinUntil([&] { return sync.started == 1; })) << "no sync ran";
    sync.finish();

    ASSERT_EQ(launch(QStringLiteral("settings")), 0);
    ASSERT_TRUE(test::spinUntil([&] { return settings->window() && settings->window()->isVisible(); }))
        << "the settings window did not open";
}

// Quick Add asks for a sentence: the tray's panel opens with its quick add
// field taking the keys, and the window stays where it is.
TEST_F(LauncherActionsWindowTest, QuickAddOpensTheTrayPanelWithItsFieldTakingTheKeys) {
    window().hide();
    ASSERT_EQ(launch(QStringLiteral("quick-add")), 0);
    ASSERT_TRUE(test::spinUntil([&] { return panel && panel->isOpen(); })) << "no quick add opened";
    QLineEdit* field = panel->quickAddView()->field();
    // The widget of the panel's window that takes the keys once the desktop activates it.
    EXPECT_EQ(panel->panel()->focusWidget(), field) << "the quick add field does not take the keys";
    QTest::keyClicks(field, QStringLiteral("Lunch with Ann tomorrow"));
    EXPECT_EQ(field->text(), QStringLiteral("Lunch with Ann tomorrow"));
    EXPECT_FALSE(window().isVisible());
}

TEST_F(LauncherActionsWindowTest, TheTrayPanelsSyncItemSaysSyncingWhileASyncRuns) {
    MenuBarMenu::Environment panelEnvironment;
    panelEnvironment.clock = clock;
    panelEnvironment.notifications = &app.center;
    // As the application hands it to the panel.
    panelEnvironment.syncItem = [this] {
        const AppDelegate::LauncherSyncItemState state = delegate->launcherSyncItemState();
        return std::pair<QString, bool>(state.title, state.enabled);
    };
    panelEnvironment.syncNow = [this] { delegate->launcherSyncNow(); };
    panel = std::make_unique<MenuBarMenu>([] { return nullptr; }, std::move(panelEnvironment));
    panel->open();
    MenuBarActionItem* item = panel->syncItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->title(), QStringLiteral("Sync Now"));
    EXPECT_TRUE(item->isEnabled());
    QTest::mouseClick(item->rowView(), Qt::LeftButton, {}, item->rowView()->rect().center());
    ASSERT_TRUE(test::spinUntil([&] { return sync.started == 1; }));

    panel->open();
    item = panel->syncItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->title(), QStringLiteral("Syncing…"));
    EXPECT_FALSE(item->isEnabled());
    QTest::mouseClick(item->rowView(), Qt::LeftButton, {}, item->rowView()->rect().center());
    QApplication::processEvents();
    EXPECT_EQ(sync.started, 1) << "a disabled item started another sync";
    // The open panel follows the sync's end on its tick.
    sync.finish();
    clock->advance(MenuBarMenu::kTickInterval);
    ASSERT_TRUE(test::spinUntil([&] { return item->title() == QStringLiteral("Sync Now"); }));
    EXPECT_TRUE(item->isEnabled());
}

}  // namespace
}  // namespace orvu
