#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroEndButton.h"

namespace orvu {

PomodoroEndButton::PomodoroEndButton(bool hasBlock, const AppTheme& theme, QWidget* parent)
    : SidebarActionButton(title(hasBlock), QStringLiteral("stop.fill"), theme.palette.textPrimary, theme,
                          parent) {
    setAccessibleName(text());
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
