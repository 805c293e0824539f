#include "orvu_Calendar/AppServices/Search/AppLinkOpener.h"

#include <gio/gio.h>

#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>

#include "OrvuDesktop/SingleInstance.h"
#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

const QLoggingCategory& lcOpener() {
    return log::category("SearchProvider");
}

constexpr int kOpenTimeoutMs = 25000;

}  // namespace

AppLinkOpener::AppLinkOpener(QDBusConnection bus, QString applicationId)
    : m_bus(std::move(bus)), m_applicationId(std::move(applicationId)) {}

void AppLinkOpener::operator()(const QUrl& url) const {
    if (!m_bus.isConnected()) {
        openWithDesktop(url);
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(m_applicationId, SingleInstance::objectPath(m_applicationId),
                                       QStringLiteral("org.freedesktop.Application"), QStringLiteral("Open"));
    call << QStringList{url.toString(QUrl::FullyEncoded)} << QVariantMap{};
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kOpenTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [url](QDBusPendingCallWatcher* done) {
                         done->deleteLater();
                         if (!done->isError()) return;
                         const QString error = done->error().name();
                         qCWarning(lcOpener()) << "Orvu did not take the link:" << error;
                         if (error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
                             error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
                             openWithDesktop(url);
                     });
}

bool AppLinkOpener::openWithDesktop(const QUrl& url) {
    GError* error = nullptr;
    const QByteArray uri = url.toEncoded();
    const bool opened = g_app_info_launch_default_for_uri(uri.constData(), nullptr, &error);
    if (!opened) {
        qCWarning(lcOpener()) << "The desktop did not open the link:" << (error ? error->message : "");
        g_clear_error(&error);
    }
    return opened;
}

}  // namespace orvu
