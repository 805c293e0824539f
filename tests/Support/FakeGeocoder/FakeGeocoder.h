#pragma once

#include <QtCore/QUrl>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Support/TestHttpServer.h"

namespace orvu::test {

// A geocoding server on 127.0.0.1 speaking the Nominatim search API:
//   GET /search?q=<text>&format=jsonv2&limit=1
// answers a JSON array with the one place added for exactly that text
// ({"lat": "...", "lon": "...", "name": ..., "display_name": ...}, the
// coordinates as decimal text, as Nominatim sends them), or [] for any other
// text; 400 without q or without format=jsonv2. With addressdetails=1 a
// place added by addAddress() also gives its "address" parts, as Nominatim
// does only when asked. At most "limit" places are answered (10 when the
// request names none, as Nominatim's default). A text put on hold waits
// until released (or the server stops), so a test can overlap requests.
// Thread-safe; handlers run on the server's threads.
class FakeGeocoder {
public:
    FakeGeocoder();
    ~FakeGeocoder();

    TestHttpServer& server() { return m_server; }
    // http://127.0.0.1:<port> (no trailing slash), the base URL to configure.
    QUrl baseURL() const;

    // A named place anywhere; its display name is the name and ", Somewhere".
    void addPlace(const std::string& text, const std::string& name, double latitude, double longitude);
    // Several points of interest answering `text`, in this order, each with
    // the display name "<name>, <address>".
    struct Entry {
        std::string name;
        std::string address;
        double latitude = 0;
        double longitude = 0;
    };
    void addPlaces(const std::string& text, const std::vector<Entry>& entries);
    // A street address ("category": "building").
    void addAddress(const std::string& text, const std::string& name, double latitude, double longitude,
                    const std::string& road, const std::string& houseNumber, const std::string& city);
    // Answers `text` with this body instead (status 200, JSON content type).
    void answerRaw(const std::string& text, std::string body);
    void hold(const std::string& text);
    void release(const std::string& text);
    // How many searches for `text` arrived so far (held ones included).
    int searchesFor(const std::string& text) const;

private:
    Reply answer(const RecordedRequest& request);
    static std::string limited(std::string body, const RecordedRequest& request);

    TestHttpServer m_server;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::map<std::string, std::string> m_bodies;
    std::map<std::string, std::string> m_detailedBodies;
    std::map<std::string, int> m_searches;
    std::set<std::string> m_held;
    bool m_stopping = false;
};

}  // namespace orvu::test
