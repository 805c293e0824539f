// The fake Google Tasks API against Google's documentation: one row per
// documented behaviour a sync engine depends on, each naming the page and the
// rule it copies. The rows talk HTTP to the fake as a client would.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGoogleTasks.h"

namespace orvu::test {
namespace {

using Json = nlohmann::json;
using Ids = std::vector<std::string>;

// `body` is null when the response had no body and a discarded value when the text was not JSON,
// so the two cases can be told apart.
struct Answer {
    int status = 0;
    Json body;
};

// Holds one fake server with its Tasks API, a clock the test controls and two lists, L1 and L2. A
// new one is built for each row, so checks may reuse identifiers such as "a" or "gone".
class TasksWorld {
public:
    TasksWorld() : tasks(google) {
        // Replaces the clock before the lists are added, so that the whole setup already runs on
        // the test's time.
        google.useClock(clock);
        tasks.addList("L1", "Inbox");
        tasks.addList("L2", "Work");
    }

    // One request with the accepted token; `pathAndQuery` is sent as written.
    Answer send(const char* method, const std::string& pathAndQuery, const Json& body = nullptr) {
        HttpRequest request;
        request.method = method;
        request.url = google.server().url(QString::fromStdString(pathAndQuery));
        request.headers.append({"Authorization", QByteArray("Bearer ") + FakeGoogle::kDefaultToken});
        // A null body means none is sent, and the Content-Type header is left out with it. That is
        // how GET, DELETE, clear and move requests go out.
        if (!body.is_null()) {
            request.body = QByteArray::fromStdString(body.dump());
            request.headers.append({QByteArray("Content-Type"), QByteArray("application/json")});
        }
        const HttpResponse response = run(m_transport->send(request));
        Answer answer{response.status, nullptr};
        // Parsing an empty text would give a discarded value, so an empty body is left as null.
        // clearHidesTheCompletedTasks relies on this.
        if (!response.body.isEmpty()) answer.body = Json::parse(response.body.toStdString(), nullptr, false);
        return answer;
    }

    // The tasks of the first page of L1 under `query`, by identifier.
    Ids listed(const std::string& query = {}, const std::string& list = "L1") {
        // Follows no page token, so a check with more than 20 tasks has to page by itself. The
        // identifiers stay in the order the server sent them, and the expected lists compare that
        // order too.
        const Answer answer =
            send("GET", "/tasks/v1/lists/" + list + "/tasks" + (query.empty() ? "" : "?" + query));
        EXPECT_EQ(answer.status, 200) << query;
        Ids ids;
        for (const Json& task : answer.body.value("items", Json::array()))
            ids.push_back(task.value("id", ""));
        return ids;
    }

    // The listed tasks under `parent` ("" for the top level) ordered by their
    // "position" text, as Google documents sibling order.
    Ids byPosition(const std::string& parent, const std::string& list = "L1") {
        // Asks for hidden tasks as well, since they are siblings too, and for the largest page.
        // Deleted tasks stay out, because showDeleted is not set.
        const Answer answer =
            send("GET", "/tasks/v1/lists/" + list + "/tasks?maxResults=100&showHidden=true");
        std::vector<std::pair<std::string, std::string>> siblings;
        for (const Json& task : answer.body.value("items", Json::array()))
            if (task.value("parent", "") == parent)
                siblings.push_back({task.value("position", ""), task.value("id", "")});
        // Pairs compare by position text first and by identifier second, so tasks sharing a
        // position would come out in identifier order.
        std::sort(siblings.begin(), siblings.end());
        Ids ids;
        for (const auto& sibling : siblings) ids.push_back(sibling.second);
        return ids;
    }

    // Adds a task to L1 through the API and returns it as the server answered, including the
    // identifier the server chose. Placement goes in `query`, as parent and previous.
    Json inserted(const Json& body, const std::string& query = {}) {
        const Answer answer =
            send("POST", "/tasks/v1/lists/L1/tasks" + (query.empty() ? "" : "?" + query), body);
        EXPECT_EQ(answer.status, 200) << body.dump();
        return answer.body;
    }

    // Returns just the status; callers read the resulting order with byPosition(). An empty query
    // asks for the first place at the top level.
    int move(const std::string& task, const std::string& query) {
        return send("POST", "/tasks/v1/lists/L1/tasks/" + task + "/move" + (query.empty() ? "" : "?" + query))
            .status;
    }

    // Shared with the fake, so advancing it in a check moves the server's time.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();

    FakeGoogle google;
    // Built from google and therefore declared after it.
    FakeGoogleTasks tasks;

private:
    std::shared_ptr<HttpTransport> m_transport = makeNetworkTransport();
};

void deletedTasksStayAndListOnlyWithShowDeleted(TasksWorld& w) {
    w.tasks.addTask("L1", {{"id", "gone"}, {"updated", "2025-03-01T08:00:00.000Z"}});
    w.tasks.addTask("L1", {{"id", "kept"}, {"updated", "2025-03-01T09:00:00.000Z"}});

    EXPECT_EQ(w.send("DELETE", "/tasks/v1/lists/L1/tasks/gone").status, 204);

    EXPECT_EQ(w.listed(), Ids{"kept"});
    EXPECT_EQ(w.listed("showDeleted=false"), Ids{"kept"});
    // The deleted task keeps its place ahead of "kept", which is why the next request finds it as
    // the first item.
    EXPECT_EQ(w.listed("showDeleted=true"), (Ids{"gone", "kept"}));
    const Answer all = w.send("GET", "/tasks/v1/lists/L1/tasks?showDeleted=true");
    const Json gone = all.body["items"][0];
    EXPECT_EQ(gone["deleted"], true);
    // Both times are UTC text in the same fixed-width form, so comparing the strings compares the
    // instants.
    EXPECT_GT(gone["updated"].get<std::string>(), "2025-03-01T08:00:00.000Z") << "deleting is a change";
    // The bound lies after the times both tasks were seeded with, so "gone" passes it only through
    // the new time its deletion gave it.
    EXPECT_EQ(w.listed("showDeleted=true&updatedMin=2025-03-02T00:00:00Z"), Ids{"gone"})
        << "a sync by updatedMin sees the deletion";
}

void completedAndHiddenTasksFollowTheirFlagsAndDefaults(TasksWorld& w) {
    // One task for each state: open, completed but visible, and completed and hidden.
    w.tasks.addTask("L1", {{"id", "open"}});
    w.tasks.addTask("L1", {{"id", "done"}, {"status", "completed"}});
    w.tasks.addTask("L1", {{"id", "cleared"}, {"status", "completed"}, {"hidden", true}});

    struct Case {
        const char* query;
        Ids expected;
    };
    // A completed task that is hidden needs both flags: showHidden=true alone lists "cleared"
    // because showCompleted is on by default, and turning that off drops it again.
    const Case cases[] = {
        {"", {"open", "done"}},
        {"showCompleted=true", {"open", "done"}},
        {"showCompleted=false", {"open"}},
        {"showHidden=true", {"open", "done", "cleared"}},
        {"showHidden=true&showCompleted=false", {"open"}},
        {"showHidden=false&showCompleted=true", {"open", "done"}},
    };
    for (const Case& c : cases) EXPECT_EQ(w.listed(c.query), c.expected) << c.query;
    // A flag value that is not a boolean is an error and does not fall back to the default.
    EXPECT_EQ(w.send("GET", "/tasks/v1/lists/L1/tasks?showHidden=yes").status, 400);
}

void tasksCompletedInGoogleAppsListOnlyWithShowHidden(TasksWorld& w) {
    w.tasks.addTask("L1", {{"id", "t1"}});
    // Completing a task this way also hides it, unlike a status change sent through the API, so
    // showCompleted alone does not bring it back.
    w.tasks.completeInGoogleApp("L1", "t1");

    EXPECT_EQ(w.listed("showCompleted=true"), Ids{});
    EXPECT_EQ(w.listed("showCompleted=true&showHidden=true"), Ids{"t1"});
}

void clearHidesTheCompletedTasks(TasksWorld& w) {
    w.tasks.addTask("L1", {{"id", "open"}});
    w.tasks.addTask("L1", {{"id", "done"}, {"status", "completed"}});

    // Clearing takes no body and sends none back; send() then leaves the answer's body null.
    const Answer cleared = w.send("POST", "/tasks/v1/lists/L1/clear");
    EXPECT_EQ(cleared.status, 204);
    EXPECT_TRUE(cleared.body.is_null()) << "the answer body is empty";

    EXPECT_EQ(w.listed(), Ids{"open"});
    // Clearing removes nothing: the task is still there, in its old place, for a request that
    // includes hidden ones.
    EXPECT_EQ(w.listed("showHidden=true"), (Ids{"open", "done"}));
    EXPECT_EQ(w.tasks.task("L1", "done").value()["hidden"], true);
}

void dueKeepsOnlyTheDate(TasksWorld& w) {
    struct Case {
        const char* due;
        const char* stored;
    };
    // The day is taken as written, and neither the time nor the offset moves it. Converting to UTC
    // first would turn the second row into 5 March and the third into 4 March.
    const Case cases[] = {
        {"2025-03-04T15:30:00Z", "2025-03-04T00:00:00.000Z"},
        {"2025-03-04T23:30:00-08:00", "2025-03-04T00:00:00.000Z"},  // 07:30 UTC on 5 March
        {"2025-03-05T00:30:00+02:00", "2025-03-05T00:00:00.000Z"},  // 22:30 UTC on 4 March
        {"2025-03-04T00:00:00.000Z", "2025-03-04T00:00:00.000Z"},
    };
    for (const Case& c : cases) {
        const Json created = w.inserted({{"title", "x"}, {"due", c.due}});
        EXPECT_EQ(created["due"], c.stored) << "insert " << c.due;
        // Sends the original text again, so the patch has to cut the time off by itself and cannot
        // pass on the strength of the insert.
        const Answer patched =
            w.send("PATCH", "/tasks/v1/lists/L1/tasks/" + created["id"].get<std::string>(), {{"due", c.due}});
        EXPECT_EQ(patched.body["due"], c.stored) << "patch " << c.due;
    }
    // A bare date is refused although just the date is kept, and 30 February is refused although
    // it has the right form.
    for (const char* bad : {"2025-03-04", "2025-02-30T10:00:00Z", "tomorrow"})
        EXPECT_EQ(w.send("POST", "/tasks/v1/lists/L1/tasks", {{"title", "x"}, {"due", bad}}).status, 400)
            << bad;
}

void completedIsSetOnCompletionAndClearedOnReopening(TasksWorld& w) {
    const Json created = w.inserted({{"title", "x"}});
    EXPECT_EQ(created["status"], "needsAction");
    EXPECT_FALSE(created.contains("completed"));
    const std::string path = "/tasks/v1/lists/L1/tasks/" + created["id"].get<std::string>();

    const Json completed = w.send("PATCH", path, {{"status", "completed"}}).body;
    ASSERT_TRUE(completed.contains("completed"));
    // Both fields must hold the same instant, so the server has to stamp them from one reading of
    // the clock.
    EXPECT_EQ(completed["completed"], completed["updated"]) << "completed at the change";

    const Json titled = w.send("PATCH", path, {{"title", "y"}}).body;
    // The completion time belongs to the change of status; a later edit moves "updated" but must
    // not touch it.
    EXPECT_EQ(titled["completed"], completed["completed"]) << "other changes keep the completion time";

    const Json reopened = w.send("PATCH", path, {{"status", "needsAction"}}).body;
    EXPECT_EQ(reopened["status"], "needsAction");
    EXPECT_FALSE(reopened.contains("completed")) << "cleared without the client sending null";

    const Json insertedDone = w.inserted({{"title", "z"}, {"status", "completed"}});
    EXPECT_TRUE(insertedDone.contains("completed"));
    // A completion time sent by the client is kept but rewritten as UTC with milliseconds:
    // 12:00+01:00 becomes 11:00:00.000Z.
    const Json givenTime =
        w.inserted({{"title", "z"}, {"status", "completed"}, {"completed", "2025-03-01T12:00:00+01:00"}});
    EXPECT_EQ(givenTime["completed"], "2025-03-01T11:00:00.000Z");

    // "needsAction" and "completed" are the accepted values; anything else is refused.
    EXPECT_EQ(w.send("PATCH", path, {{"status", "done"}}).status, 400);
}

void insertPlacesByParentAndPrevious(TasksWorld& w) {
    w.tasks.addTask("L1", {{"id", "a"}});
    w.tasks.addTask("L1", {{"id", "b"}});

    // With no previous task given, the new one goes to the front, ahead of a and b.
    const Json first = w.inserted({{"title", "first"}});
    // Goes directly behind a and not to the end, so the top level becomes first, a, after a, b.
    const Json afterA = w.inserted({{"title", "after a"}}, "previous=a");
    const Json child = w.inserted({{"title", "child"}}, "parent=b");
    // `previous` names a task under the same parent, here the child just inserted, whose
    // identifier has to be read from the server's answer.
    const Json secondChild =
        w.inserted({{"title", "second child"}}, "parent=b&previous=" + child["id"].get<std::string>());

    const auto id = [](const Json& task) { return task.value("id", ""); };
    EXPECT_EQ(w.byPosition(""), (Ids{id(first), "a", id(afterA), "b"}));
    EXPECT_EQ(w.byPosition("b"), (Ids{id(child), id(secondChild)}));
    EXPECT_EQ(child["parent"], "b");
    EXPECT_FALSE(first.contains("parent"));
}

void moveHonoursPreviousAndParent(TasksWorld& w) {
    for (const char* id : {"a", "b", "c"}) w.tasks.addTask("L1", {{"id", id}});
    const auto positionOf = [&](const char* id) { return w.tasks.task("L1", id).value()["position"]; };
    // A full copy of the task, including its position and modification time, for the comparison
    // after the first move.
    const Json aBefore = w.tasks.task("L1", "a").value();

    EXPECT_EQ(w.move("c", "previous=a"), 200);
    EXPECT_EQ(w.byPosition(""), (Ids{"a", "c", "b"}));
    // Moving c between a and b must not renumber a. A sync engine would otherwise see changes in
    // tasks nobody touched.
    EXPECT_EQ(w.tasks.task("L1", "a").value(), aBefore) << "only the moved task changes";

    EXPECT_EQ(w.move("b", ""), 200);
    EXPECT_EQ(w.byPosition(""), (Ids{"b", "a", "c"})) << "no previous: first among the siblings";

    // Taking c as a subtask removes it from the top level, so b and a are left there.
    EXPECT_EQ(w.move("c", "parent=a"), 200);
    EXPECT_EQ(w.byPosition(""), (Ids{"b", "a"}));
    EXPECT_EQ(w.byPosition("a"), Ids{"c"});
    EXPECT_EQ(w.tasks.task("L1", "c").value()["parent"], "a");

    EXPECT_EQ(w.move("b", "parent=a&previous=c"), 200);
    EXPECT_EQ(w.byPosition("a"), (Ids{"c", "b"}));

    // Without a parent the task leaves a's subtasks, and without a previous task it goes in front,
    // giving c, a. Task b stays under a.
    EXPECT_EQ(w.move("c", ""), 200);
    EXPECT_EQ(w.byPosition(""), (Ids{"c", "a"}));
    EXPECT_FALSE(w.tasks.task("L1", "c").value().contains("parent")) << "no parent: the top level";
    EXPECT_NE(positionOf("c"), positionOf("a"));
}

// The tasks cover the kinds of place a move can name: a subtask, a hidden task and a deleted one,
// next to ordinary siblings.
void moveRefusesPlacesTheTaskCannotTake(TasksWorld& w) {
    w.tasks.addTask("L1", {{"id", "a"}});
    w.tasks.addTask("L1", {{"id", "child"}, {"parent", "a"}});
    w.tasks.addTask("L1", {{"id", "b"}});
    w.tasks.addTask("L1", {{"id", "cleared"}, {"status", "completed"}, {"hidden", true}});
    w.tasks.addTask("L1", {{"id", "gone"}});
    // The rows about a deleted parent and a deleted task mean nothing unless this worked, so the
    // check stops here if it did not.
    ASSERT_EQ(w.send("DELETE", "/tasks/v1/lists/L1/tasks/gone").status, 204);

    struct Case {
        const char* task;
        const char* query;
        int status;
    };
    // The status depends on what is missing: a task or destination list that does not exist gives
    // 404, while a parent or previous task that cannot be used gives 400. The rows share one world
    // and run in order, so the accepted move of "cleared" comes after the refused ones.
    const Case cases[] = {
        {"b", "parent=nobody", 400},     // the parent must exist in the list
        {"b", "parent=gone", 400},       // a deleted task exists no more
        {"b", "parent=cleared", 400},    // nor may the parent be hidden
        {"b", "previous=cleared", 400},  // nor the previous sibling
        {"b", "previous=child", 400},    // previous must be a sibling under the new parent
        {"a", "parent=child", 400},      // a task cannot go under its own subtask
        {"a", "parent=a", 400},
        {"cleared", "parent=a", 400},    // completed and hidden: no nesting
        {"cleared", "previous=a", 400},  // and only the first place
        {"cleared", "", 200},
        {"gone", "", 404},
        {"b", "destinationTasklist=nowhere", 404},
    };
    for (const Case& c : cases) EXPECT_EQ(w.move(c.task, c.query), c.status) << c.task << "?" << c.query;
    // Insert applies the same rule to its parent as move does.
    EXPECT_EQ(w.send("POST", "/tasks/v1/lists/L1/tasks?parent=nobody", {{"title", "x"}}).status, 400);
}

void moveToAnotherListPlacesTheTaskThere(TasksWorld& w) {
    w.tasks.addTask("L1", {{"id", "t1"}});
    w.tasks.addTask("L2", {{"id", "p"}});
    w.tasks.addTask("L2", {{"id", "s"}, {"parent", "p"}});

    // Parent and previous are looked up in the destination list: p and s exist in L2 and not in
    // L1, where the task starts.
    EXPECT_EQ(w.move("t1", "destinationTasklist=L2&parent=p&previous=s"), 200);
    // The task leaves its old list, so this is a move and not a copy.
    EXPECT_EQ(w.listed(), Ids{});
    EXPECT_EQ(w.byPosition("p", "L2"), (Ids{"s", "t1"}));
}

void outputOnlyFieldsInABodyChangeNothing(TasksWorld& w) {
    w.tasks.addTask("L1", {{"id", "a"}});
    w.tasks.addTask("L1", {{"id", "b"}});
    const Json before = w.tasks.task("L1", "b").value();

    // Without this step the patch could carry the same time as the insert, and the strict
    // comparison of "updated" at the end would fail.
    w.clock->advance(std::chrono::seconds(1));
    // Only the title is writable here. The other fields are ignored without an error, so a client
    // may send back a whole task it has read.
    const Answer patched = w.send("PATCH", "/tasks/v1/lists/L1/tasks/b",
                                  {{"title", "renamed"},
                                   {"parent", "a"},
                                   {"position", "0"},
                                   {"hidden", true},
                                   {"id", "other"},
                                   {"updated", "2000-01-01T00:00:00.000Z"}});
    ASSERT_EQ(patched.status, 200);
    EXPECT_EQ(patched.body["title"], "renamed");
    EXPECT_EQ(patched.body["id"], "b");
    EXPECT_FALSE(patched.body.contains("parent"));
    EXPECT_FALSE(patched.body.contains("hidden"));
    EXPECT_EQ(patched.body["position"], before["position"]);
    // The server sets its own time, so the value from the year 2000 in the body has no effect.
    EXPECT_GT(patched.body["updated"].get<std::string>(), before["updated"].get<std::string>());
}

void updatedMinComparesInstants(TasksWorld& w) {
    w.tasks.addTask("L1", {{"id", "ten"}, {"updated", "2025-03-04T10:00:00.000Z"}});
    w.tasks.addTask("L1", {{"id", "half-past"}, {"updated", "2025-03-04T10:30:00.000Z"}});

    struct Case {
        const char* updatedMin;
        Ids expected;
    };
    // The "+" of an offset is written %2B because a plain "+" in a query can be read as a space.
    // Fractions count: 10:00:00.001 already excludes "ten", and 10:30:00.5 excludes "half-past" as
    // well. Lower-case "t" and "z" are valid separators.
    const Case cases[] = {
        // 10:15 UTC, though as text it sorts after both timestamps.
        {"2025-03-04T11:15:00%2B01:00", {"half-past"}},
        // 10:00 UTC, though as text it sorts before both: the bound is inclusive.
        {"2025-03-04T05:00:00-05:00", {"ten", "half-past"}},
        {"2025-03-04T10:00:00.001Z", {"half-past"}},
        {"2025-03-04t10:30:00z", {"half-past"}},
        {"2025-03-04T10:30:00.5Z", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(w.listed(std::string("updatedMin=") + c.updatedMin), c.expected) << c.updatedMin;
    // A lower bound needs a full timestamp: a bare date and a time without an offset are both
    // refused.
    for (const char* bad : {"yesterday", "2025-03-04", "2025-03-04T10:00:00"})
        EXPECT_EQ(w.send("GET", std::string("/tasks/v1/lists/L1/tasks?updatedMin=") + bad).status, 400)
            << bad;
}

void listPagesHoldTwentyTasksUnlessMaxResultsAsksForUpToAHundred(TasksWorld& w) {
    // 130 tasks are more than the largest page holds, so both the default of 20 and the limit of
    // 100 cut the list short.
    for (int i = 0; i < 130; ++i) w.tasks.addTask("L1", {{"id", "t" + std::to_string(i)}});

    const Answer first = w.send("GET", "/tasks/v1/lists/L1/tasks");
    EXPECT_EQ(first.body["items"].size(), 20u);
    ASSERT_TRUE(first.body.contains("nextPageToken"));
    EXPECT_EQ(w.send("GET", "/tasks/v1/lists/L1/tasks?maxResults=100").body["items"].size(), 100u);

    // The next page goes on after the first, whatever was added meanwhile.
    w.tasks.addTask("L1", {{"id", "late"}});
    const Answer second =
        w.send("GET", "/tasks/v1/lists/L1/tasks?pageToken=" + first.body["nextPageToken"].get<std::string>());
    // Tasks are numbered from 0, so t20 is the first one after a page of 20. The task added in
    // between neither shifts the page nor makes it repeat anything.
    EXPECT_EQ(second.body["items"][0]["id"], "t20");
}

// A named rule and the function that checks it. The name ends up in the test's name, so it must be
// unique and free of spaces and punctuation.
struct Row {
    const char* name;
    // The Google page and the rule the row copies.
    const char* citation;
    // Gets a world with the two empty lists and adds the tasks it needs itself.
    std::function<void(TasksWorld&)> check;
};

// The table drives the suite: a check function that is not entered here is never run.
const Row kRows[] = {
    {"DeletedTasksStayAndListOnlyWithShowDeleted",
     "Tasks API v1, Task resource: \"deleted\" flags a deleted task; tasks.list: showDeleted, default False",
     deletedTasksStayAndListOnlyWithShowDeleted},
    {"CompletedAndHiddenTasksFollowTheirFlagsAndDefaults",
     "Tasks API v1, tasks.list: showCompleted default True, showHidden default False",
     completedAndHiddenTasksFollowTheirFlagsAndDefaults},
    {"TasksCompletedInGoogleAppsListOnlyWithShowHidden",
     "Tasks API v1, tasks.list: showCompleted, \"showHidden must also be True to show tasks completed in "
     "first "
     "party clients, such as the web UI and Google's mobile apps\"",
     tasksCompletedInGoogleAppsListOnlyWithShowHidden},
    {"ClearHidesTheCompletedTasks",
     "Tasks API v1, tasks.clear: completed tasks are marked 'hidden' and no longer returned by default; the "
     "response body is empty",
     clearHidesTheCompletedTasks},
    {"DueKeepsOnlyTheDate",
     "Tasks API v1, Task resource: \"due\" records only date information; the time portion of the timestamp "
     "is "
     "discarded when setting the due date",
     dueKeepsOnlyTheDate},
    {"CompletedIsSetOnCompletionAndClearedOnReopening",
     "Tasks API v1, Task resource: \"completed\" is the completion date, omitted if the task has not been "
     "completed; \"status\" is either \"needsAction\" or \"completed\"",
     completedIsSetOnCompletionAndClearedOnReopening},
    {"InsertPlacesByParentAndPrevious",
     "Tasks API v1, tasks.insert: parent omitted for the top level, previous omitted for the first position "
     "among its siblings",
     insertPlacesByParentAndPrevious},
    {"MoveHonoursPreviousAndParent",
     "Tasks API v1, tasks.move: parent omitted moves to the top level, previous omitted moves to the first "
     "position among its siblings; Task resource: \"position\" orders siblings lexicographically; Order "
     "Tasks "
     "guide",
     moveHonoursPreviousAndParent},
    {"MoveRefusesPlacesTheTaskCannotTake",
     "Tasks API v1, tasks.move: the parent and the previous task must exist in the task list and can not be "
     "hidden; completed hidden tasks cannot be nested and only go to position 0",
     moveRefusesPlacesTheTaskCannotTake},
    {"MoveToAnotherListPlacesTheTaskThere",
     "Tasks API v1, tasks.move: with destinationTasklist the task is moved from tasklist to that list",
     moveToAnotherListPlacesTheTaskThere},
    {"OutputOnlyFieldsInABodyChangeNothing",
     "Tasks API v1, Task resource: parent, position, hidden and updated are output only; use move to change "
     "parent or position",
     outputOnlyFieldsInABodyChangeNothing},
    {"UpdatedMinComparesInstants",
     "Tasks API v1, tasks.list: updatedMin is a lower bound for the last modification time as an RFC 3339 "
     "timestamp (RFC 3339 section 5.6: offsets and fractions)",
     updatedMinComparesInstants},
    {"ListPagesHoldTwentyTasksUnlessMaxResultsAsksForUpToAHundred",
     "Tasks API v1, tasks.list: maxResults, default 20, max allowed 100",
     listPagesHoldTwentyTasksUnlessMaxResultsAsksForUpToAHundred},
};

// Makes GoogleTest print a row by its name; it has to stay in the same namespace as Row to be
// found.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class TasksConformance : public ::testing::TestWithParam<Row> {};

// Runs once per row. The citation is attached to any failure inside the check, so the report names
// the rule that was broken.
TEST_P(TasksConformance, FakeFollowsGooglesDocumentation) {
    const Row& row = GetParam();
    SCOPED_TRACE(row.citation);
    // Created inside the test body, so the server, its lists and the clock are gone before the
    // next row starts.
    TasksWorld world;
    row.check(world);
}

INSTANTIATE_TEST_SUITE_P(FakeGoogleTasks, TasksConformance, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // Replaces GoogleTest's default numbering, so a single rule can be
                             // picked by name in a test filter.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace orvu::test
