#pragma once

#include <QtWidgets/QWidget>

#include "orvu_Calendar/Inspector/Form/InspectorSections.h"

namespace orvu {

class EventEditorSmartInputHint;
class InspectorPopup;
class InspectorSection;

// A new event's header under the title: the smart-input hint (what a typed
// sentence filled in, with Undo and its chips) and an untitled section with
// the "Type" row, whose popup turns the draft into an event, a task, focus
// time, out of office, a working location or a birthday (the first four, a
// divider, the two low-emphasis ones). Focus Time, Out of Office and
// Working Location are disabled while no calendar can hold them. The form
// shows it for drafts only.
//
// Object names: "inspectorDraftHeader", the popup "inspectorTypePopup".
class InspectorDraftHeader : public QWidget {
    Q_OBJECT

public:
    InspectorDraftHeader(InspectorSectionEnvironment& environment, QWidget* parent = nullptr);

    InspectorPopup* typePopup() const { return m_type; }
    EventEditorSmartInputHint* hint() const { return m_hint; }

private:
    void refreshType();
    void refreshHint();
    void applyTheme();

    InspectorSectionEnvironment& m_environment;
    EventEditorSmartInputHint* m_hint = nullptr;
    InspectorSection* m_section = nullptr;
    InspectorPopup* m_type = nullptr;
};

QWidget* makeInspectorDraftHeader(InspectorSectionEnvironment& environment, QWidget* parent);

}  // namespace orvu
