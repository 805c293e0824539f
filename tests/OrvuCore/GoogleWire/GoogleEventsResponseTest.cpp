#include <gtest/gtest.h>

#include "OrvuCore/GoogleWire/GoogleEventsResponse.h"
#include "WireFieldRules.h"

namespace orvu {
namespace {

using test::FieldRule;
using test::Presence;
using test::WireKind;

TEST(WireGoogleEventsResponse, PagesTellMissingItemsFromAnEmptyList) {
    const GoogleEventsResponse withoutItems = decodeEventsPage(R"({"nextSyncToken": "sync-1"})");
    EXPECT_FALSE(withoutItems.items);
    EXPECT_EQ(withoutItems.nextSyncToken, "sync-1");

    const GoogleEventsResponse empty = decodeEventsPage(R"({"kind": "calendar#events", "items": []})");
    ASSERT_TRUE(empty.items);
    EXPECT_TRUE(empty.items->isEmpty());

    const GoogleEventsResponse page = decodeEventsPage(R"({
        "items": [{"id": "a", "summary": "First"}, {"id": "b", "status": "cancelled"}],
        "nextPageToken": "page-2"})");
    ASSERT_TRUE(page.items);
    ASSERT_EQ(page.items->size(), 2);
    EXPECT_EQ(page.items->at(0).resolvedTitle(), "First");
    EXPECT_EQ(page.items->at(1).status, "cancelled");
    EXPECT_EQ(page.nextPageToken, "page-2");
    EXPECT_FALSE(page.nextSyncToken);

    const GoogleEventsResponse merged{QList<GoogleEvent>{}, std::nullopt, "sync-2"};
    EXPECT_EQ(merged.nextSyncToken, "sync-2");
}

TEST(WireGoogleEventsResponse, FieldsFollowTheMissingNullAndWrongTypeRules) {
    test::expectFieldRules<GoogleEventsResponse>(
        json::Value::object(), {{"items", WireKind::List, Presence::Optional,
                                 [](const GoogleEventsResponse& p) { return bool(p.items); }},
                                {"nextPageToken", WireKind::Text, Presence::Optional,
                                 [](const GoogleEventsResponse& p) { return bool(p.nextPageToken); }},
                                {"nextSyncToken", WireKind::Text, Presence::Optional,
                                 [](const GoogleEventsResponse& p) { return bool(p.nextSyncToken); }}});
}

// One bad event fails the whole page; the error names where, and which event,
// so a calendar that stops syncing can be traced from the log.
TEST(WireGoogleEventsResponse, OneBadEventFailsThePageNamingItsIndexAndId) {
    struct Case {
        const char* json;
        const char* path;
        const char* reasonMentions;
    };
    const Case cases[] = {
        {R"({"items": [{"id": "a"}, {"id": "b", "start": {"dateTime": 5}}, {"id": "c"}]})",
         "items[1].start.dateTime", R"(items[1] (id "b"))"},
        {R"({"items": [{"id": "a"}, {"id": null, "summary": "x"}]})", "items[1].id",
         "items[1] (no readable id)"},
        {R"({"items": [{"id": "a"}, {"summary": "x"}]})", "items[1].id", "items[1] (no readable id)"},
        {R"({"items": [{"id": "a"}, null]})", "items[1]", "items[1] (no readable id)"},
        {R"({"items": [{"id": "z9", "guestsCanModify": "true"}]})", "items[0].guestsCanModify", R"(id "z9")"},
        {R"({"items": {"id": "a"}})", "items", "type mismatch"},
        {R"({"items": [], "nextPageToken": 3})", "nextPageToken", "type mismatch"},
        {R"([{"id": "a"}])", "", "type mismatch"},
    };
    for (const auto& c : cases) {
        try {
            (void)decodeEventsPage(c.json);
            ADD_FAILURE() << "decoded: " << c.json;
        } catch (const json::DecodeError& error) {
            EXPECT_EQ(error.path().toStdString(), c.path) << c.json;
            EXPECT_TRUE(error.reason().contains(QLatin1StringView(c.reasonMentions)))
                << c.json << " -> " << error.reason().toStdString();
        }
    }
}

TEST(WireGoogleEventsResponse, MalformedTextIsAClearDecodeError) {
    // A bad event before the syntax error does not hide that the text is not JSON.
    for (const char* text : {"", "{", R"({"items": [{"id": "a"},]})", "not json", R"({"items": []} trailing)",
                             R"({"items": [{"id": 1}, {"id": "b"]})"}) {
        try {
            (void)decodeEventsPage(text);
            ADD_FAILURE() << "decoded: " << text;
        } catch (const json::DecodeError& error) {
            EXPECT_TRUE(error.reason().startsWith(u"malformed JSON")) << error.reason().toStdString();
        }
    }
}

TEST(WireGoogleEventsResponse, ReadsTheTopLevelItemsKeyOnlyAndTheLastOfDuplicates) {
    struct Case {
        const char* json;
        std::optional<QStringList> ids;
    };
    const Case cases[] = {
        {R"({"items": null, "nextPageToken": "n"})", std::nullopt},
        {R"({"items": [{"id": "a"}], "items": [{"id": "b"}, {"id": "c"}]})", QStringList{"b", "c"}},
        {R"({"items": [{"id": "a"}], "items": null})", std::nullopt},
        {R"({"items": null, "items": [{"id": "b"}]})", QStringList{"b"}},
        {R"({"items": [{"id": 1}], "items": [{"id": "b"}]})", QStringList{"b"}},
        {R"({"summary": {"items": [{"id": "x"}]}, "items": [{"id": "a", "items": [1], "summary": "S",
             "summary": "T"}]})",
         QStringList{"a"}},
    };
    for (const auto& c : cases) {
        const GoogleEventsResponse page = decodeEventsPage(c.json);
        ASSERT_EQ(page.items.has_value(), c.ids.has_value()) << c.json;
        if (!c.ids) continue;
        QStringList ids;
        for (const auto& event : *page.items) ids.append(event.id);
        EXPECT_EQ(ids, *c.ids) << c.json;
    }
    EXPECT_EQ(
        decodeEventsPage(R"({"items": [{"id": "a", "summary": "S", "summary": "T"}]})").items->at(0).summary,
        "T");
}

TEST(WireGoogleEventsResponse, DecodesTheSameThroughTextAndThroughAParsedValue) {
    const char* text = R"({"items": [{"id": "a", "attendees": [{"email": "x@y"}, {"bad": 1}],
        "extendedProperties": {"private": {"orvuKind": "focus"}}}], "nextSyncToken": "s"})";
    const GoogleEventsResponse fromText = decodeEventsPage(text);
    const GoogleEventsResponse fromValue = GoogleEventsResponse::decode(json::Value::parse(text));
    ASSERT_TRUE(fromText.items && fromValue.items);
    EXPECT_EQ(fromText.items->at(0).attendees->size(), 1);
    EXPECT_EQ(fromText.items->at(0).orvuKind(), fromValue.items->at(0).orvuKind());
    EXPECT_EQ(fromText.nextSyncToken, fromValue.nextSyncToken);
}

}  // namespace
}  // namespace orvu
