#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/EventHelpers/ColorScheme.h"
#include "OrvuCore/EventHelpers/ConferenceOpenURL.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarFocusView.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarHeaderView.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddView.h"
#include "orvu_Calendar/Services/ExternalLinks.h"
#include "orvu_Calendar/ViewData/MenuBarScheduleSnapshot.h"

namespace orvu {

class MenuBarActionItem;
class MenuBarEventRowView;
class MenuBarPanelWindow;
class MenuBarPomodoroControl;
class MenuBarRowItem;
class ModelContainer;
class ModelContext;
class NotificationCenter;

// The panel the tray icon opens. It is rebuilt from scratch at each opening:
// the quick-add field (one view kept across openings, emptied when the panel
// closes), the rest of today's events under "Upcoming" and the status text,
// tomorrow's under "Tomorrow" (or "No upcoming events"), the focus-timer row,
// and the fixed commands "Orvu" (Ctrl+0, as the Window menu), the sync
// command ("Sync Now", or what runs, as the application's launcher names it),
// "Settings…" (Ctrl+,) and "Quit Orvu" (Ctrl+Q). Before the store is open the events and the focus
// row give way to "Starting Orvu…".
//
// While the panel is shown a 0.5 s tick on the injected clock keeps the
// header's status text and the focus row current: the row is rebuilt only
// when the timer changes in kind, otherwise only its time and progress move.
// The tick also takes a new scheme (`colorScheme`) while the panel shows.
// Up and Down move the highlight over the choosable rows, Return chooses the
// highlighted one, Escape closes the panel.
//
// A row opens its event: the main window comes forward, and 0.3 s later
// "orvu.openEventInApp" is posted with "eventID" and "date". A Join pill
// opens the call: meeting links are other people's text, so one leaves only
// through conferenceOpenURL() and openMeetingLink(), and a link those refuse
// gets no pill. Titles and locations are drawn as plain text.
//
// Main thread only.
//
//   MenuBarMenu menu([&] { return openedContainer(); }, std::move(environment));
//   connect(&tray, &TrayStatusIcon::panelRequested, &menu, [&] { menu.open(tray.iconGeometry()); });
class MenuBarMenu : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kTickInterval{500};
    static constexpr std::chrono::milliseconds kOpenEventDelay{300};
    static constexpr double kMinimumTimeColumnWidth = 48;

    using ContainerProvider = std::function<std::shared_ptr<ModelContainer>()>;

    struct Environment {
        std::shared_ptr<Clock> clock;
        NotificationCenter* notifications = nullptr;  // the default centre when null
        GregorianCalendar calendar = GregorianCalendar::current();
        std::function<TimeDisplayMode()> timeDisplayMode;  // absent: the system's
        // The menu-bar model's rows, status text and label update.
        std::function<std::vector<MenuBarPanelEventSnapshot>()> panelEvents;
        std::function<QString()> statusText;
        std::function<void(Date now)> updateLabel;
        // The focus timer (null: no focus row).
        MenuBarPomodoroControl* pomodoro = nullptr;
        // The sync command's row: its title ("Sync Now", "Syncing…" while a
        // sync runs) and whether it can run now, read at each opening and
        // tick, and running it (either absent: no row).
        std::function<std::pair<QString, bool>()> syncItem;
        std::function<void()> syncNow;
        std::function<void()> bringMainWindowToFront;
        // Opens the settings window on a tab's raw value (empty: the tab it
        // showed last); the panel's "Settings…" gives none.
        std::function<void(const QString& tab)> openSettingsWindow;
        // "Quit orvu": the application's quit that can wait, through the main
        // window's quit guard (absent: QCoreApplication::quit, nothing asked).
        std::function<void()> quit;
        std::function<void()> recordActiveDay;
        // Where a meeting link goes (absent: the desktop's handler).
        LinkOpener openLink;
        MeetingAppLookup hasMeetingApplication;
        // The scheme the panel draws in (absent: light); demo mode gives light.
        std::function<ColorScheme()> colorScheme;
        MenuBarQuickAddView::Services quickAdd;
        // The store's main context, which the quick add's calendars come
        // from (absent: a context of its own on the container).
        std::function<std::shared_ptr<ModelContext>()> mainContext;
        // The panel window's kind (absent: the platform's).
        std::optional<int> windowKind;
    };

    // One section's rows.
    struct Sections {
        std::vector<MenuBarPanelEventSnapshot> today;
        std::vector<MenuBarPanelEventSnapshot> tomorrow;
    };

    MenuBarMenu(ContainerProvider container, Environment environment, QObject* parent = nullptr);
    ~MenuBarMenu() override;

    MenuBarPanelWindow* panel() const { return m_panel; }
    MenuBarQuickAddView* quickAddView() const { return m_quickAdd; }

    // Rebuilds, then shows the panel by the tray icon (or the pointer) and
    // starts the tick.
    void open(const std::optional<QRect>& trayIconGeometry = std::nullopt);
    void close();
    bool isOpen() const;
    // The panel's rows afresh from the model and the store.
    void rebuild();
    // The 0.5 s step: header text, focus row.
    void tick();
    // The panel and the quick-add row in the scheme `colorScheme` gives now.
    void applyScheme();
    bool isTicking() const { return m_tickTimer.has_value(); }
    // Highlights `item` (none: nothing) and un-highlights every other row.
    void highlight(MenuBarRowItem* item);
    MenuBarRowItem* highlightedItem() const;
    // Handles Up, Down, Return, Escape and the fixed commands' keys.
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);

    const std::vector<MenuBarRowItem*>& items() const { return m_items; }
    MenuBarHeaderView* headerView() const { return m_headerView; }
    MenuBarFocusView* focusView() const { return m_focusView; }
    // The sync command's row while the panel shows it (null otherwise).
    MenuBarActionItem* syncItem() const;
    const QString& focusSignature() const { return m_focusSignature; }

    // --- The rules, pure --------------------------------------------------

    // Today's events (starting today, not ended by `now`) and tomorrow's,
    // each in panel order without repeats.
    static Sections sections(const std::vector<MenuBarPanelEventSnapshot>& events, Date now,
                             const GregorianCalendar& calendar);
    // The title lower-cased and trimmed of spaces and tabs, "|", the start
    // and "|", the end, each as whole seconds since 1970.
    static QString uniqueKey(const MenuBarPanelEventSnapshot& event);
    static std::vector<MenuBarPanelEventSnapshot> unique(
        const std::vector<MenuBarPanelEventSnapshot>& events);
    // The conference link, else the first meeting link of the description,
    // then the location.
    static std::optional<QString> joinLinkText(const MenuBarPanelEventSnapshot& event);
    // "Zoom", "Teams", "Google Meet", "Webex" or "video".
    static QString providerName(const QString& link);
    // "Upcoming" and the status text, or "Upcoming" alone while the focus
    // timer is active or the text is empty.
    static QString upcomingTitle(const QString& statusText, bool pomodoroActive);
    static double timeColumnWidth(TimeDisplayMode mode);

Q_SIGNALS:
    void opened();
    void closed();

private:
    std::shared_ptr<ModelContainer> container() const;
    void addEventSections(Date now);
    MenuBarEventRowView* makeEventRow(const MenuBarPanelEventSnapshot& event, double timeWidth);
    void addRowItem(MenuBarRowItem* item);
    QWidget* makeFocusRow();
    void openEvent(const MenuBarPanelEventSnapshot& event);
    void startTick();
    void stopTick();
    void panelDidClose();
    void scheduleTick();
    void refreshSyncItem();
    QString currentUpcomingTitle() const;
    TimeDisplayMode timeMode() const;

    ContainerProvider m_container;
    Environment m_env;
    NotificationCenter* m_notifications;
    MenuBarPanelWindow* m_panel;
    MenuBarQuickAddView* m_quickAdd;
    std::vector<MenuBarRowItem*> m_items;
    QPointer<QWidget> m_focusItem;
    QPointer<MenuBarActionItem> m_syncItem;
    QPointer<MenuBarFocusView> m_focusView;
    QString m_focusSignature;
    QPointer<MenuBarHeaderView> m_headerView;
    std::optional<Clock::TimerId> m_tickTimer;
    std::optional<ColorScheme> m_appliedScheme;
};

}  // namespace orvu
