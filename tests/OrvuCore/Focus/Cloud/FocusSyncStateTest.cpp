/*
 * Checks how FocusSyncState turns into JSON, lands on disk and comes back, using real files in a
 * temporary folder. The tests take a filled state, save it or write hand-made bytes, then compare
 * what load() returns with the state expected. The two directions fail differently: load() answers
 * content or file kinds it does not accept with an empty state, while save() throws
 * FocusSyncStateError and leaves the old file as it was. POSIX calls set up the conditions Qt
 * alone does not give, such as a FIFO, a foreign owner or a process-wide file size limit.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <functional>
#include <limits>

#include "OrvuCore/Focus/Cloud/CloudRecord.h"
#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuCore/Focus/Cloud/FocusSyncState.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Hashing.h"
#include "Support/LogCapture.h"

namespace orvu {
namespace {

// A fixed instant keeps the expected numbers independent of the clock. The text is a constant, so
// the optional is dereferenced without a check.
const Date kAt = *Date::fromIso8601(QStringLiteral("2026-03-02T10:00:00Z"));

// The tag goes into the record before encoding, so archives made with different tags can be told
// apart after a round trip.
QByteArray archiveOf(const QString& type, const QString& name, const QByteArray& tag) {
    CloudRecord record(type, name, FocusCloud::kZoneName);
    record.setBackendData(tag);
    return record.encodedSystemFields();
}

// Fills every member the tests look at, so a member lost in encoding or decoding makes the
// equality checks fail. It is rebuilt on each call and gives equal values each time, which lets
// tests compare a loaded state with a fresh fullState().
FocusSyncState fullState() {
    FocusSyncState state;
    // The token ends in bytes 0x01 and 0xfe, which are not printable text, so it survives only if
    // it is carried as binary. The length 7 is five letters plus those two bytes.
    state.engineState = FocusSyncEngineState{
        QByteArray("token\x01\xfe", 7),
        {FocusPendingChange::saveZone(), FocusPendingChange::saveRecord("NAME-2"),
         FocusPendingChange::deleteRecord("NAME-1"), FocusPendingChange::saveRecord("presence-DEVICE-A")},
        FocusSyncEngineState::accountFingerprint("ACCOUNT-1")};
    state.systemFields["NAME-2"] = archiveOf(FocusCloud::kSessionType, "NAME-2", "tag-2");
    state.systemFields["presence-DEVICE-B"] =
        archiveOf(FocusCloud::kPresenceType, "presence-DEVICE-B", "tag-b");
    // The half second shows that fractions are kept; 0.5 is exact in binary, so the comparison
    // needs no tolerance.
    state.clearedAt = kAt.addingSeconds(0.5);
    // One active and one inactive lease, so both forms go through the encoder.
    state.presence["DEVICE-B"] = PresenceLease::active("DEVICE-B", "linux", kAt);
    state.presence["DEVICE-C"] = PresenceLease::inactive("DEVICE-C", "ios", kAt.addingSeconds(-60));
    return state;
}

// A file that cannot be opened gives the same empty array as an empty file, so compare the result
// with bytes known not to be empty.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE returns from this helper alone: the test is marked as failed, but its caller carries
// on with the next line.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// lstat looks at the path itself and does not follow a link. The mask keeps the permission bits
// with setuid, setgid and sticky, so an unexpected special bit also fails a comparison with 0600
// or 0700.
mode_t modeOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
}

// False for a link even when it points to a regular file, because lstat does not follow it.
bool isRegularFile(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// Lets this process write files no larger than `bytes` while it lives; a
// write beyond fails with EFBIG instead of a signal.
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops, so there is no moment at which a large write
    // could end the process.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_previous;
        // Only the soft limit is lowered. The hard limit stays, which is what lets an unprivileged
        // process raise the soft one again in the destructor.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undoes the constructor in reverse: the limit goes back first, while the signal is still
    // ignored.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        ::signal(SIGXFSZ, m_previousHandler);
    }
    // A copy would restore the limit as soon as the first of the two objects died, while the other
    // still counted on it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    sighandler_t m_previousHandler = SIG_DFL;
};

class FocusSyncStateFile : public ::testing::Test {
protected:
    // The default path lies in a folder that does not exist yet, so a first save there must create
    // it.
    QString path(const QString& relative = QStringLiteral("FocusSync/state.json")) const {
        return m_dir.filePath(relative);
    }
    // Each test gets its own fixture and so its own folder, which is removed along with it.
    QTemporaryDir m_dir;
};

TEST_F(FocusSyncStateFile, AStateReadsBackEqualAfterEachRestartWithItsPendingChangesInOrder) {
    FocusSyncState state = fullState();
    state.save(path());
    FocusSyncState loaded = FocusSyncState::load(path());
    EXPECT_EQ(loaded, state);
    ASSERT_TRUE(loaded.engineState.has_value());
    // Compared again by itself so that a failure names the list. Vector equality is sensitive to
    // order, so reordered changes fail too.
    EXPECT_EQ(loaded.engineState->pendingChanges, state.engineState->pendingChanges);

    // The next launch changes what is pending and writes it again.
    loaded.engineState->pendingChanges.erase(loaded.engineState->pendingChanges.begin());
    // The list is now save NAME-2, delete NAME-1, save presence-DEVICE-A, save NAME-3. With the
    // token reset and a system field erased as well, the second save must replace the old content,
    // not merge with it.
    loaded.engineState->pendingChanges.push_back(FocusPendingChange::saveRecord("NAME-3"));
    loaded.engineState->changeToken.reset();
    loaded.engineState->account = FocusSyncEngineState::accountFingerprint("ACCOUNT-2");
    loaded.systemFields.erase("NAME-2");
    loaded.save(path());
    EXPECT_EQ(FocusSyncState::load(path()), loaded);
}

TEST_F(FocusSyncStateFile, TheFileHoldsTheRequiredMapsAlwaysAndTheOptionalMembersOnlyWhenPresent) {
    // Both maps are written even when empty, because a file lacking either one is refused on load.
    EXPECT_EQ(FocusSyncState().encoded(), QByteArray(R"({"systemFields":{},"presence":{}})"));

    const json::Value full = json::parse(fullState().encoded());
    // The keys are compared as a list, so their order in the file is fixed too, and it is not
    // alphabetical.
    QStringList keys;
    for (const auto& [key, value] : full.items()) keys.append(QString::fromStdString(key));
    EXPECT_EQ(keys, (QStringList{"engineState", "systemFields", "clearedAt", "presence"}));
    // The time is stored as a number of seconds since the reference date, not as ISO text.
    EXPECT_EQ(full["clearedAt"], json::Value(kAt.secondsSinceReferenceDate() + 0.5));
    EXPECT_EQ(full["presence"]["DEVICE-B"]["platform"], "linux");
    EXPECT_EQ(full["engineState"]["pendingChanges"][0], json::parse(R"({"kind":"saveZone"})"));
    EXPECT_EQ(full["engineState"]["account"],
              json::fromString(FocusSyncEngineState::accountFingerprint("ACCOUNT-1")));

    // A state written before the account was kept reads without one.
    writeFile(m_dir.filePath("older.json"),
              R"({"engineState":{"changeToken":"AQI=","pendingChanges":[{"kind":"saveZone"}]},)"
              R"("systemFields":{},"presence":{}})");
    const FocusSyncState older = FocusSyncState::load(m_dir.filePath("older.json"));
    ASSERT_TRUE(older.engineState.has_value());
    // "AQI=" is base64 for the two bytes 0x01 0x02.
    EXPECT_EQ(older.engineState->changeToken, QByteArray("\x01\x02"));
    EXPECT_EQ(older.engineState->pendingChanges, std::vector{FocusPendingChange::saveZone()});
    EXPECT_FALSE(older.engineState->account.has_value());

    // "e30=" is base64 for "{}". That is no record archive made here, yet it loads: the state
    // checks the base64 and hands the bytes on as they are.
    writeFile(m_dir.filePath("maps.json"), R"({"systemFields":{"N":"e30="},"presence":{}})");
    const FocusSyncState maps = FocusSyncState::load(m_dir.filePath("maps.json"));
    EXPECT_FALSE(maps.engineState.has_value());
    EXPECT_FALSE(maps.clearedAt.has_value());
    EXPECT_EQ(maps.systemFields, (std::map<QString, QByteArray>{{"N", "{}"}}));
    EXPECT_TRUE(maps.presence.empty());
}

// Compares the state's own output, byte for byte, with a document built from
// QByteArray::toBase64() and json::encode(), then decodes it again.
TEST(FocusSyncState, SystemFieldsAreWrittenAsTheEncoderWritesTheirBase64) {
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b) everyByte.append(static_cast<char>(b));
    // The sizes are 0, 1, 2, 3, 256, 257 and 258, so short and long values both meet each padding
    // case: 256 leaves one byte over, 257 two and 258 none. The bytes fb ff bf encode to "+/+/",
    // which covers the two base64 characters that are neither letters nor digits.
    const QByteArray bytes[] = {
        QByteArray(), QByteArray(1, '\0'), QByteArray(2, '\xff'), QByteArray("\xfb\xff\xbf", 3),
        everyByte,    everyByte + "a",     everyByte + "ab",
    };
    FocusSyncState state;
    json::Value members = json::Value::object();
    for (const QByteArray& value : bytes) {
        // The size makes each name unique; a new sample with a size already used would overwrite
        // the earlier one.
        const QString name = QStringLiteral("NAME/%1").arg(value.size());
        state.systemFields[name] = value;
    }
    // Walks the map, not the array, because member order counts in the comparison. Map order is by
    // string, so NAME/256 comes before NAME/3.
    for (const auto& [name, value] : state.systemFields)
        members[name.toStdString()] = value.toBase64().toStdString();
    json::Value expected = json::Value::object();
    expected["systemFields"] = members;
    expected["presence"] = json::Value::object();
    EXPECT_EQ(state.encoded(), json::encode(expected));
    EXPECT_EQ(FocusSyncState::decode(state.encoded()), state);
}

TEST(FocusSyncEngineState, TheAccountIsKeptAsAFingerprintThatTellsAccountsApartWithoutTheirIds) {
    const QString first = FocusSyncEngineState::accountFingerprint("ACCOUNT-1");
    // The hashed text is spelled out with its prefix. Changing the prefix or the hash would make
    // fingerprints already stored differ from newly computed ones for the same account.
    EXPECT_EQ(first, text::sha256Hex(QStringLiteral("app.quillet.orvu.focus.account.v1:ACCOUNT-1")));
    EXPECT_EQ(first, FocusSyncEngineState::accountFingerprint("ACCOUNT-1"));
    EXPECT_NE(first, FocusSyncEngineState::accountFingerprint("ACCOUNT-2"));
    // Ids that differ only in letter case count as different accounts.
    EXPECT_NE(first, FocusSyncEngineState::accountFingerprint("account-1"));

    FocusSyncEngineState state{std::nullopt, {}, first};
    const QByteArray encoded = json::encode(state.toJson());
    // The search is case-sensitive, so the lower-case member name "account" does not match; only a
    // leaked id would.
    EXPECT_FALSE(encoded.contains("ACCOUNT")) << encoded.toStdString();
    EXPECT_EQ(FocusSyncEngineState::fromJson(json::parse(encoded)), state);
}

TEST_F(FocusSyncStateFile, WhatDoesNotDecodeLoadsAsTheEmptyStateAndLogsNoIdentifier) {
    // One bad member discards the whole state; nothing is kept from the parts that would decode.
    // Samples with a name, device or account of their own spell it with SECRET, which the log
    // check below searches for.
    const char* const texts[] = {
        "",
        "{}",
        "not json",
        "[]",
        R"({"systemFields":{}})",
        R"({"presence":{}})",
        R"({"systemFields":[],"presence":{}})",
        R"({"systemFields":{"SECRET-NAME":"not base64!"},"presence":{}})",
        R"({"systemFields":{"SECRET-NAME":7},"presence":{}})",
        R"({"systemFields":{},"presence":{"SECRET-DEVICE":{"deviceID":"SECRET-DEVICE"}}})",
        R"({"systemFields":{},"presence":{"SECRET-DEVICE":{"deviceID":"SECRET-DEVICE","platform":"linux",)"
        R"("isActive":1,"activeUntil":1,"updatedAt":1}}})",
        R"({"systemFields":{},"clearedAt":"yesterday","presence":{}})",
        R"({"engineState":{},"systemFields":{},"presence":{}})",
        R"({"engineState":{"pendingChanges":[{"kind":"saveEverything"}]},"systemFields":{},"presence":{}})",
        R"({"engineState":{"pendingChanges":[{"kind":"saveRecord","recordName":""}]},"systemFields":{},)"
        R"("presence":{}})",
        R"({"engineState":{"changeToken":"%%","pendingChanges":[]},"systemFields":{},"presence":{}})",
        R"({"engineState":{"pendingChanges":[],"account":"SECRET-ACCOUNT"},"systemFields":{},"presence":{}})",
        R"({"engineState":{"pendingChanges":[],"account":7},"systemFields":{},"presence":{}})",
        // Upper-case digits, and one digit short.
        R"({"engineState":{"pendingChanges":[],"account":")"
        "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF"
        R"("},"systemFields":{},"presence":{}})",
        R"({"engineState":{"pendingChanges":[],"account":")"
        "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcde"
        R"("},"systemFields":{},"presence":{}})",
    };
    const bool showed = log::showsPrivateValues();
    // Private values are shown during the loads, so a logged identifier would appear in the
    // captured text and not be masked. The earlier setting is put back before the log is checked,
    // since it outlives this test.
    log::setShowsPrivateValuesForTesting(true);
    test::LogCapture log;
    for (const char* text : texts) {
        writeFile(m_dir.filePath("state.json"), QByteArray(text));
        EXPECT_EQ(FocusSyncState::load(m_dir.filePath("state.json")), FocusSyncState()) << text;
    }
    log::setShowsPrivateValuesForTesting(showed);
    // Shows that the capture received the messages; without this, an empty log would pass the
    // SECRET check.
    EXPECT_TRUE(log.text().contains(u"state file not read"));
    EXPECT_FALSE(log.text().contains(u"SECRET")) << log.text().toStdString();
    // A missing file gives the same result as an unreadable one, so a first launch needs no
    // special case.
    EXPECT_EQ(FocusSyncState::load(m_dir.filePath("nothing-here.json")), FocusSyncState());
}

TEST_F(FocusSyncStateFile, OnlyARegularFileOfThisUserIsRead) {
    const QByteArray valid = fullState().encoded();
    writeFile(m_dir.filePath("elsewhere.json"), valid);
    writeFile(m_dir.filePath("own.json"), valid);
    // The control: these same bytes load from a plain file, so an empty result below comes from
    // the kind or owner of the file, not its content.
    ASSERT_EQ(FocusSyncState::load(m_dir.filePath("own.json")), fullState());

    struct Case {
        const char* label;
        // False when this machine cannot make it (changing a file's owner
        // needs root).
        std::function<bool(const QString&)> make;
    };
    const Case cases[] = {
        {"a link to a state file",
         [&](const QString& at) {
             EXPECT_TRUE(QFile::link(m_dir.filePath("elsewhere.json"), at));
             return true;
         }},
        {"a FIFO",
         [](const QString& at) {
             // Nobody opens the writing end, so a plain blocking open for reading would hang the
             // test here instead of failing it.
             EXPECT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0600), 0);
             return true;
         }},
        {"a folder",
         [](const QString& at) {
             EXPECT_TRUE(QDir().mkdir(at));
             return true;
         }},
        {"another user's file",
         [&](const QString& at) {
             writeFile(at, valid);
             // If the process already runs as this user, the file would still be its own and would
             // load, so the case reports false and is skipped. A refused chown skips it too.
             return ::geteuid() != 65534 && ::chown(QFile::encodeName(at).constData(), 65534, 65534) == 0;
         }},
    };
    for (const Case& c : cases) {
        // The element's offset in the array gives case-0.json to case-3.json, so no case meets
        // another's leftovers.
        const QString at = m_dir.filePath(QStringLiteral("case-%1.json").arg(&c - cases));
        if (!c.make(at)) continue;
        EXPECT_EQ(FocusSyncState::load(at), FocusSyncState()) << c.label;
    }
}

TEST_F(FocusSyncStateFile, SavingMakesThePrivateFolderAndWritesTheFilePrivately) {
    // Several levels are missing here, and save() has to create them all. The mode is checked on
    // the innermost folder.
    const QString nested = path(QStringLiteral("data/orvu/FocusSync/state.json"));
    fullState().save(nested);
    EXPECT_EQ(modeOf(nested), 0600u);
    EXPECT_EQ(modeOf(QFileInfo(nested).absolutePath()), 0700u);

    // A folder that exists with wider rights is narrowed.
    ASSERT_TRUE(QDir().mkdir(m_dir.filePath("open")));
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.filePath("open")).constData(), 0755), 0);
    fullState().save(m_dir.filePath("open/state.json"));
    EXPECT_EQ(modeOf(m_dir.filePath("open")), 0700u);
    EXPECT_EQ(modeOf(m_dir.filePath("open/state.json")), 0600u);
}

TEST_F(FocusSyncStateFile, SavingReplacesALinkAtTheFileAndNeverWritesThroughIt) {
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("FocusSync")));
    // Opening the link for writing would truncate this file, so its unchanged text shows the link
    // was replaced.
    writeFile(m_dir.filePath("target"), "someone else's file");
    ASSERT_TRUE(QFile::link(m_dir.filePath("target"), path()));
    fullState().save(path());
    EXPECT_TRUE(isRegularFile(path()));
    EXPECT_EQ(contentOf(m_dir.filePath("target")), QByteArray("someone else's file"));
    EXPECT_EQ(FocusSyncState::load(path()), fullState());
}

// Each case saves a small old state, breaks one condition, and expects the next save to throw with
// the old file intact, byte for byte.
TEST_F(FocusSyncStateFile, AFailingSaveThrowsAndKeepsTheOldFile) {
    struct Case {
        const char* label;
        // Breaks the next save of `state` to `at`; returns what must live
        // while it is tried.
        std::function<std::shared_ptr<void>(FocusSyncState& state, const QString& at)> sabotage;
        // Where the old file is found afterwards.
        QString oldFileAt;
    };
    const Case cases[] = {
        {"a time that is not finite",
         [](FocusSyncState& state, const QString&) {
             // NaN has no JSON number, so the state cannot be encoded.
             state.clearedAt = Date(std::numeric_limits<double>::quiet_NaN());
             return std::shared_ptr<void>();
         },
         "a/FocusSync/state.json"},
        {"a link in the folder's place",
         [this](FocusSyncState&, const QString&) {
             // Through the link the path still reaches the same folder and file, so the save fails
             // only because a linked folder is refused. The old file is then looked up under its
             // new name.
             EXPECT_TRUE(QDir().rename(m_dir.filePath("b/FocusSync"), m_dir.filePath("b/moved")));
             EXPECT_TRUE(QFile::link(m_dir.filePath("b/moved"), m_dir.filePath("b/FocusSync")));
             return std::shared_ptr<void>();
         },
         "b/moved/state.json"},
        {"a write beyond the file size limit",
         [](FocusSyncState&, const QString& at) {
             // The old file has one lease, while the new state has about 200 archives, so the
             // write runs out of room 16 bytes past the old size. The shared_ptr<void> still runs
             // the FileSizeLimit destructor.
             return std::shared_ptr<void>(std::make_shared<FileSizeLimit>(QFileInfo(at).size() + 16));
         },
         "c/FocusSync/state.json"},
    };
    for (const Case& c : cases) {
        // The first letter of oldFileAt picks a separate folder per case: "b/moved/state.json"
        // gives "b/FocusSync/state.json". New cases need a letter of their own.
        const QString at = m_dir.filePath(c.oldFileAt.left(1) + "/FocusSync/state.json");
        FocusSyncState old;
        old.presence["DEVICE-B"] = PresenceLease::active("DEVICE-B", "linux", kAt);
        old.save(at);
        const QByteArray before = contentOf(at);

        FocusSyncState next = fullState();
        // Makes the new state far larger than the old. NAME-2 from fullState() is overwritten,
        // which leaves 201 entries with presence-DEVICE-B.
        for (int i = 0; i < 200; ++i)
            next.systemFields[QStringLiteral("NAME-%1").arg(i)] =
                archiveOf(FocusCloud::kSessionType, "N", "t");
        {
            // Lives just for this block, so the size limit is lifted before the checks and before
            // the next case saves its old file.
            const std::shared_ptr<void> held = c.sabotage(next, at);
            EXPECT_THROW(next.save(at), FocusSyncStateError) << c.label;
        }
        EXPECT_EQ(contentOf(m_dir.filePath(c.oldFileAt)), before) << c.label;
        EXPECT_EQ(FocusSyncState::load(m_dir.filePath(c.oldFileAt)), old) << c.label;
        // No temporary file is left beside it.
        EXPECT_EQ(QDir(QFileInfo(m_dir.filePath(c.oldFileAt)).absolutePath())
                      .entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{"state.json"})
            << c.label;
    }
}

}  // namespace
}  // namespace orvu
