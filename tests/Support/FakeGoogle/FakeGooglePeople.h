#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Support/FakeGoogle/FakeGoogle.h"

namespace orvu::test {

// The People API v1 routes on a FakeGoogle, over person objects as Google
// sends them ({"resourceName", "names", "emailAddresses", "photos",
// "metadata", ...}):
//   GET /v1/people:searchContacts          contacts, as {"results":[{"person"}]}
//   GET /v1/otherContacts:search           other contacts, same shape
//   GET /v1/otherContacts                  other contacts, {"otherContacts"} paged by
//                                          "pageSize" with "nextPageToken" while more remain
//   GET /v1/people:searchDirectoryPeople   directory people, {"people"}
//   GET /v1/people/<id>                    one profile, 404 when unknown
// A search keeps the persons whose display names or e-mail addresses
// contain the query (ignoring ASCII letter case; an empty query keeps all),
// at most "pageSize" when given. Every route checks the bearer token.
// Thread-safe through FakeGoogle::mutex().
//
//   FakeGoogle google;
//   FakeGooglePeople people(google);
//   people.addContact(FakeGooglePeople::person("people/c1", "Ann Lee", "ann@x.com"));
class FakeGooglePeople {
public:
    static constexpr const char* kSearchContactsPath = "/v1/people:searchContacts";
    static constexpr const char* kSearchOtherContactsPath = "/v1/otherContacts:search";
    static constexpr const char* kOtherContactsPath = "/v1/otherContacts";
    static constexpr const char* kSearchDirectoryPath = "/v1/people:searchDirectoryPeople";
    static constexpr const char* kProfilePattern = "/v1/people/([A-Za-z0-9_-]+)";

    explicit FakeGooglePeople(FakeGoogle& google);

    // A person with one name and one e-mail address.
    static nlohmann::json person(const std::string& resourceName, const std::string& displayName,
                                 const std::string& email);

    void addContact(nlohmann::json person);
    void addOtherContact(nlohmann::json person);
    void addDirectoryPerson(nlohmann::json person);
    // Served at /v1/<resourceName>.
    void addProfile(const std::string& resourceName, nlohmann::json person);

private:
    Reply searchReply(const RecordedRequest& request, const std::vector<nlohmann::json>& persons,
                      const char* listKey, bool wrapInResults) const;
    Reply listOtherContacts(const RecordedRequest& request) const;
    Reply profile(const RecordedRequest& request) const;

    FakeGoogle& m_google;
    std::vector<nlohmann::json> m_contacts;
    std::vector<nlohmann::json> m_otherContacts;
    std::vector<nlohmann::json> m_directory;
    std::map<std::string, nlohmann::json> m_profiles;
};

}  // namespace orvu::test
