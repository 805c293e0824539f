// Two devices over one synced focus folder in a temporary directory: device
// A set it up, device B joined with the setup code; each has its own
// keyring and FolderBackend on one manual clock.
#pragma once

#include <QtCore/QTemporaryDir>
#include <memory>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "OrvuFoundation/Security/Keychain.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Focus/Folder/FocusFolderSetup.h"
#include "orvu_Calendar/Focus/Folder/FolderBackend.h"

namespace orvu::test {

struct FolderWorld {
    static inline const QString kDeviceA = QStringLiteral("DEVICE-A");
    static inline const QString kDeviceB = QStringLiteral("DEVICE-B");

    // `folderB` empty: both devices see one folder. `useClock` absent: a
    // manual clock of the world's own.
    explicit FolderWorld(QString folderA = {}, QString folderB = {},
                         std::shared_ptr<ManualClock> useClock = nullptr) {
        if (useClock) clock = std::move(useClock);
        pathA = folderA.isEmpty() ? synced.path() : folderA;
        pathB = folderB.isEmpty() ? pathA : folderB;
        created = test::run(FocusFolderSetup(keyringA).create(pathA));
        if (created && pathB == pathA)
            joined = test::run(FocusFolderSetup(keyringB).join(pathB, created->setupCode));
        a = makeBackend(keyringA, pathA, kDeviceA);
        b = makeBackend(keyringB, pathB, kDeviceB);
    }

    std::unique_ptr<FolderBackend> makeBackend(std::shared_ptr<Keychain> keyring, const QString& folder,
                                               const QString& device) {
        return std::make_unique<FolderBackend>(
            FolderBackend::Environment{clock, std::move(keyring), folder, device});
    }
    QString root() const { return FocusFolderSetup::rootOf(pathA); }
    QString recordsOf(const QString& device) const {
        return root() + QStringLiteral("/devices/") + device + QStringLiteral("/records");
    }

    QTemporaryDir synced;
    QString pathA;
    QString pathB;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<InMemoryKeychain> keyringA = makeInMemoryKeychain();
    std::shared_ptr<InMemoryKeychain> keyringB = makeInMemoryKeychain();
    std::optional<FocusFolderSetup::Created> created;
    std::optional<FocusFolderSetup::JoinResult> joined;
    std::unique_ptr<FolderBackend> a;
    std::unique_ptr<FolderBackend> b;
};

}  // namespace orvu::test
