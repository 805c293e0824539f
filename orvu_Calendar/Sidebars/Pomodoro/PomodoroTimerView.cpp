/*
 * Joins the focus-timer service to the panel's layout in both directions. State flows down: a
 * service signal or a finished lookup leads to pushInputs, which gathers clock, prompt and the two
 * looked-up events into one set of inputs. Commands flow up through the closures built in
 * makeActions, which go to the service, the focus-block runtime, the focus log or the notification
 * centre. Lookups start in showEvent and are stopped or made void in hideEvent, so a hidden panel
 * still receives service state but asks for no events.
 */
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimerView.h"

#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Focus/FocusBlockActions.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroDisplayState.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimerLayout.h"

namespace orvu {

namespace {

// The cast drops any fraction finer than the clock's own unit.
Clock::Duration seconds(double value) {
    return std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(value));
}

}  // namespace

PomodoroTimerView::PomodoroTimerView(Environment environment, const AppTheme& theme, QWidget* parent)
    : QWidget(parent), m_env(std::move(environment)) {
    Q_ASSERT(m_env.service && m_env.clock);
    setObjectName(QStringLiteral("pomodoroTimerView"));
    if (!m_env.defaults) m_env.defaults = UserDefaults::standard();
    // The layout receives the actions in its constructor, so they are built first. makeActions
    // therefore may use m_env but not m_layout.
    m_actions = makeActions();
    PomodoroTimerLayout::Dependencies dependencies;
    dependencies.clock = m_env.clock;
    dependencies.defaults = m_env.defaults;
    dependencies.reduceMotion = m_env.reduceMotion;
    dependencies.calendar = m_env.calendar;
    m_layout = new PomodoroTimerLayout(std::move(dependencies), m_actions, theme, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_layout);
    setFocusProxy(m_layout);

    connect(m_env.service, &PomodoroService::clockChanged, this, &PomodoroTimerView::clockDidChange);
    connect(m_env.service, &PomodoroService::promptChanged, this, &PomodoroTimerView::pushInputs);
    // Hands over the service's present state, since the signals report only later changes. The
    // event lookups wait until the view is shown.
    pushInputs();
}

PomodoroTimerView::~PomodoroTimerView() {
    stopNextEventLookups();
}

void PomodoroTimerView::setTheme(const AppTheme& theme) {
    m_layout->setTheme(theme);
}

// The closures can be held by other widgets, so they watch the service and this view through
// QPointer and do nothing once their target is gone. `blocks` is a plain pointer without that
// check, so the runtime has to outlive every copy of the actions.
PomodoroActions PomodoroTimerView::makeActions() {
    const QPointer<PomodoroService> service(m_env.service);
    const QPointer<PomodoroTimerView> self(this);
    FocusBlockActions* blocks = m_env.blocks;
    PomodoroActions actions;
    actions.start = [service] {
        if (service) service->start();
    };
    actions.toggle = [service] {
        if (!service) return;
        // Asked at the moment of the command, so one action serves to pause, to start and to
        // resume.
        if (service->isRunning())
            service->pause();
        else
            service->start();
    };
    actions.extend = [service](int minutes) {
        if (service) service->extend(minutes);
    };
    actions.skip = [service] {
        if (!service) return;
        // The order matters: start acts on the state that skip leaves behind.
        service->skip();
        service->start();
    };
    actions.end = [service, blocks] {
        // With a runtime present, the session is ended through it and the service's stop is not
        // called from here.
        if (blocks)
            blocks->endSession();
        else if (service)
            service->stop();
    };
    actions.setMode = [service](PomodoroMode mode) {
        if (service) service->setMode(mode);
    };
    actions.markDone = [blocks] {
        if (blocks) blocks->markBlockTaskDone();
    };
    actions.showInCalendar = [self, service] {
        // The block is looked up when the command runs, as the clock may have changed since the
        // button was drawn. Without a block nothing is posted.
        if (!self || !service || !service->clock().block) return;
        const FocusBlockSession& block = *service->clock().block;
        self->center().post(AppNotificationNames::openEventInApp,
                            {{AppNotificationNames::eventIDKey, block.eventID},
                             {AppNotificationNames::dateKey, QVariant::fromValue(block.start)},
                             {AppNotificationNames::keepsViewModeKey, true}});
    };
    actions.distracted = [self] {
        if (!self || !self->m_env.focusLog) return;
        FocusSessionLog& log = *self->m_env.focusLog;
        log.commit(log.recorder().markDistracted(self->m_env.clock->now()));
    };
    actions.showReport = [self] {
        if (self) self->center().post(AppCommandNames::showFocusReport);
    };
    actions.confirmPrompt = [self] {
        if (self) self->confirmPrompt();
    };
    actions.declinePrompt = [self] {
        if (self) self->declinePrompt();
    };
    return actions;
}

void PomodoroTimerView::confirmPrompt() {
    PomodoroService& service = *m_env.service;
    const auto& prompt = service.prompt();
    // Only the two block prompts, and only with a runtime, go to the runtime. Any other case,
    // including no prompt at all, ends in clearing the prompt, so an answer never leaves an
    // unhandled one standing.
    if (prompt && m_env.blocks && prompt->asSwitchToBlock()) {
        m_env.blocks->confirmSwitchToBlock();
    } else if (prompt && m_env.blocks && prompt->asFreeRest()) {
        m_env.blocks->confirmFreeRest();
    } else {
        service.setPrompt(std::nullopt);
    }
}

void PomodoroTimerView::declinePrompt() {
    PomodoroService& service = *m_env.service;
    const auto& prompt = service.prompt();
    // Follows the same branches as confirmPrompt. A new kind of prompt that needs its own answer
    // has to be added in both.
    if (prompt && m_env.blocks && prompt->asSwitchToBlock()) {
        m_env.blocks->declineSwitchToBlock();
    } else if (prompt && m_env.blocks && prompt->asFreeRest()) {
        m_env.blocks->declineFreeRest();
    } else {
        service.setPrompt(std::nullopt);
    }
}

void PomodoroTimerView::clockDidChange() {
    if (isVisible()) {
        // Acts only when rest and timer disagree. At rest without a timer it starts the lookups;
        // with a timer but no longer at rest, the call stops the timer and returns. At rest with a
        // timer it leaves the 60-second rhythm alone.
        lookUpExtensionConflict();
        // At rest the lookups run (again at once when the clock came back to
        // rest); otherwise the last event found stays.
        if (m_env.service->clock().isAtRest() != m_nextEventTimer.has_value()) startNextEventLookups();
    }
    // Runs for a hidden view as well, so the layout's clock stays current. It comes after the
    // lookups, so their results travel in the same push.
    pushInputs();
}

void PomodoroTimerView::pushInputs() {
    PomodoroTimerLayout::Inputs inputs;
    inputs.clock = m_env.service->clock();
    inputs.prompt = m_env.service->prompt();
    inputs.nextEvent = m_nextEvent;
    inputs.extensionConflict = m_extensionConflict;
    m_layout->setInputs(inputs);
}

void PomodoroTimerView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Both lookups run before the push, so an answer given at once reaches the layout together
    // with the clock.
    lookUpExtensionConflict();
    startNextEventLookups();
    pushInputs();
}

void PomodoroTimerView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    stopNextEventLookups();
    // Moves the question number on, so an answer still under way is dropped and does not push
    // inputs into a hidden panel.
    ++m_conflictQuestion;
}

void PomodoroTimerView::startNextEventLookups() {
    // Stops first, so a repeated call never leaves two repeating timers. The early return below
    // keeps m_nextEvent, so the last event found remains.
    stopNextEventLookups();
    if (!m_env.service->clock().isAtRest()) return;
    lookUpNextEvent();  // the caller hands the inputs on
    const QPointer<PomodoroTimerView> self(this);
    m_nextEventTimer = m_env.clock->startTimer(seconds(kNextEventRefreshSeconds), true, [self] {
        if (self && self->lookUpNextEvent()) self->pushInputs();
    });
}

void PomodoroTimerView::stopNextEventLookups() {
    if (m_nextEventTimer) m_env.clock->cancelTimer(*m_nextEventTimer);
    m_nextEventTimer.reset();
}

bool PomodoroTimerView::lookUpNextEvent() {
    ++m_nextEventLookups;
    const Date now = m_env.clock->now();
    const GregorianCalendar days = calendar();
    // Adds one calendar day to the start of today instead of 24 hours, since a day with a clock
    // change lasts 23 or 25 hours. At 22:30 the search covers 22:30 to midnight. If no such date
    // can be formed, the result is no event.
    const std::optional<Date> endOfDay = days.adding(CalendarComponent::Day, 1, days.startOfDay(now));
    std::optional<PomodoroNextEvent> found =
        endOfDay ? m_env.service->nextEvent(now, *endOfDay) : std::nullopt;
    // An unchanged event reports false, which spares the timer callback a push and the layout a
    // rebuild.
    if (found == m_nextEvent) return false;
    m_nextEvent = std::move(found);
    return true;
}

void PomodoroTimerView::lookUpExtensionConflict() {
    // Counted up even when nothing is asked below, so an earlier answer cannot bring back a
    // conflict that has just been cleared. If question 4 is open and the clock changes, the number
    // becomes 5 and the answer to 4 is ignored.
    const quint64 question = ++m_conflictQuestion;
    const PomodoroClock& clock = m_env.service->clock();
    const std::optional<int> minutes = PomodoroDisplayState::of(clock, m_env.clock->now()).extendMinutes();
    if (!clock.block || !minutes || !m_env.blocks) {
        m_extensionConflict.reset();
        return;
    }
    const QPointer<PomodoroTimerView> self(this);
    m_asking = true;
    m_env.blocks->extensionConflict(*minutes, [self, question](std::optional<PomodoroNextEvent> conflict) {
        if (!self || self->m_conflictQuestion != question) return;
        if (self->m_extensionConflict == conflict) return;
        self->m_extensionConflict = std::move(conflict);
        // An answer given during the call finds m_asking true and is only stored, because
        // clockDidChange and showEvent push right afterwards. A later answer has no such caller
        // and must push for itself.
        if (!self->m_asking) self->pushInputs();
    });
    m_asking = false;
}

NotificationCenter& PomodoroTimerView::center() const {
    return m_env.notifications ? *m_env.notifications : NotificationCenter::defaultCenter();
}

GregorianCalendar PomodoroTimerView::calendar() const {
    return m_env.calendar ? m_env.calendar() : GregorianCalendar::current();
}

}  // namespace orvu
