#pragma once

#include <QtCore/QString>

#include "orvu_Calendar/Contacts/ContactsService.h"
#include "orvu_Calendar/Editor/EditorSectionRows.h"
#include "orvu_Calendar/Notifications/LocationAccess.h"

namespace orvu {

// The texts of the editor's permission prompts and their explanation
// alerts, made once (translated for the locale of that moment) and shared
// by the editor sheet, its sections and the inspector.
struct EditorPermissionTexts {
    // The settings tabs (raw values) "Open Settings" opens: General holds
    // the contacts switch, Notifications the travel-time alerts.
    static constexpr const char* kContactsSettingsTab = "general";
    static constexpr const char* kLocationSettingsTab = "notifications";

    QString contactsRowTitle;
    QString contactsRowDetail;
    QString locationRowTitle;
    QString locationRowDetail;
    QString continueButton;        // not asked yet
    QString reviewSettingsButton;  // refused
    QString contactsAlertTitle;
    QString contactsAlertMessage;
    QString locationAlertTitle;
    QString locationAlertMessage;
    QString openSettingsButton;  // opens orvu's own settings window
    QString notNowButton;

    static const EditorPermissionTexts& shared();
};

// The state a prompt shows for an access status; a value the editor does
// not know reads as restricted, as does location access granted only in use.
EventEditorPermissionState editorPermissionState(ContactsService::AuthorizationStatus status);
EventEditorPermissionState editorPermissionState(LocationAccess::Status status);

}  // namespace orvu
