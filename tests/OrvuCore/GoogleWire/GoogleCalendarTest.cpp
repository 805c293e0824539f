/*
 * Checks how calendars, calendar list pages, colour tables and settings pages decode from JSON,
 * and the values a calendar derives from its fields. Field presence and types go through the
 * shared expectFieldRules tables, while defaults, derived values and error paths are checked on
 * literal documents. Lists and tables are strict: one entry that does not decode fails the whole
 * answer, with a path leading to the entry's field.
 */
#include <gtest/gtest.h>

#include "OrvuCore/GoogleWire/GoogleCalendar.h"
#include "OrvuCore/GoogleWire/GoogleCalendarListResponse.h"
#include "OrvuCore/GoogleWire/GoogleColorsResponse.h"
#include "OrvuCore/GoogleWire/GoogleSettingsResponse.h"
#include "WireFieldRules.h"

namespace orvu {
namespace {

using test::FieldRule;
using test::Presence;
using test::WireKind;

// Goes through a parsed json::Value, unlike the page tests below, which hand their text to
// decodeText.
GoogleCalendar calendar(const char* json) {
    return GoogleCalendar::decode(json::Value::parse(json));
}

TEST(WireGoogleCalendar, FieldsFollowTheMissingNullAndWrongTypeRules) {
    // The base document holds just the two required members. Each row gives the JSON key, its
    // kind, whether it is required and, for optional ones, a predicate telling whether the decoded
    // field was filled.
    test::expectFieldRules<GoogleCalendar>(
        json::Value{{"id", "c1"}, {"summary", "Work"}},
        {{"id", WireKind::Text, Presence::Required, nullptr},
         {"summary", WireKind::Text, Presence::Required, nullptr},
         {"summaryOverride", WireKind::Text, Presence::Optional,
          [](const GoogleCalendar& c) { return bool(c.summaryOverride); }},
         {"dataOwner", WireKind::Text, Presence::Optional,
          [](const GoogleCalendar& c) { return bool(c.dataOwner); }},
         {"backgroundColor", WireKind::Text, Presence::Optional,
          [](const GoogleCalendar& c) { return bool(c.backgroundColor); }},
         {"foregroundColor", WireKind::Text, Presence::Optional,
          [](const GoogleCalendar& c) { return bool(c.foregroundColor); }},
         {"colorId", WireKind::Text, Presence::Optional,
          [](const GoogleCalendar& c) { return bool(c.colorId); }},
         // Present in the JSON means the text itself rather than the "reader" default.
         {"accessRole", WireKind::Text, Presence::Optional,
          [](const GoogleCalendar& c) { return c.accessRole != u"reader"; }},
         {"primary", WireKind::Flag, Presence::Optional,
          [](const GoogleCalendar& c) { return bool(c.primary); }},
         {"selected", WireKind::Flag, Presence::Optional,
          [](const GoogleCalendar& c) { return bool(c.selected); }},
         {"hidden", WireKind::Flag, Presence::Optional,
          [](const GoogleCalendar& c) { return bool(c.hidden); }}});
}

TEST(WireGoogleCalendar, AccessRoleDefaultsToReaderAndKeepsAnyText) {
    struct Case {
        const char* json;
        const char* accessRole;
    };
    // A missing and a null role both become reader, while other text passes through unchanged. The
    // last row shows that roles are not limited to a known set, so code reading this field must
    // cope with unfamiliar ones.
    const Case cases[] = {
        {R"({"id": "c", "summary": "s"})", "reader"},
        {R"({"id": "c", "summary": "s", "accessRole": null})", "reader"},
        {R"({"id": "c", "summary": "s", "accessRole": "owner"})", "owner"},
        {R"({"id": "c", "summary": "s", "accessRole": "freeBusyReader"})", "freeBusyReader"},
        {R"({"id": "c", "summary": "s", "accessRole": "Something New"})", "Something New"},
    };
    for (const auto& c : cases) EXPECT_EQ(calendar(c.json).accessRole, c.accessRole) << c.json;

    // The extra etag and timeZone members must neither fail the decode nor fill one of the fields
    // checked below.
    const GoogleCalendar single = calendar(R"({"id": "c", "summary": "s", "etag": "x", "timeZone": "UTC"})");
    // An optional in a condition tells presence and not value, so a flag decoded as false would
    // also trip this check.
    EXPECT_FALSE(single.summaryOverride || single.dataOwner || single.backgroundColor ||
                 single.foregroundColor || single.colorId || single.primary || single.selected ||
                 single.hidden);
    EXPECT_FALSE(single.defaultShowEvents());
}

TEST(WireGoogleCalendar, DisplayNamePrefersANonBlankTrimmedOverride) {
    struct Case {
        const char* json;
        const char* name;
    };
    // The override is trimmed first and used only if something is left: "  Mine \n" gives Mine,
    // while one made of blanks gives Team. The summary it falls back to is returned untouched,
    // outer spaces included, and may be empty.
    const Case cases[] = {
        {R"({"id": "c", "summary": "Team", "summaryOverride": "  Mine \n"})", "Mine"},
        {R"({"id": "c", "summary": "Team", "summaryOverride": " \n\t"})", "Team"},
        {R"({"id": "c", "summary": "Team", "summaryOverride": ""})", "Team"},
        {R"({"id": "c", "summary": "  Team  "})", "  Team  "},
        {R"({"id": "c", "summary": ""})", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(calendar(c.json).displayName(), c.name) << c.json;
}

TEST(WireGoogleCalendar, DefaultShowEventsFoldsTheThreeStateFlags) {
    struct Case {
        const char* flags;
        bool shown;
    };
    // A true primary flag wins even over hidden. Otherwise the calendar must be selected and not
    // hidden, and a missing flag counts as false, which is why "hidden": false alone does not show
    // it.
    const Case cases[] = {
        {R"("primary": true, "selected": false, "hidden": true)", true},
        {R"("primary": true)", true},
        {R"("selected": true)", true},
        {R"("selected": true, "hidden": false)", true},
        {R"("selected": true, "hidden": true)", false},
        {R"("primary": false, "selected": true)", true},
        {R"("primary": false)", false},
        {R"("hidden": false)", false},
        {R"("selected": false)", false},
    };
    for (const auto& c : cases) {
        // The row's flags are spliced in after a comma, so a row needs at least one member to form
        // valid JSON.
        const std::string json = std::string(R"({"id": "c", "summary": "s", )") + c.flags + "}";
        EXPECT_EQ(calendar(json.c_str()).defaultShowEvents(), c.shown) << c.flags;
    }
}

TEST(WireGoogleCalendarListResponse, ItemsAreRequiredAndOneBadEntryFailsThePage) {
    const GoogleCalendarListResponse page = GoogleCalendarListResponse::decodeText(
        R"({"items": [{"id": "a", "summary": "A"}, {"id": "b", "summary": "B", "primary": true}],
            "nextPageToken": "p2", "nextSyncToken": "s"})");
    // Stops the test on a wrong size, before at(1) could read past the end of the list.
    ASSERT_EQ(page.items.size(), 2);
    // Comparing the optional with true fails for an absent flag as well as for a false one.
    EXPECT_EQ(page.items.at(1).primary, true);
    EXPECT_EQ(page.nextPageToken, "p2");
    EXPECT_EQ(page.nextSyncToken, "s");

    // An empty list is a valid page. Only a missing items member is an error, as the Required row
    // below states.
    const GoogleCalendarListResponse empty =
        GoogleCalendarListResponse::decodeText(R"({"items": [], "nextSyncToken": "s"})");
    EXPECT_TRUE(empty.items.isEmpty());
    EXPECT_EQ(empty.nextSyncToken, "s");

    test::expectFieldRules<GoogleCalendarListResponse>(
        json::Value{{"items", json::Value::array()}},
        {{"items", WireKind::List, Presence::Required, nullptr},
         {"nextPageToken", WireKind::Text, Presence::Optional,
          [](const GoogleCalendarListResponse& p) { return bool(p.nextPageToken); }},
         {"nextSyncToken", WireKind::Text, Presence::Optional,
          [](const GoogleCalendarListResponse& p) { return bool(p.nextSyncToken); }}});

    // The second entry has two faults, no summary and a text for primary, and the missing summary
    // is the one reported. A try block is used because both the path and the reason of the error
    // are examined.
    try {
        (void)GoogleCalendarListResponse::decodeText(
            R"({"items": [{"id": "a", "summary": "A"}, {"id": "team@group.example", "primary": "yes"}]})");
        // Reached only if decodeText returned, so a page accepted by mistake does not pass
        // silently.
        ADD_FAILURE() << "a page with an entry without summary decoded";
    } catch (const json::DecodeError& error) {
        EXPECT_EQ(error.path(), "items[1].summary");
        // The reason names the entry by index and also by its id, which therefore has to be
        // readable even though the entry as a whole does not decode.
        EXPECT_TRUE(error.reason().contains(u"items[1] (id \"team@group.example\")"))
            << error.reason().toStdString();
    }
}

TEST(WireGoogleColorsResponse, BothTablesAreRequiredAndOneBadPairFailsTheAnswer) {
    const GoogleColorsResponse colors = GoogleColorsResponse::decodeText(R"({
        "kind": "calendar#colors", "updated": "2012-02-14T00:00:00.000Z",
        "calendar": {"1": {"background": "#ac725e", "foreground": "#1d1d1d"}},
        "event": {"1": {"background": "#a4bdfc", "foreground": "#1d1d1d"},
                  "11": {"background": "#dc2127", "foreground": "#1d1d1d"}}})");
    EXPECT_EQ(colors.kind, "calendar#colors");
    EXPECT_EQ(colors.updated, "2012-02-14T00:00:00.000Z");
    ASSERT_EQ(colors.calendar.size(), 1);
    EXPECT_EQ(colors.calendar.value("1").background, "#ac725e");
    // The keys are texts and not positions: this table has two entries, and the second is found
    // under "11".
    ASSERT_EQ(colors.event.size(), 2);
    EXPECT_EQ(colors.event.value("11").background, "#dc2127");

    // A valid pair, used as the entry of the sample tables below and as the base document for the
    // rules of a single pair.
    const json::Value pair = {{"background", "#fff"}, {"foreground", "#000"}};
    // Two empty tables satisfy the required members. The table rows carry an extra sample
    // document, since an entry in a table must itself be a complete pair.
    test::expectFieldRules<GoogleColorsResponse>(
        json::Value{{"calendar", json::Value::object()}, {"event", json::Value::object()}},
        {{"kind", WireKind::Text, Presence::Optional,
          [](const GoogleColorsResponse& c) { return bool(c.kind); }},
         {"updated", WireKind::Text, Presence::Optional,
          [](const GoogleColorsResponse& c) { return bool(c.updated); }},
         {"calendar", WireKind::Object, Presence::Required, nullptr, json::Value{{"1", pair}}},
         {"event", WireKind::Object, Presence::Required, nullptr, json::Value{{"1", pair}}}});
    test::expectFieldRules<GoogleColorEntry>(pair,
                                             {{"background", WireKind::Text, Presence::Required, nullptr},
                                              {"foreground", WireKind::Text, Presence::Required, nullptr}});

    // A table key joins the path with a dot, giving event.2.foreground, whereas a list position is
    // written in brackets. The valid pair under "1" does not save the answer.
    EXPECT_EQ(test::failurePath([] {
                  (void)GoogleColorsResponse::decodeText(
                      R"({"calendar": {}, "event": {"1": {"background": "#fff", "foreground": "#000"},
                          "2": {"background": "#eee"}}})");
              }),
              "event.2.foreground");
    // An empty calendar table is accepted here, so the decode gets as far as the missing event
    // table.
    EXPECT_EQ(test::failurePath([] { (void)GoogleColorsResponse::decodeText(R"({"calendar": {}})"); }),
              "event");
    EXPECT_EQ((GoogleColorEntry{"#fff", "#000"}).foreground, "#000");
}

TEST(WireGoogleSettingsResponse, SettingsStayTextAndAPageMayHaveNoItems) {
    const GoogleSettingsResponse page = GoogleSettingsResponse::decodeText(R"({
        "kind": "calendar#settings", "etag": "x", "nextSyncToken": "s",
        "items": [{"id": "format24HourTime", "value": "true"}, {"id": "weekStart", "value": "1"},
                  {"id": "locale"}, {"id": "timezone", "value": null}]})");
    // items is an optional list, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(page.items);
    ASSERT_EQ(page.items->size(), 4);
    // "true" and "1" stay texts, so turning a setting into a flag or a number is left to the
    // reader of the value.
    EXPECT_EQ(page.items->at(0).value, "true");
    EXPECT_EQ(page.items->at(1).value, "1");
    // Missing and null values both read as absent, yet their entries still count, which is why the
    // size above is 4.
    EXPECT_FALSE(page.items->at(2).value);
    EXPECT_FALSE(page.items->at(3).value);
    EXPECT_FALSE(page.nextPageToken);

    // No member of a settings page is required, in contrast to the calendar list, where items must
    // be there. A null list reads the same as a missing one.
    const GoogleSettingsResponse bare = GoogleSettingsResponse::decodeText("{}");
    EXPECT_FALSE(bare.items || bare.nextPageToken);
    EXPECT_FALSE(GoogleSettingsResponse::decodeText(R"({"items": null})").items);

    test::expectFieldRules<GoogleSettingsResponse>(
        json::Value::object(), {{"items", WireKind::List, Presence::Optional,
                                 [](const GoogleSettingsResponse& p) { return bool(p.items); }},
                                {"nextPageToken", WireKind::Text, Presence::Optional,
                                 [](const GoogleSettingsResponse& p) { return bool(p.nextPageToken); }}});
    test::expectFieldRules<GoogleSetting>(json::Value{{"id", "weekStart"}},
                                          {{"id", WireKind::Text, Presence::Required, nullptr},
                                           {"value", WireKind::Text, Presence::Optional,
                                            [](const GoogleSetting& s) { return bool(s.value); }}});

    // The number 0 is not converted to text but fails the page, and the path gives index 1 because
    // the entry before it is fine.
    EXPECT_EQ(test::failurePath([] {
                  (void)GoogleSettingsResponse::decodeText(
                      R"({"items": [{"id": "a", "value": "x"}, {"id": "defaultEventLength", "value": 0}]})");
              }),
              "items[1].value");
}

}  // namespace
}  // namespace orvu
