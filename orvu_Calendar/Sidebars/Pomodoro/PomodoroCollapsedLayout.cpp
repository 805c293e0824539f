#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroCollapsedLayout.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroBarView.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTickLabelView.h"

namespace orvu {

namespace {

constexpr int kSpacing = 6;
constexpr int kHeight = 30;
constexpr int kMinimumGap = 4;
constexpr int kButtonSide = 20;
constexpr double kButtonSymbolSize = 13;

}  // namespace

void PomodoroCollapsedLayout::build(const PomodoroWidgetModel& model, Builder& builder) {
    QWidget* host = builder.host();
    auto* grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto* rowHost = new QWidget(host);
    rowHost->setFixedHeight(kHeight);
    auto* row = new QHBoxLayout(rowHost);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kSpacing);

    auto* title = new PomodoroTickLabelView(builder.clock(), rowHost);
    title->setObjectName(QStringLiteral("pomodoroCollapsedTitle"));
    title->setStyle(PomodoroTickLabelView::Style::title());
    title->setTypography(builder.theme().typography);
    row->addWidget(builder.bound(title, model), 0, Qt::AlignVCenter);
    row->addWidget(builder.phaseIcon(model, rowHost), 0, Qt::AlignVCenter);
    row->addSpacing(kMinimumGap);
    row->addStretch(1);

    auto* button = new QToolButton(rowHost);
    button->setObjectName(QStringLiteral("pomodoroCollapsedControl"));
    button->setAutoRaise(true);
    button->setFixedSize(kButtonSide, kButtonSide);
    button->setFocusPolicy(Qt::TabFocus);
    auto action = std::make_shared<PomodoroPrimaryAction>();
    const double symbolSide = builder.theme().typography.scaled(kButtonSymbolSize);
    const auto show = [button, action, symbolSide](const PomodoroWidgetModel& next) {
        *action = controlAction(next);
        button->setIcon(symbolIcon(action->symbol, symbolSide, action->tint));
        button->setIconSize(QSize(int(symbolSide), int(symbolSide)));
        button->setAccessibleName(action->title);
        button->setToolTip(action->title);
    };
    show(model);
    builder.onRefresh(show);
    QObject::connect(button, &QToolButton::clicked, button, [action] {
        if (action->run) action->run();
    });
    row->addWidget(button, 0, Qt::AlignVCenter);
    grid->addWidget(rowHost, 0, 0);

    const PomodoroDisplayState state = model.displayState();
    if (state.asRunning() || state.asPaused()) {
        auto* edge = new PomodoroBarView(builder.clock(), host);
        edge->setObjectName(QStringLiteral("pomodoroCollapsedEdge"));
        edge->setKind(PomodoroBarView::Kind::edge());
        edge->setTypography(builder.theme().typography);
        edge->setFixedHeight(int(PomodoroBarView::kEdgeHeight));
        edge->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        grid->addWidget(builder.bound(edge, model), 0, 0, Qt::AlignBottom);
    }
    grid->setRowStretch(1, 1);
}

}  // namespace orvu
