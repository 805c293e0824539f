#include "orvu_Calendar/Focus/Pomodoro/PomodoroNotificationAlerts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>
#include <algorithm>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

QString localized(const char* text) {
    return QCoreApplication::translate("PomodoroNotificationAlerts", text);
}

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

NotificationAction action(const char* identifier, const QString& title, bool foreground) {
    return NotificationAction{latin(identifier), title, foreground, false};
}

// The minutes of the phase after the one that ends: a block's next planned
// phase, else the mode's other phase.
int nextPhaseMinutes(const PomodoroClock& clock) {
    if (clock.block && !clock.block->phases.isEmpty()) {
        const qsizetype last = clock.block->phases.size() - 1;
        const qsizetype next = std::clamp<qsizetype>(qsizetype(clock.block->phaseIndex) + 1, 0, last);
        return clock.block->phases[next].minutes;
    }
    return clock.isBreak ? PomodoroModes::focusMinutes(clock.mode) : PomodoroModes::breakMinutes(clock.mode);
}

}  // namespace

PomodoroNotificationAlerts::PomodoroNotificationAlerts(Environment environment)
    : m_environment(std::move(environment)) {}

QList<NotificationCategory> PomodoroNotificationAlerts::categories() {
    const NotificationAction startBreak = action(kStartBreakAction, localized("Start Break"), false);
    const NotificationAction startFocus = action(kStartFocusAction, localized("Start Focus"), false);
    const NotificationAction reset = action(kResetAction, localized("Reset"), false);
    const NotificationAction blockStart = action(kBlockStartAction, localized("Start Focus"), true);
    const NotificationAction markDone = action(kBlockMarkDoneAction, localized("Mark Done"), true);
    const NotificationAction extend =
        action(kBlockExtendAction, localized("+%1 min").arg(kBlockExtendMinutes), true);
    return {
        NotificationCategory{latin(kFocusDoneCategory), {startBreak, reset}, {}},
        NotificationCategory{latin(kBreakDoneCategory), {startFocus, reset}, {}},
        NotificationCategory{latin(kBlockStartCategory), {blockStart}, {}},
        NotificationCategory{latin(kBlockEndCategory), {markDone, extend}, {}},
        NotificationCategory{latin(kBlockEndNoTaskCategory), {extend}, {}},
    };
}

void PomodoroNotificationAlerts::registerCategories(LocalNotificationCenter& center) {
    center.mergeCategories(categories());
}

NotificationRequest PomodoroNotificationAlerts::phaseAlertRequest(const PomodoroPhaseAlert& alert,
                                                                  const GregorianCalendar& calendar,
                                                                  TimeDisplayMode timeMode) {
    const PomodoroClock& clock = alert.clock;
    NotificationRequest request;
    request.identifier = latin(kPhaseAlertIdentifier);
    request.hasSound = true;
    request.interruptionLevel = 1;
    request.trigger = NotificationTrigger::after(kAtOnceSeconds);
    if (clock.block && clock.block->isLastPhase()) {
        request.title = localized("Focus block over");
        request.body = clock.block->title;
        return request;
    }
    const int minutes = nextPhaseMinutes(clock);
    if (clock.isBreak) {
        request.title = localized("Break Over!");
        request.body = QCoreApplication::translate("PomodoroNotificationAlerts",
                                                   "Time to focus. %n minutes ahead.", nullptr, minutes);
        if (!clock.block) request.category = latin(kBreakDoneCategory);
        return request;
    }
    request.title = localized("Focus Complete!");
    request.body = localized("Great work! Take a %1-minute break.").arg(minutes);
    if (alert.nextEvent) {
        const QString start =
            TimeFormat::clockTime(alert.nextEvent->startDate, calendar.timeZone(), timeMode);
        request.body += QLatin1Char('\n') + localized("Next: %1 at %2").arg(alert.nextEvent->title, start);
    }
    if (!clock.block) request.category = latin(kFocusDoneCategory);
    return request;
}

GregorianCalendar PomodoroNotificationAlerts::calendar() const {
    return m_environment.calendar ? m_environment.calendar() : GregorianCalendar::current();
}

TimeDisplayMode PomodoroNotificationAlerts::timeMode() const {
    return m_environment.timeMode ? m_environment.timeMode() : TimeDisplayMode::system;
}

void PomodoroNotificationAlerts::schedulePhaseAlert(const PomodoroPhaseAlert& alert, double secondsFromNow) {
    if (!m_environment.center) return;
    NotificationRequest request = phaseAlertRequest(alert, calendar(), timeMode());
    request.trigger = NotificationTrigger::after(secondsFromNow);
    m_environment.center->add(request);
}

void PomodoroNotificationAlerts::postPhaseAlert(const PomodoroPhaseAlert& alert) {
    if (!m_environment.center) return;
    try {
        m_environment.center->add(phaseAlertRequest(alert, calendar(), timeMode()));
    } catch (const NotificationRequestError& error) {
        qCWarning(log::category("Pomodoro")) << "The phase alert was not posted:" << error.what();
    }
}

void PomodoroNotificationAlerts::removePendingPhaseAlert() {
    if (m_environment.center) m_environment.center->removePendingRequests({latin(kPhaseAlertIdentifier)});
}

void PomodoroNotificationAlerts::registerCategories() {
    if (m_environment.center) registerCategories(*m_environment.center);
}

}  // namespace orvu
