#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroSizeLayout.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroTexts.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

constexpr double kPhaseIconSize = 13;

}  // namespace

PomodoroPrimaryAction PomodoroSizeLayout::pauseAction(const PomodoroWidgetModel& model) {
    return {tr("Pause"), QStringLiteral("pause.fill"), model.phaseTint(), model.actions.toggle};
}

PomodoroPrimaryAction PomodoroSizeLayout::controlAction(const PomodoroWidgetModel& model) {
    return model.displayState().asRunning() ? pauseAction(model) : model.primaryAction();
}

std::optional<QString> PomodoroSizeLayout::endTimeText(const PomodoroWidgetModel& model) {
    const auto state = model.displayState();
    const auto* running = state.asRunning();
    if (!running) return std::nullopt;
    const Date end = model.clock.block ? model.clock.block->end : running->end;
    return tr("until %1").arg(TimeFormat::clockTime(end, model.calendar.timeZone(), model.timeMode));
}

QLabel* PomodoroSizeLayout::Builder::label(const QString& text, double size, QFont::Weight weight,
                                           bool secondary, QWidget* parent) const {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(m_theme.typography.font(size, weight));
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText,
                    secondary ? m_theme.palette.textSecondary : m_theme.palette.textPrimary);
    label->setPalette(colors);
    return label;
}

QLabel* PomodoroSizeLayout::Builder::text(std::function<QString(const PomodoroWidgetModel&)> textOf,
                                          double size, QFont::Weight weight, bool secondary,
                                          const PomodoroWidgetModel& model, QWidget* parent) {
    QLabel* shown = label(textOf(model), size, weight, secondary, parent);
    const QPointer<QLabel> guarded(shown);
    onRefresh([guarded, textOf = std::move(textOf)](const PomodoroWidgetModel& next) {
        if (guarded) guarded->setText(textOf(next));
    });
    return shown;
}

PomodoroPhaseButton* PomodoroSizeLayout::Builder::phaseButton(
    PomodoroPhaseButton::Form form, std::function<PomodoroPrimaryAction(const PomodoroWidgetModel&)> actionOf,
    const PomodoroWidgetModel& model, QWidget* parent) {
    auto* button = new PomodoroPhaseButton(form, m_theme, parent);
    button->setAction(actionOf(model));
    const QPointer<PomodoroPhaseButton> guarded(button);
    onRefresh([guarded, actionOf = std::move(actionOf)](const PomodoroWidgetModel& next) {
        if (guarded) guarded->setAction(actionOf(next));
    });
    return button;
}

QLabel* PomodoroSizeLayout::Builder::phaseIcon(const PomodoroWidgetModel& model, QWidget* parent) {
    auto* icon = new QLabel(parent);
    icon->setObjectName(QStringLiteral("pomodoroPhaseIcon"));
    icon->setAccessibleName(QString());
    const double side = m_theme.typography.scaled(kPhaseIconSize);
    icon->setFixedSize(QSize(int(std::ceil(side)), int(std::ceil(side))));
    const auto paint = [icon, side](const PomodoroWidgetModel& shown) {
        icon->setPixmap(symbolIcon(shown.phaseSymbol(), side, shown.phaseTint()).pixmap(icon->size()));
        icon->setProperty("symbol", shown.phaseSymbol());
        icon->setProperty("tint", shown.phaseTint());
    };
    paint(model);
    onRefresh(paint);
    return icon;
}

PomodoroSizeLayout::PomodoroSizeLayout(std::shared_ptr<Clock> clock, const AppTheme& theme,
                                       const ReduceMotionSetting& reduceMotion, QWidget* parent)
    : QWidget(parent), m_clock(std::move(clock)), m_theme(theme), m_reduceMotion(reduceMotion) {
    // The panel picks the layout by the height it has, so no layout may ask for more.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
}

PomodoroSizeLayout::Composition PomodoroSizeLayout::compositionOf(const PomodoroWidgetModel& model) {
    const PomodoroDisplayState state = model.displayState();
    Composition composition;
    composition.state = static_cast<int>(state.value().index());
    composition.isBreak = state.breakFlag();
    composition.hasBlock = model.clock.block.has_value();
    composition.blockHasTask =
        composition.hasBlock && model.clock.block->taskGoogleID && model.clock.block->taskListGoogleID;
    composition.hasSubtitle = model.subtitle().has_value();
    composition.hasReadyContext = state.asReady() && model.readyContext().has_value();
    const auto* checkIn = state.asCheckIn();
    composition.hasOvertime = checkIn && PomodoroTexts::overtime(checkIn->overtime).has_value();
    composition.extendMinutes = state.extendMinutes();
    return composition;
}

void PomodoroSizeLayout::setModel(const PomodoroWidgetModel& model) {
    const Composition composition = compositionOf(model);
    m_model = model;
    if (m_content && m_composition == composition) {
        for (const auto& refresh : m_builder->m_refreshers) refresh(model);
        return;
    }
    m_composition = composition;
    rebuild();
}

void PomodoroSizeLayout::setTheme(const AppTheme& theme) {
    if (theme == m_theme) return;
    m_theme = theme;
    if (m_model) rebuild();
}

void PomodoroSizeLayout::rebuild() {
    if (m_content) {
        m_content->hide();
        layout()->removeWidget(m_content);
        m_content->deleteLater();
    }
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("pomodoroLayoutContent"));
    m_content = content;
    m_builder = std::make_unique<Builder>(content, m_clock, m_theme, m_reduceMotion);
    build(*m_model, *m_builder);
    ++m_builds;
    static_cast<QVBoxLayout*>(layout())->addWidget(content);
    content->show();
}

}  // namespace orvu
