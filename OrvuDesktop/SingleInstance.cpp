#include "OrvuDesktop/SingleInstance.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QProcessEnvironment>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusContext>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusReply>

#include "OrvuDesktop/Bus/BusCallerCheck.h"
#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

const char kInterface[] = "org.freedesktop.Application";
constexpr int kForwardTimeoutMs = 10000;

const QLoggingCategory& lcInstance() {
    return log::category("SingleInstance");
}

// The URIs of an Open call, or nothing when one of them is not acceptable.
std::optional<QList<QUrl>> acceptedUris(const QStringList& uris) {
    if (uris.size() > SingleInstance::kMaxUris) return std::nullopt;
    QList<QUrl> accepted;
    accepted.reserve(uris.size());
    for (const QString& text : uris) {
        if (text.toUtf8().size() > SingleInstance::kMaxUriBytes) return std::nullopt;
        const QUrl url(text, QUrl::StrictMode);
        if (!url.isValid() || url.isRelative()) return std::nullopt;
        accepted.append(url);
    }
    return accepted;
}

// The object exported on the bus. Its slots are the interface's methods; Qt
// delivers them on the main thread with the calling message at hand.
class ApplicationBusObject : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    ApplicationBusObject(SingleInstance& owner, const SingleInstance::SenderUid& senderUid)
        : m_owner(owner), m_senderUid(senderUid) {}

public Q_SLOTS:
    void Activate(const QVariantMap& platformData) {
        if (!callerIsTrusted()) return;
        Q_EMIT m_owner.activateRequested(platformData);
    }

    void Open(const QStringList& uris, const QVariantMap& platformData) {
        if (!callerIsTrusted()) return;
        const std::optional<QList<QUrl>> accepted = acceptedUris(uris);
        if (!accepted) {
            qCWarning(lcInstance()) << "Refused an Open call with" << uris.size() << "entries";
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("Too many, too long or malformed URIs"));
            return;
        }
        Q_EMIT m_owner.openRequested(*accepted, platformData);
    }

    void ActivateAction(const QString& actionName, const QVariantList& parameter,
                        const QVariantMap& platformData) {
        if (!callerIsTrusted()) return;
        if (!SingleInstance::exportedActions().contains(actionName)) {
            sendErrorReply(QDBusError::NotSupported,
                           QStringLiteral("Unknown action: %1").arg(actionName.left(64)));
            return;
        }
        if (!parameter.isEmpty()) {
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("The action takes no parameter"));
            return;
        }
        Q_EMIT m_owner.actionRequested(actionName, parameter, platformData);
    }

private:
    bool callerIsTrusted() {
        if (BusCallerCheck(m_senderUid).accepts(connection(), message().service())) return true;
        qCWarning(lcInstance()) << "Refused a call from a process of another user";
        sendErrorReply(QDBusError::AccessDenied,
                       QStringLiteral("Calls are accepted only from the same user"));
        return false;
    }

    SingleInstance& m_owner;
    const SingleInstance::SenderUid& m_senderUid;
};

}  // namespace

SingleInstance::SingleInstance(QString applicationId, std::optional<QDBusConnection> bus, QObject* parent)
    : QObject(parent),
      m_applicationId(std::move(applicationId)),
      m_bus(bus ? *bus : QDBusConnection::sessionBus()),
      m_senderUid(&BusCallerCheck::busSenderUid) {
    m_hasBus = m_bus.isConnected();
}

SingleInstance::~SingleInstance() {
    if (m_objectRegistered) m_bus.unregisterObject(objectPath(m_applicationId));
    if (m_role == Role::Primary && m_bus.isConnected() && m_bus.interface())
        m_bus.interface()->unregisterService(m_applicationId);
}

QString SingleInstance::objectPath(const QString& applicationId) {
    QString path = QLatin1Char('/') + applicationId;
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    path.replace(QLatin1Char('-'), QLatin1Char('_'));
    return path;
}

const QStringList& SingleInstance::exportedActions() {
    static const QStringList actions{QStringLiteral("today"),        QStringLiteral("start-focus"),
                                     QStringLiteral("availability"), QStringLiteral("new-event"),
                                     QStringLiteral("sync-now"),     QStringLiteral("settings"),
                                     QStringLiteral("quick-add")};
    return actions;
}

void SingleInstance::setSenderUidForTesting(SenderUid senderUid) {
    m_senderUid = std::move(senderUid);
}

bool SingleInstance::runAction(const QString& action, const QVariantMap& platformData) {
    if (!exportedActions().contains(action)) return false;
    Q_EMIT actionRequested(action, QVariantList(), platformData);
    return true;
}

SingleInstance::Role SingleInstance::start(const QList<QUrl>& uris, const QVariantMap& platformData,
                                           const std::optional<QString>& action) {
    if (!m_hasBus || !m_bus.interface()) {
        qCWarning(lcInstance()) << "No session bus; Orvu runs without the single-instance check";
        m_role = Role::Alone;
        return m_role;
    }
    // The object is in place before the name is ours, so a launch that finds
    // the name a moment later always finds the interface too.
    m_busObject = std::make_unique<ApplicationBusObject>(*this, m_senderUid);
    m_objectRegistered = m_bus.registerObject(objectPath(m_applicationId), QString::fromLatin1(kInterface),
                                              m_busObject.get(), QDBusConnection::ExportAllSlots);
    if (!m_objectRegistered) {
        qCWarning(lcInstance()) << "Could not export the application interface:"
                                << m_bus.lastError().message();
        m_busObject.reset();
        m_role = Role::Alone;
        return m_role;
    }

    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> claim =
        m_bus.interface()->registerService(m_applicationId, QDBusConnectionInterface::DontQueueService,
                                           QDBusConnectionInterface::DontAllowReplacement);
    if (claim.isValid() && claim.value() == QDBusConnectionInterface::ServiceRegistered) {
        m_role = Role::Primary;
        return m_role;
    }

    m_bus.unregisterObject(objectPath(m_applicationId));
    m_objectRegistered = false;
    m_busObject.reset();
    const ForwardOutcome outcome = forward(uris, platformData, action);
    if (outcome != ForwardOutcome::Unreachable) {
        m_forwardRefused = outcome == ForwardOutcome::Refused;
        m_role = Role::Forwarded;
        return m_role;
    }
    qCWarning(lcInstance()) << "Another Orvu holds the session name but did not answer; running alone";
    m_role = Role::Alone;
    return m_role;
}

SingleInstance::ForwardOutcome SingleInstance::forward(const QList<QUrl>& uris, QVariantMap platformData,
                                                       const std::optional<QString>& action) {
    const QString token =
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    if (!token.isEmpty()) platformData.insert(QStringLiteral("activation-token"), token);

    QDBusMessage call;
    if (action) {
        call =
            QDBusMessage::createMethodCall(m_applicationId, objectPath(m_applicationId),
                                           QString::fromLatin1(kInterface), QStringLiteral("ActivateAction"));
        call << *action << QVariantList() << platformData;
    } else if (uris.isEmpty()) {
        call = QDBusMessage::createMethodCall(m_applicationId, objectPath(m_applicationId),
                                              QString::fromLatin1(kInterface), QStringLiteral("Activate"));
        call << platformData;
    } else {
        QStringList texts;
        texts.reserve(uris.size());
        for (const QUrl& url : uris) texts.append(url.toString(QUrl::FullyEncoded));
        call = QDBusMessage::createMethodCall(m_applicationId, objectPath(m_applicationId),
                                              QString::fromLatin1(kInterface), QStringLiteral("Open"));
        call << texts << platformData;
    }
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kForwardTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage) return ForwardOutcome::Delivered;
    qCWarning(lcInstance()) << "Forwarding to the running Orvu failed:" << reply.errorName();
    const QString error = reply.errorName();
    const bool unreachable = reply.type() != QDBusMessage::ErrorMessage ||
                             error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
                             error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
                             error == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
                             error == QLatin1String("org.freedesktop.DBus.Error.Timeout");
    // A refusal still means another Orvu runs: this launch must not start a second one.
    return unreachable ? ForwardOutcome::Unreachable : ForwardOutcome::Refused;
}

}  // namespace orvu

#include "SingleInstance.moc"
