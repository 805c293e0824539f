#pragma once

#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QWidget>

#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Inspector/Form/InspectorSections.h"

class QLabel;
class QStackedLayout;

namespace orvu {

class EventEditorSmartInputMark;

// The title's text field: borderless, wrapping, 1 to 4 lines high (it
// grows as the text wraps and scrolls past four lines). Return submits;
// a line break never enters the title (pasted ones become spaces).
class InspectorTitleEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    static constexpr int kMaximumLines = 4;
    explicit InspectorTitleEdit(QWidget* parent = nullptr);
    QString text() const;
    // Shows `text` unless the field already reads it; the caret stays where
    // it was while the field has the focus, else it goes to the end.
    void setText(const QString& text);
    QSize sizeHint() const override;
    // As tall as the hint, as narrow as a plain text field allows: the title
    // wraps in the pane's width instead of widening it.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void textEdited(const QString& text);
    void submitted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();
    bool m_settingText = false;
};

// The title at the top of the event inspector: for a working location the
// derived title ("Home", the office, the custom label) as plain text; for
// an item the user may change, the title field (prompt "Add title or
// describe event" for a new event, "Title" otherwise) with the smart-input
// mark beside it for a new regular event; otherwise the stored title as
// selectable text. 16-point semibold.
//
// Typing writes the editor model's title and, for a stored event, asks for
// the save 5 s after the last key; for a new event the model reads the
// sentence again. Return: a new event applies a typed sentence first
// (focus stays); otherwise the item is saved at once, and a new event that
// could be saved closes the inspector; if not, the field gives up the focus.
//
// Object names: "inspectorTitleField", "inspectorTitleText",
// "inspectorTitleMark".
class InspectorTitleSection : public QWidget {
    Q_OBJECT

public:
    InspectorTitleSection(InspectorSectionEnvironment& environment, QWidget* parent = nullptr);

    InspectorTitleEdit* field() const { return m_field; }
    QLabel* text() const { return m_text; }
    void submitTitle();

private:
    void refresh();
    void refreshMark();
    void applyTheme();
    void modelChanged(EventEditorModel::Field field);

    InspectorSectionEnvironment& m_environment;
    QStackedLayout* m_stack = nullptr;
    QWidget* m_fieldRow = nullptr;
    InspectorTitleEdit* m_field = nullptr;
    EventEditorSmartInputMark* m_mark = nullptr;
    QLabel* m_text = nullptr;
};

// The maker of the title row.
QWidget* makeInspectorTitleSection(InspectorSectionEnvironment& environment, QWidget* parent);

}  // namespace orvu
