/*
 * Checks the plain-text diagnostics report and the step that merges one run's observation into a
 * stored row. The report tests build rows by hand, with no store behind them, and compare the
 * complete text, so wording, order and punctuation are all fixed. Day stamps follow the current
 * time zone while full instants print in UTC, which is why the fixture sets a zone for the report
 * tests.
 */
#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/CalendarSyncObservation.h"
#include "OrvuSync/SyncDiagnosticsReport.h"
#include "OrvuSync/SyncDiagnosticsRow.h"

namespace orvu {
namespace {

// The parse result is dereferenced unchecked, so the text must be a valid ISO 8601 instant.
Date instant(const char* text) {
    return *Date::fromIso8601(QString::fromLatin1(text));
}

// Gives a synced row with owner access. What a test leaves unset prints as 0, "none", "no" or
// "never" in the report.
SyncDiagnosticsRow row(const char* account, const char* name, const char* calendarID = "cal") {
    SyncDiagnosticsRow r;
    r.accountEmail = QString::fromUtf8(account);
    r.name = QString::fromUtf8(name);
    r.calendarID = QString::fromUtf8(calendarID);
    r.isSynced = true;
    r.accessRole = QStringLiteral("owner");
    return r;
}

// Day stamps are read in New York, where 02:00 UTC is still the day before.
class SyncDiagnosticsReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("America/New_York")));
    }
    // The zone is set through a static call and would outlast the test object, so it is cleared
    // here to keep later tests in the same process from reading days in New York.
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }

    const Date m_generatedAt = instant("2026-03-04T09:30:00Z");
};

TEST_F(SyncDiagnosticsReportTest, EmptyStoreReportsTwoLines) {
    // With no rows, the notice follows the heading directly, without the blank line that comes
    // before an account.
    EXPECT_EQ(SyncDiagnosticsReport::text({}, m_generatedAt),
              QStringLiteral("Orvu sync diagnostics \u2014 2026-03-04T09:30:00Z\n"
                             "No calendars are stored on this computer."));
}

TEST_F(SyncDiagnosticsReportTest, InterleavedAccountsAreGroupedAndSortedInPlainOrder) {
    SyncDiagnosticsRow work = row("zoe@example.com", "Work", "work@group");
    work.storedEventCount = 1234567;
    // The first instant is 21:00 on 30 November in New York, so the report shows 2025-11-30. The
    // second is 11:00 on 30 May there and keeps its day.
    work.startDateRange = {instant("2025-12-01T02:00:00Z"), instant("2026-05-30T15:00:00Z")};
    work.allDayCount = 12;
    work.hiddenPendingCount = 3;
    work.hiddenDeclinedCount = 2;
    work.taskMirrorCount = 1;
    work.hasSyncToken = true;
    // The fraction is cut, not rounded: 58.750 seconds print as 09:29:58Z.
    work.lastSuccessfulSyncAt = instant("2026-03-04T09:29:58.750Z");
    work.lastOutcome = QStringLiteral("failed");
    work.lastErrorKind = QStringLiteral("api");
    work.lastErrorCode = 403;

    SyncDiagnosticsRow home = row("zoe@example.com", "Home", "home");
    // Both instants fall on the same New York day, and the report still prints both ends of the
    // range.
    home.startDateRange = {instant("2026-03-02T14:00:00Z"), instant("2026-03-02T20:00:00Z")};
    home.storedEventCount = 2;
    home.lastOutcome = QStringLiteral("fetched");

    // Plain order compares character codes, where capitals come before small letters, so "alpha"
    // is listed after "Beta" and "Zeta". An order that ignored case would put it first.
    SyncDiagnosticsRow lower = row("ann@example.com", "alpha", "a1");
    lower.isSynced = false;
    lower.accessRole = QStringLiteral("reader");
    lower.lastOutcome = QStringLiteral("failed");
    lower.lastErrorKind = QStringLiteral("network");  // a kind without a code

    // The bracketed part of the line depends on the kind, so the code 500 is not printed and the
    // line ends with "this run: truncated".
    SyncDiagnosticsRow upper = row("ann@example.com", "Zeta", "a2");
    upper.lastOutcome = QStringLiteral("truncated");
    upper.lastErrorCode = 500;  // a code without a kind

    SyncDiagnosticsRow noRun = row("ann@example.com", "Beta", "a3");
    noRun.lastErrorKind = QStringLiteral("api");  // no outcome: nothing of this run is shown

    // Literals with no comma between them form one report line; a lost comma would merge two
    // lines. The join puts newlines between entries, so the report has none at its end.
    const QString expected =
        QStringList{
            "Orvu sync diagnostics \u2014 2026-03-04T09:30:00Z",
            "",
            "Account: ann@example.com",
            "- Beta \u2014 sync on, access owner, 0 events, dates none, all-day 0, pending for me 0, "
            "declined by me 0, "
            "task mirrors 0, cursor no, last ok never",
            "- Zeta \u2014 sync on, access owner, 0 events, dates none, all-day 0, pending for me 0, "
            "declined by me 0, "
            "task mirrors 0, cursor no, last ok never, this run: truncated",
            "- alpha \u2014 sync OFF, access reader, 0 events, dates none, all-day 0, pending for me 0, "
            "declined by me "
            "0, task mirrors 0, cursor no, last ok never, this run: failed (network)",
            "",
            "Account: zoe@example.com",
            "- Home \u2014 sync on, access owner, 2 events, dates 2026-03-02\u20262026-03-02, all-day 0, "
            "pending for me "
            "0, declined by me 0, task mirrors 0, cursor no, last ok never, this run: fetched",
            "- Work \u2014 sync on, access owner, 1234567 events, dates 2025-11-30\u20262026-05-30, all-day "
            "12, pending "
            "for me 3, declined by me 2, task mirrors 1, cursor yes, last ok 2026-03-04T09:29:58Z, this run: "
            "failed "
            "(api 403)",
        }
            .join(QLatin1Char('\n'));
    // The rows alternate between the accounts and are out of name order, so grouping and sorting
    // must both come from the report.
    EXPECT_EQ(SyncDiagnosticsReport::text({work, lower, home, upper, noRun}, m_generatedAt), expected);
}

TEST_F(SyncDiagnosticsReportTest, ApplyingAnObservationReplacesOutcomeKindAndCodeTogether) {
    SyncDiagnosticsRow stored = row("ann@example.com", "Work");
    stored.storedEventCount = 7;
    stored.lastSuccessfulSyncAt = instant("2026-03-01T00:00:00Z");
    stored.lastOutcome = QStringLiteral("failed");
    stored.lastErrorKind = QStringLiteral("api");
    stored.lastErrorCode = 500;

    // The event count of 99 and the success on 4 March differ from the stored 7 and 1 March on
    // purpose: applying an observation must leave those two fields as they were.
    auto observation = [](CalendarSyncObservation::Outcome outcome, std::optional<QString> kind,
                          std::optional<qint64> code) {
        CalendarSyncObservation o;
        o.calendarID = QStringLiteral("cal");
        o.outcome = outcome;
        o.errorKind = std::move(kind);
        o.errorCode = code;
        o.storedEventCount = 99;
        o.lastSuccessfulSyncAt = instant("2026-03-04T00:00:00Z");
        return o;
    };
    using O = CalendarSyncObservation::Outcome;
    struct Case {
        std::optional<CalendarSyncObservation> observation;
        std::optional<QString> outcome, kind;
        std::optional<qint64> code;
    };
    // No observation leaves all three fields alone. An observation replaces them as a set: the
    // truncated case with 429 must drop the stored kind "api" instead of pairing it with the new
    // code, and the fetched case clears both kind and code.
    const Case cases[] = {
        {std::nullopt, "failed", "api", 500},
        {observation(O::fetched, std::nullopt, std::nullopt), "fetched", std::nullopt, std::nullopt},
        {observation(O::truncated, std::nullopt, 429), "truncated", std::nullopt, 429},
        {observation(O::failed, "network", std::nullopt), "failed", "network", std::nullopt},
        {observation(O::calendarListFailed, "authentication", 401), "calendar_list_failed", "authentication",
         401},
    };
    for (const Case& c : cases) {
        // Starting from a copy of the stored row means that a change to a field other than these
        // three shows up as a difference.
        SyncDiagnosticsRow expected = stored;
        expected.lastOutcome = c.outcome;
        expected.lastErrorKind = c.kind;
        expected.lastErrorCode = c.code;
        EXPECT_EQ(stored.applying(c.observation), expected) << c.outcome.value_or("none").toStdString();
    }
    EXPECT_EQ(stored.lastErrorCode, 500);  // the row it was called on is unchanged
}

}  // namespace
}  // namespace orvu
