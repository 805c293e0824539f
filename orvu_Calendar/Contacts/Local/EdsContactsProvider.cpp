/*
 * Answers every question with a fixed value: the status is notDetermined, requestAccess returns
 * that status without asking, the snapshot is null and the generation is 0.
 */
#include "orvu_Calendar/Contacts/Local/EdsContactsProvider.h"

namespace orvu {

struct EdsContactsProvider::State {};

EdsContactsProvider::EdsContactsProvider(std::shared_ptr<UserDefaults> settings,
                                         std::function<QCoro::Task<bool>()> askUser, QObject* parent)
    : LocalContactsProvider(parent), m_state(std::make_shared<State>()) {
    Q_UNUSED(askUser);
    setSettings(std::move(settings));
}

EdsContactsProvider::~EdsContactsProvider() = default;

LocalContactsStatus EdsContactsProvider::status() const {
    return LocalContactsStatus::notDetermined;
}

QCoro::Task<LocalContactsStatus> EdsContactsProvider::requestAccess() {
    co_return status();
}

std::shared_ptr<const LocalContactsSnapshot> EdsContactsProvider::snapshot() const {
    // Callers must test for null; the address book queries then return empty lists.
    return nullptr;
}

void EdsContactsProvider::reload() {}

quint64 EdsContactsProvider::generation() const {
    return 0;
}

}  // namespace orvu
