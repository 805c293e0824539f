/*
 * Builds the medium panel as one column whose middle part depends on the display state of the
 * model. The state is read once per build and decides which widgets exist. Widgets that follow the
 * model are registered through the builder, and texts that vary are passed as functions of a
 * model. The finished column is handed to the check-in card's frame function, and the result goes
 * into the host's layout.
 */
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroMediumLayout.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroCheckInCard.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroLengthPicker.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroMoreButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPhaseBar.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPhaseHeader.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimeText.h"

namespace orvu {

namespace {

constexpr int kSpacing = 8;
constexpr int kVerticalPadding = 4;
constexpr int kTimeRowSpacing = 6;
constexpr double kTimeSize = 26;
constexpr double kLineSize = 12;
constexpr double kBarHeight = 10;
constexpr double kQuestionSize = 14;

}  // namespace

void PomodoroMediumLayout::build(const PomodoroWidgetModel& model, Builder& builder) {
    QWidget* host = builder.host();
    auto* outer = new QVBoxLayout(host);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* stack = new QWidget(host);
    auto* column = new QVBoxLayout(stack);
    column->setContentsMargins(0, kVerticalPadding, 0, kVerticalPadding);
    column->setSpacing(kSpacing);
    column->addWidget(
        builder.bound(new PomodoroPhaseHeader(false, builder.theme(), builder.reduceMotion(), stack), model));

    const PomodoroDisplayState state = model.displayState();
    if (state.asReady()) {
        // A break that is ready to start gets no picker, so the header is followed directly by the
        // controls.
        if (!state.breakFlag())
            column->addWidget(builder.bound(new PomodoroLengthPicker(builder.theme(), stack), model));
    } else if (state.asCheckIn()) {
        QLabel* question =
            builder.text([](const PomodoroWidgetModel& next) { return next.checkInQuestion(); },
                         kQuestionSize, QFont::DemiBold, false, model, stack);
        question->setObjectName(QStringLiteral("pomodoroCheckInQuestion"));
        // A question wider than the panel breaks into further lines instead of forcing the panel
        // wider.
        question->setWordWrap(true);
        column->addWidget(question);
    } else {
        auto* row = new QHBoxLayout;
        row->setSpacing(kTimeRowSpacing);
        auto* time = new PomodoroTimeText(builder.clock(), kTimeSize, builder.theme().typography, stack);
        row->addWidget(builder.bound(time, model), 0, Qt::AlignTop);
        // The end time is a function of the model, since it can differ from one model to the next;
        // a missing one gives an empty text and the label stays in the row. The paused text is
        // fixed, so a plain label is enough.
        QLabel* side =
            state.asRunning()
                ? builder.text(
                      [](const PomodoroWidgetModel& next) { return endTimeText(next).value_or(QString()); },
                      kLineSize, QFont::Normal, true, model, stack)
                : builder.label(tr("Paused"), kLineSize, QFont::Normal, true, stack);
        // Both variants get the same name, so a lookup finds the side label whether the phase runs
        // or is paused.
        side->setObjectName(QStringLiteral("pomodoroEndTime"));
        // On the figure's baseline.
        side->setContentsMargins(0, std::max(0, time->baseline() - side->fontMetrics().ascent()), 0, 0);
        row->addWidget(side, 1, Qt::AlignTop);
        column->addLayout(row);
        column->addWidget(builder.bound(
            new PomodoroPhaseBar(builder.clock(), kBarHeight, false, builder.theme().typography, stack),
            model));
    }

    // Shared by all states: the primary button asks the model for its action, so no branch is
    // needed here.
    auto* controls = new QHBoxLayout;
    controls->setSpacing(kSpacing);
    controls->addWidget(builder.phaseButton(
        PomodoroPhaseButton::Form::titled,
        [](const PomodoroWidgetModel& next) { return next.primaryAction(); }, model, stack));
    auto* more = new PomodoroMoreButton(builder.theme(), stack);
    more->setIncludesExtend(true);
    controls->addWidget(builder.bound(more, model), 0, Qt::AlignVCenter);
    column->addLayout(controls);

    outer->addWidget(PomodoroCheckInCard::frame(model, stack, host));
    // Takes up the spare height below, which keeps the column at the top of a taller host.
    outer->addStretch(1);
}

}  // namespace orvu
