/*
 * Checks the search for free time: which slots it returns, which calendars and accounts it asks,
 * and the sentence shown for each failure. The fixture pairs a fake free/busy service with a
 * manual clock, a fixed UTC zone and a US English locale; search() starts the finder and hands
 * back its pending result. Tests first load busy times or refusals into the fake, then compare
 * slots, requests or messages. Demo mode takes another path, reading events from a callback with
 * no service at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuGoogleAPI/GoogleRestTestHarness.h"
#include "Support/FakeGoogle/FakeGoogleFreeBusy.h"
#include "orvu_Calendar/Services/AvailabilityFinder.h"

namespace orvu {
namespace {

using test::FakeGoogleFreeBusy;
using Choice = AvailabilityFinder::CalendarChoice;
using Ranges = std::vector<std::pair<Date, Date>>;

// Accounts appear in messages by these exact spellings, and one test passes other letter cases of
// the first to check the matching.
const QString kAda = QStringLiteral("ada@example.com");
const QString kBea = QStringLiteral("bea@example.com");
// Left out of a search: as the only calendar it gives "No visible calendars", and beside others
// its busy day blocks nothing.
const QString kHoliday = QStringLiteral("en.usa#holiday@group.v.calendar.google.com");

// Takes literals that are valid ISO 8601 only, as the result is dereferenced without a check.
Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// Reduces slots to pairs of start and end, which can be compared as a whole. The comparison
// includes the order, so slots must come back sorted by time as the tests list them.
Ranges ranges(const std::vector<AvailabilityFinder::TimeSlot>& slots) {
    Ranges result;
    for (const auto& slot : slots) result.emplace_back(slot.start, slot.end);
    return result;
}

Ranges ranges(std::initializer_list<std::pair<const char*, const char*>> isoPairs) {
    Ranges result;
    for (const auto& [start, end] : isoPairs) result.emplace_back(at(start), at(end));
    return result;
}

// The user's calendar is UTC here, so the fake's "Z" instants are wall times.
// Wednesday 3 March 2027 to Monday 8 March: three weekdays, a weekend, a Monday.
class AvailabilityFinderTest : public test::GoogleRestTest {
protected:
    // Zone and locale are set for the whole process. The clock starts two days before the first
    // searched day, so the rule that nothing starts before now cuts nothing unless a test moves
    // it.
    AvailabilityFinderTest()
        : m_freeBusy(m_google), m_limiter(std::make_shared<GoogleCalendarAccountRateLimiter>(m_clock)) {
        TimeZone::setCurrentForTesting(TimeZone::utc());
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
        m_clock->setNow(at("2027-03-01T00:00:00Z"));
    }
    // Clears both overrides, which would otherwise carry over into later tests of the same
    // process.
    ~AvailabilityFinderTest() override {
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }

    // Builds a new service from the current token provider, so a test that replaces m_tokens has
    // to do it before this call. The limiter is shared by all services a test makes.
    AvailabilityFinder::Environment environment(QStringList accounts) const {
        auto service = std::make_shared<FreeBusyService>(
            m_tokens, m_transport, GoogleRequestTimeoutPolicy::foreground,
            GoogleRestRequester::Environment{m_clock, m_limiter, m_google.origin(), true});
        return {std::move(accounts), service, m_clock};
    }

    // Here the minimum length comes before the working hours, because tests vary it more; the
    // finder takes it last. The defaults are slots of at least 30 minutes between 9 and 17.
    test::Pending<std::vector<AvailabilityFinder::TimeSlot>> search(std::vector<Choice> calendars,
                                                                    AvailabilityFinder::Environment env,
                                                                    const char* from, const char* to,
                                                                    int minimum = 30, int workStart = 9,
                                                                    int workEnd = 17) {
        return run(AvailabilityFinder::findFreeSlots(std::move(calendars), std::move(env), at(from), at(to),
                                                     workStart, workEnd, minimum));
    }

    // Gives an empty text when the call succeeded or failed with another type of error, so either
    // one shows up as a mismatch with the expected message.
    QString failure(test::Pending<std::vector<AvailabilityFinder::TimeSlot>>& call) {
        const auto error = test::failureOf<AvailabilityFinder::Failure>(call);
        return error ? error->errorDescription() : QString();
    }

    FakeGoogleFreeBusy m_freeBusy;
    std::shared_ptr<GoogleCalendarAccountRateLimiter> m_limiter;
};

TEST_F(AvailabilityFinderTest, EachFailureIsAFinishedMessage) {
    const Choice team{"team@group", "Team", kAda};
    const Choice home{"home@group", "Home", kAda};
    // The refusal concerns one calendar inside an answer, unlike a request that fails for the
    // whole account.
    m_freeBusy.failCalendar("broken@group", "notFound");
    m_freeBusy.failCalendar("lost@group", "notFound");
    const Choice broken{"broken@group", "Broken", kAda};
    const Choice lost{"lost@group", "Lost", kAda};
    struct Case {
        const char* name;
        std::vector<Choice> calendars;
        QStringList accounts;
        QString message;
    };
    // The rows also fix the order of the checks: with no account at all, that message wins over
    // the one about a disconnected account. Either of a choice's two flags being false hides it.
    // Of three calendars in the last row two are refused, hence "2 calendars" and no names.
    const std::vector<Case> cases{
        {"no account", {team}, {}, "No Google account connected"},
        {"an account no longer signed in",
         {team, Choice{"x@group", "X", kBea}},
         {kAda},
         "A selected calendar belongs to an account that is no longer connected. Reconnect it and try "
         "again."},
        {"an empty account",
         {Choice{"x@group", "X", ""}},
         {kAda},
         "A selected calendar belongs to an account that is no longer connected. Reconnect it and try "
         "again."},
        {"no account, before any calendar is looked at",
         {Choice{"x@group", "X", ""}},
         {},
         "No Google account connected"},
        {"only a holiday calendar", {Choice{kHoliday, "Holidays", kAda}}, {kAda}, "No visible calendars"},
        {"only hidden calendars",
         {Choice{"a@group", "A", kAda, false, true}, Choice{"b@group", "B", kAda, true, false}},
         {kAda},
         "No visible calendars"},
        {"one calendar Google refuses",
         {team, broken},
         {kAda},
         "Couldn't access Broken. Reconnect ada@example.com or turn this calendar off in the sidebar."},
        {"two calendars Google refuses",
         {broken, home, lost},
         {kAda},
         "Couldn't access 2 calendars in ada@example.com. Reconnect this Google account or turn those "
         "calendars "
         "off in the sidebar."},
    };
    for (const Case& c : cases) {
        auto call =
            search(c.calendars, environment(c.accounts), "2027-03-03T00:00:00Z", "2027-03-05T00:00:00Z");
        EXPECT_EQ(failure(call), c.message) << c.name;
    }
}

TEST_F(AvailabilityFinderTest, AFailedAccountRequestNamesTheAccount) {
    // Replaced before environment() is called, so that the service is built with the rejected
    // token. The whole request then fails, and the message names the account instead of a
    // calendar.
    m_tokens = std::make_shared<test::CountingTokenProvider>(std::deque<QString>{"not-a-token"});
    auto call = search({Choice{"team@group", "Team", kAda}}, environment({kAda}), "2027-03-03T00:00:00Z",
                       "2027-03-03T00:00:00Z");
    EXPECT_EQ(failure(call),
              "Couldn't include ada@example.com. Reconnect this Google account and try again.");
}

// A failure other than an account's reads as its kind's sentence; the
// error's own text (a host, a path, Google's words) stays in the log.
TEST_F(AvailabilityFinderTest, AnyOtherFailureShowsItsKindsSentenceNeverItsText) {
    // "raw" is a piece of the error's own text that must not turn up in the sentence shown.
    struct Case {
        std::exception_ptr error;
        QString shown;
        QString raw;
    };
    const Case cases[] = {
        {std::make_exception_ptr(AppError::parsing("Unexpected token at /calendar/v3/freeBusy")),
         "Couldn't fetch availability. Google's answer couldn't be read. Try again later.", "freeBusy"},
        {std::make_exception_ptr(AppError::network(
             HttpTransportError(HttpTransportError::Kind::CannotFindHost, "www.googleapis.com not found"))),
         "Couldn't fetch availability. Orvu couldn't reach Google. Check your internet connection and try "
         "again.",
         "googleapis"},
        {std::make_exception_ptr(std::runtime_error("database is locked: /home/ada/.local/share/orvu/store")),
         "Couldn't fetch availability. Something went wrong. Try again.", "database"},
    };
    for (const Case& c : cases) {
        // Called directly, without a search, so errors of kinds the fake does not produce can be
        // covered.
        const QString shown = AvailabilityFinder::failureMessage(c.error, {});
        EXPECT_EQ(shown, c.shown);
        // Holds independently of the exact sentence, so rewording the expected text cannot let the
        // internal detail slip in.
        EXPECT_FALSE(shown.contains(c.raw)) << shown.toStdString();
    }
}

// A run without the free/busy service (no account to ask) says so in the
// user's words, not the developer's.
TEST_F(AvailabilityFinderTest, WithoutTheFreeBusyServiceItSaysSoInTheUsersWords) {
    // The account is connected and the calendar visible, so only the absent service is left as the
    // reason to fail.
    AvailabilityFinder::Environment env = environment({kAda});
    env.freeBusy = nullptr;
    auto call = search({{"team@group", "Team", kAda}}, env, "2027-03-03T12:00:00Z", "2027-03-08T08:00:00Z");
    // Checked for any error, since failure() would give an empty text for one that is not the
    // finder's own type.
    ASSERT_TRUE(call.error());
    EXPECT_EQ(AvailabilityFinder::failureMessage(call.error(), {}),
              "Couldn't fetch availability. Something went wrong. Try again.");
}

TEST_F(AvailabilityFinderTest, FreeTimeIsWeekdayWorkingHoursAroundTheBusyTimeOfEachAccount) {
    m_freeBusy.addBusy("team@group", "2027-03-03T10:00:00Z", "2027-03-03T11:00:00Z");
    // Takes Monday from 9 to 16 and leaves one hour, which proves that the last day is searched to
    // 17 although the range ends at 08:00.
    m_freeBusy.addBusy("bea@group", "2027-03-08T09:00:00Z", "2027-03-08T16:00:00Z");
    m_freeBusy.addBusy(kHoliday.toStdString(), "2027-03-04T00:00:00Z", "2027-03-05T00:00:00Z");
    const std::vector<Choice> calendars{
        {"team@group", "Team", kAda}, {kHoliday, "Holidays", kAda}, {"bea@group", "Bea", kBea}};
    // The range starts at 12:00, yet Wednesday's first slot begins at 09:00: only the days of the
    // two ends count. The accounts are listed in the opposite order to the calendars, which shows
    // which list decides the order of the queries.
    auto call = search(calendars, environment({kBea, kAda}), "2027-03-03T12:00:00Z", "2027-03-08T08:00:00Z");
    ASSERT_FALSE(call.error());
    // The whole end day counts; the weekend gives nothing; holidays never block.
    EXPECT_EQ(ranges(*call.value()), ranges({{"2027-03-03T09:00:00Z", "2027-03-03T10:00:00Z"},
                                             {"2027-03-03T11:00:00Z", "2027-03-03T17:00:00Z"},
                                             {"2027-03-04T09:00:00Z", "2027-03-04T17:00:00Z"},
                                             {"2027-03-05T09:00:00Z", "2027-03-05T17:00:00Z"},
                                             {"2027-03-08T16:00:00Z", "2027-03-08T17:00:00Z"}}));
    // One query per account, in the order of the signed-in accounts.
    EXPECT_EQ(m_freeBusy.requestedCalendarLists(),
              (std::vector<std::vector<std::string>>{{"bea@group"}, {"team@group"}}));
}

TEST_F(AvailabilityFinderTest, AnAccountDifferingOnlyInCaseIsConnectedAndAskedUnderTheSignedInAddress) {
    // Only the calendar with the differently spelled account is busy. If it were dropped or not
    // matched, the result would be the full day from 9 to 17 instead of 16 to 17.
    m_freeBusy.addBusy("shout@group", "2027-03-03T09:00:00Z", "2027-03-03T16:00:00Z");
    m_freeBusy.failCalendar("broken@group", "notFound");
    const std::vector<Choice> calendars{{"team@group", "Team", kAda},
                                        {"shout@group", "Shout", "ADA@Example.com"}};
    auto call = search(calendars, environment({kAda}), "2027-03-03T00:00:00Z", "2027-03-03T00:00:00Z");
    ASSERT_FALSE(call.error());
    EXPECT_EQ(ranges(*call.value()), ranges({{"2027-03-03T16:00:00Z", "2027-03-03T17:00:00Z"}}));
    auto lists = m_freeBusy.requestedCalendarLists();
    ASSERT_EQ(lists.size(), 1u);  // one query for the account
    // The order of calendars inside one request is left open, so the list is sorted before it is
    // compared.
    std::sort(lists.front().begin(), lists.front().end());
    EXPECT_EQ(lists.front(), (std::vector<std::string>{"shout@group", "team@group"}));

    // A refused calendar is still named when its address differs in case.
    auto refused = search({Choice{"broken@group", "Broken", "Ada@Example.com"}}, environment({kAda}),
                          "2027-03-03T00:00:00Z", "2027-03-03T00:00:00Z");
    EXPECT_EQ(failure(refused),
              "Couldn't access Broken. Reconnect ada@example.com or turn this calendar off in the sidebar.");
}

TEST_F(AvailabilityFinderTest, NothingStartsBeforeNowAndTheMinimumKeepsAnExactFit) {
    // Inside the working day, so the first slot starts at 13:30 instead of 9:00 and is exactly 30
    // minutes long up to the busy time at 14:00.
    m_clock->setNow(at("2027-03-03T13:30:00Z"));
    m_freeBusy.addBusy("team@group", "2027-03-03T14:00:00Z", "2027-03-03T14:30:00Z");
    m_freeBusy.addBusy("team@group", "2027-03-03T15:29:00Z", "2027-03-03T16:00:00Z");
    auto call = search({Choice{"team@group", "Team", kAda}}, environment({kAda}), "2027-03-03T00:00:00Z",
                       "2027-03-03T00:00:00Z", 30);
    ASSERT_FALSE(call.error());
    EXPECT_EQ(ranges(*call.value()), ranges({{"2027-03-03T13:30:00Z", "2027-03-03T14:00:00Z"},
                                             {"2027-03-03T14:30:00Z", "2027-03-03T15:29:00Z"},
                                             {"2027-03-03T16:00:00Z", "2027-03-03T17:00:00Z"}}));
    // The same gaps are 30, 59 and 60 minutes long. With a minimum of 60 only the last stays, so a
    // gap equal to the minimum is kept and one a minute shorter is not.
    auto hour = search({Choice{"team@group", "Team", kAda}}, environment({kAda}), "2027-03-03T00:00:00Z",
                       "2027-03-03T00:00:00Z", 60);
    ASSERT_FALSE(hour.error());
    EXPECT_EQ(ranges(*hour.value()), ranges({{"2027-03-03T16:00:00Z", "2027-03-03T17:00:00Z"}}));
}

TEST_F(AvailabilityFinderTest, DemoModeReadsTheStoredEventsOfTheShownCalendarsAndAsksNoOne) {
    // No accounts and no service: a normal search would fail with "No Google account connected",
    // while the demo flag lets this one go on to the local events.
    AvailabilityFinder::Environment env{{}, nullptr, m_clock, true};
    m_clock->setNow(at("2027-03-03T08:00:00Z"));
    Date askedFrom, askedTo;
    // Stands in for the stored events and records the range it was asked for. It answers with the
    // same list whatever the range.
    env.localEvents = [&](Date from, Date to) -> QCoro::Task<std::vector<AvailabilityFinder::LocalEvent>> {
        askedFrom = from;
        askedTo = to;
        // Between 9 and 17 the taken times leave 9 to 10, 12 to 12:59 and 14 to 15. The last event
        // runs past 17 and is simply cut off by the working day. Each of the three entries marked
        // as not taken spans the full day, so counting even one would leave no slot.
        co_return std::vector<AvailabilityFinder::LocalEvent>{
            {"team@group", at("2027-03-03T10:00:00Z"), at("2027-03-03T12:00:00Z")},
            {"team@group", at("2027-03-03T12:59:00Z"), at("2027-03-03T14:00:00Z")},
            {"hidden@group", at("2027-03-03T14:00:00Z"), at("2027-03-03T15:00:00Z")},
            {"team@group", at("2027-03-03T15:00:00Z"), at("2027-03-03T18:00:00Z")},
            // Time that is not taken.
            {"team@group", at("2027-03-03T09:00:00Z"), at("2027-03-03T17:00:00Z"), true},
            {"team@group", at("2027-03-03T09:00:00Z"), at("2027-03-03T17:00:00Z"), false, "workingLocation"},
            {"team@group", at("2027-03-03T09:00:00Z"), at("2027-03-03T17:00:00Z"), false, {}, "transparent"},
        };
    };
    // The second calendar is switched off, and its event from 14 to 15 covers exactly a gap the
    // result must contain.
    const std::vector<Choice> calendars{{"team@group", "Team", ""}, {"hidden@group", "Hidden", "", false}};
    auto call = search(calendars, env, "2027-03-03T10:00:00Z", "2027-03-03T10:00:00Z", 60);
    ASSERT_FALSE(call.error());
    // Both ends were given as 10:00 on the same day, but the events are asked for from midnight to
    // the next midnight.
    EXPECT_EQ(askedFrom, at("2027-03-03T00:00:00Z"));
    EXPECT_EQ(askedTo, at("2027-03-04T00:00:00Z"));
    // Gaps of 60 minutes stay, the one of 59 goes; the hidden calendar blocks nothing.
    EXPECT_EQ(ranges(*call.value()), ranges({{"2027-03-03T09:00:00Z", "2027-03-03T10:00:00Z"},
                                             {"2027-03-03T14:00:00Z", "2027-03-03T15:00:00Z"}}));
    // No HTTP request may leave in demo mode.
    EXPECT_TRUE(requests().empty());

    // A Saturday and a Sunday: having no working day in the range is a successful search with an
    // empty list, not a failure.
    auto weekend = search(calendars, env, "2027-03-06T00:00:00Z", "2027-03-07T00:00:00Z");
    ASSERT_FALSE(weekend.error());
    EXPECT_TRUE(weekend.value()->empty());
}

}  // namespace
}  // namespace orvu
