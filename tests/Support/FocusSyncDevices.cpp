/*
 * Simulates several computers that sync focus sessions, all inside one test process. A device
 * keeps its store, defaults, presence and id for its whole life, while the sync and its state
 * writer last from launch() to quit(), so a restart goes on from what was kept. Changes are saved
 * in the store before a running sync hears of them. syncQuietly() then drives the devices in turn,
 * moving the shared manual clock and the world forward around their requests.
 */
#include "Support/FocusSyncDevices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuCore/Focus/Cloud/FocusSyncStateWriter.h"
#include "OrvuCore/Focus/FocusSessionStore.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Focus/CrossDevicePresence.h"
#include "orvu_Calendar/Focus/FocusCloudSync.h"

namespace orvu::test {

FakeFocusSyncWorld::FakeFocusSyncWorld()
    : m_server(std::make_unique<FakeCloudServer>(FocusCloud::kZoneName)) {}

// The backends are declared after the server, so they are destroyed before the server they were
// made over.
FakeFocusSyncWorld::~FakeFocusSyncWorld() = default;

FocusCloudBackend& FakeFocusSyncWorld::backend(int index) {
    // Backends are made on first use together with the lower ones still lacking: backend(2) on a
    // new world makes three. Each sits behind its own pointer, so a reference handed out earlier
    // stays valid when the vector grows.
    while (static_cast<int>(m_backends.size()) <= index)
        m_backends.push_back(std::make_unique<FakeCloudBackend>(*m_server));
    return *m_backends[static_cast<std::size_t>(index)];
}

FocusSyncDevice::FocusSyncDevice(QString folder, FocusCloudBackend& backend,
                                 std::shared_ptr<ManualClock> clock)
    : m_folder(std::move(folder)),
      m_backend(backend),
      m_clock(std::move(clock)),
      m_defaults(UserDefaults::inMemory()) {
    // SQLite creates a missing file but not a missing folder, so the folder comes first. The clock
    // argument was moved into m_clock above, so the body has to use the member.
    QDir().mkpath(m_folder);
    m_container = OrvuModelContainerFactory::makePersistentContainer(
        m_folder + QStringLiteral("/store.sqlite"), m_clock->now());
    m_context = std::make_unique<ModelContext>(m_container);
    // The id is read through the same defaults that launch() hands to the sync. They belong to the
    // device, so quitting does not lose them.
    m_id = FocusDeviceIdentity::current(QString::fromLatin1(FocusDeviceIdentity::kPlatform), *m_defaults).id;
    CrossDevicePresence::Environment presence;
    presence.clock = m_clock;
    presence.ownDeviceID = m_id;
    m_presence = std::make_unique<CrossDevicePresence>(std::move(presence));
}

FocusSyncDevice::~FocusSyncDevice() {
    // The sync was given plain pointers to the backend, the presence and the context, so it must
    // end while they still exist.
    quit();
}

QString FocusSyncDevice::statePath() const {
    return m_folder + QStringLiteral("/FocusSync/state.json");
}

void FocusSyncDevice::launch() {
    // A second launch keeps the running sync, which lets start() call this whether or not launch()
    // came before.
    if (m_sync) return;
    FocusCloudSync::Environment environment;
    environment.clock = m_clock;
    environment.defaults = m_defaults;
    environment.statePath = statePath();
    environment.backend = &m_backend;
    environment.presence = m_presence.get();
    m_writer = std::make_shared<FocusSyncStateWriter>();
    environment.writer = m_writer;
    environment.requestWidgetExport = [this] { ++m_exports; };
    m_sync = std::make_unique<FocusCloudSync>(std::move(environment));
}

void FocusSyncDevice::start() {
    launch();
    m_sync->start(m_context.get());
    // Handles the events posted by the start, because nothing here runs a Qt event loop.
    QCoreApplication::processEvents();
}

void FocusSyncDevice::quit() {
    m_sync.reset();
    // The writer goes with the launch, finishing its writes, so the next
    // launch reads what this one wrote.
    m_writer.reset();
}

void FocusSyncDevice::restart() {
    quit();
    start();
}

FocusSessionRecord FocusSyncDevice::record(const QString& name, Date start, qint64 focusSeconds) {
    FocusSessionRecord record;
    record.recordName = name;
    record.startDate = start;
    record.endDate = start.addingSeconds(static_cast<double>(focusSeconds));
    record.focusSeconds = focusSeconds;
    record.breakSeconds = 0;
    record.taskGoogleID = QStringLiteral("task-1");
    record.taskListGoogleID = QStringLiteral("list-1");
    record.blockEventID = QStringLiteral("block-1");
    record.calendarID = QStringLiteral("primary");
    record.deviceID = m_id;
    record.devicePlatform = QString::fromLatin1(FocusDeviceIdentity::kPlatform);
    // The stamp is the manual clock's, so two records made without advancing it carry the same
    // time.
    record.modifiedAt = m_clock->now();
    write(record);
    return record;
}

void FocusSyncDevice::write(const FocusSessionRecord& record) {
    FocusSessionStore::upsert(record, *m_context);
    m_context->save();
    // Without a running sync the row is only stored; nothing here queues it for a later launch.
    if (m_sync) m_sync->sessionsPersisted({record});
}

QStringList FocusSyncDevice::clear() {
    // The names must be read before the clearing, which leaves no live rows to list. One reading
    // of the clock then serves both the store and the sync.
    const QStringList names = FocusSessionStore::liveRecordNames(*m_context);
    const Date now = m_clock->now();
    FocusSessionStore::clearHistory(*m_context, now);
    m_context->save();
    if (m_sync) m_sync->historyCleared(names, now);
    return names;
}

std::map<QString, FocusSessionRecord> FocusSyncDevice::live() const {
    std::map<QString, FocusSessionRecord> out;
    for (const auto& [name, record] : rows())
        if (!record.isTombstone) out.emplace(name, record);
    return out;
}

std::vector<FocusSessionRecord> FocusSyncDevice::ownLive() const {
    std::vector<FocusSessionRecord> own;
    // The map is ordered by name, so the returned list is too.
    for (const auto& [name, record] : live())
        if (record.deviceID == m_id) own.push_back(record);
    return own;
}

std::map<QString, FocusSessionRecord> FocusSyncDevice::rows() const {
    std::map<QString, FocusSessionRecord> out;
    // emplace keeps the first row of a name; a second row with that name would not show in the
    // result.
    for (const std::shared_ptr<FocusSession>& row : m_context->fetch<FocusSession>())
        out.emplace(row->recordName(), row->record());
    return out;
}

void syncQuietly(FocusSyncWorld& world, const std::vector<FocusSyncDevice*>& devices, ManualClock& clock,
                 int rounds) {
    for (int round = 0; round < rounds; ++round) {
        // Past the longest back-off, so every retry is due.
        clock.advance(FocusSyncEngine::kMaxBackOff + std::chrono::seconds(1));
        // With 6 rounds, rounds 4 and 5 settle; with 1 or 2, every round does.
        const bool settling = round + 2 >= rounds;
        for (FocusSyncDevice* device : devices) {
            // sync() dereferences a null pointer on a device that has quit, so isRunning() has to
            // be asked first.
            if (!device->isRunning() || !device->sync().engine()) continue;
            settling ? world.settle() : world.carry();
            QCoreApplication::processEvents();
            run(device->sync().engine()->sendChanges());
            // Moving the world again after the send lets a later device in this round find what
            // this one has just written.
            settling ? world.settle() : world.carry();
            QCoreApplication::processEvents();
            run(device->sync().engine()->fetchChanges());
            QCoreApplication::processEvents();
        }
    }
    // The state files follow.
    clock.advance(FocusCloudSync::kStateSaveDelay + std::chrono::seconds(1));
}

}  // namespace orvu::test
