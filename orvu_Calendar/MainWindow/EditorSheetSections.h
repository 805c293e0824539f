#pragma once

#include <functional>
#include <memory>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Accounts/MeetingAccountLinks.h"
#include "orvu_Calendar/Editor/EditorVideoSection.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/Popovers/AvailabilityPopover.h"

namespace orvu {

class PlaceSearch;

struct AttendeePhotoSources;
class Clock;
class ContactsService;
class DirectoryRoomCache;
class EventLocationMapPreview;
class ModelContext;
class UserDefaults;

// What the editor sheet's section contents read in a main window. An empty
// one is a service the application does not have (yet): the section then
// offers less, as its own Environment says.
struct EditorSheetSectionServices {
    std::function<AppTheme()> theme;  // read when a sheet's sections are made
    std::shared_ptr<Clock> clock;
    std::shared_ptr<UserDefaults> defaults;
    ModelContext* context = nullptr;  // the rooms the guest field finds; outlives the sheets
    std::shared_ptr<ContactsService> contacts;
    std::shared_ptr<DirectoryRoomCache> rooms;
    std::shared_ptr<AttendeePhotoSources> photos;
    AvailabilityPopover::Loader availabilityLoader;  // "Find a time"
    std::shared_ptr<MeetingAccountLinks::Maps> meetingAccounts;
    EditorVideoSection::Connect connectZoom;
    EditorVideoSection::Connect connectMicrosoft;
    // The name the user gave an account, else its address (absent: the address).
    std::function<QString(const QString& account)> accountDisplayName;
    // The location's place card (none: no card).
    std::function<EventLocationMapPreview*(const QString& location, QWidget* parent)> makeMapPreview;
    // The location field's place suggestions (none: no suggestions).
    std::shared_ptr<PlaceSearch> placeSearch;
};

// The content of every editor section built outside the sheet: people and
// guest permissions, video, location, description, status and visibility,
// the alerts under "Notification" (with one custom-alert dialog per sheet,
// made on the first "Custom…") and both auto-decline sections. The
// organiser account of the people section is the selected calendar's
// account, else the first calendar's.
EditorSectionFactories editorSectionFactories(EditorSheetSectionServices services);

}  // namespace orvu
