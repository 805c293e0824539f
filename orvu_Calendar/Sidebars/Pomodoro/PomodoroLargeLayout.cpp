#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroLargeLayout.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroActionRow.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroCheckInCard.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroEndButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroExtendButton.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroLengthPicker.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPhaseBar.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPhaseHeader.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroReadyContextLine.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimeText.h"

namespace orvu {

namespace {

constexpr int kReadySpacing = 10;
constexpr int kRunningSpacing = 4;
constexpr int kVerticalPadding = 4;
constexpr double kTimeSize = 34;
constexpr int kTimeGap = 8;
constexpr double kLineSize = 12;
constexpr double kBarHeight = 12;
constexpr int kBarGap = 12;
constexpr int kRowGap = 12;
constexpr double kQuestionSize = 17;
constexpr int kCheckInRowGap = 2;

PomodoroPrimaryAction primaryOf(const PomodoroWidgetModel& model) {
    return model.primaryAction();
}

QString readyLine(const PomodoroWidgetModel& model) {
    const auto context = model.readyContext();
    return context ? context->text(model.calendar, model.timeMode) : QString();
}

PomodoroExtendButton* extendButton(const PomodoroWidgetModel& model, PomodoroSizeLayout::Builder& builder,
                                   QWidget* parent) {
    return builder.bound(new PomodoroExtendButton(*model.extendMinutes(), builder.theme(), parent), model);
}

void buildReady(const PomodoroWidgetModel& model, PomodoroSizeLayout::Builder& builder, QVBoxLayout& column) {
    QWidget* host = builder.host();
    column.setSpacing(kReadySpacing);
    column.setContentsMargins(0, kVerticalPadding, 0, kVerticalPadding);
    column.addWidget(
        builder.bound(new PomodoroPhaseHeader(true, builder.theme(), builder.reduceMotion(), host), model));
    if (!model.displayState().breakFlag()) {
        column.addWidget(
            builder.label(PomodoroSizeLayout::tr("Focus for"), kLineSize, QFont::Normal, true, host));
        column.addWidget(builder.bound(new PomodoroLengthPicker(builder.theme(), host), model));
    }
    column.addWidget(builder.phaseButton(PomodoroPhaseButton::Form::titled, primaryOf, model, host));
    if (!model.displayState().breakFlag() && model.readyContext()) {
        auto* line = new PomodoroReadyContextLine(readyLine(model), builder.theme(), host);
        const QPointer<PomodoroReadyContextLine> guarded(line);
        builder.onRefresh([guarded](const PomodoroWidgetModel& next) {
            if (guarded) guarded->setFullText(readyLine(next));
        });
        column.addWidget(line);
    }
}

void buildRunning(const PomodoroWidgetModel& model, PomodoroSizeLayout::Builder& builder,
                  QVBoxLayout& column) {
    QWidget* host = builder.host();
    const PomodoroDisplayState state = model.displayState();
    column.setSpacing(kRunningSpacing);
    column.setContentsMargins(0, kVerticalPadding, 0, kVerticalPadding);
    column.addWidget(
        builder.bound(new PomodoroPhaseHeader(true, builder.theme(), builder.reduceMotion(), host), model));
    column.addSpacing(kTimeGap);
    column.addWidget(builder.bound(
        new PomodoroTimeText(builder.clock(), kTimeSize, builder.theme().typography, host), model));
    if (model.subtitle())
        column.addWidget(
            builder.text([](const PomodoroWidgetModel& next) { return next.subtitle().value_or(QString()); },
                         kLineSize, QFont::Normal, true, model, host));
    column.addSpacing(kBarGap);
    column.addWidget(builder.bound(
        new PomodoroPhaseBar(builder.clock(), kBarHeight, true, builder.theme().typography, host), model));
    column.addSpacing(kRowGap);
    QList<QWidget*> secondary{extendButton(model, builder, host)};
    const bool runningBreak = state.asRunning() && state.breakFlag();
    if (!runningBreak)
        secondary.push_back(builder.bound(
            new PomodoroEndButton(model.clock.block.has_value(), builder.theme(), host), model));
    column.addWidget(new PomodoroActionRow(
        builder.phaseButton(PomodoroPhaseButton::Form::titled, primaryOf, model, host), secondary, host));
}

void buildCheckIn(const PomodoroWidgetModel& model, PomodoroSizeLayout::Builder& builder,
                  QVBoxLayout& outer) {
    QWidget* host = builder.host();
    outer.setContentsMargins(0, 0, 0, 0);
    auto* stack = new QWidget(host);
    auto* column = new QVBoxLayout(stack);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kReadySpacing);
    column->addWidget(
        builder.bound(new PomodoroPhaseHeader(false, builder.theme(), builder.reduceMotion(), stack), model));
    QLabel* question = builder.text([](const PomodoroWidgetModel& next) { return next.checkInQuestion(); },
                                    kQuestionSize, QFont::DemiBold, false, model, stack);
    question->setObjectName(QStringLiteral("pomodoroCheckInQuestion"));
    question->setWordWrap(true);
    column->addWidget(question);
    const bool endedFocus = !model.displayState().breakFlag();
    if (endedFocus && !model.clock.block) {
        QLabel* hint = builder.label(PomodoroSizeLayout::tr("If you're in the flow, keep going."), kLineSize,
                                     QFont::Normal, true, stack);
        hint->setObjectName(QStringLiteral("pomodoroCheckInHint"));
        hint->setWordWrap(true);
        column->addWidget(hint);
    }
    column->addSpacing(kCheckInRowGap);
    column->addWidget(
        new PomodoroActionRow(builder.phaseButton(PomodoroPhaseButton::Form::titled, primaryOf, model, stack),
                              {extendButton(model, builder, stack)}, stack));
    if (model.offersDoneForNow()) {
        auto* done = new SidebarActionButton(PomodoroSizeLayout::tr("Done for Now"), QString(),
                                             builder.theme().palette.textPrimary, builder.theme(), stack);
        done->setObjectName(QStringLiteral("pomodoroDoneForNow"));
        done->setAccessibleName(done->text());
        done->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto end = std::make_shared<std::function<void()>>(model.actions.end);
        builder.onRefresh([end](const PomodoroWidgetModel& next) { *end = next.actions.end; });
        QObject::connect(done, &QAbstractButton::clicked, done, [end] {
            if (*end) (*end)();
        });
        column->addWidget(done);
    }
    outer.addWidget(PomodoroCheckInCard::frame(model, stack, host));
}

}  // namespace

void PomodoroLargeLayout::build(const PomodoroWidgetModel& model, Builder& builder) {
    auto* column = new QVBoxLayout(builder.host());
    const PomodoroDisplayState state = model.displayState();
    if (state.asReady())
        buildReady(model, builder, *column);
    else if (state.asCheckIn())
        buildCheckIn(model, builder, *column);
    else
        buildRunning(model, builder, *column);
    column->addStretch(1);
}

}  // namespace orvu
