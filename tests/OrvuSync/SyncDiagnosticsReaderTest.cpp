/*
 * Checks how SyncDiagnosticsReader turns stored calendars, events and checkpoints into one row per
 * calendar of an account. The tests fill the store through the fixture's helpers, save the
 * context, and only then ask for rows, passing the account and the set of connected accounts.
 * Event and checkpoint times are offsets from a manual clock that stands still, so dates in a row
 * can be compared exactly. Counts belong to the calendar, while the token and last success belong
 * to the pair of calendar and account.
 */
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/SyncDiagnosticsReader.h"
#include "SyncStoreTest.h"

namespace orvu {
namespace {

const QString kMe = "me@example.com";
const QString kOther = "other@example.com";
const QString kWork = "work@group.calendar.google.com";
const QSet<QString> kConnected{kMe, kOther};

class SyncDiagnosticsReaderTest : public test::SyncStoreTest {
protected:
    SyncDiagnosticsReaderTest() : SyncStoreTest("diagnostics.store") {}

    // Negative and fractional hours work, since the value is turned into seconds: -20 gives an
    // instant 72,000 seconds before the clock's. No test here advances the clock, so calling this
    // twice with the same hours gives equal dates.
    Date hoursFromNow(double hours) const { return m_clock.now().addingSeconds(hours * 3600); }

    // Inserts without saving; a test calls save() once after its last insert. The stored ID is
    // built from Google ID and account together, which lets the same Google calendar be stored
    // once for each of two accounts.
    std::shared_ptr<Calendar> calendar(const QString& googleID, const QString& account, bool visible = true,
                                       bool showEvents = true) {
        auto c =
            std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID, "Cal " + googleID,
                                       "#123456", visible, false, "writer", 0, account);
        c->setShowEvents(showEvents);
        context().insert(c);
        return c;
    }

    // The tests fill this by position, as in {"a", 5, true, reply, description}, so the order of
    // the fields must not change without changing those calls.
    struct EventSpec {
        QString id;
        double startHours = 0;
        bool allDay = false;
        std::optional<QString> myReply;  // the user's own guest entry, by address
        std::optional<QString> description;
    };
    void event(const QString& calendarID, const EventSpec& spec) {
        Event::Init init;
        init.id = spec.id;
        init.calendarID = calendarID;
        init.title = "Event " + spec.id;
        init.startDate = hoursFromNow(spec.startHours);
        // Only the start feeds the expected date range. An event starting at +48 hours makes the
        // range end at +48, although the event itself runs half an hour longer.
        init.endDate = init.startDate.addingSeconds(spec.allDay ? 86'400 : 1800);
        init.isAllDay = spec.allDay;
        init.eventDescription = spec.description;
        auto e = std::make_shared<Event>(init);
        // Without a reply the event gets no guests at all. With one, the second guest has
        // accepted, so a pending or declined count can only come from the user's own entry.
        if (spec.myReply)
            e->setAttendees({Event::Attendee(kMe, std::nullopt, std::nullopt, spec.myReply, false, false,
                                             false, std::nullopt),
                             Event::Attendee("boss@example.com", std::nullopt, std::nullopt,
                                             QString("accepted"), true, false, false, std::nullopt)});
        context().insert(e);
    }

    // A null token makes a checkpoint that exists but holds no token, which is a different case
    // from a calendar with no checkpoint; the tests cover both.
    void checkpoint(const QString& calendarID, const QString& account, const std::optional<QString>& token,
                    std::optional<Date> lastSuccess) {
        context().insert(std::make_shared<CalendarSyncCheckpoint>(
            calendarID, account, token, std::nullopt, std::nullopt, std::nullopt, lastSuccess, 3));
    }

    ManualClock m_clock;
};

TEST_F(SyncDiagnosticsReaderTest, RowCountsEveryStoredEventOfTheCalendarEachCountIndependently) {
    calendar(kWork, kMe);
    const QString taskLink = "See https://tasks.google.com/task/abc";
    event(kWork, {"a", 5, true, QString("needsAction"), std::nullopt});  // all-day and pending
    event(kWork, {"b", -20, false, QString("declined"), taskLink});      // declined and a task mirror
    event(kWork, {"c", 48, false, QString("accepted"), std::nullopt});   // counts in none
    // If this event leaked into the row, the figures would give it away: 4 stored events instead
    // of 3, a range starting at -100 hours, and 2 instead of 1 for all-day, pending and task
    // mirrors.
    event("elsewhere", {"d", -100, true, QString("needsAction"), taskLink});
    checkpoint(kWork, kMe, QString("tok"), hoursFromNow(-1));
    context().save();

    const auto rows = SyncDiagnosticsReader::rows(context(), kMe, kConnected);

    ASSERT_EQ(rows.size(), 1);
    SyncDiagnosticsRow expected;
    expected.calendarID = kWork;
    expected.accountEmail = kMe;
    expected.name = "Cal " + kWork;
    expected.isSynced = true;
    expected.accessRole = "writer";
    expected.storedEventCount = 3;
    expected.hasSyncToken = true;
    expected.lastSuccessfulSyncAt = hoursFromNow(-1);
    // The range spans the earliest and latest start, not the first and last inserted: the starts
    // are 5, -20 and 48 in insertion order.
    expected.startDateRange = SyncDiagnosticsRow::ClosedDateRange{hoursFromNow(-20), hoursFromNow(48)};
    expected.allDayCount = 1;
    expected.hiddenPendingCount = 1;
    expected.hiddenDeclinedCount = 1;
    expected.taskMirrorCount = 1;
    EXPECT_EQ(rows[0], expected);
    // The account is part of the row's ID because a calendar shared by two accounts yields a row
    // under each, and the two must stay distinct.
    EXPECT_EQ(rows[0].id(), kMe + "|" + kWork);
}

TEST_F(SyncDiagnosticsReaderTest, CalendarWithoutEventsOrCheckpointReportsEmptyAndCreatesNothing) {
    calendar(kWork, kMe);
    context().save();

    const auto rows = SyncDiagnosticsReader::rows(context(), kMe, kConnected);

    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].storedEventCount, 0);
    EXPECT_EQ(rows[0].startDateRange, std::nullopt);
    // One sum stands for four checks, which holds as long as no count can be negative.
    EXPECT_EQ(rows[0].allDayCount + rows[0].hiddenPendingCount + rows[0].hiddenDeclinedCount +
                  rows[0].taskMirrorCount,
              0);
    EXPECT_FALSE(rows[0].hasSyncToken);
    EXPECT_EQ(rows[0].lastSuccessfulSyncAt, std::nullopt);
    EXPECT_EQ(rows[0].lastOutcome, std::nullopt);
    EXPECT_EQ(rows[0].lastErrorKind, std::nullopt);
    EXPECT_EQ(rows[0].lastErrorCode, std::nullopt);
    // Both checks are needed to show that reading leaves the store alone: this one catches a
    // checkpoint inserted but not saved, the next one also a saved one.
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(context().fetchCount<CalendarSyncCheckpoint>(), 0);
}

TEST_F(SyncDiagnosticsReaderTest, SyncTokenAndSyncedFlagFollowTheirRules) {
    struct Case {
        const char* googleID;
        bool visible, showEvents;
        std::optional<QString> token;
        bool expectSynced, expectToken;
    };
    // The two flags are independent. Synced needs a calendar that is both visible and set to show
    // events, while row b keeps its token although it does not count as synced.
    const Case cases[] = {
        {"a", true, true, QString("tok"), true, true},
        {"b", true, false, QString("tok"), false, true},
        {"c", false, true, QString(""), false, false},
        {"d", false, false, std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        calendar(c.googleID, kMe, c.visible, c.showEvents);
        checkpoint(c.googleID, kMe, c.token, std::nullopt);
    }
    context().save();

    const auto rows = SyncDiagnosticsReader::rows(context(), kMe, kConnected);

    // Must be an ASSERT, because the loop below indexes both lists by the same position and would
    // run past the end of the cases if there were more rows.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(cases[i].googleID);
        EXPECT_EQ(rows[i].calendarID, cases[i].googleID);  // store order
        EXPECT_EQ(rows[i].isSynced, cases[i].expectSynced);
        EXPECT_EQ(rows[i].hasSyncToken, cases[i].expectToken);
    }
}

TEST_F(SyncDiagnosticsReaderTest, SharedCalendarReportsSameCountsAndEachAccountsOwnCheckpoint) {
    calendar(kWork, kMe);
    calendar(kWork, kOther);
    calendar("mine-only", kMe);
    event(kWork, {"a", 1, true, QString("needsAction"), std::nullopt});
    event(kWork, {"b", 2, false, std::nullopt, std::nullopt});
    // Only the second account gets a checkpoint. Its token and last success must not show up in
    // the first account's row, though both rows report the same two events.
    checkpoint(kWork, kOther, QString("tok"), hoursFromNow(-2));
    context().save();

    const auto mine = SyncDiagnosticsReader::rows(context(), kMe, kConnected);
    const auto theirs = SyncDiagnosticsReader::rows(context(), kOther, kConnected);

    ASSERT_EQ(mine.size(), 2);
    ASSERT_EQ(theirs.size(), 1);
    EXPECT_EQ(mine[0].storedEventCount, 2);
    EXPECT_EQ(theirs[0].storedEventCount, 2);
    EXPECT_EQ(mine[0].allDayCount, theirs[0].allDayCount);
    EXPECT_EQ(mine[0].hiddenPendingCount, theirs[0].hiddenPendingCount);
    EXPECT_EQ(mine[0].startDateRange, theirs[0].startDateRange);
    EXPECT_FALSE(mine[0].hasSyncToken);
    EXPECT_EQ(mine[0].lastSuccessfulSyncAt, std::nullopt);
    EXPECT_TRUE(theirs[0].hasSyncToken);
    EXPECT_EQ(theirs[0].lastSuccessfulSyncAt, hoursFromNow(-2));
    EXPECT_EQ(theirs[0].id(), kOther + "|" + kWork);
}

TEST_F(SyncDiagnosticsReaderTest, AccountWithoutCalendarsOrWithQuotingIdsYieldsOnlyItsOwn) {
    calendar(kWork, kMe);
    // A quote and a percent sign can carry meaning in query text, so this ID is found as itself,
    // and "%" matches no account, only if IDs are compared as plain data.
    const QString tricky = "x' OR '1'='1%";
    calendar(tricky, tricky);
    event(kWork, {"a", 1, false, std::nullopt, std::nullopt});
    context().save();

    EXPECT_TRUE(SyncDiagnosticsReader::rows(context(), "nobody@example.com", kConnected).isEmpty());
    EXPECT_TRUE(SyncDiagnosticsReader::rows(context(), "%", kConnected).isEmpty());
    const auto rows = SyncDiagnosticsReader::rows(context(), tricky, kConnected);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].calendarID, tricky);
    // The one stored event belongs to the other calendar, so a count of 1 here would mean that the
    // ID had matched more than itself.
    EXPECT_EQ(rows[0].storedEventCount, 0);
}

}  // namespace
}  // namespace orvu
