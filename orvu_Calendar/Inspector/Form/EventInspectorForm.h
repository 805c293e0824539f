#pragma once

#include <QtCore/QHash>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Inspector/Form/EventInspectorFormField.h"
#include "orvu_Calendar/Inspector/Form/InspectorFormLayout.h"
#include "orvu_Calendar/Inspector/Form/InspectorSections.h"

class QScrollArea;
class QVBoxLayout;

namespace orvu {

class EventInspectorController;
class InspectorFormState;
class InspectorHeader;

// The form of the event inspector: the header (what is inspected, where its
// saving stands, Retry, Close) over a scroll area with one column of
// sections. Every section is made ONCE, from the makers it is given, each
// in a slot of its own in a fixed top-to-bottom order: the sections the item
// shows when the form is made, the others the first time their slots show
// (Location & Video always at once: its video rule decides whether its slot
// shows). The kind of item (an event from Gmail; a birthday, focus time, out
// of office or working location; any other event, invitation or new event;
// a new event turned into a task) and the sections' own rules only show,
// hide or disable slots. A save therefore never rebuilds a widget: the focus,
// the caret and the scroll position stay where they were.
//
// Reactions of the whole form: leaving the title of a new event or the
// status text saves at once; leaving the description ends raw editing;
// leaving the link field commits the typed link. Escape (not taken by a
// suggestion list or a popup first) and the header's close button discard a
// new event and close. The form is disabled while the series of the edited
// occurrence is being resolved. A fresh focus request from the host focuses
// the title after one turn of the event loop.
//
// The form does not own the controller; both live in the inspector view.
// Main thread only.
class EventInspectorForm : public QWidget {
    Q_OBJECT

public:
    using Field = EventInspectorFormField;

    EventInspectorForm(EventInspectorController& controller, InspectorSectionEnvironment environment,
                       const InspectorSectionMakers& makers, QWidget* parent = nullptr);
    ~EventInspectorForm() override;

    // The makers of the sections this folder provides: title, draft header
    // and the delete footer.
    static void addShellSections(InspectorSectionMakers& makers);

    InspectorFormState& state() const { return *m_state; }
    InspectorHeader* header() const { return m_header; }
    QScrollArea* scrollArea() const { return m_scroll; }
    InspectorSectionEnvironment& environment() { return m_environment; }
    // The section made for `id`, or null (no maker, it returned none, or its
    // slot has not shown yet).
    QWidget* section(InspectorSectionID id) const { return m_sections.value(id); }
    // Whether the slot of `id` shows (the section inside may still hide itself).
    bool showsSection(InspectorSectionID id) const;
    QList<InspectorSectionID> visibleSections() const { return m_visible; }

    // A new focus request of the inspected item (none: no request).
    void setFocusTitleToken(const std::optional<QUuid>& token);
    // Escape and the close button: discards a new event first.
    void closeInspector();
    void setTheme(const AppTheme& theme);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void makeSection(InspectorSectionID id);
    void makeSections(const QList<InspectorSectionID>& ids);
    void placeInFocusChain(InspectorSectionID id, QWidget* section);
    void refreshLayout();
    void refreshHeader();
    InspectorLayoutInputs layoutInputs() const;
    void focusMoved(std::optional<Field> previous, std::optional<Field> current);

    EventInspectorController& m_controller;
    InspectorSectionEnvironment m_environment;
    InspectorFormState* m_state = nullptr;
    InspectorHeader* m_header = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_column = nullptr;
    QHash<InspectorSectionID, QWidget*> m_slots;
    QHash<InspectorSectionID, QWidget*> m_sections;
    // The makers of the sections not made yet.
    InspectorSectionMakers m_makers;
    QList<InspectorSectionID> m_visible;
    std::optional<InspectorLayoutInputs> m_lastInputs;
    std::optional<QUuid> m_focusTitleToken;
    bool m_hasTheme = false;
    bool m_madeSectionsUpFront = false;
};

}  // namespace orvu
