#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QStringList>
#include <functional>
#include <memory>

#include "orvu_Calendar/Contacts/ContactsService.h"

class QWidget;

namespace orvu {

class Clock;
class FreeBusyService;
class LocalContactsProvider;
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
        // The address book the user chose in the settings; null: none.
        std::shared_ptr<LocalContactsProvider> local;
    };

    // People from the Google accounts and, once the user agreed, the chosen
    // local address book.
    static std::shared_ptr<ContactsService> makeService(Sources sources);

    // The address book the settings name ("localContactsSource"), holding
    // the signed-in accounts' addresses for finding the user's own card, and
    // putting Orvu's consent question window-modally over `parent`.
    static std::shared_ptr<LocalContactsProvider> makeLocalContacts(std::shared_ptr<UserDefaults> defaults,
                                                                    const std::function<QStringList()>& accounts,
                                                                    QWidget* parent);

    // The Google profile, Google contact and local contact photo lookups of
    // `contacts`, each answering through its callback once the lookup ends.
    static std::shared_ptr<AttendeePhotoSources> photoSources(std::shared_ptr<ContactsService> contacts);
};

}  // namespace orvu
