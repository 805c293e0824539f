/*
 * Drives the tray label and panel rows from schedule snapshots that are built on a reader queue
 * and applied on the manager's own thread. The timer, notifications, activation and explicit
 * refreshes lead to updateLabel, requestSnapshotRefresh or both. A request runs through runRefresh
 * to finishSnapshotRefresh, which stores the result, updates the label and starts a follow-up if
 * requests came in meanwhile. The in-flight flag and the queued count keep builds from
 * overlapping, and the lifetime watch keeps late callbacks away from a destroyed manager. No
 * snapshot is built until configure has supplied a store.
 */
#include "orvu_Calendar/MenuBar/MenuBarManager.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <algorithm>
#include <exception>

#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

// The clock is required, as it is read here without a check. Taking the label's day from it means
// the first updateLabel on that day announces no change of date.
MenuBarManager::MenuBarManager(Environment environment, QObject* parent)
    : QObject(parent),
      m_env(std::move(environment)),
      m_notifications(m_env.notifications ? m_env.notifications : &NotificationCenter::defaultCenter()),
      m_queue(std::make_shared<SerialQueue>(QStringLiteral("app.quillet.orvu.MenuBarSnapshot"))),
      m_labelDate(m_env.clock->now()) {
    if (!m_env.build) {
        // The builder captures a copy of the calendar instead of the manager, because it runs on
        // the reader queue and a read may still be going while the manager is destroyed.
        const GregorianCalendar calendar = m_env.calendar;
        m_env.build = [calendar](const std::shared_ptr<ModelContainer>& container, Date now) {
            return buildMenuBarScheduleSnapshot(container, now, calendar);
        };
    }
}

MenuBarManager::~MenuBarManager() {
    // Ends a refresh in flight in here, on this thread: its pause or its wait
    // for the reader resumes at once and lets go of what it holds. A read
    // already running finishes when the reader queue goes below.
    m_lifetime.end();
    if (m_timer) m_env.clock->cancelTimer(*m_timer);
}

bool MenuBarManager::showsCountdown() const {
    return !m_env.defaults || m_env.defaults->boolean(QString::fromLatin1(kShowCountdownKey)).value_or(true);
}

bool MenuBarManager::showsEventTitle() const {
    return m_env.defaults && m_env.defaults->boolean(QString::fromLatin1(kShowEventTitleKey)).value_or(false);
}

void MenuBarManager::configure(const std::shared_ptr<ModelContainer>& container) {
    if (!container) return;
    if (container == m_container && m_timer) {
        refresh();
        return;
    }
    m_container = container;
    installObservers();
    startTimer();
    // While the application is inactive nothing is built here. The due date starts in the distant
    // past, so the first timer tick that reaches the due check requests the build, unless
    // activation does so earlier.
    if (!m_env.isApplicationActive || m_env.isApplicationActive()) refresh();
}

void MenuBarManager::refresh() {
    // updateLabel may itself start a build. If none was running before and one is now, a second
    // request would only queue a needless follow-up. If one was already running, it may have read
    // older data, so the request is still made and counted.
    const bool wasInFlight = m_refreshInFlight;
    updateLabel(m_env.clock->now());
    // A due snapshot already asked for by the label update counts as this request.
    if (wasInFlight || !m_refreshInFlight) requestSnapshotRefresh();
}

std::function<void()> MenuBarManager::refreshHook() {
    return [alive = m_lifetime.watch(), this] {
        if (alive) refresh();
    };
}

void MenuBarManager::applicationDidBecomeActive() {
    refresh();
}

void MenuBarManager::installObservers() {
    // The observers hold no store; they lead to requestSnapshotRefresh, which uses the current
    // m_container. They therefore stay valid when configure switches to another store.
    if (!m_observers.empty()) return;
    const auto request = [alive = m_lifetime.watch(), this](const Notification&) {
        if (alive) requestSnapshotRefresh();
    };
    m_observers.push_back(
        m_notifications->addObserver(QString::fromLatin1(kSyncFinished), request, thread()));
    m_observers.push_back(
        m_notifications->addObserver(QString::fromLatin1(kCalendarDidMutate), request, thread()));
    // The cast gives null when there is no GUI application, and activation is then not followed.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        m_activation = connect(application, &QGuiApplication::applicationStateChanged, this,
                               [this](Qt::ApplicationState state) {
                                   if (state == Qt::ApplicationActive) applicationDidBecomeActive();
                               });
}

void MenuBarManager::startTimer() {
    if (m_timer) m_env.clock->cancelTimer(*m_timer);
    m_timer = m_env.clock->startTimer(kLabelInterval, true, [alive = m_lifetime.watch(), this] {
        if (alive) updateLabel(m_env.clock->now());
    });
}

bool MenuBarManager::isSnapshotDue(Date now) const {
    // After a failure the monotonic retry time alone decides, even if the calendar due date has
    // long passed. Otherwise each label tick would start another failing build.
    if (m_retryAt) return m_env.clock->monotonicNow() >= *m_retryAt;
    return now >= m_nextSnapshotRefresh;
}

void MenuBarManager::updateLabel(Date now) {
    // The day is checked before the early returns below, so the tray's date moves on even while
    // the focus clock shows or the countdown is off.
    if (!m_env.calendar.isDateInSameDay(m_labelDate, now)) {
        m_labelDate = now;
        Q_EMIT labelDateChanged();
        Q_EMIT labelChanged();
    }
    const std::optional<MenuBarPomodoroReading> reading =
        m_env.pomodoro ? m_env.pomodoro() : std::optional<MenuBarPomodoroReading>();
    // The focus clock takes precedence over events. Returning here also skips the due check, so
    // label ticks request no snapshots meanwhile, though notifications and refresh() still do.
    if (const std::optional<QString> focus = pomodoroStatusText(reading)) {
        applyLabel(*focus, std::nullopt);
        return;
    }
    if (!showsCountdown()) {
        applyLabel(QString(), std::nullopt);
        return;
    }
    if (isSnapshotDue(now)) requestSnapshotRefresh();
    if (!m_snapshot) {
        applyLabel(QString(), std::nullopt);
        return;
    }
    const std::optional<MenuBarEventSnapshot>& event = m_snapshot->event;
    // For an event from 10:00 to 11:00, 9:59 gives "in 1m", 10:00 exactly gives "ends in 1h 0m",
    // and from 11:00 on the label is cleared and a new snapshot requested.
    if (!event) {
        applyLabel(QCoreApplication::translate("MenuBarManager", "No events for today!"), std::nullopt);
    } else if (event->startDate > now) {
        applyLabel(startsInText(now, event->startDate), event->title);
    } else if (event->endDate > now) {
        applyLabel(endsInText(now, event->endDate), event->title);
    } else {
        applyLabel(QString(), std::nullopt);
        requestSnapshotRefresh();
    }
}

void MenuBarManager::applyLabel(const QString& countdown, const std::optional<QString>& title) {
    const bool showsTitle = m_env.demoModeActive || showsEventTitle();
    const MenuBarLabelTexts texts =
        labelText(title, countdown, showsTitle, m_env.demoModeActive ? kDemoVisibleLimit : kVisibleLimit);
    if (texts.visible == m_statusText && texts.accessibility == m_accessibilityStatusText) return;
    const bool visibleChanged = texts.visible != m_statusText;
    const bool accessibilityChanged = texts.accessibility != m_accessibilityStatusText;
    // Both texts are stored before the first signal, so a slot that reads either one sees the new
    // pair.
    m_statusText = texts.visible;
    m_accessibilityStatusText = texts.accessibility;
    if (visibleChanged) Q_EMIT statusTextChanged();
    if (accessibilityChanged) Q_EMIT accessibilityStatusTextChanged();
    Q_EMIT labelChanged();
}

void MenuBarManager::requestSnapshotRefresh() {
    if (!m_container) return;
    if (m_refreshInFlight) {
        ++m_queuedRequests;
        return;
    }
    // The flag is raised before the task starts, since finishSnapshotRefresh is what lowers it
    // again.
    m_refreshInFlight = true;
    startSnapshotRefresh();
}

void MenuBarManager::startSnapshotRefresh() {
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle.
    runRefresh(this, m_lifetime.watch(), m_env.clock, m_queue, m_env.build, m_container);
}

// A static coroutine with parameters taken by value: they live in its frame, so it can outlast the
// manager. It touches self only after checking alive.
QCoro::Task<void> MenuBarManager::runRefresh(MenuBarManager* self, Lifetime::Watch alive,
                                             std::shared_ptr<Clock> clock, std::shared_ptr<SerialQueue> queue,
                                             SnapshotBuilder build,
                                             std::shared_ptr<ModelContainer> container) {
    const CancellationToken& cancellation = alive.token();
    try {
        co_await clock->sleep(kSettleDelay, cancellation);
    } catch (...) {
        co_return;  // the manager is going away
    }
    if (!alive) co_return;
    // The time is read after the pause, so the snapshot is built for the moment the read is
    // queued, not for that of the request.
    const Date now = clock->now();
    std::optional<MenuBarScheduleSnapshot> snapshot;
    try {
        auto read = queue->run([build, container, now] { return build(container, now); }, cancellation);
        snapshot = co_await std::move(read);
    } catch (const CancelledError&) {
        // Only cancellation ends the task here. Other errors are logged and go on with an empty
        // snapshot, because finishSnapshotRefresh must still clear the in-flight flag or no later
        // build could start.
        co_return;  // the manager is going away
    } catch (const std::exception& error) {
        qCWarning(log::category("MenuBar")) << "The tray schedule could not be read:" << error.what();
    } catch (...) {
        qCWarning(log::category("MenuBar")) << "The tray schedule could not be read";
    }
    if (!alive) co_return;
    self->finishSnapshotRefresh(std::move(snapshot));
}

void MenuBarManager::finishSnapshotRefresh(std::optional<MenuBarScheduleSnapshot> snapshot) {
    m_refreshInFlight = false;
    const bool followUp = m_queuedRequests > 0;
    // Three requests during one build lead to a single follow-up. The flag goes up again before
    // any signal or label update below, so requests made from those are counted instead of
    // starting a second build beside it.
    if (followUp) {
        m_queuedRequests = 0;
        m_refreshInFlight = true;
    }
    const bool succeeded = snapshot.has_value();
    if (succeeded) {
        // The new due date and the cleared retry time must be in place before updateLabel runs, or
        // it would still find the old snapshot due and ask again.
        m_nextSnapshotRefresh = nextRefreshDate(*snapshot, m_env.calendar);
        m_retryAt.reset();
        const bool rowsChanged = m_panelEvents != snapshot->panelEvents;
        // The rows are copied before the snapshot is moved into m_snapshot, as the move leaves the
        // local one unusable for this.
        m_panelEvents = snapshot->panelEvents;
        m_snapshot = std::move(snapshot);
        if (rowsChanged) Q_EMIT panelEventsChanged();
        updateLabel(m_env.clock->now());
    } else {
        m_retryAt =
            m_env.clock->monotonicNow() + std::chrono::duration_cast<Clock::Duration>(kSnapshotLifetime);
    }
    // The follow-up starts before the signal, so listeners already see a refresh in flight.
    if (followUp) startSnapshotRefresh();
    Q_EMIT snapshotRefreshFinished(succeeded);
}

Date MenuBarManager::nextRefreshDate(const MenuBarScheduleSnapshot& snapshot,
                                     const GregorianCalendar& calendar) {
    // A snapshot loaded at 23:58 would last until 00:03, but midnight makes it due at 00:00, and
    // an event ending at 23:59 brings that forward to 23:59.
    Date due = snapshot.loadedAt.addingSeconds(double(kSnapshotLifetime.count()));
    if (snapshot.event) due = std::min(due, snapshot.event->endDate);
    if (const std::optional<Date> midnight =
            calendar.adding(CalendarComponent::Day, 1, calendar.startOfDay(snapshot.loadedAt)))
        due = std::min(due, *midnight);
    return due;
}

}  // namespace orvu
