/*
 * Paints three dots and opens a popup menu on click. setModel keeps a copy of the facts and
 * actions, and makeMenu turns them into Qt actions at the moment of the click. What the entries
 * are and what they run is decided in PomodoroMoreMenuEntries; this class adds icons, check marks
 * and the popup.
 */
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroMoreButton.h"

#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroWidgetModel.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

constexpr double kDotDiameter = 3;
constexpr double kDotGap = 2.5;
constexpr double kMenuSymbolSize = 14;

}  // namespace

PomodoroMoreButton::PomodoroMoreButton(const AppTheme& theme, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme) {
    setFixedSize(kSide, kSide);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(tr("More"));
    connect(this, &QAbstractButton::clicked, this, &PomodoroMoreButton::showMenu);
}

void PomodoroMoreButton::setModel(const PomodoroWidgetModel& model) {
    m_facts = PomodoroMoreMenuFacts::of(model);
    m_actions = model.actions;
}

void PomodoroMoreButton::setIncludesExtend(bool includesExtend) {
    m_includesExtend = includesExtend;
}

void PomodoroMoreButton::setTheme(const AppTheme& theme) {
    m_theme = theme;
    update();
}

QMenu* PomodoroMoreButton::makeMenu(QWidget* parent) {
    if (!m_facts) return nullptr;
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QColor symbolColor = m_theme.palette.textPrimary;
    for (const PomodoroMoreMenuEntry& entry : PomodoroMoreMenuEntries::build(*m_facts, m_includesExtend)) {
        if (entry.separatorBefore) menu->addSeparator();
        // The entry and the actions are captured by copy, so the menu does not depend on this
        // button's members. With the menu as context the connection ends when the menu is deleted.
        QAction* action = menu->addAction(entry.title, menu, [actions = m_actions, entry] {
            PomodoroMoreMenuEntries::run(entry, actions);
        });
        if (!entry.symbol.isEmpty()) action->setIcon(symbolIcon(entry.symbol, kMenuSymbolSize, symbolColor));
        // The length entries are the ones that carry a mode, so the others get no check mark
        // column state.
        if (entry.mode) {
            action->setCheckable(true);
            action->setChecked(entry.checked);
        }
        action->setEnabled(entry.enabled);
    }
    return menu;
}

void PomodoroMoreButton::showMenu() {
    // Owned by the window and not by the button, so an open menu survives if the button is
    // destroyed in the meantime.
    QMenu* menu = makeMenu(window());
    if (!menu) return;
    // popup returns at once, and the guarded pointer turns null by itself when the closed menu is
    // deleted.
    m_openMenu = menu;
    menu->popup(mapToGlobal(QPoint(0, height() + 2)));
}

void PomodoroMoreButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor color = m_theme.palette.textSecondary;
    if (isDown()) color.setAlphaF(color.alphaF() * 0.6f);
    painter.setBrush(color);
    // Three dots and two gaps make 3 * 3 + 2 * 2.5 = 14. In a side of 22 the dots start at x = 4,
    // 9.5 and 15, with y = 9.5, which centres the row.
    const double total = 3 * kDotDiameter + 2 * kDotGap;
    double x = (width() - total) / 2;
    const double y = (height() - kDotDiameter) / 2;
    for (int dot = 0; dot < 3; ++dot) {
        painter.drawEllipse(QRectF(x, y, kDotDiameter, kDotDiameter));
        x += kDotDiameter + kDotGap;
    }
}

}  // namespace orvu
