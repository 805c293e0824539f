#pragma once

#include "orvu_Calendar/Contacts/Local/LocalContactsProvider.h"

namespace orvu {

// The default while the user has chosen no address book: restricted, and
// every query empty.
class NoLocalContacts final : public LocalContactsProvider {
    Q_OBJECT
public:
    using LocalContactsProvider::LocalContactsProvider;

    LocalContactsStatus status() const override { return LocalContactsStatus::restricted; }
    QCoro::Task<LocalContactsStatus> requestAccess() override;
    std::shared_ptr<const LocalContactsSnapshot> snapshot() const override { return nullptr; }
};

}  // namespace orvu
