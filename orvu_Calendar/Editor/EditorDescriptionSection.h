#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"

class QPlainTextEdit;

namespace orvu {

class EditorDisclosureRow;

// The description: a collapsed row showing the notes until opened, then the
// text editor over the model's notes. It does not collapse again.
class EditorDescriptionSection : public QWidget {
    Q_OBJECT
public:
    EditorDescriptionSection(EventEditorModel& model, AppTheme theme, QWidget* parent = nullptr);

    void showEditor();
    bool isEditorShown() const { return m_editorShown; }

private:
    void rebuildCollapsedRow();

    QPointer<EventEditorModel> m_model;
    AppTheme m_theme;
    bool m_editorShown = false;
    EditorDisclosureRow* m_collapsed = nullptr;
    QWidget* m_editorRow;
    QPlainTextEdit* m_editor;
};

}  // namespace orvu
