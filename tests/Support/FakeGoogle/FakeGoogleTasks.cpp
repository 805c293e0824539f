/*
 * Answers a set of HTTP routes for task lists from state held in memory. The constructor registers
 * the routes on the shared FakeGoogle. Each handler locks its mutex, finds the list or task,
 * checks the request with the free helpers and replies with JSON or an error. Tasks are kept as
 * plain JSON objects in m_lists, and checkPlacement has to accept a requested parent and previous
 * before place writes them. Test code seeds and reads the same state under the same mutex, which
 * must let one thread lock it again, because addTask calls childOrder while holding it.
 */
#include "Support/FakeGoogle/FakeGoogleTasks.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>
#include <set>

#include "Support/FakeGoogle/Rfc3339.h"

namespace orvu::test {

namespace {

// pageOf writes this prefix before a storage index and pageStart expects it back, so both have to
// use the same constant.
constexpr const char* kPagePrefix = "page-";
constexpr int kDefaultTaskResults = 20;
constexpr int kMaxTaskResults = 100;
constexpr int kDefaultListResults = 1000;
constexpr int kMaxListResults = 1000;

// Positions are 20-digit decimal texts, so that their text order is their
// number order. New siblings start in the middle and step far apart.
constexpr std::uint64_t kFirstPosition = std::uint64_t{1} << 62;
// The gap of 2^32 can be halved 32 times before neighbours are adjacent, so 32 tasks fit one after
// another behind the same sibling before place has to renumber.
constexpr std::uint64_t kPositionStep = std::uint64_t{1} << 32;
// Stands in for the upper neighbour when a task goes last, so the room above the last sibling is
// measured without overflow.
constexpr std::uint64_t kLastPosition = std::numeric_limits<std::uint64_t>::max();

// "deleted" is not in this set: a patch may set it, while insertTask removes it again after
// applyBody.
const std::set<std::string> kOutputOnlyFields = {"id",       "kind",        "etag",          "updated",
                                                 "selfLink", "parent",      "position",      "hidden",
                                                 "links",    "webViewLink", "assignmentInfo"};

// The page of a task in Google Tasks, which Google gives with every task.
std::string webViewLinkOf(const std::string& id) {
    return "https://tasks.google.com/task/" + id;
}

// The same reply serves an unknown list, an unknown task and a deleted task, so a client cannot
// tell them apart.
Reply notFound() {
    return FakeGoogle::googleError(404, "notFound", "Not Found");
}

Reply invalid(const std::string& message) {
    return FakeGoogle::googleError(400, "invalid", message);
}

using rfc3339::formatInstant;
using rfc3339::parseRfc3339;
using rfc3339::Timestamp;

// A due date as Google keeps it: the date written in the timestamp, at
// midnight UTC.
std::string dueDateOf(const Timestamp& timestamp) {
    // The day is taken as written and not converted first: "2025-03-04T23:30:00-05:00" becomes
    // March 4 at midnight UTC, although that instant already falls on March 5 in UTC.
    return formatInstant(rfc3339::midnightOfWrittenDate(timestamp));
}

// Gives nothing for a field that is absent, not a string or not a readable timestamp, so callers
// have to decide what such a task means to them.
std::optional<std::int64_t> instantOf(const nlohmann::json& task, const char* field) {
    const auto found = task.find(field);
    if (found == task.end() || !found->is_string()) return std::nullopt;
    const auto parsed = parseRfc3339(found->get<std::string>());
    return parsed ? std::optional<std::int64_t>(parsed->epochMs) : std::nullopt;
}

// An absent member and one that is not a string both read as empty text. The code relies on this
// for "parent": a task without one compares equal to "", the top level.
std::string textOf(const nlohmann::json& task, const char* field) {
    const auto found = task.find(field);
    return found != task.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A missing flag counts as false, so tasks need no "deleted" or "hidden" member until one is set.
bool flagOf(const nlohmann::json& task, const char* field) {
    const auto found = task.find(field);
    return found != task.end() && found->is_boolean() && found->get<bool>();
}

bool isLive(const nlohmann::json& task) {
    return !flagOf(task, "deleted");
}

bool isCompleted(const nlohmann::json& task) {
    return textOf(task, "status") == "completed";
}

std::string formatPosition(std::uint64_t position) {
    char text[24];
    // Twenty digits hold the largest 64-bit value, 18446744073709551615, and the zero padding
    // makes 5 sort before 10 as text. The buffer of 24 leaves room for the terminator.
    std::snprintf(text, sizeof text, "%020llu", static_cast<unsigned long long>(position));
    return text;
}

std::uint64_t positionOf(const nlohmann::json& task) {
    const std::string text = textOf(task, "position");
    // std::stoull throws on text that is not a number. Stored positions come from formatPosition
    // alone, since addTask drops a seeded one and applyBody ignores one in a body.
    return text.empty() ? 0 : std::stoull(text);
}

// A boolean query parameter: its value, `fallback` when absent, nothing when
// it is neither "true" nor "false".
std::optional<bool> flagParameter(const RecordedRequest& request, const char* name, bool fallback) {
    const std::string text = request.queryItem(name);
    // A parameter given with an empty value is treated like an absent one.
    if (text.empty()) return fallback;
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// The page size a listing answers with, or nothing when maxResults is no
// positive number.
std::optional<std::size_t> pageLimit(const RecordedRequest& request, int fallback, int maximum, int knob) {
    int asked = fallback;
    if (const std::string text = request.queryItem("maxResults"); !text.empty()) {
        // At most nine digits are accepted, so the value stays below 1,000,000,000 and std::stoi
        // cannot overflow. Signs and spaces are refused as well. The cast is needed because
        // std::isdigit is undefined for negative char values.
        if (text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c));
            }))
            return std::nullopt;
        asked = std::stoi(text);
        if (asked <= 0) return std::nullopt;
    }
    // The smallest of the three wins. With the knob at 100, a request for 250 tasks gets 100; with
    // the knob at 2, a request without maxResults gets 2. The result is at least 1, since asked is
    // positive here and setPageSize keeps the knob at 1 or more.
    return static_cast<std::size_t>(std::min({asked, maximum, knob}));
}

// Where a page token says to go on, or nothing for a token the fake never gave.
std::optional<std::size_t> pageStart(const RecordedRequest& request) {
    const std::string token = request.queryItem("pageToken");
    if (token.empty()) return 0;
    const std::size_t prefix = std::char_traits<char>::length(kPagePrefix);
    // The length is checked before the digits are converted, so std::stoul sees one to nine digits
    // and cannot throw. A bare "page-" is refused too.
    if (token.rfind(kPagePrefix, 0) != 0 || token.size() == prefix || token.size() > prefix + 9 ||
        !std::all_of(token.begin() + static_cast<std::ptrdiff_t>(prefix), token.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return static_cast<std::size_t>(std::stoul(token.substr(prefix)));
}

// One page of the records at storage indexes from `start` on that `keep`
// accepts; the next page token names the storage index after the last record.
template <typename Keep>
nlohmann::json pageOf(const std::vector<nlohmann::json>& records, std::size_t start, std::size_t limit,
                      const char* kind, Keep keep) {
    // Example with a limit of 2 and records A, B, C, D of which B is filtered out: the page holds
    // A and C, the loop stops at index 3, and since D is accepted the token is "page-3". The limit
    // must be at least 1, or the token would name its own start again and paging would not end.
    nlohmann::json body = {{"kind", kind}};
    nlohmann::json items = nlohmann::json::array();
    std::size_t index = start;
    for (; index < records.size() && items.size() < limit; ++index)
        if (keep(records[index])) items.push_back(records[index]);
    // An empty page has no "items" member at all, so clients have to cope with its absence.
    if (!items.empty()) body["items"] = std::move(items);
    // Looks ahead with the same filter, so a token is given only when a later record would be
    // listed. The index is clamped because a token may name a place past the end, and an iterator
    // beyond end() would be undefined.
    const bool more = std::any_of(
        records.begin() + static_cast<std::ptrdiff_t>(std::min(index, records.size())), records.end(), keep);
    if (more) body["nextPageToken"] = kPagePrefix + std::to_string(index);
    return body;
}

// Copies the writable members of `body` onto `task`: null removes a member,
// output-only members are ignored, "due" keeps only its written date. Ends the
// task's completion as its status says, stamping `now`. An error reply for a
// value Google refuses.
std::optional<Reply> applyBody(nlohmann::json& task, const nlohmann::json& body, const std::string& now) {
    // Members are applied one by one, so a refusal can leave `task` partly changed. Callers
    // therefore pass a copy or a task not yet stored, and drop it on an error.
    for (const auto& [key, value] : body.items()) {
        if (kOutputOnlyFields.count(key) != 0) continue;
        if (value.is_null()) {
            task.erase(key);
            continue;
        }
        if (key == "due" || key == "completed") {
            const auto parsed = value.is_string() ? parseRfc3339(value.get<std::string>()) : std::nullopt;
            if (!parsed) return invalid("Invalid value for: " + key);
            // A due date is cut to its day, whereas a completion time keeps its instant and only
            // loses the offset it was written with.
            task[key] = key == "due" ? dueDateOf(*parsed) : formatInstant(parsed->epochMs);
        } else if (key == "status") {
            if (!value.is_string() || (value != "needsAction" && value != "completed"))
                return invalid("Invalid value for: status");
            task[key] = value;
        } else if (key == "deleted") {
            if (!value.is_boolean()) return invalid("Invalid value for: deleted");
            task[key] = value;
        } else {
            task[key] = value;
        }
    }
    // Runs after all members are applied, so the result does not depend on their order in the
    // body. A null status was erased above and becomes "needsAction" here.
    if (!task.contains("status")) task["status"] = "needsAction";
    if (isCompleted(task)) {
        // A completion time already present is kept, so sending "completed" again does not move
        // it. Sending a null "completed" for a completed task stamps it anew.
        if (!task.contains("completed")) task["completed"] = now;
    } else {
        task.erase("completed");
    }
    return std::nullopt;
}

}  // namespace

FakeGoogleTasks::FakeGoogleTasks(FakeGoogle& google) : m_google(google) {
    // The handlers capture `this`, so the object has to stay at its address while the routes
    // exist. The path patterns' groups arrive as pathCaptures: 0 is the list and 1, where there is
    // one, the task.
    google.authorizedRoute("GET", kListsPath, [this](const RecordedRequest& r) { return listLists(r); });
    google.authorizedRoute("GET", kTasksPattern, [this](const RecordedRequest& r) { return listTasks(r); });
    google.authorizedRoute("POST", kTasksPattern, [this](const RecordedRequest& r) { return insertTask(r); });
    google.authorizedRoute("PATCH", kTaskPattern, [this](const RecordedRequest& r) { return patchTask(r); });
    google.authorizedRoute("DELETE", kTaskPattern,
                           [this](const RecordedRequest& r) { return deleteTask(r); });
    google.authorizedRoute("POST", kMovePattern, [this](const RecordedRequest& r) { return moveTask(r); });
    google.authorizedRoute("POST", kClearPattern, [this](const RecordedRequest& r) { return clearList(r); });
}

FakeGoogleTasks::~FakeGoogleTasks() {
    // Called without holding the mutex: a handler still running needs it to finish, and waiting
    // for that handler with the lock held would deadlock. The FakeGoogle is held by reference and
    // has to outlive this object.
    m_google.server().stop();
}

void FakeGoogleTasks::addList(const std::string& id, const std::string& title) {
    std::lock_guard lock(m_google.mutex());
    // Tested before m_lists[id] creates the entry, so an identifier enters the order once. Adding
    // a known list again changes its title and keeps its tasks.
    if (m_lists.count(id) == 0) m_listOrder.push_back(id);
    m_lists[id].title = title;
}

void FakeGoogleTasks::addTask(const std::string& listID, nlohmann::json task) {
    std::lock_guard lock(m_google.mutex());
    // Seeding into an unknown list creates it with an empty title.
    if (m_lists.count(listID) == 0) m_listOrder.push_back(listID);
    TaskList& list = m_lists[listID];
    if (!task.contains("kind")) task["kind"] = "tasks#task";
    if (!task.contains("status")) task["status"] = "needsAction";
    if (!task.contains("updated")) task["updated"] = nextTimestamp();
    if (!task.contains("webViewLink")) task["webViewLink"] = webViewLinkOf(textOf(task, "id"));
    // Keeps status and completion time consistent in seeds as applyBody does for requests, except
    // that a missing time is taken from "updated".
    if (!isCompleted(task))
        task.erase("completed");
    else if (!task.contains("completed"))
        task["completed"] = textOf(task, "updated");
    if (const auto due = parseRfc3339(textOf(task, "due"))) task["due"] = dueDateOf(*due);
    task.erase("position");
    // After the last sibling: the seed order is the sibling order.
    const std::vector<std::string> siblings = childOrder(listID, textOf(task, "parent"));
    // Seeds skip checkPlacement, so the parent is stored as given. Placing comes before push_back,
    // which may move the stored tasks in memory.
    place(list, task, {textOf(task, "parent"), siblings.empty() ? std::string() : siblings.back()});
    list.tasks.push_back(std::move(task));
}

void FakeGoogleTasks::completeInGoogleApp(const std::string& listID, const std::string& taskID) {
    std::lock_guard lock(m_google.mutex());
    // An unknown or already deleted task leaves the state as it is.
    nlohmann::json* task = liveTask(listID, taskID);
    if (!task) return;
    const std::string now = nextTimestamp();
    (*task)["status"] = "completed";
    (*task)["completed"] = now;
    (*task)["hidden"] = true;
    (*task)["updated"] = now;
}

std::vector<nlohmann::json> FakeGoogleTasks::tasks(const std::string& listID) const {
    std::lock_guard lock(m_google.mutex());
    const auto found = m_lists.find(listID);
    // Returns copies, so a test can look at them after the lock is released while requests go on
    // changing the list.
    return found == m_lists.end() ? std::vector<nlohmann::json>{} : found->second.tasks;
}

std::optional<nlohmann::json> FakeGoogleTasks::task(const std::string& listID,
                                                    const std::string& taskID) const {
    std::lock_guard lock(m_google.mutex());
    const auto found = m_lists.find(listID);
    if (found == m_lists.end()) return std::nullopt;
    for (const nlohmann::json& task : found->second.tasks)
        if (textOf(task, "id") == taskID) return task;
    return std::nullopt;
}

std::vector<std::string> FakeGoogleTasks::childOrder(const std::string& listID,
                                                     const std::string& parentID) const {
    std::lock_guard lock(m_google.mutex());
    const auto found = m_lists.find(listID);
    if (found == m_lists.end()) return {};
    // Pointers avoid copying each task while sorting; they are valid because the lock keeps the
    // list unchanged until the identifiers are copied out. Hidden tasks are included, as they keep
    // their place among the siblings.
    std::vector<const nlohmann::json*> children;
    for (const nlohmann::json& task : found->second.tasks)
        if (isLive(task) && textOf(task, "parent") == parentID) children.push_back(&task);
    std::stable_sort(children.begin(), children.end(), [](const nlohmann::json* a, const nlohmann::json* b) {
        return textOf(*a, "position") < textOf(*b, "position");
    });
    std::vector<std::string> ids;
    for (const nlohmann::json* child : children) ids.push_back(textOf(*child, "id"));
    return ids;
}

int FakeGoogleTasks::pageSize() const {
    std::lock_guard lock(m_google.mutex());
    return m_pageSize;
}

void FakeGoogleTasks::setPageSize(int records) {
    std::lock_guard lock(m_google.mutex());
    // Zero or a negative size becomes 1, because pageOf needs room for at least one record to make
    // progress.
    m_pageSize = std::max(1, records);
}

std::string FakeGoogleTasks::nextTimestamp() {
    return m_google.nowText();
}

// The pointer leads into the list's vector: use it only while the lock is held, and not after a
// task is added to or removed from that list.
nlohmann::json* FakeGoogleTasks::liveTask(const std::string& listID, const std::string& taskID) {
    const auto list = m_lists.find(listID);
    if (list == m_lists.end()) return nullptr;
    for (nlohmann::json& task : list->second.tasks)
        if (textOf(task, "id") == taskID) return isLive(task) ? &task : nullptr;
    return nullptr;
}

std::optional<Reply> FakeGoogleTasks::checkPlacement(TaskList& list, const nlohmann::json& task,
                                                     const Placement& placement) const {
    const std::string id = textOf(task, "id");
    // Searches the list the task is going to, which in a move may differ from the one it is in.
    // Deleted tasks count as absent.
    const auto findLive = [&list](const std::string& wanted) -> const nlohmann::json* {
        for (const nlohmann::json& candidate : list.tasks)
            if (textOf(candidate, "id") == wanted && isLive(candidate)) return &candidate;
        return nullptr;
    };
    // With both names empty such a task passes, since place then puts it first at the top level.
    if (flagOf(task, "hidden") && isCompleted(task) &&
        (!placement.parent.empty() || !placement.previous.empty()))
        return invalid("A completed hidden task can only be the first task of the top level");
    if (!placement.parent.empty()) {
        const nlohmann::json* parent = findLive(placement.parent);
        if (!parent || flagOf(*parent, "hidden")) return invalid("Invalid parent task");
        // The new parent may not be the task itself or one of its descendants.
        for (const nlohmann::json* ancestor = parent; ancestor;
             ancestor = textOf(*ancestor, "parent").empty() ? nullptr : findLive(textOf(*ancestor, "parent")))
            if (textOf(*ancestor, "id") == id) return invalid("Invalid parent task");
    }
    if (!placement.previous.empty()) {
        const nlohmann::json* previous = findLive(placement.previous);
        // Comparing the parents as text covers the top level too: both sides are then empty. A
        // task cannot be placed after itself.
        if (!previous || flagOf(*previous, "hidden") || textOf(*previous, "id") == id ||
            textOf(*previous, "parent") != placement.parent)
            return invalid("Invalid previous task");
    }
    return std::nullopt;
}

void FakeGoogleTasks::place(TaskList& list, nlohmann::json& task, const Placement& placement) {
    const std::string id = textOf(task, "id");
    std::vector<nlohmann::json*> siblings;
    // On a move within a list, `task` is itself an element of list.tasks and must not count as its
    // own neighbour. The address test covers that case, and the identifier test covers a copy.
    for (nlohmann::json& candidate : list.tasks)
        if (&candidate != &task && isLive(candidate) && textOf(candidate, "parent") == placement.parent &&
            textOf(candidate, "id") != id)
            siblings.push_back(&candidate);
    std::stable_sort(siblings.begin(), siblings.end(), [](const nlohmann::json* a, const nlohmann::json* b) {
        return textOf(*a, "position") < textOf(*b, "position");
    });
    std::size_t index = 0;  // where the task goes among the siblings
    if (!placement.previous.empty()) {
        const auto previous = std::find_if(siblings.begin(), siblings.end(), [&](const nlohmann::json* s) {
            return textOf(*s, "id") == placement.previous;
        });
        // A `previous` that is not among the siblings puts the task at the end. An empty one
        // leaves the index at 0, ahead of hidden siblings too.
        index = previous == siblings.end() ? siblings.size()
                                           : static_cast<std::size_t>(previous - siblings.begin()) + 1;
    }

    // A placement without a parent moves the task to the top level, even if it had a parent
    // before.
    if (placement.parent.empty())
        task.erase("parent");
    else
        task["parent"] = placement.parent;

    // The position is picked from the room around the index. Alone, the task gets 2^62; first or
    // last, it goes one step of 2^32 outside the end sibling if that fits; otherwise it goes
    // halfway between the bounds. Between 100 and 103 that gives 101, while between 100 and 101
    // nothing is free and `position` stays unset.
    const bool hasLower = index > 0;
    const bool hasUpper = index < siblings.size();
    const std::uint64_t lower = hasLower ? positionOf(*siblings[index - 1]) : 0;
    const std::uint64_t upper = hasUpper ? positionOf(*siblings[index]) : kLastPosition;
    std::optional<std::uint64_t> position;
    if (!hasLower && !hasUpper)
        position = kFirstPosition;
    else if (!hasLower && upper >= kPositionStep)
        position = upper - kPositionStep;
    else if (!hasUpper && kLastPosition - lower >= kPositionStep)
        position = lower + kPositionStep;
    else if (upper - lower >= 2)
        position = lower + (upper - lower) / 2;
    if (position) {
        task["position"] = formatPosition(*position);
        return;
    }

    // No room between the neighbours: renumber the siblings, which changes them.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), &task);
    const std::string now = nextTimestamp();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        const std::string renumbered = formatPosition(kFirstPosition + i * kPositionStep);
        // Only siblings whose text really changes are marked, so a sync by updatedMin sees just
        // those. The placed task gets its own "updated" from the caller.
        if (siblings[i] != &task && textOf(*siblings[i], "position") != renumbered)
            (*siblings[i])["updated"] = now;
        (*siblings[i])["position"] = renumbered;
    }
}

Reply FakeGoogleTasks::listLists(const RecordedRequest& request) {
    std::lock_guard lock(m_google.mutex());
    const auto limit = pageLimit(request, kDefaultListResults, kMaxListResults, m_pageSize);
    if (!limit) return invalid("Invalid value for: maxResults");
    const auto start = pageStart(request);
    if (!start) return invalid("Invalid page token");
    std::vector<nlohmann::json> lists;
    // Walks m_listOrder because the map would sort by identifier. New lists are appended to it, so
    // the index in a page token keeps its meaning.
    for (const std::string& id : m_listOrder)
        lists.push_back({{"kind", "tasks#taskList"}, {"id", id}, {"title", m_lists[id].title}});
    return Reply::json(200, pageOf(lists, *start, *limit, "tasks#taskLists", [](const nlohmann::json&) {
                                return true;
                            }).dump());
}

Reply FakeGoogleTasks::listTasks(const RecordedRequest& request) {
    std::lock_guard lock(m_google.mutex());
    const auto found = m_lists.find(request.pathCaptures.at(0));
    if (found == m_lists.end()) return notFound();
    const auto showCompleted = flagParameter(request, "showCompleted", true);
    const auto showDeleted = flagParameter(request, "showDeleted", false);
    const auto showHidden = flagParameter(request, "showHidden", false);
    // These test whether each optional holds a value, not the flag itself: an empty one means the
    // text was neither "true" nor "false".
    if (!showCompleted || !showDeleted || !showHidden) return invalid("Invalid boolean value");
    std::optional<std::int64_t> updatedMin;
    if (const std::string text = request.queryItem("updatedMin"); !text.empty()) {
        const auto parsed = parseRfc3339(text);
        if (!parsed) return invalid("Invalid value for: updatedMin");
        updatedMin = parsed->epochMs;
    }
    const auto limit = pageLimit(request, kDefaultTaskResults, kMaxTaskResults, m_pageSize);
    if (!limit) return invalid("Invalid value for: maxResults");
    const auto start = pageStart(request);
    if (!start) return invalid("Invalid page token");

    const auto keep = [&](const nlohmann::json& task) {
        if (!*showDeleted && !isLive(task)) return false;
        if (!*showHidden && flagOf(task, "hidden")) return false;
        if (!*showCompleted && isCompleted(task)) return false;
        if (updatedMin) {
            const auto updated = instantOf(task, "updated");
            // A task whose "updated" cannot be read is left out once updatedMin is given. The
            // comparison is in milliseconds and inclusive, so a task changed exactly at updatedMin
            // is listed.
            if (!updated || *updated < *updatedMin) return false;
        }
        return true;
    };
    return Reply::json(200, pageOf(found->second.tasks, *start, *limit, "tasks#tasks", keep).dump());
}

Reply FakeGoogleTasks::insertTask(const RecordedRequest& request) {
    std::lock_guard lock(m_google.mutex());
    const auto found = m_lists.find(request.pathCaptures.at(0));
    if (found == m_lists.end()) return notFound();
    // With exceptions turned off, malformed text yields a discarded value that is not an object,
    // so it gets the same reply as valid JSON of another type.
    const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object()) return FakeGoogle::googleError(400, "parseError", "Parse Error");
    const std::string id = "task-" + std::to_string(m_nextID);
    nlohmann::json task = {{"kind", "tasks#task"}, {"id", id}, {"webViewLink", webViewLinkOf(id)}};
    const std::string now = nextTimestamp();
    if (auto refused = applyBody(task, body, now)) return *refused;
    // The body may have carried "deleted", which applyBody copies; a new task starts out live
    // regardless.
    task.erase("deleted");
    task["updated"] = now;
    const Placement placement{request.queryItem("parent"), request.queryItem("previous")};
    if (auto refused = checkPlacement(found->second, task, placement)) return *refused;
    // Counted only after the checks have passed, so a refused insert uses up no identifier.
    ++m_nextID;
    place(found->second, task, placement);
    found->second.tasks.push_back(task);
    return Reply::json(200, task.dump());
}

Reply FakeGoogleTasks::patchTask(const RecordedRequest& request) {
    std::lock_guard lock(m_google.mutex());
    nlohmann::json* task = liveTask(request.pathCaptures.at(0), request.pathCaptures.at(1));
    if (!task) return notFound();
    const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object()) return FakeGoogle::googleError(400, "parseError", "Parse Error");
    // The body is applied to a copy that replaces the stored task only on success, so a refused
    // patch changes nothing. Parent and position stay as they are, because applyBody ignores both.
    nlohmann::json changed = *task;
    const std::string now = nextTimestamp();
    if (auto refused = applyBody(changed, body, now)) return *refused;
    changed["updated"] = now;
    *task = std::move(changed);
    return Reply::json(200, task->dump());
}

Reply FakeGoogleTasks::deleteTask(const RecordedRequest& request) {
    std::lock_guard lock(m_google.mutex());
    // The record is marked and not erased, so the storage indexes in page tokens already given out
    // still name the same tasks.
    nlohmann::json* task = liveTask(request.pathCaptures.at(0), request.pathCaptures.at(1));
    if (!task) return notFound();
    (*task)["deleted"] = true;
    (*task)["updated"] = nextTimestamp();
    return Reply::empty(204);
}

Reply FakeGoogleTasks::moveTask(const RecordedRequest& request) {
    std::lock_guard lock(m_google.mutex());
    const std::string sourceID = request.pathCaptures.at(0);
    nlohmann::json* found = liveTask(sourceID, request.pathCaptures.at(1));
    if (!found) return notFound();
    std::string destinationID = request.queryItem("destinationTasklist");
    // Without a destination the task stays in its list. Naming the source list explicitly takes
    // the same path below.
    if (destinationID.empty()) destinationID = sourceID;
    const auto destination = m_lists.find(destinationID);
    if (destination == m_lists.end()) return notFound();
    const Placement placement{request.queryItem("parent"), request.queryItem("previous")};
    // All checks come before the first change, so a refused move leaves both lists as they were.
    if (auto refused = checkPlacement(destination->second, *found, placement)) return *refused;

    // Within one list the stored task is changed in place and keeps its storage index; only its
    // position and parent differ.
    if (destinationID == sourceID) {
        place(destination->second, *found, placement);
        (*found)["updated"] = nextTimestamp();
        return Reply::json(200, found->dump());
    }
    // Copied before the erase, which shifts later tasks down and leaves `found` pointing at
    // another task or past the end. The task is found by address, so exactly this record goes.
    nlohmann::json task = *found;
    auto& sourceTasks = m_lists[sourceID].tasks;
    sourceTasks.erase(std::find_if(sourceTasks.begin(), sourceTasks.end(),
                                   [found](const nlohmann::json& candidate) { return &candidate == found; }));
    place(destination->second, task, placement);
    task["updated"] = nextTimestamp();
    destination->second.tasks.push_back(task);
    return Reply::json(200, task.dump());
}

Reply FakeGoogleTasks::clearList(const RecordedRequest& request) {
    std::lock_guard lock(m_google.mutex());
    const auto found = m_lists.find(request.pathCaptures.at(0));
    if (found == m_lists.end()) return notFound();
    const std::string now = nextTimestamp();
    for (nlohmann::json& task : found->second.tasks) {
        // Tasks already hidden are skipped so that they keep their "updated" and do not show up as
        // changed again.
        if (isLive(task) && isCompleted(task) && !flagOf(task, "hidden")) {
            task["hidden"] = true;
            task["updated"] = now;
        }
    }
    return Reply::empty(204);
}

}  // namespace orvu::test
