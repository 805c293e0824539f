/*
 * Plays the GeoClue location service on a test's bus with one manager, one client and an object
 * for each place set. A place is remembered whether or not the client has started: an active
 * client is signalled at once, and otherwise a successful Start reports the latest place.
 */
#include "Support/FakeGeoClue/FakeGeoClue.h"

#include <QtDBus/QDBusMessage>

namespace orvu::test {
namespace {

const QString kClientPath = QStringLiteral("/org/freedesktop/GeoClue2/Client/1");
const auto kExports = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties;

}  // namespace

FakeGeoClue::FakeGeoClue() : m_client(std::make_unique<FakeGeoClueClient>(*this)) {}

FakeGeoClue::~FakeGeoClue() {
    // True when start() was never called, as the default connection is not connected.
    if (!m_connection.isConnected()) return;
    m_connection.unregisterService(QStringLiteral("org.freedesktop.GeoClue2"));
    m_connection.unregisterObject(QStringLiteral("/org/freedesktop/GeoClue2/Manager"));
    // The tree mode also removes the Location objects, whose paths lie below the client's.
    m_connection.unregisterObject(kClientPath, QDBusConnection::UnregisterTree);
}

// The name is claimed last, so whoever sees the service appear finds its objects in place. The
// first failure skips the remaining steps.
bool FakeGeoClue::start(QDBusConnection connection) {
    m_connection = std::move(connection);
    return m_connection.registerObject(QStringLiteral("/org/freedesktop/GeoClue2/Manager"), this, kExports) &&
           m_connection.registerObject(kClientPath, m_client.get(), kExports) &&
           m_connection.registerService(QStringLiteral("org.freedesktop.GeoClue2"));
}

// Every caller gets the same path, and so shares one client and its state.
QDBusObjectPath FakeGeoClue::GetClient() {
    ++m_getClientCalls;
    return QDBusObjectPath(kClientPath);
}

int FakeGeoClue::startCalls() const {
    return m_client->starts;
}

QString FakeGeoClue::desktopId() const {
    return m_client->desktopId();
}

uint FakeGeoClue::requestedAccuracyLevel() const {
    return m_client->requestedAccuracyLevel();
}

void FakeGeoClue::moveTo(double latitude, double longitude, double accuracyMetres) {
    auto location = std::make_unique<FakeGeoClueLocation>();
    location->latitude = latitude;
    location->longitude = longitude;
    location->accuracy = accuracyMetres;
    // Numbered from 1: the first place is ".../Location/1", the second ".../Location/2". Earlier
    // objects stay registered, so the old path in the signal can still be read.
    const QString path = kClientPath + QStringLiteral("/Location/%1").arg(m_locations.size() + 1);
    m_connection.registerObject(path, location.get(), kExports);
    m_locations.push_back(std::move(location));
    // The path "/" stands for no earlier location.
    const QString old = m_currentLocation.value_or(QStringLiteral("/"));
    m_currentLocation = path;
    if (!m_client->active()) return;
    QDBusMessage signal = QDBusMessage::createSignal(
        kClientPath, QStringLiteral("org.freedesktop.GeoClue2.Client"), QStringLiteral("LocationUpdated"));
    signal.setArguments(
        {QVariant::fromValue(QDBusObjectPath(old)), QVariant::fromValue(QDBusObjectPath(path))});
    m_connection.send(signal);
}

void FakeGeoClue::clientStarted() {
    if (!m_currentLocation) return;
    QDBusMessage signal = QDBusMessage::createSignal(
        kClientPath, QStringLiteral("org.freedesktop.GeoClue2.Client"), QStringLiteral("LocationUpdated"));
    // The old path is "/" even after several moves, since a client that just started has been told
    // of none.
    signal.setArguments({QVariant::fromValue(QDBusObjectPath(QStringLiteral("/"))),
                         QVariant::fromValue(QDBusObjectPath(*m_currentLocation))});
    m_connection.send(signal);
}

void FakeGeoClueClient::Start() {
    // Counted before the denial check, so startCalls() includes refused calls.
    ++starts;
    if (m_service.m_denyStart) {
        sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                       QStringLiteral("'app.quillet.orvu' disallowed, no agent for UID 1000"));
        return;
    }
    m_active = true;
    // GeoClue answers the call first and then reports the place it has.
    QMetaObject::invokeMethod(
        this, [this] { m_service.clientStarted(); }, Qt::QueuedConnection);
}

}  // namespace orvu::test
