// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>

#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "orvu_Calendar/AppServices/SystemFocus/DesktopDoNotDisturb.h"

namespace orvu {

namespace {

Q_LOGGING_CATEGORY(logCategory, "app.quillet.orvu.DesktopDoNotDisturb")

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kTurnedOffField = QStringLiteral("bannersTurnedOff");
constexpr int kCallTimeoutMs = 2000;
constexpr int kQuitTimeoutMs = 500;

GSettings* openBannerSettings() {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) return nullptr;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, DesktopDoNotDisturb::kSchema, TRUE);
    if (!schema) return nullptr;
    const bool hasKey = g_settings_schema_has_key(schema, DesktopDoNotDisturb::kShowBannersKey);
    g_settings_schema_unref(schema);
    return hasKey ? g_settings_new(DesktopDoNotDisturb::kSchema) : nullptr;
}

}  // namespace

DesktopDoNotDisturb::DesktopDoNotDisturb(Environment environment, QObject* parent)
    : QObject(parent),
      m_stateFile(environment.stateFile.isEmpty()
                      ? XdgPaths::orvuConfigDir() + QStringLiteral("/system-focus-state.json")
                      : environment.stateFile),
      m_bus(std::move(environment.bus)),
      m_desktopEntry(std::move(environment.desktopEntry)),
      m_settings(openBannerSettings()) {
    if (m_settings)
        m_changedHandler = g_signal_connect(m_settings, "changed::show-banners",
                                            G_CALLBACK(&DesktopDoNotDisturb::bannersChanged), this);
}

DesktopDoNotDisturb::~DesktopDoNotDisturb() {
    if (!m_settings) return;
    if (m_changedHandler) g_signal_handler_disconnect(m_settings, m_changedHandler);
    g_object_unref(m_settings);
}

void DesktopDoNotDisturb::bannersChanged(GSettings*, char*, void* self) {
    auto* dnd = static_cast<DesktopDoNotDisturb*>(self);
    if (dnd->m_writingBanners || !dnd->stateSaysTurnedOff()) return;
    qCInfo(logCategory) << "Notification banners were changed during a Focus session; they stay as set";
    dnd->writeState(false);
}

void DesktopDoNotDisturb::setActive(bool active) {
    if (active == m_active) return;
    m_active = active;
    if (active) {
        turnBannersOff();
        inhibit();
    } else {
        restoreBanners();
        unInhibit(false);
    }
}

void DesktopDoNotDisturb::deactivateNow() {
    if (!m_active) return;
    m_active = false;
    restoreBanners();
    unInhibit(true);
}

void DesktopDoNotDisturb::reconcile() {
    if (m_active || !stateSaysTurnedOff()) return;
    qCInfo(logCategory) << "Turning notification banners on again after an unfinished Focus session";
    restoreBanners();
}

void DesktopDoNotDisturb::turnBannersOff() {
    if (!m_settings || !g_settings_get_boolean(m_settings, kShowBannersKey)) return;
    // Remembered first, so a crash between the two steps still restores.
    writeState(true);
    m_writingBanners = true;
    g_settings_set_boolean(m_settings, kShowBannersKey, FALSE);
    g_settings_sync();
    m_writingBanners = false;
}

void DesktopDoNotDisturb::restoreBanners() {
    if (!stateSaysTurnedOff()) return;
    // Banners someone turned on again are left alone.
    if (m_settings && !g_settings_get_boolean(m_settings, kShowBannersKey)) {
        m_writingBanners = true;
        g_settings_set_boolean(m_settings, kShowBannersKey, TRUE);
        g_settings_sync();
        m_writingBanners = false;
    }
    writeState(false);
}

bool DesktopDoNotDisturb::stateSaysTurnedOff() const {
    QFile file(m_stateFile);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(4096));
    return document.isObject() && document.object().value(kTurnedOffField).toBool(false);
}

void DesktopDoNotDisturb::writeState(bool turnedOff) {
    if (!turnedOff) {
        if (QFile::exists(m_stateFile) && !QFile::remove(m_stateFile))
            qCWarning(logCategory) << "The Focus state file could not be removed";
        return;
    }
    try {
        XdgPaths::ensureDirectory(QFileInfo(m_stateFile).absolutePath());
        AtomicFile::write(m_stateFile,
                          QJsonDocument(QJsonObject{{kTurnedOffField, true}}).toJson(QJsonDocument::Compact));
    } catch (const AtomicFileError& error) {
        qCWarning(logCategory).noquote() << "The Focus state file could not be written:" << error.reason();
    }
}

void DesktopDoNotDisturb::inhibit() {
    if (!m_bus.isConnected() || m_cookie || m_inhibitPending) return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
    call.setArguments({m_desktopEntry, QStringLiteral("Focus session"), QVariantMap{}});
    m_inhibitPending = true;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        m_inhibitPending = false;
        const QDBusPendingReply<uint> reply = *finished;
        if (reply.isError()) {
            qCDebug(logCategory) << "The notification server does not inhibit:" << reply.error().name();
            return;
        }
        m_cookie = reply.value();
        if (!m_active) unInhibit(false);  // switched off while the answer was on its way
    });
}

void DesktopDoNotDisturb::unInhibit(bool wait) {
    if (!m_cookie) return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("UnInhibit"));
    call.setArguments({*m_cookie});
    m_cookie.reset();
    if (wait) {
        m_bus.call(call, QDBus::Block, kQuitTimeoutMs);
        return;
    }
    m_bus.asyncCall(call, kCallTimeoutMs);
}

}  // namespace orvu
