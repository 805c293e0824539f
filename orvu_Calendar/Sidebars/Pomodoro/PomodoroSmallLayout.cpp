/*
 * Fills the base class's host with a column holding one row and, while a phase runs or is paused,
 * a progress line below it. The display state at build time decides which widgets exist. What may
 * vary within one composition is handed to the builder as a function of the model or through
 * bound(), so a later model of the same composition reaches it without another build. The time
 * text and the progress line also get the clock and tick on their own.
 */
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroSmallLayout.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroTexts.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroMoreButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroThinProgress.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimeText.h"

namespace orvu {

namespace {

constexpr int kSpacing = 8;
constexpr int kVerticalPadding = 6;
constexpr int kMinimumGap = 4;
constexpr double kTimeSize = 22;
constexpr double kStateSize = 14;
constexpr double kDetailSize = 11;

// Reads the overtime from the model it is given, so it can serve as a refresher for later models.
// A model that is not in a check-in, or whose overtime has no text, gives an empty string.
QString overtimeLine(const PomodoroWidgetModel& model) {
    const auto state = model.displayState();
    const auto* checkIn = state.asCheckIn();
    return checkIn ? PomodoroTexts::overtime(checkIn->overtime).value_or(QString()) : QString();
}

}  // namespace

void PomodoroSmallLayout::build(const PomodoroWidgetModel& model, Builder& builder) {
    QWidget* host = builder.host();
    auto* column = new QVBoxLayout(host);
    column->setContentsMargins(0, kVerticalPadding, 0, kVerticalPadding);
    column->setSpacing(kSpacing);
    auto* row = new QHBoxLayout;
    row->setSpacing(kSpacing);

    // A snapshot for choosing widgets only. The functions passed to the builder outlive this call
    // and must ask their own model for its state, as a captured copy would keep showing the old
    // one.
    const PomodoroDisplayState state = model.displayState();
    if (state.asReady()) {
        row->addWidget(builder.text(
            [](const PomodoroWidgetModel& next) {
                return next.displayState().breakFlag()
                           ? tr("Break")
                           : tr("Focus %1 min").arg(PomodoroModes::focusMinutes(next.clock.mode));
            },
            kStateSize, QFont::DemiBold, false, model, host));
    } else if (const auto* checkIn = state.asCheckIn()) {
        auto* lines = new QVBoxLayout;
        lines->setSpacing(0);
        // A plain label registers no refresher, so these words stay as they are until the next
        // build.
        lines->addWidget(builder.label(checkIn->endedBreak ? tr("Break over") : tr("Focus done"), kStateSize,
                                       QFont::DemiBold, false, host));
        // The second line is created only when there is overtime to show. Whether it exists is
        // part of the composition, so its first appearance comes with a new build and not with a
        // refresh.
        if (PomodoroTexts::overtime(checkIn->overtime)) {
            QLabel* overtime = builder.text(overtimeLine, kDetailSize, QFont::Normal, true, model, host);
            overtime->setObjectName(QStringLiteral("pomodoroOvertime"));
            lines->addWidget(overtime);
        }
        row->addLayout(lines);
    } else {
        row->addWidget(
            builder.bound(new PomodoroTimeText(builder.clock(), kTimeSize, builder.theme().typography, host),
                          model),
            0, Qt::AlignVCenter);
        if (state.asRunning()) {
            QLabel* until = builder.text(
                [](const PomodoroWidgetModel& next) { return endTimeText(next).value_or(QString()); },
                kDetailSize, QFont::Normal, true, model, host);
            until->setObjectName(QStringLiteral("pomodoroEndTime"));
            // Its whole width when there is room; it gives way before the clock does.
            until->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
            // Without an explicit minimum the layout would honour the label's own minimum size
            // hint, which is the width of its text. A value of 0 counts as unset in Qt, so 1 is
            // the smallest that lets the label be squeezed.
            until->setMinimumWidth(1);
            row->addWidget(until, 0, Qt::AlignVCenter);
        }
    }
    row->addWidget(builder.phaseIcon(model, host), 0, Qt::AlignVCenter);
    // The fixed gap remains when the row is so narrow that the stretch after it has shrunk to
    // nothing. With room to spare, the stretch pushes the control and the more button to the far
    // end.
    row->addSpacing(kMinimumGap);
    row->addStretch(1);
    if (state.asCheckIn()) {
        PomodoroPhaseButton* primary = builder.phaseButton(
            PomodoroPhaseButton::Form::titled,
            [](const PomodoroWidgetModel& next) { return next.primaryAction(); }, model, host);
        primary->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row->addWidget(primary, 0, Qt::AlignVCenter);
    } else {
        row->addWidget(builder.phaseButton(PomodoroPhaseButton::Form::iconOnly, controlAction, model, host),
                       0, Qt::AlignVCenter);
    }
    auto* more = new PomodoroMoreButton(builder.theme(), host);
    // Set before bound(), which hands over the model at once.
    more->setIncludesExtend(true);
    row->addWidget(builder.bound(more, model), 0, Qt::AlignVCenter);
    column->addLayout(row);
    if (state.asRunning() || state.asPaused())
        column->addWidget(builder.bound(new PomodoroThinProgress(builder.clock(), host), model));
    // Takes up the height left over, so the row and the progress line stay at the top.
    column->addStretch(1);
}

}  // namespace orvu
