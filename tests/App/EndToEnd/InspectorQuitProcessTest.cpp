// Quitting a real Orvu process while the inspector holds a typed title: the
// edit and its pending change to Google are on disk when the process is gone,
// whether it quit through the Quit command one second after the typing (before
// the delayed save) or was ended by SIGTERM, which saves without asking.
//
// The child is this test program run again with one test selected; the parent
// makes its store and reads it back after the child ended.

#include <gtest/gtest.h>
#include <signal.h>

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "App/Inspector/Shell/InspectorWindowFixture.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuDesktop/UnixSignalQuitter.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"
#include "Support/ChildProcess.h"
#include "Support/Coro.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/Inspector/Form/EventInspectorForm.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormState.h"
#include "orvu_Calendar/Inspector/Form/InspectorTitleSection.h"
#include "orvu_Calendar/Inspector/Shell/EventInspectorView.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

// Two tests work as a pair across two processes. The parent seeds a store file in a temporary
// directory, starts the same program again with the directory and the way of quitting in two
// environment variables, and reads the store back after that process has ended. The child opens
// the store under a real main window, types into the title and leaves its event loop either
// through the window's quit request or on SIGTERM. It reports its progress as lines on standard
// output ("typed", "on disk: ...", "quit"), which the parent waits for and checks.
constexpr const char* kChildDirectory = "ORVU_INSPECTOR_QUIT_CHILD";
constexpr const char* kChildMode = "ORVU_INSPECTOR_QUIT_MODE";

// Parent and child both open the file through here, so they agree on the schema and the migration
// plan.
std::shared_ptr<ModelContainer> openStore(const QString& path) {
    return ModelContainer::open(StoreConfiguration::file(path), OrvuSchemaV8::schema(),
                                OrvuMigrationPlan::plan());
}

// The parent seeds the event under this id, the child looks it up by it, and the pending change is
// matched against it, so it is built in one place.
QString eventID() {
    return Event::compoundID(QStringLiteral("primary"), QStringLiteral("q1"));
}

// Appends Warsaw's winter offset, so "2026-03-02T08:00:00" becomes 07:00 UTC. A date in summer
// time would come out an hour off, and the text must parse, because the result is dereferenced
// unchecked.
Date warsaw(const char* local) {
    return *Date::fromIso8601(QString::fromLatin1(local) + QStringLiteral("+01:00"));
}

// Standard output is block-buffered when it goes to a pipe. Without the flush the parent would
// wait for "typed" while the line still sat in the child's buffer.
void say(const char* line) {
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The child: the window over the parent's store and an offline repository,
// the event inspected and " edited" typed into its title.
TEST(InspectorQuitChild, TypesThenQuits) {
    // In an ordinary run of the whole test program the variable is not set and this test skips
    // itself; it does its work only when the parent has named a directory.
    const QString directory = qEnvironmentVariable(kChildDirectory);
    if (directory.isEmpty()) GTEST_SKIP() << "run by InspectorQuitProcess";
    const QString mode = qEnvironmentVariable(kChildMode);
    // The same zone as the +01:00 that warsaw() writes into its dates.
    TimeZone::setCurrentForTesting(*TimeZone::named(QStringLiteral("Europe/Warsaw")));
    auto defaults = UserDefaults::inMemory();
    UserDefaults::setStandardForTesting(defaults);
    defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    // The clock stands still unless it is advanced by hand, so a save that waits on it cannot come
    // due while the test is still typing.
    auto clock = std::make_shared<ManualClock>(warsaw("2026-03-02T08:00:00"));
    NotificationCenter center;
    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    auto container = openStore(directory + QStringLiteral("/quit.store"));
    auto context = std::make_shared<ModelContext>(container);
    // Installed before anything is typed: SIGTERM is then handled, where its default action would
    // end the process at once with nothing saved.
    UnixSignalQuitter quitter;
    ASSERT_TRUE(quitter.isInstalled());
    {
        // The inner block destroys the window before the test defaults and time zone are taken
        // back below, and while the clock, centre and store it works with still exist.
        MainWindow window(test::quietWindowEnvironment(clock, defaults, center, delegate, clipboard));
        MainWindow::Store store;
        store.container = container;
        store.mainContext = context;
        store.makeRepository = [&] {
            return test::offlineRepository(context, container, clock, defaults, center);
        };
        window.attachStore(std::move(store));
        window.resize(1200, 800);
        window.show();
        QApplication::setActiveWindow(&window);
        window.showCalendar();
        // The repository and the calendars need not be there as soon as the store is attached, so
        // the event loop is spun until both are.
        ASSERT_TRUE(test::spinUntil(
            [&] { return window.model().repository() && !window.model().allCalendars().empty(); }));
        window.model().setShowRightSidebar(true);
        // Fetched through the context the window was given, so the inspector edits that context's
        // object and not a copy read by another one.
        auto event = context->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == eventID());
        ASSERT_TRUE(event);
        window.model().updateRightSidebar(
            [&](RightSidebarState& state) { state.inspectEvent(event, false); });
        // Lets the sidebar change be carried out before the inspector's view is asked for.
        QCoreApplication::processEvents();
        auto* view = qobject_cast<EventInspectorView*>(window.splitView()->inspectorController()->island());
        ASSERT_NE(view, nullptr);
        auto* field = view->form()->findChild<InspectorTitleEdit*>(QStringLiteral("inspectorTitleField"));
        ASSERT_NE(field, nullptr);
        view->form()->state().setFocus(EventInspectorFormField::title);
        QTest::keyClicks(field, QStringLiteral(" edited"));
        ASSERT_TRUE(view->controller()->canEdit());
        // Holds only if the typing went behind the existing "Review". Checked here so that a later
        // failure points at the saving and not at the keyboard input.
        ASSERT_EQ(view->controller()->model().title(), QStringLiteral("Review edited"));

        // What the disk holds as the event loop ends (after the window's own
        // handler of the quit ran).
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &window, [&container] {
            // A context of its own reads what was saved; the window's context would also show an
            // edit that had not reached the store.
            ModelContext reader(container);
            auto stored = reader.fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == eventID());
            say(qPrintable(QStringLiteral("on disk: ") + (stored ? stored->title() : QString())));
        });
        if (mode == QLatin1String("quit")) {
            // One second passes, and the quit is then asked for from a zero timer, because in Qt a
            // quit requested before exec() runs has no effect.
            clock->advance(std::chrono::seconds(1));
            QTimer::singleShot(0, &window, [&window] { window.requestQuit(); });
        } else {
            // The parent sends the signal only after it has read this line. The clock is not
            // advanced in this mode, so the typed text is still waiting when the signal arrives.
            say("typed");
        }
        QCoreApplication::exec();
        // Reached only if the event loop returned in the normal way.
        say("quit");
    }
    UserDefaults::setStandardForTesting(nullptr);
    TimeZone::setCurrentForTesting(std::nullopt);
}

// Runs the whole cycle once for each way of quitting, with a new directory each time. The title is
// proved twice: by the child's own reading as its loop ends, and by the parent's reading after the
// process is gone.
TEST(InspectorQuitProcess, TheTypedTitleAndItsPendingChangeOutliveTheProcess) {
    struct Case {
        const char* mode;
        bool signalled;
    };
    const Case cases[] = {{"quit", false}, {"signal", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        QTemporaryDir directory;
        const QString path = directory.filePath(QStringLiteral("quit.store"));
        {
            // This block closes the parent's context and container before the child starts, so the
            // seeding side no longer holds the file while the child works on it.
            auto container = openStore(path);
            ModelContext context(container);
            auto calendar = std::make_shared<Calendar>(
                Calendar::compoundID(QStringLiteral("primary"), QStringLiteral("a@x")),
                QStringLiteral("primary"), QStringLiteral("Me"), QStringLiteral("#3366FF"), true, false,
                QStringLiteral("owner"), 0, QStringLiteral("a@x"));
            calendar->setIsPrimary(true);
            context.insert(calendar);
            Event::Init init;
            init.id = eventID();
            init.googleEventID = QStringLiteral("q1");
            init.calendarID = QStringLiteral("primary");
            init.title = QStringLiteral("Review");
            init.startDate = warsaw("2026-03-02T10:00:00");
            init.endDate = warsaw("2026-03-02T11:00:00");
            init.eventType = QStringLiteral("default");
            init.lastModified = warsaw("2026-03-01T08:00:00");
            auto event = std::make_shared<Event>(init);
            event->setCalendar(calendar);
            context.insert(event);
            context.save();
        }

        QProcess child;
        // The child keeps the parent's environment, library paths included, and gets the test's
        // variables on top.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildDirectory), directory.path());
        environment.insert(QString::fromLatin1(kChildMode), QString::fromLatin1(c.mode));
        // Set explicitly, so the child needs no display even when the parent runs with one.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        // The child's errors go straight to the parent's own error stream, while standard output
        // stays readable here for the marker lines.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        test::endWithThisProgram(child);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=InspectorQuitChild.*")});
        ASSERT_TRUE(child.waitForStarted(test::scaledMs(30000)));
        QByteArray output;
        if (c.signalled) {
            // Output may arrive in pieces, so it is collected until the marker is complete. A
            // timeout or an early end of the child leaves the loop too, and the check below then
            // fails with what was read.
            while (!output.contains("typed\n") && child.waitForReadyRead(test::scaledMs(60000)))
                output += child.readAllStandardOutput();
            ASSERT_TRUE(output.contains("typed\n")) << output.toStdString();
            ::kill(static_cast<pid_t>(child.processId()), SIGTERM);
        }
        ASSERT_TRUE(child.waitForFinished(test::scaledMs(60000)));
        output += child.readAllStandardOutput();
        // A process killed by SIGTERM's default action would be reported as CrashExit, so this
        // shows that the signal was turned into an ordinary quit.
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("quit\n")) << output.toStdString();
        // Printed from aboutToQuit, so it tells a save made during the quit from one made only
        // later, as the window was destroyed.
        EXPECT_TRUE(output.contains("on disk: Review edited\n")) << "saved before the event loop ended";

        auto container = openStore(path);
        ModelContext reader(container);
        auto event = reader.fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == eventID());
        ASSERT_TRUE(event);
        EXPECT_EQ(event->title(), QStringLiteral("Review edited")) << output.toStdString();
        // Other pending rows do not matter: one "update" for this event is enough.
        bool pending = false;
        for (const auto& row : reader.fetch<PendingSyncMutation>())
            pending = pending || (row->eventID() == eventID() && row->operation() == QLatin1String("update"));
        EXPECT_TRUE(pending) << "the change still waits to be sent";
    }
}

}  // namespace
}  // namespace orvu
