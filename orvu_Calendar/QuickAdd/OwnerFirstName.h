#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <memory>
#include <optional>
#include <vector>

namespace orvu {

class Calendar;
class LocalContactsProvider;
class SerialQueue;

// The user's first name, the one word for the user's own side of a typed
// sentence ("Coffee: Wren <> Anna") wherever a sentence is read (the
// window's quick add, the tray's, the sentence command): the given name on
// the user's own card in the local address book when Orvu may read it, else
// the first part of a calendar's account address, capitalised, else "Me".
// Nothing is cached: every call asks the address book again.
//
//   const QString name = co_await resolveOwnerFirstName(calendars, primaryID, contacts, reader);
//   const QString now = ownerFirstName(calendars, primaryID, grantedCardGivenName(contacts.get()));

// The rule itself, with the card's given name already read (none: no card,
// no access, a blank name). Pure; never empty.
QString ownerFirstName(const std::vector<std::shared_ptr<Calendar>>& calendars,
                       const std::optional<QString>& preferredCalendarID,
                       const std::optional<QString>& cardGivenName);

// The card's given name read at once on the calling thread, the provider's
// (the main thread): none without contacts or without access granted.
std::optional<QString> grantedCardGivenName(const LocalContactsProvider* contacts);

// Reads the own card's given name on `reader` (off the calling thread) when
// `contacts` reports access granted; the status is read on the calling
// thread, the provider's (the main thread). Without contacts, or without a
// reader to read on, the card is not read. Never fails; never empty.
QCoro::Task<QString> resolveOwnerFirstName(std::vector<std::shared_ptr<Calendar>> calendars,
                                           std::optional<QString> preferredCalendarID,
                                           std::shared_ptr<LocalContactsProvider> contacts,
                                           std::shared_ptr<SerialQueue> reader);

// The trimmed given name of the user's own card, or none (no card, a blank
// name). Reads the provider's snapshot: any thread. Does not check access.
std::optional<QString> meCardGivenName(const LocalContactsProvider& contacts);

// The calendar whose id is `id`, else the first primary one, else the first;
// none for an empty list.
std::shared_ptr<Calendar> preferredCalendar(const std::vector<std::shared_ptr<Calendar>>& calendars,
                                            const std::optional<QString>& id);

// The first non-empty piece of `email` between at signs, capitalised; none
// when there is none.
std::optional<QString> ownerNameFromEmail(const QString& email);

// Each word's first character in upper (title) case and the other letters in
// lower case, words being runs between white space; the same in every locale
// ("ANNA" gives "Anna", "x.example" "X.example").
QString capitalizedWords(const QString& text);

}  // namespace orvu
