#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtDBus/QDBusConnection>
#include <chrono>
#include <functional>
#include <optional>

namespace orvu {

// What the desktop tells about the user's presence at this machine: whether
// the screen is locked, the screens are blanked, the system is going to
// sleep, the login session is in the background, and how long no input came.
// Main thread only; `stateChanged` is emitted on the main thread after any
// of the four flags changed.
class SessionPresenceSource : public QObject {
    Q_OBJECT

public:
    struct State {
        bool screenLocked = false;
        bool screensAsleep = false;
        bool systemAsleep = false;
        bool sessionInactive = false;
        bool operator==(const State&) const = default;
    };
    // The time since the last input, or nothing when the desktop does not offer it.
    using IdleTimeReply = std::function<void(std::optional<std::chrono::milliseconds> idle)>;

    using QObject::QObject;

    virtual State state() const = 0;
    // Asks for the idle time; `reply` runs once on the main thread, possibly
    // before this returns.
    virtual void requestIdleTime(IdleTimeReply reply) = 0;

Q_SIGNALS:
    void stateChanged();
};

// The presence of a Linux desktop session, read over D-Bus:
// - logind on the system bus ("org.freedesktop.login1"): the manager's
//   PrepareForSleep(bool) sets "system asleep" and PrepareForShutdown(true)
//   "session inactive"; this process's session (found by XDG_SESSION_ID, else
//   by the process id) signals Lock / Unlock and reports the properties
//   "LockedHint" (screen locked) and "Active" (session in the foreground);
// - "org.freedesktop.ScreenSaver" on the session bus where a desktop offers
//   it: ActiveChanged(bool) marks blanked screens and GetSessionIdleTime the
//   idle time (answered in milliseconds, as the desktops that implement it do).
// A bus or service that is missing leaves its flags false, and without an
// idle time the user counts as present while the session is unlocked.
// Signals are taken only from the service's current owner.
class LogindPresenceSource : public SessionPresenceSource {
    Q_OBJECT

public:
    static inline const QString kLogindService = QStringLiteral("org.freedesktop.login1");
    static inline const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");

    // The buses default to the system bus and the session bus.
    explicit LogindPresenceSource(std::optional<QDBusConnection> systemBus = std::nullopt,
                                  std::optional<QDBusConnection> sessionBus = std::nullopt,
                                  QObject* parent = nullptr);
    ~LogindPresenceSource() override;

    // Finds the session, subscribes to the signals and reads the current
    // values (replies arrive asynchronously). Call once.
    void start();

    State state() const override { return m_state; }
    void requestIdleTime(IdleTimeReply reply) override;
    // The logind session object in use, empty until found.
    QString sessionPath() const { return m_sessionPath; }

private Q_SLOTS:
    void onPrepareForSleep(bool start);
    void onPrepareForShutdown(bool start);
    void onLock();
    void onUnlock();
    void onSessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                    const QStringList& invalidated);
    void onScreenSaverActiveChanged(bool active);

private:
    void attachSession(const QString& path);
    void readSessionProperties();
    void applySessionProperties(const QVariantMap& values);
    void update(bool State::*flag, bool value);

    QDBusConnection m_system;
    QDBusConnection m_session;
    State m_state;
    QString m_sessionPath;
    bool m_started = false;
    // Counts of the signals that changed each value: a read's reply sets only
    // the values no signal has changed since the read was sent, so a reply
    // that crossed a newer signal on the bus never undoes it.
    quint64 m_lockSignals = 0;
    quint64 m_activeSignals = 0;
    quint64 m_screenSaverSignals = 0;
};

}  // namespace orvu
