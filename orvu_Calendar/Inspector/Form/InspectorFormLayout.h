#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "orvu_Calendar/Inspector/Form/InspectorSections.h"

namespace orvu {

// Which sections the event inspector form shows, in order, for the item it
// inspects. A plain value computed from the controller and its editor model;
// the form re-reads it whenever one of these changes and shows or hides the
// slots it made once (the order of the slots never changes: the layouts'
// orders are all subsequences of `kInspectorSlotOrder`).
struct InspectorLayoutInputs {
    bool isFromGmail = false;
    bool isDraft = false;
    // A new draft whose type is Task (and which has no stored event).
    bool isTaskDraft = false;
    bool isBirthday = false;
    bool isFocusTime = false;
    bool isOutOfOffice = false;
    bool isWorkingLocation = false;
    bool canEdit = false;
    bool hasAttendees = false;
    bool hasLocation = false;
    bool showsVideoRow = false;
    bool hasNotes = false;

    bool operator==(const InspectorLayoutInputs&) const = default;
};

enum class InspectorLayoutKind { gmail, status, event, task };

InspectorLayoutKind inspectorLayoutKind(const InspectorLayoutInputs& inputs);

// The slots of the form, top to bottom.
extern const QList<InspectorSectionID> kInspectorSlotOrder;

// The sections shown for `inputs`, in slot order:
// - Gmail: title, "Going?", date and time, Calendar, the delete footer
//   (always, even for a draft: Gmail events are never drafts);
// - birthday, focus time, out of office, working location: title, draft
//   header, focus-block task row (stored only), date and time, auto-decline
//   (focus time, out of office) or the working location, Calendar, the delete
//   footer (stored only);
// - any other item: title, draft header, focus-block task row (stored only),
//   then for a task draft the task fields only, otherwise "Going?", date and
//   time, Guests, Location & Video, Notes (each by its shell's rule),
//   Calendar, Alerts and the delete footer (stored only).
QList<InspectorSectionID> inspectorVisibleSections(const InspectorLayoutInputs& inputs);

// The header's caption: "New Event" for any draft, then "Focus Time",
// "Out of Office", "Working Location", "Birthday" by the item's kind, then
// "Invitation" when the user's own attendee entry is not the organiser,
// else "Event". `selfIsOrganizer` is none when the user is not an attendee.
struct InspectorKindInputs {
    bool isDraft = false;
    bool isFocusTime = false;
    bool isOutOfOffice = false;
    bool isWorkingLocation = false;
    bool isBirthday = false;
    std::optional<bool> selfIsOrganizer;
};
QString inspectorItemKindLabel(const InspectorKindInputs& inputs);

}  // namespace orvu
