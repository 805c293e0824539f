#include "Support/FakeGeocoder/FakeGeocoder.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace orvu::test {

FakeGeocoder::FakeGeocoder() {
    m_server.route("GET", "/search").handle([this](const RecordedRequest& request) {
        return answer(request);
    });
}

FakeGeocoder::~FakeGeocoder() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_released.notify_all();
    m_server.stop();
}

QUrl FakeGeocoder::baseURL() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.port()));
}

void FakeGeocoder::addPlace(const std::string& text, const std::string& name, double latitude,
                            double longitude) {
    QJsonObject place{{QStringLiteral("place_id"), 1},
                      {QStringLiteral("lat"), QString::number(latitude, 'f', 7)},
                      {QStringLiteral("lon"), QString::number(longitude, 'f', 7)},
                      {QStringLiteral("name"), QString::fromStdString(name)},
                      {QStringLiteral("display_name"), QString::fromStdString(name + ", Somewhere")}};
    answerRaw(text, QJsonDocument(QJsonArray{place}).toJson(QJsonDocument::Compact).toStdString());
}

void FakeGeocoder::addPlaces(const std::string& text, const std::vector<Entry>& entries) {
    QJsonArray places;
    int id = 10;
    for (const Entry& entry : entries)
        places.append(QJsonObject{
            {QStringLiteral("place_id"), id++},
            {QStringLiteral("lat"), QString::number(entry.latitude, 'f', 7)},
            {QStringLiteral("lon"), QString::number(entry.longitude, 'f', 7)},
            {QStringLiteral("category"), QStringLiteral("amenity")},
            {QStringLiteral("type"), QStringLiteral("cafe")},
            {QStringLiteral("name"), QString::fromStdString(entry.name)},
            {QStringLiteral("display_name"), QString::fromStdString(entry.name + ", " + entry.address)}});
    answerRaw(text, QJsonDocument(places).toJson(QJsonDocument::Compact).toStdString());
}

void FakeGeocoder::addAddress(const std::string& text, const std::string& name, double latitude,
                              double longitude, const std::string& road, const std::string& houseNumber,
                              const std::string& city) {
    QJsonObject place{
        {QStringLiteral("place_id"), 2},
        {QStringLiteral("lat"), QString::number(latitude, 'f', 7)},
        {QStringLiteral("lon"), QString::number(longitude, 'f', 7)},
        {QStringLiteral("category"), QStringLiteral("building")},
        {QStringLiteral("type"), QStringLiteral("yes")},
        {QStringLiteral("name"), QString::fromStdString(name)},
        {QStringLiteral("display_name"), QString::fromStdString(houseNumber + ", " + road + ", " + city)}};
    const std::string plain = QJsonDocument(QJsonArray{place}).toJson(QJsonDocument::Compact).toStdString();
    place.insert(QStringLiteral("address"),
                 QJsonObject{{QStringLiteral("house_number"), QString::fromStdString(houseNumber)},
                             {QStringLiteral("road"), QString::fromStdString(road)},
                             {QStringLiteral("city"), QString::fromStdString(city)}});
    const std::lock_guard lock(m_mutex);
    m_bodies[text] = plain;
    m_detailedBodies[text] = QJsonDocument(QJsonArray{place}).toJson(QJsonDocument::Compact).toStdString();
}

void FakeGeocoder::answerRaw(const std::string& text, std::string body) {
    const std::lock_guard lock(m_mutex);
    m_detailedBodies.erase(text);
    m_bodies[text] = std::move(body);
}

void FakeGeocoder::hold(const std::string& text) {
    const std::lock_guard lock(m_mutex);
    m_held.insert(text);
}

void FakeGeocoder::release(const std::string& text) {
    {
        const std::lock_guard lock(m_mutex);
        m_held.erase(text);
    }
    m_released.notify_all();
}

int FakeGeocoder::searchesFor(const std::string& text) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_searches.find(text);
    return found == m_searches.end() ? 0 : found->second;
}

Reply FakeGeocoder::answer(const RecordedRequest& request) {
    if (!request.hasQueryItem("q") || request.queryItem("format") != "jsonv2")
        return Reply::json(400, R"({"error":"q and format=jsonv2 are required"})");
    const std::string text = request.queryItem("q");
    std::unique_lock lock(m_mutex);
    ++m_searches[text];
    m_released.wait(lock, [&] { return m_stopping || !m_held.contains(text); });
    std::string body = "[]";
    if (const auto detailed = m_detailedBodies.find(text);
        request.queryItem("addressdetails") == "1" && detailed != m_detailedBodies.end())
        body = detailed->second;
    else if (const auto found = m_bodies.find(text); found != m_bodies.end())
        body = found->second;
    return Reply::json(200, limited(std::move(body), request));
}

std::string FakeGeocoder::limited(std::string body, const RecordedRequest& request) {
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(body));
    if (!document.isArray()) return body;  // a raw answer that is no list goes out as it is
    // Nominatim's default is 10 and its cap 40.
    bool given = false;
    int limit = QString::fromStdString(request.queryItem("limit")).toInt(&given);
    if (!given || limit < 1) limit = 10;
    limit = std::min(limit, 40);
    const QJsonArray all = document.array();
    if (all.size() <= limit) return body;
    QJsonArray kept;
    for (int i = 0; i < limit; ++i) kept.append(all.at(i));
    return QJsonDocument(kept).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace orvu::test
