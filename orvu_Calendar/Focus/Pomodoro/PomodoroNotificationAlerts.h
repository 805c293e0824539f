#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuDesktop/Notifications/LocalNotificationCenter.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroAlerts.h"

namespace orvu {

// The pomodoro's alerts as desktop notifications, on the application's one
// LocalNotificationCenter: the phase alert "orvu-pomodoro-phase" that says a
// focus phase or a break has ended, and the categories of the timer's and
// the focus blocks' notifications.
//
// The categories join those others registered on the same centre (read,
// replace our own, write back), so the calendar's buttons stay. Their
// buttons come back through NotificationService, which holds the centre's
// one response handler; nothing here takes it. Main thread only; the centre
// outlives the alerts.
//
//   PomodoroNotificationAlerts alerts({&center, [] { return GregorianCalendar::current(); }});
//   alerts.registerCategories();
//   service.setAlerts(&alerts);
class PomodoroNotificationAlerts : public PomodoroAlerts {
public:
    static constexpr const char* kFocusDoneCategory = "ORVU_POMODORO_FOCUS_DONE";
    static constexpr const char* kBreakDoneCategory = "ORVU_POMODORO_BREAK_DONE";
    static constexpr const char* kBlockStartCategory = "ORVU_FOCUS_BLOCK_START";
    static constexpr const char* kBlockEndCategory = "ORVU_FOCUS_BLOCK_END";
    static constexpr const char* kBlockEndNoTaskCategory = "ORVU_FOCUS_BLOCK_END_NO_TASK";

    static constexpr const char* kStartBreakAction = "POMODORO_BREAK";
    static constexpr const char* kStartFocusAction = "POMODORO_FOCUS";
    static constexpr const char* kResetAction = "POMODORO_RESET";
    static constexpr const char* kBlockStartAction = "FOCUS_BLOCK_START";
    static constexpr const char* kBlockMarkDoneAction = "FOCUS_BLOCK_MARK_DONE";
    static constexpr const char* kBlockExtendAction = "FOCUS_BLOCK_EXTEND";

    // The focus block's "+15 min" button.
    static constexpr int kBlockExtendMinutes = 15;
    // The centre takes positive intervals only: an alert "at once" waits this long.
    static constexpr double kAtOnceSeconds = 1;

    struct Environment {
        LocalNotificationCenter* center = nullptr;  // none: every operation does nothing
        // The user's calendar, whose locale and zone write the next event's
        // start; absent: the current one.
        std::function<GregorianCalendar()> calendar;
        // The user's clock form of that start; absent: the locale's.
        std::function<TimeDisplayMode()> timeMode;
    };

    explicit PomodoroNotificationAlerts(Environment environment);

    // The timer's two categories, then the focus blocks' three.
    static QList<NotificationCategory> categories();
    // Adds categories() to the centre's categories: earlier copies of ours
    // are replaced, everyone else's kept. Registering twice adds nothing.
    static void registerCategories(LocalNotificationCenter& center);

    // The request for the end of the alert's phase, firing at once
    // (kAtOnceSeconds): "Focus Complete!" or "Break Over!" with the next
    // phase's minutes (a block's next phase, else the mode's), the category
    // of its buttons only without a block; a block's last phase says "Focus
    // block over" with the block's title. The next event adds a line to a
    // focus phase's alert, its start a clock time of `calendar`'s zone in the
    // clock form `timeMode`. Titles stay plain text: the centre escapes them
    // where the desktop reads markup.
    static NotificationRequest phaseAlertRequest(const PomodoroPhaseAlert& alert,
                                                 const GregorianCalendar& calendar, TimeDisplayMode timeMode);

    void schedulePhaseAlert(const PomodoroPhaseAlert& alert, double secondsFromNow) override;
    void postPhaseAlert(const PomodoroPhaseAlert& alert) override;
    void removePendingPhaseAlert() override;
    void registerCategories() override;

private:
    GregorianCalendar calendar() const;
    TimeDisplayMode timeMode() const;

    Environment m_environment;
};

}  // namespace orvu
