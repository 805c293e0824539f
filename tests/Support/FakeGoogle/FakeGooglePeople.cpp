/*
 * Imitates contact search, other-contact search and listing, directory search and profile reads
 * over persons held as JSON. The first four share search(), which is steered by a constant Method
 * row for each route; profile() looks up one person by resource name. Both take the FakeGoogle
 * mutex themselves, check the field mask before anything else and return persons cut down to that
 * mask. Issued page tokens are remembered with the parameters of their request, so a later page
 * must repeat those parameters exactly.
 */
#include "Support/FakeGoogle/FakeGooglePeople.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

namespace orvu::test {

namespace {

// Every field of a Person that a read mask may name.
const std::set<std::string> kPersonFields = {
    "addresses",   "ageRanges",      "biographies", "birthdays",     "calendarUrls", "clientData",
    "coverPhotos", "emailAddresses", "events",      "externalIds",   "genders",      "imClients",
    "interests",   "locales",        "locations",   "memberships",   "metadata",     "miscKeywords",
    "names",       "nicknames",      "occupations", "organizations", "phoneNumbers", "photos",
    "relations",   "sipAddresses",   "skills",      "urls",          "userDefined"};

// The fields the other-contacts methods document for their own source.
const std::set<std::string> kOtherContactSearchFields = {"emailAddresses", "metadata", "names",
                                                         "phoneNumbers"};
// Unlike the search set above, a listing may also return photos.
const std::set<std::string> kOtherContactListFields = {"emailAddresses", "metadata", "names", "phoneNumbers",
                                                       "photos"};

// A searched field: the list member of a person and the members of its
// entries that hold text.
struct SearchedField {
    // The pointers are not owned; the tables below fill them with string literals, which live as
    // long as the program.
    const char* list;
    std::vector<const char*> texts;
};

const std::vector<SearchedField> kContactSearchFields = {
    {"names", {"displayName", "givenName", "familyName"}},
    {"nicknames", {"value"}},
    {"emailAddresses", {"value"}},
    {"phoneNumbers", {"value"}},
    {"organizations", {"name"}},
};
// Nicknames and organizations are missing here, so a query that fits only a nickname finds a
// contact but not an other contact.
const std::vector<SearchedField> kOtherContactSearchedFields = {
    {"names", {"displayName", "givenName", "familyName"}},
    {"emailAddresses", {"value"}},
    {"phoneNumbers", {"value"}},
};

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF, which a plain char holding a UTF-8 byte can give.
std::string lowerASCII(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Whether `query` begins at the start of a word of `text`: at its beginning
// or after a character that is no ASCII letter or digit (bytes of other
// letters count as letters).
bool matchesPrefixPhrase(const std::string& text, const std::string& lowerQuery) {
    // Only the text is lowered here; the query must arrive in lower case. For "an" in "Joanna
    // Anders", the hit at index 2 is rejected because "o" stands before it, and the search goes on
    // from index 3 to the hit at 7, which follows a space and matches.
    const std::string lowerText = lowerASCII(text);
    for (std::size_t at = lowerText.find(lowerQuery); at != std::string::npos;
         at = lowerText.find(lowerQuery, at + 1)) {
        const auto before = static_cast<unsigned char>(at == 0 ? ' ' : lowerText[at - 1]);
        if (at == 0 || (before < 0x80 && !std::isalnum(before))) return true;
    }
    return false;
}

// One matching text is enough, but the whole query must fit inside a single member: "ann lee"
// matches a displayName "Ann Lee", not a givenName "Ann" beside a familyName "Lee". Members that
// are absent or of another type are skipped without an error.
bool personMatches(const nlohmann::json& person, const std::vector<SearchedField>& fields,
                   const std::string& lowerQuery) {
    for (const SearchedField& field : fields) {
        const auto list = person.find(field.list);
        if (list == person.end() || !list->is_array()) continue;
        for (const auto& entry : *list) {
            if (!entry.is_object()) continue;
            for (const char* member : field.texts) {
                const auto text = entry.find(member);
                if (text != entry.end() && text->is_string() &&
                    matchesPrefixPhrase(text->get<std::string>(), lowerQuery))
                    return true;
            }
        }
    }
    return false;
}

// The fields a mask names, or nothing when it is empty or names something
// that is no Person field.
std::optional<std::set<std::string>> parseMask(const std::string& mask) {
    if (mask.empty()) return std::nullopt;
    std::set<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = mask.find(',', start);
        const std::string field =
            mask.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // An empty piece is no Person field, so "names," and "names,,photos" are refused as a
        // whole, as is a space after a comma. Repeated names simply collapse in the set.
        if (kPersonFields.count(field) == 0) return std::nullopt;
        fields.insert(field);
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

// The person as a masked read returns it.
nlohmann::json masked(const nlohmann::json& person, const std::set<std::string>& asked,
                      const std::set<std::string>* documented) {
    nlohmann::json result = nlohmann::json::object();
    for (const auto& [key, value] : person.items()) {
        const bool always = key == "resourceName" || key == "etag";
        // A valid field outside the documented set is dropped silently: an other-contact search
        // with the mask "names,birthdays" returns names alone. A null set lifts that limit.
        const bool wanted = asked.count(key) != 0 && (!documented || documented->count(key) != 0);
        if (always || wanted) result[key] = value;
    }
    return result;
}

// Gives 0 for an absent or empty parameter and nothing for malformed text. A negative number is
// passed on, so the caller has to reject it.
std::optional<long> numberParameter(const RecordedRequest& request, const char* name) {
    const std::string text = request.queryItem(name);
    if (text.empty()) return 0;
    const std::size_t digitsFrom = text[0] == '-' ? 1 : 0;
    // At most nine characters, all digits after an optional minus, keep std::stol from throwing:
    // 999999999 fits even a 32-bit long. A lone "-" is refused.
    if (text.size() == digitsFrom || text.size() > 9 ||
        !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digitsFrom), text.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return std::stol(text);
}

// The request's parameters apart from its page token, which a token is tied to.
std::string parameterSignature(const RecordedRequest& request) {
    // The page size and mask are part of the signature as well as the query, so changing any of
    // them between pages invalidates the token.
    std::string signature;
    for (const auto& [name, value] : request.queryItems) {
        if (name == "pageToken") continue;
        signature += name + '=' + value + '&';
    }
    return signature;
}

}  // namespace

// Holds what differs between the four list routes, so that search() needs no branch on the route
// itself.
struct FakeGooglePeople::Method {
    const char* listKey;
    bool wrapInResults;  // entries are {"person": ...}
    // Searched fields; null for a listing, which has no query.
    const std::vector<SearchedField>* searched;
    // Used when pageSize is absent or 0.
    long defaultPageSize;
    long maxPageSize;
    bool capsPageSize;        // a larger size is held to the maximum instead of refused
    const char* tokenPrefix;  // null when the method answers one page only
    // The fields the method documents; null for every Person field.
    const std::set<std::string>* documentedFields;
    // The documented fields widen to every Person field when the request
    // asks for profile sources.
    bool profileSourceWidens;
    // "sources" is a required parameter (at least one value).
    bool requiresSources = false;
};

namespace {

// Both contact searches cap the size, so a pageSize of 50 yields at most 30 entries, and they have
// no token prefix, so matches beyond the first page cannot be reached.
const FakeGooglePeople::Method kSearchContacts{"results", true, &kContactSearchFields, 10, 30, true, nullptr,
                                               nullptr,   false};
const FakeGooglePeople::Method kSearchOtherContacts{
    "results", true, &kOtherContactSearchedFields, 10, 30, true, nullptr, &kOtherContactSearchFields, false};
// Here a pageSize of 1001 is refused, not lowered. The null search table makes this a plain
// listing, which ignores any query.
const FakeGooglePeople::Method kListOtherContacts{
    "otherContacts", false, nullptr, 100, 1000, false, "offset-", &kOtherContactListFields, true};
// The one row that demands "sources", and the one that both searches and pages.
const FakeGooglePeople::Method kSearchDirectory{
    "people", false, &kContactSearchFields, 100, 500, false, "directory-", nullptr, false, true};

Reply badRequest(const std::string& message) {
    return FakeGoogle::googleError(400, "badRequest", message);
}

}  // namespace

// Each handler ties a path to its row and its vector; the two other-contact routes read the same
// vector. The handlers do not lock, because search() and profile() do so, and they pass the vector
// by reference without reading it.
FakeGooglePeople::FakeGooglePeople(FakeGoogle& google) : m_google(google) {
    google.authorizedRoute("GET", kSearchContactsPath, [this](const RecordedRequest& request) {
        return search(request, kSearchContacts, m_contacts);
    });
    google.authorizedRoute("GET", kSearchOtherContactsPath, [this](const RecordedRequest& request) {
        return search(request, kSearchOtherContacts, m_otherContacts);
    });
    google.authorizedRoute("GET", kOtherContactsPath, [this](const RecordedRequest& request) {
        return search(request, kListOtherContacts, m_otherContacts);
    });
    google.authorizedRoute("GET", kSearchDirectoryPath, [this](const RecordedRequest& request) {
        return search(request, kSearchDirectory, m_directory);
    });
    google.authorizedRoute("GET", kProfilePattern,
                           [this](const RecordedRequest& request) { return profile(request); });
}

FakeGooglePeople::~FakeGooglePeople() {
    // The handlers captured this object, so the server has to stop before the members they use are
    // destroyed.
    m_google.server().stop();
}

// Sets neither givenName nor familyName, so a name search finds such a person through displayName
// alone.
nlohmann::json FakeGooglePeople::person(const std::string& resourceName, const std::string& displayName,
                                        const std::string& email) {
    return {{"resourceName", resourceName},
            {"names", nlohmann::json::array({{{"displayName", displayName}}})},
            {"emailAddresses", nlohmann::json::array({{{"value", email}}})}};
}

void FakeGooglePeople::addContact(nlohmann::json person) {
    std::lock_guard lock(m_google.mutex());
    m_contacts.push_back(std::move(person));
}

void FakeGooglePeople::addOtherContact(nlohmann::json person) {
    std::lock_guard lock(m_google.mutex());
    m_otherContacts.push_back(std::move(person));
}

void FakeGooglePeople::addDirectoryPerson(nlohmann::json person) {
    std::lock_guard lock(m_google.mutex());
    m_directory.push_back(std::move(person));
}

// The key must be the full resource name with its "people/" prefix, since profile() puts that
// prefix before the captured path part. Adding the same name again replaces the person.
void FakeGooglePeople::addProfile(const std::string& resourceName, nlohmann::json person) {
    std::lock_guard lock(m_google.mutex());
    m_profiles[resourceName] = std::move(person);
}

// Checks run in the order mask, sources, page size, token, so a request with several mistakes is
// answered for the first of these. Although const, it records the tokens it issues, which is
// another reason to hold the lock throughout.
Reply FakeGooglePeople::search(const RecordedRequest& request, const Method& method,
                               const std::vector<nlohmann::json>& persons) const {
    std::lock_guard lock(m_google.mutex());
    const auto mask = parseMask(request.queryItem("readMask"));
    if (!mask) return badRequest("Request must set a valid readMask.");
    if (method.requiresSources && !request.hasQueryItem("sources"))
        return badRequest("Request must set at least one directory source.");
    const auto asked = numberParameter(request, "pageSize");
    if (!asked || *asked < 0 || (!method.capsPageSize && *asked > method.maxPageSize))
        return badRequest("Invalid pageSize.");
    // For a contact search, 0 gives 10, 20 stays 20 and 50 becomes 30.
    const std::size_t pageSize =
        static_cast<std::size_t>(*asked == 0 ? method.defaultPageSize : std::min(*asked, method.maxPageSize));

    const std::string signature = parameterSignature(request);
    std::size_t offset = 0;
    if (const std::string token = request.queryItem("pageToken"); !token.empty()) {
        // A token is accepted only if an earlier answer issued it and the remaining parameters are
        // unchanged. Methods without a prefix refuse every token, which also keeps the null prefix
        // away from the length call below.
        const auto issued = m_issuedTokens.find(token);
        if (!method.tokenPrefix || issued == m_issuedTokens.end() || issued->second != signature)
            return badRequest("Invalid page token.");
        offset = std::stoul(token.substr(std::char_traits<char>::length(method.tokenPrefix)));
    }

    const std::set<std::string>* documented = method.documentedFields;
    if (method.profileSourceWidens) {
        for (const auto& [name, value] : request.queryItems)
            if (name == "sources" && value == "READ_SOURCE_TYPE_PROFILE") documented = nullptr;
    }

    const std::string query = lowerASCII(request.queryItem("query"));
    // Holds pointers into the stored persons to avoid copying them. They stay valid because the
    // lock keeps the add methods from growing the vector meanwhile.
    std::vector<const nlohmann::json*> matching;
    // A listing takes everybody, while a search with an empty query finds nobody. Without this
    // test the empty query would match at the start of every text.
    if (!method.searched || !query.empty()) {
        for (const auto& person : persons)
            if (!method.searched || personMatches(person, *method.searched, query))
                matching.push_back(&person);
    }

    nlohmann::json body = nlohmann::json::object();
    nlohmann::json found = nlohmann::json::array();
    const std::size_t end = method.tokenPrefix ? std::min(matching.size(), offset + pageSize)
                                               : std::min(matching.size(), pageSize);
    for (std::size_t i = std::min(offset, end); i < end; ++i) {
        nlohmann::json shown = masked(*matching[i], *mask, documented);
        found.push_back(method.wrapInResults ? nlohmann::json{{"person", std::move(shown)}}
                                             : std::move(shown));
    }
    // When nothing is found the list key is left out entirely, not sent as an empty array.
    if (!found.empty()) body[method.listKey] = std::move(found);
    // With 250 other contacts and a size of 100, the pages issue "offset-100" and "offset-200",
    // and the third holds 50 persons and no token.
    if (method.tokenPrefix && end < matching.size()) {
        const std::string token = method.tokenPrefix + std::to_string(end);
        m_issuedTokens[token] = signature;
        body["nextPageToken"] = token;
    }
    // Counts all matches, not just those on this page.
    if (method.tokenPrefix && method.searched) body["totalSize"] = matching.size();
    return Reply::json(200, body.dump());
}

Reply FakeGooglePeople::profile(const RecordedRequest& request) const {
    std::lock_guard lock(m_google.mutex());
    // The mask is checked before the lookup, so a bad mask gives 400 even for an unknown person.
    const auto mask = parseMask(request.queryItem("personFields"));
    if (!mask) return badRequest("Request must set a valid personFields.");
    const auto it = m_profiles.find("people/" + request.pathCaptures.at(0));
    if (it == m_profiles.end())
        return FakeGoogle::googleError(404, "notFound", "Requested entity was not found.");
    // The null set means that every field asked for is returned if the person has it.
    return Reply::json(200, masked(it->second, *mask, nullptr).dump());
}

}  // namespace orvu::test
