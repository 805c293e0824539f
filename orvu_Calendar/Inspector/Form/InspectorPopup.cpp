#include "orvu_Calendar/Inspector/Form/InspectorPopup.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QActionGroup>
#include <QtWidgets/QMenu>
#include <algorithm>
#include <array>

#include "orvu_Calendar/Shared/MenuEntry.h"
#include "orvu_Calendar/ViewData/TaskChip.h"

namespace orvu {

InspectorFaceButton::InspectorFaceButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void InspectorFaceButton::setFace(const QString& text, const QIcon& icon) {
    m_faceText = text;
    setIcon(icon);
    setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    updateFaceText();
    updateGeometry();
}

int InspectorFaceButton::advance(const QString& text) const {
    // Layouts ask for both hints many times: each text is measured once per font.
    for (const auto& [known, width] : m_advances)
        if (known == text) return width;
    const int width = fontMetrics().horizontalAdvance(text);
    if (m_advances.size() == kKeptAdvances) m_advances.removeFirst();
    m_advances.append({text, width});
    return width;
}

QSize InspectorFaceButton::sizeHint() const {
    // The button's own hint over the whole face, not the cut one it shows.
    QSize hint = QToolButton::sizeHint();
    hint.rwidth() += advance(m_faceText) - advance(m_shownText);
    return hint;
}

QSize InspectorFaceButton::minimumSizeHint() const {
    // Room for about three letters and the ellipsis.
    const QString least = QStringLiteral("Mon\u2026");
    QSize hint = sizeHint();
    const int face = advance(m_faceText);
    hint.rwidth() -= std::max(0, face - advance(least));
    return hint;
}

void InspectorFaceButton::resizeEvent(QResizeEvent* event) {
    QToolButton::resizeEvent(event);
    updateFaceText();
}

void InspectorFaceButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) m_advances.clear();
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) updateFaceText();
}

void InspectorFaceButton::updateFaceText() {
    // One line, cut at the tail only when the row is narrower than the face.
    QString shown = m_faceText;
    const int missing = sizeHint().width() - width();
    if (isVisible() && missing > 0) {
        const int room = advance(m_faceText) - missing;
        shown = fontMetrics().elidedText(m_faceText, Qt::ElideRight, std::max(room, 0));
    }
    // The face is data (a calendar's or a list's name): shown as it is.
    if (shown != m_shownText) {
        m_shownText = shown;
        setText(menuTitle(shown));
    }
    setToolTip(shown == m_faceText ? QString() : m_faceText);
}

InspectorPopup::InspectorPopup(const QString& label, QWidget* parent)
    : InspectorFaceButton(parent), m_label(label) {
    setAccessibleName(label);
    setFocusPolicy(Qt::StrongFocus);
    m_menu = new QMenu(this);
    m_menu->setAccessibleName(label);
    m_group = new QActionGroup(m_menu);
    m_group->setExclusive(true);
    setMenu(m_menu);
    setTheme(AppTheme::fallback());
}

QAction* InspectorPopup::addOption(const QString& text, const QVariant& value, bool enabled,
                                   const QIcon& icon) {
    // Options name data (calendars, lists) as often as fixed choices: shown as they are.
    auto* action = m_menu->addAction(icon, menuTitle(text));
    action->setData(value);
    action->setCheckable(true);
    action->setChecked(value == m_selection && m_selection.isValid());
    action->setEnabled(enabled);
    m_group->addAction(action);
    connect(action, &QAction::triggered, this, [this, action] {
        m_selection = action->data();
        setSelection(m_selection);
        Q_EMIT chosen(m_selection);
    });
    return action;
}

void InspectorPopup::addSeparator() {
    m_menu->addSeparator();
}

void InspectorPopup::clearOptions() {
    for (QAction* action : m_menu->actions()) {
        m_group->removeAction(action);
        m_menu->removeAction(action);
        action->deleteLater();
    }
}

void InspectorPopup::setSelection(const QVariant& value) {
    m_selection = value;
    for (QAction* action : m_group->actions()) action->setChecked(value.isValid() && action->data() == value);
    // An exclusive group keeps its last check; no option matches, so none shows.
    if (!option(value) && m_group->checkedAction()) {
        m_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        m_group->checkedAction()->setChecked(false);
        m_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    }
}

QAction* InspectorPopup::option(const QVariant& value) const {
    if (!value.isValid()) return nullptr;
    for (QAction* action : m_group->actions())
        if (action->data() == value) return action;
    return nullptr;
}

QList<QAction*> InspectorPopup::options() const {
    return m_group->actions();
}

bool InspectorPopup::choose(const QVariant& value) {
    QAction* action = option(value);
    if (!action || !action->isEnabled()) return false;
    action->trigger();
    return true;
}

void InspectorPopup::setTheme(const AppTheme& theme) {
    // Sections hand their theme on after the popup took the fallback's: the
    // style sheet is parsed again only for another theme.
    if (m_theme == theme) return;
    m_theme = theme;
    setFont(theme.typography.font(12, QFont::Normal));
    QPalette palette = this->palette();
    palette.setColor(QPalette::ButtonText, theme.palette.textPrimary);
    setPalette(palette);
    // Borderless, the small arrow centred on the trailing side of the face.
    setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; color: %1;"
                                 " padding: 1px 14px 1px 2px; }"
                                 "QToolButton::menu-indicator { subcontrol-origin: padding;"
                                 " subcontrol-position: right center; }")
                      .arg(theme.palette.textPrimary.name()));
    updateGeometry();
    updateFaceText();
}

InspectorLengthPopup::InspectorLengthPopup(int minutes, QWidget* parent)
    : InspectorPopup(QCoreApplication::translate("InspectorLengthPopup", "Length"), parent) {
    for (const TaskLengthChoice& choice : kTaskLengthChoices)
        addOption(taskLengthText(choice.minutes), choice.minutes);
    connect(this, &InspectorPopup::chosen, this, [this](const QVariant& value) {
        setMinutes(value.toInt());
        Q_EMIT minutesChosen(m_minutes);
    });
    setMinutes(minutes);
}

void InspectorLengthPopup::setMinutes(int minutes) {
    m_minutes = minutes;
    setSelection(minutes);
    setFace(faceText(minutes));
}

QString InspectorLengthPopup::faceText(int minutes) {
    return taskLengthText(minutes);
}

}  // namespace orvu
