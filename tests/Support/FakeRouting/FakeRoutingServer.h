#pragma once

#include <QtCore/QUrl>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "Support/TestHttpServer.h"

namespace orvu::test {

// A routing server on 127.0.0.1 with OSRM's route service:
//   GET /route/v1/driving/<lon>,<lat>;<lon>,<lat>?overview=false
// answers {"code": "Ok", "routes": [{"duration", "distance", ...}]} for a
// destination given a drive (matched to 4 decimals), {"code": "NoRoute",
// "routes": []} with 400 for any other, as OSRM does, and 400 "InvalidUrl"
// for a path that is not two coordinate pairs or lacks overview=false.
// Thread-safe; handlers run on the server's threads.
class FakeRoutingServer {
public:
    FakeRoutingServer();
    ~FakeRoutingServer();

    TestHttpServer& server() { return m_server; }
    // http://127.0.0.1:<port>, the base URL to configure.
    QUrl baseURL() const;

    void addDrive(double toLatitude, double toLongitude, double seconds, double metres);

private:
    Reply answer(const RecordedRequest& request);

    TestHttpServer m_server;
    mutable std::mutex m_mutex;
    std::map<std::pair<long long, long long>, std::pair<double, double>> m_drives;
};

}  // namespace orvu::test
