// Two (or more) computers syncing focus sessions in one process: each
// device has its own store file, defaults, presence registry and
// FocusCloudSync, and talks to a backend of a FocusSyncWorld. A world is
// made by a factory, so the same scenarios run over every backend: the fake
// one shares a FakeCloudServer (carry() does nothing), a backend over a
// synced folder moves the files between the devices in carry().
//
//   FakeFocusSyncWorld world;
//   FocusSyncDevice a(folder.filePath("a"), world.backend(0), clock);
//   a.launch(); a.start();
//   a.record(QStringLiteral("S1"), start, 1500);
//   syncQuietly(world, {&a, &b}, *clock);
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "OrvuCore/Focus/FocusSession.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "Support/FakeCloudBackend.h"

namespace orvu {
class CrossDevicePresence;
class FocusCloudBackend;
class FocusCloudSync;
class FocusSyncStateWriter;
class ModelContainer;
class ModelContext;
class UserDefaults;
}  // namespace orvu

namespace orvu::test {

class FocusSyncWorld {
public:
    virtual ~FocusSyncWorld() = default;
    // The backend of device `index` (0, 1, …); lives as long as the world.
    virtual FocusCloudBackend& backend(int index) = 0;
    // Moves some of what the devices wrote to where the others read it (a
    // backend that delays may carry only part of it).
    virtual void carry() {}
    // Moves all of it.
    virtual void settle() { carry(); }
};
using FocusSyncWorldFactory = std::function<std::unique_ptr<FocusSyncWorld>()>;

// The in-memory server shared by two devices.
class FakeFocusSyncWorld final : public FocusSyncWorld {
public:
    FakeFocusSyncWorld();
    ~FakeFocusSyncWorld() override;
    FocusCloudBackend& backend(int index) override;
    FakeCloudServer& server() { return *m_server; }

private:
    std::unique_ptr<FakeCloudServer> m_server;
    std::vector<std::unique_ptr<FakeCloudBackend>> m_backends;
};

class FocusSyncDevice {
public:
    // `folder` holds the store file and the state file; it must exist.
    FocusSyncDevice(QString folder, FocusCloudBackend& backend, std::shared_ptr<ManualClock> clock);
    ~FocusSyncDevice();
    FocusSyncDevice(const FocusSyncDevice&) = delete;
    FocusSyncDevice& operator=(const FocusSyncDevice&) = delete;

    // Makes the sync (not started yet), as a launch does.
    void launch();
    void start();
    // Ends the sync as quitting does: a waiting state write is written and
    // the writes asked for are finished.
    void quit();
    void restart();

    FocusCloudSync& sync() const { return *m_sync; }
    bool isRunning() const { return m_sync != nullptr; }
    ModelContext& context() const { return *m_context; }
    CrossDevicePresence& presence() const { return *m_presence; }
    const QString& id() const { return m_id; }
    QString statePath() const;
    // Widget exports the sync asked for so far.
    int exports() const { return m_exports; }

    // A session recorded here (with task, list, block and calendar ids, which
    // never travel), saved and handed to the sync like the session log does.
    FocusSessionRecord record(const QString& name, Date start, qint64 focusSeconds);
    // Writes a (later) snapshot of a session as the session log does: into
    // the store, saved, and handed to the sync when it runs.
    void write(const FocusSessionRecord& record);
    // Clears the history as the session log does: every live row becomes a
    // tombstone, the store is saved, and the sync is told the names. Returns them.
    QStringList clear();

    // The live sessions of the store, by name.
    std::map<QString, FocusSessionRecord> live() const;
    // The live sessions this device recorded itself, by name.
    std::vector<FocusSessionRecord> ownLive() const;
    // Every row, tombstones too.
    std::map<QString, FocusSessionRecord> rows() const;

private:
    QString m_folder;
    FocusCloudBackend& m_backend;
    std::shared_ptr<ManualClock> m_clock;
    std::shared_ptr<UserDefaults> m_defaults;
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_context;
    std::shared_ptr<FocusSyncStateWriter> m_writer;
    std::unique_ptr<CrossDevicePresence> m_presence;
    std::unique_ptr<FocusCloudSync> m_sync;
    QString m_id;
    int m_exports = 0;
};

// Sends and fetches on every running device, round after round, past any
// back-off, until the devices are quiet (nothing pending, nothing new). The
// world carries between the requests; in the last two rounds it settles, so
// a world that delays still converges.
void syncQuietly(FocusSyncWorld& world, const std::vector<FocusSyncDevice*>& devices, ManualClock& clock,
                 int rounds = 6);

}  // namespace orvu::test
