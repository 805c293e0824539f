#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QVariantMap>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/MainWindow/MainWindowDelegate.h"
#include "orvu_Calendar/Runtime/AppEventRequest.h"
#include "orvu_Calendar/Runtime/RemoteNotifications.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceOperation.h"
#include "orvu_Calendar/Settings/DataMaintenance/LauncherSyncController.h"
#include "orvu_Calendar/Shared/KeyWindowKind.h"

class QFile;
class QWidget;

namespace orvu {

class Clock;
class CalendarDayChangeNotifier;
class EventClipboard;
class ModelContainer;
class NotificationCenter;
class SingleInstance;

// The services the delegate calls that other parts of the application own.
// Every hook may be left empty; an empty hook does nothing (or answers
// nothing).
struct AppDelegateHooks {
    // The signed-in accounts' e-mail addresses (conference links join with one of them).
    std::function<QStringList()> signedInAccounts;
    // The conference link to open for a meeting link and an account (a
    // provider's join address); empty: the meeting link itself. Whatever it
    // returns opens only when it is http(s) or a meeting application's join
    // link (isMeetingAppLink).
    std::function<QUrl(const QUrl& meeting, const QString& accountEmail)> conferenceOpenURL;
    // Hands an http(s) URL or a meeting application's join link to the
    // desktop (default: QDesktopServices::openUrl).
    std::function<bool(const QUrl&)> openExternalURL;
    // The pomodoro starts a fresh focus phase of its default length.
    std::function<void()> startFocusPhase;
    // Launch steps owned elsewhere: the keep-alive guard, the dated window
    // icon, the software-update check.
    std::function<void()> updateKeepAlive;
    std::function<void()> startDatedIcon;
    std::function<void()> startSoftwareUpdate;
    // The usage count of an active day.
    std::function<void()> recordActiveDay;
    // Opens the settings window, raised, on `tab` (a SettingsTab raw value;
    // empty: the tab it showed last).
    std::function<void(const QString& tab)> openSettingsWindow;
    // Shows the critical alert "Data Operation Failed" with `message`.
    std::function<void(const QString& message)> showDataOperationFailed;
    // The store's container once the bootstrap is ready; null before.
    std::function<std::shared_ptr<ModelContainer>()> readyContainer;
    // Opens the tray's panel with its quick add field focused; absent (a
    // run without the panel): the launcher's Quick Add shows the window.
    std::function<void()> openQuickAdd;
};

// The application's delegate: what Orvu does at launch, when the desktop
// activates or reopens it, when it is handed URLs or calendar files (by its
// own command line or by a later launch through the single-instance bus
// name), for the edit actions on the selected event and for the launcher
// menu. Requests that need the main window raise it and are announced a
// moment later by a notification on the default centre, after the window had
// time to appear; requests that arrive before the main window exists wait in
// the two pending values, which the main window takes when it is shown.
//
// Input is outside input: every URL and file comes from some process of the
// user. Only the application's own scheme is handled, conference links open
// only as http(s) or a meeting application's join link through the desktop, event identifiers are carried as
// plain text, and a calendar file must be an existing regular file.
//
// Main thread only. The short waits (0.2, 0.3, 0.4 s) run on the injected clock.
class AppDelegate : public QObject, public MainWindowDelegate, public RemoteNotificationRouter {
    Q_OBJECT

public:
    // The main window is the top-level widget named "main" or, failing that,
    // titled "Orvu".
    static inline const QString kMainWindowName = QStringLiteral("main");
    static inline const QString kMainWindowTitle = QStringLiteral("Orvu");
    // The application's own URL scheme.
    static QString appScheme();

    // An event-opening request: the main window shows `eventID`, at `date`
    // when given.
    using EventRequest = AppEventRequest;

    // The state of the launcher menu's sync item.
    struct LauncherSyncItemState {
        QString title;
        bool enabled = false;
        bool operator==(const LauncherSyncItemState&) const = default;
    };

    enum class EditAction { cut, copy, paste };
    // The kind of the window that has the keyboard: a sheet is a modal
    // dialog, a popover a Qt::Popup window.
    using KeyWindowKind = orvu::KeyWindowKind;

    AppDelegate(std::shared_ptr<Clock> clock, NotificationCenter& center, AppDelegateHooks hooks = {},
                QObject* parent = nullptr);
    ~AppDelegate() override;

    // --- Launch, activation and windows ---

    // The launch sequence: keep-alive guard, dated icon, software update, the
    // main window is remembered one second later. The application keeps
    // running when its last window closes, and names its desktop entry
    // ("app.quillet.orvu") unless a name was set earlier. From then on the
    // change of the calendar day is posted ("orvu.calendarDayChanged").
    void finishLaunching();
    // Each time the application becomes active (followed from finishLaunching on).
    void applicationDidBecomeActive();
    // The desktop asks to reopen Orvu (a bare second launch, the launcher
    // icon): raises the main window unless a window is visible. Always true.
    bool reopen(bool hasVisibleWindows);
    bool reopen();  // asks the application whether a window is visible
    // Raises the main window; without one posts "orvu.showMainWindow".
    void bringMainWindowToFront() override;
    QWidget* mainWindow() const;
    // A quit that can wait (the tray panel's Quit): through the main window's
    // quit guard, so its inspectors save and a waiting question is asked
    // first; at once when no main window exists.
    void requestQuit();

    // Later launches reach this process through `instance`: Activate is a
    // reopen, Open hands over URLs and files.
    void attach(SingleInstance& instance);

    // --- Edit actions on the selected event ---
    void cut() override;
    void copy() override;
    void paste() override;
    void setEventClipboard(EventClipboard* clipboard);
    static bool isEditActionEnabled(EditAction action, KeyWindowKind keyWindow, bool hasCopiedEvent);
    bool isEditActionEnabled(EditAction action) const;  // for the focused window
    static KeyWindowKind classifyKeyWindow(const QWidget* window);

    // --- URLs and calendar files ---

    // Files first (together), then every other URL in order.
    void handleOpenedURLs(const QList<QUrl>& urls);
    // Keeps the local, existing regular files named "*.ics" (any case), queues
    // them, raises the main window and posts "orvu.openICSFiles" 0.4 s later
    // unless the main window took them meanwhile.
    void handleCalendarFiles(const QList<QUrl>& urls);
    // One URL of the application's own scheme: "today", "focus/start",
    // "conference?url=...", "event/<id>?date=...". Anything else is ignored.
    void handleAppURL(const QUrl& url);

    // A search result of the desktop (or a launcher) names an event by its
    // store id: raises the main window and 0.2 s later posts
    // "orvu.openEventInApp" with "eventID", and "date" (the event's start)
    // when the ready store holds the event. Without an id nothing is posted.
    // The id is only ever a bound value of the lookup.
    void openEventFromSearch(const std::optional<QString>& identifier);

    // Remote notifications from the push transport (never from the bus).
    void setSilentPushReceiver(SilentPushReceiver* receiver) override;
    void didRegisterForRemoteNotifications(const QByteArray& deviceToken) override;
    void didFailToRegisterForRemoteNotifications(const QString& error) override;
    void handleRemoteNotification(const QVariantMap& userInfo) override;

    // The pending hand-off to the main window.
    const QList<QUrl>& pendingICSURLs() const { return m_pendingICSURLs; }
    QList<QUrl> takePendingICSURLs() override;
    const std::optional<EventRequest>& pendingEventRequest() const { return m_pendingEventRequest; }
    std::optional<EventRequest> takePendingEventRequest() override;

    // --- Launcher menu ---
    void setLauncherSyncController(LauncherSyncController* controller);
    static LauncherSyncItemState launcherSyncItemState(std::optional<DataMaintenanceOperation> active,
                                                       bool syncServiceBusy, bool available);
    LauncherSyncItemState launcherSyncItemState() const;
    void launcherNewEvent();
    void launcherSyncNow();
    // The launcher's "Settings…": the settings window on the tab it showed last.
    void launcherOpenSettings();
    // The launcher's "Quick Add": the quick add field, ready for a sentence.
    void launcherQuickAdd();
    // The settings window on `tab` (a raw value; empty: the tab shown last).
    void openSettingsWindow(const QString& tab);

Q_SIGNALS:
    // The main window was found or raised.
    void mainWindowChanged(QWidget* window);

private:
    QWidget* findMainWindow() const;
    void postLater(double seconds, std::function<void()> action);

    std::shared_ptr<Clock> m_clock;
    NotificationCenter& m_center;
    AppDelegateHooks m_hooks;
    std::unique_ptr<CalendarDayChangeNotifier> m_dayChange;
    QPointer<QWidget> m_mainWindow;
    QList<QUrl> m_pendingICSURLs;
    std::optional<EventRequest> m_pendingEventRequest;
    EventClipboard* m_clipboard = nullptr;
    SilentPushReceiver* m_pushReceiver = nullptr;
    LauncherSyncController* m_syncController = nullptr;
};

// Opens a calendar file handed to Orvu for import: a local path to an
// existing regular file (symbolic links are followed), opened read-only.
// Nothing (and a message in `error`) for anything else.
std::unique_ptr<QFile> openCalendarFileForImport(const QUrl& url, QString* error = nullptr);

}  // namespace orvu
