#pragma once

#include <atomic>

#include "orvu_Calendar/Contacts/Local/LocalContactsProvider.h"

namespace orvu::test {

// A provider over a snapshot built in the test, authorised, counting how
// often the snapshot is read (a query that must not open the address book
// leaves the count at zero).
class FixedLocalContacts final : public LocalContactsProvider {
public:
    explicit FixedLocalContacts(QList<LocalContact> contacts, QList<LocalContactGroup> groups = {})
        : m_snapshot(std::make_shared<const LocalContactsSnapshot>(std::move(contacts), std::move(groups),
                                                                   QHash<QString, QByteArray>{})) {}

    LocalContactsStatus status() const override { return LocalContactsStatus::authorized; }
    QCoro::Task<LocalContactsStatus> requestAccess() override { co_return LocalContactsStatus::authorized; }
    std::shared_ptr<const LocalContactsSnapshot> snapshot() const override {
        ++reads;
        return m_snapshot;
    }

    mutable std::atomic<int> reads{0};

private:
    std::shared_ptr<const LocalContactsSnapshot> m_snapshot;
};

// A card with a given and a family name and its addresses.
inline LocalContact card(QString uid, QString given, QString family, QStringList emails) {
    LocalContact contact;
    contact.uid = std::move(uid);
    contact.givenName = std::move(given);
    contact.familyName = std::move(family);
    contact.emails = std::move(emails);
    return contact;
}

}  // namespace orvu::test
