/*
 * Serves two paged GET listings out of vectors that a test fills. The constructor registers both
 * routes, and their handlers pass the matching vector to one shared paging function under the
 * FakeGoogle mutex, which the setters take too. A page token carries the index of the next record,
 * so nothing is remembered between requests.
 */
#include "Support/FakeGoogle/FakeGoogleDirectory.h"

#include <algorithm>

namespace orvu::test {

namespace {

constexpr const char* kPagePrefix = "dirpage-";

}  // namespace

FakeGoogleDirectory::FakeGoogleDirectory(FakeGoogle& google) : m_google(google) {
    google.authorizedRoute("GET", kRoomsPath, [this](const RecordedRequest& request) {
        std::lock_guard lock(m_google.mutex());
        return page(request, m_rooms, "items");
    });
    google.authorizedRoute("GET", kBuildingsPath, [this](const RecordedRequest& request) {
        std::lock_guard lock(m_google.mutex());
        return page(request, m_buildings, "buildings");
    });
}

FakeGoogleDirectory::~FakeGoogleDirectory() {
    m_google.server().stop();
}

void FakeGoogleDirectory::addRoom(nlohmann::json room) {
    std::lock_guard lock(m_google.mutex());
    m_rooms.push_back(std::move(room));
}

void FakeGoogleDirectory::addBuilding(nlohmann::json building) {
    std::lock_guard lock(m_google.mutex());
    m_buildings.push_back(std::move(building));
}

void FakeGoogleDirectory::setPageSize(int records) {
    std::lock_guard lock(m_google.mutex());
    // A size of 0 would make each page end where it began, and its token would point at the same
    // place again.
    m_pageSize = std::max(1, records);
}

void FakeGoogleDirectory::setDirectoryAvailable(bool available) {
    std::lock_guard lock(m_google.mutex());
    m_available = available;
}

// Takes no lock itself: the caller must hold the mutex.
Reply FakeGoogleDirectory::page(const RecordedRequest& request, const std::vector<nlohmann::json>& records,
                                const char* key) const {
    if (!m_available) return FakeGoogle::googleError(404, "notFound", "Resource Not Found: my_customer");
    std::size_t size = static_cast<std::size_t>(m_pageSize);
    if (const std::string max = request.queryItem("maxResults"); !max.empty())
        size = std::min(size, static_cast<std::size_t>(std::stoul(max)));
    // A missing token, or one without the prefix, starts at the first record. An index past the
    // end is clamped, so the iterators below stay in range.
    std::size_t start = 0;
    if (const std::string token = request.queryItem("pageToken"); token.rfind(kPagePrefix, 0) == 0)
        start = std::min(
            records.size(),
            static_cast<std::size_t>(std::stoul(token.substr(std::char_traits<char>::length(kPagePrefix)))));
    const std::size_t end = std::min(start + size, records.size());
    nlohmann::json body = {{"kind", "admin#directory#resources#list"}};
    if (end > start) body[key] = std::vector<nlohmann::json>(records.begin() + start, records.begin() + end);
    // With 5 records and a size of 2 the tokens are dirpage-2 and dirpage-4, and the third page
    // has one record and no token.
    if (end < records.size()) body["nextPageToken"] = kPagePrefix + std::to_string(end);
    return Reply::json(200, body.dump());
}

}  // namespace orvu::test
