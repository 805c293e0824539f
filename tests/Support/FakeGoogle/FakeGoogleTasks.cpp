#include "Support/FakeGoogle/FakeGoogleTasks.h"

#include <algorithm>
#include <cstdio>

namespace orvu::test {

namespace {

constexpr const char* kPagePrefix = "page-";

std::size_t pageStart(const RecordedRequest& request) {
    const std::string token = request.queryItem("pageToken");
    if (token.rfind(kPagePrefix, 0) != 0) return 0;
    return static_cast<std::size_t>(std::stoul(token.substr(std::char_traits<char>::length(kPagePrefix))));
}

Reply notFound() {
    return FakeGoogle::googleError(404, "notFound", "Not Found");
}

}  // namespace

FakeGoogleTasks::FakeGoogleTasks(FakeGoogle& google) : m_google(google) {
    google.authorizedRoute("GET", kListsPath, [this](const RecordedRequest& r) { return listLists(r); });
    google.authorizedRoute("GET", kTasksPattern, [this](const RecordedRequest& r) { return listTasks(r); });
    google.authorizedRoute("POST", kTasksPattern, [this](const RecordedRequest& r) { return insertTask(r); });
    google.authorizedRoute("PATCH", kTaskPattern, [this](const RecordedRequest& r) { return patchTask(r); });
    google.authorizedRoute("DELETE", kTaskPattern,
                           [this](const RecordedRequest& r) { return deleteTask(r); });
    google.authorizedRoute("POST", kMovePattern, [this](const RecordedRequest& r) { return moveTask(r); });
}

void FakeGoogleTasks::addList(const std::string& id, const std::string& title) {
    std::lock_guard lock(m_google.mutex());
    if (m_lists.count(id) == 0) m_listOrder.push_back(id);
    m_lists[id].title = title;
}

void FakeGoogleTasks::addTask(const std::string& listID, nlohmann::json task) {
    std::lock_guard lock(m_google.mutex());
    if (m_lists.count(listID) == 0) m_listOrder.push_back(listID);
    m_lists[listID].tasks.push_back(std::move(task));
}

std::vector<nlohmann::json> FakeGoogleTasks::tasks(const std::string& listID) const {
    std::lock_guard lock(m_google.mutex());
    const auto found = m_lists.find(listID);
    return found == m_lists.end() ? std::vector<nlohmann::json>{} : found->second.tasks;
}

int FakeGoogleTasks::pageSize() const {
    std::lock_guard lock(m_google.mutex());
    return m_pageSize;
}

void FakeGoogleTasks::setPageSize(int records) {
    std::lock_guard lock(m_google.mutex());
    m_pageSize = std::max(1, records);
}

std::string FakeGoogleTasks::nextTimestamp() {
    ++m_clockTick;
    char text[32];
    std::snprintf(text, sizeof text, "2025-03-04T10:%02d:%02d.000Z", (m_clockTick / 60) % 60,
                  m_clockTick % 60);
    return text;
}

Reply FakeGoogleTasks::page(const RecordedRequest& request,
                            const std::vector<nlohmann::json>& records) const {
    std::size_t size = static_cast<std::size_t>(m_pageSize);
    if (const std::string max = request.queryItem("maxResults"); !max.empty())
        size = std::min(size, static_cast<std::size_t>(std::stoul(max)));
    const std::size_t start = std::min(pageStart(request), records.size());
    const std::size_t end = std::min(start + size, records.size());
    nlohmann::json body = {{"kind", "tasks#page"}};
    if (end > start)
        body["items"] = std::vector<nlohmann::json>(records.begin() + start, records.begin() + end);
    if (end < records.size()) body["nextPageToken"] = kPagePrefix + std::to_string(end);
    return Reply::json(200, body.dump());
}

Reply FakeGoogleTasks::listLists(const RecordedRequest& request) {
    std::lock_guard lock(m_google.mutex());
    std::vector<nlohmann::json> lists;
    for (const std::string& id : m_listOrder)
        lists.push_back({{"kind", "tasks#taskList"}, {"id", id}, {"title", m_lists[id].title}});
    return page(request, lists);
}

Reply FakeGoogleTasks::listTasks(const RecordedRequest& request) {
    std::lock_guard lock(m_google.mutex());
    const auto found = m_lists.find(request.pathCaptures.at(0));
    if (found == m_lists.end()) return notFound();
    const std::string updatedMin = request.queryItem("updatedMin");
    std::vector<nlohmann::json> selected;
    for (const nlohmann::json& task : found->second.tasks) {
        const std::string updated = task.value("updated", std::string());
        if (updatedMin.empty() || updated.substr(0, 19) >= updatedMin.substr(0, 19)) selected.push_back(task);
    }
    return page(request, selected);
}

Reply FakeGoogleTasks::insertTask(const RecordedRequest& request) {
    std::lock_guard lock(m_google.mutex());
    const auto found = m_lists.find(request.pathCaptures.at(0));
    if (found == m_lists.end()) return notFound();
    nlohmann::json task = nlohmann::json::parse(request.body, nullptr, false);
    if (!task.is_object()) return FakeGoogle::googleError(400, "parseError", "Parse Error");
    task["kind"] = "tasks#task";
    task["id"] = "task-" + std::to_string(m_nextID++);
    task["status"] = "needsAction";
    task["updated"] = nextTimestamp();
    if (const std::string parent = request.queryItem("parent"); !parent.empty()) task["parent"] = parent;
    found->second.tasks.insert(found->second.tasks.begin(), task);
    return Reply::json(200, task.dump());
}

std::pair<std::vector<nlohmann::json>*, std::vector<nlohmann::json>::iterator> FakeGoogleTasks::taskAt(
    const RecordedRequest& request) {
    const auto list = m_lists.find(request.pathCaptures.at(0));
    if (list == m_lists.end()) return {nullptr, {}};
    auto& tasks = list->second.tasks;
    const auto task = std::find_if(tasks.begin(), tasks.end(), [&](const nlohmann::json& t) {
        return t.value("id", "") == request.pathCaptures.at(1);
    });
    if (task == tasks.end()) return {nullptr, {}};
    return {&tasks, task};
}

Reply FakeGoogleTasks::patchTask(const RecordedRequest& request) {
    std::lock_guard lock(m_google.mutex());
    const auto [tasks, task] = taskAt(request);
    if (!tasks) return notFound();
    const nlohmann::json patch = nlohmann::json::parse(request.body, nullptr, false);
    if (!patch.is_object()) return FakeGoogle::googleError(400, "parseError", "Parse Error");
    task->merge_patch(patch);
    (*task)["updated"] = nextTimestamp();
    return Reply::json(200, task->dump());
}

Reply FakeGoogleTasks::deleteTask(const RecordedRequest& request) {
    std::lock_guard lock(m_google.mutex());
    const auto [tasks, task] = taskAt(request);
    if (!tasks) return notFound();
    tasks->erase(task);
    return Reply::empty(204);
}

Reply FakeGoogleTasks::moveTask(const RecordedRequest& request) {
    std::lock_guard lock(m_google.mutex());
    const auto [tasks, found] = taskAt(request);
    if (!tasks) return notFound();
    const std::string destination = request.queryItem("destinationTasklist");
    if (!destination.empty() && m_lists.count(destination) == 0) return notFound();
    nlohmann::json task = *found;
    tasks->erase(found);
    if (const std::string parent = request.queryItem("parent"); !parent.empty())
        task["parent"] = parent;
    else
        task.erase("parent");
    task["updated"] = nextTimestamp();
    auto& target = destination.empty() ? *tasks : m_lists[destination].tasks;
    target.insert(target.begin(), task);
    return Reply::json(200, task.dump());
}

}  // namespace orvu::test
