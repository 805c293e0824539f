#pragma once

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtWidgets/QWidget>
#include <functional>

#include "orvu_Calendar/Inspector/Sections/People/PeopleSectionDependencies.h"

class QPlainTextEdit;
class QPushButton;

namespace orvu {

class EventDescriptionTextView;
class EventDescriptionTLDRSection;
class EventInspectorController;
class InspectorSection;

// The inspector's "Notes" section: the event's description, rendered with
// working links when it holds markup (or may not be edited), else a plain
// text editor; a click on a rendered description of an editable event
// switches to editing its raw text, and leaving the editor renders it
// again. Six lines are shown until "Show more" (offered for more than 240
// characters or six line breaks). Above it, while the editor does not have
// the focus, the stored summary of the description.
//
// Descriptions are other people's HTML: the rendered text is our escaped
// runs only, the view loads nothing and opens nothing itself; every link
// goes to the dependencies' link opener. Typing asks the form state for the
// debounced save (which does nothing for drafts). Hidden for an event from
// Gmail, and for one that may not be edited and has no description.
// Main thread only.
//
// Object names: "inspectorDescriptionSection", "inspectorNotesRendered",
// "inspectorNotesEditor", "inspectorNotesToggle".
class InspectorDescriptionSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCollapsedLines = 6;
    static constexpr int kExpandedEditorLines = 200;

    InspectorDescriptionSection(EventInspectorController& controller, PeopleSectionDependencies dependencies,
                                QWidget* parent = nullptr);

    bool isShown() const;
    bool rendersNotesAsHTML() const;
    // The text whose length decides whether the description is long.
    QString descriptionDisplayText() const;
    bool descriptionIsLong() const;
    bool editsRawNotes() const;
    bool isExpanded() const;
    // The rich text handed to the rendered view (escaped runs only).
    const QString& renderedHtml() const { return m_renderedHtml; }

    // A click on the rendered description: edit the raw text, focused.
    void beginRawNotesEditing();
    void toggleDescriptionExpansion();
    // The editor lost the focus: render again.
    void endRawNotesEditing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshAll();
    void applyTheme();
    void refreshMode();
    void refreshRendered();
    void refreshEditorText();
    void refreshEditorHeight();
    void refreshToggle();
    void refreshSummary();
    void layOutRendered();

    QPointer<EventInspectorController> m_controller;
    PeopleSectionDependencies m_deps;
    QString m_renderedHtml;
    QString m_renderedFrom;
    // The text shown for a description with markup, and the notes it was read from.
    mutable QString m_displayText;
    mutable QString m_displayTextFrom;

    InspectorSection* m_section;
    QWidget* m_summarySlot;
    EventDescriptionTLDRSection* m_summary = nullptr;
    EventDescriptionTextView* m_rendered;
    QPlainTextEdit* m_editor;
    QPushButton* m_toggle;
};

}  // namespace orvu
