#pragma once

#include <QtCore/QStringList>
#include <functional>
#include <memory>

#include "orvu_Calendar/Contacts/ContactsService.h"

namespace orvu {

class Clock;
class FreeBusyService;
class TokenProvider;
class UserDefaults;
struct AttendeePhotoSources;

// The main window's contacts service over the signed-in Google accounts and
// the photo lookups the attendee avatars ask through it. Main thread.
struct MainWindowContacts {
    struct Sources {
        std::shared_ptr<UserDefaults> defaults;  // hosts and "localContactsEnabled"
        std::shared_ptr<Clock> clock;
        std::function<QStringList()> accounts;
        // The token provider of the repository of the moment; null before
        // there is one (requests then fail and count as no answer).
        std::function<std::shared_ptr<TokenProvider>()> tokens;
        std::function<std::shared_ptr<const FreeBusyService>()> freeBusy;
        bool demoMode = false;
    };

    // People from the Google accounts; this desktop's address book is not
    // used yet, so access follows whether an account is connected.
    static std::shared_ptr<ContactsService> makeService(Sources sources);

    // The Google profile, Google contact and local contact photo lookups of
    // `contacts`, each answering through its callback once the lookup ends.
    static std::shared_ptr<AttendeePhotoSources> photoSources(std::shared_ptr<ContactsService> contacts);
};

}  // namespace orvu
