/*
 * Follows the application's keyboard focus, maps the focused widget back to a registered field,
 * and passes questions about editing and requests to save on to the hooks. Each route by which
 * focus can change ends in applicationFocusChanged, the one place that writes m_focus and emits
 * focusChanged. Saving has two routes: scheduleSave filters out drafts and items that cannot be
 * edited, while commitNow forwards unconditionally.
 */
#include "orvu_Calendar/Inspector/Form/InspectorFormState.h"

#include <QtCore/QTimer>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QWidget>

namespace orvu {

QString eventInspectorFormFieldName(EventInspectorFormField field) {
    switch (field) {
        case EventInspectorFormField::title:
            return QStringLiteral("title");
        case EventInspectorFormField::location:
            return QStringLiteral("location");
        case EventInspectorFormField::notes:
            return QStringLiteral("notes");
        case EventInspectorFormField::guest:
            return QStringLiteral("guest");
        case EventInspectorFormField::link:
            return QStringLiteral("link");
        case EventInspectorFormField::statusText:
            return QStringLiteral("statusText");
    }
    return {};
}

InspectorFormState::InspectorFormState(Hooks hooks, QObject* parent)
    : QObject(parent), m_hooks(std::move(hooks)) {
    m_focusConnection = connect(qApp, &QApplication::focusChanged, this,
                                [this](QWidget*, QWidget* now) { applicationFocusChanged(now); });
}

InspectorFormState::~InspectorFormState() {
    // QObject drops its connections only after the members of this class are gone. Disconnecting
    // here keeps a late focus change from reaching a destroyed m_fields.
    disconnect(m_focusConnection);
}

void InspectorFormState::registerField(Field field, QWidget* widget) {
    m_fields.insert(field, widget);
    // A widget that already has the focus will send no further signal for it, so it is taken into
    // account at once. Registering a field again replaces its widget.
    if (widget && widget->hasFocus()) applicationFocusChanged(widget);
}

QWidget* InspectorFormState::fieldWidget(Field field) const {
    return m_fields.value(field);
}

// Climbs from the focused widget through its parents, so focus in an inner editor counts for the
// registered container around it, and the nearest registered ancestor wins. A null widget gives
// none.
std::optional<InspectorFormState::Field> InspectorFormState::fieldOf(QWidget* widget) const {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
            if (it.value() == w) return it.key();
    }
    return std::nullopt;
}

void InspectorFormState::applicationFocusChanged(QWidget* now) {
    // A popup or menu of the form (a suggestion list, a picker) takes the
    // focus only for a moment; the field keeps it for the form.
    if (now && now->window()->windowType() == Qt::Popup) return;
    // When no widget has the focus, `now` is null and next is none, which counts as leaving the
    // field.
    const std::optional<Field> next = fieldOf(now);
    if (next == m_focus) return;
    const std::optional<Field> previous = m_focus;
    // Stored before the signal, so a slot that reads focusedField() or calls setFocus() already
    // sees the new state.
    m_focus = next;
    Q_EMIT focusChanged(previous, next);
}

void InspectorFormState::setFocus(std::optional<Field> field) {
    if (!field) {
        if (m_focus) {
            if (QWidget* widget = fieldWidget(*m_focus)) {
                if (QWidget* holder = widget->parentWidget()) {
                    // Hand the focus to the nearest container that can hold it.
                    QWidget* target = holder;
                    while (target && target->focusPolicy() == Qt::NoFocus) target = target->parentWidget();
                    if (target)
                        target->setFocus(Qt::OtherFocusReason);
                    else
                        widget->clearFocus();
                } else {
                    widget->clearFocus();
                }
            }
        }
        // Reads where the focus really ended up, which also covers a window that sent no signal.
        applicationFocusChanged(QApplication::focusWidget());
        return;
    }
    QWidget* widget = fieldWidget(*field);
    // Visibility is judged relative to the window, so a field may be chosen before the window
    // itself is shown, but not while it or a container inside the window is hidden.
    if (!widget || !widget->isVisibleTo(widget->window())) return;
    widget->setFocus(Qt::OtherFocusReason);
    // Offscreen and inactive windows report no focus change; follow it here.
    applicationFocusChanged(widget);
}

void InspectorFormState::endTypingSteps() {
    const auto endSteps = [](QWidget* widget) {
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            if (!line->isUndoAvailable() && !line->isRedoAvailable()) return;
            // Setting a line's text is what ends its history; the caret and
            // the selection stay.
            const int caret = line->cursorPosition();
            const int selectionStart = line->selectionStart();
            const int selectionLength = line->selectionLength();
            line->setText(line->text());
            if (selectionStart >= 0)
                line->setSelection(selectionStart, selectionLength);
            else
                line->setCursorPosition(caret);
            return;
        }
        QTextDocument* document = nullptr;
        if (auto* text = qobject_cast<QTextEdit*>(widget)) document = text->document();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) document = plain->document();
        if (document && (document->isUndoAvailable() || document->isRedoAvailable()))
            document->clearUndoRedoStacks();
    };
    // The registered widget may be the editor itself or a container around it, so both it and its
    // descendants are tried. Entries whose widget has been destroyed are null and skipped.
    for (const QPointer<QWidget>& field : std::as_const(m_fields)) {
        if (!field) continue;
        endSteps(field);
        for (QWidget* child : field->findChildren<QWidget*>()) endSteps(child);
    }
}

void InspectorFormState::focusTitleAfterYield() {
    if (!canEdit()) return;
    // Editing may be withdrawn before the timer fires, hence the second check; `this` as context
    // cancels the call if the form state is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (canEdit()) setFocus(Field::title);
    });
}

// A hook that was not given reads as false, so without it nothing is editable and scheduleSave
// does nothing.
bool InspectorFormState::canEdit() const {
    return m_hooks.canEdit && m_hooks.canEdit();
}
bool InspectorFormState::isDraft() const {
    return m_hooks.isDraft && m_hooks.isDraft();
}
EventEditorModel* InspectorFormState::model() const {
    return m_hooks.model ? m_hooks.model() : nullptr;
}

void InspectorFormState::scheduleSave() {
    if (!canEdit() || isDraft()) return;
    if (m_hooks.scheduleDebouncedCommit) m_hooks.scheduleDebouncedCommit();
}

// Once a section has set its rule, that rule alone decides; the hook is asked only while there is
// none.
bool InspectorFormState::showsVideoRow() const {
    if (m_showsVideoRow) return m_showsVideoRow();
    return m_hooks.hasVideoLink && m_hooks.hasVideoLink();
}

void InspectorFormState::commitNow() {
    if (m_hooks.commitNow) m_hooks.commitNow();
}

}  // namespace orvu
