#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "orvu_Calendar/Contacts/ContactsService.h"

namespace orvu {

class LocalContactsProvider;
class UserDefaults;

// The three questions the contacts service asks the local address book:
// people matching typed text, the people the user's own card names under a
// relation, and the members of the groups of a name. Each answers one
// suggestion per address (source local, a new id, the address as stored),
// reads the provider's current snapshot once, never throws and never logs;
// a missing snapshot or own card contributes nothing. They do not check the
// provider's status: the contacts service does. Any thread.
struct AddressBookQueries {
    using Suggestion = ContactsService::ContactSuggestion;

    static inline const QString kEnabledKey = QStringLiteral("localContactsEnabled");

    // The user's switch for any use of local contacts: on when the key is
    // absent, else its value.
    static bool localContactsEnabled(const UserDefaults& defaults);

    // The relation labels a relation key stands for ("spouse", "parent",
    // "child", "sibling", compared exactly); none for any other text.
    static QStringList relationLabels(const QString& relation);

    // Nothing when `enabled` is false (the provider is not touched). First
    // the cards whose name matches the query (one suggestion per address,
    // no duplicate check); then, when the query holds "@" or the first pass
    // found nothing, every card's addresses containing the query ignoring
    // case, each address not already suggested.
    static QList<Suggestion> searchLocalContacts(const LocalContactsProvider& provider, const QString& query,
                                                 bool enabled);
    // The cards the user's own card names under one of the relation's
    // labels: by UID, else by name match; named by their display name, else
    // by the relation's name. No duplicate check.
    static QList<Suggestion> searchRelationContacts(const LocalContactsProvider& provider,
                                                    const QString& relation);
    // The members of every group whose name equals `groupName` ignoring
    // case, each address once (ignoring case), named by the member's display
    // name, else by the address.
    static QList<Suggestion> searchGroupContacts(const LocalContactsProvider& provider,
                                                 const QString& groupName);
};

}  // namespace orvu
