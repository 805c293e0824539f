#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Support/FakeGoogle/FakeGoogle.h"

namespace orvu::test {

// The Google Tasks v1 routes on a FakeGoogle: task lists and their tasks as
// JSON objects in list order. Listings page by pageSize() records (at most
// the request's maxResults), with "nextPageToken" while records remain;
// "updatedMin" keeps tasks whose "updated" is not earlier. Inserts put the
// new task first and stamp "id", "status" "needsAction" and "updated";
// patches merge the body (null removes a member); deletes answer 204 (404
// for an unknown task); moves change "parent" and, with destinationTasklist,
// the list. Every route checks the bearer token. Thread-safe through
// FakeGoogle::mutex().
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

    explicit FakeGoogleTasks(FakeGoogle& google);

    void addList(const std::string& id, const std::string& title);
    void addTask(const std::string& listID, nlohmann::json task);
    // The tasks of a list in order; empty for an unknown list.
    std::vector<nlohmann::json> tasks(const std::string& listID) const;

    int pageSize() const;
    void setPageSize(int records);

private:
    struct TaskList {
        std::string title;
        std::vector<nlohmann::json> tasks;
    };

    Reply listLists(const RecordedRequest& request);
    Reply listTasks(const RecordedRequest& request);
    Reply insertTask(const RecordedRequest& request);
    Reply patchTask(const RecordedRequest& request);
    Reply deleteTask(const RecordedRequest& request);
    Reply moveTask(const RecordedRequest& request);
    // The list and the task that a ".../lists/{list}/tasks/{task}" path names,
    // or null when either is unknown. Called with the state locked.
    std::pair<std::vector<nlohmann::json>*, std::vector<nlohmann::json>::iterator> taskAt(
        const RecordedRequest& request);
    // The page of `records` that `request` asks for.
    Reply page(const RecordedRequest& request, const std::vector<nlohmann::json>& records) const;
    std::string nextTimestamp();

    FakeGoogle& m_google;
    std::vector<std::string> m_listOrder;
    std::map<std::string, TaskList> m_lists;
    int m_pageSize = 100;
    int m_nextID = 1;
    int m_clockTick = 0;
};

}  // namespace orvu::test
