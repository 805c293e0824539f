#pragma once

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "OrvuFoundation/Async/ManualClock.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"

namespace orvu::test {

// What one request to the fake answered.
struct CalendarAnswer {
    int status = 0;
    nlohmann::ordered_json body;
    std::vector<std::pair<std::string, std::string>> headers;

    std::string reason() const {
        if (!body.is_object() || !body.contains("error")) return {};
        return body["error"]["errors"][0].value("reason", "");
    }
    std::string message() const {
        return body.is_object() && body.contains("error") ? body["error"].value("message", "") : "";
    }
    std::vector<std::string> ids() const {
        std::vector<std::string> ids;
        if (body.is_object() && body.contains("items"))
            for (const auto& item : body["items"]) ids.push_back(item.value("id", ""));
        return ids;
    }
};

// The fake Google Calendar as a client of Google sees it, over HTTP, with the
// test's manual clock. Each conformance test names the Google documentation
// it copies with cite(), which also lands in the test's XML record.
class CalendarConformance : public ::testing::Test {
protected:
    using Json = nlohmann::ordered_json;
    using Query = std::vector<std::pair<std::string, std::string>>;

    CalendarConformance() {
        google.useClock(clock);
        calendar.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"timeZone", "UTC"}});
    }

    static void cite(const char* documented) { ::testing::Test::RecordProperty("documented", documented); }

    // "/calendar/v3/" + path, with each query item percent-encoded.
    static std::string target(const std::string& path, const Query& query = {}) {
        std::string text = "/calendar/v3/" + path;
        char separator = '?';
        for (const auto& [name, value] : query) {
            text +=
                separator + name + "=" + QUrl::toPercentEncoding(QString::fromStdString(value)).toStdString();
            separator = '&';
        }
        return text;
    }
    static std::string eventsPath(const std::string& calendarID = "primary") {
        return "calendars/" + QUrl::toPercentEncoding(QString::fromStdString(calendarID)).toStdString() +
               "/events";
    }

    CalendarAnswer send(const std::string& method, const std::string& path, const Query& query = {},
                        const std::string& body = {}, Query headers = {},
                        const std::string& token = FakeGoogle::kDefaultToken);
    // One request to `pathAndQuery` as written (any API of the fake), with
    // `token` as bearer token unless it is empty.
    CalendarAnswer sendTo(const std::string& method, const std::string& pathAndQuery,
                          const std::string& body = {}, const Query& headers = {},
                          const std::string& token = FakeGoogle::kDefaultToken);
    CalendarAnswer list(const Query& query, const std::string& calendarID = "primary") {
        return send("GET", eventsPath(calendarID), query);
    }
    // Every page of a list, following nextPageToken; the last page's answer
    // with the items of all pages.
    CalendarAnswer listAll(Query query, const std::string& calendarID = "primary");

    static Json timed(const std::string& id, const std::string& start, const std::string& end) {
        return {{"id", id}, {"summary", id}, {"start", {{"dateTime", start}}}, {"end", {{"dateTime", end}}}};
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    FakeGoogle google;
    FakeGoogleCalendar calendar{google};
};

}  // namespace orvu::test
