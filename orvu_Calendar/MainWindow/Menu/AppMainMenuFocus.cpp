// The Focus menu of the main menu: the timer's first item follows its state
// (Start Focus, Pause, Resume, Start Break), Add 5 Minutes, End Session, then
// the focus planning and the report.
#include <QtCore/QCoreApplication>
#include <QtGui/QAction>

#include "OrvuFoundation/Async/Clock.h"
#include "orvu_Calendar/Focus/FocusBlockActions.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroDisplayState.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"

namespace orvu {

namespace {

QString text(const char* source) {
    return QCoreApplication::translate("AppMainMenu", source);
}

constexpr int kAddedMinutes = 5;

}  // namespace

AppMainMenu::FocusPrimary AppMainMenu::focusPrimaryTitle(const PomodoroDisplayState& state,
                                                         bool blockAttached) {
    if (state.asRunning()) return {text("Pause"), false};
    if (state.asPaused()) return {text("Resume"), false};
    if (const auto* ready = state.asReady())
        return {ready->isBreak ? text("Start Break") : text("Start Focus"), false};
    const auto* checkIn = state.asCheckIn();
    return {checkIn && checkIn->endedBreak ? text("Start Focus") : text("Start Break"), blockAttached};
}

AppMainMenu::Section AppMainMenu::focusSection() {
    PomodoroService* const timer = m_deps.pomodoro;
    const std::shared_ptr<Clock> clock = m_deps.clock;
    const auto state = [timer, clock]() -> std::optional<PomodoroDisplayState> {
        if (!timer || !clock) return std::nullopt;
        return PomodoroDisplayState::of(timer->clock(), clock->now());
    };
    const QString noTimer = text("The focus timer isn't running in this window.");

    Entry primary{QStringLiteral("startFocus"), text("Start Focus"), QKeySequence(QStringLiteral("Shift+F")),
                  [timer, state] {
                      const std::optional<PomodoroDisplayState> now = state();
                      if (!now) return;
                      if ((now->asRunning() || now->asPaused()) && timer->isRunning())
                          timer->pause();
                      else
                          timer->start();
                  },
                  [state, timer, noTimer](QAction& action) {
                      const std::optional<PomodoroDisplayState> now = state();
                      if (!now) {
                          action.setText(text("Start Focus"));
                          setAvailable(action, false, noTimer);
                          return;
                      }
                      const FocusPrimary title = focusPrimaryTitle(*now, timer->clock().block.has_value());
                      action.setText(title.title);
                      setAvailable(action, !title.disabled,
                                   text("The focus block waits for your answer in the Focus panel."));
                  }};
    Entry extend{QStringLiteral("addFiveMinutes"),
                 text("Add 5 Minutes"),
                 {},
                 [timer, state] {
                     const std::optional<PomodoroDisplayState> now = state();
                     if (now && now->extendMinutes() == kAddedMinutes) timer->extend(kAddedMinutes);
                 },
                 [state, timer, clock, noTimer](QAction& action) {
                     const std::optional<PomodoroDisplayState> now = state();
                     if (!now) {
                         setAvailable(action, false, noTimer);
                         return;
                     }
                     // The timer takes the minutes (a phase paused before it ran takes none).
                     PomodoroClock probe = timer->clock();
                     setAvailable(
                         action,
                         now->extendMinutes() == kAddedMinutes && probe.extend(kAddedMinutes, clock->now()),
                         now->asReady() ? text("Start a focus session first.")
                         : now->extendMinutes() == kAddedMinutes
                             ? text("The paused phase still has its whole length.")
                             : text("The check-in offers 15 more minutes in the Focus panel."));
                 }};
    FocusBlockActions* const blocks = m_deps.focusBlocks;
    Entry end{QStringLiteral("endSession"),
              text("End Session"),
              {},
              [timer, blocks, state] {
                  const std::optional<PomodoroDisplayState> now = state();
                  if (!now || now->asReady()) return;
                  // A running block ends early through its coordinator, which
                  // offers its rest back; a plain session just stops.
                  if (blocks)
                      blocks->endSession();
                  else
                      timer->stop();
              },
              [state, noTimer](QAction& action) {
                  const std::optional<PomodoroDisplayState> now = state();
                  if (!now) {
                      setAvailable(action, false, noTimer);
                      return;
                  }
                  setAvailable(action, !now->asReady(), text("No focus session is running."));
              }};

    Section focus{QStringLiteral("focus"), text("F&ocus"), {}};
    focus.entries = {
        primary,
        extend,
        end,
        std::nullopt,
        poster(QStringLiteral("scheduleFocusBlock"), text("Schedule Focus Block…"), QKeySequence(Qt::Key_F),
               AppCommandNames::toggleFocusSelection),
        poster(QStringLiteral("focusReport"), text("Focus Report"), {}, AppCommandNames::showFocusReport),
    };
    return focus;
}

}  // namespace orvu
