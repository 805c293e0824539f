/*
 * Keeps the folder path in a State held by shared pointer and hands the settings to the base
 * class, which looks up the user's picked card in them. snapshot() gives null, so the inherited
 * queries return their empty answers, and requestAccess() passes on what status() says.
 */
#include "orvu_Calendar/Contacts/Local/VCardFolderProvider.h"

namespace orvu {

struct VCardFolderProvider::State {
    QString folder;
};

VCardFolderProvider::VCardFolderProvider(QString folder, std::shared_ptr<UserDefaults> settings,
                                         std::function<QCoro::Task<bool>()> askUser, QObject* parent)
    : LocalContactsProvider(parent), m_state(std::make_shared<State>()) {
    Q_UNUSED(askUser);
    m_state->folder = std::move(folder);
    setSettings(std::move(settings));
}

VCardFolderProvider::~VCardFolderProvider() = default;

LocalContactsStatus VCardFolderProvider::status() const {
    return LocalContactsStatus::notDetermined;
}

QCoro::Task<LocalContactsStatus> VCardFolderProvider::requestAccess() {
    co_return status();
}

std::shared_ptr<const LocalContactsSnapshot> VCardFolderProvider::snapshot() const {
    return nullptr;
}

QString VCardFolderProvider::folder() const {
    return m_state->folder;
}

void VCardFolderProvider::reload() {}

quint64 VCardFolderProvider::generation() const {
    return 0;
}

}  // namespace orvu
