#include "OrvuGoogleAPI/FakeGoogleConformance/CalendarConformance.h"

#include <httplib.h>

namespace orvu::test {

CalendarAnswer CalendarConformance::send(const std::string& method, const std::string& path,
                                         const Query& query, const std::string& body, Query headers,
                                         const std::string& token) {
    return sendTo(method, target(path, query), body, headers, token);
}

CalendarAnswer CalendarConformance::sendTo(const std::string& method, const std::string& where,
                                           const std::string& body, const Query& headers,
                                           const std::string& token) {
    httplib::Client client("127.0.0.1", google.server().port());
    httplib::Headers sent;
    if (!token.empty()) sent.emplace("Authorization", "Bearer " + token);
    for (const auto& [name, value] : headers) sent.emplace(name, value);
    auto perform = [&]() -> httplib::Result {
        if (method == "GET") return client.Get(where, sent);
        if (method == "DELETE") return client.Delete(where, sent);
        if (method == "POST") return client.Post(where, sent, body, "application/json");
        if (method == "PUT") return client.Put(where, sent, body, "application/json");
        return client.Patch(where, sent, body, "application/json");
    };
    const httplib::Result result = perform();
    CalendarAnswer answer;
    if (!result) {
        ADD_FAILURE() << method << " " << where << " reached nothing";
        return answer;
    }
    answer.status = result->status;
    if (!result->body.empty()) answer.body = Json::parse(result->body, nullptr, false);
    for (const auto& [name, value] : result->headers) answer.headers.emplace_back(name, value);
    return answer;
}

CalendarAnswer CalendarConformance::listAll(Query query, const std::string& calendarID) {
    CalendarAnswer answer = list(query, calendarID);
    Json items = answer.body.value("items", Json::array());
    for (int pages = 0; answer.status == 200 && answer.body.contains("nextPageToken") && pages < 100;
         ++pages) {
        Query next = query;
        next.emplace_back("pageToken", answer.body["nextPageToken"].get<std::string>());
        answer = list(next, calendarID);
        for (const auto& item : answer.body.value("items", Json::array())) items.push_back(item);
    }
    if (answer.status == 200) answer.body["items"] = items;
    return answer;
}

}  // namespace orvu::test
