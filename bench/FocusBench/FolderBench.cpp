// The encrypted synced folder: saving 100 records (sealing each and writing
// it by atomic rename) against writing as many files of the same size
// through AtomicFile alone; and fetching over 10,000 record files with
// nothing new and with one changed file against listing and stat'ing them,
// so the ratios are what sealing, the change tags and the diff add to the
// file work a fetch cannot avoid.

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <optional>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "OrvuFoundation/Security/Keychain.h"
#include "orvu_Calendar/Focus/Folder/FocusFolderSetup.h"
#include "orvu_Calendar/Focus/Folder/FolderBackend.h"

namespace orvu {
namespace {

template <typename T>
T runNow(QCoro::Task<T> task) {
    std::optional<T> value;
    auto drive = [&]() -> QCoro::Task<void> { value = co_await std::move(task); };
    QCoro::Task<void> driving = drive();
    while (!value) QCoreApplication::processEvents();
    return std::move(*value);
}

// A session record as the sync sends one: an upper-case UUID name and the
// dozen values of a finished session.
CloudRecord sessionRecord(int index, qint64 focusSeconds) {
    const QString name = QString::asprintf("%08X-5C2E-4B1A-9D3F-0A1B2C3D4E5F", index);
    CloudRecord record(FocusCloud::kSessionType, name, FocusCloud::kZoneName);
    record.setValue(QStringLiteral("startDate"), Date(789296400.0 + index * 1800.0));
    record.setValue(QStringLiteral("endDate"), Date(789296400.0 + index * 1800.0 + 1500.0));
    record.setValue(QStringLiteral("focusSeconds"), focusSeconds);
    record.setValue(QStringLiteral("breakSeconds"), qint64{300});
    record.setValue(QStringLiteral("pauseCount"), qint64{1});
    record.setValue(QStringLiteral("endedEarly"), qint64{0});
    record.setValue(QStringLiteral("deviceID"), QStringLiteral("8F2D4A6B-2222-4C3D-8E4F-1A2B3C4D5E6F"));
    record.setValue(QStringLiteral("calendarKey"), QString(64, u'a'));
    record.setValue(QStringLiteral("title"), QStringLiteral("Write the quarterly report"));
    record.setValue(QStringLiteral("modifiedAt"), Date(789296400.0 + index * 1800.0 + 1500.0));
    return record;
}

// A folder set up by one device, with a second that joined.
struct Folder {
    Folder() {
        const auto created = runNow(FocusFolderSetup(keyringA).create(dir.path()));
        runNow(FocusFolderSetup(keyringB).join(dir.path(), created->setupCode));
        writer = std::make_unique<FolderBackend>(
            FolderBackend::Environment{clock, keyringA, dir.path(), QStringLiteral("DEVICE-A")});
        reader = std::make_unique<FolderBackend>(
            FolderBackend::Environment{clock, keyringB, dir.path(), QStringLiteral("DEVICE-B")});
        runNow(writer->saveZone());
        runNow(reader->saveZone());
    }
    // Saves `count` records, in sends of 500; their tagged copies.
    QList<CloudRecord> fill(int count) {
        QList<CloudRecord> saved;
        for (int first = 0; first < count; first += 500) {
            QList<CloudRecord> batch;
            for (int i = first; i < std::min(count, first + 500); ++i) batch.append(sessionRecord(i, 1500));
            saved.append(runNow(writer->send(batch, {})).saved);
        }
        return saved;
    }

    QTemporaryDir dir;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<InMemoryKeychain> keyringA = makeInMemoryKeychain();
    std::shared_ptr<InMemoryKeychain> keyringB = makeInMemoryKeychain();
    std::unique_ptr<FolderBackend> writer;
    std::unique_ptr<FolderBackend> reader;
};

void BM_FolderSave(benchmark::State& bench) {
    const int count = static_cast<int>(bench.range(0));
    Folder folder;
    QList<CloudRecord> records = folder.fill(count);
    qint64 seconds = 0;
    for (auto _ : bench) {
        for (CloudRecord& record : records) record.setValue(QStringLiteral("focusSeconds"), ++seconds);
        const auto sent = runNow(folder.writer->send(records, {}));
        if (sent.saved.size() != count) bench.SkipWithError("a save failed");
        records = sent.saved;
    }
}
BENCHMARK(BM_FolderSave)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same number of files of the same size, written by atomic rename.
void BM_FolderAtomicWrite(benchmark::State& bench) {
    const int count = static_cast<int>(bench.range(0));
    Folder folder;
    folder.fill(1);
    const QString type =
        folder.dir.path() + QStringLiteral("/orvu-focus/devices/DEVICE-A/records/FocusSession");
    const QByteArray bytes(QFileInfo(QDir(type).entryInfoList(QDir::Files).first()).size(), 'x');
    for (auto _ : bench)
        for (int i = 0; i < count; ++i) AtomicFile::write(type + QString::asprintf("/%08X.rec", i), bytes);
}
BENCHMARK(BM_FolderAtomicWrite)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FolderFetch(benchmark::State& bench) {
    const int count = static_cast<int>(bench.range(0));
    Folder folder;
    folder.fill(count);
    QByteArray token = runNow(folder.reader->fetchChanges({})).token;
    for (auto _ : bench) {
        const auto fetched = runNow(folder.reader->fetchChanges(token));
        if (!fetched.modified.isEmpty()) bench.SkipWithError("a change with nothing new");
        token = fetched.token;
    }
}
BENCHMARK(BM_FolderFetch)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One record changed by the other device between fetches (not timed).
void BM_FolderFetchOneChange(benchmark::State& bench) {
    const int count = static_cast<int>(bench.range(0));
    Folder folder;
    QList<CloudRecord> records = folder.fill(count);
    QByteArray token = runNow(folder.reader->fetchChanges({})).token;
    qint64 seconds = 0;
    int index = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        CloudRecord& record = records[index++ % count];
        record.setValue(QStringLiteral("focusSeconds"), ++seconds);
        record = runNow(folder.writer->send({record}, {})).saved.at(0);
        bench.ResumeTiming();
        const auto fetched = runNow(folder.reader->fetchChanges(token));
        if (fetched.modified.size() != 1) bench.SkipWithError("not the one change");
        token = fetched.token;
    }
}
BENCHMARK(BM_FolderFetchOneChange)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// What every fetch must do at least: list the record files and stat each.
void BM_FolderListStat(benchmark::State& bench) {
    const int count = static_cast<int>(bench.range(0));
    Folder folder;
    folder.fill(count);
    const QString devices = folder.dir.path() + QStringLiteral("/orvu-focus/devices");
    for (auto _ : bench) {
        qint64 bytes = 0;
        for (const QString& device : QDir(devices).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString records = devices + u'/' + device + QStringLiteral("/records");
            for (const QString& type : QDir(records).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const QString folderPath = records + u'/' + type;
                for (const QString& file : QDir(folderPath).entryList(QDir::Files)) {
                    const QFileInfo info(folderPath + u'/' + file);
                    bytes += info.size() + info.lastModified().toMSecsSinceEpoch() % 2;
                }
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_FolderListStat)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orvu
