/*
 * Builds the title row with the hint below it and relays between these widgets and the caller.
 * Values go down: setText() fills the line edit, and setState() hands one state to the
 * placeholder, the mark and the hint. Edits, Return and both kinds of Undo go up as signals, and
 * nothing is acted on here.
 */
#include "orvu_Calendar/Editor/EventEditorSmartInputField.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Editor/EventEditorSmartInputMark.h"

namespace orvu {

EventEditorSmartInputField::EventEditorSmartInputField(const AppTheme& theme, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("smartInputField"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("editorTitleField"));
    m_text->setAccessibleName(tr("Title"));
    m_text->setFrame(false);
    m_text->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_text->setFont(theme.typography.fontForBaseSize(16, QFont::Normal));
    m_text->setPlaceholderText(tr("Add title"));
    // Stretch 1 against the mark's 0 gives the text all the width the mark does not need, and the
    // whole row while the mark is hidden.
    row->addWidget(m_text, 1, Qt::AlignVCenter);
    m_mark = new EventEditorSmartInputMark(this);
    row->addWidget(m_mark, 0, Qt::AlignVCenter);
    layout->addLayout(row);

    m_hint = new EventEditorSmartInputHint(theme, kHintTopInset, this);
    layout->addWidget(m_hint);

    // textEdited fires for the user's typing but not for QLineEdit::setText(), so a value shown
    // through setText() below is not reported back as an edit.
    connect(m_text, &QLineEdit::textEdited, this, &EventEditorSmartInputField::textEdited);
    connect(m_text, &QLineEdit::returnPressed, this, &EventEditorSmartInputField::submitted);
    connect(m_hint, &EventEditorSmartInputHint::undoRequested, this,
            &EventEditorSmartInputField::undoRequested);
    connect(m_hint, &EventEditorSmartInputHint::chipUndoRequested, this,
            &EventEditorSmartInputField::chipUndoRequested);
}

// QLineEdit::setText() also drops the selection and the undo history, so writing back the text the
// user has just typed must do nothing.
void EventEditorSmartInputField::setText(const QString& text) {
    if (m_text->text() != text) m_text->setText(text);
}

void EventEditorSmartInputField::setState(const EventEditorSmartInputState& state, bool markShown) {
    m_text->setPlaceholderText(state.smartInputEnabled ? tr("Add title or describe event") : tr("Add title"));
    m_mark->setInputs(state.isWorking, state.smartInputEnabled && markShown);
    m_hint->setState(state);
}

// Disabled as well as read-only, so a field that cannot be edited takes no focus either.
void EventEditorSmartInputField::setEditable(bool editable) {
    m_text->setReadOnly(!editable);
    m_text->setEnabled(editable);
}

}  // namespace orvu
