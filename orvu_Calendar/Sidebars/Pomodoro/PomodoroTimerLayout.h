#pragma once

#include <QtWidgets/QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Badge/ReduceMotionSetting.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroActions.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroClock.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroNextEvent.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroWidgetModel.h"
#include "orvu_Calendar/Focus/PomodoroPrompt.h"

class QVBoxLayout;

namespace orvu {

class PomodoroPromptCard;
class PomodoroSizeLayout;
class SidebarHeightReader;
class SidebarPageLayout;
class UserDefaults;

// The four sizes the timer panel draws in, largest first.
enum class PomodoroSizeClass { large, medium, small, collapsed };

// The timer panel under its root: turns what the root hands it into one
// PomodoroWidgetModel per change, shows the prompt card above the timer
// while a prompt is pending, and shows one of the four size layouts chosen
// by the height left below the card (less 6 points of spacing), the display
// state and the text scale.
//
// The model is built again only when the inputs change, when the stored
// "pomodoroShowsExactTime" changes, and, while nothing counts down and the
// panel is shown, at each whole minute after the check-in ended, after the
// pause began, or after the panel came on screen (through the injected
// clock). A running phase rebuilds nothing: its figures tick by themselves.
//
// The panel takes the keyboard focus on a click or Tab; Space then pauses
// a running phase or starts or resumes otherwise, and is always taken.
// Main thread only.
class PomodoroTimerLayout : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSpacing = 6;
    static constexpr double kRefreshSeconds = 60;
    static constexpr const char* kShowsExactTimeKey = "pomodoroShowsExactTime";

    struct Dependencies {
        std::shared_ptr<Clock> clock;                       // required: "now" and the minute refresh
        std::shared_ptr<UserDefaults> defaults;             // the standard suite when none
        const ReduceMotionSetting* reduceMotion = nullptr;  // the desktop's when none
        // The zone and locale of the texts (the user's current calendar when empty).
        std::function<GregorianCalendar()> calendar;
    };

    // What the root hands the panel.
    struct Inputs {
        PomodoroClock clock;
        std::optional<PomodoroNextEvent> nextEvent;
        std::optional<PomodoroNextEvent> extensionConflict;
        std::optional<PomodoroPrompt> prompt;
        bool operator==(const Inputs&) const = default;
    };

    PomodoroTimerLayout(Dependencies dependencies, PomodoroActions actions, const AppTheme& theme,
                        QWidget* parent = nullptr);
    ~PomodoroTimerLayout() override;

    // The size class for an available height: by the display state of the
    // model's clock at its `now`, thresholds (large, medium, small) of 170,
    // 120, 56 points running or paused, 200, 125, 56 in a check-in, 70, 60,
    // 40 ready on a break and 135, 92, 40 ready for focus, each scaled by
    // the text scale (b / 0.9 × its multiplier, rounded, halves away from
    // zero); a height equal to a threshold takes the larger class. Pure.
    static PomodoroSizeClass sizeClass(const PomodoroWidgetModel& model, AppTextScale textScale,
                                       double height);
    // The least height that gives the medium class (the header, the time or
    // the length picker, and the primary control with the menu) in every
    // state: 125 points scaled by the text scale.
    static double mediumClassHeight(AppTextScale textScale);
    // The moment of the minute refresh after `now` for a refresh anchored at
    // `anchor`: anchor + (⌊(now − anchor) / 60⌋ + 1) × 60 s, always after now
    // (a moment within a microsecond of a grid point counts as on it).
    static Date nextRefresh(Date anchor, Date now);

    void setInputs(const Inputs& inputs);
    void setTheme(const AppTheme& theme);
    const Inputs& inputs() const { return m_inputs; }

    const PomodoroWidgetModel& model() const { return m_model; }
    // How many models were built.
    int modelBuilds() const { return m_modelBuilds; }
    PomodoroSizeClass currentSizeClass() const { return m_sizeClass; }
    PomodoroSizeLayout* layoutFor(PomodoroSizeClass sizeClass) const;
    PomodoroSizeLayout* currentLayout() const { return layoutFor(m_sizeClass); }
    // The prompt card while a prompt shows, else nullptr.
    PomodoroPromptCard* promptCard() const { return m_promptCard; }
    // The area the size layouts share: the height the size is chosen by.
    QWidget* layoutArea() const;
    // When the minute refresh fires next; none while it does not run.
    std::optional<Date> nextRefreshAt() const { return m_nextRefresh; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void rebuildModel();
    void heightChanged(double height);
    void choose();
    void placePrompt();
    void startRefresh();
    void stopRefresh();
    void armRefresh(Date at);
    AppTextScale textScale() const { return m_theme.typography.textScale; }

    Dependencies m_deps;
    PomodoroActions m_actions;
    AppTheme m_theme;
    Inputs m_inputs;
    PomodoroWidgetModel m_model;
    int m_modelBuilds = 0;
    QVBoxLayout* m_column = nullptr;
    PomodoroPromptCard* m_promptCard = nullptr;
    SidebarHeightReader* m_reader = nullptr;
    SidebarPageLayout* m_stack = nullptr;
    std::array<PomodoroSizeLayout*, 4> m_layouts{};
    PomodoroSizeClass m_sizeClass = PomodoroSizeClass::collapsed;
    double m_height = 0;
    // The minute refresh: its anchor, its next moment and its timer.
    std::optional<Date> m_refreshAnchor;
    std::optional<Date> m_nextRefresh;
    std::optional<Clock::TimerId> m_refreshTimer;
};

}  // namespace orvu
