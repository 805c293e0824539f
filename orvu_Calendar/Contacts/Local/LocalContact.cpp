#include "orvu_Calendar/Contacts/Local/LocalContact.h"

#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {

namespace {

// The words of a name, folded: split at anything that is neither a letter,
// a mark nor a digit ("Marie-Claire" gives two words).
QStringList splitWords(const QString& name) {
    QStringList words;
    QString word;
    for (const QChar c : text::fold(name)) {
        if (c.isLetterOrNumber() || c.isMark()) {
            word.append(c);
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty()) words.append(word);
    return words;
}

void appendWords(QStringList& words, const QString& name) {
    for (const QString& word : splitWords(name))
        if (!words.contains(word)) words.append(word);
}

QStringList nameWords(const LocalContact& contact) {
    QStringList words;
    appendWords(words, contact.givenName);
    appendWords(words, contact.familyName);
    appendWords(words, contact.formattedName);
    for (const QString& nickname : contact.nicknames) appendWords(words, nickname);
    return words;
}

// Whether each query word can take a different card word it is a prefix
// of (a small matching: names have few words, so plain backtracking).
bool assign(const QStringList& query, qsizetype next, const QStringList& words, std::vector<bool>& taken) {
    if (next == query.size()) return true;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (taken[size_t(i)] || !words[i].startsWith(query[next])) continue;
        taken[size_t(i)] = true;
        if (assign(query, next + 1, words, taken)) return true;
        taken[size_t(i)] = false;
    }
    return false;
}

}  // namespace

QString LocalContact::displayName() const {
    const QString given = text::trimmed(givenName);
    const QString family = text::trimmed(familyName);
    if (!given.isEmpty() && !family.isEmpty()) return given + QLatin1Char(' ') + family;
    if (!given.isEmpty()) return given;
    if (!family.isEmpty()) return family;
    return text::trimmed(formattedName);
}

bool LocalContact::hasAddress(const QString& address) const {
    for (const QString& email : emails)
        if (email.compare(address, Qt::CaseInsensitive) == 0) return true;
    return false;
}

LocalContactsSnapshot::LocalContactsSnapshot(QList<LocalContact> contacts, QList<LocalContactGroup> groups,
                                             QHash<QString, QByteArray> photos)
    : m_contacts(std::move(contacts)), m_groups(std::move(groups)), m_photos(std::move(photos)) {
    m_nameWords.reserve(size_t(m_contacts.size()));
    for (qsizetype i = 0; i < m_contacts.size(); ++i) {
        m_nameWords.push_back(nameWords(m_contacts[i]));
        if (!m_contacts[i].uid.isEmpty() && !m_indexByUid.contains(m_contacts[i].uid))
            m_indexByUid.insert(m_contacts[i].uid, i);
    }
}

const LocalContact* LocalContactsSnapshot::contact(const QString& uid) const {
    const auto found = m_indexByUid.constFind(uid);
    return found == m_indexByUid.cend() ? nullptr : &m_contacts[*found];
}

QList<const LocalContact*> LocalContactsSnapshot::matchingName(const QString& query) const {
    // A repeated query word needs two card words: the repeats stay.
    const QStringList queryWords = splitWords(query);
    QList<const LocalContact*> found;
    if (queryWords.isEmpty()) return found;
    std::vector<bool> taken;
    for (qsizetype i = 0; i < m_contacts.size(); ++i) {
        const QStringList& words = m_nameWords[size_t(i)];
        if (words.size() < queryWords.size()) continue;
        taken.assign(size_t(words.size()), false);
        if (assign(queryWords, 0, words, taken)) found.append(&m_contacts[i]);
    }
    return found;
}

QList<const LocalContact*> LocalContactsSnapshot::members(const LocalContactGroup& group) const {
    QList<const LocalContact*> found;
    for (const QString& uid : group.memberUids)
        if (const LocalContact* member = contact(uid)) found.append(member);
    return found;
}

std::optional<QByteArray> LocalContactsSnapshot::photoData(const QString& uid) const {
    const auto found = m_photos.constFind(uid);
    if (found == m_photos.cend()) return std::nullopt;
    return *found;
}

const LocalContact* LocalContactsSnapshot::firstCardWithAddress(const QString& address) const {
    for (const LocalContact& contact : m_contacts)
        if (contact.hasAddress(address)) return &contact;
    return nullptr;
}

}  // namespace orvu
