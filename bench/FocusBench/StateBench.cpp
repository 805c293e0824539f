// The focus sync state file: saving a state that knows 10,000 records (their
// archived system fields, a few devices' leases and pending changes) against
// writing the same bytes through AtomicFile alone, so the ratio is what
// encoding and readying the private folder add to the atomic write.

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/Focus/Cloud/CloudRecord.h"
#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuCore/Focus/Cloud/FocusSyncState.h"
#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuFoundation/Text/Hashing.h"

namespace orvu {
namespace {

const Date kNow = Date::fromUnixSeconds(1'772'445'600);  // 2026-03-02 10:00 UTC

// Record names are upper-case UUIDs, as the device identity and the session
// log make them; each record's backend bytes are a SHA-256 change tag.
FocusSyncState stateOf(int records) {
    FocusSyncState state;
    FocusSyncEngineState engine;
    engine.changeToken = QByteArray(96, 't');
    for (int i = 0; i < records; ++i) {
        const QString name = QString::asprintf("%08X-5C2E-4B1A-9D3F-0A1B2C3D4E5F", i);
        CloudRecord record(FocusCloud::kSessionType, name, FocusCloud::kZoneName);
        record.setBackendData(QByteArray::fromHex(text::sha256Hex(name).toLatin1()));
        state.systemFields.emplace(name, record.encodedSystemFields());
        if (i % 200 == 0) engine.pendingChanges.push_back(FocusPendingChange::saveRecord(name));
    }
    state.engineState = std::move(engine);
    state.clearedAt = Date::fromUnixSeconds(1'772'186'400);  // 2026-02-27 10:00 UTC
    for (const char* device :
         {"5B1C3E0A-1111-4A2B-9C3D-0E1F2A3B4C5D", "8F2D4A6B-2222-4C3D-8E4F-1A2B3C4D5E6F"})
        state.presence.emplace(device, PresenceLease::active(device, "linux", kNow));
    return state;
}

void BM_StateSave(benchmark::State& bench) {
    const FocusSyncState state = stateOf(static_cast<int>(bench.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FocusSync/state.json"));
    for (auto _ : bench) state.save(path);
    bench.counters["bytes"] = static_cast<double>(state.encoded().size());
}
BENCHMARK(BM_StateSave)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StateAtomicWrite(benchmark::State& bench) {
    const QByteArray bytes = stateOf(static_cast<int>(bench.range(0))).encoded();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.json"));
    for (auto _ : bench) AtomicFile::write(path, bytes);
    bench.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_StateAtomicWrite)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orvu
