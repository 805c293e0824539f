// The fake People API against Google's documentation: one row per documented
// behaviour the contact lookups depend on, each naming the page and the rule
// it copies. The rows talk HTTP to the fake as a client would.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "OrvuFoundation/Net/HttpTransport.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGooglePeople.h"

namespace orvu::test {
namespace {

using Json = nlohmann::json;
using Names = std::vector<std::string>;

// A bare query fragment without "?" or "&"; callers add the separator that fits its place in the
// URL.
constexpr const char* kMask = "readMask=names,emailAddresses";

struct Answer {
    int status = 0;
    Json body;
};

// Holds one fake server with its People API and a client transport. Each row gets a new one, so
// contacts stored by one check never show up in another.
class PeopleWorld {
public:
    PeopleWorld() : people(google) {}

    // The text goes into the URL as given, so free text such as a search phrase has to pass
    // through encoded() first.
    Answer get(const std::string& pathAndQuery) {
        HttpRequest request;
        request.url = google.server().url(QString::fromStdString(pathAndQuery));
        request.headers.append(
            {QByteArray("Authorization"), QByteArray("Bearer ") + FakeGoogle::kDefaultToken});
        const HttpResponse response = run(m_transport->send(request));
        // Parsing with exceptions turned off yields a discarded value for a body that is not JSON,
        // so the status can still be checked.
        return {response.status, Json::parse(response.body.toStdString(), nullptr, false)};
    }

    // The resource names a search or listing answered with; `listKey` names
    // the answer's list and whether its entries wrap a "person".
    Names found(const std::string& pathAndQuery, const char* listKey = "results") {
        const Answer answer = get(pathAndQuery);
        EXPECT_EQ(answer.status, 200) << pathAndQuery;
        Names names;
        // A missing list counts as no matches, because a search that finds nothing leaves the key
        // out altogether.
        for (const Json& entry : answer.body.value(listKey, Json::array())) {
            // Contact searches wrap each match in "person", while the directory search and the
            // other-contacts listing put the person straight into the list.
            const Json& person = entry.contains("person") ? entry["person"] : entry;
            names.push_back(person.value("resourceName", ""));
        }
        return names;
    }

    FakeGoogle google;
    // Built from google, so it must stay declared after it: members are constructed in declaration
    // order and destroyed in reverse.
    FakeGooglePeople people;

private:
    std::shared_ptr<HttpTransport> m_transport = makeNetworkTransport();
};

// A person whose every searchable field holds a distinct phrase.
Json fullPerson(const std::string& resourceName) {
    // Each field is an array holding one object, which is what the triple braces produce. Photos,
    // metadata and etag are there for readMaskIsHonoured, which checks what a mask lets through.
    return {{"resourceName", resourceName},
            {"etag", "%EgUBAi43PRoEAQIFByIM"},
            {"names", {{{"displayName", "Foo Name"}, {"givenName", "Foo"}, {"familyName", "Name"}}}},
            {"nicknames", {{{"value", "Bucky"}}}},
            {"emailAddresses", {{{"value", "fn.work@corp.example"}}}},
            {"phoneNumbers", {{{"value", "+1 650-555-0100"}}}},
            {"organizations", {{{"name", "Globex Corporation"}}}},
            {"photos", {{{"url", "https://lh3.example/p"}}}},
            {"metadata", {{"sources", {{{"type", "CONTACT"}, {"id", "c1"}}}}}}};
}

// Escapes spaces and reserved characters, so that "foo n" reaches the server as one query value.
std::string encoded(const std::string& query) {
    return QUrl::toPercentEncoding(QString::fromStdString(query)).toStdString();
}

void searchesMatchPrefixPhrases(PeopleWorld& w) {
    // The same person is stored twice under different resource names, so the name in an answer
    // shows which store was searched.
    w.people.addContact(fullPerson("people/c1"));
    w.people.addDirectoryPerson(fullPerson("people/d1"));
    struct Case {
        const char* query;
        bool matches;
    };
    const Case cases[] = {
        {"f", true},           {"fo", true},     {"foo", true},     {"foo n", true},     {"nam", true},
        {"FOO NA", true},      {"oo n", false},  {"ame", false},    {"name foo", false}, {"buck", true},
        {"fn.w", true},        {"work", true},   {"corp.ex", true}, {"650", true},       {"glob", true},
        {"corporation", true}, {"lobex", false}, {"orp", false},
    };
    for (const Case& c : cases) {
        const std::string query = "query=" + encoded(c.query) + "&" + kMask;
        EXPECT_EQ(w.found("/v1/people:searchContacts?" + query), c.matches ? Names{"people/c1"} : Names{})
            << "contacts: " << c.query;
        // The directory search needs a source and answers under "people", so the list key is
        // passed explicitly.
        EXPECT_EQ(w.found("/v1/people:searchDirectoryPeople?" + query +
                              "&sources=DIRECTORY_SOURCE_TYPE_DOMAIN_PROFILE",
                          "people"),
                  c.matches ? Names{"people/d1"} : Names{})
            << "directory: " << c.query;
    }
}

void otherContactSearchMatchesNamesEmailsAndPhonesOnly(PeopleWorld& w) {
    w.people.addOtherContact(fullPerson("people/o1"));
    struct Case {
        const char* query;
        bool matches;
    };
    // "glob" and "buck" find this person in a contact search but not here, since organisations and
    // nicknames are not searched for other contacts. "oo" fails for the usual reason that it
    // starts inside a word.
    const Case cases[] = {
        {"foo n", true}, {"fn.work", true}, {"650", true}, {"glob", false}, {"buck", false}, {"oo", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(w.found("/v1/otherContacts:search?query=" + encoded(c.query) + "&" + kMask),
                  c.matches ? Names{"people/o1"} : Names{})
            << c.query;
}

void theWarmUpWithAnEmptyQueryIsAccepted(PeopleWorld& w) {
    // Both stores hold someone, so the empty answers below come from the empty query and not from
    // a lack of contacts.
    w.people.addContact(fullPerson("people/c1"));
    w.people.addOtherContact(fullPerson("people/o1"));
    for (const char* path : {"/v1/people:searchContacts", "/v1/otherContacts:search"}) {
        const Answer answer = w.get(std::string(path) + "?query=&" + kMask);
        EXPECT_EQ(answer.status, 200) << path;
        // The body must be exactly {}, so a client has to cope with a missing "results" key and
        // cannot count on an empty array.
        EXPECT_EQ(answer.body, Json::object()) << path << ": no results, and no empty list";
    }
}

void searchPageSizeDefaultsToTenAndIsCappedAtThirty(PeopleWorld& w) {
    // Forty matches exceed the cap of 30, so a cap that was not applied would show as 40 results.
    for (int i = 0; i < 40; ++i) {
        w.people.addContact(FakeGooglePeople::person("people/c" + std::to_string(i), "Ann", "ann@x.com"));
        w.people.addOtherContact(
            FakeGooglePeople::person("people/o" + std::to_string(i), "Ann", "ann@x.com"));
    }
    struct Case {
        const char* pageSize;
        int status;
        std::size_t results;
    };
    // A size above the cap is quietly lowered, so 50 yields 30, but a negative one is refused. The
    // results column has no meaning for the refused row, which is checked for its status alone.
    const Case cases[] = {
        {"", 200, 10},
        {"&pageSize=0", 200, 10},
        {"&pageSize=5", 200, 5},
        {"&pageSize=30", 200, 30},
        {"&pageSize=50", 200, 30},
        {"&pageSize=-1", 400, 0},
    };
    for (const char* path : {"/v1/people:searchContacts", "/v1/otherContacts:search"}) {
        for (const Case& c : cases) {
            const Answer answer = w.get(std::string(path) + "?query=ann&" + kMask + c.pageSize);
            EXPECT_EQ(answer.status, c.status) << path << c.pageSize;
            if (c.status == 200) {
                EXPECT_EQ(answer.body["results"].size(), c.results) << path << c.pageSize;
                // The 10 matches left out at the cap of 30 cannot be reached by paging, since no
                // token is offered.
                EXPECT_FALSE(answer.body.contains("nextPageToken")) << "searches answer one page";
            }
        }
    }
}

void directorySearchPagesByUpToFiveHundred(PeopleWorld& w) {
    // 120 people fill one default page of 100 and leave 20 for a second.
    for (int i = 0; i < 120; ++i)
        w.people.addDirectoryPerson(
            FakeGooglePeople::person("people/d" + std::to_string(i), "Dana", "dana@corp.com"));
    const std::string query = "/v1/people:searchDirectoryPeople?query=dan&" + std::string(kMask) +
                              "&sources=DIRECTORY_SOURCE_TYPE_DOMAIN_PROFILE";

    const Answer first = w.get(query);
    EXPECT_EQ(first.body["people"].size(), 100u) << "100 when pageSize is not set";
    // Stops the check here if there is no token, since the requests below depend on it.
    ASSERT_TRUE(first.body.contains("nextPageToken"));
    const std::string token = first.body["nextPageToken"];
    const Answer second = w.get(query + "&pageToken=" + token);
    EXPECT_EQ(second.body["people"].size(), 20u);
    // People are numbered from 0 in the order they were added, so d100 is the first one after a
    // page of 100, with nothing repeated or skipped.
    EXPECT_EQ(second.body["people"][0]["resourceName"], "people/d100");
    EXPECT_FALSE(second.body.contains("nextPageToken"));

    EXPECT_EQ(w.get(query + "&pageSize=500").body["people"].size(), 120u);
    EXPECT_EQ(w.get(query + "&pageSize=0").body["people"].size(), 100u);
    // Unlike the contact searches, which lower a size that is too large, the directory search
    // refuses 501 outright.
    EXPECT_EQ(w.get(query + "&pageSize=501").status, 400);
    EXPECT_EQ(w.get(query + "&pageSize=-3").status, 400);
    // "da" matches the same 120 people as "dan", so the refusal can only come from the query text
    // differing from the one the token was issued for.
    const std::string otherQuery = "/v1/people:searchDirectoryPeople?query=da&" + std::string(kMask) +
                                   "&sources=DIRECTORY_SOURCE_TYPE_DOMAIN_PROFILE";
    EXPECT_EQ(w.get(otherQuery + "&pageToken=" + token).status, 400)
        << "a token keeps its first call's parameters";
}

void otherContactsListPagesByUpToAThousand(PeopleWorld& w) {
    // 150 contacts make a default page of 100 and a rest of 50, and still fit on one page of the
    // largest size.
    for (int i = 0; i < 150; ++i)
        w.people.addOtherContact(
            FakeGooglePeople::person("people/o" + std::to_string(i), "Ann", "ann@x.com"));
    // The "?" is already included, so everything appended below starts with "&".
    const std::string list = std::string("/v1/otherContacts?") + kMask;

    const Answer first = w.get(list);
    EXPECT_EQ(first.body["otherContacts"].size(), 100u) << "100 when pageSize is not set";
    const std::string token = first.body.value("nextPageToken", "");
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(w.get(list + "&pageToken=" + token).body["otherContacts"].size(), 50u);
    EXPECT_EQ(w.get(list + "&pageSize=1000").body["otherContacts"].size(), 150u);
    EXPECT_EQ(w.get(list + "&pageSize=1001").status, 400);
    // The page size counts among the fixed parameters too: the token came from a request without
    // pageSize, so adding one makes it invalid.
    EXPECT_EQ(w.get(list + "&pageSize=7&pageToken=" + token).status, 400)
        << "a token keeps its first call's parameters";
    // A token the fake never issued is refused, not treated as a request for the first page.
    EXPECT_EQ(w.get(list + "&pageToken=made-up").status, 400);
}

void readMaskIsRequired(PeopleWorld& w) {
    w.people.addProfile("people/1", fullPerson("people/1"));
    // Every path already has a query, so the mask can be appended with "&". No matching contact is
    // stored, which leaves the status to depend on the mask alone.
    const char* paths[] = {
        "/v1/people:searchContacts?query=foo", "/v1/otherContacts:search?query=foo",
        "/v1/otherContacts?pageSize=10",
        "/v1/people:searchDirectoryPeople?query=foo&sources=DIRECTORY_SOURCE_TYPE_DOMAIN_PROFILE"};
    for (const char* path : paths) {
        EXPECT_EQ(w.get(path).status, 400) << path << " without a mask";
        EXPECT_EQ(w.get(std::string(path) + "&readMask=").status, 400) << path << " with an empty mask";
        // One unknown field spoils the whole mask, even next to a valid one.
        EXPECT_EQ(w.get(std::string(path) + "&readMask=names,shoeSize").status, 400)
            << path << " with no Person field";
        EXPECT_EQ(w.get(std::string(path) + "&readMask=names").status, 200) << path;
    }
    // Reading a single person takes its mask under the name personFields, so it is checked apart
    // from the four paths above.
    EXPECT_EQ(w.get("/v1/people/1").status, 400) << "a profile needs personFields";
    EXPECT_EQ(w.get("/v1/people/1?personFields=photos").status, 200);
}

void directorySearchNeedsItsSources(PeopleWorld& w) {
    w.people.addDirectoryPerson(FakeGooglePeople::person("people/d1", "Dana", "dana@corp.com"));
    // Both requests below use this text, so the missing sources parameter is the only difference
    // between 400 and a match.
    const std::string search = "/v1/people:searchDirectoryPeople?query=dan&" + std::string(kMask);
    EXPECT_EQ(w.get(search).status, 400) << "without sources";
    EXPECT_EQ(w.found(search + "&sources=DIRECTORY_SOURCE_TYPE_DOMAIN_PROFILE", "people"),
              Names{"people/d1"});
}

void readMaskIsHonoured(PeopleWorld& w) {
    w.people.addContact(fullPerson("people/c1"));
    w.people.addOtherContact(fullPerson("people/o1"));
    w.people.addDirectoryPerson(fullPerson("people/d1"));
    w.people.addProfile("people/1", fullPerson("people/1"));
    // Returns the top-level field names. nlohmann::json keeps object keys sorted, which is why the
    // expected lists are alphabetical and not in the order of the mask.
    const auto keys = [](const Json& person) {
        Names names;
        for (const auto& [key, value] : person.items()) names.push_back(key);
        return names;
    };
    // The mask names two fields but four come back: etag and resourceName are returned without
    // being asked for.
    const Names namesAndPhones = {"etag", "names", "phoneNumbers", "resourceName"};

    EXPECT_EQ(keys(w.get("/v1/people:searchContacts?query=foo&readMask=names,phoneNumbers")
                       .body["results"][0]["person"]),
              namesAndPhones);
    EXPECT_EQ(keys(w.get("/v1/people:searchDirectoryPeople?query=foo&readMask=names,phoneNumbers"
                         "&sources=DIRECTORY_SOURCE_TYPE_DOMAIN_PROFILE")
                       .body["people"][0]),
              namesAndPhones);
    EXPECT_EQ(keys(w.get("/v1/otherContacts?readMask=names,phoneNumbers").body["otherContacts"][0]),
              namesAndPhones);
    // The answer is the person itself, with no list or wrapper around it.
    EXPECT_EQ(keys(w.get("/v1/people/1?personFields=photos").body),
              (Names{"etag", "photos", "resourceName"}));
    // Other-contact search documents only names, emailAddresses, phoneNumbers and metadata.
    EXPECT_EQ(keys(w.get("/v1/otherContacts:search?query=foo&readMask=names,photos,metadata")
                       .body["results"][0]["person"]),
              (Names{"etag", "metadata", "names", "resourceName"}));
}

// One documented rule with the function that checks it. GoogleTest builds the test name from
// `name`, so it must be unique in the table and hold only letters, digits and underscores.
struct Row {
    const char* name;
    // The Google page and the rule the row copies.
    const char* citation;
    std::function<void(PeopleWorld&)> check;
};

// A check runs only if it is listed here; writing the function is not enough.
const Row kRows[] = {
    {"SearchesMatchPrefixPhrases",
     "People API v1, people.searchContacts: query matches prefix phrases of the fields on a person (\"foo "
     "name\" "
     "matches \"f\", \"fo\", \"foo\", \"foo n\", \"nam\", but not \"oo n\") in names, nickNames, "
     "emailAddresses, "
     "phoneNumbers and organizations; people.searchDirectoryPeople: \"Prefix query that matches fields in "
     "the "
     "person\"",
     searchesMatchPrefixPhrases},
    {"OtherContactSearchMatchesNamesEmailsAndPhonesOnly",
     "People API v1, otherContacts.search: the query matches names, emailAddresses and phoneNumbers, as "
     "prefix "
     "phrases",
     otherContactSearchMatchesNamesEmailsAndPhonesOnly},
    {"TheWarmUpWithAnEmptyQueryIsAccepted",
     "People API v1, people.searchContacts and otherContacts.search: \"Before searching, clients should send "
     "a "
     "warmup request with an empty query to update the cache\"",
     theWarmUpWithAnEmptyQueryIsAccepted},
    {"SearchPageSizeDefaultsToTenAndIsCappedAtThirty",
     "People API v1, people.searchContacts and otherContacts.search: pageSize defaults to 10 if not set or "
     "set to "
     "0; values greater than 30 are capped to 30",
     searchPageSizeDefaultsToTenAndIsCappedAtThirty},
    {"DirectorySearchPagesByUpToFiveHundred",
     "People API v1, people.searchDirectoryPeople: pageSize valid between 1 and 500, defaults to 100 if not "
     "set "
     "or 0; pageToken: all other parameters must match the first call",
     directorySearchPagesByUpToFiveHundred},
    {"OtherContactsListPagesByUpToAThousand",
     "People API v1, otherContacts.list: pageSize valid between 1 and 1000, defaults to 100 if not set or 0; "
     "pageToken: all other parameters must match the first call",
     otherContactsListPagesByUpToAThousand},
    {"DirectorySearchNeedsItsSources",
     "People API v1, people.searchDirectoryPeople: sources[] \"Required. Directory sources to return.\"",
     directorySearchNeedsItsSources},
    {"ReadMaskIsRequired",
     "People API v1, searchContacts, otherContacts.search, otherContacts.list, searchDirectoryPeople: "
     "readMask "
     "\"Required. A field mask to restrict which fields on each person are returned\"; people.get: "
     "personFields "
     "required",
     readMaskIsRequired},
    {"ReadMaskIsHonoured",
     "People API v1, readMask: restricts which fields on each person are returned; otherContacts.search "
     "lists "
     "its valid values as emailAddresses, metadata, names, phoneNumbers",
     readMaskIsHonoured},
};

// GoogleTest finds this through the namespace of Row and uses it when it prints the parameter.
// Without it, a row would be printed as raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// Has no state of its own, since what a check needs lives in the PeopleWorld it is given.
class PeopleConformance : public ::testing::TestWithParam<Row> {};

TEST_P(PeopleConformance, FakeFollowsGooglesDocumentation) {
    const Row& row = GetParam();
    // Adds the documented rule to every failure reported while the check runs, including those
    // raised inside found().
    SCOPED_TRACE(row.citation);
    PeopleWorld world;
    // An ASSERT that fails inside the check returns from that function only, which is enough
    // because nothing follows this call.
    row.check(world);
}

INSTANTIATE_TEST_SUITE_P(FakeGooglePeople, PeopleConformance, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace orvu::test
