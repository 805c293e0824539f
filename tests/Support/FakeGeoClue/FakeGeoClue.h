#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusContext>
#include <QtDBus/QDBusObjectPath>
#include <memory>
#include <optional>
#include <vector>

namespace orvu::test {

class FakeGeoClueClient;
class FakeGeoClueLocation;

// GeoClue on a test's bus, as far as a client application uses it: owns
// "org.freedesktop.GeoClue2"; the manager (/org/freedesktop/GeoClue2/Manager)
// hands out one client from GetClient; the client takes DesktopId and
// RequestedAccuracyLevel, answers Start (or, with denyStart(), the
// AccessDenied error GeoClue's agent gives when the user says no), and after
// Start signals LocationUpdated for each place moveTo() sets, each a new
// Location object with Latitude, Longitude and Accuracy. Main thread.
//
//   test::FakeGeoClue geoClue;
//   ASSERT_TRUE(geoClue.start(bus.connect()));
//   geoClue.moveTo(52.23, 21.01, 25);
class FakeGeoClue : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.GeoClue2.Manager")
public:
    FakeGeoClue();
    ~FakeGeoClue() override;

    bool start(QDBusConnection connection);

    // The next Start is answered with org.freedesktop.DBus.Error.AccessDenied.
    void denyStart() { m_denyStart = true; }
    // The place the service knows from now on, signalled at once to a started client.
    void moveTo(double latitude, double longitude, double accuracyMetres);

    int getClientCalls() const { return m_getClientCalls; }
    int startCalls() const;
    QString desktopId() const;
    uint requestedAccuracyLevel() const;

public Q_SLOTS:
    QDBusObjectPath GetClient();

private:
    friend class FakeGeoClueClient;
    void clientStarted();

    QDBusConnection m_connection{QString()};
    std::unique_ptr<FakeGeoClueClient> m_client;
    std::vector<std::unique_ptr<FakeGeoClueLocation>> m_locations;
    std::optional<QString> m_currentLocation;
    int m_getClientCalls = 0;
    bool m_denyStart = false;
};

class FakeGeoClueClient : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.GeoClue2.Client")
    Q_PROPERTY(QString DesktopId READ desktopId WRITE setDesktopId)
    Q_PROPERTY(uint RequestedAccuracyLevel READ requestedAccuracyLevel WRITE setRequestedAccuracyLevel)
    Q_PROPERTY(bool Active READ active)
public:
    explicit FakeGeoClueClient(FakeGeoClue& service) : m_service(service) {}

    QString desktopId() const { return m_desktopId; }
    void setDesktopId(const QString& id) { m_desktopId = id; }
    uint requestedAccuracyLevel() const { return m_accuracy; }
    void setRequestedAccuracyLevel(uint level) { m_accuracy = level; }
    bool active() const { return m_active; }
    int starts = 0;

public Q_SLOTS:
    void Start();
    void Stop() { m_active = false; }

private:
    friend class FakeGeoClue;
    FakeGeoClue& m_service;
    QString m_desktopId;
    uint m_accuracy = 0;
    bool m_active = false;
};

class FakeGeoClueLocation : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.GeoClue2.Location")
    Q_PROPERTY(double Latitude MEMBER latitude)
    Q_PROPERTY(double Longitude MEMBER longitude)
    Q_PROPERTY(double Accuracy MEMBER accuracy)
public:
    double latitude = 0;
    double longitude = 0;
    double accuracy = 0;
};

}  // namespace orvu::test
