/*
 * Covers the repository's core: saving and rolling back, announcing changes, deferring refreshes,
 * counting changes to the calendar list and choosing the account for a calendar or event. A save
 * publishes a store revision and posts a mutation, and the refresh that follows decides whether
 * the list version rises. Other tests commit through the sync actor's own context and then call
 * notifyDataChanged, because such commits do not pass through saveChanges. The last ones check
 * what repositories on one container share, and what a task sender does once its repository is
 * gone.
 */
#include <QtCore/QThread>
#include <atomic>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuSync/CalendarStoreRegistry.h"
#include "OrvuSync/PendingTaskChanges.h"
#include "OrvuSync/SyncActor.h"
#include "RepositoryTest.h"

namespace orvu::test {
namespace {

// Fixture that can also record the revisions the store publishes. Recording starts on request, so
// tests that do not need it register no observer.
class CalendarRepositoryCoreTest : public RepositoryTest {
protected:
    std::vector<qint64> publishedRevisions() const { return m_revisions; }
    void recordStoreChanges() {
        m_storeToken = store->observeChanges(
            [this](const StoreChange& change) { m_revisions.push_back(change.revision); });
    }

private:
    std::vector<qint64> m_revisions;
    // Declared after m_revisions and therefore destroyed before it, so the vector the callback
    // writes to outlives the token.
    ObservationToken m_storeToken;
};

TEST_F(CalendarRepositoryCoreTest, TwoSavesPublishConsecutiveRevisionsAndPostTwice) {
    recordStoreChanges();
    insertCalendar("work@x", "a@x");
    EXPECT_TRUE(repository->saveChanges());
    insertCalendar("home@x", "a@x");
    EXPECT_TRUE(repository->saveChanges());
    // Lets events queued by the saves be delivered before the recorded revisions and the mutation
    // count are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(publishedRevisions(), (std::vector<qint64>{1, 2}));
    EXPECT_EQ(mutations, 2);
    // Each save added one calendar, so the list version rose twice, in step with the revisions 1
    // and 2.
    EXPECT_EQ(repository->calendarListVersion(), 2);
}

TEST_F(CalendarRepositoryCoreTest, AFailedSaveRollsBackPublishesNothingAndRecordsTheMessage) {
    recordStoreChanges();
    // The trigger refuses just the row named "Refused". The second save below uses another name
    // and can go through with the trigger still in place.
    executeOutside(
        "CREATE TRIGGER refuse BEFORE INSERT ON Calendar WHEN NEW.name = 'Refused' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    insertCalendar("work@x", "a@x", "Refused");
    EXPECT_FALSE(repository->saveChanges());
    QCoreApplication::processEvents();
    // The refused insert must leave the context. If it stayed, the next save would try it again
    // and fail in the same way.
    EXPECT_FALSE(mainContext->hasChanges());
    ASSERT_TRUE(repository->lastSyncError().has_value());
    EXPECT_EQ(repository->lastSyncError()->message(), CalendarRepository::kSaveFailedMessage);
    EXPECT_TRUE(publishedRevisions().empty());
    EXPECT_EQ(store->revision(), 0);
    EXPECT_EQ(mutations, 0);
    // The next save writes none of the failed work.
    insertCalendar("home@x", "a@x");
    EXPECT_TRUE(repository->saveChanges());
    EXPECT_EQ(mainContext->fetchCount<Calendar>(), 1);
}

TEST_F(CalendarRepositoryCoreTest, DeferredSyncChangesPostOnceAndOneFlushPerformsOneRefresh) {
    // Defers every source except a local mutation, so the sync notifications below owe a refresh
    // while the later save runs its own at once.
    repository->shouldDeferUIRefresh = [](RefreshSource source) {
        return source != RefreshSource::localMutation;
    };
    insertCalendar("work@x", "a@x");
    mainContext->save();  // saved behind the repository's back, like a merge
    // Three sync notifications in a row give one post. The two that follow find a refresh already
    // owed.
    for (int i = 0; i < 3; ++i) repository->notifyDataChanged(RefreshSource::sync);
    EXPECT_EQ(mutations, 1);
    EXPECT_TRUE(repository->hasDeferredUIRefresh());
    EXPECT_EQ(repository->calendarListVersion(), 0);  // no refresh ran

    // A local change refreshes at once and leaves the owed refresh owed.
    insertCalendar("home@x", "a@x");
    EXPECT_TRUE(repository->saveChanges());
    EXPECT_EQ(mutations, 2);
    // Two calendars have been added since the start, yet the version goes from 0 to 1: it rises
    // once per refresh that finds the list changed, not once per calendar.
    EXPECT_EQ(repository->calendarListVersion(), 1);
    EXPECT_TRUE(repository->hasDeferredUIRefresh());

    EXPECT_TRUE(repository->flushDeferredUIRefresh());
    EXPECT_EQ(mutations, 3);
    EXPECT_FALSE(repository->hasDeferredUIRefresh());
    // The first flush paid the owed refresh, so this one returns false and posts nothing, which
    // leaves the mutation count at 3.
    EXPECT_FALSE(repository->flushDeferredUIRefresh());
    EXPECT_EQ(mutations, 3);
}

TEST_F(CalendarRepositoryCoreTest, OnlyAddingOrRemovingACalendarRaisesTheListVersion) {
    const auto work = insertCalendar("work@x", "a@x");
    repository->saveChanges();
    EXPECT_EQ(repository->calendarListVersion(), 1);
    work->setName("Renamed");
    work->setColorHex("#000000");
    repository->saveChanges();
    // The save did change the row, but a new name or colour leaves the set of calendars as it was.
    EXPECT_EQ(repository->calendarListVersion(), 1);
    mainContext->remove(work);
    repository->saveChanges();
    EXPECT_EQ(repository->calendarListVersion(), 2);
}

TEST_F(CalendarRepositoryCoreTest, TheListVersionFollowsCalendarCommitsOfOtherContextsAndUnsavedOnes) {
    insertCalendar("work@x", "a@x");
    repository->saveChanges();
    ASSERT_EQ(repository->calendarListVersion(), 1);
    SyncActor& actor = repository->syncActor();
    const auto onActor = [&](const std::function<void(ModelContext&)>& job) {
        // run waits for the job, so its commit is complete before the repository is told. The
        // other order could refresh from the old data and miss the change.
        run(actor.perform([job](ModelContext& context) {
            job(context);
            context.save();
        }));
        repository->notifyDataChanged(RefreshSource::sync);
    };
    // A sync on another context adds, renames and removes calendars.
    onActor([](ModelContext& context) {
        context.insert(std::make_shared<Calendar>("home@x__a@x", "home@x", "Home", "#fff", true, false,
                                                  "owner", 0, "a@x"));
    });
    EXPECT_EQ(repository->calendarListVersion(), 2);
    onActor([](ModelContext& context) {
        for (const auto& calendar : context.fetch<Calendar>()) calendar->setName("Renamed");
    });
    // The rename touches every calendar row from another context and still leaves the version at
    // 2, just as a local rename does.
    EXPECT_EQ(repository->calendarListVersion(), 2);
    onActor([](ModelContext& context) {
        context.removeAll<Calendar>(Predicate::field("googleID") == QStringLiteral("home@x"));
    });
    EXPECT_EQ(repository->calendarListVersion(), 3);
    // An unsaved calendar counts while it is held, and its rollback counts too.
    insertCalendar("draft@x", "a@x");
    repository->notifyDataChanged(RefreshSource::sync);
    EXPECT_EQ(repository->calendarListVersion(), 4);
    // The draft raised the version to 4 when it appeared, so its disappearance has to raise it
    // again, to 5. Otherwise a list built with the draft would still pass for current.
    mainContext->rollback();
    repository->notifyDataChanged(RefreshSource::sync);
    EXPECT_EQ(repository->calendarListVersion(), 5);
    // Nothing has changed since the last notification, so a further one leaves the version alone.
    repository->notifyDataChanged(RefreshSource::sync);
    EXPECT_EQ(repository->calendarListVersion(), 5);
}

TEST_F(CalendarRepositoryCoreTest, TheAccountOfACalendarIsItsOneOwnerElseTheFirstConnectedAccount) {
    accounts->list = {"first@x", "second@x"};
    // The account is stored with spaces and a line break around it, and the lookup returns it
    // trimmed as "b@x".
    insertCalendar("solo@x", "  b@x \n");
    insertCalendar("shared@x", "c@x", "Shared by C");
    insertCalendar("shared@x", "d@x", "Shared by D");
    repository->saveChanges();
    EXPECT_EQ(repository->accountEmail(QStringLiteral("solo@x")), "b@x");
    // Two accounts hold "shared@x", so neither is the single owner and the first connected account
    // is used, the same fallback as for an unknown calendar.
    EXPECT_EQ(repository->accountEmail(QStringLiteral("shared@x")), "first@x");
    EXPECT_EQ(repository->accountEmail(QStringLiteral("unknown@x")), "first@x");
    // With no connected account there is nothing to fall back to, and the result is empty.
    accounts->list.clear();
    EXPECT_EQ(repository->accountEmail(QStringLiteral("unknown@x")), "");
    // The name cache keeps the first calendar fetched for a shared id.
    EXPECT_EQ(repository->calendarName(QStringLiteral("shared@x")), std::optional<QString>("Shared by C"));
    EXPECT_EQ(repository->calendarName(QStringLiteral("unknown@x")), std::nullopt);
}

TEST_F(CalendarRepositoryCoreTest, AStatusEventWithTwoWritablePrimaryOwnersHasNoAccount) {
    // Both accounts hold the same calendar as their primary one, so the owner of a status event in
    // it cannot be decided.
    for (const char* account : {"c@x", "d@x"}) {
        auto calendar = insertCalendar("team@x", account);
        calendar->setIsPrimary(true);
    }
    repository->saveChanges();
    Event::Init init;
    init.id = "team@x__focus";
    init.calendarID = "team@x";
    init.title = "Focus";
    init.startDate = clock->now();
    init.endDate = clock->now().addingSeconds(3600);
    init.eventType = "focusTime";
    const Event focus(init);
    // An empty account here means undecided. Falling back to another account, as ordinary events
    // do, could put the focus time on the wrong person's calendar.
    EXPECT_EQ(repository->accountEmail(focus), "");
    // Same calendar and times with just the type changed: now the fallback applies and gives
    // "a@x", which is neither of the two owners.
    init.eventType = "default";
    EXPECT_EQ(repository->accountEmail(Event(init)), "a@x");
}

TEST_F(CalendarRepositoryCoreTest, MarkSyncedStampsStateAndTimeWithoutSaving) {
    Event::Init init;
    init.id = "orvu-temp-1";
    init.calendarID = "work@x";
    init.title = "Lunch";
    init.startDate = clock->now();
    init.endDate = clock->now().addingSeconds(3600);
    auto event = std::make_shared<Event>(init);
    event->setSyncState(SyncState::pending);
    mainContext->insert(event);
    // Static, and given the time by its caller, so the stamp is exactly five seconds after the
    // clock and not the moment of the call.
    CalendarRepository::markSynced({event}, clock->now().addingSeconds(5));
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_EQ(event->lastModified(), clock->now().addingSeconds(5));
    // The stamp is still unsaved: saving is left to the caller.
    EXPECT_TRUE(mainContext->hasChanges());
    // When this hook is set, commitDate returns its value, which lets a test fix the commit time.
    repository->localCommitDate = [] { return Date(1000.0); };
    EXPECT_EQ(repository->commitDate(), Date(1000.0));
}

TEST_F(CalendarRepositoryCoreTest, TheActorRunsJobsOnItsOwnThreadAndRollsBackAFailedOne) {
    SyncActor& actor = repository->syncActor();
    const auto testThread = QThread::currentThread();
    const bool offThread =
        run(actor.perform([testThread](ModelContext&) { return QThread::currentThread() != testThread; }));
    EXPECT_TRUE(offThread);
    // The exception thrown inside the job reaches the caller through run, although the job ran on
    // another thread.
    EXPECT_THROW(run(actor.perform([](ModelContext& context) {
                     context.insert(std::make_shared<Calendar>("x__a@x", "x", "Half", "#fff", true, false,
                                                               "owner", 0, "a@x"));
                     throw std::runtime_error("failed midway");
                 })),
                 std::runtime_error);
    // The half-made insert of the failed job is not written by the next save.
    run(actor.perform([](ModelContext& context) {
        context.insert(
            std::make_shared<Calendar>("y__a@x", "y", "Whole", "#fff", true, false, "owner", 0, "a@x"));
        context.save();
    }));
    // Just "Whole" is stored. Had "Half" stayed in the actor's context, the later save would have
    // written it too and the count would be 2.
    EXPECT_EQ(mainContext->fetchCount<Calendar>(), 1);
}

TEST_F(CalendarRepositoryCoreTest, RepositoriesOnOneContainerShareOneStoreAndActor) {
    // Asks the registry for the container's store first; both repositories below are built without
    // naming a store and must end up with this one.
    const auto shared = CalendarStoreRegistry::storeFor(m_container, clock, m_defaults);
    CalendarRepository first(mainContext, m_container, tokens, accounts);
    CalendarRepository second(mainContext, m_container, tokens, accounts);
    EXPECT_EQ(first.store(), shared);
    EXPECT_EQ(&first.syncActor(), &second.syncActor());
    EXPECT_NE(&first.syncActor(), &repository->syncActor());  // the fixture's own store
}

// The sender of task writes is shared with the windows, so it may outlive the
// repository that made it: a send then touches nothing of the repository and
// leaves the row to the next replay.
TEST_F(CalendarRepositoryCoreTest, ATaskWriteSentAfterItsRepositoryWentStaysForTheNextReplay) {
    // Records the deletion as a pending row and saves it, so the row exists independently of the
    // repository that goes away next.
    const auto row = PendingTaskChanges::recordDelete(*mainContext, {"a@x", "inbox", "t1"}, "Milk", *clock);
    mainContext->save();
    // The sender has to be fetched before the reset; this shared pointer then keeps it alive
    // without the repository.
    const std::shared_ptr<PendingTaskChangeSender> sender = repository->taskChanges();
    repository.reset();
    // The outcome `elsewhere` reports that this sender did not deal with the row. No request went
    // out and the row is still stored, so the deletion is not lost.
    EXPECT_EQ(run(sender->send(row->id())), PendingTaskChangeSender::Outcome::elsewhere);
    EXPECT_TRUE(google.server().requests().empty());
    EXPECT_EQ(mainContext->fetchCount<PendingSyncMutation>(), 1);
}

}  // namespace
}  // namespace orvu::test
