#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>

#include "orvu_Calendar/Contacts/Local/LocalContactsProvider.h"

namespace orvu {

// The cards of a folder of .vcf files the user chose (one that a CardDAV
// sync program keeps, say). A worker reads the folder into a snapshot at
// start and again whenever the folder or one of its files changes; the
// snapshot is swapped whole. Files over 1 MiB are read up to that size and
// at most 50,000 cards are taken, each with a warning; malformed cards are
// skipped; symbolic links are not followed; photo URLs are never fetched.
//
// Access: not determined until the settings record the user's answer
// (kAccessKey), denied when refused, authorised when granted and the folder
// can be read (restricted when it cannot).
class VCardFolderProvider final : public LocalContactsProvider {
    Q_OBJECT
public:
    static constexpr qint64 kMaximumFileBytes = 1024 * 1024;
    static constexpr qsizetype kMaximumCards = 50000;

    // `askUser` puts Orvu's consent question and answers whether the user
    // agreed; without one requestAccess leaves the status as it is.
    VCardFolderProvider(QString folder, std::shared_ptr<UserDefaults> settings,
                        std::function<QCoro::Task<bool>()> askUser = {}, QObject* parent = nullptr);
    ~VCardFolderProvider() override;

    LocalContactsStatus status() const override;
    QCoro::Task<LocalContactsStatus> requestAccess() override;
    std::shared_ptr<const LocalContactsSnapshot> snapshot() const override;

    QString folder() const;
    // Reads the folder again now (the watcher does this on a change).
    void reload();
    // How many reads have finished (each swaps the snapshot), for callers
    // that wait for a change to be seen.
    quint64 generation() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

}  // namespace orvu
