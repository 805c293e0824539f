#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Support/FakeGoogle/FakeGoogle.h"

namespace orvu::test {

// The Admin SDK Directory routes on a FakeGoogle that the room directory
// reads: the calendar resources (rooms) and the buildings of "my_customer",
// each a list of JSON records. A listing pages by pageSize() records (at most
// the request's maxResults) with "nextPageToken" while records remain; rooms
// come under "items", buildings under "buildings". With
// setDirectoryAvailable(false) both answer Google's 404. Routes check the
// bearer token. Thread-safe through FakeGoogle::mutex().
//
//   FakeGoogleDirectory directory(google);
//   directory.addRoom({{"resourceId", "r1"}, {"resourceEmail", "r1@resource.calendar.google.com"}});
class FakeGoogleDirectory {
public:
    static constexpr const char* kRoomsPath = "/admin/directory/v1/customer/my_customer/resources/calendars";
    static constexpr const char* kBuildingsPath =
        "/admin/directory/v1/customer/my_customer/resources/buildings";

    explicit FakeGoogleDirectory(FakeGoogle& google);
    // Its handlers read this fake's state: the server stops (a request
    // being answered ends first) before that state goes.
    ~FakeGoogleDirectory();

    void addRoom(nlohmann::json room);
    void addBuilding(nlohmann::json building);
    void setPageSize(int records);
    void setDirectoryAvailable(bool available);

private:
    Reply page(const RecordedRequest& request, const std::vector<nlohmann::json>& records,
               const char* key) const;

    FakeGoogle& m_google;
    std::vector<nlohmann::json> m_rooms;
    std::vector<nlohmann::json> m_buildings;
    int m_pageSize = 500;
    bool m_available = true;
};

}  // namespace orvu::test
