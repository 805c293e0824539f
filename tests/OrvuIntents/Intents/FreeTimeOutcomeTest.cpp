#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <nlohmann/json.hpp>

#include "OrvuCore/WidgetContract/WidgetAppearancePayload.h"
#include "OrvuCore/WidgetContract/WidgetCalendarPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuGoogleAPI/GoogleRestTestHarness.h"
#include "OrvuIntents/Intents/FreeTimeOutcome.h"
#include "OrvuIntents/Registries/IntentAuthRegistry.h"
#include "Support/FakeGoogle/FakeGoogleFreeBusy.h"

namespace orvu {
namespace {

using test::FakeGoogle;
using test::FakeGoogleFreeBusy;
using test::Reply;

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// The signed-in accounts, with the fixture's token source.
class SignedIn : public IntentAuthProviding {
public:
    SignedIn(QStringList accounts, std::shared_ptr<TokenProvider> tokens)
        : m_accounts(std::move(accounts)), m_tokens(std::move(tokens)) {}
    QStringList accounts() const override { return m_accounts; }
    std::shared_ptr<TokenProvider> makeTokenProvider() override { return m_tokens; }

private:
    QStringList m_accounts;
    std::shared_ptr<TokenProvider> m_tokens;
};

WidgetCalendar calendar(const char* googleID, const char* name, const char* account) {
    return {QStringLiteral("store-") + googleID, googleID, name, "#3366FF", account, false};
}

// The free-time answer against the fake Google's free/busy route; the user
// is in Warsaw, en_US, 24-hour clock, and it is Monday 5 April 2027, 10:00.
class FreeTimeOutcomeTest : public test::GoogleRestTest {
protected:
    FreeTimeOutcomeTest() : m_freeBusy(m_google) {}

    void SetUp() override {
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
        m_clock->setNow(at("2027-04-05T10:00:00+02:00"));
        WidgetAppearanceSnapshot appearance;
        appearance.timeFormatRaw = QStringLiteral("24h");
        ASSERT_TRUE(writeSnapshot(m_dir.path(), WidgetAppearancePayload{appearance, m_clock->now()}));
    }
    void TearDown() override {
        IntentAuthRegistry::shared().setProvider(nullptr);
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }

    void signIn(QStringList accounts) {
        IntentAuthRegistry::shared().setProvider(std::make_shared<SignedIn>(std::move(accounts), m_tokens));
    }
    void exportCalendars(std::vector<WidgetCalendar> calendars) {
        ASSERT_TRUE(writeSnapshot(m_dir.path(), WidgetCalendarPayload{std::move(calendars), m_clock->now()}));
    }
    FreeTimeOutcome make(FreeTimeOutcome::Parameters parameters = {}) {
        FreeTimeOutcome::Environment environment{
            m_clock, m_transport, {m_clock, m_limiter, m_google.origin(), true}, m_dir.path()};
        return finish(FreeTimeOutcome::make(parameters, environment));
    }
    // "dialog | status | symbol"
    static std::string said(const FreeTimeOutcome& outcome) {
        return QString(outcome.dialog.full + " | " + outcome.statusText + " | " + outcome.systemImage)
            .toStdString();
    }

    QTemporaryDir m_dir;
    FakeGoogleFreeBusy m_freeBusy;
    std::shared_ptr<GoogleCalendarAccountRateLimiter> m_limiter =
        std::make_shared<GoogleCalendarAccountRateLimiter>(m_clock);
};

// Each problem is checked only once the ones before it are fixed, so the
// table is walked by fixing one after another.
TEST_F(FreeTimeOutcomeTest, ProblemsAreAnsweredInTheirOrderAndOnlyARealQueryReachesGoogle) {
    const char* const holiday = "en.polish#holiday@group.v.calendar.google.com";
    struct Step {
        const char* name;
        std::function<void()> fix;
        std::string said;
        std::size_t requests;
    };
    const std::vector<Step> steps{
        {"no sign-in in this process", [] {},
         "Open Orvu to sign in first. | Open Orvu to sign in first. | "
         "person.crop.circle.badge.exclamationmark",
         0},
        {"no account", [&] { signIn({}); },
         "No Google account connected. Open Orvu to sign in. | No Google account connected. Open "
         "Orvu to sign in. | person.crop.circle.badge.exclamationmark",
         0},
        {"a calendar of an account not signed in",
         [&] {
             signIn({"ada@example.com"});
             exportCalendars({calendar(holiday, "Holidays", "carl@example.com"),
                              calendar("carl@group", "Carl", "carl@example.com")});
         },
         "An enabled calendar belongs to an account that is no longer connected. Open Orvu and "
         "reconnect "
         "it. | Reconnect the calendar's Google account in Orvu. | "
         "person.crop.circle.badge.exclamationmark",
         0},
        {"only a holiday calendar, which never counts",
         [&] { exportCalendars({calendar(holiday, "Holidays", "carl@example.com")}); },
         "No visible calendars found. Open Orvu to pick which calendars to include. | No visible "
         "calendars found. Open Orvu to pick which calendars to include. | "
         "calendar.badge.exclamationmark",
         0},
        {"Google cannot answer for one calendar",
         [&] {
             exportCalendars({calendar("team@group", "Team", "ada@example.com")});
             m_freeBusy.failCalendar("team@group", "notFound");
         },
         "Couldn't access Team. Open Orvu and reconnect ada@example.com or turn this calendar off. "
         "| "
         "Couldn't fetch complete availability. | exclamationmark.triangle",
         1},
        {"the account's request is refused",
         [&] {
             exportCalendars({calendar("work@group", "Work", "ada@example.com")});
             m_google.server()
                 .route("POST", FakeGoogleFreeBusy::kPath)
                 .enqueue(FakeGoogle::googleError(403, "forbidden", "Forbidden"));
         },
         "Couldn't include ada@example.com. Open Orvu and reconnect this Google account. | Couldn't "
         "fetch "
         "complete availability. | exclamationmark.triangle",
         2},
        {"busy the whole week",
         [&] { m_freeBusy.addBusy("work@group", "2027-04-04T22:00:00Z", "2027-04-11T22:00:00Z"); },
         "No 30-minute slots found in the next 7 days. | No matching free slots found. | "
         "calendar.badge.exclamationmark",
         3},
    };
    for (const Step& step : steps) {
        step.fix();
        const FreeTimeOutcome outcome = make();
        EXPECT_EQ(outcome.kind, FreeTimeOutcome::Kind::message) << step.name;
        EXPECT_EQ(said(outcome), step.said) << step.name;
        EXPECT_EQ(requests().size(), step.requests) << step.name;
    }
}

// A failed request names the one calendar Google could not read, else the
// account; Google's own reason is never shown. A server error or an answer
// that cannot be read is the account's failure too.
TEST_F(FreeTimeOutcomeTest, AFailedRequestNamesItsOneCalendarOrElseTheAccount) {
    signIn({"ada@example.com"});
    const std::string couldNotInclude =
        "Couldn't include ada@example.com. Open Orvu and reconnect this Google account. | "
        "Couldn't fetch complete availability. | exclamationmark.triangle";
    struct Row {
        const char* name;
        std::function<void()> arrange;
        std::string said;
    };
    const std::vector<Row> rows{
        {"the calendar's account differs from the signed-in one only in case",
         [&] {
             exportCalendars({calendar("team@group", "Team", "Ada@Example.COM")});
             m_freeBusy.failCalendar("team@group", "notFound");
         },
         "Couldn't access Team. Open Orvu and reconnect ada@example.com or turn this calendar off. "
         "| "
         "Couldn't fetch complete availability. | exclamationmark.triangle"},
        {"two of the account's calendars fail",
         [&] {
             exportCalendars({calendar("one@group", "One", "ada@example.com"),
                              calendar("two@group", "Two", "ada@example.com")});
             m_freeBusy.failCalendar("one@group", "notFound");
             m_freeBusy.failCalendar("two@group", "notFound");
         },
         couldNotInclude},
        {"a server error on every attempt",
         [&] {
             exportCalendars({calendar("work@group", "Work", "ada@example.com")});
             m_google.server()
                 .route("POST", FakeGoogleFreeBusy::kPath)
                 .respond(FakeGoogle::googleError(500, "backendError", "Backend Error"));
         },
         couldNotInclude},
        {"an answer that is not JSON",
         [&] {
             m_google.server()
                 .route("POST", FakeGoogleFreeBusy::kPath)
                 .respond(Reply::json(200, R"({"kind": "calendar#freeBusy", "calendars": )"));
         },
         couldNotInclude},
    };
    for (const Row& row : rows) {
        row.arrange();
        const FreeTimeOutcome outcome = make();
        EXPECT_EQ(outcome.kind, FreeTimeOutcome::Kind::message) << row.name;
        EXPECT_EQ(said(outcome), row.said) << row.name;
        const nlohmann::json reply = outcome.toIntentOutcome().toJson();
        EXPECT_FALSE(reply.contains("value")) << row.name << reply.dump();
    }
}

TEST_F(FreeTimeOutcomeTest, AccountsMatchIgnoringCaseAndOnlyAccountsWithCalendarsAreAsked) {
    signIn({"bo@example.com", "ada@example.com"});
    exportCalendars(
        {calendar("work@group", "Work", "Ada@Example.COM"), calendar("home@group", "Home", "ada@example.com"),
         calendar("de.german#holiday@group.v.calendar.google.com", "Feiertage", "eve@example.com")});
    m_freeBusy.addBusy("work@group", "2027-04-05T08:00:00Z", "2027-04-05T13:00:00Z");
    m_freeBusy.addBusy("home@group", "2027-04-05T12:30:00Z", "2027-04-05T14:00:00Z");

    const FreeTimeOutcome outcome = make({60, std::nullopt, 1, 9, 17});
    ASSERT_EQ(outcome.kind, FreeTimeOutcome::Kind::slots) << said(outcome);
    EXPECT_EQ(m_freeBusy.requestedCalendarLists(),
              (std::vector<std::vector<std::string>>{{"home@group", "work@group"}}));
    EXPECT_EQ(m_tokens->accounts, std::vector<QString>{"ada@example.com"}) << "the signed-in spelling";
    // Busy until 16:00 Warsaw time; free 16:00 to 17:00.
    EXPECT_EQ(outcome.slots,
              (std::vector<FreeTimeOutcome::Slot>{{at("2027-04-05T14:00:00Z"), at("2027-04-05T15:00:00Z")}}));
    EXPECT_EQ(outcome.dialog, (IntentDialog{"Next free slot: Today, 16:00 to 17:00.", "1 slot"}));

    const nlohmann::json reply = outcome.toIntentOutcome().toJson();
    EXPECT_EQ(reply["snippet"], nlohmann::json::parse(R"({"kind": "freeSlots", "workStartHour": 9,
        "workEndHour": 17, "now": "2027-04-05T08:00:00Z", "showsActions": false,
        "timeMode": "24h", "timeZone": "Europe/Warsaw", "locale": "en_US",
        "slots": [{"start": "2027-04-05T14:00:00Z", "end": "2027-04-05T15:00:00Z"}]})"));
    EXPECT_EQ(reply["value"], reply["snippet"]["slots"]);
}

// 28 March 2027, a Sunday: Warsaw's clocks go from 02:00 to 03:00. Two days
// from that Sunday end at Tuesday's midnight, 47 hours later; hours 23 to 1
// mean 23:00 to midnight.
TEST_F(FreeTimeOutcomeTest, TheRangeIsCountedInCalendarDaysAcrossAClockChange) {
    m_clock->setNow(at("2027-03-26T12:00:00+01:00"));
    signIn({"ada@example.com"});
    exportCalendars({calendar("work@group", "Work", "ada@example.com")});
    m_freeBusy.addBusy("work@group", "2027-03-29T21:30:00Z", "2027-03-29T21:50:00Z");

    const FreeTimeOutcome outcome = make({5, at("2027-03-28T12:00:00+02:00"), 2, 23, 1});
    ASSERT_EQ(requests().size(), 1u);
    const auto body = nlohmann::json::parse(requests()[0].body);
    EXPECT_EQ(body["timeMin"], "2027-03-27T23:00:00Z");
    EXPECT_EQ(body["timeMax"], "2027-03-29T22:00:00Z");
    ASSERT_EQ(outcome.kind, FreeTimeOutcome::Kind::slots) << said(outcome);
    EXPECT_EQ(outcome.workStartHour, 23);
    EXPECT_EQ(outcome.workEndHour, 24);
    EXPECT_EQ(outcome.slots,
              (std::vector<FreeTimeOutcome::Slot>{{at("2027-03-29T21:00:00Z"), at("2027-03-29T21:30:00Z")},
                                                  {at("2027-03-29T21:50:00Z"), at("2027-03-29T22:00:00Z")}}));
    EXPECT_EQ(outcome.dialog, (IntentDialog{"Next free slot: Mon, Mar 29, 23:00 to 23:30.", "2 slots"}));
}

}  // namespace
}  // namespace orvu
