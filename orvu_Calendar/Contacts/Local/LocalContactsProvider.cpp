/*
 * Answers the address book queries from whatever snapshot() returns, so a backend supplies a
 * snapshot and inherits the rest. Each query takes the snapshot once and holds it by shared
 * pointer until it returns, so a swap on another thread cannot free the cards being read. The
 * mutex guards the account addresses and the settings pointer, which the setters may replace while
 * a query runs.
 */
#include "orvu_Calendar/Contacts/Local/LocalContactsProvider.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {

LocalContactsProvider::LocalContactsProvider(QObject* parent) : QObject(parent) {}

LocalContactsProvider::~LocalContactsProvider() = default;

void LocalContactsProvider::setAccountAddresses(QStringList accountAddresses) {
    const std::lock_guard lock(m_mutex);
    m_accountAddresses = std::move(accountAddresses);
}

void LocalContactsProvider::setSettings(std::shared_ptr<UserDefaults> settings) {
    const std::lock_guard lock(m_mutex);
    m_settings = std::move(settings);
}

std::shared_ptr<UserDefaults> LocalContactsProvider::settings() const {
    const std::lock_guard lock(m_mutex);
    return m_settings;
}

// The matches are pointers into the snapshot, so the cards are copied into the result before
// `current` lets go of it.
QList<LocalContact> LocalContactsProvider::searchName(const QString& query) const {
    QList<LocalContact> found;
    if (const auto current = snapshot())
        for (const LocalContact* contact : current->matchingName(query)) found.append(*contact);
    return found;
}

std::optional<QList<LocalContact>> LocalContactsProvider::allContacts() const {
    const auto current = snapshot();
    if (!current) return std::nullopt;
    return current->contacts();
}

std::optional<LocalContact> LocalContactsProvider::ownCard() const {
    const auto current = snapshot();
    if (!current) return std::nullopt;
    // Both are copied out under the lock, so the settings lookup and the card scan below run
    // without holding it.
    QStringList accounts;
    std::shared_ptr<UserDefaults> defaults;
    {
        const std::lock_guard lock(m_mutex);
        accounts = m_accountAddresses;
        defaults = m_settings;
    }
    if (defaults) {
        const QString picked = text::trimmed(defaults->string(kOwnCardKey).value_or(QString()));
        if (!picked.isEmpty()) {
            // A pick naming a card that is gone falls back to the accounts.
            if (const LocalContact* card = current->contact(picked)) return *card;
        }
    }
    const LocalContact* only = nullptr;
    // A card counts once however many accounts it carries: two accounts on one card give that
    // card, one account on two cards gives none. Blank addresses are passed over, and with no
    // accounts nothing qualifies.
    for (const LocalContact& contact : current->contacts()) {
        bool carries = false;
        for (const QString& account : accounts)
            if (!text::trimmed(account).isEmpty() && contact.hasAddress(text::trimmed(account))) carries = true;
        if (!carries) continue;
        if (only) return std::nullopt;  // several cards: none is the user's for sure
        only = &contact;
    }
    if (!only) return std::nullopt;
    return *only;
}

QList<LocalContactGroup> LocalContactsProvider::groups() const {
    const auto current = snapshot();
    return current ? current->groups() : QList<LocalContactGroup>{};
}

QList<LocalContact> LocalContactsProvider::groupMembers(const LocalContactGroup& group) const {
    QList<LocalContact> found;
    if (const auto current = snapshot())
        for (const LocalContact* member : current->members(group)) found.append(*member);
    return found;
}

std::optional<QByteArray> LocalContactsProvider::photoData(const QString& uid) const {
    const auto current = snapshot();
    if (!current) return std::nullopt;
    return current->photoData(uid);
}

}  // namespace orvu
