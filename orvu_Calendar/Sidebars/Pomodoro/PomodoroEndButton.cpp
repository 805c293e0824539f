#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroEndButton.h"

#include "OrvuUI/Symbols/SymbolTable.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroWidgetModel.h"

namespace orvu {

namespace {

// Left out, leaving no empty space, while the bundle lacks it.
const QString kSymbol = QStringLiteral("stop.fill");

}  // namespace

}  // namespace orvu

namespace orvu {

PomodoroEndButton::PomodoroEndButton(bool hasBlock, const AppTheme& theme, QWidget* parent)
    : SidebarActionButton(title(hasBlock), SymbolTable::contains(kSymbol) ? kSymbol : QString(),
                          theme.palette.textPrimary, theme, parent) {
    setAccessibleName(text());
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_end) m_end();
    });
}

void PomodoroEndButton::setModel(const PomodoroWidgetModel& model) {
    m_end = model.actions.end;
    setHasBlock(model.clock.block.has_value());
}

QString PomodoroEndButton::title(bool hasBlock) {
    return hasBlock ? tr("End Block") : tr("End");
}

void PomodoroEndButton::setHasBlock(bool hasBlock) {
    const QString wanted = title(hasBlock);
    if (wanted == text()) return;
    setText(wanted);
    setAccessibleName(wanted);
    updateGeometry();
    update();
}

}  // namespace orvu
