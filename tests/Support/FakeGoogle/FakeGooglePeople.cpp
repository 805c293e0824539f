#include "Support/FakeGoogle/FakeGooglePeople.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace orvu::test {

namespace {

std::string lowerASCII(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool personMatches(const nlohmann::json& person, const std::string& lowerQuery) {
    if (lowerQuery.empty()) return true;
    const auto contains = [&lowerQuery](const nlohmann::json& value) {
        return value.is_string() &&
               lowerASCII(value.get<std::string>()).find(lowerQuery) != std::string::npos;
    };
    for (const char* list : {"names", "emailAddresses"}) {
        if (!person.contains(list) || !person[list].is_array()) continue;
        for (const auto& entry : person[list]) {
            if (contains(entry.value("displayName", nlohmann::json())) ||
                contains(entry.value("value", nlohmann::json())))
                return true;
        }
    }
    return false;
}

std::size_t pageSizeOf(const RecordedRequest& request, std::size_t fallback) {
    const std::string text = request.queryItem("pageSize");
    if (text.empty()) return fallback;
    try {
        const long value = std::stol(text);
        return value > 0 ? static_cast<std::size_t>(value) : fallback;
    } catch (...) {
        return fallback;
    }
}

}  // namespace

FakeGooglePeople::FakeGooglePeople(FakeGoogle& google) : m_google(google) {
    google.authorizedRoute("GET", kSearchContactsPath, [this](const RecordedRequest& request) {
        return searchReply(request, m_contacts, "results", true);
    });
    google.authorizedRoute("GET", kSearchOtherContactsPath, [this](const RecordedRequest& request) {
        return searchReply(request, m_otherContacts, "results", true);
    });
    google.authorizedRoute("GET", kOtherContactsPath,
                           [this](const RecordedRequest& request) { return listOtherContacts(request); });
    google.authorizedRoute("GET", kSearchDirectoryPath, [this](const RecordedRequest& request) {
        return searchReply(request, m_directory, "people", false);
    });
    google.authorizedRoute("GET", kProfilePattern,
                           [this](const RecordedRequest& request) { return profile(request); });
}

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

void FakeGooglePeople::addProfile(const std::string& resourceName, nlohmann::json person) {
    std::lock_guard lock(m_google.mutex());
    m_profiles[resourceName] = std::move(person);
}

Reply FakeGooglePeople::searchReply(const RecordedRequest& request,
                                    const std::vector<nlohmann::json>& persons, const char* listKey,
                                    bool wrapInResults) const {
    std::lock_guard lock(m_google.mutex());
    const std::string query = lowerASCII(request.queryItem("query"));
    const std::size_t limit = pageSizeOf(request, persons.size());
    nlohmann::json found = nlohmann::json::array();
    for (const auto& person : persons) {
        if (found.size() >= limit) break;
        if (!personMatches(person, query)) continue;
        found.push_back(wrapInResults ? nlohmann::json{{"person", person}} : person);
    }
    return Reply::json(200, nlohmann::json{{listKey, found}}.dump());
}

Reply FakeGooglePeople::listOtherContacts(const RecordedRequest& request) const {
    std::lock_guard lock(m_google.mutex());
    const std::size_t size = pageSizeOf(request, 100);
    std::size_t offset = 0;
    const std::string token = request.queryItem("pageToken");
    if (!token.empty()) {
        if (token.rfind("offset-", 0) != 0)
            return FakeGoogle::googleError(400, "badRequest", "Invalid page token");
        offset = std::stoul(token.substr(7));
    }
    nlohmann::json page = nlohmann::json::array();
    for (std::size_t i = offset; i < m_otherContacts.size() && i < offset + size; ++i)
        page.push_back(m_otherContacts[i]);
    nlohmann::json body = {{"otherContacts", page}};
    if (offset + size < m_otherContacts.size())
        body["nextPageToken"] = "offset-" + std::to_string(offset + size);
    return Reply::json(200, body.dump());
}

Reply FakeGooglePeople::profile(const RecordedRequest& request) const {
    std::lock_guard lock(m_google.mutex());
    const auto it = m_profiles.find("people/" + request.pathCaptures.at(0));
    if (it == m_profiles.end())
        return FakeGoogle::googleError(404, "notFound", "Requested entity was not found.");
    return Reply::json(200, it->second.dump());
}

}  // namespace orvu::test
