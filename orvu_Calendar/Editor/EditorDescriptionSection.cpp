/*
 * Shows the event's notes first as a one-line row and, after a click, as a text editor. Both
 * widgets exist from the start, and the editor follows the model even while hidden, so opening it
 * is just a swap of visibility. Typing goes to the model through textChanged; changes made
 * elsewhere come back through the model's changed signal.
 */
#include "orvu_Calendar/Editor/EditorDescriptionSection.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Editor/EditorSectionRows.h"

namespace orvu {

EditorDescriptionSection::EditorDescriptionSection(EventEditorModel& model, AppTheme theme, QWidget* parent)
    : QWidget(parent),
      m_model(&model),
      m_theme(theme),
      m_editorRow(new QWidget(this)),
      m_editor(new QPlainTextEdit(m_editorRow)) {
    setObjectName(QStringLiteral("editor-description-section"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout(m_editorRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(editorIconLabel(QStringLiteral("text.alignleft"), theme, m_editorRow), 0, Qt::AlignTop);
    m_editor->setObjectName(QStringLiteral("description-editor"));
    m_editor->setPlaceholderText(tr("Add description"));
    m_editor->setAccessibleName(tr("Description"));
    m_editor->setFont(editorFont(theme, 12));
    // Set before textChanged is connected, so that loading the notes doesn't count as an edit.
    m_editor->setPlainText(model.notes());
    row->addWidget(m_editor, 1);
    column->addWidget(m_editorRow);
    m_editorRow->hide();
    rebuildCollapsedRow();
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        if (m_model) m_model->setNotes(m_editor->toPlainText());
    });
    connect(&model, &EventEditorModel::changed, this, [this](EventEditorModel::Field field) {
        if (field != EventEditorModel::Field::notes) return;
        // After typing, the texts already agree and the editor is left alone; setPlainText would
        // reset the cursor and the undo history. For a change from elsewhere, the blocker keeps
        // textChanged from writing the notes back.
        if (m_editor->toPlainText() != m_model->notes()) {
            const QSignalBlocker blocker(m_editor);
            m_editor->setPlainText(m_model->notes());
        }
        if (!m_editorShown) rebuildCollapsedRow();
    });
}

// Replaces the row, as its title and preview are given at construction. simplified turns line
// breaks and runs of blanks into single spaces for the preview. The old row is deleted at once, so
// this must not be called from its activated signal. The layout has to exist already; index 0
// keeps the row above the editor.
void EditorDescriptionSection::rebuildCollapsedRow() {
    delete m_collapsed;
    const QString& notes = m_model->notes();
    m_collapsed = new EditorDisclosureRow(QStringLiteral("text.alignleft"),
                                          notes.isEmpty() ? tr("Add description") : tr("Description"),
                                          notes.simplified(), tr("Edit description"), m_theme, this);
    m_collapsed->setObjectName(QStringLiteral("description-collapsed"));
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, m_collapsed);
    connect(m_collapsed, &EditorDisclosureRow::activated, this, &EditorDescriptionSection::showEditor);
}

// The flag is set for good, and from then on the changed handler no longer rebuilds the row hidden
// here.
void EditorDescriptionSection::showEditor() {
    if (m_editorShown) return;
    m_editorShown = true;
    m_collapsed->hide();
    m_editorRow->show();
    m_editor->setFocus();
}

}  // namespace orvu
