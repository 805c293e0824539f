#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"
#include "OrvuGoogleAPI/GoogleCalendarServiceTestSupport.h"
#include "Support/TricklingServer.h"

namespace orvu {
namespace {

using test::FakeGoogleCalendar;
using Json = FakeGoogleCalendar::Json;

Json timedEvent(const std::string& id, const std::string& start, const std::string& end) {
    return {{"id", id}, {"summary", id}, {"start", {{"dateTime", start}}}, {"end", {{"dateTime", end}}}};
}

class GoogleCalendarServiceReadsTest : public test::CalendarServiceTest {
protected:
    void SetUp() override { TimeZone::setCurrentForTesting(TimeZone::utc()); }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }

    std::vector<test::RecordedRequest> eventListRequests() {
        std::vector<test::RecordedRequest> matching;
        for (const auto& request : google.server().requests()) {
            if (request.method == "GET" && request.path == "/calendar/v3/calendars/primary/events")
                matching.push_back(request);
        }
        return matching;
    }
};

TEST_F(GoogleCalendarServiceReadsTest, ThreePagesMergeInOrderWithTheLastPagesSyncToken) {
    for (int i = 1; i <= 5; ++i)
        fake.putEvent("primary",
                      timedEvent("e" + std::to_string(i), "2026-01-0" + std::to_string(i) + "T10:00:00Z",
                                 "2026-01-0" + std::to_string(i) + "T11:00:00Z"));
    fake.setPageSize(2);
    auto service = makeService();

    const GoogleEventsResponse events = result(service->fetchEvents(
        "primary", Date::fromIso8601("2026-01-01T00:00:00Z"), Date::fromIso8601("2026-02-01T00:00:00Z")));

    ASSERT_TRUE(events.items);
    QStringList ids;
    for (const GoogleEvent& event : *events.items) ids << event.id;
    EXPECT_EQ(ids, QStringList({"e1", "e2", "e3", "e4", "e5"}));
    EXPECT_EQ(events.nextSyncToken, QString::fromStdString(fake.currentSyncToken()));
    EXPECT_FALSE(events.nextPageToken);

    const auto requests = eventListRequests();
    ASSERT_EQ(requests.size(), 3u);
    using Items = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(requests[0].queryItems, (Items{{"timeMin", "2026-01-01T00:00:00Z"},
                                             {"timeMax", "2026-02-01T00:00:00Z"},
                                             {"singleEvents", "true"},
                                             {"maxResults", "2500"}}));
    // Page tokens are Google's opaque texts: each page asks with the one before's.
    EXPECT_FALSE(requests[1].queryItem("pageToken").empty());
    EXPECT_FALSE(requests[2].queryItem("pageToken").empty());
    EXPECT_NE(requests[1].queryItem("pageToken"), requests[2].queryItem("pageToken"));
    EXPECT_EQ(requests[2].header("Authorization"), "Bearer test-access-token");
    EXPECT_TRUE(requests[2].body.empty());
}

TEST_F(GoogleCalendarServiceReadsTest, TheDefaultWindowRunsFromThirtyDaysBeforeToSixtyDaysAfterNow) {
    clock->setNow(*Date::fromIso8601("2027-03-01T08:15:00Z"));
    auto service = makeService();

    result(service->fetchAllEvents("primary"));
    result(service->fetchEvents("primary", std::nullopt, Date::fromIso8601("2027-03-02T00:00:00Z")));

    const auto requests = eventListRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].queryItem("timeMin"), "2027-01-30T08:15:00Z");
    EXPECT_EQ(requests[0].queryItem("timeMax"), "2027-04-30T08:15:00Z");
    EXPECT_EQ(requests[1].queryItem("timeMin"), "2027-01-30T08:15:00Z");
    EXPECT_EQ(requests[1].queryItem("timeMax"), "2027-03-02T00:00:00Z");
}

TEST_F(GoogleCalendarServiceReadsTest, ChangesFollowTheSyncTokenAndARevokedTokenAsksForAFullSync) {
    fake.putEvent("primary", timedEvent("old", "2026-01-01T10:00:00Z", "2026-01-01T11:00:00Z"));
    const std::string token = fake.currentSyncToken();
    fake.putEvent("primary", timedEvent("new", "2026-01-02T10:00:00Z", "2026-01-02T11:00:00Z"));
    auto service = makeService();

    const GoogleEventsResponse changes =
        result(service->fetchChanges("primary", QString::fromStdString(token)));
    ASSERT_TRUE(changes.items);
    ASSERT_EQ(changes.items->size(), 1);
    EXPECT_EQ(changes.items->at(0).id, "new");
    EXPECT_EQ(changes.nextSyncToken, QString::fromStdString(fake.currentSyncToken()));
    const auto sent = eventListRequests().back();
    EXPECT_EQ(sent.queryItem("syncToken"), token);
    EXPECT_EQ(sent.queryItem("singleEvents"), "true");
    EXPECT_TRUE(sent.queryItem("timeMin").empty());

    fake.revokeSyncTokens();
    const std::exception_ptr error = failure(service->fetchChanges("primary", QString::fromStdString(token)));
    EXPECT_EQ(test::describe(error), "AppError(1, 410, Sync token expired. Full sync required., network -1)");
}

TEST_F(GoogleCalendarServiceReadsTest, InstancesAreRefusedWithoutIdentifiersAndPagedOtherwise) {
    auto service = makeService();
    EXPECT_EQ(test::describe(failure(service->fetchInstances("", "primary", std::nullopt, 10, false))),
              "AppError(1, 0, fetchInstances called with empty id or calendarID, network -1)");
    EXPECT_TRUE(google.server().requests().empty());

    fake.putEvent("primary", timedEvent("series", "2026-01-01T10:00:00Z", "2026-01-01T11:00:00Z"));
    for (int i = 1; i <= 3; ++i) {
        Json instance =
            timedEvent("series_" + std::to_string(i), "2026-01-0" + std::to_string(i) + "T10:00:00Z",
                       "2026-01-0" + std::to_string(i) + "T11:00:00Z");
        instance["recurringEventId"] = "series";
        fake.putEvent("primary", instance);
    }
    const GoogleEventsResponse instances = result(
        service->fetchInstances("series", "primary", Date::fromIso8601("2026-01-01T00:00:00Z"), 2, true));

    ASSERT_TRUE(instances.items);
    EXPECT_EQ(instances.items->size(), 3);
    const auto requests = google.server().requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/calendar/v3/calendars/primary/events/series/instances");
    using Items = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(requests[0].queryItems,
              (Items{{"maxResults", "2"}, {"showDeleted", "true"}, {"timeMin", "2026-01-01T00:00:00Z"}}));
}

// An attempt ends when its connection stays idle for the request timeout
// (20 s) or the total deadline runs out, not 20 s after it started: a page
// whose bytes keep trickling in for 40 s arrives whole.
TEST_F(GoogleCalendarServiceReadsTest, APageTricklingInForFortySecondsCompletes) {
    test::TricklingServer slowLink;
    GoogleCalendarService service("a@x", tokens, transport, GoogleRequestTimeoutPolicy::foreground,
                                  {clock, limiter, slowLink.origin(), defaults, true});
    test::Pending<GoogleEventsResponse> call(service.fetchEvents(
        "primary", *Date::fromIso8601("2026-03-01T00:00:00Z"), *Date::fromIso8601("2026-03-31T00:00:00Z")));
    ASSERT_NO_FATAL_FAILURE(slowLink.trickle(
        call, *clock, {R"({"items":[)", R"({"id":"a"},)", R"({"id":"b"}],)", R"("nextSyncToken":"s"})"}));

    ASSERT_FALSE(call.error()) << test::describe(call.error());
    ASSERT_TRUE(call.value()->items);
    EXPECT_EQ(call.value()->items->size(), 2);
    EXPECT_NEAR(elapsed(), 40.0, 0.01);
}

TEST_F(GoogleCalendarServiceReadsTest, CalendarListIncludesHiddenEntriesAndSettingsMergeAcrossPages) {
    fake.addCalendar("hidden@x", {{"summary", "Hidden"}, {"hidden", true}});
    fake.setSetting("hideWeekends", "true");
    fake.setSetting("weekStart", std::nullopt);  // listed again without a value
    fake.setPageSize(2);
    auto service = makeService();

    const QList<GoogleCalendar> calendars = result(service->fetchCalendars());
    ASSERT_EQ(calendars.size(), 2);
    EXPECT_EQ(calendars[1].id, "hidden@x");
    const auto listRequest = google.server().requests().front();
    EXPECT_EQ(listRequest.queryItem("maxResults"), "250");
    EXPECT_EQ(listRequest.queryItem("showHidden"), "true");

    const GoogleCalendarSettings settings = result(service->fetchCalendarSettings());
    EXPECT_EQ(settings.format24HourTime, true);
    EXPECT_EQ(settings.hideWeekends, true);
    EXPECT_EQ(settings.timezone, "Europe/Berlin");
    EXPECT_FALSE(settings.weekStart);
}

// A listing that never ends, with a new page token on every page or the same
// one again, or with pages far larger than asked for: each stops at its cap
// and says it was cut.
TEST_F(GoogleCalendarServiceReadsTest, EndlessListingsStopAtTheirCapsAndSayTheyWereCut) {
    enum class Paging { newToken, repeatedToken, largePages };
    struct Listing {
        const char* name;
        const char* path;
        std::function<Json(int)> item;
        // The listing's items kept (-1: not counted) and whether it was cut.
        std::function<std::pair<qsizetype, bool>(GoogleCalendarService&)> read;
    };
    const Listing listings[] = {
        {"events", FakeGoogleCalendar::kEventsPath,
         [](int n) {
             return timedEvent("e" + std::to_string(n), "2026-03-02T10:00:00Z", "2026-03-02T11:00:00Z");
         },
         [this](GoogleCalendarService& service) {
             const auto listing = result(service.fetchEventListing("primary", std::nullopt, std::nullopt));
             return std::pair{listing.response.items ? listing.response.items->size() : 0, listing.isCut};
         }},
        {"changes", FakeGoogleCalendar::kEventsPath,
         [](int n) {
             return timedEvent("e" + std::to_string(n), "2026-03-02T10:00:00Z", "2026-03-02T11:00:00Z");
         },
         [this](GoogleCalendarService& service) {
             const auto listing = result(service.fetchChangeListing("primary", "token-before"));
             EXPECT_EQ(listing.response.nextSyncToken, "token-before") << "a cut listing moves no token";
             return std::pair{listing.response.items ? listing.response.items->size() : 0, listing.isCut};
         }},
        {"calendar list", FakeGoogleCalendar::kCalendarListPath,
         [](int n) {
             return Json{{"id", "c" + std::to_string(n)}, {"summary", "C"}};
         },
         [this](GoogleCalendarService& service) {
             const auto listing = result(service.fetchCalendarListing());
             return std::pair{listing.calendars.size(), listing.isCut};
         }},
        {"settings", FakeGoogleCalendar::kSettingsPath,
         [](int n) {
             return Json{{"id", "s" + std::to_string(n)}, {"value", "v"}};
         },
         [this](GoogleCalendarService& service) {
             return std::pair{qsizetype(-1), result(service.fetchSettingsListing()).isCut};
         }},
    };
    constexpr int kLargePage = 2000;  // reaches the item cap well before the page cap
    // Hundreds of pages: the account's rate limit would only stretch them out.
    limiter = std::make_shared<AccountRateLimiter>(1e9, 1e9, clock);
    for (const Listing& listing : listings) {
        for (const Paging paging : {Paging::newToken, Paging::repeatedToken, Paging::largePages}) {
            if (paging == Paging::largePages && std::string(listing.name) != "calendar list") continue;
            const int perPage = paging == Paging::largePages ? kLargePage : 1;
            auto pages = std::make_shared<std::atomic<int>>(0);
            google.server()
                .route("GET", listing.path)
                .handle([&listing, paging, perPage, pages](const test::RecordedRequest&) {
                    const int page = (*pages)++;
                    Json answer = {{"items", Json::array()}};
                    for (int i = 0; i < perPage; ++i)
                        answer["items"].push_back(listing.item(page * perPage + i));
                    answer["nextPageToken"] =
                        paging == Paging::repeatedToken ? "again" : "p" + std::to_string(page);
                    return test::Reply::json(200, answer.dump());
                });
            auto service = makeService();
            const auto [kept, cut] = listing.read(*service);

            const int expectedPages = paging == Paging::repeatedToken ? 2
                                      : paging == Paging::largePages
                                          ? int(GoogleCalendarService::kMaxListingItems / kLargePage)
                                          : GoogleCalendarService::kMaxListingPages;
            const std::string name = std::string(listing.name) + " paging " + std::to_string(int(paging));
            EXPECT_TRUE(cut) << name;
            EXPECT_EQ(pages->load(), expectedPages) << name;
            if (kept >= 0) {
                EXPECT_EQ(kept, qsizetype(expectedPages) * perPage) << name;
            }
        }
    }
}

}  // namespace
}  // namespace orvu
