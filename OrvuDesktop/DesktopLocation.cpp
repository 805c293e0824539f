/*
 * Finds the machine's position through GeoClue or the desktop portal, as a chain of asynchronous
 * D-Bus calls that leads to located() or refused(). start() sends the first call, whenAnswered()
 * runs the next step once an answer is in, and the location signals of both services lead to
 * take(), which stores the fix. m_generation ties answers to the run that asked for them, and the
 * path members tell stop() which remote objects to let go. A refusal is final, since start() acts
 * only from idle and stop() leaves refused in place.
 */
#include "OrvuDesktop/DesktopLocation.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusObjectPath>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>
#include <QtDBus/QDBusVariant>
#include <cmath>

#include "OrvuFoundation/Logging/Log.h"

namespace orvu {
namespace {

const QLoggingCategory& locationLog() {
    return log::category("Location");
}

const QString kGeoClueManagerPath = QStringLiteral("/org/freedesktop/GeoClue2/Manager");
const QString kGeoClueManager = QStringLiteral("org.freedesktop.GeoClue2.Manager");
const QString kGeoClueClient = QStringLiteral("org.freedesktop.GeoClue2.Client");
const QString kGeoClueLocation = QStringLiteral("org.freedesktop.GeoClue2.Location");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalLocation = QStringLiteral("org.freedesktop.portal.Location");
const QString kPortalRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// Gives the number only if it is finite and within plus or minus limit, ends included: for 90, a
// latitude of 90 passes and 90.5 does not. A missing key arrives as an invalid QVariant and fails
// the conversion. NaN needs the finite test, as comparing it with the limit is false.
std::optional<double> finiteWithin(const QVariant& value, double limit) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number) || std::abs(number) > limit) return std::nullopt;
    return number;
}

// Letters and digits alone, such as orvu305419896, because the token becomes an element of a D-Bus
// object path.
QString randomToken() {
    return QStringLiteral("orvu%1").arg(QRandomGenerator::system()->generate());
}

}  // namespace

// Bus and backend are not checked against each other here; busFor() gives the bus that fits a
// backend. No call goes out before start().
DesktopLocation::DesktopLocation(QDBusConnection bus, Backend backend, QString desktopId, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_backend(backend), m_desktopId(std::move(desktopId)) {}

DesktopLocation::~DesktopLocation() {
    stop();
}

DesktopLocation::Backend DesktopLocation::backendForThisProcess() {
    if (QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("container"))
        return Backend::portal;
    return Backend::geoClue;
}

QDBusConnection DesktopLocation::busFor(Backend backend) {
    return backend == Backend::portal ? QDBusConnection::sessionBus() : QDBusConnection::systemBus();
}

void DesktopLocation::start() {
    if (m_state != State::idle) return;
    m_state = State::asking;
    ++m_generation;
    if (!m_bus.isConnected()) {
        // This emits refused() before start() returns, so receivers have to be connected
        // beforehand.
        refuse(QStringLiteral("no bus connection"));
        return;
    }
    if (m_backend == Backend::portal)
        startPortal();
    else
        startGeoClue();
}

void DesktopLocation::stop() {
    // Raised first, so that answers still on their way count as stale: one asked for at generation
    // 5 finds 6 and is dropped.
    ++m_generation;
    if (!m_clientPath.isEmpty()) {
        m_bus.disconnect(kGeoClueService, m_clientPath, kGeoClueClient, QStringLiteral("LocationUpdated"),
                         this, SLOT(onGeoClueLocationUpdated(QDBusObjectPath, QDBusObjectPath)));
        // The call's answer is not awaited, so stop() returns at once and the destructor can use
        // it too.
        if (m_state == State::asking || m_state == State::located)
            m_bus.asyncCall(QDBusMessage::createMethodCall(kGeoClueService, m_clientPath, kGeoClueClient,
                                                           QStringLiteral("Stop")));
        m_clientPath.clear();
    }
    if (!m_requestPath.isEmpty()) {
        m_bus.disconnect(kPortalService, m_requestPath, kPortalRequest, QStringLiteral("Response"), this,
                         SLOT(onPortalResponse(uint, QVariantMap)));
        m_requestPath.clear();
    }
    if (!m_sessionPath.isEmpty()) {
        // The signal was connected on the portal's shared path, so it is disconnected there, while
        // Close goes to the session's own object.
        m_bus.disconnect(kPortalService, kPortalPath, kPortalLocation, QStringLiteral("LocationUpdated"),
                         this, SLOT(onPortalLocationUpdated(QDBusObjectPath, QVariantMap)));
        m_bus.asyncCall(QDBusMessage::createMethodCall(kPortalService, m_sessionPath,
                                                       QStringLiteral("org.freedesktop.portal.Session"),
                                                       QStringLiteral("Close")));
        m_sessionPath.clear();
    }
    if (m_state == State::asking || m_state == State::located) m_state = State::idle;
}

// Runs `then` with the answer to a call, provided the run that sent it is still current; an error
// answer becomes a refusal instead. Steps that go through here need no error or generation test of
// their own, and a failure in one of them ends the whole chain.
void DesktopLocation::whenAnswered(QDBusPendingCallWatcher* watcher,
                                   std::function<void(const QDBusMessage&)> then) {
    const quint64 generation = m_generation;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation, then = std::move(then)](QDBusPendingCallWatcher* finished) {
                // Deleted later because the watcher is still emitting this very signal, and before
                // the generation test so that a stale watcher is freed too.
                finished->deleteLater();
                if (generation != m_generation) return;
                const QDBusMessage reply = finished->reply();
                if (reply.type() == QDBusMessage::ErrorMessage) {
                    refuse(reply.errorName() + QStringLiteral(": ") + reply.errorMessage());
                    return;
                }
                then(reply);
            });
}

// ---- GeoClue ----

void DesktopLocation::startGeoClue() {
    const QDBusMessage call = QDBusMessage::createMethodCall(kGeoClueService, kGeoClueManagerPath,
                                                             kGeoClueManager, QStringLiteral("GetClient"));
    whenAnswered(new QDBusPendingCallWatcher(m_bus.asyncCall(call), this), [this](const QDBusMessage& reply) {
        // An answer without arguments yields an invalid QVariant here and from it an empty path,
        // which is refused below.
        const QString path = reply.arguments().value(0).value<QDBusObjectPath>().path();
        if (path.isEmpty()) {
            refuse(QStringLiteral("GetClient gave no client"));
            return;
        }
        geoClueClientReady(path);
    });
}

void DesktopLocation::geoClueClientReady(const QString& clientPath) {
    m_clientPath = clientPath;
    // Connected before Start is sent, so the first update is not missed; the handler relies on
    // m_clientPath being set already.
    m_bus.connect(kGeoClueService, m_clientPath, kGeoClueClient, QStringLiteral("LocationUpdated"), this,
                  SLOT(onGeoClueLocationUpdated(QDBusObjectPath, QDBusObjectPath)));
    // The two properties go first, in order; Start only once both are set.
    QDBusMessage desktopId =
        QDBusMessage::createMethodCall(kGeoClueService, m_clientPath, kProperties, QStringLiteral("Set"));
    // The Set method of D-Bus properties takes a variant as its third argument, hence the
    // QDBusVariant around the value.
    desktopId.setArguments(
        {kGeoClueClient, QStringLiteral("DesktopId"), QVariant::fromValue(QDBusVariant(m_desktopId))});
    QDBusMessage accuracy =
        QDBusMessage::createMethodCall(kGeoClueService, m_clientPath, kProperties, QStringLiteral("Set"));
    accuracy.setArguments({kGeoClueClient, QStringLiteral("RequestedAccuracyLevel"),
                           QVariant::fromValue(QDBusVariant(kGeoClueStreetAccuracy))});
    whenAnswered(
        new QDBusPendingCallWatcher(m_bus.asyncCall(desktopId), this), [this, accuracy](const QDBusMessage&) {
            whenAnswered(new QDBusPendingCallWatcher(m_bus.asyncCall(accuracy), this),
                         [this](const QDBusMessage&) {
                             const QDBusMessage start = QDBusMessage::createMethodCall(
                                 kGeoClueService, m_clientPath, kGeoClueClient, QStringLiteral("Start"));
                             // Success needs no further step, as fixes arrive by signal;
                             // whenAnswered() is used so that an error from Start still refuses.
                             whenAnswered(new QDBusPendingCallWatcher(m_bus.asyncCall(start), this),
                                          [](const QDBusMessage&) {});
                         });
        });
}

// The signal names location objects but carries no coordinates, so the new object's properties are
// read in a second call.
void DesktopLocation::onGeoClueLocationUpdated(const QDBusObjectPath&, const QDBusObjectPath& newLocation) {
    if (m_clientPath.isEmpty() || newLocation.path().isEmpty() || newLocation.path() == QLatin1String("/"))
        return;
    readGeoClueLocation(newLocation.path());
}

// Has a watcher of its own because whenAnswered() would turn a failed read into a refusal and end
// the run.
void DesktopLocation::readGeoClueLocation(const QString& locationPath) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kGeoClueService, locationPath, kProperties, QStringLiteral("GetAll"));
    call.setArguments({kGeoClueLocation});
    const quint64 generation = m_generation;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation](QDBusPendingCallWatcher* done) {
                done->deleteLater();
                if (generation != m_generation) return;
                const QDBusPendingReply<QVariantMap> reply = *done;
                if (reply.isError()) {
                    // One unreadable fix is skipped; the next update may be readable.
                    qCInfo(locationLog) << "A location could not be read:" << reply.error().message();
                    return;
                }
                take(reply.value());
            });
}

// ---- Portal ----

QString DesktopLocation::portalHandlePath(const QString& kind, const QString& token) const {
    // The caller's unique bus name becomes one path element: :1.42 with kind request and token
    // orvu7 gives /org/freedesktop/portal/desktop/request/1_42/orvu7.
    QString sender = m_bus.baseService();
    if (sender.startsWith(QLatin1Char(':'))) sender.remove(0, 1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return kPortalPath + QLatin1Char('/') + kind + QLatin1Char('/') + sender + QLatin1Char('/') + token;
}

void DesktopLocation::startPortal() {
    const QString sessionToken = randomToken();
    QDBusMessage create = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalLocation,
                                                         QStringLiteral("CreateSession"));
    create.setArguments({QVariantMap{{QStringLiteral("session_handle_token"), sessionToken},
                                     {QStringLiteral("accuracy"), kPortalStreetAccuracy}}});
    // Connected before a session exists; onPortalLocationUpdated() drops updates whose session is
    // not m_sessionPath.
    m_bus.connect(kPortalService, kPortalPath, kPortalLocation, QStringLiteral("LocationUpdated"), this,
                  SLOT(onPortalLocationUpdated(QDBusObjectPath, QVariantMap)));
    whenAnswered(new QDBusPendingCallWatcher(m_bus.asyncCall(create), this), [this](
                                                                                 const QDBusMessage& reply) {
        m_sessionPath = reply.arguments().value(0).value<QDBusObjectPath>().path();
        if (m_sessionPath.isEmpty()) {
            refuse(QStringLiteral("CreateSession gave no session"));
            return;
        }
        // The request's path is known before the call, so its Response cannot be missed.
        const QString requestToken = randomToken();
        m_requestPath = portalHandlePath(QStringLiteral("request"), requestToken);
        m_bus.connect(kPortalService, m_requestPath, kPortalRequest, QStringLiteral("Response"), this,
                      SLOT(onPortalResponse(uint, QVariantMap)));
        QDBusMessage start = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalLocation,
                                                            QStringLiteral("Start"));
        // The token sent here must be the one m_requestPath was built from, or the Response would
        // come on another path.
        start.setArguments({QVariant::fromValue(QDBusObjectPath(m_sessionPath)), QString(),
                            QVariantMap{{QStringLiteral("handle_token"), requestToken}}});
        whenAnswered(
            new QDBusPendingCallWatcher(m_bus.asyncCall(start), this), [this](const QDBusMessage& answer) {
                const QString path = answer.arguments().value(0).value<QDBusObjectPath>().path();
                if (!path.isEmpty() && path != m_requestPath) {
                    // An older portal picks its own path: follow that one.
                    m_bus.disconnect(kPortalService, m_requestPath, kPortalRequest,
                                     QStringLiteral("Response"), this,
                                     SLOT(onPortalResponse(uint, QVariantMap)));
                    m_requestPath = path;
                    m_bus.connect(kPortalService, m_requestPath, kPortalRequest, QStringLiteral("Response"),
                                  this, SLOT(onPortalResponse(uint, QVariantMap)));
                }
            });
    });
}

void DesktopLocation::onPortalResponse(uint response, const QVariantMap&) {
    // A response of 0 changes nothing: the state stays asking until a location arrives. Once a fix
    // is taken, or after stop(), the response is ignored.
    if (m_state != State::asking) return;
    if (response != 0)
        refuse(response == 1 ? QStringLiteral("the user declined the portal's request")
                             : QStringLiteral("the portal ended the request (response %1)").arg(response));
}

void DesktopLocation::onPortalLocationUpdated(const QDBusObjectPath& session, const QVariantMap& location) {
    if (m_sessionPath.isEmpty() || session.path() != m_sessionPath) return;
    take(location);
}

// ---- Both ----

void DesktopLocation::take(const QVariantMap& values) {
    // An update that arrives after stop() or a refusal must not bring the state back to located.
    if (m_state != State::asking && m_state != State::located) return;
    const auto latitude = finiteWithin(values.value(QStringLiteral("Latitude")), 90);
    const auto longitude = finiteWithin(values.value(QStringLiteral("Longitude")), 180);
    // Both coordinates are required; a bad update leaves the previous fix and state as they were.
    if (!latitude || !longitude) {
        qCInfo(locationLog) << "A location without valid coordinates was ignored";
        return;
    }
    // A missing, non-finite or too large accuracy becomes 0, and a negative one such as -5 is
    // raised to 0, so 0 can also mean unknown.
    const double accuracy = finiteWithin(values.value(QStringLiteral("Accuracy")), 1e9).value_or(0);
    m_fix = Fix{*latitude, *longitude, std::max(0.0, accuracy)};
    m_state = State::located;
    // Emitted for each accepted fix, not just the first, and after m_fix is set so that receivers
    // read the new one.
    Q_EMIT located();
}

void DesktopLocation::refuse(const QString& reason) {
    if (m_state == State::refused) return;
    qCWarning(locationLog) << "The desktop gave no location:" << reason;
    // Comes before the state changes: with refused already set, stop() would not send Stop to
    // GeoClue. It leaves idle behind, so refused is set afterwards, and before the signal.
    stop();
    m_state = State::refused;
    Q_EMIT refused();
}

}  // namespace orvu
