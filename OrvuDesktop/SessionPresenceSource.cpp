/*
 * Turns D-Bus signals and replies from logind and the screen saver service into four presence
 * flags. start subscribes first and asks for current values afterwards; the session it finds goes
 * to attachSession, which follows the same order for that session. Signals and replies both end in
 * update, the one place that writes m_state and emits stateChanged. Reads of current values
 * remember a signal counter when sent, and their replies leave alone a value whose counter has
 * moved since. Idle time stays outside the flags and is fetched on request.
 */
#include "OrvuDesktop/SessionPresenceSource.h"

#include <unistd.h>

#include <QtCore/QPointer>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusObjectPath>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>

#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kScreenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");
// A call unanswered after this time finishes with an error, so a silent service leads to the same
// path as a missing one.
constexpr int kCallTimeoutMs = 2000;

const QLoggingCategory& presenceLog() {
    return log::category("Presence");
}

// Runs `handler` with the finished call on the main thread, unless `context` is gone.
template <typename Handler>
void whenFinished(QDBusPendingCall call, QObject* context, Handler handler) {
    // The context is both the watcher's parent and the receiver of the connection. Destroying it
    // deletes the watcher and cuts the connection, so a handler that captured the context cannot
    // run on a dead object.
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, handler = std::move(handler)](QDBusPendingCallWatcher*) mutable {
                         // Deletion has to wait for the event loop: the watcher is emitting this
                         // very signal, and the handler on the next line still reads the reply
                         // from it.
                         watcher->deleteLater();
                         handler(*watcher);
                     });
}

}  // namespace

LogindPresenceSource::LogindPresenceSource(std::optional<QDBusConnection> systemBus,
                                           std::optional<QDBusConnection> sessionBus, QObject* parent)
    : SessionPresenceSource(parent),
      m_system(systemBus ? *systemBus : QDBusConnection::systemBus()),
      m_session(sessionBus ? *sessionBus : QDBusConnection::sessionBus()) {}

LogindPresenceSource::~LogindPresenceSource() = default;

void LogindPresenceSource::start() {
    // A second call would subscribe and read again. The mark is set whether or not the buses are
    // connected, so a later call does not look for them anew.
    if (m_started) return;
    m_started = true;

    if (m_system.isConnected()) {
        // The manager's signals concern the whole machine and need no session, so they work even
        // when both session lookups below fail.
        m_system.connect(kLogindService, kLogindPath, kManagerInterface, QStringLiteral("PrepareForSleep"),
                         this, SLOT(onPrepareForSleep(bool)));
        m_system.connect(kLogindService, kLogindPath, kManagerInterface, QStringLiteral("PrepareForShutdown"),
                         this, SLOT(onPrepareForShutdown(bool)));

        // Kept as a lambda because it is used twice: at once when the environment names no
        // session, and as the fallback when logind rejects the name it gives.
        auto byPid = [this] {
            auto message = QDBusMessage::createMethodCall(kLogindService, kLogindPath, kManagerInterface,
                                                          QStringLiteral("GetSessionByPID"));
            message << static_cast<uint>(::getpid());
            whenFinished(m_system.asyncCall(message, kCallTimeoutMs), this,
                         [this](QDBusPendingCallWatcher& w) {
                             const QDBusPendingReply<QDBusObjectPath> reply = w;
                             if (reply.isError()) {
                                 qCInfo(presenceLog())
                                     << "No login session for this process:" << reply.error().message();
                                 // With no session attached, Lock, Unlock and the session
                                 // properties are not watched, so screenLocked keeps its initial
                                 // false.
                                 return;
                             }
                             attachSession(reply.value().path());
                         });
        };
        const QString sessionId = qEnvironmentVariable("XDG_SESSION_ID");
        if (sessionId.isEmpty()) {
            byPid();
        } else {
            auto message = QDBusMessage::createMethodCall(kLogindService, kLogindPath, kManagerInterface,
                                                          QStringLiteral("GetSession"));
            message << sessionId;
            // The variable is only text inherited from the environment and may name a session
            // logind does not know. An error therefore leads to the lookup by process id and not
            // to giving up.
            whenFinished(m_system.asyncCall(message, kCallTimeoutMs), this,
                         [this, byPid](QDBusPendingCallWatcher& w) {
                             const QDBusPendingReply<QDBusObjectPath> reply = w;
                             if (reply.isError()) {
                                 byPid();
                                 return;
                             }
                             attachSession(reply.value().path());
                         });
        }
    } else {
        qCInfo(presenceLog()) << "No system bus: screen lock and sleep are not known";
    }

    // The session bus is handled independently of the system bus, so blanked screens are still
    // noticed when logind cannot be reached.
    if (m_session.isConnected()) {
        m_session.connect(kScreenSaverService, kScreenSaverPath, kScreenSaverInterface,
                          QStringLiteral("ActiveChanged"), this, SLOT(onScreenSaverActiveChanged(bool)));
        const auto message = QDBusMessage::createMethodCall(
            kScreenSaverService, kScreenSaverPath, kScreenSaverInterface, QStringLiteral("GetActive"));
        // The counter's value is captured at sending. Say it is 0, and ActiveChanged(true) raises
        // it to 1 before a reply of false arrives: 0 differs from 1, the reply is dropped and
        // screensAsleep stays true.
        whenFinished(m_session.asyncCall(message, kCallTimeoutMs), this,
                     [this, seen = m_screenSaverSignals](QDBusPendingCallWatcher& w) {
                         const QDBusPendingReply<bool> reply = w;
                         if (!reply.isError() && seen == m_screenSaverSignals)
                             update(&State::screensAsleep, reply.value());
                     });
    }
}

void LogindPresenceSource::attachSession(const QString& path) {
    // The first session found is kept for good, so its signals are connected once and
    // m_sessionPath does not change afterwards.
    if (path.isEmpty() || !m_sessionPath.isEmpty()) return;
    m_sessionPath = path;
    // Subscribing before the read leaves no gap: a change after the read was answered still
    // arrives as a signal.
    m_system.connect(kLogindService, path, kSessionInterface, QStringLiteral("Lock"), this, SLOT(onLock()));
    m_system.connect(kLogindService, path, kSessionInterface, QStringLiteral("Unlock"), this,
                     SLOT(onUnlock()));
    m_system.connect(kLogindService, path, kPropertiesInterface, QStringLiteral("PropertiesChanged"), this,
                     SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
    readSessionProperties();
}

void LogindPresenceSource::readSessionProperties() {
    auto message = QDBusMessage::createMethodCall(kLogindService, m_sessionPath, kPropertiesInterface,
                                                  QStringLiteral("GetAll"));
    message << kSessionInterface;
    // Lock state and activity have separate counters, so a Lock signal during the read discards
    // only LockedHint from the reply, while Active is still applied.
    whenFinished(m_system.asyncCall(message, kCallTimeoutMs), this,
                 [this, lock = m_lockSignals, active = m_activeSignals](QDBusPendingCallWatcher& w) {
                     const QDBusPendingReply<QVariantMap> reply = w;
                     if (reply.isError()) return;
                     QVariantMap values = reply.value();
                     if (lock != m_lockSignals) values.remove(QStringLiteral("LockedHint"));
                     if (active != m_activeSignals) values.remove(QStringLiteral("Active"));
                     applySessionProperties(values);
                 });
}

// Takes full maps from GetAll and partial ones from PropertiesChanged. A missing key yields an
// invalid variant, which fails the type check and leaves its flag as it was.
void LogindPresenceSource::applySessionProperties(const QVariantMap& values) {
    if (const auto locked = values.value(QStringLiteral("LockedHint")); locked.typeId() == QMetaType::Bool)
        update(&State::screenLocked, locked.toBool());
    // The sense is inverted: Active true means the session is in the foreground, so
    // sessionInactive becomes false.
    if (const auto active = values.value(QStringLiteral("Active")); active.typeId() == QMetaType::Bool)
        update(&State::sessionInactive, !active.toBool());
}

void LogindPresenceSource::update(bool State::*flag, bool value) {
    // Repeated news is dropped here. logind may report one lock both as Lock and as LockedHint,
    // and listeners then hear of it once.
    if (m_state.*flag == value) return;
    // Stored before the signal goes out, so a listener that calls state() from its slot sees the
    // new value.
    m_state.*flag = value;
    Q_EMIT stateChanged();
}

// logind sends true before the system sleeps and false after it wakes, so the argument is the flag
// itself.
void LogindPresenceSource::onPrepareForSleep(bool start) {
    update(&State::systemAsleep, start);
}

void LogindPresenceSource::onPrepareForShutdown(bool start) {
    // The flag is shared with the Active property, and whichever news comes last sets it.
    if (start) update(&State::sessionInactive, true);
}

void LogindPresenceSource::onLock() {
    // Counted even when the flag already has this value, because a read still under way may carry
    // an older one.
    ++m_lockSignals;
    update(&State::screenLocked, true);
}

void LogindPresenceSource::onUnlock() {
    ++m_lockSignals;
    update(&State::screenLocked, false);
}

void LogindPresenceSource::onSessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                      const QStringList& invalidated) {
    // PropertiesChanged is sent for any interface of the object, and the first argument tells
    // which one the names belong to.
    if (interface != kSessionInterface) return;
    // Counting comes before the possible read below, which captures the new counts. Counted
    // afterwards, this signal would make that read's reply look outdated.
    if (changed.contains(QStringLiteral("LockedHint"))) ++m_lockSignals;
    if (changed.contains(QStringLiteral("Active"))) ++m_activeSignals;
    applySessionProperties(changed);
    // Invalidated properties are announced by name without a value, so the new value has to be
    // fetched.
    if (invalidated.contains(QStringLiteral("Active")) || invalidated.contains(QStringLiteral("LockedHint")))
        readSessionProperties();
}

void LogindPresenceSource::onScreenSaverActiveChanged(bool active) {
    ++m_screenSaverSignals;
    update(&State::screensAsleep, active);
}

void LogindPresenceSource::requestIdleTime(IdleTimeReply reply) {
    if (!m_session.isConnected()) {
        // Here the callback runs before requestIdleTime returns, so a caller must be ready for the
        // answer when it makes the call.
        reply(std::nullopt);
        return;
    }
    const auto message = QDBusMessage::createMethodCall(
        kScreenSaverService, kScreenSaverPath, kScreenSaverInterface, QStringLiteral("GetSessionIdleTime"));
    whenFinished(m_session.asyncCall(message, kCallTimeoutMs), this,
                 [reply = std::move(reply)](QDBusPendingCallWatcher& w) {
                     const QDBusPendingReply<uint> idle = w;
                     // A missing service, an unsupported method and a timeout all end here and are
                     // reported as an unknown idle time, not as zero, which would mean input just
                     // now.
                     if (idle.isError()) {
                         reply(std::nullopt);
                         return;
                     }
                     // The number is taken as milliseconds, so 90000 means a minute and a half
                     // without input.
                     reply(std::chrono::milliseconds(idle.value()));
                 });
}

}  // namespace orvu
