#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Badge/ReduceMotionSetting.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroActions.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroNextEvent.h"

namespace orvu {

class FocusBlockActions;
class FocusSessionLog;
class NotificationCenter;
class PomodoroService;
class PomodoroTimerLayout;
class UserDefaults;

// The root of the focus-timer panel. It listens to the service's
// clockChanged and promptChanged only (never to the per-second remaining
// time), hands each change to its PomodoroTimerLayout as one new model, and
// binds every command of the panel (PomodoroActions) to the service or to
// the focus-block runtime; each command reads the state when it runs.
//
// It also looks up the two events the panel shows, while it is on screen:
// the next timed event before the end of today, at once and then every 60
// seconds, but only while the clock is at rest (otherwise the last one
// found stays); and the event that extending the focus block would run
// into, after every change of the clock. An answer that arrives after a
// newer question was asked is dropped.
//
// Without a focus-block runtime the block commands fall back to what the
// service alone can do: ending stops the timer, and a prompt is answered by
// clearing it. Main thread only; the services must outlive the view.
class PomodoroTimerView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kNextEventRefreshSeconds = 60;

    struct Environment {
        PomodoroService* service = nullptr;  // required
        std::shared_ptr<Clock> clock;        // required: the service's clock
        // The focus-block runtime; none: the fallbacks above.
        FocusBlockActions* blocks = nullptr;
        // The application's focus log, which records a distraction; none: it is not recorded.
        FocusSessionLog* focusLog = nullptr;
        std::shared_ptr<UserDefaults> defaults;       // the standard suite when none
        NotificationCenter* notifications = nullptr;  // the default centre when none
        const ReduceMotionSetting* reduceMotion = nullptr;
        // The zone and locale of clock times (the user's current calendar when empty).
        std::function<GregorianCalendar()> calendar;
    };

    PomodoroTimerView(Environment environment, const AppTheme& theme, QWidget* parent = nullptr);
    ~PomodoroTimerView() override;

    void setTheme(const AppTheme& theme);

    PomodoroTimerLayout* timerLayout() const { return m_layout; }
    const PomodoroActions& actions() const { return m_actions; }
    const std::optional<PomodoroNextEvent>& nextEvent() const { return m_nextEvent; }
    const std::optional<PomodoroNextEvent>& extensionConflict() const { return m_extensionConflict; }
    // How many next-event lookups ran.
    int nextEventLookups() const { return m_nextEventLookups; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    PomodoroActions makeActions();
    void clockDidChange();
    void pushInputs();
    // True when the event found differs from the one held.
    bool lookUpNextEvent();
    void startNextEventLookups();
    void stopNextEventLookups();
    void lookUpExtensionConflict();
    void confirmPrompt();
    void declinePrompt();
    NotificationCenter& center() const;
    GregorianCalendar calendar() const;

    Environment m_env;
    PomodoroActions m_actions;
    PomodoroTimerLayout* m_layout = nullptr;
    std::optional<PomodoroNextEvent> m_nextEvent;
    std::optional<PomodoroNextEvent> m_extensionConflict;
    int m_nextEventLookups = 0;
    std::optional<Clock::TimerId> m_nextEventTimer;
    // The question the extension-conflict lookup answers now; older answers are dropped.
    quint64 m_conflictQuestion = 0;
    // While asking: an answer given at once is kept, and the caller hands it on.
    bool m_asking = false;
};

}  // namespace orvu
