#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include "OrvuUI/Editor/EventEditorEventType.h"

namespace orvu {

class EventEditorModel;

// The sections of the editor sheet's form. Each is one box of the form; the
// sheet makes each widget once and shows, hides or disables it by the list.
enum class EditorSectionID {
    taskDue,
    taskDetails,
    taskList,
    workingLocationDateTime,
    workingLocationPlace,
    statusDateTime,
    focusTimeAutoDecline,
    outOfOfficeAutoDecline,
    regularDateTime,
    people,
    guestPermissions,
    videoConferencing,
    location,
    description,
    calendar,
    statusVisibility,
    statusAndVisibility,
    notification,
    focusTimeOptionsRow,
    regularOptionsRow,
};

// The stable name of a section ("people", "taskDue"), used for object names.
QString editorSectionName(EditorSectionID id);

// Everything the section list reads; nothing else decides it.
struct EditorSectionInputs {
    bool hasEvent = false;
    EventEditorEventType selectedEventType = EventEditorEventType::event;
    bool isWorkingLocation = false;
    bool isFocusTime = false;
    bool isOutOfOffice = false;
    bool isBirthday = false;
    bool hasAttendees = false;
    // Of the edited event; a new item is not from Gmail.
    bool isFromGmail = false;
    bool showEventOptions = false;
    // The whole form takes no input while a series master loads.
    bool isResolvingRecurringMaster = false;

    static EditorSectionInputs of(const EventEditorModel& model, bool showEventOptions);
};

struct EditorSectionEntry {
    EditorSectionID id;
    bool enabled = true;
    bool operator==(const EditorSectionEntry&) const = default;
};

// The form's sections, top to bottom, for a kind and a state of the edit:
// a new task its three task sections; working location, focus time, regular
// events and birthdays, then out of office their own lists. A pure function.
QList<EditorSectionEntry> editorSectionList(const EditorSectionInputs& inputs);

}  // namespace orvu
