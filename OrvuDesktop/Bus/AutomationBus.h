#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtDBus/QDBusConnection>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuDesktop/Bus/BusArguments.h"
#include "OrvuDesktop/Bus/BusCallerCheck.h"
#include "OrvuDesktop/Bus/BusError.h"
#include "OrvuDesktop/Bus/BusInterfaceSpec.h"

namespace orvu {

class Clock;

// What a handler answers: the JSON text of the reply, or an error (usually
// BusError::appError with the user-facing message).
struct BusReply {
    QString json;
    std::optional<BusError> error;

    static BusReply ok(QString json) { return BusReply{std::move(json), std::nullopt}; }
    static BusReply failure(BusError error) { return BusReply{QString(), std::move(error)}; }
};

// One method's work, given its checked arguments. Runs on the main thread;
// may suspend (the reply is sent when it finishes). An exception it lets out
// answers "app.quillet.orvu.Error.Failed" with a generic message (and a log
// line), never the exception's text.
using BusHandler = std::function<QCoro::Task<BusReply>(BusArguments arguments)>;

// The handlers the app installs, by interface and method name.
class AutomationBusHandlers {
public:
    void set(const QString& interfaceName, const QString& methodName, BusHandler handler) {
        m_handlers.insert(interfaceName + QLatin1Char('.') + methodName, std::move(handler));
    }
    const BusHandler* find(const QString& interfaceName, const QString& methodName) const {
        const auto found = m_handlers.constFind(interfaceName + QLatin1Char('.') + methodName);
        return found == m_handlers.constEnd() ? nullptr : &found.value();
    }
    // "Interface.Method" of every handler whose method no table declares
    // (AutomationBus logs them: a misspelt name would never be called).
    QStringList undeclared() const;

private:
    QHash<QString, BusHandler> m_handlers;
};

// A value to check against the app's data before a handler runs (a key whose
// table entry names a domain check).
struct BusDomainCheck {
    QString check;  // the table's name for it: "calendarID", "singleEventID"
    QString interfaceName;
    QString methodName;
    QString key;
    QString value;
};

// Checks the app supplies. Domain checks return the error that refuses the
// call, or nothing to let it pass; a domain check that the table names but the
// app did not supply refuses the call as "NotReady".
struct AutomationBusChecks {
    using DomainCheck = std::function<QCoro::Task<std::optional<BusError>>(BusDomainCheck check)>;
    // The confirmation dialog for a call that needs "confirmed": true; empty
    // or unset gives the table's English text.
    using ConfirmationDialog =
        std::function<QString(const BusMethodSpec& method, const BusArguments& arguments)>;

    QHash<QString, DomainCheck> domainChecks;
    ConfirmationDialog confirmationDialog;
    // Tells a caller's uid in place of the bus daemon (tests pose as another
    // user). Unset: the daemon is asked, without waiting for its answer on the
    // main thread, once per caller (unique name).
    BusCallerCheck::SenderUid senderUid;
};

// Serves the automation interfaces of BusInterfaceTables.h (Intents1,
// Automation1, Assistant1) on a connection, in practice the one that owns
// "app.quillet.orvu" (SingleInstance's).
//
// Each call goes through, in this order, and the first refusal answers it:
// 1. the caller check: a process of another user, or one whose uid the bus
//    cannot tell, gets AccessDenied (while the bus daemon's answer about a new
//    caller is awaited, at most kMaxCallsInFlight of its calls wait for it;
//    more get LimitsExceeded);
// 2. the method (UnknownMethod) and the signature, exactly one a{sv}
//    (InvalidArgs);
// 3. convertBusArguments: unknown keys, wrong types, limits (InvalidArgs
//    naming the key, or the app errors it gives);
// 4. a method without a handler answers "app.quillet.orvu.Error.NotReady"
//    with the store-opening message: the app has not started serving it yet;
// 5. the in-flight limit: a caller (unique name) with kMaxCallsInFlight calls
//    still running gets LimitsExceeded; the slot is taken here, so the
//    asynchronous domain checks count too, and it is released on every path
//    (refusal, reply, exception, a caller that left before its reply);
// 6. the domain checks of the keys given, in the table's key order;
// 7. the confirmation: "confirmed": true, else
//    "app.quillet.orvu.Error.ConfirmationRequired" with the dialog text;
// 8. the handler; its reply is sent when it finishes (the call's reply is
//    delayed, so the main thread never waits for it).
// Introspection answers every object's interface with its methods and keys,
// after the same caller check (another user's process gets AccessDenied).
//
//   AutomationBus bus(connection, handlers, checks, clock);
//   if (!bus.install()) qCWarning(...) << "automation interfaces unavailable";
//
// Main thread only. Calls still running when the object is destroyed finish
// and answer (their handlers must keep what they use alive); calls still
// waiting for their caller's uid answer NotReady.
class AutomationBus : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxCallsInFlight = 8;

    // `clock` tells the moment that bounds the dates of a call.
    AutomationBus(QDBusConnection bus, AutomationBusHandlers handlers, AutomationBusChecks checks,
                  std::shared_ptr<Clock> clock, QObject* parent = nullptr);
    ~AutomationBus() override;

    // Registers the three objects. False when one cannot be registered (its
    // path is taken); none stays registered then.
    bool install();
    // Replaces the handlers, for calls that arrive from now on.
    void setHandlers(AutomationBusHandlers handlers);

    // Calls of a caller (unique name) that hold an in-flight slot.
    int callsInFlight(const QString& sender) const;

    void setSenderUidForTesting(BusCallerCheck::SenderUid senderUid);

private:
    class Object;
    struct State;

    struct WaitingCall;

    bool handle(const BusInterfaceSpec& interface, const QDBusMessage& message,
                const QDBusConnection& connection);
    void waitForSenderUid(const BusInterfaceSpec& interface, const QDBusMessage& message,
                          const QDBusConnection& connection);
    void rememberSender(const QString& sender, bool accepted);

    QDBusConnection m_bus;
    std::shared_ptr<State> m_state;
    std::shared_ptr<Clock> m_clock;
    BusCallerCheck::SenderUid m_senderUid;
    QHash<QString, bool> m_acceptedSenders;
    QHash<QString, QList<WaitingCall>> m_waitingForUid;
    QList<Object*> m_objects;
    bool m_installed = false;
};

}  // namespace orvu
