#include "orvu_Calendar/App/AppDelegate.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <chrono>
#include <variant>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuDesktop/SingleInstance.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/CalendarDayChangeNotifier.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/EventClipboard.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/Runtime/AppBuildConfig.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Services/ExternalLinks.h"

namespace orvu {

namespace {

const QLoggingCategory& lifecycleLog() {
    return log::category("AppLifecycle");
}

bool isHttpURL(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

// The encoded path's components after the leading "/", each percent-decoded.
QStringList decodedPathComponents(const QUrl& url) {
    const QString path = url.path(QUrl::FullyEncoded);
    if (!path.startsWith(u'/')) return {};
    QStringList components;
    const auto parts = QStringView(path).mid(1).split(u'/');
    for (const auto& part : parts) {
        components << QUrl::fromPercentEncoding(part.toUtf8());
    }
    return components;
}

}  // namespace

QString AppDelegate::appScheme() {
    return OrvuDeepLink::scheme(QString::fromLatin1(app_build::applicationID));
}

AppDelegate::AppDelegate(std::shared_ptr<Clock> clock, NotificationCenter& center, AppDelegateHooks hooks,
                         QObject* parent)
    : QObject(parent), m_clock(std::move(clock)), m_center(center), m_hooks(std::move(hooks)) {}

AppDelegate::~AppDelegate() = default;

void AppDelegate::postLater(double seconds, std::function<void()> action) {
    QPointer<AppDelegate> self(this);
    const auto delay = std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(seconds));
    m_clock->startTimer(delay, false, [self, action = std::move(action)] {
        if (self) action();
    });
}

// --- Launch, activation and windows ---

void AppDelegate::finishLaunching() {
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        app->setQuitOnLastWindowClosed(false);
        // The desktop matches windows to the launcher entry by this name.
        if (QGuiApplication::desktopFileName().isEmpty())
            QGuiApplication::setDesktopFileName(QString::fromLatin1(app_build::applicationID));
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) applicationDidBecomeActive();
        });
    }
    if (m_hooks.updateKeepAlive) m_hooks.updateKeepAlive();
    if (m_hooks.startDatedIcon) m_hooks.startDatedIcon();
    if (m_hooks.startSoftwareUpdate) m_hooks.startSoftwareUpdate();
    if (!m_dayChange) m_dayChange = std::make_unique<CalendarDayChangeNotifier>(m_clock, m_center);
    QPointer<AppDelegate> self(this);
    m_clock->startTimer(std::chrono::seconds(1), false, [self] {
        if (!self) return;
        self->m_mainWindow = self->findMainWindow();
        if (self->m_mainWindow) Q_EMIT self->mainWindowChanged(self->m_mainWindow);
    });
}

void AppDelegate::applicationDidBecomeActive() {
    if (m_hooks.recordActiveDay) m_hooks.recordActiveDay();
}

bool AppDelegate::reopen(bool hasVisibleWindows) {
    if (!hasVisibleWindows) bringMainWindowToFront();
    return true;
}

bool AppDelegate::reopen() {
    bool visible = false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !widget->isMinimized() && widget->windowType() != Qt::Popup &&
            widget->windowType() != Qt::ToolTip) {
            visible = true;
            break;
        }
    }
    return reopen(visible);
}

QWidget* AppDelegate::findMainWindow() const {
    // By name first, then by title: the list's order is arbitrary.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* widget : windows)
        if (widget->objectName() == kMainWindowName) return widget;
    for (QWidget* widget : windows)
        if (widget->windowTitle() == kMainWindowTitle) return widget;
    return nullptr;
}

QWidget* AppDelegate::mainWindow() const {
    return m_mainWindow.data();
}

void AppDelegate::requestQuit() {
    QWidget* window = m_mainWindow ? m_mainWindow.data() : findMainWindow();
    if (auto* main = qobject_cast<MainWindow*>(window)) {
        main->requestQuit();
        return;
    }
    QCoreApplication::quit();
}

void AppDelegate::bringMainWindowToFront() {
    QWidget* window = m_mainWindow.data();
    if (!window) {
        window = findMainWindow();
        if (!window) {
            m_center.post(AppNotificationNames::showMainWindow);
            return;
        }
        m_mainWindow = window;
        Q_EMIT mainWindowChanged(window);
    }
    if (window->isMinimized()) window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

void AppDelegate::attach(SingleInstance& instance) {
    connect(&instance, &SingleInstance::activateRequested, this, [this](const QVariantMap&) { reopen(); });
    connect(&instance, &SingleInstance::openRequested, this,
            [this](const QList<QUrl>& uris, const QVariantMap&) { handleOpenedURLs(uris); });
    // The launcher menu's commands; the ready-made actions are the automation's.
    connect(&instance, &SingleInstance::actionRequested, this,
            [this](const QString& action, const QVariantList&, const QVariantMap&) {
                if (action == QLatin1String("new-event"))
                    launcherNewEvent();
                else if (action == QLatin1String("sync-now"))
                    launcherSyncNow();
                else if (action == QLatin1String("settings"))
                    launcherOpenSettings();
                else if (action == QLatin1String("quick-add"))
                    launcherQuickAdd();
            });
}

// --- Edit actions ---

void AppDelegate::cut() {
    m_center.post(AppCommandNames::cutSelectedEvent);
}
void AppDelegate::copy() {
    m_center.post(AppCommandNames::copySelectedEvent);
}
void AppDelegate::paste() {
    m_center.post(AppCommandNames::pasteEvent);
}
void AppDelegate::setEventClipboard(EventClipboard* clipboard) {
    m_clipboard = clipboard;
}

bool AppDelegate::isEditActionEnabled(EditAction action, KeyWindowKind keyWindow, bool hasCopiedEvent) {
    if (keyWindow == KeyWindowKind::sheet || keyWindow == KeyWindowKind::popover) return false;
    if (action == EditAction::paste) return hasCopiedEvent;
    return true;
}

bool AppDelegate::isEditActionEnabled(EditAction action) const {
    return isEditActionEnabled(action, classifyKeyWindow(QApplication::activeWindow()),
                               m_clipboard && m_clipboard->hasCopiedEvent());
}

AppDelegate::KeyWindowKind AppDelegate::classifyKeyWindow(const QWidget* window) {
    return orvu::classifyKeyWindow(window);
}

// --- URLs and calendar files ---

void AppDelegate::handleOpenedURLs(const QList<QUrl>& urls) {
    QList<QUrl> files;
    for (const QUrl& url : urls) {
        if (url.isLocalFile() || url.scheme() == u"file") files << url;
    }
    if (!files.isEmpty()) handleCalendarFiles(files);
    for (const QUrl& url : urls) {
        if (!(url.isLocalFile() || url.scheme() == u"file")) handleAppURL(url);
    }
}

void AppDelegate::handleCalendarFiles(const QList<QUrl>& urls) {
    QList<QUrl> accepted;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) continue;  // file URLs of another host are not ours to read
        const QFileInfo info(url.toLocalFile());
        if (info.suffix().toLower() != u"ics") continue;
        if (!info.exists() || !info.isFile()) {
            qCInfo(lifecycleLog()) << "Ignoring a calendar file that is not a regular file:"
                                   << log::privateValue(info.filePath());
            continue;
        }
        accepted << url;
    }
    if (accepted.isEmpty()) return;
    m_pendingICSURLs << accepted;
    bringMainWindowToFront();
    postLater(0.4, [this] {
        const QList<QUrl> taken = takePendingICSURLs();
        if (taken.isEmpty()) return;
        m_center.post(AppCommandNames::openICSFiles,
                      {{AppCommandNames::urlsKey, QVariant::fromValue(taken)}});
    });
}

void AppDelegate::handleAppURL(const QUrl& url) {
    if (!url.isValid() || url.scheme().isEmpty() || url.scheme() != appScheme()) return;
    const QString host = url.host();

    if (host == u"conference") {
        const QStringList accounts = m_hooks.signedInAccounts ? m_hooks.signedInAccounts() : QStringList{};
        const auto route = OrvuDeepLink::route(url, accounts);
        if (!route) return;
        const auto* conference = std::get_if<OrvuDeepLink::Conference>(&*route);
        if (!conference) return;
        QUrl target = m_hooks.conferenceOpenURL
                          ? m_hooks.conferenceOpenURL(conference->url, conference->account)
                          : conference->url;
        if (target.isEmpty()) target = conference->url;
        if (!isHttpURL(target) && !isMeetingAppLink(target)) {
            qCWarning(lifecycleLog())
                << "Refusing to open a conference link that is neither http(s) nor a meeting "
                   "application's join link";
            return;
        }
        if (m_hooks.openExternalURL) {
            m_hooks.openExternalURL(target);
        } else {
            QDesktopServices::openUrl(target);
        }
        return;
    }

    if (host == u"today") {
        bringMainWindowToFront();
        postLater(0.3, [this] { m_center.post(AppNotificationNames::navigateToday); });
        return;
    }

    if (host == u"focus") {
        if (url.path() == u"/start" && m_hooks.startFocusPhase) m_hooks.startFocusPhase();
        return;
    }

    if (host == u"event") {
        const QStringList components = decodedPathComponents(url);
        if (components.isEmpty() || components.first().isEmpty()) return;
        EventRequest request{components.first(), std::nullopt};
        if (const auto route = OrvuDeepLink::route(url, {})) {
            if (const auto* event = std::get_if<OrvuDeepLink::Event>(&*route)) request.date = event->date;
        }
        m_pendingEventRequest = request;
        bringMainWindowToFront();
        postLater(0.4, [this, request] {
            // A main window that took the request meanwhile replays it itself.
            if (m_pendingEventRequest != request) return;
            m_center.post(AppNotificationNames::openEventInApp, request.userInfo());
        });
        return;
    }
}

QList<QUrl> AppDelegate::takePendingICSURLs() {
    QList<QUrl> taken;
    taken.swap(m_pendingICSURLs);
    return taken;
}

std::optional<AppDelegate::EventRequest> AppDelegate::takePendingEventRequest() {
    auto taken = std::move(m_pendingEventRequest);
    m_pendingEventRequest.reset();
    return taken;
}

void AppDelegate::openEventFromSearch(const std::optional<QString>& identifier) {
    const QLoggingCategory& launchLog = log::category("Launch");
    if (!identifier || identifier->isEmpty()) {
        qCCritical(launchLog) << "Search continuation is missing an item identifier";
        return;
    }
    bringMainWindowToFront();
    EventRequest request{*identifier, std::nullopt};
    const std::shared_ptr<ModelContainer> container =
        m_hooks.readyContainer ? m_hooks.readyContainer() : nullptr;
    if (!container) {
        qCCritical(launchLog) << "Search event opened before calendar data was ready";
    } else {
        try {
            ModelContext context(container);
            FetchDescriptor descriptor;
            descriptor.predicate = Predicate::field(QStringLiteral("id")) == *identifier;
            descriptor.fetchLimit = 1;
            const auto events = context.fetch<Event>(descriptor);
            if (!events.empty()) request.date = events.front()->startDate();
        } catch (const std::exception&) {
            // Reported below like a missing event.
        }
        if (!request.date) qCCritical(launchLog) << "Search event is no longer available in the local store";
    }
    postLater(0.2,
              [this, request] { m_center.post(AppNotificationNames::openEventInApp, request.userInfo()); });
}

void AppDelegate::setSilentPushReceiver(SilentPushReceiver* receiver) {
    m_pushReceiver = receiver;
}

void AppDelegate::didRegisterForRemoteNotifications(const QByteArray& deviceToken) {
    qCInfo(lifecycleLog()) << "Push transport ready";
    if (m_pushReceiver) m_pushReceiver->updateDeviceToken(QString::fromLatin1(deviceToken.toHex()));
}

void AppDelegate::didFailToRegisterForRemoteNotifications(const QString& error) {
    qCWarning(lifecycleLog()).noquote() << "Push registration failed:" << log::privateValue(error);
}

void AppDelegate::handleRemoteNotification(const QVariantMap& userInfo) {
    const QVariant payload = userInfo.value(QStringLiteral("orvu"));
    const QVariant calendarId = payload.toMap().value(QStringLiteral("calendarId"));
    const bool hasCalendar = payload.typeId() == QMetaType::QVariantMap &&
                             calendarId.typeId() == QMetaType::QString && !calendarId.toString().isEmpty();
    if (hasCalendar) {
        if (m_pushReceiver) m_pushReceiver->handleSilentPush(calendarId.toString());
    } else {
        qCWarning(lifecycleLog()) << "Silent push is missing its calendar identifier";
    }
    if (m_pushReceiver) m_pushReceiver->triggerImmediateSyncFromPush();
}

// --- Launcher menu ---

void AppDelegate::setLauncherSyncController(LauncherSyncController* controller) {
    m_syncController = controller;
}

AppDelegate::LauncherSyncItemState AppDelegate::launcherSyncItemState(
    std::optional<DataMaintenanceOperation> active, bool syncServiceBusy, bool available) {
    QString title;
    if (active) {
        switch (*active) {
            case DataMaintenanceOperation::syncNow:
                title = QStringLiteral("Syncing…");
                break;
            case DataMaintenanceOperation::reloadEventHistory:
                title = QStringLiteral("Reloading History…");
                break;
            case DataMaintenanceOperation::rebuildLocalCalendarCache:
                title = QStringLiteral("Rebuilding Cache…");
                break;
            case DataMaintenanceOperation::forceResyncAllCalendars:
                title = QStringLiteral("Resyncing…");
                break;
        }
    } else {
        title = syncServiceBusy ? QStringLiteral("Syncing…") : QStringLiteral("Sync Now");
    }
    return {title, available};
}

AppDelegate::LauncherSyncItemState AppDelegate::launcherSyncItemState() const {
    if (!m_syncController) return launcherSyncItemState(std::nullopt, false, false);
    return launcherSyncItemState(m_syncController->activeOperation(), m_syncController->isSyncServiceBusy(),
                                 m_syncController->isAvailable());
}

void AppDelegate::launcherNewEvent() {
    // The application comes forward (its main window: the new event's sheet is the window's).
    bringMainWindowToFront();
    postLater(0.2, [this] { m_center.post(AppCommandNames::newEvent); });
}

void AppDelegate::launcherSyncNow() {
    if (!m_syncController) return;
    QPointer<AppDelegate> self(this);
    m_syncController->performSyncNow([self](const QString& errorMessage) {
        if (!self || errorMessage.isEmpty()) return;
        if (self->m_hooks.showDataOperationFailed) self->m_hooks.showDataOperationFailed(errorMessage);
    });
}

void AppDelegate::launcherOpenSettings() {
    openSettingsWindow(QString());
}

void AppDelegate::launcherQuickAdd() {
    if (m_hooks.openQuickAdd)
        m_hooks.openQuickAdd();
    else
        bringMainWindowToFront();
}

void AppDelegate::openSettingsWindow(const QString& tab) {
    if (m_hooks.openSettingsWindow) m_hooks.openSettingsWindow(tab);
}

std::unique_ptr<QFile> openCalendarFileForImport(const QUrl& url, QString* error) {
    auto fail = [error](const QString& message) -> std::unique_ptr<QFile> {
        if (error) *error = message;
        return nullptr;
    };
    if (!url.isLocalFile()) return fail(QStringLiteral("Only local calendar files can be imported."));
    const QFileInfo info(url.toLocalFile());
    if (info.suffix().toLower() != u"ics")
        return fail(QStringLiteral("Only .ics calendar files can be imported."));
    if (!info.exists() || !info.isFile())
        return fail(QStringLiteral("The calendar file does not exist or is not a regular file."));
    auto file = std::make_unique<QFile>(info.canonicalFilePath());
    if (!file->open(QIODevice::ReadOnly)) {
        return fail(QStringLiteral("The calendar file cannot be read: %1").arg(file->errorString()));
    }
    return file;
}

}  // namespace orvu
