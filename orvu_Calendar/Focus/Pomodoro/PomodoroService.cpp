#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <algorithm>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuDesktop/Notifications/LocalNotificationCenter.h"
#include "OrvuFoundation/Async/WallClockTimer.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"
#include "orvu_Calendar/Focus/FocusBlockEndedStore.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroTexts.h"

namespace orvu {
namespace {

Q_LOGGING_CATEGORY(logCategory, "orvu.pomodoro.service")

// The clock's phase of `isBreak` at rest: the full length of that phase by
// the clock's mode, nothing pending. The block stays as it is.
void restIn(PomodoroClock& clock, bool isBreak) {
    clock.isBreak = isBreak;
    clock.deadline.reset();
    clock.frozenRemaining = PomodoroModes::phaseSeconds(clock.mode, isBreak);
    clock.checkIn.reset();
    clock.pausedAt.reset();
}

bool minutesInRange(qint64 minutes) {
    return minutes >= PomodoroService::kMinimumMinutes && minutes <= PomodoroClock::kMaxMinutes;
}

}  // namespace

PomodoroService::PomodoroService(Environment environment, FocusSessionLog& focusLog, QObject* parent)
    : QObject(parent), m_env(std::move(environment)), m_focusLog(focusLog), m_sessionStore(m_env.defaults) {
    m_checkInTimer = std::make_unique<WallClockDeadline>(m_env.clock, m_env.center,
                                                         [this](Date at) { expireStaleCheckIn(at); });
    m_blockEndTimer = std::make_unique<WallClockDeadline>(m_env.clock, m_env.center,
                                                          [this](Date) { resync(m_env.clock->now()); });
    m_noteTimer = std::make_unique<WallClockDeadline>(m_env.clock, m_env.center, [this](Date) {
        if (m_prompt == PomodoroPrompt::note(m_noteText)) setPrompt(std::nullopt);
    });

    if (std::optional<PomodoroClock> stored = m_sessionStore.load()) m_clock = std::move(*stored);
    const Date now = m_env.clock->now();
    bool changed = false;
    // The deadline passed while nothing ran: finished without an alert of its
    // own (the one scheduled before the quit was delivered by the centre).
    if (m_clock.isRunning() && m_clock.remaining(now) == 0) {
        PomodoroClock finished = m_clock;
        finished.finishPhase(now);
        setClock(finished);
        save();
        changed = true;
    }
    if (m_clock.checkIn &&
        now.secondsSince(m_clock.checkIn->endedAt) >= PomodoroClock::kCheckInExpirySeconds) {
        PomodoroClock ready = m_clock;
        ready.becomeReadyFocus();
        setClock(ready);
        save();
    }
    checkpoint(now);
    if (m_clock.isRunning()) {
        startTicking();
        schedulePhaseAlert(now);
    }

    if (m_env.center)
        m_wake = m_env.center->addObserver(
            QString::fromLatin1(WallClockTimer::kSystemDidWake),
            [this](const Notification&) {
                runQueuedOnce(QStringLiteral("resync"), [this] { resync(m_env.clock->now()); });
            },
            thread());
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                runQueuedOnce(QStringLiteral("resync"), [this] { resync(m_env.clock->now()); });
        });
        m_activationObserver = true;
        Q_EMIT activationObserverChanged();
    }

    if (changed || m_clock.isRunning()) runQueuedOnce(QStringLiteral("publish"), [this] { publish(); });
}

PomodoroService::~PomodoroService() {
    if (m_timer) m_env.clock->cancelTimer(m_timer);
}

// --- Observable state -------------------------------------------------------

void PomodoroService::setModelContext(ModelContext* context) {
    const bool differs = context != m_modelContext;
    m_modelContext = context;
    m_focusLog.setModelContext(context);
    if (m_clock.isRunning()) schedulePhaseAlert(m_env.clock->now());
    if (differs) Q_EMIT modelContextChanged();
}

void PomodoroService::setPrompt(const std::optional<PomodoroPrompt>& prompt) {
    if (prompt == m_prompt) return;
    m_prompt = prompt;
    Q_EMIT promptChanged();
}

std::optional<Date> PomodoroService::checkInTimer() const {
    return m_checkInTimer->instant();
}

std::optional<Date> PomodoroService::blockEndTimer() const {
    return m_blockEndTimer->instant();
}

void PomodoroService::setClock(const PomodoroClock& clock) {
    if (clock == m_clock) return;
    m_clock = clock;
    Q_EMIT clockChanged();
}

void PomodoroService::save() {
    m_sessionStore.save(m_clock);
}

void PomodoroService::setTimeRemaining(int seconds) {
    if (seconds == m_timeRemaining) return;
    m_timeRemaining = seconds;
    Q_EMIT remainingChanged();
}

void PomodoroService::setTimer(quint64 timer) {
    if (timer == m_timer) return;
    m_timer = timer;
    Q_EMIT timerChanged();
}

void PomodoroService::setCompletionAlertIsScheduled(bool scheduled) {
    if (scheduled == m_completionAlertIsScheduled) return;
    m_completionAlertIsScheduled = scheduled;
    Q_EMIT completionAlertIsScheduledChanged();
}

void PomodoroService::newAlertGeneration() {
    ++m_alertGeneration;
    Q_EMIT alertGenerationChanged();
}

QString PomodoroService::formattedRemaining() const {
    return PomodoroTexts::minutesSeconds(m_timeRemaining);
}

int PomodoroService::phaseDuration() const {
    return PomodoroModes::phaseSeconds(m_mode, m_isBreak);
}

std::optional<WidgetFocusPayload::Running> PomodoroService::widgetRunning(Date now) const {
    return m_clock.widgetRunning(now);
}

// --- Commands ---------------------------------------------------------------

void PomodoroService::start() {
    const Date now = m_env.clock->now();
    if (m_clock.isRunning()) {
        checkpoint(now);
        startTicking();
        publish();
        return;
    }
    PomodoroClock next = m_clock;
    // A paused or ready clock whose block has ended becomes that block's
    // check-in; it is not started.
    if (next.settleEndedPausedBlock(now)) {
        setClock(next);
        checkpoint(now);
        save();
        publish();
        return;
    }
    if (next.start(now)) {
        setClock(next);
        save();
        checkpoint(now);
        startTicking();
        schedulePhaseAlert(now);
    } else {
        // Under a second is left: the phase ends here, with its alert.
        postPhaseAlert(now);
        restIn(next, !next.isBreak);
        setClock(next);
        checkpoint(now);
        save();
    }
    publish();
}

void PomodoroService::pause() {
    const Date now = m_env.clock->now();
    if (m_clock.isRunning()) {
        PomodoroClock paused = m_clock;
        paused.pause(now);
        setClock(paused);
        cancelPendingPhaseAlert();
        save();
    }
    stopTicking();
    checkpoint(now);
    publish();
}

bool PomodoroService::extend(qint64 minutes) {
    if (!minutesInRange(minutes)) return false;
    const Date now = m_env.clock->now();
    if (m_clock.block && !extendBlockEnd(minutes, now)) return false;
    PomodoroClock extended = m_clock;
    if (!extended.extend(minutes, now)) return false;
    setClock(extended);
    save();
    checkpoint(now);
    if (m_clock.isRunning()) {
        startTicking();
        // Replaces the pending request, which has the same identifier.
        schedulePhaseAlert(now);
    }
    publish();
    return true;
}

// The block part of an extension that would pass the block's end: the
// block's event is asked to end at the next whole minute of the new end.
// Minutes here are elapsed time, so the projected end is an instant; a whole
// minute of Unix time is a whole minute on the clocks of today's zones. The
// hook may tell the service about the moved event before it returns; the
// extension goes on from the clock as it stood when it was asked.
bool PomodoroService::extendBlockEnd(qint64 minutes, Date now) {
    const PomodoroClock asked = m_clock;
    const FocusBlockSession& block = *asked.block;
    const std::optional<Date> projected = asked.extendedEnd(minutes, now);
    if (!projected || *projected <= block.end) return true;
    const Date rounded = Date::fromUnixSeconds(std::ceil(projected->unixSeconds() / 60.0) * 60.0);
    const Date newEnd = rounded >= block.end ? rounded : block.end;
    if (!m_extendBlockEvent || !m_extendBlockEvent(block, newEnd)) return false;
    PomodoroClock moved = asked;
    moved.block->end = newEnd;
    setClock(moved);
    return true;
}

void PomodoroService::skip() {
    const Date now = m_env.clock->now();
    stopTicking();
    cancelPendingPhaseAlert();
    PomodoroClock next = m_clock;
    if (next.block)
        next.skipBlockPhase(now);
    else
        restIn(next, !next.isBreak);
    setClock(next);
    checkpoint(now);
    save();
    if (m_clock.isRunning()) {
        startTicking();
        schedulePhaseAlert(now);
    }
    publish();
}

void PomodoroService::stop() {
    const Date now = m_env.clock->now();
    if (m_clock.block) recordEndedBlock(now);
    stopTicking();
    cancelPendingPhaseAlert();
    PomodoroClock ready = m_clock;
    ready.becomeReadyFocus();
    setClock(ready);
    checkpoint(now);
    save();
    publish();
}

// Remembered so that the focus-block runtime does not offer the block again.
void PomodoroService::recordEndedBlock(Date now) {
    const FocusBlockSession block = *m_clock.block;
    FocusBlockEndedStore(m_env.defaults).record(block.eventID, block.start, block.end, now);
    if (now >= block.end && m_blockWindowDidClose) m_blockWindowDidClose();
}

bool PomodoroService::setMode(PomodoroMode mode) {
    if (!m_clock.isAtRest()) return false;
    PomodoroClock changed = m_clock;
    changed.mode = mode;
    changed.frozenRemaining = PomodoroModes::phaseSeconds(mode, changed.isBreak);
    setClock(changed);
    const Date now = m_env.clock->now();
    checkpoint(now);
    save();
    publish();
    return true;
}

bool PomodoroService::reset(std::optional<qint64> minutes) {
    if (minutes) minutes = std::clamp(*minutes, kMinimumMinutes, PomodoroClock::kMaxMinutes);
    PomodoroClock fresh = m_clock;
    if (!fresh.reset(minutes)) return false;
    setClock(fresh);
    checkpoint(m_env.clock->now());
    start();
    return true;
}

std::optional<QString> PomodoroService::requestExtend(qint64 minutes) {
    if (!minutesInRange(minutes))
        return tr("Extend by %1 to %n minutes.", nullptr, int(PomodoroClock::kMaxMinutes))
            .arg(kMinimumMinutes);
    if (!extend(minutes)) return tr("There is no phase to extend.");
    return std::nullopt;
}

std::optional<QString> PomodoroService::requestReset(std::optional<qint64> minutes) {
    if (minutes && !minutesInRange(*minutes))
        return tr("Focus for %1 to %n minutes.", nullptr, int(PomodoroClock::kMaxMinutes))
            .arg(kMinimumMinutes);
    if (!reset(minutes)) return tr("The timer is running or paused.");
    return std::nullopt;
}

std::optional<QString> PomodoroService::requestMode(const QString& rawMode) {
    const std::optional<PomodoroMode> mode = PomodoroModes::fromRawValue(rawMode);
    if (!mode) return tr("Choose one of the lengths 5/1, 15/3, 25/5 or 45/15.");
    if (!setMode(*mode)) return tr("The length changes only while the timer is at rest.");
    return std::nullopt;
}

void PomodoroService::handleNotificationAction(const QString& action) {
    if (action == QLatin1String(kActionBreak)) {
        runQueuedOnce(action, [this] {
            preparePhase(true);
            start();
        });
    } else if (action == QLatin1String(kActionFocus)) {
        runQueuedOnce(action, [this] {
            preparePhase(false);
            start();
        });
    } else if (action == QLatin1String(kActionReset)) {
        runQueuedOnce(action, [this] { stop(); });
    }
}

void PomodoroService::preparePhase(bool isBreak) {
    stopTicking();
    cancelPendingPhaseAlert();
    PomodoroClock prepared = m_clock;
    prepared.becomeReadyFocus();
    if (isBreak) restIn(prepared, true);
    setClock(prepared);
    checkpoint(m_env.clock->now());
    save();
    publish();
}

void PomodoroService::runQueuedOnce(const QString& key, std::function<void()> work) {
    if (m_queued.contains(key)) return;
    m_queued.insert(key);
    QMetaObject::invokeMethod(
        this,
        [this, key, work = std::move(work)] {
            m_queued.remove(key);
            work();
        },
        Qt::QueuedConnection);
}

// --- Focus blocks -----------------------------------------------------------

void PomodoroService::startBlock(const FocusBlockSession& block, Date now) {
    PomodoroClock attached = m_clock;
    if (!attached.attach(block, now)) {
        qCWarning(logCategory).noquote() << "a focus block without phases was not started";
        return;
    }
    setPrompt(std::nullopt);
    stopTicking();
    cancelPendingPhaseAlert();
    // The block's start closes the session being recorded.
    m_focusLog.recorder().requestBoundary();
    setClock(attached);
    save();
    checkpoint(now);
    startTicking();
    schedulePhaseAlert(now);
    publish();
}

void PomodoroService::blockEventDidChange(const std::optional<FocusBlockSnapshot>& event, Date now) {
    PomodoroClock reconciled = m_clock;
    const PomodoroClock::BlockChange change = reconciled.reconcileBlock(event, now);
    if (change == PomodoroClock::BlockChange::unchanged) return;
    setClock(reconciled);
    save();
    checkpoint(now);
    if (change == PomodoroClock::BlockChange::removed || change == PomodoroClock::BlockChange::moved) {
        stopTicking();
        cancelPendingPhaseAlert();
        showNote(change == PomodoroClock::BlockChange::removed ? tr("Block removed") : tr("Block moved"));
    } else if (m_clock.isRunning()) {
        startTicking();
        schedulePhaseAlert(now);
    }
    publish();
}

void PomodoroService::showNote(const QString& text) {
    setPrompt(PomodoroPrompt::note(text));
    m_noteText = text;
    m_noteTimer->schedule(m_env.clock->now().addingSeconds(kNoteLifetimeSeconds));
}

// --- Checkpoint and publish -------------------------------------------------

void PomodoroService::checkpoint(Date now) {
    if (m_clock.mode != m_mode) {
        m_mode = m_clock.mode;
        Q_EMIT modeChanged();
    }
    if (m_clock.isBreak != m_isBreak) {
        m_isBreak = m_clock.isBreak;
        Q_EMIT breakChanged();
    }
    if (m_clock.isRunning() != m_isRunning) {
        m_isRunning = m_clock.isRunning();
        Q_EMIT runningChanged();
    }
    setTimeRemaining(int(m_clock.remaining(now)));
    armCheckInTimer();
    armBlockEndTimer();

    std::optional<QString> calendarID;
    if (m_clock.block) calendarID = m_focusLog.calendarID(m_clock.block->eventID);
    FocusSessionRecorder& recorder = m_focusLog.recorder();
    m_focusLog.commit(recorder.observe(m_clock.observation(calendarID), m_focusLog.device().id,
                                       m_focusLog.device().platform, now));
    const bool active = m_clock.holdsFocus(recorder.draft().has_value());
    if (active != m_sessionIsActive) {
        m_sessionIsActive = active;
        if (m_env.sessionIsActiveChanged) m_env.sessionIsActiveChanged(active);
    }
}

void PomodoroService::publish() {
    if (m_clock.isRunning() != m_pomodoroRunning) {
        m_pomodoroRunning = m_clock.isRunning();
        Q_EMIT pomodoroRunningChanged();
    }
    if (m_env.updateKeepAlive) m_env.updateKeepAlive();
    if (m_blockSessionDidChange) m_blockSessionDidChange();
    if (m_runningStateDidChange) m_runningStateDidChange();
    if (m_env.requestWidgetExport) m_env.requestWidgetExport();
    Q_EMIT published();
}

// --- Time keeping -----------------------------------------------------------

void PomodoroService::startTicking() {
    if (m_timer) m_env.clock->cancelTimer(m_timer);
    QPointer<PomodoroService> self(this);
    setTimer(m_env.clock->startTimer(std::chrono::seconds(kTickSeconds), true, [self] {
        if (self) self->tick();
    }));
}

void PomodoroService::stopTicking() {
    if (!m_timer) return;
    m_env.clock->cancelTimer(m_timer);
    setTimer(0);
}

void PomodoroService::tick() {
    if (!m_clock.isRunning()) return;
    const Date now = m_env.clock->now();
    const qint64 remaining = m_clock.remaining(now);
    if (remaining == 0) {
        completePhase(now, !m_completionAlertIsScheduled);
        return;
    }
    if (++m_ticksSinceCheckpoint >= kTicksPerCheckpoint) {
        m_ticksSinceCheckpoint = 0;
        if (std::optional<FocusSessionRecord> record = m_focusLog.recorder().current(now))
            m_focusLog.commit({*record});
    }
    setTimeRemaining(int(remaining));
}

void PomodoroService::completePhase(Date now, bool alertNeeded) {
    if (!m_clock.isRunning()) return;
    stopTicking();
    bool suppressed = !alertNeeded;
    if (m_externalBlockEndAlerts && inLastBlockPhase()) suppressed = true;
    // A phase that ended half an hour ago or more ends silently.
    if (now.secondsSince(*m_clock.deadline) >= PomodoroClock::kCheckInExpirySeconds) suppressed = true;
    if (suppressed) {
        setCompletionAlertIsScheduled(false);
    } else {
        newAlertGeneration();
        setCompletionAlertIsScheduled(false);
        postPhaseAlert(now);  // describes the phase that ends
    }
    PomodoroClock finished = m_clock;
    finished.finishPhase(now);
    setClock(finished);
    checkpoint(now);
    save();
    if (m_clock.isRunning()) {  // the block's next phase runs
        startTicking();
        schedulePhaseAlert(now);
    }
    publish();
}

void PomodoroService::resync(Date now) {
    PomodoroClock settled = m_clock;
    if (settled.settleEndedPausedBlock(now)) {
        setClock(settled);
        checkpoint(now);
        save();
        publish();
    }
    expireStaleCheckIn(now);
    if (!m_clock.isRunning()) return;
    const qint64 remaining = m_clock.remaining(now);
    if (remaining == 0) {
        completePhase(now, !m_completionAlertIsScheduled);
        return;
    }
    setTimeRemaining(int(remaining));
    startTicking();
}

void PomodoroService::expireStaleCheckIn(Date at) {
    if (!m_clock.checkIn || at.secondsSince(m_clock.checkIn->endedAt) < PomodoroClock::kCheckInExpirySeconds)
        return;
    const bool hadBlock = m_clock.block.has_value();
    PomodoroClock ready = m_clock;
    ready.becomeReadyFocus();
    setClock(ready);
    if (hadBlock && m_blockWindowDidClose) m_blockWindowDidClose();
    checkpoint(at);
    save();
    publish();
}

void PomodoroService::armCheckInTimer() {
    const std::optional<Date> before = m_checkInTimer->instant();
    if (m_clock.checkIn)
        m_checkInTimer->schedule(
            m_clock.checkIn->endedAt.addingSeconds(PomodoroClock::kCheckInExpirySeconds));
    else
        m_checkInTimer->cancel();
    if (m_checkInTimer->instant() != before) Q_EMIT checkInTimerChanged();
}

void PomodoroService::armBlockEndTimer() {
    const std::optional<Date> before = m_blockEndTimer->instant();
    // Running block phases end through the tick.
    if (m_clock.block && !m_clock.isRunning() && !m_clock.checkIn)
        m_blockEndTimer->schedule(m_clock.block->end);
    else
        m_blockEndTimer->cancel();
    if (m_blockEndTimer->instant() != before) Q_EMIT blockEndTimerChanged();
}

// --- Phase alert ------------------------------------------------------------

bool PomodoroService::inLastBlockPhase() const {
    return m_clock.block && m_clock.block->phaseIndex >= qsizetype(m_clock.block->phases.size()) - 1;
}

PomodoroPhaseAlert PomodoroService::phaseAlert(Date now) const {
    PomodoroPhaseAlert alert{m_clock, std::nullopt};
    // Minutes of elapsed time: the window is an interval, not clock times.
    if (!m_clock.isBreak && !inLastBlockPhase())
        alert.nextEvent = nextEvent(now, now.addingSeconds(PomodoroAlerts::kNextEventWindowMinutes * 60.0));
    return alert;
}

void PomodoroService::schedulePhaseAlert(Date now) {
    if (!m_clock.deadline || !(m_clock.deadline->secondsSince(now) > 0)) return;
    if (m_externalBlockEndAlerts && inLastBlockPhase()) return;
    newAlertGeneration();
    setCompletionAlertIsScheduled(true);
    if (!m_env.alerts) return;
    const quint64 generation = m_alertGeneration;
    PomodoroPhaseAlert alert = phaseAlert(now);
    try {
        m_env.alerts->schedulePhaseAlert(alert, m_clock.deadline->secondsSince(now));
    } catch (const NotificationRequestError& error) {
        qCWarning(logCategory).noquote() << "the phase alert was refused:" << error.what();
        // Handled in the next turn, as an answer of the centre would be: a
        // later scheduling or cancellation makes it stale.
        QPointer<PomodoroService> self(this);
        QMetaObject::invokeMethod(
            this,
            [self, generation, alert = std::move(alert)] {
                if (self) self->phaseAlertRefused(generation, alert);
            },
            Qt::QueuedConnection);
    }
}

// The refused alert itself is posted, since it tells of the phase that
// ended; the clock has moved on to the next phase by now.
void PomodoroService::phaseAlertRefused(quint64 generation, const PomodoroPhaseAlert& alert) {
    if (generation != m_alertGeneration) return;
    setCompletionAlertIsScheduled(false);
    if (m_clock.isRunning() || !m_env.alerts) return;
    try {
        m_env.alerts->postPhaseAlert(alert);
    } catch (const std::exception& error) {
        qCWarning(logCategory).noquote() << "the phase alert could not be posted:" << error.what();
    }
}

void PomodoroService::cancelPendingPhaseAlert() {
    newAlertGeneration();
    setCompletionAlertIsScheduled(false);
    if (m_env.alerts) m_env.alerts->removePendingPhaseAlert();
}

void PomodoroService::postPhaseAlert(Date now) {
    if (!m_env.alerts) return;
    try {
        m_env.alerts->postPhaseAlert(phaseAlert(now));
    } catch (const std::exception& error) {
        qCWarning(logCategory).noquote() << "the phase alert could not be posted:" << error.what();
    }
}

// --- Next event -------------------------------------------------------------

std::optional<PomodoroNextEvent> PomodoroService::nextEvent(Date from, Date to) const {
    if (!m_modelContext) return std::nullopt;
    FetchDescriptor query;
    const PredicateField start = Predicate::field(QStringLiteral("startDate"));
    query.predicate = Predicate::field(QStringLiteral("isAllDay")) == false && start > from && start < to;
    query.sortBy = {SortDescriptor::forward(QStringLiteral("startDate"))};
    query.fetchLimit = 1;
    try {
        const std::vector<std::vector<Value>> rows =
            m_modelContext->fetchValues<Event>(query, {QStringLiteral("title"), QStringLiteral("startDate")});
        if (rows.empty()) return std::nullopt;
        return PomodoroNextEvent{rows.front()[0].toText(), rows.front()[1].toDate()};
    } catch (const std::exception& error) {
        qCWarning(logCategory).noquote() << "looking up the next event failed:" << error.what();
        return std::nullopt;
    }
}

}  // namespace orvu
