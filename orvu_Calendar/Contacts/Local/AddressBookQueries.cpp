/*
 * Turns a question about people into address suggestions by reading one snapshot of the provider.
 * Each search takes the snapshot, picks cards through its name, UID, address or group lookups, and
 * makes one suggestion per address of a picked card. The searches share no state, and the order of
 * the results is the order in which the snapshot or the user's own card lists them. A search that
 * lacks something it needs returns an empty list.
 */
#include "orvu_Calendar/Contacts/Local/AddressBookQueries.h"

#include <QtCore/QSet>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuFoundation/Text/Uuid.h"
#include "orvu_Calendar/Contacts/Local/LocalContactsProvider.h"

namespace orvu {

namespace {

using Suggestion = AddressBookQueries::Suggestion;

// The id is made afresh on each call, so the same address found by two searches carries two
// different ids.
Suggestion suggestion(const QString& name, const QString& email) {
    return Suggestion{text::newUuidString(), name, email, std::nullopt,
                      ContactsService::ContactSource::local};
}

void appendEveryAddress(QList<Suggestion>& list, const LocalContact& contact, const QString& name) {
    for (const QString& email : contact.emails) list.append(suggestion(name, email));
}

}  // namespace

bool AddressBookQueries::localContactsEnabled(const UserDefaults& defaults) {
    return defaults.boolean(kEnabledKey).value_or(true);
}

QStringList AddressBookQueries::relationLabels(const QString& relation) {
    // vCard's own TYPE values (spouse, parent, child, sibling) beside the
    // everyday labels address books write.
    if (relation == QLatin1String("spouse")) return {QStringLiteral("spouse"), QStringLiteral("partner")};
    if (relation == QLatin1String("parent"))
        return {QStringLiteral("mother"), QStringLiteral("father"), QStringLiteral("parent")};
    if (relation == QLatin1String("child"))
        return {QStringLiteral("child"), QStringLiteral("son"), QStringLiteral("daughter")};
    if (relation == QLatin1String("sibling"))
        return {QStringLiteral("brother"), QStringLiteral("sister"), QStringLiteral("sibling")};
    // An unknown relation gives an empty list, which searchRelationContacts takes as its sign to
    // stop before it touches the provider.
    return {};
}

QList<Suggestion> AddressBookQueries::searchLocalContacts(const LocalContactsProvider& provider,
                                                           const QString& query, bool enabled) {
    QList<Suggestion> found;
    if (!enabled) return found;
    // This shared pointer must stay alive for the whole function: the cards returned below are
    // plain pointers into the snapshot.
    const auto snapshot = provider.snapshot();
    if (!snapshot) return found;

    for (const LocalContact* contact : snapshot->matchingName(query))
        appendEveryAddress(found, *contact, contact->displayName());

    // A typed "@" suggests an address, so the address pass runs even after name matches; otherwise
    // it only stands in for a name pass that gave nothing.
    if (!query.contains(QLatin1Char('@')) && !found.isEmpty()) return found;
    QSet<QString> seen;
    // Addresses are compared here exactly as stored, so two spellings that differ in case both
    // stay. The set also covers the second pass itself: an address on two cards is suggested once,
    // under the first card's name.
    for (const Suggestion& earlier : found) seen.insert(earlier.email);
    for (const auto& [contact, email] : snapshot->addressesContaining(query)) {
        if (seen.contains(email)) continue;
        seen.insert(email);
        found.append(suggestion(contact->displayName(), email));
    }
    return found;
}

QList<Suggestion> AddressBookQueries::searchRelationContacts(const LocalContactsProvider& provider,
                                                              const QString& relation) {
    QList<Suggestion> found;
    const QStringList labels = relationLabels(relation);
    if (labels.isEmpty()) return found;
    const auto snapshot = provider.snapshot();
    if (!snapshot) return found;
    const std::optional<LocalContact> own = provider.ownCard();
    if (!own) return found;

    // Results follow the order of relations on the user's own card, not the order of the labels.
    for (const LocalContactRelation& related : own->relations) {
        // The comparison is exact and relies on card labels being lower-cased already. For
        // "parent", a relation labelled "mother" passes and one labelled "spouse" does not.
        if (!labels.contains(related.label)) continue;
        // A relation that names a card by UID means that card alone.
        if (const LocalContact* card = related.uid.isEmpty() ? nullptr : snapshot->contact(related.uid)) {
            const QString name = card->displayName();
            appendEveryAddress(found, *card, name.isEmpty() ? related.name : name);
            continue;
        }
        // Reached when the relation has no UID or its UID is not in the snapshot. A blank name has
        // nothing to search for, so it is passed over.
        if (text::trimmed(related.name).isEmpty()) continue;
        for (const LocalContact* card : snapshot->matchingName(related.name)) {
            const QString name = card->displayName();
            appendEveryAddress(found, *card, name.isEmpty() ? related.name : name);
        }
    }
    return found;
}

QList<Suggestion> AddressBookQueries::searchGroupContacts(const LocalContactsProvider& provider,
                                                           const QString& groupName) {
    QList<Suggestion> found;
    const auto snapshot = provider.snapshot();
    if (!snapshot) return found;
    // Both names are folded and compared whole, so "team" finds a group "Team" but not "Team A".
    const QString wanted = text::fold(groupName);
    if (text::trimmed(wanted).isEmpty()) return found;
    // One set serves all groups of the wanted name, so a person in two of them is suggested once.
    QSet<QString> seen;
    const auto add = [&](const QString& name, const QString& email) {
        // The lower-cased form serves only as the key; the suggestion keeps the address as stored.
        const QString key = email.toLower();
        if (seen.contains(key)) return;
        seen.insert(key);
        found.append(suggestion(name.isEmpty() ? email : name, email));
    };
    for (const LocalContactGroup& group : snapshot->groups()) {
        if (text::fold(group.name) != wanted) continue;
        for (const LocalContact* member : snapshot->members(group))
            for (const QString& email : member->emails) add(member->displayName(), email);
        // Bare addresses come after the group's cards, so an address that a member card also holds
        // keeps that card's name. The empty name makes the address its own label.
        for (const QString& email : group.memberEmails) add(QString(), email);
    }
    return found;
}

}  // namespace orvu
