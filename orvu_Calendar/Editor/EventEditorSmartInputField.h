#pragma once

#include <QtWidgets/QWidget>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Editor/EventEditorSmartInputHint.h"

class QLineEdit;

namespace orvu {

class EventEditorSmartInputMark;

// The editor's title field with smart input: a row of the one-line,
// frameless text field (accessible name "Title", theme font of base size 16)
// and, while smart input is enabled, the intelligence mark; under it the
// hint (EventEditorSmartInputHint, 12 points below the row). The
// placeholder is "Add title or describe event" while smart input is enabled,
// else "Add title".
//
// It keeps no state: setText() and setState() show the model's values, the
// user's edits come back through textEdited(), Return through submitted(),
// the hint's Undo through undoRequested() and a chip's Undo through
// chipUndoRequested(). The caller decides what each does.
//
// Object names: the field "smartInputField", its text field
// "editorTitleField", the mark "smartInputMark", the hint "smartInputHint".
// Main thread only.
class EventEditorSmartInputField : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHintTopInset = 12;

    EventEditorSmartInputField(const AppTheme& theme, QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return m_text; }
    EventEditorSmartInputMark* mark() const { return m_mark; }
    EventEditorSmartInputHint* hint() const { return m_hint; }

    // Shows `text` unless the field already reads it (the caret stays).
    void setText(const QString& text);
    // `markShown`: whether the mark may show at all (see EventEditorSmartInputMark).
    void setState(const EventEditorSmartInputState& state, bool markShown);
    void setEditable(bool editable);

Q_SIGNALS:
    void textEdited(const QString& text);
    void submitted();
    void undoRequested();
    void chipUndoRequested(const QString& chipID);

private:
    QLineEdit* m_text;
    EventEditorSmartInputMark* m_mark;
    EventEditorSmartInputHint* m_hint;
};

}  // namespace orvu
