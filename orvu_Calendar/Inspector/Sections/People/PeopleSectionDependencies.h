#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>
#include <memory>

#include "OrvuUI/Editor/EventEditorConferenceOption.h"
#include "OrvuUI/Links/ProposeNewTimeURLBuilder.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Popovers/AvailabilityPopover.h"
#include "orvu_Calendar/Popovers/EventLocationMapPreview.h"

namespace orvu {

class Clock;
class ContactsService;
class DirectoryRoomCache;
class InspectorFormState;
class ModelContext;
class PlaceSearch;
struct AttendeePhotoSources;
struct InspectorSectionEnvironment;

// What the application adds to the sections' environment for the guests,
// location and description sections (InspectorSectionEnvironment::extensions
// under kKey). Absent members: no "Find a Time" answers, Join through the
// link opener, no connected meeting accounts, no place card.
struct PeopleSectionExtras {
    static constexpr const char* kKey = "people";

    AvailabilityPopover::Loader availabilityLoader;
    TimeDisplayMode timeMode = TimeDisplayMode::system;
    // Opens a meeting for the calendar's account (conferenceOpenURL, then
    // the meeting opener of ExternalLinks.h).
    std::function<void(const QUrl& meeting, const QString& accountEmail)> joinMeeting;
    // Whether the account has a stored Zoom or Microsoft session.
    std::function<bool(EventEditorConferenceOption provider, const QString& account)> hasMeetingSession;
    // The propose-a-new-time page's host.
    QString proposeWebHost = QString::fromLatin1(ProposeNewTimeURLBuilder::kDefaultWebHost);
    std::shared_ptr<PlaceSearch> placeSearch;
    MapPreviewSettings mapSettings;
};

// What the guests, location and video, and description sections read
// besides the controller. Every link they open goes through `openLink`
// (openExternalLink's rule: https and mailto only); absent services mean no
// suggestions, no photos, no map. `form` is the form's shared view state
// (focus, link entry, raw notes, cursors, saving); it outlives the sections.
struct PeopleSectionDependencies {
    AppTheme theme = AppTheme::fallback();
    InspectorFormState* form = nullptr;
    std::shared_ptr<ContactsService> contacts;
    std::shared_ptr<DirectoryRoomCache> rooms;
    ModelContext* context = nullptr;  // the store the room search reads
    std::shared_ptr<AttendeePhotoSources> photos;
    std::shared_ptr<Clock> clock;  // the summary row's clock
    // The shown calendar's account, else the first signed-in one, else "".
    std::function<QString()> accountEmail;
    std::function<bool(const QUrl&)> openLink;
    PeopleSectionExtras extras;

    // Read from the form's environment (and its "people" extension).
    static PeopleSectionDependencies from(InspectorSectionEnvironment& environment);
};

}  // namespace orvu
