/*
 * Builds an immutable, searchable picture of an address book and answers lookups by name, UID,
 * group and address. The constructor does the folding and indexing once, and the const lookups
 * then only read the result. Name words, folded addresses and the word index all refer to cards by
 * their position in m_contacts, so these containers must stay in step. Card pointers handed out
 * point into the snapshot and last only as long as it does.
 */
#include "orvu_Calendar/Contacts/Local/LocalContact.h"

#include <algorithm>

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
    // The loop stores a word only when a separator follows it, so the last word is added here.
    if (!word.isEmpty()) words.append(word);
    return words;
}

// A formatted name usually repeats the given and family names. Dropping repeats keeps "Ann Lee" at
// two words, so the query "ann ann" cannot match that card by taking one name twice.
void appendWords(QStringList& words, const QString& name) {
    for (const QString& word : splitWords(name))
        if (!words.contains(word)) words.append(word);
}

// Folding is the costly step of building a snapshot: each card's names
// are folded together, in one call.
QStringList nameWords(const LocalContact& contact) {
    QStringList words;
    // The spaces between the fields keep the last word of one from running into the first word of
    // the next.
    appendWords(words, QStringList{contact.givenName, contact.familyName, contact.formattedName}.join(
                           QLatin1Char(' ')) +
                           QLatin1Char(' ') + contact.nicknames.join(QLatin1Char(' ')));
    return words;
}

QStringList foldedEmails(const LocalContact& contact) {
    QStringList folded = text::fold(contact.emails.join(QLatin1Char('\n'))).split(QLatin1Char('\n'));
    // Equal counts mean each piece belongs to the address at the same position. Two addresses, one
    // holding a line break, split into three pieces, and the positions would no longer agree.
    if (folded.size() == contact.emails.size()) return folded;
    folded.clear();  // an address holding a line break: one at a time
    for (const QString& email : contact.emails) folded << text::fold(email);
    return folded;
}

// Whether each query word can take a different card word it is a prefix
// of (a small matching: names have few words, so plain backtracking).
bool assign(const QStringList& query, qsizetype next, const QStringList& words, std::vector<bool>& taken) {
    if (next == query.size()) return true;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (taken[size_t(i)] || !words[i].startsWith(query[next])) continue;
        taken[size_t(i)] = true;
        if (assign(query, next + 1, words, taken)) return true;
        // Frees the word for a later query word. With the query "an anna" and the words "anna",
        // "andrea", "an" first takes "anna" and leaves "anna" without a match; after the undo "an"
        // takes "andrea" and both fit.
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
    m_foldedEmails.reserve(size_t(m_contacts.size()));
    for (qsizetype i = 0; i < m_contacts.size(); ++i) {
        m_nameWords.push_back(nameWords(m_contacts[i]));
        // Joining and splitting an empty list would give one empty piece, so cards without
        // addresses get an empty list directly.
        m_foldedEmails.push_back(m_contacts[i].emails.isEmpty() ? QStringList{}
                                                                : foldedEmails(m_contacts[i]));
        // The first card with a UID keeps it when a later one repeats it. Cards without a UID are
        // not indexed, though name and address searches still reach them.
        if (!m_contacts[i].uid.isEmpty() && !m_indexByUid.contains(m_contacts[i].uid))
            m_indexByUid.insert(m_contacts[i].uid, i);
    }
    qsizetype wordCount = 0;
    for (const QStringList& words : m_nameWords) wordCount += words.size();
    m_wordIndex.reserve(size_t(wordCount));
    for (qsizetype i = 0; i < m_contacts.size(); ++i)
        for (const QString& word : m_nameWords[size_t(i)]) m_wordIndex.emplace_back(word, i);
    // Sorting pairs orders by word, then by card position; the binary searches in matchingName
    // depend on it.
    std::sort(m_wordIndex.begin(), m_wordIndex.end());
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
    // A matching card has a word starting with each query word, so the
    // shortest run of the word index among the query words holds every
    // candidate; only those are tried.
    using Entry = std::pair<QString, qsizetype>;
    auto runBegin = m_wordIndex.cbegin();
    auto runEnd = m_wordIndex.cend();
    for (const QString& queryWord : queryWords) {
        // Words sharing a prefix stand side by side in sorted order, starting at the first word
        // not less than the prefix. In "anna", "anton", "bob" the query word "an" gives the run of
        // the first two.
        const auto begin =
            std::lower_bound(m_wordIndex.cbegin(), m_wordIndex.cend(), queryWord,
                             [](const Entry& entry, const QString& word) { return entry.first < word; });
        const auto end = std::partition_point(
            begin, m_wordIndex.cend(), [&](const Entry& entry) { return entry.first.startsWith(queryWord); });
        if (end - begin < runEnd - runBegin) {
            runBegin = begin;
            runEnd = end;
        }
        // No card has a word with this prefix, so no card can match the whole query.
        if (begin == end) return found;
    }
    std::vector<qsizetype> candidates;
    candidates.reserve(size_t(runEnd - runBegin));
    for (auto entry = runBegin; entry != runEnd; ++entry) candidates.push_back(entry->second);
    // The run is in word order and lists a card once per matching word: "Anna Anders" appears
    // twice for "an". Sorting by position restores the source's order and lets unique drop the
    // repeats.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::vector<bool> taken;
    for (const qsizetype i : candidates) {
        const QStringList& words = m_nameWords[size_t(i)];
        if (words.size() < queryWords.size()) continue;
        // A successful assign leaves its marks set, so they are cleared for each card.
        taken.assign(size_t(words.size()), false);
        if (assign(queryWords, 0, words, taken)) found.append(&m_contacts[i]);
    }
    return found;
}

QList<const LocalContact*> LocalContactsSnapshot::members(const LocalContactGroup& group) const {
    QList<const LocalContact*> found;
    // A UID without a card is skipped, and one listed twice gives its card twice.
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

QList<std::pair<const LocalContact*, QString>> LocalContactsSnapshot::addressesContaining(
    const QString& text) const {
    // An empty needle is contained in every address, so it returns them all.
    const QString needle = text::fold(text);
    QList<std::pair<const LocalContact*, QString>> found;
    for (qsizetype i = 0; i < m_contacts.size(); ++i) {
        const QStringList& folded = m_foldedEmails[size_t(i)];
        // The folded address is only searched; the stored one at the same position is returned,
        // which is why foldedEmails must keep the count and order.
        for (qsizetype j = 0; j < folded.size(); ++j)
            if (folded[j].contains(needle)) found.append({&m_contacts[i], m_contacts[i].emails[j]});
    }
    return found;
}

}  // namespace orvu
