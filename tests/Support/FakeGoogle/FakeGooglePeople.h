#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Support/FakeGoogle/FakeGoogle.h"

namespace orvu::test {

// The People API v1 routes on a FakeGoogle, over person objects as Google
// sends them ({"resourceName", "names", "emailAddresses", "photos",
// "metadata", ...}), behaving as Google documents them:
//   GET /v1/people:searchContacts          contacts, {"results":[{"person"}]}
//   GET /v1/otherContacts:search           other contacts, same shape
//   GET /v1/otherContacts                  other contacts, {"otherContacts"} with
//                                          "nextPageToken" while more remain
//   GET /v1/people:searchDirectoryPeople   directory people, {"people"} with
//                                          "nextPageToken" while more remain
//   GET /v1/people/<id>                    one profile, 404 when unknown
// - Searches match prefix phrases: the query (ignoring ASCII letter case)
//   must begin at the start of a word of a searched field, so "foo name"
//   matches "fo", "foo n" and "nam" but not "oo n". Contacts and directory
//   people are searched in names, nicknames, e-mail addresses, phone numbers
//   and organisation names; other contacts in names, e-mail addresses and
//   phone numbers. An empty query (the warm-up Google asks clients to send
//   first) finds no one.
// - Page sizes: contact and other-contact searches give 10 when "pageSize" is
//   absent or 0 and at most 30; the directory search 100 by default and
//   accepts 1 to 500; the other-contacts list 100 by default and accepts 1 to
//   1000. A size outside these bounds answers 400.
// - "readMask" ("personFields" for a profile) is required (400 when absent or
//   empty, or naming no Person field) and honoured: a person comes back with
//   its "resourceName" and "etag" and only the asked fields that the method
//   documents (other-contact search: names, emailAddresses, phoneNumbers,
//   metadata).
// - The directory search requires "sources" (400 without one).
// - A page token is valid only with the parameters of the request that
//   received it; otherwise 400.
// Every route checks the bearer token. Empty result lists are left out of
// the answer, as Google leaves them out. Thread-safe through
// FakeGoogle::mutex().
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
    // Its handlers read this fake's state: the server stops (a request
    // being answered ends first) before that state goes.
    ~FakeGooglePeople();

    // A person with one name and one e-mail address.
    static nlohmann::json person(const std::string& resourceName, const std::string& displayName,
                                 const std::string& email);

    void addContact(nlohmann::json person);
    void addOtherContact(nlohmann::json person);
    void addDirectoryPerson(nlohmann::json person);
    // Served at /v1/<resourceName>.
    void addProfile(const std::string& resourceName, nlohmann::json person);

    // How one People method reads its parameters and shapes its answer.
    struct Method;

private:
    Reply search(const RecordedRequest& request, const Method& method,
                 const std::vector<nlohmann::json>& persons) const;
    Reply profile(const RecordedRequest& request) const;

    FakeGoogle& m_google;
    std::vector<nlohmann::json> m_contacts;
    std::vector<nlohmann::json> m_otherContacts;
    std::vector<nlohmann::json> m_directory;
    std::map<std::string, nlohmann::json> m_profiles;
    // Page tokens handed out, each with the parameters of the request it
    // belongs to.
    mutable std::map<std::string, std::string> m_issuedTokens;
};

}  // namespace orvu::test
