/*
 * Checks that demo writes change the local store, announce themselves and leave nothing for
 * Google. The fixture builds on the repository tests' store, clock and fake server, adds a
 * primary, a shared and a read-only calendar, and counts announcements in mutations. Tests write
 * through writes() or CalendarWrites, then read back through a fresh context, so only what was
 * saved counts. Before looking for network traffic they call settleWrites(), because work still
 * pending would make a count of zero meaningless. The last test runs the same set of writes
 * through two demo setups and a signed-in one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuSync/EventSnapshot.h"
#include "OrvuSync/RepositoryTest.h"
#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"

namespace orvu {
namespace {

using Range = DemoLocalWrites::Range;

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// The app's real store with a repository wired to the fake Google on
// 127.0.0.1 over the same context, as the running app has it: demo writes go
// around the repository and must leave it nothing to send.
class DemoLocalWritesTest : public test::RepositoryTest {
protected:
    void SetUp() override {
        // Runs first because the clock, the context and the repository used below belong to the
        // base fixture.
        RepositoryTest::SetUp();
        clock->setNow(at("2027-03-03T08:00:00Z"));
        primary = insertCalendar(QStringLiteral("a@x"), QStringLiteral("a@x"), QStringLiteral("Ada"));
        primary->setIsPrimary(true);
        shared = insertCalendar(QStringLiteral("team@group"), QStringLiteral("a@x"), QStringLiteral("Team"));
        readOnly = insertCalendar(QStringLiteral("holidays@group"), QStringLiteral("a@x"),
                                  QStringLiteral("Holidays"));
        readOnly->setAccessRole(QStringLiteral("reader"));
        mainContext->save();
        // Counting starts after the calendars are in place, so the tests can state exact numbers
        // for their own writes.
        mutations = 0;
    }

    // Makes a new writer each time, but the id counter lives in the fixture, so ids go on rising
    // across calls within a test and do not repeat.
    DemoLocalWrites writes() {
        return DemoLocalWrites(
            *mainContext, {clock, &center, [this] {
                               return QStringLiteral("0000000%1-aaaa-bbbb-cccc-dddddddddddd").arg(++uuids);
                           }});
    }

    // What another context reads back from the file.
    std::vector<std::shared_ptr<Event>> storedBlocks() {
        // A new context over the same container does not see unsaved changes held by mainContext,
        // so a write that forgot to save would show up here.
        ModelContext fresh(m_container);
        FetchDescriptor descriptor;
        // The tests pick blocks by index, which needs a fixed order: earliest start first.
        descriptor.sortBy.push_back(SortDescriptor::forward(QStringLiteral("startDate")));
        return fresh.fetch<Event>(descriptor);
    }

    std::shared_ptr<Calendar> primary, shared, readOnly;
    int uuids = 0;
};

TEST_F(DemoLocalWritesTest, BlocksOfTenMinutesOrMoreAreStoredSyncedAndNothingReachesGoogle) {
    // Exactly 600 seconds, the shortest length that is kept. The next range is one second shorter
    // and is dropped.
    const Range exact{at("2027-03-03T09:00:00Z"), at("2027-03-03T09:10:00Z")};
    // The trailing underscore is there because short is a C++ keyword.
    const Range short_{at("2027-03-03T10:00:00Z"), at("2027-03-03T10:09:59Z")};
    // Ends before it starts, so its length is negative and it falls under the same minimum.
    const Range backwards{at("2027-03-03T12:00:00Z"), at("2027-03-03T11:00:00Z")};
    const Range titled{at("2027-03-03T13:00:00Z"), at("2027-03-03T14:00:00Z")};
    // Moved on from the time set in SetUp, so the lastModified check shows that the stamp is read
    // from the clock at the moment of writing.
    clock->setNow(at("2027-03-03T08:30:00Z"));
    FocusBlockSettings settings;
    settings.declineMode = FocusTimeAutoDeclineMode::declineAllConflictingInvitations;
    settings.declineMessage = QStringLiteral("  Heads down  ");
    settings.doNotDisturb = true;
    // Five ranges go in and three blocks come out: the exact one and the titled one twice, as
    // equal ranges are not merged. The title list is matched by range, so exact, which is not in
    // it, takes the general title "Focus".
    const auto created =
        writes().createFocusBlocks(QStringLiteral("Focus"), {{titled, QStringLiteral("  \n ")}},
                                   {exact, short_, backwards, titled, titled}, primary, true, settings);
    ASSERT_EQ(created.size(), 3u);
    // One announcement for the whole batch, not one per block.
    EXPECT_EQ(mutations, 1);

    const auto stored = storedBlocks();
    ASSERT_EQ(stored.size(), 3u);
    // The first id made goes to the first range kept. The generator gives lower-case letters, and
    // the stored id has them in upper case behind a prefix.
    EXPECT_EQ(stored[0]->id(), "demo-focus-00000001-AAAA-BBBB-CCCC-DDDDDDDDDDDD");
    EXPECT_EQ(stored[0]->title(), "Focus");
    EXPECT_EQ(stored[0]->endDate(), at("2027-03-03T09:10:00Z"));
    // The same bounds take the same title; a blank one is the default.
    EXPECT_EQ(stored[1]->title(), "Focus Time Block");
    EXPECT_EQ(stored[2]->title(), "Focus Time Block");
    for (const auto& event : stored) {
        EXPECT_EQ(event->calendarID(), "a@x");
        EXPECT_EQ(event->eventType(), "focusTime");
        EXPECT_EQ(event->focusTimeAutoDeclineMode(), "declineAllConflictingInvitations");
        // Stored without the spaces around it.
        EXPECT_EQ(event->focusTimeDeclineMessage(), "Heads down");
        EXPECT_EQ(event->focusTimeChatStatus(), "doNotDisturb");
        EXPECT_EQ(event->transparency(), "opaque");
        EXPECT_EQ(event->visibility(), "private");
        EXPECT_EQ(event->colorID(), "2");
        EXPECT_EQ(event->timeZone(), "Europe/Warsaw");
        EXPECT_FALSE(event->isAllDay());
        EXPECT_EQ(event->syncState(), SyncState::synced);
        EXPECT_EQ(event->lastModified(), at("2027-03-03T08:30:00Z"));
    }

    // Has to come before the two checks below, which look at both ends: the client's count of sent
    // requests and the fake server's own list.
    settleWrites();
    EXPECT_EQ(transport->sent(), 0);
    EXPECT_TRUE(google.server().requests().empty());
}

TEST_F(DemoLocalWritesTest, OtherCalendarsGetPlainBlocksAndAReadOnlyOneNoneButViewsStillHear) {
    const Range hour{at("2027-03-03T09:00:00Z"), at("2027-03-03T10:00:00Z")};
    FocusBlockSettings settings;
    settings.isPrivate = false;
    settings.declineMode = FocusTimeAutoDeclineMode::declineNone;
    settings.declineMessage = QStringLiteral("Dropped");
    // Nothing is created in a calendar that can only be read, yet the call still announces itself,
    // so the count goes to 1.
    EXPECT_TRUE(
        writes().createFocusBlocks(QStringLiteral("Focus"), {}, {hour}, readOnly, true, settings).empty());
    EXPECT_EQ(mutations, 1);
    EXPECT_TRUE(storedBlocks().empty());

    const auto plain =
        writes().createFocusBlocks(QStringLiteral("Focus"), {}, {hour}, shared, true, settings);
    ASSERT_EQ(plain.size(), 1u);
    // Outside the primary calendar the block is an ordinary event: decline mode and message are
    // left unset even though the settings give both. Visibility and colour still apply.
    EXPECT_EQ(plain[0]->eventType(), "default");
    EXPECT_FALSE(plain[0]->focusTimeAutoDeclineMode());
    EXPECT_FALSE(plain[0]->focusTimeDeclineMessage());
    EXPECT_EQ(plain[0]->visibility(), "default");
    EXPECT_EQ(plain[0]->colorID(), "2");

    // declineNone drops the message on the primary calendar too.
    const auto focus =
        writes().createFocusBlocks(QStringLiteral("Focus"), {}, {hour}, primary, true, settings);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0]->focusTimeAutoDeclineMode(), "declineNone");
    EXPECT_FALSE(focus[0]->focusTimeDeclineMessage());
    // The settings here leave doNotDisturb alone, and the chat status is then "available".
    EXPECT_EQ(focus[0]->focusTimeChatStatus(), "available");
    // One for each of the three calls, including the one that created nothing.
    EXPECT_EQ(mutations, 3);
}

TEST_F(DemoLocalWritesTest, MarkingModifiedStampsSavesAndPostsEvenForNothing) {
    const auto created = writes().createFocusBlocks(
        QStringLiteral("Focus"), {}, {{at("2027-03-03T09:00:00Z"), at("2027-03-03T10:00:00Z")}}, shared, true,
        {});
    ASSERT_EQ(created.size(), 1u);
    const std::shared_ptr<Event> moved = created[0];
    // The event is changed in memory first; markEventsModified then only has to stamp and save it.
    // Setting the state to failed gives the stamp something to overwrite, so reading back synced
    // shows that the call set it.
    moved->setStartDate(at("2027-03-03T11:00:00Z"));
    moved->setEndDate(at("2027-03-03T12:00:00Z"));
    moved->setSyncState(SyncState::failed);
    clock->setNow(at("2027-03-03T08:45:00Z"));
    writes().markEventsModified({moved});
    const auto stored = storedBlocks();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->startDate(), at("2027-03-03T11:00:00Z"));
    EXPECT_EQ(stored[0]->syncState(), SyncState::synced);
    EXPECT_EQ(stored[0]->lastModified(), at("2027-03-03T08:45:00Z"));

    // An empty list is announced too: creation, the marking above and this call make three.
    writes().markEventsModified({});
    EXPECT_EQ(mutations, 3);
    settleWrites();
    EXPECT_EQ(transport->sent(), 0);
}

// Every calendar and event write a window makes goes the way the run's route
// says: in demo mode into the store alone, announced, with nothing queued for
// Google or sent there, also beside a repository that would send; over the
// demo run's repository, which commits in the store alone, an event write is
// an undo step as it is signed in. Signed in, the same write reaches Google
// (what the store keeps then follows Google's answer, which the repository's
// own tests pin; this fake knows none of these calendars).
TEST_F(DemoLocalWritesTest, EveryCalendarWriteStaysInTheStoreInDemoModeAndReachesGoogleSignedIn) {
    struct Case {
        const char* name;
        std::function<void(CalendarWrites&, const std::shared_ptr<Calendar>&, const std::shared_ptr<Event>&)>
            write;
        // What another context reads back once the write is kept.
        std::function<bool(ModelContext&, const QString& calendarID, const QString& eventID)> kept;
        // Marks the writes whose undo step is checked. Renaming, recolouring and deleting a
        // calendar leave it false.
        bool eventWrite = false;
    };
    // Gives null when nothing has the id, which the deletion case relies on and the others test
    // before reading a field.
    const auto calendarOf = [](ModelContext& context, const QString& id) {
        const auto found = context.fetch<Calendar>({Predicate::field("id") == id});
        return found.empty() ? nullptr : found.front();
    };
    const auto eventOf = [](ModelContext& context, const QString& id) {
        const auto found = context.fetch<Event>({Predicate::field("id") == id});
        return found.empty() ? nullptr : found.front();
    };
    const Case cases[] = {
        {"rename",
         [](CalendarWrites& writes, const auto& calendar, const auto&) {
             writes.renameCalendar(calendar, QStringLiteral("Renamed"));
         },
         [&](ModelContext& context, const QString& id, const QString&) {
             const auto calendar = calendarOf(context, id);
             return calendar && calendar->name() == QLatin1String("Renamed");
         }},
        {"colour",
         [](CalendarWrites& writes, const auto& calendar, const auto&) {
             writes.setCalendarColor(calendar, QStringLiteral("2"), QStringLiteral("#33B679"));
         },
         [&](ModelContext& context, const QString& id, const QString&) {
             const auto calendar = calendarOf(context, id);
             // Compared without regard to case, so the stored hex digits may be written either
             // way.
             return calendar &&
                    calendar->colorHex().compare(QLatin1String("#33B679"), Qt::CaseInsensitive) == 0;
         }},
        {"move",
         [this](CalendarWrites& writes, const auto&, const auto& event) {
             // The caller puts the new times on the event before the write and passes the old ones
             // along, so they have to be read first.
             const Date oldStart = event->startDate();
             const Date oldEnd = event->endDate();
             event->setStartDate(at("2027-03-03T15:00:00Z"));
             event->setEndDate(at("2027-03-03T16:00:00Z"));
             writes.moveEvent(event, oldStart, oldEnd, QStringLiteral("none"));
         },
         [&](ModelContext& context, const QString&, const QString& id) {
             const auto event = eventOf(context, id);
             return event && event->startDate() == at("2027-03-03T15:00:00Z");
         },
         true},
        {"moves",
         [this](CalendarWrites& writes, const auto&, const auto& event) {
             const Date oldStart = event->startDate();
             const Date oldEnd = event->endDate();
             event->setStartDate(at("2027-03-04T09:00:00Z"));
             event->setEndDate(at("2027-03-04T10:00:00Z"));
             EXPECT_TRUE(writes.moveEvents({{event, oldStart, oldEnd}}, QStringLiteral("none")));
         },
         [&](ModelContext& context, const QString&, const QString& id) {
             const auto event = eventOf(context, id);
             return event && event->startDate() == at("2027-03-04T09:00:00Z");
         },
         true},
        {"edit",
         [](CalendarWrites& writes, const auto&, const auto& event) {
             // The snapshot must be taken before the title changes; taken later, it would hold the
             // new title and there would be no difference to describe the edit.
             const EventSnapshot before = EventSnapshot::capture(*event);
             event->setTitle(QStringLiteral("Deep work"));
             EXPECT_TRUE(writes.updateEvent(event, QStringLiteral("none"), before));
         },
         [&](ModelContext& context, const QString&, const QString& id) {
             const auto event = eventOf(context, id);
             return event && event->title() == QLatin1String("Deep work");
         },
         true},
        {"deletion",
         [](CalendarWrites& writes, const auto& calendar, const auto&) { writes.deleteCalendar(calendar); },
         [&](ModelContext& context, const QString& calendarID, const QString& eventID) {
             // Deleting a calendar has to take its events along, so both lookups must come back
             // empty.
             return !calendarOf(context, calendarID) && !eventOf(context, eventID);
         }},
    };
    enum class Mode { demoBesideASendingRepository, demoOverALocalRepository, signedIn };
    // The demo modes come first because the queue is counted over the whole store: entries left by
    // signed-in writes would make the later demand for an empty queue fail.
    for (const Mode mode :
         {Mode::demoBesideASendingRepository, Mode::demoOverALocalRepository, Mode::signedIn}) {
        const bool demo = mode != Mode::signedIn;
        // The callback is what makes the repository commit in the store alone, with the test clock
        // as the time. It is cleared for the other two modes, where the repository would send.
        if (mode == Mode::demoOverALocalRepository)
            repository->localCommitDate = [this] { return clock->now(); };
        else
            repository->localCommitDate = nullptr;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in mode " + std::to_string(int(mode)));
            // Each round gets its own calendar, such as "rename-0@group", so a rename or deletion
            // does not affect later rounds.
            const auto calendar = insertCalendar(QStringLiteral("%1-%2@group").arg(c.name).arg(int(mode)),
                                                 QStringLiteral("a@x"), QStringLiteral("Team"));
            mainContext->save();
            const auto blocks = writes().createFocusBlocks(
                QStringLiteral("Focus"), {}, {{at("2027-03-03T09:00:00Z"), at("2027-03-03T10:00:00Z")}},
                calendar, false, {});
            ASSERT_EQ(blocks.size(), 1u);
            // Setup is brought to rest before the baselines are taken. Pending requests are
            // finished and the undo steps dropped, so what is measured afterwards comes from the
            // case's write alone.
            settleWrites();
            repository->undoManager().removeAllActions();
            const int sentBefore = transport->sent();
            const int mutationsBefore = mutations;

            // The shared pointer is built on an empty owner, so it refers to the repository
            // without owning it and does not delete it. The fixture keeps the repository alive for
            // longer than writes exists.
            CalendarWrites writes(
                {WriteRoute(demo),
                 std::shared_ptr<CalendarRepository>(std::shared_ptr<void>(), repository.get()),
                 mainContext.get(),
                 {clock, &center, {}, {}}});
            EXPECT_TRUE(writes.writesEvents());
            EXPECT_EQ(writes.splitsSeries(), !demo);
            c.write(writes, calendar, blocks[0]);
            settleWrites();

            ModelContext fresh(m_container);
            EXPECT_GT(mutations, mutationsBefore) << "the views hear of it";
            const qint64 queued = fresh.fetchCount<PendingSyncMutation>();
            if (demo) {
                EXPECT_TRUE(c.kept(fresh, calendar->id(), blocks[0]->id()));
                EXPECT_EQ(queued, 0) << "nothing is queued for Google";
                EXPECT_EQ(transport->sent(), sentBefore) << "nothing is sent to Google";
                if (c.eventWrite) {
                    // The equality works both ways: an undo step must exist over the local
                    // repository and must not exist beside the sending one, which the demo write
                    // passes by.
                    EXPECT_EQ(repository->undoManager().canUndo(), mode == Mode::demoOverALocalRepository)
                        << "over the demo run's repository a change is a step of Undo";
                }
            } else {
                // Either sign is enough, since by now the write may have been sent already or may
                // still be waiting in the queue.
                EXPECT_TRUE(queued > 0 || transport->sent() > sentBefore) << "the write reaches Google";
            }
        }
    }
    // The callback reads the fixture through this, so it is cleared before the test ends and the
    // fixture is taken down.
    repository->localCommitDate = nullptr;
}

}  // namespace
}  // namespace orvu
