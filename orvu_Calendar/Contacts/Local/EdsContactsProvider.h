#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>

#include "orvu_Calendar/Contacts/Local/LocalContactsProvider.h"

namespace orvu {

// The desktop address books of Evolution Data Server, through libebook.
// A worker thread with its own GLib main context opens every enabled
// address book, reads its cards into one snapshot and reads again on the
// books' change signals; the main thread never waits for it. The same
// limits as the vCard folder hold (50,000 cards, malformed cards skipped).
//
// Access as for the vCard folder: the user's recorded answer, and
// restricted while no address book can be reached.
class EdsContactsProvider final : public LocalContactsProvider {
    Q_OBJECT
public:
    EdsContactsProvider(std::shared_ptr<UserDefaults> settings, std::function<QCoro::Task<bool>()> askUser = {},
                        QObject* parent = nullptr);
    ~EdsContactsProvider() override;

    LocalContactsStatus status() const override;
    QCoro::Task<LocalContactsStatus> requestAccess() override;
    std::shared_ptr<const LocalContactsSnapshot> snapshot() const override;

    // Reads the address books again now.
    void reload();
    quint64 generation() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

}  // namespace orvu
