/*
 * Turns plain flags about the inspected item into a layout kind, a list of sections and a caption.
 * inspectorVisibleSections first asks inspectorLayoutKind for the kind, then appends that kind's
 * sections, some of them under conditions. The functions keep no state, so equal inputs give equal
 * results.
 */
#include "orvu_Calendar/Inspector/Form/InspectorFormLayout.h"

#include <QtCore/QCoreApplication>

namespace orvu {

using ID = InspectorSectionID;

// The branches of inspectorVisibleSections append in this same relative order; a section added
// there needs its matching place here.
const QList<InspectorSectionID> kInspectorSlotOrder = {
    ID::title,           ID::draftHeader, ID::focusBlockTask, ID::taskFields,   ID::attendance,
    ID::dateTime,        ID::guests,      ID::location,       ID::description,  ID::autoDecline,
    ID::workingLocation, ID::calendar,    ID::alerts,         ID::deleteFooter,
};

// The order of the tests is the priority: a birthday from Gmail gets the Gmail layout, and the
// task flag counts only for a draft that matched nothing above.
InspectorLayoutKind inspectorLayoutKind(const InspectorLayoutInputs& inputs) {
    if (inputs.isFromGmail) return InspectorLayoutKind::gmail;
    if (inputs.isBirthday || inputs.isFocusTime || inputs.isOutOfOffice || inputs.isWorkingLocation)
        return InspectorLayoutKind::status;
    if (inputs.isDraft && inputs.isTaskDraft) return InspectorLayoutKind::task;
    return InspectorLayoutKind::event;
}

QList<InspectorSectionID> inspectorVisibleSections(const InspectorLayoutInputs& inputs) {
    QList<ID> shown{ID::title};
    const bool stored = !inputs.isDraft;
    switch (inspectorLayoutKind(inputs)) {
        case InspectorLayoutKind::gmail:
            shown << ID::attendance << ID::dateTime << ID::calendar << ID::deleteFooter;
            break;
        case InspectorLayoutKind::status:
            if (inputs.isDraft) shown << ID::draftHeader;
            if (stored) shown << ID::focusBlockTask;
            shown << ID::dateTime;
            // A birthday matches neither branch: a stored one shows title, focusBlockTask,
            // dateTime, calendar and deleteFooter.
            if (inputs.isFocusTime || inputs.isOutOfOffice)
                shown << ID::autoDecline;
            else if (inputs.isWorkingLocation)
                shown << ID::workingLocation;
            shown << ID::calendar;
            if (stored) shown << ID::deleteFooter;
            break;
        case InspectorLayoutKind::task:
            shown << ID::draftHeader << ID::taskFields;
            break;
        case InspectorLayoutKind::event:
            if (inputs.isDraft) shown << ID::draftHeader;
            if (stored) shown << ID::focusBlockTask;
            shown << ID::attendance << ID::dateTime;
            // Sections that would be empty are left out for a reader who cannot fill them. A
            // stored, read-only event with attendees but no location, notes or video row gets
            // guests, and neither location nor description.
            if (inputs.canEdit || inputs.hasAttendees) shown << ID::guests;
            if (inputs.showsVideoRow || inputs.canEdit || inputs.hasLocation) shown << ID::location;
            if (inputs.canEdit || inputs.hasNotes) shown << ID::description;
            shown << ID::calendar << ID::alerts;
            if (stored) shown << ID::deleteFooter;
            break;
    }
    return shown;
}

QString inspectorItemKindLabel(const InspectorKindInputs& inputs) {
    const auto tr = [](const char* text) { return QCoreApplication::translate("EventInspectorForm", text); };
    // Tested first, so a new focus time still reads "New Event".
    if (inputs.isDraft) return tr("New Event");
    if (inputs.isFocusTime) return tr("Focus Time");
    if (inputs.isOutOfOffice) return tr("Out of Office");
    if (inputs.isWorkingLocation) return tr("Working Location");
    if (inputs.isBirthday) return tr("Birthday");
    // Only a present false means an invitation; none and true both fall through to "Event".
    if (inputs.selfIsOrganizer && !*inputs.selfIsOrganizer) return tr("Invitation");
    return tr("Event");
}

}  // namespace orvu
