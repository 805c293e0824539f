/*
 * Checks the decoding of Google tasks, task lists and the pages that carry them, then the day a
 * task is due. Field rules are run from tables through expectFieldRules, while whole pages go
 * through decodeText, where one bad element fails its page with a json::DecodeError that names it.
 * The last test skips JSON and sets the due text on a task directly.
 */
#include <gtest/gtest.h>

#include "OrvuCore/GoogleWire/GoogleTask.h"
#include "OrvuCore/GoogleWire/GoogleTaskList.h"
#include "OrvuCore/GoogleWire/GoogleTaskListsResponse.h"
#include "OrvuCore/GoogleWire/GoogleTasksResponse.h"
#include "WireFieldRules.h"

namespace orvu {
namespace {

using test::FieldRule;
using test::Presence;
using test::WireKind;

TEST(WireGoogleTask, FieldsFollowTheMissingNullAndWrongTypeRules) {
    // The base carries a valid id so that a failure can only come from the field under test; for
    // the id row itself the helper removes or replaces it in a copy. That row needs no presence
    // check, since a missing id throws. For the flags, bool(...) asks whether a value is held: the
    // helper's valid flag is false, and it must still count as present.
    test::expectFieldRules<GoogleTask>(
        json::Value{{"id", "t1"}},
        {{"id", WireKind::Text, Presence::Required, nullptr},
         {"title", WireKind::Text, Presence::Optional, [](const GoogleTask& t) { return bool(t.title); }},
         {"notes", WireKind::Text, Presence::Optional, [](const GoogleTask& t) { return bool(t.notes); }},
         {"status", WireKind::Text, Presence::Optional, [](const GoogleTask& t) { return bool(t.status); }},
         {"due", WireKind::Text, Presence::Optional, [](const GoogleTask& t) { return bool(t.due); }},
         {"completed", WireKind::Text, Presence::Optional,
          [](const GoogleTask& t) { return bool(t.completed); }},
         {"deleted", WireKind::Flag, Presence::Optional, [](const GoogleTask& t) { return bool(t.deleted); }},
         {"hidden", WireKind::Flag, Presence::Optional, [](const GoogleTask& t) { return bool(t.hidden); }},
         {"parent", WireKind::Text, Presence::Optional, [](const GoogleTask& t) { return bool(t.parent); }},
         {"position", WireKind::Text, Presence::Optional,
          [](const GoogleTask& t) { return bool(t.position); }},
         {"webViewLink", WireKind::Text, Presence::Optional,
          [](const GoogleTask& t) { return bool(t.webViewLink); }},
         {"updated", WireKind::Text, Presence::Optional,
          [](const GoogleTask& t) { return bool(t.updated); }}});
    test::expectFieldRules<GoogleTaskList>(
        json::Value{{"id", "l1"}},
        {{"id", WireKind::Text, Presence::Required, nullptr},
         {"title", WireKind::Text, Presence::Optional, [](const GoogleTaskList& l) { return bool(l.title); }},
         {"updated", WireKind::Text, Presence::Optional,
          [](const GoogleTaskList& l) { return bool(l.updated); }}});
    // Both page records accept an empty object, as neither has a required key.
    test::expectFieldRules<GoogleTasksResponse>(
        json::Value::object(), {{"items", WireKind::List, Presence::Optional,
                                 [](const GoogleTasksResponse& p) { return bool(p.items); }},
                                {"nextPageToken", WireKind::Text, Presence::Optional,
                                 [](const GoogleTasksResponse& p) { return bool(p.nextPageToken); }}});
    test::expectFieldRules<GoogleTaskListsResponse>(
        json::Value::object(), {{"items", WireKind::List, Presence::Optional,
                                 [](const GoogleTaskListsResponse& p) { return bool(p.items); }},
                                {"nextPageToken", WireKind::Text, Presence::Optional,
                                 [](const GoogleTaskListsResponse& p) { return bool(p.nextPageToken); }}});
}

TEST(WireGoogleTask, TasksPageKeepsTextsAndThreeStateFlags) {
    // "kind", "etag" and "links" are not among the fields in the rule tables; such extra keys must
    // not fail the page.
    const GoogleTasksResponse page = GoogleTasksResponse::decodeText(R"({
        "kind": "tasks#tasks", "etag": "e", "nextPageToken": "p2",
        "items": [
          {"id": "t1", "title": "Buy milk", "notes": "2 l", "status": "completed", "due": "2026-02-03T00:00:00.000Z",
           "completed": "2026-02-02T18:00:00.000Z", "deleted": false, "hidden": true, "parent": "t0",
           "position": "00000000000000000001", "webViewLink": "https://tasks.google.com/task/t1",
           "updated": "2026-02-02T18:00:01.000Z", "links": []},
          {"id": "t2"}]})");
    ASSERT_TRUE(page.items);
    ASSERT_EQ(page.items->size(), 2);
    const GoogleTask& full = page.items->at(0);
    EXPECT_EQ(full.title, "Buy milk");
    EXPECT_EQ(full.status, "completed");
    EXPECT_EQ(full.due, "2026-02-03T00:00:00.000Z");
    // An absent flag would not compare equal to false, so this tells "deleted": false from a
    // missing key, the state that t2 below is in.
    EXPECT_EQ(full.deleted, false);
    EXPECT_EQ(full.hidden, true);
    EXPECT_EQ(full.parent, "t0");
    // position stays text: read as a number it would lose its leading zeros.
    EXPECT_EQ(full.position, "00000000000000000001");
    const GoogleTask& bare = page.items->at(1);
    // The flags are tested for presence here as well, so a default of false in place of an absent
    // value would fail.
    EXPECT_FALSE(bare.title || bare.notes || bare.status || bare.due || bare.completed || bare.deleted ||
                 bare.hidden || bare.parent || bare.position || bare.webViewLink || bare.updated);
    EXPECT_EQ(page.nextPageToken, "p2");

    // A missing list and a null list both read as absent, whereas an empty one is present.
    EXPECT_FALSE(GoogleTasksResponse::decodeText("{}").items);
    EXPECT_FALSE(GoogleTasksResponse::decodeText(R"({"items": null})").items);
    ASSERT_TRUE(GoogleTasksResponse::decodeText(R"({"items": []})").items);
}

TEST(WireGoogleTask, OneBadTaskOrListFailsItsPageNamingIt) {
    // The rows decode two unrelated page types, so each wraps its own call in a function without a
    // result.
    struct Case {
        std::function<void()> decode;
        const char* path;
        const char* reasonMentions;
    };
    // An element is named by its id whenever that can be read, even if another field is at fault,
    // as with "t1" and its quoted "false". Without an id, or with the number 2 as id, only the
    // index is left to find it by.
    const Case cases[] = {
        {[] { (void)GoogleTasksResponse::decodeText(R"({"items": [{"id": "t1"}, {"title": "no id"}]})"); },
         "items[1].id", "items[1] (no readable id)"},
        {[] { (void)GoogleTasksResponse::decodeText(R"({"items": [{"id": "t1", "deleted": "false"}]})"); },
         "items[0].deleted", R"(items[0] (id "t1"))"},
        {[] { (void)GoogleTasksResponse::decodeText(R"({"items": [{"id": "t1", "position": 1}]})"); },
         "items[0].position", R"(id "t1")"},
        {[] { (void)GoogleTaskListsResponse::decodeText(R"({"items": [{"id": "l1"}, {"id": 2}]})"); },
         "items[1].id", "items[1] (no readable id)"},
        {[] { (void)GoogleTaskListsResponse::decodeText(R"({"items": [{"id": "l1", "title": false}]})"); },
         "items[0].title", R"(id "l1")"},
    };
    for (const auto& c : cases) {
        try {
            c.decode();
            ADD_FAILURE() << "decoded; expected a failure at " << c.path;
        } catch (const json::DecodeError& error) {
            // The path must match exactly, the reason only in part.
            EXPECT_EQ(error.path().toStdString(), c.path);
            EXPECT_TRUE(error.reason().contains(QLatin1StringView(c.reasonMentions)))
                << error.reason().toStdString();
        }
    }

    // A good page of lists still decodes with a key that the record does not declare, and without
    // a page token.
    const GoogleTaskListsResponse lists = GoogleTaskListsResponse::decodeText(
        R"({"kind": "tasks#taskLists", "items": [{"id": "l1", "title": "My Tasks", "updated": "2026-01-01T00:00:00Z",
            "selfLink": "x"}]})");
    ASSERT_TRUE(lists.items);
    EXPECT_EQ(lists.items->at(0).title, "My Tasks");
    EXPECT_FALSE(lists.nextPageToken);
}

// The due day comes from the written date alone; time and offset must not move it.
TEST(GoogleTask, TheDueDayIsTheDateGoogleWroteWhateverTheTime) {
    struct Case {
        std::optional<QString> due;
        std::optional<QDate> day;
    };
    // 23:59:59 at -08:00 is already 07:59:59 on 1 January 2026 in UTC, yet the day stays 31
    // December 2025: a conversion to another zone would shift it. A bare date is accepted. 30
    // February, a space in place of the "T", another date order and an empty text give no day, the
    // same as an absent due.
    const Case cases[] = {
        {QString("2025-03-04T00:00:00.000Z"), QDate(2025, 3, 4)},
        {QString("2025-03-04T00:00:00Z"), QDate(2025, 3, 4)},
        {QString("2025-12-31T23:59:59-08:00"), QDate(2025, 12, 31)},
        {QString("2025-03-04"), QDate(2025, 3, 4)},
        {std::nullopt, std::nullopt},
        {QString(""), std::nullopt},
        {QString("2025-02-30T00:00:00Z"), std::nullopt},
        {QString("2025-03-04 00:00"), std::nullopt},
        {QString("04/03/2025"), std::nullopt},
    };
    for (const Case& c : cases) {
        GoogleTask task;
        task.id = "t";
        task.due = c.due;
        EXPECT_EQ(task.dueDay(), c.day) << c.due.value_or("(absent)").toStdString();
    }
}

}  // namespace
}  // namespace orvu
