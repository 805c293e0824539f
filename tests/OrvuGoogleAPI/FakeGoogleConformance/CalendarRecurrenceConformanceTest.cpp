/*
 * Checks how the fake calendar expands recurring events, and how edits, deletions and shortened
 * rules show up in lists and incremental syncs. Small builders make the event JSON, which is
 * stored directly or patched through the API and then read back as instances, as a listing or as
 * the changes since a sync token. An instance is addressed by its series id and its original start
 * in UTC, and that id stays the same when the instance is moved. Tests of syncing must take their
 * token before the change they want to see reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "OrvuGoogleAPI/FakeGoogleConformance/CalendarConformance.h"

namespace orvu::test {
namespace {

using CalendarRecurrenceConformance = CalendarConformance;
using Json = nlohmann::ordered_json;
using Ids = std::vector<std::string>;

// Uses the id as the summary too, so a test need not name one. Each entry of recurrence is one
// RRULE, EXDATE or RDATE line.
Json series(const std::string& id, Json start, Json end, std::vector<std::string> recurrence) {
    return {{"id", id}, {"summary", id}, {"start", start}, {"end", end}, {"recurrence", recurrence}};
}

// Leaves timeZone out when the zone is empty, so the result equals what the server returns for an
// event stored without one.
Json at(const std::string& dateTime, const std::string& zone = {}) {
    Json time = {{"dateTime", dateTime}};
    if (!zone.empty()) time["timeZone"] = zone;
    return time;
}

Json day(const std::string& date) {
    // The double braces make an object with one key; a single pair would make an array of two
    // strings.
    return {{"date", date}};
}

TEST_F(CalendarRecurrenceConformance, RulesExpandIntoInstancesOnTheEventsWallClockWithGooglesIdentifiers) {
    cite(
        "Calendar API recurring events guide and events.instances: a recurring event (RFC 5545 RRULE, "
        "EXDATE, "
        "RDATE in its time zone) expands into instances \"<id>_<start in UTC>\" (\"<id>_<date>\" all-day)");
    // Each case pairs a stored series with the exact ids its instances must have. The ids carry
    // the start in UTC, so they check the time of day as well as the date.
    struct Case {
        const char* rule;
        Json master;
        Ids ids;
    };
    // COUNT counts the dates the rule yields, not calendar steps: the 31st falls in January, March
    // and May, skipping two short months. An excluded date still uses up a count: in "exrd" the
    // rule yields 5 to 8 January, the 6th drops out, and the RDATE adds the 10th. In "until" the
    // first start, 23:30 at -05:00, is 04:30 UTC on the 6th; the next, 04:30 UTC on the 7th, is
    // past the 04:00 limit, so one instance remains.
    const Case cases[] = {
        {"daily, count",
         series("daily", at("2026-01-05T09:00:00Z"), at("2026-01-05T09:30:00Z"),
                {"RRULE:FREQ=DAILY;COUNT=3"}),
         {"daily_20260105T090000Z", "daily_20260106T090000Z", "daily_20260107T090000Z"}},
        {"weekly, interval, by day",
         series("weekly", at("2026-01-05T09:00:00Z"), at("2026-01-05T10:00:00Z"),
                {"RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;COUNT=4"}),
         {"weekly_20260105T090000Z", "weekly_20260107T090000Z", "weekly_20260119T090000Z",
          "weekly_20260121T090000Z"}},
        {"monthly by month day skips short months",
         series("monthly", at("2026-01-31T12:00:00Z"), at("2026-01-31T13:00:00Z"),
                {"RRULE:FREQ=MONTHLY;BYMONTHDAY=31;COUNT=3"}),
         {"monthly_20260131T120000Z", "monthly_20260331T120000Z", "monthly_20260531T120000Z"}},
        {"yearly until",
         series("yearly", day("2026-02-28"), day("2026-03-01"), {"RRULE:FREQ=YEARLY;UNTIL=20280301T000000Z"}),
         {"yearly_20260228", "yearly_20270228", "yearly_20280228"}},
        {"daylight saving keeps the local hour",
         series("dst", at("2026-03-06T09:00:00-08:00", "America/Los_Angeles"),
                at("2026-03-06T10:00:00-08:00", "America/Los_Angeles"), {"RRULE:FREQ=DAILY;COUNT=3"}),
         {"dst_20260306T170000Z", "dst_20260307T170000Z", "dst_20260308T160000Z"}},
        {"until in UTC bounds the local series",
         series("until", at("2026-01-05T23:30:00-05:00", "America/New_York"),
                at("2026-01-06T00:30:00-05:00", "America/New_York"),
                {"RRULE:FREQ=DAILY;UNTIL=20260107T040000Z"}),
         {"until_20260106T043000Z"}},
        {"exdate with a zone, rdate in UTC",
         series("exrd", at("2026-01-05T09:00:00+01:00", "Europe/Berlin"),
                at("2026-01-05T10:00:00+01:00", "Europe/Berlin"),
                {"RRULE:FREQ=DAILY;COUNT=4", "EXDATE;TZID=Europe/Berlin:20260106T090000",
                 "RDATE:20260110T120000Z"}),
         {"exrd_20260105T080000Z", "exrd_20260107T080000Z", "exrd_20260108T080000Z",
          "exrd_20260110T120000Z"}},
        {"all-day with a date exdate",
         series("allday", day("2026-01-05"), day("2026-01-06"),
                {"RRULE:FREQ=WEEKLY;COUNT=3", "EXDATE;VALUE=DATE:20260112"}),
         {"allday_20260105", "allday_20260119"}},
        // RFC 5545 3.8.5.1 and 3.8.4.4: exclusions are of the start's value type.
        {"a date-time exdate excludes no day of an all-day series",
         series("daytime", day("2026-01-05"), day("2026-01-06"),
                {"RRULE:FREQ=WEEKLY;COUNT=3", "EXDATE:20260112T000000Z",
                 "EXDATE;TZID=Europe/London:20260119T000000"}),
         {"daytime_20260105", "daytime_20260112", "daytime_20260119"}},
        {"a date exdate excludes no time of a timed series",
         series("timedate", at("2026-01-05T09:00:00Z"), at("2026-01-05T09:30:00Z"),
                {"RRULE:FREQ=DAILY;COUNT=2", "EXDATE;VALUE=DATE:20260106"}),
         {"timedate_20260105T090000Z", "timedate_20260106T090000Z"}},
    };
    // The series stay in the calendar, each under its own id, and two of them are read again
    // below.
    for (const Case& c : cases) {
        calendar.putEvent("primary", c.master);
        // The window runs to 2029 so that it takes in the yearly case, whose last instance is on
        // 28 February 2028.
        const CalendarAnswer answer =
            send("GET", eventsPath() + "/" + c.master["id"].get<std::string>() + "/instances",
                 {{"timeMin", "2026-01-01T00:00:00Z"}, {"timeMax", "2029-01-01T00:00:00Z"}});
        EXPECT_EQ(answer.status, 200) << c.rule;
        EXPECT_EQ(answer.ids(), c.ids) << c.rule;
    }

    const CalendarAnswer dst = send("GET", eventsPath() + "/dst/instances");
    ASSERT_EQ(dst.ids().size(), 3u);
    // Los Angeles changes to daylight saving time on 8 March 2026, the day of this third instance.
    const Json& third = dst.body["items"][2];
    // The local hour stays 09:00 while the offset goes from -08:00 to -07:00, which is why the UTC
    // hour in the id drops from 17 to 16.
    EXPECT_EQ(third["start"], at("2026-03-08T09:00:00-07:00", "America/Los_Angeles"));
    EXPECT_EQ(third["end"], at("2026-03-08T10:00:00-07:00", "America/Los_Angeles"));
    EXPECT_EQ(third["recurringEventId"], "dst");
    // An instance that was not moved has its original start equal to its start, zone included.
    EXPECT_EQ(third["originalStartTime"], third["start"]);
    EXPECT_FALSE(third.contains("recurrence"));

    const CalendarAnswer allDay = send("GET", eventsPath() + "/allday/instances");
    ASSERT_EQ(allDay.ids().size(), 2u);
    // The second item is 19 January because the 12th is excluded. Its end follows a day later,
    // keeping the length of the series' first event.
    EXPECT_EQ(allDay.body["items"][1]["start"], day("2026-01-19"));
    EXPECT_EQ(allDay.body["items"][1]["end"], day("2026-01-20"));
    EXPECT_EQ(allDay.body["items"][1]["originalStartTime"], day("2026-01-19"));
}

TEST_F(CalendarRecurrenceConformance, SingleEventsListsTheInstancesInTheWindowAndOtherwiseTheMaster) {
    cite(
        "Calendar API events.list, singleEvents: whether to expand recurring events into instances and only "
        "return single one-off events and instances, not the underlying recurring events");
    // The rule has neither COUNT nor UNTIL, so the window is what limits the listing.
    calendar.putEvent("primary", series("ggggg", at("2026-01-05T09:00:00Z"), at("2026-01-05T10:00:00Z"),
                                        {"RRULE:FREQ=DAILY"}));
    calendar.putEvent("primary", timed("ggggh", "2026-01-11T12:00:00Z", "2026-01-11T13:00:00Z"));
    const CalendarAnswer expanded = list(
        {{"singleEvents", "true"}, {"timeMin", "2026-01-10T00:00:00Z"}, {"timeMax", "2026-01-13T00:00:00Z"}});
    // Without orderBy the instances of a series stay together: the single event of 11 January
    // comes after the instance of the 12th.
    EXPECT_EQ(expanded.ids(),
              (Ids{"ggggg_20260110T090000Z", "ggggg_20260111T090000Z", "ggggg_20260112T090000Z", "ggggh"}));
    const CalendarAnswer ordered = list({{"singleEvents", "true"},
                                         {"orderBy", "startTime"},
                                         {"timeMin", "2026-01-11T00:00:00Z"},
                                         {"timeMax", "2026-01-12T00:00:00Z"}});
    // Ordered by start, the 09:00 instance comes before the 12:00 event of the same day.
    EXPECT_EQ(ordered.ids(), (Ids{"ggggg_20260111T090000Z", "ggggh"}));

    const CalendarAnswer masters =
        list({{"timeMin", "2026-01-10T00:00:00Z"}, {"timeMax", "2026-01-13T00:00:00Z"}});
    // The series is listed although its own start, 5 January, lies before timeMin, because it has
    // instances inside the window.
    EXPECT_EQ(masters.ids(), (Ids{"ggggg", "ggggh"}));
    EXPECT_EQ(masters.body["items"][0]["recurrence"], Json::array({"RRULE:FREQ=DAILY"}));
    // Ordering by start time is refused unless singleEvents is set.
    EXPECT_EQ(list({{"orderBy", "startTime"}}).status, 400);
}

TEST_F(CalendarRecurrenceConformance,
       ExceptionsReplaceTheirInstanceAndCancelledInstancesKeepTheirSeriesTies) {
    cite(
        "Calendar API recurring events guide (modifying an instance makes an exception); Events resource, "
        "status \"cancelled\": cancelled exceptions keep id, recurringEventId and originalStartTime; "
        "events.list "
        "showDeleted: cancelled instances are included when showDeleted and singleEvents are both false");
    calendar.putEvent("primary", series("hhhhh", at("2026-01-05T09:00:00Z"), at("2026-01-05T10:00:00Z"),
                                        {"RRULE:FREQ=DAILY;COUNT=4"}));
    // Takes the token before any instance is touched, so that the sync at the end reports exactly
    // the two changes made in between.
    const CalendarAnswer full = listAll({{"singleEvents", "true"}});
    const std::string token = full.body["nextSyncToken"];

    // An instance can be fetched by its id although no one has edited it and only the series was
    // stored.
    const CalendarAnswer unchanged = send("GET", eventsPath() + "/hhhhh_20260106T090000Z");
    EXPECT_EQ(unchanged.status, 200);
    EXPECT_EQ(unchanged.body["recurringEventId"], "hhhhh");
    const CalendarAnswer moved = send(
        "PATCH", eventsPath() + "/hhhhh_20260106T090000Z", {},
        R"({"summary":"Moved","start":{"dateTime":"2026-01-06T15:00:00Z"},"end":{"dateTime":"2026-01-06T16:00:00Z"}})");
    ASSERT_EQ(moved.status, 200);
    // The move from 09:00 to 15:00 changes start but not originalStartTime, which still ties the
    // exception to its place in the series.
    EXPECT_EQ(moved.body["originalStartTime"], at("2026-01-06T09:00:00Z"));
    EXPECT_EQ(send("DELETE", eventsPath() + "/hhhhh_20260107T090000Z").status, 204);

    const CalendarAnswer single = list({{"singleEvents", "true"}});
    // The moved instance keeps the id with its old time, 090000Z, and the deleted one of the 7th
    // is missing.
    EXPECT_EQ(single.ids(),
              (Ids{"hhhhh_20260105T090000Z", "hhhhh_20260106T090000Z", "hhhhh_20260108T090000Z"}));
    EXPECT_EQ(single.body["items"][1]["summary"], "Moved");

    const CalendarAnswer withDeleted = list({{"singleEvents", "true"}, {"showDeleted", "true"}});
    ASSERT_EQ(withDeleted.ids().size(), 4u);
    // With showDeleted the cancelled instance is back in its place by date, third of four.
    const Json cancelled = withDeleted.body["items"][2];
    EXPECT_EQ(cancelled["id"], "hhhhh_20260107T090000Z");
    EXPECT_EQ(cancelled["status"], "cancelled");
    EXPECT_EQ(cancelled["recurringEventId"], "hhhhh");
    EXPECT_EQ(cancelled["originalStartTime"], at("2026-01-07T09:00:00Z"));

    // Without singleEvents the list holds the series and its two exceptions, the cancelled one
    // included even though showDeleted is not set. The unedited instances of the 5th and 8th do
    // not appear.
    EXPECT_EQ(list({}).ids(), (Ids{"hhhhh", "hhhhh_20260106T090000Z", "hhhhh_20260107T090000Z"}));
    EXPECT_EQ(send("GET", eventsPath() + "/hhhhh/instances").ids().size(), 3u);
    EXPECT_EQ(send("GET", eventsPath() + "/hhhhh/instances", {{"showDeleted", "true"}}).ids().size(), 4u);
    // The window opens at 12:00 on the 6th, after the original 09:00 to 10:00 slot, so the moved
    // instance is found by its new time. The 7th is cancelled and the 8th starts after timeMax.
    const CalendarAnswer window =
        send("GET", eventsPath() + "/hhhhh/instances",
             {{"timeMin", "2026-01-06T12:00:00Z"}, {"timeMax", "2026-01-08T00:00:00Z"}});
    EXPECT_EQ(window.ids(), (Ids{"hhhhh_20260106T090000Z"}));

    const CalendarAnswer changes = listAll({{"syncToken", token}, {"singleEvents", "true"}});
    // The cancelled instance is reported without showDeleted, since a sync has to tell the client
    // what to remove. The untouched 5th and 8th are left out.
    EXPECT_EQ(changes.ids(), (Ids{"hhhhh_20260106T090000Z", "hhhhh_20260107T090000Z"}));
}

TEST_F(CalendarRecurrenceConformance, AnIncrementalSyncOfAChangedOldSeriesCarriesItsCurrentInstances) {
    cite(
        "Calendar API sync guide with singleEvents (incremental sync returns every modified resource, "
        "expanded "
        "into instances); recurring events guide: a change of the series changes its instances");
    // An endless series that began in 2023, three years before the dates used by the other tests.
    calendar.putEvent("primary", series("lllll", at("2023-01-02T09:00:00Z"), at("2023-01-02T10:00:00Z"),
                                        {"RRULE:FREQ=DAILY"}));
    const std::string token = listAll({{"singleEvents", "true"}}).body["nextSyncToken"];
    EXPECT_EQ(send("PATCH", eventsPath() + "/lllll", {}, R"({"summary":"Renamed"})").status, 200);

    const CalendarAnswer changes = listAll({{"syncToken", token}, {"singleEvents", "true"}});
    const Ids ids = changes.ids();
    // Looks for two instances, the first of all and one from 2026, and does not fix how many an
    // endless series returns.
    EXPECT_NE(std::find(ids.begin(), ids.end(), "lllll_20230102T090000Z"), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), "lllll_20260105T090000Z"), ids.end());
    EXPECT_EQ(changes.body["items"][0]["summary"], "Renamed");
}

TEST_F(CalendarRecurrenceConformance, ADeletedSeriesReachesASingleEventsSyncAsItsCancelledInstances) {
    cite(
        "Calendar API events.list, syncToken: events deleted since the previous list request are always in "
        "the result; showDeleted: if showDeleted and singleEvents are both true, only single instances of "
        "deleted events (but not the underlying recurring events) are returned");
    calendar.putEvent("primary", series("mmmmm", at("2026-01-05T09:00:00Z"), at("2026-01-05T10:00:00Z"),
                                        {"RRULE:FREQ=DAILY;COUNT=3"}));
    // Makes one instance a stored exception, so the deletion has to cover both a stored instance
    // and the computed ones.
    EXPECT_EQ(send("PATCH", eventsPath() + "/mmmmm_20260106T090000Z", {}, R"({"summary":"Moved"})").status,
              200);
    // Two tokens are taken before the delete, one for each kind of listing, and each is used again
    // below with the same singleEvents setting.
    const std::string single = listAll({{"singleEvents", "true"}}).body["nextSyncToken"];
    const std::string masters = listAll({}).body["nextSyncToken"];
    EXPECT_EQ(send("DELETE", eventsPath() + "/mmmmm").status, 204);

    const CalendarAnswer instances = listAll({{"syncToken", single}, {"singleEvents", "true"}});
    Ids ids = instances.ids();
    // The order of the changes is not part of the check. The dates in the ids have a fixed width,
    // so sorting them as text puts them in time order.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (Ids{"mmmmm_20260105T090000Z", "mmmmm_20260106T090000Z", "mmmmm_20260107T090000Z"}));
    // Every instance has to name its series and original start, since the series itself is not in
    // this result.
    for (const Json& item : instances.body["items"]) {
        EXPECT_EQ(item.value("status", ""), "cancelled") << item.dump();
        EXPECT_EQ(item.value("recurringEventId", ""), "mmmmm") << item.dump();
        EXPECT_TRUE(item.contains("originalStartTime")) << item.dump();
    }
    EXPECT_EQ(listAll({{"singleEvents", "true"}, {"showDeleted", "true"}}).ids().size(), 3u);
    EXPECT_TRUE(listAll({{"singleEvents", "true"}}).ids().empty());

    // The sync without singleEvents reports the series and its stored exception, not the plain
    // instances of the 5th and 7th.
    EXPECT_EQ(listAll({{"syncToken", masters}}).ids(), (Ids{"mmmmm", "mmmmm_20260106T090000Z"}));
    EXPECT_EQ(send("GET", eventsPath() + "/mmmmm").body["status"], "cancelled");
}

TEST_F(CalendarRecurrenceConformance, AShortenedSeriesReachesASingleEventsSyncWithTheInstancesItLost) {
    cite(
        "Calendar API recurring events guide (a series is trimmed by moving the UNTIL of its RRULE); sync "
        "guide: an incremental sync returns every resource changed since the token, deleted ones included; "
        "events.list showDeleted: with singleEvents, deleted events appear as their single instances");
    struct Case {
        const char* change;
        std::string id;
        const char* shorter;
    };
    // Both changes cut the series from 5 to 9 January down to 5 to 7 January, so one set of
    // expectations serves them both.
    const Case cases[] = {{"UNTIL moved", "nnnnn", "RRULE:FREQ=DAILY;UNTIL=20260107T235959Z"},
                          {"COUNT lowered", "ppppp", "RRULE:FREQ=DAILY;COUNT=3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The day is appended after a fixed zero, so this works for days 1 to 9 only.
        const auto instance = [&](int day) { return c.id + "_2026010" + std::to_string(day) + "T090000Z"; };
        calendar.putEvent("primary", series(c.id, at("2026-01-05T09:00:00Z"), at("2026-01-05T10:00:00Z"),
                                            {"RRULE:FREQ=DAILY;COUNT=5"}));
        // Turns the instance of the 8th into a stored exception, while the 9th stays a plain
        // computed one. The shortening will drop both.
        EXPECT_EQ(send("PATCH", eventsPath() + "/" + instance(8), {}, R"({"summary":"Edited"})").status, 200);
        const std::string token = listAll({{"singleEvents", "true"}}).body["nextSyncToken"];
        const Json rule = {{"recurrence", {c.shorter}}};
        EXPECT_EQ(send("PATCH", eventsPath() + "/" + c.id, {}, rule.dump()).status, 200);

        const CalendarAnswer changes = listAll({{"syncToken", token}, {"singleEvents", "true"}});
        // Collects the changes by id, so the comparison does not depend on the order in which they
        // arrive.
        std::map<std::string, std::string> status;
        for (const Json& item : changes.body["items"]) {
            status[item.value("id", "")] = item.value("status", "");
            EXPECT_EQ(item.value("recurringEventId", ""), c.id) << item.dump();
        }
        // The remaining instances are reported because their series changed. The two lost ones
        // must come as cancelled, or a client that had stored them would keep them.
        EXPECT_EQ(status, (std::map<std::string, std::string>{{instance(5), "confirmed"},
                                                              {instance(6), "confirmed"},
                                                              {instance(7), "confirmed"},
                                                              {instance(8), "cancelled"},
                                                              {instance(9), "cancelled"}}));
        EXPECT_EQ(send("GET", eventsPath() + "/" + c.id + "/instances").ids().size(), 3u);
        const Ids withDeleted =
            send("GET", eventsPath() + "/" + c.id + "/instances", {{"showDeleted", "true"}}).ids();
        // The 9th has no entry of its own and the shorter rule no longer yields it, so even
        // showDeleted does not list it; only the sync tells of its loss.
        EXPECT_EQ(std::find(withDeleted.begin(), withDeleted.end(), instance(9)), withDeleted.end());

        // Lengthened again, the series has its lost instances back.
        const Json longer = {{"recurrence", {"RRULE:FREQ=DAILY;COUNT=5"}}};
        // This token comes from the sync after the shortening, so the next one reports just the
        // effect of lengthening the rule.
        const std::string shortened = changes.body["nextSyncToken"];
        EXPECT_EQ(send("PATCH", eventsPath() + "/" + c.id, {}, longer.dump()).status, 200);
        const CalendarAnswer again = listAll({{"syncToken", shortened}, {"singleEvents", "true"}});
        std::map<std::string, std::string> back;
        for (const Json& item : again.body["items"]) back[item.value("id", "")] = item.value("status", "");
        // Indexing the map with an id that was not reported gives an empty string, so a missing
        // instance fails the comparison as well.
        EXPECT_EQ(back[instance(9)], "confirmed");
        EXPECT_EQ(back[instance(8)], "cancelled");  // the exception stays deleted
        // Four instances remain: the 5th, 6th, 7th and 9th.
        EXPECT_EQ(send("GET", eventsPath() + "/" + c.id + "/instances").ids().size(), 4u);
    }
}

}  // namespace
}  // namespace orvu::test
