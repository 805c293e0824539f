#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/Lifetime.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/ViewData/MenuBarScheduleSnapshot.h"

namespace orvu {

class ModelContainer;
class SerialQueue;
class UserDefaults;

// What the tray label needs of the focus timer.
struct MenuBarPomodoroReading {
    bool isRunning = false;
    bool isBreak = false;
    int timeRemainingSeconds = 0;
    int phaseDurationSeconds = 0;
};

// The label's two texts: what the tray shows, and the full text for
// accessibility (never shortened).
struct MenuBarLabelTexts {
    QString visible;
    QString accessibility;
    bool operator==(const MenuBarLabelTexts&) const = default;
};

// The one model behind the tray item and its panel, owned by the application
// and handed to its users. It keeps the label (the running or next timed
// event with a countdown, the focus timer's clock, "No events for today!", or
// nothing), the day the tray's date shows, and the panel rows of the last
// schedule snapshot.
//
// Snapshots are built on a reader queue of its own, each on a store context
// made there, at most one at a time: requests while one is built are
// counted and cause exactly one follow-up. A request waits 75 ms on the clock
// before its build, so bursts of changes merge. Builds follow "orvu.syncFinished",
// "app.quillet.orvu.calendarDidMutate", the application becoming active,
// refresh(), and the label update once the snapshot is due (the earliest of
// 300 s after it was built, the end of its event and the next midnight). A
// failed build keeps the last snapshot and label and is due again 300 s
// later by the clock's monotonic time, so a frozen demo clock retries too.
// The label is re-evaluated every 30 s on the clock, and by the panel's own
// tick while it is open.
//
// Destroying the manager (also after the event loop has ended) ends a build
// in flight at once, whether it waits out the pause or for the reader: it
// lets go of the store, the clock and the builder and never reaches the
// manager. A read already running finishes first, while the reader queue is
// destroyed; its result is dropped.
//
// Preferences read: "menuBarShowCountdown" (default on), "menuBarShowEventTitle"
// (default off). The change signals are emitted only on a real change.
// Main thread only; timers and pauses run on the injected clock.
//
//   MenuBarManager manager({clock, defaults, &center, GregorianCalendar::current()});
//   manager.configure(container);
//   connect(&manager, &MenuBarManager::labelChanged, tray, [&] { tray->setToolTip(manager.statusText()); });
class MenuBarManager : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kLabelInterval{30};
    static constexpr std::chrono::milliseconds kSettleDelay{75};
    static constexpr std::chrono::seconds kSnapshotLifetime{300};
    static constexpr int kVisibleLimit = 30;
    static constexpr int kDemoVisibleLimit = 24;
    static constexpr const char* kShowCountdownKey = "menuBarShowCountdown";
    static constexpr const char* kShowEventTitleKey = "menuBarShowEventTitle";
    static constexpr const char* kEnabledKey = "menuBarEnabled";
    static constexpr const char* kSyncFinished = "orvu.syncFinished";
    static constexpr const char* kCalendarDidMutate = "app.quillet.orvu.calendarDidMutate";

    using SnapshotBuilder =
        std::function<MenuBarScheduleSnapshot(const std::shared_ptr<ModelContainer>& container, Date now)>;

    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
        NotificationCenter* notifications = nullptr;  // the default centre when null
        GregorianCalendar calendar = GregorianCalendar::current();
        // Demo mode: the title always shows, within 24 characters.
        bool demoModeActive = false;
        // The focus timer (absent: an idle one).
        std::function<std::optional<MenuBarPomodoroReading>()> pomodoro;
        // Whether the application is the active one (absent: always).
        std::function<bool()> isApplicationActive;
        // Builds a snapshot on the reader queue (absent: buildMenuBarScheduleSnapshot on `calendar`).
        SnapshotBuilder build;
    };

    explicit MenuBarManager(Environment environment, QObject* parent = nullptr);
    ~MenuBarManager() override;

    // Binds the manager to the open store: the observers (once), the label
    // timer (replaced for another store) and, while the application is
    // active, a refresh. The same store again only refreshes.
    void configure(const std::shared_ptr<ModelContainer>& container);
    // The label for the clock's time, then a snapshot request.
    void refresh();
    void updateLabel(Date now);
    // Asks for a snapshot build; nothing before configure().
    void requestSnapshotRefresh();
    // refresh() for as long as the manager lives: StatusItemPolicy's
    // refreshMenuBar hook.
    std::function<void()> refreshHook();

    const QString& statusText() const { return m_statusText; }
    const QString& accessibilityStatusText() const { return m_accessibilityStatusText; }
    Date labelDate() const { return m_labelDate; }
    const std::vector<MenuBarPanelEventSnapshot>& panelEvents() const { return m_panelEvents; }
    const std::optional<MenuBarScheduleSnapshot>& scheduleSnapshot() const { return m_snapshot; }
    const std::shared_ptr<ModelContainer>& container() const { return m_container; }
    Date nextSnapshotRefresh() const { return m_nextSnapshotRefresh; }
    bool isRefreshInFlight() const { return m_refreshInFlight; }
    int queuedRequestCount() const { return m_queuedRequests; }
    bool showsCountdown() const;
    bool showsEventTitle() const;

    // --- The label's rules ---------------------------------------------------

    static QString startsInText(Date now, Date start);
    static QString endsInText(Date now, Date end);
    // The title trimmed of white space at both ends; none when nothing is left.
    static std::optional<QString> trimmedTitle(const std::optional<QString>& title);
    // Title and countdown within `visibleLimit` characters (graphemes): the
    // title is cut with "…" to fit beside " · " and the countdown.
    static MenuBarLabelTexts labelText(const std::optional<QString>& title, const QString& countdown,
                                       bool showsTitle, int visibleLimit = kVisibleLimit);
    // "Focus 12:34" / "Break 04:00"; none while the clock stands idle at the
    // start of a phase.
    static std::optional<QString> pomodoroStatusText(const std::optional<MenuBarPomodoroReading>& reading);
    // When a snapshot falls due: the earliest of its time plus 300 s, its
    // event's end and the next midnight of `calendar`.
    static Date nextRefreshDate(const MenuBarScheduleSnapshot& snapshot, const GregorianCalendar& calendar);
    static int characterCount(const QString& text);

public Q_SLOTS:
    void applicationDidBecomeActive();

Q_SIGNALS:
    void statusTextChanged();
    void accessibilityStatusTextChanged();
    void labelDateChanged();
    void panelEventsChanged();
    // The label or the label's day changed.
    void labelChanged();
    // A build ended (its result is applied by then).
    void snapshotRefreshFinished(bool succeeded);

private:
    void applyLabel(const QString& countdown, const std::optional<QString>& title);
    void startSnapshotRefresh();
    void finishSnapshotRefresh(std::optional<MenuBarScheduleSnapshot> snapshot);
    bool isSnapshotDue(Date now) const;
    void startTimer();
    void installObservers();
    static QCoro::Task<void> runRefresh(MenuBarManager* self, Lifetime::Watch alive,
                                        std::shared_ptr<Clock> clock, std::shared_ptr<SerialQueue> queue,
                                        SnapshotBuilder build, std::shared_ptr<ModelContainer> container);

    Environment m_env;
    NotificationCenter* m_notifications;
    std::shared_ptr<SerialQueue> m_queue;
    QString m_statusText;
    QString m_accessibilityStatusText;
    Date m_labelDate;
    std::vector<MenuBarPanelEventSnapshot> m_panelEvents;
    std::shared_ptr<ModelContainer> m_container;
    std::optional<MenuBarScheduleSnapshot> m_snapshot;
    Date m_nextSnapshotRefresh = Date::distantPast();
    // After a failed build: when it is due again, in monotonic time.
    std::optional<Clock::Duration> m_retryAt;
    bool m_refreshInFlight = false;
    int m_queuedRequests = 0;
    std::optional<Clock::TimerId> m_timer;
    Lifetime m_lifetime;  // what its reads take and check; ended first in the destructor
    std::vector<NotificationCenter::Token> m_observers;
    QMetaObject::Connection m_activation;
};

}  // namespace orvu
