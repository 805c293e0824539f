#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroExtendButton.h"

#include "OrvuUI/Symbols/SymbolTable.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroWidgetModel.h"

namespace orvu {

namespace {

// A symbol the bundle lacks leaves no empty space before the title.
QString drawnSymbol(const QString& name) {
    return SymbolTable::contains(name) ? name : QString();
}

}  // namespace

}  // namespace orvu

namespace orvu {

PomodoroExtendButton::PomodoroExtendButton(int minutes, const AppTheme& theme, QWidget* parent)
    : SidebarActionButton(title(minutes), drawnSymbol(symbolFor(minutes)), theme.palette.textPrimary, theme,
                          parent),
      m_minutes(minutes) {
    setAccessibleName(spokenTitle(minutes));
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_extend) m_extend(m_minutes);
    });
}

void PomodoroExtendButton::setModel(const PomodoroWidgetModel& model) {
    m_extend = model.actions.extend;
    setConflictText(model.extensionConflictText());
}

QString PomodoroExtendButton::symbolFor(int minutes) {
    return minutes == 15 ? QStringLiteral("goforward.15") : QStringLiteral("goforward.5");
}

QString PomodoroExtendButton::title(int minutes) {
    return tr("+%1 min").arg(minutes);
}

QString PomodoroExtendButton::spokenTitle(int minutes) {
    return tr("Add %n minutes", nullptr, minutes);
}

void PomodoroExtendButton::setConflictText(const std::optional<QString>& conflict) {
    if (conflict == m_conflict) return;
    m_conflict = conflict;
    const QString shown = conflict ? *conflict : title(m_minutes);
    setText(shown);
    setAccessibleName(conflict ? *conflict : spokenTitle(m_minutes));
    setToolTip(conflict ? *conflict : QString());
    setEnabled(!conflict);
    updateGeometry();
    update();
}

}  // namespace orvu
