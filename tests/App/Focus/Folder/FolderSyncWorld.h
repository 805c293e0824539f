// Two computers syncing focus sessions over one synced folder: each device
// has its own local copy of the folder, its own keyring and FolderBackend,
// and a seeded FolderCopier plays the sync program between the copies.
// Device A set the folder up; the copier brought it to B's copy and B
// joined with the setup code.
//
//   FolderSyncWorld world(seed, clock);
//   FocusSyncDevice a(dir.filePath("a"), world.backend(0), clock);
//   ...
//   syncQuietly(world, {&a, &b}, *clock);
#pragma once

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <random>

#include "Support/FocusSyncDevices.h"
#include "Support/FolderCopier.h"
#include "tests/App/Focus/Folder/FolderWorld.h"

namespace orvu::test {

class FolderSyncWorld final : public FocusSyncWorld {
public:
    FolderSyncWorld(unsigned seed, std::shared_ptr<ManualClock> clock)
        : m_folders(m_copyA.path(), m_copyB.path(), std::move(clock)),
          m_copier(m_copyA.path(), m_copyB.path(), seed),
          m_random(seed) {
        m_copier.settle();
        if (m_folders.created) m_joined = joinB(m_folders.created->setupCode);
    }

    FocusCloudBackend& backend(int index) override { return index == 0 ? *m_folders.a : *m_folders.b; }
    // The copier makes some progress, as a sync program does between two
    // looks of the devices: now and then it settles, else a few steps.
    void carry() override {
        if (!m_carrying) return;
        m_copier.scan();
        if (m_random() % 4 == 0) {
            m_copier.settle();
            return;
        }
        for (unsigned steps = m_random() % 4; steps > 0; --steps) m_copier.step();
    }
    void settle() override {
        if (m_carrying) m_copier.settle();
    }

    // While not carrying, the copies drift apart (a sync program stopped).
    void setCarrying(bool carrying) { m_carrying = carrying; }
    FocusFolderSetup::JoinResult joinB(const QString& setupCode) {
        return run(FocusFolderSetup(m_folders.keyringB).join(m_folders.pathB, setupCode));
    }

    bool isSetUp() const { return m_joined == FocusFolderSetup::JoinResult::joined; }
    FolderWorld& folders() { return m_folders; }
    FolderCopier& copier() { return m_copier; }
    // The folder's root on each device's copy.
    QString rootOf(int index) const {
        return FocusFolderSetup::rootOf(index == 0 ? m_folders.pathA : m_folders.pathB);
    }

private:
    QTemporaryDir m_copyA;
    QTemporaryDir m_copyB;
    FolderWorld m_folders;
    FolderCopier m_copier;
    std::mt19937 m_random;
    std::optional<FocusFolderSetup::JoinResult> m_joined;
    bool m_carrying = true;
};

}  // namespace orvu::test
