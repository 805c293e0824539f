#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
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
class ModelContext;
class PlaceSearch;
struct AttendeePhotoSources;

// What the guests, location and video, and description sections of the
// event inspector need besides the controller. Every link they open goes
// through `openLink` (https and mailto only unless a test gives its own);
// a meeting is joined through `joinMeeting` (conferenceOpenURL, then the
// meeting opener). Absent services mean: no suggestions, no photos, no map.
struct PeopleSectionDependencies {
    AppTheme theme = AppTheme::fallback();
    std::shared_ptr<ContactsService> contacts;
    std::shared_ptr<DirectoryRoomCache> rooms;
    ModelContext* context = nullptr;  // the store the room search reads
    std::shared_ptr<AttendeePhotoSources> photos;
    AvailabilityPopover::Loader availabilityLoader;
    TimeDisplayMode timeMode = TimeDisplayMode::system;
    // The signed-in Google accounts, the first being the fallback account.
    std::function<QStringList()> accounts;
    std::function<bool(const QUrl&)> openLink;
    std::function<void(const QUrl& meeting, const QString& accountEmail)> joinMeeting;
    // Orvu's own settings (the "Contacts access is off" alert's "Open Settings").
    std::function<void()> openSettings;
    // Whether the account has a stored Zoom or Microsoft session.
    std::function<bool(EventEditorConferenceOption provider, const QString& account)> hasMeetingSession;
    // The propose-a-new-time page's host.
    QString proposeWebHost = QString::fromLatin1(ProposeNewTimeURLBuilder::kDefaultWebHost);
    std::shared_ptr<Clock> clock;  // the summary row's clock
    std::shared_ptr<PlaceSearch> placeSearch;
    MapPreviewSettings mapSettings;

    // The defaults of the running application: the desktop's link opener
    // and meeting opener.
    static PeopleSectionDependencies withDesktopOpeners();
};

}  // namespace orvu
