#include "orvu_Calendar/Editor/EditorSectionList.h"

#include "OrvuCore/Event/Event.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"

namespace orvu {

QString editorSectionName(EditorSectionID id) {
    switch (id) {
        case EditorSectionID::taskDue:
            return QStringLiteral("taskDue");
        case EditorSectionID::taskDetails:
            return QStringLiteral("taskDetails");
        case EditorSectionID::taskList:
            return QStringLiteral("taskList");
        case EditorSectionID::workingLocationDateTime:
            return QStringLiteral("workingLocationDateTime");
        case EditorSectionID::workingLocationPlace:
            return QStringLiteral("workingLocationPlace");
        case EditorSectionID::statusDateTime:
            return QStringLiteral("statusDateTime");
        case EditorSectionID::focusTimeAutoDecline:
            return QStringLiteral("focusTimeAutoDecline");
        case EditorSectionID::outOfOfficeAutoDecline:
            return QStringLiteral("outOfOfficeAutoDecline");
        case EditorSectionID::regularDateTime:
            return QStringLiteral("regularDateTime");
        case EditorSectionID::people:
            return QStringLiteral("people");
        case EditorSectionID::guestPermissions:
            return QStringLiteral("guestPermissions");
        case EditorSectionID::videoConferencing:
            return QStringLiteral("videoConferencing");
        case EditorSectionID::location:
            return QStringLiteral("location");
        case EditorSectionID::description:
            return QStringLiteral("description");
        case EditorSectionID::calendar:
            return QStringLiteral("calendar");
        case EditorSectionID::statusVisibility:
            return QStringLiteral("statusVisibility");
        case EditorSectionID::statusAndVisibility:
            return QStringLiteral("statusAndVisibility");
        case EditorSectionID::notification:
            return QStringLiteral("notification");
        case EditorSectionID::focusTimeOptionsRow:
            return QStringLiteral("focusTimeOptionsRow");
        case EditorSectionID::regularOptionsRow:
            return QStringLiteral("regularOptionsRow");
    }
    return {};
}

EditorSectionInputs EditorSectionInputs::of(const EventEditorModel& model, bool showEventOptions) {
    EditorSectionInputs inputs;
    inputs.hasEvent = model.event() != nullptr;
    inputs.selectedEventType = model.selectedEventType();
    inputs.isWorkingLocation = model.isWorkingLocation();
    inputs.isFocusTime = model.isFocusTime();
    inputs.isOutOfOffice = model.isOutOfOffice();
    inputs.isBirthday = model.isBirthday();
    inputs.hasAttendees = !model.attendees().isEmpty();
    inputs.isFromGmail = model.event() && model.event()->isFromGmail();
    inputs.showEventOptions = showEventOptions;
    inputs.isResolvingRecurringMaster = model.isResolvingRecurringMaster();
    return inputs;
}

QList<EditorSectionEntry> editorSectionList(const EditorSectionInputs& in) {
    using S = EditorSectionID;
    QList<EditorSectionEntry> list;
    const auto add = [&](S id, bool enabled = true) { list.append({id, enabled}); };

    if (!in.hasEvent && in.selectedEventType == EventEditorEventType::task) {
        add(S::taskDue);
        add(S::taskDetails);
        add(S::taskList);
    } else if (in.isWorkingLocation) {
        add(S::workingLocationDateTime);
        add(S::workingLocationPlace);
        add(S::calendar);
    } else if (in.isFocusTime) {
        add(S::statusDateTime);
        add(S::focusTimeAutoDecline);
        if (in.showEventOptions) {
            add(S::calendar);
            add(S::statusVisibility);
        } else {
            add(S::focusTimeOptionsRow);
        }
    } else if (!in.isOutOfOffice) {
        const bool fromGmail = in.hasEvent && in.isFromGmail;
        add(S::regularDateTime, !fromGmail);
        if (!in.isBirthday) {
            add(S::people);
            if (in.hasAttendees && !fromGmail) add(S::guestPermissions);
            add(S::videoConferencing, !fromGmail);
            add(S::location, !fromGmail);
            add(S::description, !fromGmail);
        }
        if (in.isBirthday) {
            add(S::calendar);
        } else if (in.showEventOptions) {
            add(S::calendar);
            add(S::statusAndVisibility);
            add(S::notification);
        } else {
            add(S::regularOptionsRow);
        }
    } else {
        add(S::statusDateTime);
        add(S::outOfOfficeAutoDecline);
        add(S::calendar);
        add(S::statusVisibility);
    }
    if (in.isResolvingRecurringMaster)
        for (auto& entry : list) entry.enabled = false;
    return list;
}

}  // namespace orvu
