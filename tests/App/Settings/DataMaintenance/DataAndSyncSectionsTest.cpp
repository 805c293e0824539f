/*
 * Drives the data and sync settings sections through their widgets and checks what they show,
 * store and start. The first fixture puts a scripted engine behind a real controller, so a test
 * decides when an operation reports progress, finishes or fails, and reads the result back from
 * buttons, labels and the progress bar. Flags such as the network state are read through closures,
 * but the widgets follow them only after the snapshots are refreshed. The second fixture connects
 * the same widgets to a real sync manager and a fake Google server, to follow a confirmed rebuild
 * from the click to the store.
 */
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include "App/Settings/DataMaintenance/ScriptedMaintenanceEngine.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/SyncManagerTestFixture.h"
#include "Support/EnglishTable.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataAndSyncSections.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/DataMaintenance/SyncManagerMaintenanceService.h"

namespace orvu {
namespace {

using Operation = DataMaintenanceOperation;
// The four operations that have a button of their own. The diagnostics button is not an operation,
// so allButtonsEnabled checks it separately to reach five.
constexpr Operation kOperations[] = {Operation::syncNow, Operation::reloadEventHistory,
                                     Operation::forceResyncAllCalendars,
                                     Operation::rebuildLocalCalendarCache};

// The sections over a scripted engine that allows every operation, beside a
// real (store-less) sync manager for the engine's own flags.
class DataAndSyncSectionsTest : public ::testing::Test {
protected:
    // Gives the controller an engine, a finished bootstrap and an account, so the buttons start
    // enabled and a test takes away only the condition it is about. The observer counts interval
    // posts from here on, before any sections exist, so a post made while they are being built
    // would be counted too.
    void SetUp() override {
        controller.setService(engine);
        controller.setIsBootstrapReady(true);
        controller.setHasAccountsSnapshot(true);
        token = center.addObserver(AppCommandNames::syncIntervalChanged,
                                   [this](const Notification&) { ++posts; });
    }
    // The sections get raw pointers to the controller, the sync manager and the notification
    // center, so they must not outlive the fixture; held by a local in the test body, they are
    // destroyed first. They are shown here because showing refreshes the controller's snapshots,
    // which makes the fixture's flags at the time of this call the ones that count.
    std::unique_ptr<DataAndSyncSections> makeSections() {
        auto sections = std::make_unique<DataAndSyncSections>(
            DataAndSyncSections::Environment{&controller, &sync, defaults, &center, nullptr});
        sections->show();
        return sections;
    }
    // True only when all five buttons are in the given state. Passing false therefore asks whether
    // every button is disabled, which is stricter than negating a call with true: that would
    // already hold with one disabled button.
    bool allButtonsEnabled(const DataAndSyncSections& sections, bool enabled) {
        for (const Operation operation : kOperations)
            if (sections.operationButton(operation)->isEnabled() != enabled) return false;
        return sections.diagnosticsButton()->isEnabled() == enabled;
    }

    // The order of these members matters: the sync manager and the controller are initialized from
    // the clock, the defaults and the engine's neighbours above them, and members are built from
    // top to bottom and destroyed in reverse.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    NotificationCenter::Token token;
    int posts = 0;
    // Read through the controller's closure at the moment it asks, so a test can flip it at any
    // time. The widgets follow after the next refresh of the snapshots.
    bool online = true;
    SyncManager sync{SyncManager::Environment{clock, defaults, [] { return true; }}};
    std::shared_ptr<test::ScriptedMaintenanceEngine> engine =
        std::make_shared<test::ScriptedMaintenanceEngine>();
    DataMaintenanceController controller{{clock, [this] { return online; }}};
};

// Follows the stored key and the post count side by side: the default 5 and a repeated choice
// leave both alone, a real change from 5 to 15 moves both once, and active push swaps the picker
// for a label.
TEST_F(DataAndSyncSectionsTest, TheIntervalPickerWritesOnlyAChangeAndPostsOnceWhilePushHidesIt) {
    const auto sections = makeSections();
    QComboBox* picker = sections->intervalPicker();
    EXPECT_EQ(picker->currentData().toInt(), 5) << "a missing key shows 5";
    EXPECT_FALSE(defaults->contains(QString::fromLatin1(DataAndSyncSections::kSyncIntervalKey)))
        << "showing the picker writes nothing";
    // Qt sends activated only for a choice made by the user, so the test emits it by hand.
    // Choosing the 5 already shown must not turn the missing key into a stored one, nor wake the
    // observers.
    Q_EMIT picker->activated(picker->findData(5));
    EXPECT_FALSE(defaults->contains(QString::fromLatin1(DataAndSyncSections::kSyncIntervalKey)));
    EXPECT_EQ(posts, 0);

    const int fifteen = picker->findData(15);
    // A user's choice changes the index before activated is sent. Setting the index from code does
    // not send that signal, so both steps are needed, in this order.
    picker->setCurrentIndex(fifteen);
    Q_EMIT picker->activated(fifteen);
    EXPECT_EQ(defaults->integer(QString::fromLatin1(DataAndSyncSections::kSyncIntervalKey)), 15);
    EXPECT_EQ(posts, 1);
    Q_EMIT picker->activated(fifteen);
    EXPECT_EQ(posts, 1) << "the same choice again is no change";

    // isVisibleTo asks whether the label would show if the sections did, so the answer depends on
    // the label's own hidden state and not on whether a window is really on the screen.
    EXPECT_FALSE(sections->updateModeLabel()->isVisibleTo(sections.get()));
    // No refresh follows: the sections have to react to the sync manager's own change and swap the
    // two widgets at once.
    sync.setPushActive(true);
    EXPECT_FALSE(picker->isVisibleTo(sections.get()));
    EXPECT_TRUE(sections->updateModeLabel()->isVisibleTo(sections.get()));
    EXPECT_EQ(sections->updateModeLabel()->text(), QStringLiteral("Live updates with a 30-minute fallback"));
}

// A stored interval no choice names shows what the sync loop waits: 0 is
// five minutes, a negative one a minute, another value itself; one minute
// reads in the singular (the English table the build makes).
TEST_F(DataAndSyncSectionsTest, TheIntervalShownIsTheOneTheSyncLoopWaits) {
    // Must stay alive while the texts are compared. The singular in "Every 1 minute" depends on
    // this table, so the test stops here if it did not load.
    const test::EnglishTable english;
    ASSERT_TRUE(english.loaded);
    struct Case {
        // Empty stands for a missing key, which is a different input from a stored 0 even though
        // both show five minutes.
        std::optional<qint64> stored;
        const char* shown;
        int choices;  // the five, and one more for a value none of them names
    };
    // The value 7 is the one case that none of the five choices names, so the picker gets a sixth,
    // "Every 7 minutes". The value -5 is raised to 1, which is already a choice, so the count
    // stays at 5.
    const Case cases[] = {
        {std::nullopt, "Every 5 minutes", 5},
        {0, "Every 5 minutes", 5},
        {-5, "Every 1 minute", 5},
        {1, "Every 1 minute", 5},
        {7, "Every 7 minutes", 6},
        {30, "Every 30 minutes", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const QString key = QString::fromLatin1(DataAndSyncSections::kSyncIntervalKey);
        // The defaults are shared by all cases, so the empty case has to remove the key; otherwise
        // a value stored by a case before it would be read instead.
        if (c.stored)
            defaults->set(key, *c.stored);
        else
            defaults->remove(key);
        // Built after the value is stored, so the picker reads it while it is being set up. Fresh
        // sections for each case also keep an extra choice, such as the one for 7, out of the next
        // count.
        const auto sections = makeSections();
        QComboBox* picker = sections->intervalPicker();
        EXPECT_EQ(picker->currentText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(picker->count(), c.choices);
        // The picker holds minutes and the sync loop waits in seconds. A stored 0 gives 5 * 60 =
        // 300 and a stored -5 gives 1 * 60 = 60, so the text cannot drift from the real wait.
        EXPECT_EQ(picker->currentData().toInt() * 60, SyncManager::syncInterval(false, *defaults));
    }
}

// Walks one guarded operation from idle through confirmation, progress and success. The engine is
// not set to end at once, so the operation stays open between the confirming click and finish(),
// and the running state can be examined.
TEST_F(DataAndSyncSectionsTest, ARunningReloadDisablesAllFiveButtonsAndShowsItsProgress) {
    const auto sections = makeSections();
    EXPECT_EQ(sections->statusText(), QStringLiteral("Ready"));
    EXPECT_EQ(sections->indicatorSymbol(), QStringLiteral("circle.fill"));
    EXPECT_EQ(sections->lastSyncLabel()->text(), QStringLiteral("Not yet synced"));
    EXPECT_TRUE(allButtonsEnabled(*sections, true));

    sections->operationButton(Operation::reloadEventHistory)->click();
    ASSERT_NE(sections->confirmation(), nullptr);
    EXPECT_EQ(sections->confirmation()->text(), QStringLiteral("Reload Event History?"));
    EXPECT_EQ(sections->confirmation()->windowModality(), Qt::WindowModal);
    // The dialog's buttons are found by object name and not by their text, which differs between
    // operations. The engine has been called by the time click() returns, so no event loop is
    // needed before the next check.
    sections->confirmation()->findChild<QPushButton*>(QStringLiteral("confirm"))->click();
    EXPECT_EQ(engine->calls, std::vector<std::string>{"reloadEventHistory"});

    EXPECT_TRUE(allButtonsEnabled(*sections, false));
    EXPECT_EQ(sections->operationButton(Operation::reloadEventHistory)->text(), QStringLiteral("Reloading…"));
    // Only the button of the running operation changes its text; the others are disabled but keep
    // their names.
    EXPECT_EQ(sections->operationButton(Operation::syncNow)->text(), QStringLiteral("Sync Now"));
    EXPECT_EQ(sections->statusText(), QStringLiteral("Reloading History…"));
    EXPECT_EQ(sections->indicatorSymbol(), QStringLiteral("spinner"));
    engine->progress(0.25);
    EXPECT_TRUE(sections->progressBar()->isVisibleTo(sections.get()));
    // The bar counts in thousandths: a reported 0.25 becomes 250.
    EXPECT_EQ(sections->progressBar()->value(), 250);

    clock->advance(std::chrono::minutes(1));
    engine->finish();
    EXPECT_TRUE(allButtonsEnabled(*sections, true));
    EXPECT_EQ(sections->operationButton(Operation::reloadEventHistory)->text(), QStringLiteral("Reload…"));
    EXPECT_EQ(sections->statusText(), QStringLiteral("Last action completed"));
    EXPECT_EQ(sections->indicatorSymbol(), QStringLiteral("checkmark.circle.fill"));
    EXPECT_FALSE(sections->progressBar()->isVisibleTo(sections.get()));
    // The exact text depends on how a date is formatted, so the test only asks that the
    // placeholder is gone.
    EXPECT_NE(sections->lastSyncLabel()->text(), QStringLiteral("Not yet synced"));
}

// Covers both kinds of button: reload and rebuild wait for a confirmation, while the resync and
// the diagnostics act on the first click.
TEST_F(DataAndSyncSectionsTest, OnlyTheConfirmingButtonsStartTheGuardedOperations) {
    const auto sections = makeSections();
    for (const Operation operation : {Operation::reloadEventHistory, Operation::rebuildLocalCalendarCache}) {
        sections->operationButton(operation)->click();
        ASSERT_NE(sections->confirmation(), nullptr);
        sections->confirmation()->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
        // Lets the events posted by the closing dialog run before the next click. The cancelled
        // confirmation has to be gone in the end, since the resync check below expects no
        // confirmation at all.
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(engine->calls.empty()) << "Cancel starts nothing";
    sections->operationButton(Operation::rebuildLocalCalendarCache)->click();
    ASSERT_NE(sections->confirmation(), nullptr);
    EXPECT_EQ(sections->confirmation()->text(), QStringLiteral("Rebuild Local Calendar Cache?"));
    EXPECT_EQ(sections->confirmation()->findChild<QPushButton*>(QStringLiteral("confirm"))->text(),
              QStringLiteral("Rebuild Cache"));
    sections->confirmation()->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    QCoreApplication::processEvents();

    // The resync has to end within its own click. A running operation disables all five buttons,
    // and click() does nothing on a disabled one, so the diagnostics click below would otherwise
    // have no effect.
    engine->immediate = true;
    sections->operationButton(Operation::forceResyncAllCalendars)->click();
    EXPECT_EQ(sections->confirmation(), nullptr) << "the resync asks nothing";
    EXPECT_EQ(engine->calls, std::vector<std::string>{"forceResyncAllCalendars"});

    sections->diagnosticsButton()->click();
    EXPECT_TRUE(controller.showsSyncDiagnostics());
}

// Separates two kinds of trouble. Being offline is a reason not to start, told in the status line
// alone; a failed operation gets a general status line and its own error label.
TEST_F(DataAndSyncSectionsTest, OfflineSaysWhyWithoutARedLabelAndAFailureShowsOne) {
    online = false;
    const auto sections = makeSections();  // showing refreshes the snapshots
    EXPECT_EQ(sections->statusText(), QStringLiteral("Connect to the internet and try again."));
    EXPECT_EQ(sections->indicatorSymbol(), QStringLiteral("exclamationmark.triangle.fill"));
    EXPECT_FALSE(sections->errorLabel()->isVisibleTo(sections.get()));
    // Being offline disables the diagnostics button as well, not just the operations that need the
    // network.
    EXPECT_TRUE(allButtonsEnabled(*sections, false));

    online = true;
    // Changing the flag alone does not enable the buttons again. Without this refresh the click
    // below would land on a disabled button and the failure would never happen.
    controller.refreshSnapshots();
    engine->failure = std::make_exception_ptr(AppError::sync(QStringLiteral("Google did not answer.")));
    engine->immediate = true;
    sections->operationButton(Operation::syncNow)->click();
    EXPECT_EQ(sections->statusText(), QStringLiteral("Sync needs attention"));
    EXPECT_TRUE(sections->errorLabel()->isVisibleTo(sections.get()));
    EXPECT_EQ(sections->errorLabel()->objectName(), QStringLiteral("data-maintenance-error"));
    EXPECT_EQ(sections->errorLabel()->text(), QStringLiteral("Sync failed: Google did not answer."));
}

// What the pane says of a failed operation is a sentence for the user: never
// the transport's text, Google's message, a status or a path.
TEST_F(DataAndSyncSectionsTest, AFailedOperationSaysAUserSentenceAndNoRawErrorText) {
    struct Case {
        const char* name;
        std::exception_ptr failure;
        QString expected;
        // Pieces of the raw error that must not turn up anywhere in the shown sentence.
        QStringList raw;
    };
    // The wrapped case holds an API error with status 503 inside an unknown one. It must be told
    // by the inner error, as Google having trouble, and not fall through to the general sentence
    // that the plain runtime_error gets.
    const Case cases[] = {
        {"no connection",
         std::make_exception_ptr(
             AppError::network({-1009, QStringLiteral("Host www.googleapis.com not found")})),
         QStringLiteral("Orvu couldn't reach Google. Check your internet connection and try again."),
         {"googleapis", "Host"}},
        {"refused",
         std::make_exception_ptr(AppError::api(403, QStringLiteral("Calendar usage limits exceeded."))),
         QStringLiteral("Google refused the change: your account may not have permission for it."),
         {"usage limits", "403"}},
        {"wrapped",
         std::make_exception_ptr(
             AppError::unknown(std::make_exception_ptr(AppError::api(503, QStringLiteral("Backend Error"))),
                               QStringLiteral("x"))),
         QStringLiteral("Google is having trouble right now. Try again later."),
         {"Backend", "503"}},
        {"other",
         std::make_exception_ptr(
             std::runtime_error("unable to open /home/u/.local/share/orvu/calendar.store")),
         QStringLiteral("The data operation did not finish."),
         {"/home", "unable"}},
    };
    const auto sections = makeSections();
    engine->immediate = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One set of sections serves all cases, so each failure also has to replace the sentence
        // left by the one before. The engine ends at once, which leaves the button enabled for the
        // next round.
        engine->failure = c.failure;
        sections->operationButton(Operation::syncNow)->click();
        ASSERT_TRUE(sections->errorLabel()->isVisibleTo(sections.get()));
        const QString shown = sections->errorLabel()->text();
        EXPECT_EQ(shown.toStdString(), c.expected.toStdString());
        for (const QString& raw : c.raw) EXPECT_FALSE(shown.contains(raw)) << raw.toStdString();
    }
}

// The sections over the real sync manager, its store in a temp dir and the
// fake Google on loopback.
class DataAndSyncSectionsOnGoogleTest : public test::SyncManagerTest {};

// Prepares a stored event with a refused edit, runs the rebuild through the widgets, then checks
// two things: the events were listed without a sync token, and the edit outlived the cache it was
// made in.
TEST_F(DataAndSyncSectionsOnGoogleTest, AConfirmedRebuildFetchesEverythingAgainAndKeepsAQueuedEdit) {
    addCalendar("primary", true);
    // The event starts a day after the clock's current time (86400 seconds) and lasts an hour.
    const Date start = clock->now().addingSeconds(86400.0);
    calendars.putEvent("primary",
                       {{"id", "standup"},
                        {"summary", "Standup"},
                        {"status", "confirmed"},
                        {"eventType", "default"},
                        {"start", {{"dateTime", test::FakeGoogle::rfc3339(start)}}},
                        {"end", {{"dateTime", test::FakeGoogle::rfc3339(start.addingSeconds(3600))}}}});
    drive(manager->forceSync());
    // The calendar is switched to show its events between the two syncs. The fetch below relies on
    // the standup being in the store after the second one.
    drive(repository->syncActor().setShowEvents("primary", "a@x", true));
    drive(manager->forceSync());
    // Google refuses the edit: it stays queued.
    google.server()
        .route("PATCH", test::FakeGoogleCalendar::kEventPath)
        .guard([](const test::RecordedRequest&) {
            // The guard answers every PATCH in this test the same way, also during the rebuild.
            // The edit can therefore never reach the server, which keeps the queue at one entry to
            // the end.
            return std::optional<test::Reply>(
                test::FakeGoogle::googleError(503, "backendError", "Backend Error"));
        });
    const auto stored = mainContext->fetch<Event>(
        FetchDescriptor{Predicate::field("id") == Event::compoundID("primary", "standup")});
    ASSERT_EQ(stored.size(), 1u);
    stored.front()->setTitle(QStringLiteral("Edited standup"));
    repository->updateEvent(stored.front(), "none");
    settleWrites();
    ASSERT_EQ(mainContext->fetchCount<PendingSyncMutation>(), 1);
    // Forgets the requests of the setup syncs, so that the loop at the end sees only what was sent
    // from here on.
    google.server().clearRequests();

    DataMaintenanceController controller({clock, [this] { return online; }});
    controller.setIsBootstrapReady(true);
    // The accounts snapshot is never set by hand here; connecting fills it, and the last sync
    // date, from the sync manager.
    SyncManagerMaintenanceService::connect(controller, *manager);
    EXPECT_TRUE(controller.hasAccountsSnapshot()) << "read from the engine";
    EXPECT_EQ(controller.lastSuccessfulSync(), manager->lastSuccessfulSyncDate());
    int engineChanges = 0;
    QObject::connect(&controller, &DataMaintenanceController::stateChanged, [&] { ++engineChanges; });
    manager->setIsLoadingHistory(true);
    EXPECT_TRUE(controller.isBusy());
    EXPECT_EQ(engineChanges, 1) << "the engine's flags reach the controller's followers";
    // The flag has to be taken back before the sections are used: it makes the controller busy,
    // and a busy controller keeps the rebuild button disabled.
    manager->setIsLoadingHistory(false);
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    DataAndSyncSections sections({&controller, manager.get(), defaults, &center, nullptr});
    sections.show();
    ASSERT_TRUE(sections.operationButton(Operation::rebuildLocalCalendarCache)->isEnabled());
    sections.operationButton(Operation::rebuildLocalCalendarCache)->click();
    ASSERT_NE(sections.confirmation(), nullptr);
    sections.confirmation()->findChild<QPushButton*>(QStringLiteral("confirm"))->click();
    // With the real manager the rebuild is still running when the click returns. It ends only
    // while settle() and spinUntil run the work that is waiting.
    ASSERT_EQ(controller.activeOperation(), Operation::rebuildLocalCalendarCache);
    settle();
    ASSERT_TRUE(test::spinUntil([&] { return !controller.activeOperation(); }));

    // The message is read only if the expectation fails, and then it has a value, so the empty
    // optional of a success is never dereferenced.
    EXPECT_FALSE(controller.errorMessage().has_value()) << controller.errorMessage()->toStdString();
    EXPECT_EQ(controller.lastSuccessfulOperation(), Operation::rebuildLocalCalendarCache);
    // Counted because the loop would also pass if the rebuild had listed no events at all.
    int eventLists = 0;
    for (const test::RecordedRequest& request : google.server().requests()) {
        if (request.method != "GET" || !request.path.ends_with("/events")) continue;
        ++eventLists;
        EXPECT_FALSE(request.hasQueryItem("syncToken")) << "fetched in full: " << request.path;
    }
    EXPECT_GT(eventLists, 0);
    const auto after = mainContext->fetch<Event>(
        FetchDescriptor{Predicate::field("id") == Event::compoundID("primary", "standup")});
    ASSERT_EQ(after.size(), 1u);
    // The server refused the edit and still holds "Standup", so this title can only come from the
    // local edit being kept or applied again over the fetched event.
    EXPECT_EQ(after.front()->title(), QStringLiteral("Edited standup")) << "the queued edit survived";
    EXPECT_EQ(mainContext->fetchCount<PendingSyncMutation>(), 1);
}

}  // namespace
}  // namespace orvu
