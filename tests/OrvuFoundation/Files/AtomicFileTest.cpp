/*
 * Runs AtomicFile against real files in a temporary folder that each test creates for itself. The
 * tests write or provoke a failure first, then read the disk back through small helpers that give
 * a file's bytes, its mode bits and the names in a folder. Checking the folder listing matters as
 * much as checking the content, because a stray temporary file would not show in the target
 * itself. The size-limit test changes state of the whole process, so it puts the limit and the
 * signal handler back before its last checks.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <csignal>

#include "OrvuFoundation/Files/AtomicFile.h"

namespace orvu {
namespace {

// An unreadable file gives a marker text instead of an empty array, so it cannot pass for an empty
// file in a comparison.
QByteArray contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    return file.readAll();
}

mode_t modeOf(const QString& path) {
    // Zeroed first, so a failed stat yields mode 0, which matches none of the modes the tests
    // expect.
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    // Keeps the permission, setuid, setgid and sticky bits and drops the file type.
    return status.st_mode & 07777;
}

QStringList entries(const QString& directory) {
    // Hidden is needed because the temporary names start with a dot; without it a leftover would
    // go unnoticed.
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(AtomicFile, WritesTheWholeContentWithTheGivenMode) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        QByteArray bytes;
        mode_t mode;
    };
    // The cases share one path, so from the second on each write replaces an existing file and may
    // have to change its mode, as from 0600 to 0644. The last one passes its length, 8, because
    // the content starts with a NUL byte.
    const Case cases[] = {
        {"{\"a\":1}", 0600},
        {QByteArray(), 0600},
        {QByteArray(1 << 20, 'x'), 0644},
        {QByteArray("\0binary\xff", 8), 0640},
    };
    const QString path = dir.filePath(QStringLiteral("out.json"));
    for (const auto& c : cases) {
        AtomicFile::write(path, c.bytes, c.mode);
        EXPECT_EQ(contents(path), c.bytes);
        EXPECT_EQ(modeOf(path), c.mode);
        // Nothing but the file itself is left in the folder.
        EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("out.json")});
    }
}

TEST(AtomicFile, FailureReportsTheStepAndLeavesTheOldFileUntouched) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("prefs.json"));
    AtomicFile::write(path, "old content");

    // A file-size limit makes the write itself fail part-way (this works for
    // root too, unlike permissions).
    struct rlimit original {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = original;
    // Only the soft limit drops. The hard limit stays as it was, so the old value can be set again
    // without privileges.
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    try {
        // 64 KiB against a limit of 4 KiB, so some bytes can reach the disk before the failure.
        AtomicFile::write(path, QByteArray(64 * 1024, 'n'));
        ADD_FAILURE() << "a write over the size limit succeeded";
    } catch (const AtomicFileError& error) {
        EXPECT_EQ(error.path(), path);
        EXPECT_TRUE(error.reason().startsWith(QStringLiteral("write failed"))) << error.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(contents(path), QByteArray("old content"));
    // The partly written temporary file has to be gone as well.
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("prefs.json")});
}

TEST(AtomicFile, RefusesPathsItCannotReplace) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The child makes the folder non-empty, so a rename cannot replace it.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("occupied/child")));
    const QString cases[] = {
        QString(), dir.filePath(QStringLiteral("missing-folder/file.json")),
        dir.filePath(QStringLiteral("occupied")),  // a non-empty folder is in the way
    };
    for (const auto& path : cases)
        EXPECT_THROW(AtomicFile::write(path, "data"), AtomicFileError) << path.toStdString();
    // The refused writes neither created missing-folder nor left a temporary file behind.
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("occupied")});
    EXPECT_EQ(entries(dir.filePath(QStringLiteral("occupied"))), QStringList{QStringLiteral("child")});
}

}  // namespace
// A killed writer's temporary file is removed; one whose writer still holds
// its lock (another process writing the same suite right now) is kept, and so
// is every file that only resembles the temporary name.
TEST(AtomicFile, RemovesOnlyTheTemporaryFilesOfWritersThatAreGone) {
    QTemporaryDir dir;
    const QString target = dir.filePath("prefs.json");
    AtomicFile::write(target, "{}");
    // The file closes when the lambda returns, so the name stays on disk with no descriptor or
    // lock held.
    const auto make = [&](const QString& name) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write("{\"half");
    };
    make(".prefs.json.tmp-Ab3xZ9");  // its writer was killed
    make(".prefs.json.tmp-Live01");  // its writer is still at work
    // Each name breaks one part of the pattern: a suffix of five characters, one of seven, an
    // underscore in the suffix, no leading dot, and another target's name.
    const QStringList lookalikes = {".prefs.json.tmp-Ab3xZ", ".prefs.json.tmp-Ab3xZ9x",
                                    ".prefs.json.tmp-Ab3x_9", "prefs.json.tmp-Ab3xZ9",
                                    ".other.json.tmp-Ab3xZ9"};
    for (const QString& name : lookalikes) make(name);

    // An flock lock belongs to the open file description, so a second open of this file conflicts
    // with it even within one process. That lets the test play the other writer itself.
    const int liveWriter =
        ::open(QFile::encodeName(dir.filePath(".prefs.json.tmp-Live01")).constData(), O_RDONLY);
    ASSERT_GE(liveWriter, 0);
    ASSERT_EQ(::flock(liveWriter, LOCK_EX), 0);

    // Has to run before liveWriter is closed, since closing it releases the lock.
    const AtomicFile::Leftovers leftovers = AtomicFile::removeUnfinishedWrites(target);
    EXPECT_EQ(leftovers.removed, QStringList{dir.filePath(".prefs.json.tmp-Ab3xZ9")});
    EXPECT_TRUE(leftovers.failed.isEmpty());
    ::close(liveWriter);

    QStringList expected = lookalikes;
    expected << ".prefs.json.tmp-Live01"
             << "prefs.json";
    // Both lists are sorted the same way, so the order QDir returns does not matter.
    expected.sort();
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, expected);
}

}  // namespace orvu
