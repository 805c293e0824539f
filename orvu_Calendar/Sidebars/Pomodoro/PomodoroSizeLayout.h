#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuUI/Badge/ReduceMotionSetting.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroWidgetModel.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPhaseButton.h"

class QLabel;

namespace orvu {

// What one of the timer's four size layouts shows: the whole panel for its
// size, drawn from one PomodoroWidgetModel. A layout is plain widgets; it
// keeps no timer state, starts no timers and reads no clock (whatever ticks
// lives in the building blocks it places).
//
// A new model whose composition (display state, break flag, block, and which
// optional lines exist) equals the shown one updates the widgets in place;
// any other model builds the layout's widgets anew (buildCount() counts
// those builds). The widgets of a replaced build are hidden at once and
// freed later, so a button may change the state from its own click.
// Main thread only.
class PomodoroSizeLayout : public QWidget {
    Q_OBJECT
public:
    // The pause control the small and collapsed layouts show while a phase
    // runs, a break included: "Pause", "pause.fill", the phase colour,
    // toggling the clock.
    static PomodoroPrimaryAction pauseAction(const PomodoroWidgetModel& model);
    // The control those layouts show: the pause action while running, else
    // the model's primary action.
    static PomodoroPrimaryAction controlAction(const PomodoroWidgetModel& model);
    // "until 11:00": the block's end with a block, else the running end;
    // none unless running.
    static std::optional<QString> endTimeText(const PomodoroWidgetModel& model);

    // `clock` drives the self-ticking parts the layout places.
    PomodoroSizeLayout(std::shared_ptr<Clock> clock, const AppTheme& theme,
                       const ReduceMotionSetting& reduceMotion, QWidget* parent = nullptr);

    void setModel(const PomodoroWidgetModel& model);
    void setTheme(const AppTheme& theme);

    const std::optional<PomodoroWidgetModel>& model() const { return m_model; }
    int buildCount() const { return m_builds; }
    // The widget holding the current build (nullptr before the first model).
    QWidget* content() const { return m_content.data(); }

    // Where a build puts its widgets and how it keeps them current.
    class Builder {
    public:
        Builder(QWidget* host, std::shared_ptr<Clock> clock, const AppTheme& theme,
                const ReduceMotionSetting& reduceMotion)
            : m_host(host), m_clock(std::move(clock)), m_theme(theme), m_reduceMotion(reduceMotion) {}

        QWidget* host() const { return m_host; }
        const std::shared_ptr<Clock>& clock() const { return m_clock; }
        const AppTheme& theme() const { return m_theme; }
        const ReduceMotionSetting& reduceMotion() const { return m_reduceMotion; }
        // Runs `refresh` with each later model of the same composition (not
        // with the model of the build itself).
        void onRefresh(std::function<void(const PomodoroWidgetModel&)> refresh) {
            m_refreshers.push_back(std::move(refresh));
        }
        // A label of the theme's typography at `size` and `weight`, in the
        // secondary or the primary text colour, kept to one line.
        QLabel* label(const QString& text, double size, QFont::Weight weight, bool secondary,
                      QWidget* parent) const;
        // A label whose text follows the model.
        QLabel* text(std::function<QString(const PomodoroWidgetModel&)> textOf, double size,
                     QFont::Weight weight, bool secondary, const PomodoroWidgetModel& model, QWidget* parent);
        // The phase symbol in the phase colour, kept current, hidden from
        // assistive technologies.
        QLabel* phaseIcon(const PomodoroWidgetModel& model, QWidget* parent);
        // A phase button showing and running `actionOf` of each model.
        PomodoroPhaseButton* phaseButton(
            PomodoroPhaseButton::Form form,
            std::function<PomodoroPrimaryAction(const PomodoroWidgetModel&)> actionOf,
            const PomodoroWidgetModel& model, QWidget* parent);
        // `view` given the model now and each later one (through its setModel).
        template <typename View>
        View* bound(View* view, const PomodoroWidgetModel& model) {
            view->setModel(model);
            QPointer<View> guarded(view);
            onRefresh([guarded](const PomodoroWidgetModel& next) {
                if (guarded) guarded->setModel(next);
            });
            return view;
        }

    private:
        friend class PomodoroSizeLayout;
        QWidget* m_host;
        std::shared_ptr<Clock> m_clock;
        const AppTheme& m_theme;
        const ReduceMotionSetting& m_reduceMotion;
        std::vector<std::function<void(const PomodoroWidgetModel&)>> m_refreshers;
    };

protected:
    // Builds the widgets for `model` inside builder.host(), which has no
    // layout yet.
    virtual void build(const PomodoroWidgetModel& model, Builder& builder) = 0;

private:
    struct Composition {
        int state = -1;
        bool isBreak = false;
        bool hasBlock = false;
        bool blockHasTask = false;
        bool hasSubtitle = false;
        bool hasReadyContext = false;
        bool hasOvertime = false;
        std::optional<int> extendMinutes;
        bool operator==(const Composition&) const = default;
    };
    static Composition compositionOf(const PomodoroWidgetModel& model);
    void rebuild();

    std::shared_ptr<Clock> m_clock;
    AppTheme m_theme;
    const ReduceMotionSetting& m_reduceMotion;
    std::optional<PomodoroWidgetModel> m_model;
    std::optional<Composition> m_composition;
    QPointer<QWidget> m_content;
    std::unique_ptr<Builder> m_builder;
    int m_builds = 0;
};

}  // namespace orvu
