/*
 * Exercises the decoding of a page of calendar events from JSON text. Most tests call
 * decodeEventsPage and look either at the record it returns or at the path and reason of the
 * json::DecodeError it throws. The later tests also decode the same text through a parsed
 * json::Value and require both routes to give the same records or the same error. For that
 * comparison, the helpers in orvu::test turn an outcome into one string, which starts with "error"
 * when decoding failed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "EventsPageOutcome.h"
#include "OrvuCore/GoogleWire/GoogleEventsResponse.h"
#include "WireFieldRules.h"

namespace orvu {
namespace {

using test::FieldRule;
using test::Presence;
using test::WireKind;

// items is an optional list, so a page that lacks the key stays distinct from a page that lists no
// events. A caller that treated the two alike could not tell "nothing sent" from "nothing there".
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

    // Positional initialization pins the member order: items, nextPageToken, nextSyncToken. If the
    // two tokens changed places, "sync-2" would land in the wrong one and the next check would
    // fail.
    const GoogleEventsResponse merged{QList<GoogleEvent>{}, std::nullopt, "sync-2"};
    EXPECT_EQ(merged.nextSyncToken, "sync-2");
}

// The base is an empty object because a page has no required key: each of the three fields may be
// absent without failing the others.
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
    // path must match in full, while reasonMentions only has to occur somewhere in the reason, so
    // the wording around it may change freely.
    struct Case {
        const char* json;
        const char* path;
        const char* reasonMentions;
    };
    // Indexes count from zero: in the first row the second event is bad, so the path starts with
    // items[1] and the reason quotes its id "b". When the id is null or missing, or the element is
    // no object at all, the reason says "no readable id" instead. A root that is not an object has
    // no key to name, hence the empty path.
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
            // ADD_FAILURE does not leave the test, so the remaining rows still run after one
            // decodes by mistake.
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
        // No value means that items must be absent, which differs from an empty list of ids.
        std::optional<QStringList> ids;
    };
    // A later null clears an earlier list, and a later list replaces an earlier one whole: "a" is
    // not kept beside "b" and "c". The replaced list may even be faulty, as with the numeric id 1,
    // because its error goes away with it. In the last row the "items" keys inside the summary
    // object and inside the event must not be taken for the page's own list.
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
        // This has to stop the test on a mismatch, since the lines below dereference both
        // optionals.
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
    // Two attendees are written and one is kept: an attendee without an email is left out, where
    // an event without an id would fail the page.
    EXPECT_EQ(fromText.items->at(0).attendees->size(), 1);
    EXPECT_EQ(fromText.items->at(0).orvuKind(), fromValue.items->at(0).orvuKind());
    EXPECT_EQ(fromText.nextSyncToken, fromValue.nextSyncToken);
}

// The last of duplicate member names wins at every level, in the streaming
// decoder as in the document decoder: a bad value that an event repeats with
// a good one decodes, a good one repeated with a bad one fails, and an error
// names the event by its last "id".
TEST(WireGoogleEventsResponse, DuplicateKeysKeepTheLastMemberAtEveryLevelInBothDecoders) {
    // Each repeated key has its wrong or outdated value first and the good one last, such as
    // minutes "ten" and then 10. timeZone stands between the two dateTime members, so replacing
    // dateTime must leave its neighbours alone.
    const QByteArray page = R"({"nextSyncToken": 1, "items": [
        {"id": "first", "summary": "Old", "id": "e1", "summary": "New",
         "start": {"dateTime": 5, "timeZone": "UTC", "dateTime": "2026-02-01T09:00:00Z"},
         "extendedProperties": {"private": {"orvuKind": 1, "orvuKind": "focus"}},
         "attendees": [{"email": 7, "email": "a@example.com", "self": "yes", "self": true}],
         "reminders": {"overrides": [{"method": "popup", "minutes": "ten", "minutes": 10}]},
         "guestsCanModify": "no", "guestsCanModify": false}],
        "nextSyncToken": "sync-2"})";
    const GoogleEventsResponse streamed = decodeEventsPage(page);
    // Agreement alone would also hold if both decoders made the same mistake, so the checks below
    // pin the actual values.
    EXPECT_EQ(test::describePage(streamed), test::documentPageOutcome(page));
    ASSERT_TRUE(streamed.items && streamed.items->size() == 1);
    const GoogleEvent& event = streamed.items->at(0);
    EXPECT_EQ(event.id, "e1");
    EXPECT_EQ(event.summary, "New");
    EXPECT_EQ(event.start, (GoogleEventDateTime{std::nullopt, "2026-02-01T09:00:00Z", "UTC"}));
    EXPECT_EQ(event.orvuKind(), "focus");
    ASSERT_TRUE(event.attendees && event.attendees->size() == 1);
    EXPECT_EQ(event.attendees->at(0).email, "a@example.com");
    EXPECT_EQ(event.attendees->at(0).selfValue, true);
    ASSERT_TRUE(event.reminders && event.reminders->overrides);
    EXPECT_EQ(event.reminders->overrides->at(0).minutes, 10);
    EXPECT_EQ(event.guestsCanModify, false);
    EXPECT_EQ(streamed.nextSyncToken, "sync-2");

    struct Failing {
        const char* json;
        const char* error;
    };
    // The whole error text is compared: path, reason and, for a fault inside an event, the event's
    // index and last id. The first row therefore names "e1" and not "first". A fault in a page
    // token carries no such ending.
    const Failing failing[] = {
        {R"({"items": [{"id": "first", "id": "e1", "start": {"date": "2026-02-01", "date": 5}}]})",
         R"(error items[0].start.date: type mismatch: expected text, found a number in items[0] (id "e1"))"},
        {R"({"items": [{"id": "e2", "extendedProperties": {"private": {"k": "v", "k": 2}}}]})",
         R"(error items[0].extendedProperties.private.k: type mismatch: expected text, found a number in items[0] (id "e2"))"},
        {R"({"items": [{"id": "e3"}], "nextPageToken": "p", "nextPageToken": false})",
         "error nextPageToken: type mismatch: expected text, found a Boolean"},
    };
    for (const auto& c : failing) {
        EXPECT_EQ(test::streamedPageOutcome(c.json), c.error) << c.json;
        EXPECT_EQ(test::documentPageOutcome(c.json), c.error) << c.json;
    }
}

// Random pages of events built from the records' own keys, with values of the
// right and of wrong types and names that repeat at every level: the stream
// and the document decode each into the same records or the same error.
TEST(WireGoogleEventsResponse, StreamAndDocumentAgreeOnVariedPages) {
    // The fixed seed lets a failing page come up again on the next run. All draws share this one
    // generator, so adding or removing a draw changes every page after it and can move the decoded
    // count checked at the end.
    std::mt19937 random(20261217);
    // The remainder runs from 0 to 99, so chance(60) holds for 0 to 59, about 60 times in 100.
    const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    const auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
    // The entries are finished JSON literals, quotes included, and are pasted into the page as
    // they stand.
    const std::vector<std::string> texts = {R"("a")", R"("2026-02-01")", R"("focus")", R"("")", R"("é")"};
    const std::vector<std::string> others = {"1",    "12.5", "-3", "true",    "false",
                                             "null", "[]",   "{}", R"(["x"])"};
    const std::vector<std::string> objectKeys = {
        "date",           "dateTime", "timeZone",    "private",        "orvuKind", "email", "self",
        "method",         "minutes",  "overrides",   "useDefault",     "type",     "label", "officeLocation",
        "customLocation", "uri",      "entryPoints", "entryPointType", "title",    "url"};
    const std::vector<std::string> eventKeys = {"id",
                                                "status",
                                                "summary",
                                                "start",
                                                "end",
                                                "recurrence",
                                                "attendees",
                                                "reminders",
                                                "organizer",
                                                "extendedProperties",
                                                "conferenceData",
                                                "guestsCanModify",
                                                "workingLocationProperties",
                                                "source",
                                                "eventType",
                                                "kind"};

    // Recursion needs the std::function, because a lambda held in an auto variable cannot name
    // itself. Of ten kinds, 0 to 3 give a leaf, 4 and 5 a list and 6 to 9 an object. Callers start
    // at depth 1 and anything deeper than 3 is a leaf, so nesting always ends.
    std::function<std::string(int)> value = [&](int depth) -> std::string {
        const int kind = static_cast<int>(random() % 10);
        if (depth > 3 || kind < 4) return chance(70) ? pick(texts) : pick(others);
        if (kind < 6) {
            std::string list = "[";
            for (int i = 0, n = static_cast<int>(random() % 3); i < n; ++i)
                list += (i ? "," : "") + value(depth + 1);
            return list + "]";
        }
        std::string object = "{";
        // Up to four members, with keys drawn independently, so the same name can come up twice in
        // one object.
        for (int i = 0, n = static_cast<int>(random() % 5); i < n; ++i)
            object += (i ? ",\"" : "\"") + pick(objectKeys) + "\":" + value(depth + 1);
        return object + "}";
    };
    // The event opens with a valid id from "e0" to "e4". "id" is also among eventKeys, so a later
    // member may replace it with another text or with a value of the wrong type.
    const auto event = [&] {
        std::string text = R"({"id":"e)" + std::to_string(random() % 5) + "\"";
        for (int i = 0, n = static_cast<int>(random() % 7); i < n; ++i)
            text += ",\"" + pick(eventKeys) + "\":" + value(1);
        return text + "}";
    };
    int decoded = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string page = "{";
        // A page gets one to four members. About 60 in 100 are an items list of up to three
        // elements, mostly events; the others pair a page key with an arbitrary value, so items
        // may repeat or not be a list.
        for (int i = 0, n = 1 + static_cast<int>(random() % 4); i < n; ++i) {
            if (i) page += ",";
            if (chance(60)) {
                page += R"("items":[)";
                for (int e = 0, count = static_cast<int>(random() % 4); e < count; ++e)
                    page += (e ? "," : "") + (chance(90) ? event() : value(1));
                page += "]";
            } else {
                page += "\"" + pick({"nextPageToken", "nextSyncToken", "kind", "items"}) + "\":" + value(1);
            }
        }
        page += "}";
        const QByteArray text = QByteArray::fromStdString(page);
        const std::string streamed = test::streamedPageOutcome(text);
        // Stops at the first disagreement and prints the page, which can then be replayed alone.
        ASSERT_EQ(streamed, test::documentPageOutcome(text)) << page;
        // rfind with position 0 tests only the start of the string, so this adds 1 when the
        // outcome is not an error.
        decoded += streamed.rfind("error", 0) != 0;
    }
    // Both outcomes occur often enough for the comparison to mean something.
    EXPECT_GT(decoded, 300);
    // With 1500 rounds, the two bounds ask for more than 300 decoded pages and more than 300
    // failed ones.
    EXPECT_LT(decoded, 1200);
}

}  // namespace
}  // namespace orvu
