/*
 * Sends the start request over the bus and turns its answer into one outcome. start() either
 * queues openLink() or hands the pending call to a watcher, whose handler sorts the result first
 * by error type and then by the state that replyState() takes from the JSON. Each route ends in
 * one finished signal, provided the object lives that long.
 */
#include "OrvuWidgets/Program/FocusStarter.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLoggingCategory>
#include <QtCore/QTimer>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>

#include "OrvuCore/EventHelpers/OrvuDeepLink.h"

namespace orvu {

namespace {

Q_LOGGING_CATEGORY(lcFocusStart, "orvu.widgets.focus")

bool meansNobodyAnswers(QDBusError::ErrorType type) {
    // Errors outside this list, AccessDenied for one, do not open the link; they end in the failed
    // outcome.
    switch (type) {
        case QDBusError::ServiceUnknown:
        case QDBusError::UnknownObject:
        case QDBusError::UnknownInterface:
        case QDBusError::UnknownMethod:
        case QDBusError::NoReply:
        case QDBusError::Timeout:
        case QDBusError::Disconnected:
        case QDBusError::NoServer:
            return true;
        default:
            return false;
    }
}

// The state the reply's start-focus snippet names; empty for anything else.
QString replyState(const QString& json) {
    // Qt's JSON getters give empty values instead of failing, so malformed text, a root that is no
    // object or an absent snippet all reach the kind check below and return an empty state.
    const QJsonObject snippet =
        QJsonDocument::fromJson(json.toUtf8()).object().value(QStringLiteral("snippet")).toObject();
    if (snippet.value(QStringLiteral("kind")).toString() != u"startFocus") return {};
    return snippet.value(QStringLiteral("state")).toString();
}

}  // namespace

FocusStarter::FocusStarter(QDBusConnection bus, QString urlScheme, LinkOpener opener, QObject* parent)
    : QObject(parent),
      m_bus(std::move(bus)),
      m_urlScheme(std::move(urlScheme)),
      m_opener(std::move(opener)) {}

void FocusStarter::start() {
    if (!m_bus.isConnected()) {
        // The zero timer puts openLink() off until the event loop runs, so a caller that connects
        // to finished right after start() still gets the signal.
        QTimer::singleShot(0, this, &FocusStarter::openLink);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, kMethod);
    // Wrapped in a QVariant so that the message carries one argument, an empty map, and not an
    // empty argument list.
    call.setArguments({QVariant::fromValue(QVariantMap())});
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        // The parameter hides the signal of the same name, hence this->finished below. The watcher
        // is still emitting here, so its deletion has to wait for the event loop.
        finished->deleteLater();
        const QDBusPendingReply<QString> reply = *finished;
        // A reply that does not hold a string counts as an error here too, with a type that leads
        // to failed.
        if (reply.isError()) {
            if (meansNobodyAnswers(reply.error().type())) {
                openLink();
                return;
            }
            qCWarning(lcFocusStart) << "starting focus failed:" << reply.error().name()
                                    << reply.error().message();
            Q_EMIT this->finished(Outcome::failed);
            return;
        }
        const QString state = replyState(reply.argumentAt<0>());
        if (state == u"started") {
            Q_EMIT this->finished(Outcome::started);
        } else if (state == u"alreadyRunning") {
            Q_EMIT this->finished(Outcome::alreadyRunning);
        } else if (state == u"unavailable") {
            openLink();
        } else {
            qCWarning(lcFocusStart) << "starting focus gave an unknown answer";
            Q_EMIT this->finished(Outcome::failed);
        }
    });
}

void FocusStarter::openLink() {
    if (m_opener) m_opener(OrvuDeepLink::focusStartURL(m_urlScheme));
    Q_EMIT finished(Outcome::openedLink);
}

}  // namespace orvu
