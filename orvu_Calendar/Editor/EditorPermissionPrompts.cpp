/*
 * Holds the wording of the editor's contacts and location prompts, and reduces each service's own
 * access status to the one permission state the editor's rows understand. The texts are built on
 * the first call to shared() and reused from then on, while the two mapping overloads keep no
 * state. Both overloads let statuses without an answer of their own fall out of the switch to the
 * restricted return at the end.
 */
#include "orvu_Calendar/Editor/EditorPermissionPrompts.h"

#include <QtCore/QCoreApplication>

namespace orvu {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("Editor", text);
}

}  // namespace

const EditorPermissionTexts& EditorPermissionTexts::shared() {
    // Values are matched to the fields by position and each one is a QString, so a swapped pair
    // would compile and show the wrong text; keep this list in the header's order.
    static const EditorPermissionTexts texts{
        tr("Suggest people from Contacts"),
        tr("Orvu can include people saved on this computer. You can still type any email address or use "
           "Google suggestions without this access."),
        tr("Turn on leave-time alerts"),
        tr("Orvu uses your current location to estimate when to leave for this event."),
        tr("Continue"),
        tr("Review Settings"),
        tr("Contacts access is off"),
        tr("You can keep adding guests manually or enable Contacts for Orvu in Settings."),
        tr("Location access is off"),
        tr("The event will still be saved. You can enable location services for Orvu in your desktop's "
           "settings if you want leave-time alerts."),
        tr("Open Settings"),
        tr("Not Now"),
    };
    return texts;
}

EventEditorPermissionState editorPermissionState(ContactsService::AuthorizationStatus status) {
    switch (status) {
        case ContactsService::AuthorizationStatus::notDetermined:
            return EventEditorPermissionState::notDetermined;
        case ContactsService::AuthorizationStatus::denied:
            return EventEditorPermissionState::denied;
        case ContactsService::AuthorizationStatus::authorized:
        // limited shares the granted state, so the editor makes no difference between it and full
        // authorization.
        case ContactsService::AuthorizationStatus::limited:
            return EventEditorPermissionState::granted;
        case ContactsService::AuthorizationStatus::restricted:
            break;
    }
    return EventEditorPermissionState::restricted;
}

EventEditorPermissionState editorPermissionState(LocationAccess::Status status) {
    switch (status) {
        case LocationAccess::Status::notDetermined:
            return EventEditorPermissionState::notDetermined;
        case LocationAccess::Status::denied:
            return EventEditorPermissionState::denied;
        case LocationAccess::Status::authorizedAlways:
            return EventEditorPermissionState::granted;
        case LocationAccess::Status::restricted:
        case LocationAccess::Status::authorizedWhenInUse:
            break;
    }
    return EventEditorPermissionState::restricted;
}

}  // namespace orvu
