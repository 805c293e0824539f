#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusSessionStore.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "Support/ChildProcess.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"

namespace orvu {
namespace {

constexpr double kPhaseSeconds = 1500;
// The child of the crash case: the folder holding its store and defaults.
constexpr const char* kChildFolderVariable = "ORVU_FOCUS_LOG_CHILD_FOLDER";

const Date kStart = Date(800'000'000);

FocusObservation runningFocus(Date deadline) {
    FocusObservation observation;
    observation.isRunning = true;
    observation.deadline = deadline;
    return observation;
}

FocusObservation checkInAfterFocus() {
    FocusObservation observation;
    observation.checkInEndedBreak = false;
    return observation;
}

FocusObservation ready() {
    FocusObservation observation;
    observation.isReady = true;
    return observation;
}

// Every row of the store file, tombstones too, as a context of its own reads it.
std::map<QString, FocusSessionRecord> storedRows(ModelContainer& container) {
    auto reader = container.makeContext();
    std::map<QString, FocusSessionRecord> rows;
    for (const auto& row : reader->fetch<FocusSession>()) rows.emplace(row->recordName(), row->record());
    return rows;
}

// Makes the store refuse the given statements on the session table (through
// a connection of its own, as a full disk or a broken file would) until
// allowWrites().
void refuseWrites(const QString& path, const QStringList& operations) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    std::string sql;
    for (const QString& operation : operations)
        sql += QStringLiteral(
                   "CREATE TRIGGER refuse_%1 BEFORE %1 ON \"FocusSession\" "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                   .arg(operation)
                   .toStdString();
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

void allowWrites(const QString& path, const QStringList& operations) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    std::string sql;
    for (const QString& operation : operations)
        sql += QStringLiteral("DROP TRIGGER refuse_%1;").arg(operation).toStdString();
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK);
}

// A log over a real store file and a real defaults file, with its hooks
// noted in the order they ran.
class FocusSessionLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        openStore();
        m_log = makeLog();
    }

    QString storePath() const { return m_folder.filePath(QStringLiteral("store.sqlite")); }
    QString defaultsPath() const { return m_folder.filePath(QStringLiteral("standard.json")); }

    void openStore() {
        m_container = OrvuModelContainerFactory::makePersistentContainer(storePath(), kStart);
        m_context = m_container->makeContext();
    }

    std::unique_ptr<FocusSessionLog> makeLog() {
        auto log = std::make_unique<FocusSessionLog>(m_defaults, m_clock);
        log->setDidWrite([this] { m_calls << QStringLiteral("didWrite"); });
        log->setDidPersist([this](const QList<FocusSessionRecord>& records) {
            m_calls << QStringLiteral("didPersist");
            m_persisted.push_back(records);
        });
        log->setDidClear([this](const QStringList& names) {
            m_calls << QStringLiteral("didClear");
            m_cleared.push_back(names);
        });
        return log;
    }

    // Starts a focus phase of 1500 s at `at`, as the timer's observation does.
    void startFocus(Date at) {
        m_phaseDeadline = at.addingSeconds(kPhaseSeconds);
        m_log->commit(m_log->recorder().observe(runningFocus(m_phaseDeadline), m_log->device().id,
                                                m_log->device().platform, at));
    }
    // The timer's periodic snapshot of the running phase.
    FocusSessionRecord snapshot(Date at) {
        const std::optional<FocusSessionRecord> current = m_log->recorder().current(at);
        EXPECT_TRUE(current.has_value());
        m_log->commit({*current});
        return *current;
    }
    QList<FocusSessionRecord> observe(const FocusObservation& observation, Date at) {
        QList<FocusSessionRecord> records =
            m_log->recorder().observe(observation, m_log->device().id, m_log->device().platform, at);
        m_log->commit(records);
        return records;
    }

    // The recorder as the defaults file holds it.
    std::optional<FocusSessionRecorder> storedRecorder() const {
        const auto data = m_defaults->data(QString::fromLatin1(FocusSessionLog::kRecorderKey));
        if (!data) return std::nullopt;
        return FocusSessionRecorder::fromJson(json::parse(*data));
    }

    QTemporaryDir m_folder;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(kStart.addingSeconds(86'400));
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::atPath(defaultsPath());
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_context;
    std::unique_ptr<FocusSessionLog> m_log;
    Date m_phaseDeadline;
    QStringList m_calls;
    std::vector<QList<FocusSessionRecord>> m_persisted;
    std::vector<QStringList> m_cleared;
};

TEST_F(FocusSessionLogTest,
       CommitsBeforeAContextOnlyKeepTheRecorderAndTheHandOverWritesTheLatestOfEachInOneSave) {
    startFocus(kStart);
    EXPECT_EQ(storedRecorder(), m_log->recorder());
    snapshot(kStart.addingSeconds(60));
    // Stopped early and ready: the first session is finished.
    const QList<FocusSessionRecord> finished = observe(ready(), kStart.addingSeconds(600));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(storedRecorder(), FocusSessionRecorder());

    startFocus(kStart.addingSeconds(900));
    const QString second = m_log->recorder().draft()->recordName;
    snapshot(kStart.addingSeconds(960));
    const FocusSessionRecord latest = snapshot(kStart.addingSeconds(1020));
    EXPECT_EQ(storedRecorder(), m_log->recorder());

    EXPECT_TRUE(m_calls.isEmpty());
    EXPECT_TRUE(storedRows(*m_container).empty());
    ASSERT_EQ(m_log->staged().size(), 2u);

    m_log->setModelContext(m_context.get());
    EXPECT_EQ(m_calls, (QStringList{QStringLiteral("didWrite"), QStringLiteral("didPersist")}));
    ASSERT_EQ(m_persisted.size(), 1u);
    EXPECT_EQ(m_persisted[0], (QList<FocusSessionRecord>{finished[0], latest}));
    const auto rows = storedRows(*m_container);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(finished[0].recordName), finished[0]);
    EXPECT_EQ(rows.at(second), latest);
    EXPECT_EQ(rows.at(second).focusSeconds, 120);
    EXPECT_TRUE(m_log->staged().empty());
}

TEST_F(FocusSessionLogTest, ACommitOfRecordsTooShortToKeepStillRewritesTheRecorderAndWritesNothing) {
    m_log->setModelContext(m_context.get());
    startFocus(kStart);
    const FocusSessionRecorder afterStart = m_log->recorder();
    EXPECT_EQ(storedRecorder(), afterStart);
    snapshot(kStart.addingSeconds(9));  // 9 s: not worth keeping
    EXPECT_TRUE(m_calls.isEmpty());
    EXPECT_TRUE(storedRows(*m_container).empty());
    m_log->recorder().markDistracted(kStart.addingSeconds(9));
    m_log->commit({});
    EXPECT_NE(storedRecorder(), afterStart);
    EXPECT_EQ(storedRecorder(), m_log->recorder());
}

TEST_F(FocusSessionLogTest, ASnapshotLeavesAnUnchangedRecorderUnwrittenAndItStillCarriesOverARelaunch) {
    m_log->setModelContext(m_context.get());
    startFocus(kStart);
    const FocusSessionRecorder running = m_log->recorder();
    // The file as the start left it, then gone from disk behind the suite's
    // back: any write of the suite makes it again.
    const QString asStarted = m_folder.filePath(QStringLiteral("as-started.json"));
    ASSERT_TRUE(QFile::copy(defaultsPath(), asStarted));
    ASSERT_TRUE(QFile::remove(defaultsPath()));
    const FocusSessionRecord first = snapshot(kStart.addingSeconds(60));
    snapshot(kStart.addingSeconds(120));
    EXPECT_FALSE(QFile::exists(defaultsPath())) << "an unchanged recorder was written again";
    EXPECT_EQ(m_log->recorder(), running);
    EXPECT_EQ(storedRows(*m_container).at(first.recordName).focusSeconds, 120);

    // A relaunch over the file the start wrote goes on counting the same session.
    ASSERT_TRUE(QFile::rename(asStarted, defaultsPath()));
    m_defaults->reload();
    m_log = makeLog();
    m_log->setModelContext(m_context.get());
    EXPECT_EQ(m_log->recorder(), running);
    ASSERT_TRUE(QFile::remove(defaultsPath()));
    const FocusSessionRecord later = snapshot(kStart.addingSeconds(180));
    EXPECT_EQ(later.recordName, first.recordName);
    EXPECT_EQ(later.focusSeconds, 180);
    EXPECT_EQ(storedRows(*m_container).at(first.recordName), later);
    EXPECT_FALSE(QFile::exists(defaultsPath()));
}

TEST_F(FocusSessionLogTest, ASnapshotRewritesTheRecorderWhenItsStoredValueChangedSinceItWasWritten) {
    const struct {
        const char* what;
        std::function<void(UserDefaults&)> change;
    } cases[] = {
        {"removed",
         [](UserDefaults& defaults) { defaults.remove(QString::fromLatin1(FocusSessionLog::kRecorderKey)); }},
        {"replaced by an idle recorder",
         [](UserDefaults& defaults) {
             defaults.set(QString::fromLatin1(FocusSessionLog::kRecorderKey),
                          QVariant(json::encode(FocusSessionRecorder().toJson())));
         }},
        {"replaced by bytes that do not decode",
         [](UserDefaults& defaults) {
             defaults.set(QString::fromLatin1(FocusSessionLog::kRecorderKey), QVariant(QByteArray("{")));
         }},
    };
    m_log->setModelContext(m_context.get());
    startFocus(kStart);
    int minute = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*m_defaults);
        snapshot(kStart.addingSeconds(60 * minute++));
        EXPECT_EQ(storedRecorder(), m_log->recorder());
    }
}

TEST_F(FocusSessionLogTest, AFailedSaveKeepsTheStageAndTheNextCommitWritesBothInOneSave) {
    m_log->setModelContext(m_context.get());
    startFocus(kStart);
    const FocusSessionRecord written = snapshot(kStart.addingSeconds(120));
    ASSERT_EQ(m_persisted.size(), 1u);

    refuseWrites(storePath(), {QStringLiteral("INSERT"), QStringLiteral("UPDATE")});
    const QList<FocusSessionRecord> finished = observe(ready(), kStart.addingSeconds(300));
    startFocus(kStart.addingSeconds(400));
    snapshot(kStart.addingSeconds(460));
    EXPECT_EQ(m_persisted.size(), 1u) << "a failed write calls no hook";
    EXPECT_EQ(m_calls.size(), 2);
    EXPECT_FALSE(m_context->hasChanges()) << "nothing of the failed write stays unsaved in the context";
    EXPECT_EQ(m_log->staged().size(), 2u);
    auto rows = storedRows(*m_container);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.at(written.recordName), written);

    allowWrites(storePath(), {QStringLiteral("INSERT"), QStringLiteral("UPDATE")});
    const FocusSessionRecord second = snapshot(kStart.addingSeconds(520));
    ASSERT_EQ(m_persisted.size(), 2u);
    EXPECT_EQ(m_persisted[1], (QList<FocusSessionRecord>{finished[0], second}));
    EXPECT_EQ(m_calls.size(), 4);
    rows = storedRows(*m_container);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(finished[0].recordName), finished[0]);
    EXPECT_EQ(rows.at(second.recordName), second);
    EXPECT_TRUE(m_log->staged().empty());
}

TEST_F(FocusSessionLogTest, AClearedSessionStaysATombstoneAndOneNeverWrittenGetsANewRow) {
    m_log->setModelContext(m_context.get());
    startFocus(kStart);
    const FocusSessionRecord written = snapshot(kStart.addingSeconds(120));

    const FocusSessionLog::ClearResult result = m_log->clearHistory();
    EXPECT_TRUE(result.succeeded);
    EXPECT_EQ(result.cleared, 1);
    EXPECT_TRUE(result.errorDescription().isEmpty());
    ASSERT_EQ(m_cleared.size(), 1u);
    EXPECT_EQ(m_cleared[0], QStringList{written.recordName});
    EXPECT_EQ(m_calls.mid(2), (QStringList{QStringLiteral("didWrite"), QStringLiteral("didClear")}));

    // The open session goes on; its row stays deleted with its old values.
    snapshot(kStart.addingSeconds(180));
    FocusSessionRecord tombstone = written;
    tombstone.isTombstone = true;
    tombstone.modifiedAt = m_clock->now();
    EXPECT_EQ(storedRows(*m_container).at(written.recordName), tombstone);
    observe(ready(), kStart.addingSeconds(240));
    EXPECT_EQ(storedRows(*m_container).at(written.recordName), tombstone);

    // A session whose first write failed, cleared meanwhile (its failed write
    // dropped with the history), is written as a new live row later.
    refuseWrites(storePath(), {QStringLiteral("INSERT")});
    startFocus(kStart.addingSeconds(400));
    const QString unwritten = m_log->recorder().draft()->recordName;
    snapshot(kStart.addingSeconds(460));
    ASSERT_EQ(m_log->staged().size(), 1u);
    const FocusSessionLog::ClearResult second = m_log->clearHistory();
    EXPECT_TRUE(second.succeeded);
    EXPECT_EQ(second.cleared, 0);
    EXPECT_EQ(m_cleared.back(), QStringList{});
    EXPECT_TRUE(m_log->staged().empty());
    allowWrites(storePath(), {QStringLiteral("INSERT")});
    const FocusSessionRecord later = snapshot(kStart.addingSeconds(520));
    EXPECT_EQ(storedRows(*m_container).at(unwritten), later);
    EXPECT_FALSE(later.isTombstone);
}

TEST_F(FocusSessionLogTest, AFailingClearRollsBackCallsNoHookAndLeavesTheRowsLiveAfterReopening) {
    m_log->setModelContext(m_context.get());
    startFocus(kStart);
    const FocusSessionRecord first = observe(ready(), kStart.addingSeconds(600)).front();
    startFocus(kStart.addingSeconds(900));
    const FocusSessionRecord second = snapshot(kStart.addingSeconds(1000));
    const qsizetype callsBefore = m_calls.size();

    refuseWrites(storePath(), {QStringLiteral("UPDATE")});
    const FocusSessionLog::ClearResult result = m_log->clearHistory();
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.cleared, 0);
    EXPECT_FALSE(result.errorDescription().isEmpty());
    EXPECT_FALSE(result.errorDescription().contains(QStringLiteral("refused")));
    EXPECT_FALSE(result.errorDescription().contains(QStringLiteral("SQLite")));
    EXPECT_EQ(m_calls.size(), callsBefore) << "a failed clear calls no hook";
    EXPECT_FALSE(m_context->hasChanges());

    m_log.reset();
    m_context.reset();
    m_container.reset();
    openStore();
    const auto rows = storedRows(*m_container);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(first.recordName), first);
    EXPECT_EQ(rows.at(second.recordName), second);

    // Once the store writes again, the same clear goes through.
    allowWrites(storePath(), {QStringLiteral("UPDATE")});
    m_log = makeLog();
    m_log->setModelContext(m_context.get());
    const FocusSessionLog::ClearResult retried = m_log->clearHistory();
    EXPECT_TRUE(retried.succeeded);
    EXPECT_EQ(retried.cleared, 2);
    ASSERT_FALSE(m_cleared.empty());
    QStringList names = m_cleared.back();
    names.sort();
    QStringList expected{first.recordName, second.recordName};
    expected.sort();
    EXPECT_EQ(names, expected);
}

TEST_F(FocusSessionLogTest, ClearingWithoutAContextClearsNothingAndCallsNoHook) {
    startFocus(kStart);
    snapshot(kStart.addingSeconds(120));
    const FocusSessionLog::ClearResult result = m_log->clearHistory();
    EXPECT_TRUE(result.succeeded);
    EXPECT_EQ(result.cleared, 0);
    EXPECT_TRUE(m_calls.isEmpty());
    EXPECT_EQ(m_log->staged().size(), 1u) << "the staged session still waits for the store";
}

TEST_F(FocusSessionLogTest, AStoredRecorderThatDoesNotDecodeStartsIdleAndStaysUntilTheNextCommit) {
    // Every flag but "boundaryRequested".
    const QByteArray undecodable =
        R"({"phaseOpen":true,"breakOpen":false,"awaitingFocusCheckIn":false,"finishedCleanly":false})";
    m_defaults->set(QString::fromLatin1(FocusSessionLog::kRecorderKey), QVariant(undecodable));
    m_log = makeLog();
    EXPECT_EQ(m_log->recorder(), FocusSessionRecorder());
    EXPECT_EQ(m_defaults->data(QString::fromLatin1(FocusSessionLog::kRecorderKey)), undecodable);
    m_log->commit({});
    EXPECT_EQ(storedRecorder(), FocusSessionRecorder());
}

TEST_F(FocusSessionLogTest, ABlocksCalendarIsLookedUpUntilFoundAndThenServedFromTheCache) {
    const QString eventID = QStringLiteral("primary__block1");
    EXPECT_EQ(m_log->calendarID(eventID), std::nullopt) << "no store yet";
    m_log->setModelContext(m_context.get());
    EXPECT_EQ(m_log->calendarID(eventID), std::nullopt);

    Event::Init init;
    init.id = eventID;
    init.calendarID = QStringLiteral("primary");
    init.title = QStringLiteral("Focus");
    init.startDate = kStart;
    init.endDate = kStart.addingSeconds(3600);
    auto event = std::make_shared<Event>(init);
    m_context->insert(event);
    m_context->save();
    EXPECT_EQ(m_log->calendarID(eventID), QStringLiteral("primary"));

    event->setCalendarID(QStringLiteral("work"));
    m_context->save();
    EXPECT_EQ(m_log->calendarID(eventID), QStringLiteral("primary"));
}

// The crash case's child: a log over the parent's files counts 700 s of a
// focus phase, says so on its output and waits to be killed.
TEST(FocusSessionLogChild, DISABLED_CountsSevenHundredSecondsAndWaits) {
    const QByteArray folder = qgetenv(kChildFolderVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "only run by the crash case";
    const QDir dir(QString::fromLocal8Bit(folder));
    auto defaults = UserDefaults::atPath(dir.filePath(QStringLiteral("standard.json")));
    auto container = OrvuModelContainerFactory::makePersistentContainer(
        dir.filePath(QStringLiteral("store.sqlite")), kStart);
    auto context = container->makeContext();
    FocusSessionLog log(defaults, std::make_shared<ManualClock>(kStart));
    log.setModelContext(context.get());
    log.commit(log.recorder().observe(runningFocus(kStart.addingSeconds(kPhaseSeconds)), log.device().id,
                                      log.device().platform, kStart));
    for (int seconds = 60; seconds <= 660; seconds += 60)
        log.commit({*log.recorder().current(kStart.addingSeconds(seconds))});
    log.commit({*log.recorder().current(kStart.addingSeconds(700))});
    ASSERT_TRUE(log.staged().empty());
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    std::getchar();  // the parent kills this process while it waits here
}

TEST_F(FocusSessionLogTest, AProcessKilledAfterSevenHundredSecondsContinuesTheSameRecordToItsEnd) {
    m_log.reset();
    m_context.reset();
    m_container.reset();

    QProcess child;
    test::startSelfAsChild(child, QStringLiteral("FocusSessionLogChild.*"), kChildFolderVariable,
                           m_folder.path());
    ASSERT_TRUE(child.waitForStarted(test::scaledMs(30'000)));
    QByteArray output;
    while (!output.contains("ready\n") && child.state() == QProcess::Running) {
        if (!child.waitForReadyRead(test::scaledMs(60'000))) break;
        output += child.readAllStandardOutput();
    }
    ASSERT_TRUE(output.contains("ready\n")) << output.constData() << child.readAllStandardError().constData();
    ASSERT_EQ(::kill(pid_t(child.processId()), SIGKILL), 0);
    ASSERT_TRUE(child.waitForFinished(test::scaledMs(30'000)));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    // A new launch over the same files.
    m_defaults->reload();
    openStore();
    m_log = makeLog();
    m_log->setModelContext(m_context.get());
    ASSERT_TRUE(m_log->recorder().draft().has_value());
    const QString name = m_log->recorder().draft()->recordName;
    auto rows = storedRows(*m_container);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.at(name).focusSeconds, 700);

    // The phase ran out while nothing ran; the check-in counts it to its end.
    const QList<FocusSessionRecord> result = observe(checkInAfterFocus(), kStart.addingSeconds(2000));
    ASSERT_EQ(result.size(), 1);
    EXPECT_EQ(result[0].recordName, name);
    observe(ready(), kStart.addingSeconds(2100));
    rows = storedRows(*m_container);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.at(name).focusSeconds, 1500);
    EXPECT_EQ(rows.at(name).endDate, kStart.addingSeconds(kPhaseSeconds));
    EXPECT_FALSE(rows.at(name).endedEarly);
    EXPECT_EQ(m_log->recorder(), FocusSessionRecorder());
}

}  // namespace
}  // namespace orvu
