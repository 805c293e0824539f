#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orvu {

// Whether Orvu may read the local address book. notDetermined: the user has
// not answered Orvu's question yet; restricted: there is no address book to
// read (the default); denied: the user said no; authorized: yes, and the
// source could be read.
enum class LocalContactsStatus { notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };

// A person a card names: by a label ("mother", "spouse", as the card
// writes it, lower-cased) and either a name (a text value) or the UID of
// another card (a URI value: "urn:uuid:…" gives the part after the prefix).
struct LocalContactRelation {
    QString label;
    QString name;
    QString uid;
    bool operator==(const LocalContactRelation&) const = default;
};

// One card of the local address book, as read (addresses exactly as stored).
struct LocalContact {
    QString uid;
    QString formattedName;  // FN
    QString givenName;      // N, second component
    QString familyName;     // N, first component
    QStringList nicknames;
    QStringList emails;  // in the card's order
    QList<LocalContactRelation> relations;
    QStringList categories;
    bool hasPhoto = false;

    // Given and family name joined by one space, leaving out an empty one;
    // the formatted name when both are empty (a card may carry only FN).
    QString displayName() const;
    // Whether the card carries `address`, ignoring letter case.
    bool hasAddress(const QString& address) const;
    bool operator==(const LocalContact&) const = default;
};

// A contact group: a group card (KIND:group with MEMBER lines) or a
// category that cards list (CATEGORIES), named as written.
struct LocalContactGroup {
    QString id;  // the group card's UID, or "category:" + the name
    QString name;
    QStringList memberUids;    // members by card
    QStringList memberEmails;  // members given as "mailto:" only
    bool operator==(const LocalContactGroup&) const = default;
};

// Everything read from one source at one time. Immutable once built; a
// source that changes gives a new snapshot, swapped whole. Safe to share
// between threads.
class LocalContactsSnapshot {
public:
    LocalContactsSnapshot() = default;
    LocalContactsSnapshot(QList<LocalContact> contacts, QList<LocalContactGroup> groups,
                          QHash<QString, QByteArray> photos);

    // Every card, in the source's order.
    const QList<LocalContact>& contacts() const { return m_contacts; }
    const QList<LocalContactGroup>& groups() const { return m_groups; }
    const LocalContact* contact(const QString& uid) const;

    // The cards whose name matches `query`: every token of the query is a
    // prefix, ignoring case and accents, of a different word of the card's
    // names (given, family, formatted, nicknames), in any order. A blank
    // query matches nothing. In the source's order.
    QList<const LocalContact*> matchingName(const QString& query) const;
    // The group's members that are cards, in the group's order, then
    // nothing for its bare addresses (see LocalContactGroup::memberEmails).
    QList<const LocalContact*> members(const LocalContactGroup& group) const;
    // The photo bytes of a card, as stored (not decoded); none without one.
    std::optional<QByteArray> photoData(const QString& uid) const;
    // The first card, in order, that carries the address (ignoring case).
    const LocalContact* firstCardWithAddress(const QString& address) const;
    // Every address containing `text` ignoring case and accents (as
    // text::containsFolded), with its card, in the source's order.
    QList<std::pair<const LocalContact*, QString>> addressesContaining(const QString& text) const;

private:
    QList<LocalContact> m_contacts;
    QList<LocalContactGroup> m_groups;
    QHash<QString, QByteArray> m_photos;
    QHash<QString, qsizetype> m_indexByUid;
    // Per card, its folded name words, distinct, and its folded addresses.
    std::vector<QStringList> m_nameWords;
    std::vector<QStringList> m_foldedEmails;
    // Every card's name words with the card's index, sorted by word: the
    // cards a word prefix can match are one run of it.
    std::vector<std::pair<QString, qsizetype>> m_wordIndex;
};

}  // namespace orvu
