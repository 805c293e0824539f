/*
 * Exercises the pairing of locally created, not yet confirmed events with the events that arrive
 * for them. A matcher is built from a list of rows and keeps those its predicate accepts, grouped
 * by calendar and title. An incoming event then claims a candidate either by match(), on calendar,
 * title and a start less than 60 seconds away, or by takeInsert(), on calendar and insert id. Both
 * ways consume the same candidates, so a row taken by one can't be found by the other, and the
 * matcher is empty once each has been claimed.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/PendingEventMatcher.h"

namespace orvu {
namespace {

const Date kStart(800'000'000);

class PendingEventMatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_defaults = UserDefaults::inMemory();
        UserDefaults::setStandardForTesting(m_defaults);
    }
    // Undoes the replacement made in SetUp, so the process-wide defaults don't stay pointed at
    // this test's store.
    void TearDown() override { UserDefaults::setStandardForTesting(nullptr); }

    // Builds a one-hour event. The id is stored exactly as given, which lets a test choose whether
    // the row counts as temporary.
    static std::shared_ptr<Event> row(const QString& id, const QString& calendarID, const QString& title,
                                      Date start, SyncState state = SyncState::pending) {
        Event::Init init;
        init.id = id;
        init.calendarID = calendarID;
        init.title = title;
        init.startDate = start;
        init.endDate = start.addingSeconds(3600);
        init.syncState = state;
        return std::make_shared<Event>(init);
    }

    // Uses the matcher's own test for temporary events; the last test passes a different predicate
    // instead.
    static PendingEventMatcher matcherOf(const std::vector<std::shared_ptr<Event>>& rows) {
        return PendingEventMatcher(rows, PendingEventMatcher::isTemporaryEvent);
    }

    std::shared_ptr<UserDefaults> m_defaults;
};

TEST_F(PendingEventMatcherTest, MatchesSameCalendarAndTitleOnlyWithinSixtySeconds) {
    struct Case {
        const char* rule;
        QString calendarID, title;
        double offsetSeconds;
        bool matches;
    };
    // The window is open at both ends: 59.9 s either way matches, 60 s doesn't. Titles are
    // compared exactly, including case and trailing spaces.
    const Case cases[] = {
        {"same start", "work", "Lunch", 0, true},
        {"59.9 s later", "work", "Lunch", 59.9, true},
        {"59.9 s earlier", "work", "Lunch", -59.9, true},
        {"exactly 60 s later", "work", "Lunch", 60, false},
        {"exactly 60 s earlier", "work", "Lunch", -60, false},
        {"title differs in case", "work", "lunch", 0, false},
        {"title has a trailing space", "work", "Lunch ", 0, false},
        {"another calendar", "home", "Lunch", 0, false},
    };
    for (const auto& c : cases) {
        const auto temporary = row("orvu-temp-A", "work", "Lunch", kStart);
        // Built anew for each case, because a hit consumes the only candidate and would make later
        // cases miss.
        auto matcher = matcherOf({temporary});
        const auto matched = matcher.match(c.calendarID, c.title, kStart.addingSeconds(c.offsetSeconds));
        EXPECT_EQ(matched != nullptr, c.matches) << c.rule;
        if (c.matches) {
            // Shared pointers compare by address, so this asks for the very row that was put in,
            // not an equal copy.
            EXPECT_EQ(matched, temporary) << c.rule;
            EXPECT_TRUE(matcher.isEmpty()) << c.rule;
        } else {
            EXPECT_EQ(matcher.candidatesByKey().size(), 1) << c.rule << ": a miss changes nothing";
        }
    }
}

TEST_F(PendingEventMatcherTest, FirstQualifyingCandidateInListOrderWinsAndIsConsumed) {
    const auto thirtyAway = row("orvu-temp-1", "work", "Standup", kStart.addingSeconds(30));
    const auto fiveAway = row("orvu-temp-2", "work", "Standup", kStart.addingSeconds(5));
    auto matcher = matcherOf({thirtyAway, fiveAway});
    // List order decides, not closeness: the row 30 s away is taken before the one 5 s away
    // because it comes first. The second call gets the other, and the third finds nothing left.
    EXPECT_EQ(matcher.match("work", "Standup", kStart), thirtyAway);
    EXPECT_EQ(matcher.match("work", "Standup", kStart), fiveAway);
    EXPECT_EQ(matcher.match("work", "Standup", kStart), nullptr);
    EXPECT_TRUE(matcher.isEmpty());
}

TEST_F(PendingEventMatcherTest, KeyLeavesTheMatcherWithItsLastCandidate) {
    auto matcher = matcherOf({row("orvu-temp-1", "work", "Review", kStart),
                              row("orvu-temp-2", "work", "Review", kStart.addingSeconds(3600)),
                              row("orvu-temp-3", "home", "Gym", kStart)});
    ASSERT_NE(matcher.match("home", "Gym", kStart), nullptr);
    // The key itself is gone, not just its rows. isEmpty() and the key count depend on no empty
    // list staying behind.
    EXPECT_FALSE(matcher.candidatesByKey().contains(PendingEventMatcher::Key{"home", "Gym"}));
    EXPECT_EQ(matcher.match("home", "Gym", kStart), nullptr);
    // The other key's first candidate is out of reach; the second is taken.
    ASSERT_NE(matcher.match("work", "Review", kStart.addingSeconds(3600)), nullptr);
    const auto& left = matcher.candidatesByKey().value(PendingEventMatcher::Key{"work", "Review"});
    // The row at kStart was 3600 s from the requested start, so it was passed over without being
    // consumed.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front()->id(), "orvu-temp-1");
}

TEST_F(PendingEventMatcherTest, OnlyRowsUnderATemporaryIdBecomeCandidates) {
    // The sync state doesn't make a candidate: pending and failed rows under ordinary ids are left
    // out. The temporary prefix is case-sensitive and must stand at the beginning of these ids.
    const std::vector<std::shared_ptr<Event>> rows = {
        row("work__abc", "work", "Lunch", kStart, SyncState::pending),
        row("work__def", "work", "Lunch", kStart, SyncState::failed),
        row("ORVU-TEMP-1", "work", "Lunch", kStart),
        row("x-orvu-temp-1", "work", "Lunch", kStart),
    };
    auto matcher = matcherOf(rows);
    EXPECT_TRUE(matcher.isEmpty());
    EXPECT_EQ(matcher.match("work", "Lunch", kStart), nullptr);

    // The reverse also holds: a temporary id is enough even when the row is marked synced.
    const auto synced = row("orvu-temp-9", "work", "Lunch", kStart, SyncState::synced);
    auto withTemporary = matcherOf({rows[0], synced});
    EXPECT_EQ(withTemporary.match("work", "Lunch", kStart), synced);
}

// A local create stores its event as "<calendar>__orvu-temp-..." and proposes
// "orvu..." to Google as the insert's id.
TEST_F(PendingEventMatcherTest, LocalCreatesUnderTheirStoredIdAreCandidatesAndTheirInsertIsTakenById) {
    const QString temporaryID = Event::makeTemporaryGoogleID();
    const QString insertID = *Event::durableGoogleInsertID(temporaryID);
    const auto created = [&](const QString& calendarID, const QString& title) {
        // Here the stored id begins with the calendar, unlike the bare "orvu-temp-" ids of the
        // other tests, and the temporary id is also set as the Google event id.
        auto event = row(Event::compoundID(calendarID, temporaryID), calendarID, title, kStart);
        event->setGoogleEventID(temporaryID);
        return event;
    };
    const auto lunch = created("work", "Lunch");
    // Both events share one temporary id and therefore one insert id, so only the calendar can
    // tell them apart.
    auto matcher = matcherOf({lunch, created("home", "Gym")});
    // The temporary id isn't accepted in place of the insert id, and the right insert id under
    // another calendar finds nothing. Neither miss consumes the candidate, as the third call
    // shows.
    EXPECT_EQ(matcher.takeInsert("work", temporaryID), nullptr);
    EXPECT_EQ(matcher.takeInsert("other", insertID), nullptr);
    EXPECT_EQ(matcher.takeInsert("work", insertID), lunch);
    // Taken by its insert, it is no one's twin any more.
    EXPECT_EQ(matcher.takeInsert("work", insertID), nullptr);
    EXPECT_EQ(matcher.match("work", "Lunch", kStart), nullptr);
    EXPECT_NE(matcher.match("home", "Gym", kStart), nullptr);
    // Matched as a twin, it no longer answers to its insert id.
    EXPECT_EQ(matcher.takeInsert("home", insertID), nullptr);
    EXPECT_TRUE(matcher.isEmpty());
}

TEST_F(PendingEventMatcherTest, EmptyInputGivesAnEmptyMatcher) {
    auto matcher = matcherOf({});
    EXPECT_TRUE(matcher.isEmpty());
    EXPECT_EQ(matcher.match("work", "Lunch", kStart), nullptr);
}

TEST_F(PendingEventMatcherTest, CandidateTestIsTheCallersChoice) {
    const auto failed = row("work__abc", "work", "Lunch", kStart, SyncState::failed);
    // The predicate replaces the temporary-id rule rather than adding to it: the failed row
    // qualifies under an ordinary id, while "orvu-temp-1" is pending and stays out. That is why
    // one match empties the matcher.
    PendingEventMatcher matcher({failed, row("orvu-temp-1", "work", "Lunch", kStart)},
                                [](const Event& event) { return event.syncState() == SyncState::failed; });
    EXPECT_EQ(matcher.match("work", "Lunch", kStart), failed);
    EXPECT_TRUE(matcher.isEmpty());
}

}  // namespace
}  // namespace orvu
