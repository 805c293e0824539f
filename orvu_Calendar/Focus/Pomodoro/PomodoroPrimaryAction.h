#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <functional>

namespace orvu {

// The main button of the timer in one state: its localized title, its symbol
// name (drawn by SymbolRenderer), its fill and what it runs. Built by
// PomodoroWidgetModel::primaryAction(); `run` calls one of the panel's
// PomodoroActions and does nothing when that field is empty.
struct PomodoroPrimaryAction {
    QString title;
    QString symbol;
    QColor tint;
    std::function<void()> run;
};

}  // namespace orvu
