#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include "OrvuDesktop/StoreLock.h"

namespace orvu {
namespace {

// This process's descriptors open on `path`, by number.
QList<int> descriptorsOn(const QString& path) {
    QList<int> found;
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QFileInfo& entry : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
        if (entry.symLinkTarget() == target) found.append(entry.fileName().toInt());
    return found;
}

class StoreLockTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString store() const { return QDir(root.path()).filePath(QStringLiteral("data/orvu/default.store")); }
    void SetUp() override {
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("data/orvu")));
    }
};

TEST_F(StoreLockTest, EveryNameOfOneStoreGivesTheOneLockBesideIt) {
    const QString beside = QFileInfo(QFileInfo(store()).absolutePath()).canonicalFilePath() +
                           QStringLiteral("/default.store.lock");
    ASSERT_TRUE(QFile::link(QDir(root.path()).filePath(QStringLiteral("data/orvu")),
                            QDir(root.path()).filePath(QStringLiteral("linked"))));
    struct Case {
        const char* name;
        QString storePath;
        bool storeExists;
    };
    const Case cases[] = {
        {"its path", store(), false},
        {"with dot segments", QDir(root.path()).filePath(QStringLiteral("data/./orvu/../orvu/default.store")),
         false},
        {"through a linked folder", QDir(root.path()).filePath(QStringLiteral("linked/default.store")),
         false},
        {"its path, the store made", store(), true},
        {"through a linked folder, the store made",
         QDir(root.path()).filePath(QStringLiteral("linked/default.store")), true},
        {"a link to the store", QDir(root.path()).filePath(QStringLiteral("data/alias.store")), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.storeExists && !QFileInfo::exists(store())) {
            QFile made(store());
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
            ASSERT_TRUE(QFile::link(store(), QDir(root.path()).filePath(QStringLiteral("data/alias.store"))));
        }
        EXPECT_EQ(StoreLock::lockFilePath(c.storePath), beside);
    }
    EXPECT_NE(StoreLock::lockFilePath(store()),
              StoreLock::lockFilePath(QDir(root.path()).filePath(QStringLiteral("other.store"))));
}

TEST_F(StoreLockTest, OneHolderAtATimeWithAPrivateCloseOnExecFile) {
    const QString path = StoreLock::lockFilePath(store());
    EXPECT_FALSE(StoreLock::isHeldElsewhere(path));
    EXPECT_FALSE(QFileInfo::exists(path));  // the test creates nothing

    StoreLock first = StoreLock::acquire(path);
    ASSERT_EQ(first.outcome(), StoreLock::Outcome::Acquired) << first.error().toStdString();
    EXPECT_TRUE(first.isHeld());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    const QList<int> descriptors = descriptorsOn(path);
    ASSERT_EQ(descriptors.size(), 1);
    EXPECT_TRUE(::fcntl(descriptors.front(), F_GETFD) & FD_CLOEXEC);

    // A second opening is a second holder, as another process would be.
    StoreLock second = StoreLock::acquire(path);
    EXPECT_EQ(second.outcome(), StoreLock::Outcome::HeldElsewhere);
    EXPECT_FALSE(second.isHeld());
    EXPECT_TRUE(StoreLock::isHeldElsewhere(path));
    EXPECT_EQ(StoreLock::acquire(path).outcome(),
              StoreLock::Outcome::HeldElsewhere);  // the test took nothing

    first.release();
    EXPECT_FALSE(StoreLock::isHeldElsewhere(path));
    EXPECT_TRUE(QFileInfo::exists(path));  // kept, so every process locks the same file
    StoreLock third = StoreLock::acquire(path);
    EXPECT_EQ(third.outcome(), StoreLock::Outcome::Acquired);
}

TEST_F(StoreLockTest, ALockFileThatIsNotAPlainFileFailsAndAWideModeIsNarrowed) {
    const QString path = store() + QStringLiteral(".lock");
    ASSERT_TRUE(QFile::link(QDir(root.path()).filePath(QStringLiteral("elsewhere")), path));
    StoreLock throughLink = StoreLock::acquire(path);
    EXPECT_EQ(throughLink.outcome(), StoreLock::Outcome::Failed);
    EXPECT_FALSE(throughLink.error().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(root.path()).filePath(QStringLiteral("elsewhere"))));
    QFile::remove(path);

    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_EQ(StoreLock::acquire(path).outcome(), StoreLock::Outcome::Failed);
    QDir().rmdir(path);

    {
        QFile wide(path);
        ASSERT_TRUE(wide.open(QIODevice::WriteOnly));
    }
    ::chmod(QFile::encodeName(path).constData(), 0644);
    StoreLock narrowed = StoreLock::acquire(path);
    EXPECT_EQ(narrowed.outcome(), StoreLock::Outcome::Acquired);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

}  // namespace
}  // namespace orvu
