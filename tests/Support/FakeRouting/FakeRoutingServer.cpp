#include "Support/FakeRouting/FakeRoutingServer.h"

#include <cmath>
#include <regex>
#include <sstream>

namespace orvu::test {
namespace {

long long key(double degrees) {
    return std::llround(degrees * 10000);
}

}  // namespace

FakeRoutingServer::FakeRoutingServer() {
    m_server.route("GET", "/route/v1/driving/(.*)").handle([this](const RecordedRequest& request) {
        return answer(request);
    });
}

FakeRoutingServer::~FakeRoutingServer() {
    m_server.stop();
}

QUrl FakeRoutingServer::baseURL() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.port()));
}

void FakeRoutingServer::addDrive(double toLatitude, double toLongitude, double seconds, double metres) {
    const std::lock_guard lock(m_mutex);
    m_drives[{key(toLatitude), key(toLongitude)}] = {seconds, metres};
}

Reply FakeRoutingServer::answer(const RecordedRequest& request) {
    static const std::regex pair(
        R"(^(-?\d+(?:\.\d+)?),(-?\d+(?:\.\d+)?);(-?\d+(?:\.\d+)?),(-?\d+(?:\.\d+)?)$)");
    std::smatch parts;
    const std::string coordinates = request.pathCaptures.empty() ? std::string() : request.pathCaptures[0];
    if (!std::regex_match(coordinates, parts, pair) || request.queryItem("overview") != "false")
        return Reply::json(400, R"({"code":"InvalidUrl","message":"URL string malformed"})");
    const double latitude = std::stod(parts[4].str());
    const double longitude = std::stod(parts[3].str());
    const std::lock_guard lock(m_mutex);
    const auto found = m_drives.find({key(latitude), key(longitude)});
    if (found == m_drives.end())
        return Reply::json(400, R"({"code":"NoRoute","message":"No route found","routes":[]})");
    std::ostringstream body;
    body << R"({"code":"Ok","routes":[{"duration":)" << found->second.first << R"(,"distance":)"
         << found->second.second << R"(,"weight":1,"legs":[]}],"waypoints":[]})";
    return Reply::json(200, body.str());
}

}  // namespace orvu::test
