#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Support/FakeGoogle/FakeGoogle.h"

namespace orvu::test {

// The Google Tasks v1 routes on a FakeGoogle, behaving as Google documents
// them, so that a sync engine tested here meets what it will meet at Google:
//
// - tasks.list filters as documented: deleted tasks only with showDeleted=true
//   (default false), hidden tasks only with showHidden=true (default false),
//   completed tasks unless showCompleted=false (default true); each filter
//   applies on its own, so a completed hidden task needs both flags.
//   updatedMin keeps tasks modified at or after that instant, compared as
//   instants (RFC 3339 with any offset). maxResults defaults to 20 and is held
//   to 100 (and to pageSize(), a knob for paging tests). Page tokens name a
//   place in the list's storage, which only grows, so tasks added between two
//   pages are neither skipped nor repeated.
// - A deleted task stays, with "deleted": true and a new "updated"; writes to
//   it (patch, delete, move) answer 404.
// - A task moved to another list keeps its id and gets a new "updated" there;
//   the list it left keeps no trace of it, deleted or not.
// - "due" keeps only the date: the date written in the given timestamp,
//   stored and returned as midnight UTC ("2025-03-04T00:00:00.000Z").
// - "completed" is stamped when a task's status becomes "completed" (unless the
//   body gives one) and removed when it goes back to "needsAction"; a status
//   other than these two answers 400.
// - Output-only fields in a body ("id", "kind", "etag", "updated", "selfLink",
//   "parent", "position", "hidden", "links", "webViewLink", "assignmentInfo")
//   are ignored; parent and order change only through insert's and move's
//   "parent" and "previous".
// - Sibling order is the "position" text (lexicographic). Insert and move put
//   a task right after "previous", or first among the siblings without it;
//   only the placed task's position changes, unless its siblings' positions
//   have no room left, in which case they are renumbered and marked updated.
//   A parent or previous task must exist in the (destination) list and not be
//   hidden or deleted, previous must be a child of the new parent, and a
//   completed hidden task can only go to the top level's first place;
//   otherwise 400.
// - tasks.clear marks the list's completed tasks hidden.
// - Every task has its "webViewLink", its page in Google Tasks.
// Every route checks the bearer token. "updated" is the fake's time
// (FakeGoogle::nowText(), the test's clock) at the change. Thread-safe
// through FakeGoogle::mutex().
//
//   FakeGoogle google;
//   FakeGoogleTasks tasks(google);
//   tasks.addList("L1", "Groceries");
//   tasks.addTask("L1", {{"id", "t1"}, {"title", "Milk"}});
class FakeGoogleTasks {
public:
    static constexpr const char* kListsPath = "/tasks/v1/users/@me/lists";
    static constexpr const char* kTasksPattern = "/tasks/v1/lists/([^/]+)/tasks";
    static constexpr const char* kTaskPattern = "/tasks/v1/lists/([^/]+)/tasks/([^/]+)";
    static constexpr const char* kMovePattern = "/tasks/v1/lists/([^/]+)/tasks/([^/]+)/move";
    static constexpr const char* kClearPattern = "/tasks/v1/lists/([^/]+)/clear";

    explicit FakeGoogleTasks(FakeGoogle& google);
    // Its handlers read this fake's state: the server stops (a request
    // being answered ends first) before that state goes.
    ~FakeGoogleTasks();

    void addList(const std::string& id, const std::string& title);
    // Seeds a task as Google would hold it. The task needs an "id"; missing
    // "kind", "status" ("needsAction"), "updated" and "webViewLink" are
    // filled in, a "completed" is stamped for a completed task without one,
    // and the task is placed after its siblings (a given "position" is
    // replaced).
    void addTask(const std::string& listID, nlohmann::json task);
    // Completes a task the way Google's own apps do: completed and hidden at
    // once, so that only showHidden=true lists it.
    void completeInGoogleApp(const std::string& listID, const std::string& taskID);

    // The tasks of a list in storage order, deleted ones included; empty for
    // an unknown list.
    std::vector<nlohmann::json> tasks(const std::string& listID) const;
    std::optional<nlohmann::json> task(const std::string& listID, const std::string& taskID) const;
    // The identifiers of the live children of `parentID` ("" for the top
    // level) in position order.
    std::vector<std::string> childOrder(const std::string& listID, const std::string& parentID) const;

    int pageSize() const;
    void setPageSize(int records);

private:
    struct TaskList {
        std::string title;
        std::vector<nlohmann::json> tasks;
    };
    struct Placement {
        std::string parent;
        std::string previous;
    };

    Reply listLists(const RecordedRequest& request);
    Reply listTasks(const RecordedRequest& request);
    Reply insertTask(const RecordedRequest& request);
    Reply patchTask(const RecordedRequest& request);
    Reply deleteTask(const RecordedRequest& request);
    Reply moveTask(const RecordedRequest& request);
    Reply clearList(const RecordedRequest& request);

    // The live task a ".../lists/{list}/tasks/{task}" path names, or null.
    // Called with the state locked, as are the helpers below.
    nlohmann::json* liveTask(const std::string& listID, const std::string& taskID);
    // An error reply when `placement` is not allowed for `task` in `list`.
    std::optional<Reply> checkPlacement(TaskList& list, const nlohmann::json& task,
                                        const Placement& placement) const;
    // Sets "parent" and "position" of `task`, which is not yet among the
    // siblings in `list`.
    void place(TaskList& list, nlohmann::json& task, const Placement& placement);
    std::string nextTimestamp();

    FakeGoogle& m_google;
    std::vector<std::string> m_listOrder;
    std::map<std::string, TaskList> m_lists;
    int m_pageSize = 100;
    int m_nextID = 1;
};

}  // namespace orvu::test
