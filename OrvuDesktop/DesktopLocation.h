#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtDBus/QDBusConnection>
#include <functional>
#include <optional>

class QDBusMessage;
class QDBusObjectPath;
class QDBusPendingCallWatcher;

namespace orvu {

// Where the computer is, as the desktop's location service tells it:
// - GeoClue ("org.freedesktop.GeoClue2", on the system bus): the manager's
//   GetClient gives a client, which is given the application's DesktopId and
//   a requested accuracy (street level) and started; its LocationUpdated
//   signal names a Location object whose Latitude, Longitude and Accuracy
//   properties are read.
// - the desktop portal ("org.freedesktop.portal.Location" of
//   "org.freedesktop.portal.Desktop", on the session bus) inside a sandbox:
//   CreateSession, then Start, whose request answers through Response; fixes
//   come as LocationUpdated for the session.
// Nothing is asked before start(). A service that is missing, an error
// reply or a portal request the user turned down makes the state `refused`;
// the reason goes to the log ("app.quillet.orvu.Location"), never to a
// window. Fixes outside WGS 84 ranges or not finite are ignored.
//
// Main thread only; the bus is the one given (tests pass a private bus).
//
//   DesktopLocation location(QDBusConnection::systemBus(), DesktopLocation::Backend::geoClue,
//                            "app.quillet.orvu");
//   connect(&location, &DesktopLocation::located, ...);
//   location.start();
class DesktopLocation : public QObject {
    Q_OBJECT
public:
    enum class Backend { geoClue, portal };
    enum class State { idle, asking, located, refused };
    struct Fix {
        double latitude = 0;
        double longitude = 0;
        double accuracyMetres = 0;
        bool operator==(const Fix&) const = default;
    };

    static inline const QString kGeoClueService = QStringLiteral("org.freedesktop.GeoClue2");
    static inline const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
    // GeoClue's street level, the portal's street level.
    static constexpr uint kGeoClueStreetAccuracy = 6;
    static constexpr uint kPortalStreetAccuracy = 4;

    DesktopLocation(QDBusConnection bus, Backend backend, QString desktopId, QObject* parent = nullptr);
    ~DesktopLocation() override;

    // The portal when this process runs in a sandbox (Flatpak's
    // /.flatpak-info exists, or the "container" variable is set), else GeoClue.
    static Backend backendForThisProcess();
    // The bus that backend's service lives on: the system bus for GeoClue,
    // the session bus for the portal.
    static QDBusConnection busFor(Backend backend);

    Backend backend() const { return m_backend; }
    State state() const { return m_state; }
    // The newest fix; none before the first.
    const std::optional<Fix>& lastFix() const { return m_fix; }

    // Asks the service for updates (the desktop may ask the user). Does
    // nothing unless idle.
    void start();
    // Stops the updates; the state goes back to idle, the last fix stays.
    void stop();

Q_SIGNALS:
    // A new fix (lastFix()); the state is `located`.
    void located();
    // The service refused or is missing; the state is `refused`.
    void refused();

private Q_SLOTS:
    void onGeoClueLocationUpdated(const QDBusObjectPath& oldLocation, const QDBusObjectPath& newLocation);
    void onPortalLocationUpdated(const QDBusObjectPath& session, const QVariantMap& location);
    void onPortalResponse(uint response, const QVariantMap& results);

private:
    void startGeoClue();
    void startPortal();
    void geoClueClientReady(const QString& clientPath);
    void readGeoClueLocation(const QString& locationPath);
    void take(const QVariantMap& values);
    void refuse(const QString& reason);
    // Runs `then` with the reply of `call`, or refuses with its error.
    void whenAnswered(QDBusPendingCallWatcher* watcher, std::function<void(const QDBusMessage&)> then);
    QString portalHandlePath(const QString& kind, const QString& token) const;

    QDBusConnection m_bus;
    Backend m_backend;
    QString m_desktopId;
    State m_state = State::idle;
    std::optional<Fix> m_fix;
    QString m_clientPath;      // GeoClue client
    QString m_sessionPath;     // portal session
    QString m_requestPath;     // portal request of Start
    quint64 m_generation = 0;  // replies of an older start() are dropped
};

}  // namespace orvu
