#include "OrvuDesktop/Bus/AutomationBus.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>
#include <QtDBus/QDBusVirtualObject>

#include "OrvuDesktop/Bus/BusArgumentConversion.h"
#include "OrvuDesktop/Bus/BusInterfaceTables.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

const QLoggingCategory& lcBus() {
    return log::category("Scripting");
}

// Peers whose answer is remembered; unique names are never reused on a bus,
// so the list only needs a bound.
constexpr int kRememberedSenders = 256;
// How long the bus daemon may take to tell a caller's uid.
constexpr int kUidQuestionTimeoutMs = 5000;

const QString kIntrospectable = QStringLiteral("org.freedesktop.DBus.Introspectable");

QString notReadyMessage() {
    return QCoreApplication::translate("OrvuAutomation",
                                       "orvu is still opening its calendar store. Try again in a moment.");
}

BusError failedError() {
    return BusError::appError(
        QStringLiteral("Failed"),
        QCoreApplication::translate("OrvuAutomation", "orvu could not finish this request."));
}

void sendError(const QDBusMessage& message, const QDBusConnection& connection, const BusError& error) {
    connection.send(message.createErrorReply(error.name, error.message));
}

bool confirmationNeeded(const BusMethodSpec& method, const BusArguments& arguments) {
    switch (method.confirmation) {
        case BusConfirmation::Never:
            return false;
        case BusConfirmation::Always:
            return true;
        case BusConfirmation::WhenKeyPresent:
            return arguments.contains(method.confirmationKey);
        case BusConfirmation::WhenKeyNotEmpty: {
            if (const auto forms = arguments.forms(method.confirmationKey)) return !forms->isEmpty();
            if (const auto list = arguments.textList(method.confirmationKey)) return !list->isEmpty();
            return arguments.contains(method.confirmationKey);
        }
    }
    return true;
}

}  // namespace

struct AutomationBus::WaitingCall {
    const BusInterfaceSpec* interface = nullptr;
    QDBusMessage message;
    QDBusConnection connection{QString()};
};

struct AutomationBus::State {
    AutomationBusHandlers handlers;
    AutomationBusChecks checks;
    QHash<QString, int> inFlight;
};

// One exported object: an interface of the table at its path.
class AutomationBus::Object : public QDBusVirtualObject {
public:
    Object(AutomationBus& owner, const BusInterfaceSpec& interface)
        : QDBusVirtualObject(&owner), m_owner(owner), m_interface(interface) {}

    const BusInterfaceSpec& interface() const { return m_interface; }

    // Empty: the description goes out only as the answer to a call of
    // Introspect, which handle() serves after the caller check.
    QString introspect(const QString& path) const override {
        Q_UNUSED(path);
        return QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (QThread::currentThread() != m_owner.thread()) {
            // Calls are served on the owner's thread, which owns the state.
            QMetaObject::invokeMethod(
                &m_owner,
                [owner = &m_owner, interface = &m_interface, message, connection] {
                    owner->handle(*interface, message, connection);
                },
                Qt::QueuedConnection);
            return true;
        }
        return m_owner.handle(m_interface, message, connection);
    }

private:
    AutomationBus& m_owner;
    const BusInterfaceSpec& m_interface;
};

namespace {

// Holds one of a caller's in-flight slots until it goes out of scope.
template <typename State>
class InFlightSlot {
public:
    InFlightSlot(std::shared_ptr<State> state, QString sender)
        : m_state(std::move(state)), m_sender(std::move(sender)) {
        ++m_state->inFlight[m_sender];
    }
    ~InFlightSlot() {
        auto found = m_state->inFlight.find(m_sender);
        if (found != m_state->inFlight.end() && --found.value() <= 0) m_state->inFlight.erase(found);
    }
    InFlightSlot(const InFlightSlot&) = delete;
    InFlightSlot& operator=(const InFlightSlot&) = delete;

private:
    std::shared_ptr<State> m_state;
    QString m_sender;
};

struct CallContext {
    const BusInterfaceSpec* interface = nullptr;
    const BusMethodSpec* method = nullptr;
    QDBusMessage message;
    QDBusConnection connection{QString()};
    BusArguments arguments;
    bool confirmed = false;
    BusHandler handler;
};

template <typename State>
QCoro::Task<void> runCall(std::shared_ptr<State> state, CallContext call) {
    const InFlightSlot<State> slot(state, call.message.service());
    try {
        for (const BusKeySpec& key : call.method->keys) {
            if (key.domainCheck.isEmpty()) continue;
            const std::optional<QString> value = call.arguments.text(key.name);
            if (!value) continue;
            const auto check = state->checks.domainChecks.constFind(key.domainCheck);
            if (check == state->checks.domainChecks.constEnd() || !check.value()) {
                sendError(call.message, call.connection,
                          BusError::appError(QStringLiteral("NotReady"), notReadyMessage()));
                co_return;
            }
            const AutomationBusChecks::DomainCheck domainCheck = check.value();
            // A named value, not a temporary inside the co_await: g++ 12
            // destroys braced temporaries there twice.
            BusDomainCheck request;
            request.check = key.domainCheck;
            request.interfaceName = call.interface->name;
            request.methodName = call.method->name;
            request.key = key.name;
            request.value = *value;
            QCoro::Task<std::optional<BusError>> checking = domainCheck(std::move(request));
            const std::optional<BusError> refusal = co_await std::move(checking);
            if (refusal) {
                sendError(call.message, call.connection, *refusal);
                co_return;
            }
        }
        if (confirmationNeeded(*call.method, call.arguments) && !call.confirmed) {
            QString dialog;
            if (state->checks.confirmationDialog)
                dialog = state->checks.confirmationDialog(*call.method, call.arguments);
            if (dialog.isEmpty())
                dialog = QCoreApplication::translate("OrvuAutomation",
                                                     call.method->confirmationDialog.toUtf8().constData());
            sendError(call.message, call.connection,
                      BusError::appError(QStringLiteral("ConfirmationRequired"), dialog));
            co_return;
        }
        QCoro::Task<BusReply> handling = call.handler(std::move(call.arguments));
        const BusReply reply = co_await std::move(handling);
        if (reply.error) {
            qCInfo(lcBus()) << "Bus call" << call.method->name << "failed with" << reply.error->name;
            sendError(call.message, call.connection, *reply.error);
        } else {
            call.connection.send(call.message.createReply(QVariantList{reply.json}));
        }
    } catch (const std::exception& error) {
        qCWarning(lcBus()) << "Bus call" << call.method->name
                           << "threw:" << log::privateValue(QString::fromUtf8(error.what()));
        sendError(call.message, call.connection, failedError());
    } catch (...) {
        qCWarning(lcBus()) << "Bus call" << call.method->name << "threw something other than an exception";
        sendError(call.message, call.connection, failedError());
    }
}

}  // namespace

QStringList AutomationBusHandlers::undeclared() const {
    QStringList names;
    for (auto it = m_handlers.constBegin(); it != m_handlers.constEnd(); ++it) {
        bool declared = false;
        for (const BusInterfaceSpec* interface : bus::automationInterfaces())
            for (const BusMethodSpec& method : interface->methods)
                if (it.key() == interface->name + QLatin1Char('.') + method.name) declared = true;
        if (!declared) names.append(it.key());
    }
    names.sort();
    return names;
}

AutomationBus::AutomationBus(QDBusConnection bus, AutomationBusHandlers handlers, AutomationBusChecks checks,
                             std::shared_ptr<Clock> clock, QObject* parent)
    : QObject(parent),
      m_bus(std::move(bus)),
      m_state(std::make_shared<State>()),
      m_clock(std::move(clock)),
      m_senderUid(checks.senderUid) {
    setHandlers(std::move(handlers));
    m_state->checks = std::move(checks);
}

AutomationBus::~AutomationBus() {
    // Calls still waiting for the daemon to tell their caller's uid are not
    // served any more.
    for (const QList<WaitingCall>& calls : std::as_const(m_waitingForUid))
        for (const WaitingCall& call : calls)
            sendError(call.message, call.connection,
                      BusError::appError(QStringLiteral("NotReady"), notReadyMessage()));
    if (!m_installed) return;
    for (const Object* object : std::as_const(m_objects))
        m_bus.unregisterObject(object->interface().objectPath);
}

bool AutomationBus::install() {
    if (m_installed) return true;
    if (!m_bus.isConnected()) return false;
    for (const BusInterfaceSpec* interface : bus::automationInterfaces()) {
        auto* object = new Object(*this, *interface);
        if (!m_bus.registerVirtualObject(interface->objectPath, object, QDBusConnection::SingleNode)) {
            qCWarning(lcBus()) << "Could not export" << interface->name << ":" << m_bus.lastError().message();
            for (const Object* registered : std::as_const(m_objects))
                m_bus.unregisterObject(registered->interface().objectPath);
            qDeleteAll(m_objects);
            m_objects.clear();
            delete object;
            return false;
        }
        m_objects.append(object);
    }
    m_installed = true;
    return true;
}

void AutomationBus::setHandlers(AutomationBusHandlers handlers) {
    const QStringList undeclared = handlers.undeclared();
    if (!undeclared.isEmpty())
        qCWarning(lcBus()) << "Handlers for methods the bus does not declare:" << undeclared;
    m_state->handlers = std::move(handlers);
}

int AutomationBus::callsInFlight(const QString& sender) const {
    return m_state->inFlight.value(sender);
}

void AutomationBus::setSenderUidForTesting(BusCallerCheck::SenderUid senderUid) {
    m_senderUid = std::move(senderUid);
    m_acceptedSenders.clear();
}

void AutomationBus::rememberSender(const QString& sender, bool accepted) {
    if (m_acceptedSenders.size() >= kRememberedSenders) m_acceptedSenders.clear();
    m_acceptedSenders.insert(sender, accepted);
}

void AutomationBus::waitForSenderUid(const BusInterfaceSpec& interface, const QDBusMessage& message,
                                     const QDBusConnection& connection) {
    const QString sender = message.service();
    QList<WaitingCall>& waiting = m_waitingForUid[sender];
    if (waiting.size() >= kMaxCallsInFlight) {
        sendError(message, connection,
                  BusError{BusError::kLimitsExceeded,
                           QStringLiteral("At most %1 calls may run at once").arg(kMaxCallsInFlight)});
        return;
    }
    waiting.append(WaitingCall{&interface, message, connection});
    if (waiting.size() > 1) return;  // the question is already on its way
    QDBusMessage question = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixUser"));
    question << sender;
    auto* watcher = new QDBusPendingCallWatcher(connection.asyncCall(question, kUidQuestionTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, sender](QDBusPendingCallWatcher* answer) {
                answer->deleteLater();
                const QDBusPendingReply<uint> uid = *answer;
                rememberSender(sender, !uid.isError() && uid.value() == BusCallerCheck::processUid());
                const QList<WaitingCall> calls = m_waitingForUid.take(sender);
                for (const WaitingCall& call : calls) handle(*call.interface, call.message, call.connection);
            });
}

bool AutomationBus::handle(const BusInterfaceSpec& interface, const QDBusMessage& message,
                           const QDBusConnection& connection) {
    if (message.type() != QDBusMessage::MethodCallMessage) return false;
    // The caller first, for every interface of the object, introspection
    // included: another user's process learns nothing, not even the methods.
    const QString sender = message.service();
    auto known = m_acceptedSenders.constFind(sender);
    if (known == m_acceptedSenders.constEnd()) {
        if (!m_senderUid) {
            waitForSenderUid(interface, message, connection);
            return true;
        }
        rememberSender(sender, BusCallerCheck(m_senderUid).accepts(connection, sender));
        known = m_acceptedSenders.constFind(sender);
    }
    if (!known.value()) {
        qCWarning(lcBus()) << "Refused an automation call from a process of another user";
        sendError(
            message, connection,
            BusError{BusError::kAccessDenied, QStringLiteral("Calls are accepted only from the same user")});
        return true;
    }
    const QString interfaceName = message.interface();
    if (interfaceName == kIntrospectable) {
        if (message.member() != QLatin1String("Introspect") || !message.signature().isEmpty()) {
            sendError(message, connection,
                      BusError{BusError::kUnknownMethod, QStringLiteral("No such method")});
            return true;
        }
        const QString document =
            QStringLiteral(
                "<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
                " \"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n<node>\n"
                "  <interface name=\"org.freedesktop.DBus.Introspectable\">\n"
                "    <method name=\"Introspect\">\n"
                "      <arg type=\"s\" name=\"xml_data\" direction=\"out\"/>\n"
                "    </method>\n  </interface>\n") +
            interface.introspectionXml() + QStringLiteral("</node>\n");
        connection.send(message.createReply(QVariantList{document}));
        return true;
    }
    if (!interfaceName.isEmpty() && interfaceName != interface.name) {
        sendError(message, connection,
                  BusError{BusError::kUnknownInterface, QStringLiteral("No such interface")});
        return true;
    }
    const BusMethodSpec* method = interface.method(message.member());
    if (!method) {
        sendError(
            message, connection,
            BusError{BusError::kUnknownMethod,
                     QStringLiteral("%1 has no method %2").arg(interface.name, message.member().left(64))});
        return true;
    }
    if (message.signature() != QLatin1String("a{sv}")) {
        sendError(message, connection,
                  BusError{BusError::kInvalidArgs,
                           QStringLiteral("%1 takes one argument of type a{sv}").arg(method->name)});
        return true;
    }
    // An a{sv} arrives as a QDBusArgument; its values are plain variants
    // (nested forms stay QDBusArguments for the conversion to read).
    const QVariant first = message.arguments().constFirst();
    const QVariantMap arguments = first.userType() == qMetaTypeId<QDBusArgument>()
                                      ? qdbus_cast<QVariantMap>(first.value<QDBusArgument>())
                                      : first.toMap();
    BusConversion conversion = convertBusArguments(*method, arguments, m_clock->now());
    if (conversion.error) {
        sendError(message, connection, *conversion.error);
        return true;
    }
    const BusHandler* handler = m_state->handlers.find(interface.name, method->name);
    if (!handler || !*handler) {
        sendError(message, connection, BusError::appError(QStringLiteral("NotReady"), notReadyMessage()));
        return true;
    }
    if (m_state->inFlight.value(message.service()) >= kMaxCallsInFlight) {
        qCWarning(lcBus()) << "Refused" << method->name << ": the caller has" << kMaxCallsInFlight
                           << "calls in flight";
        sendError(message, connection,
                  BusError{BusError::kLimitsExceeded,
                           QStringLiteral("At most %1 calls may run at once").arg(kMaxCallsInFlight)});
        return true;
    }
    QDBusMessage delayed = message;
    delayed.setDelayedReply(true);
    CallContext call;
    call.interface = &interface;
    call.method = method;
    call.message = delayed;
    call.connection = connection;
    call.arguments = std::move(conversion.arguments);
    call.confirmed = conversion.confirmed;
    call.handler = *handler;
    runCall(m_state, std::move(call));
    return true;
}

}  // namespace orvu
