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

QProcessEnvironment withRuntimeDir(const QString& value) {
    QProcessEnvironment environment;
    if (!value.isNull()) environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), value);
    return environment;
}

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
    QString runtime() const { return QDir(root.path()).filePath(QStringLiteral("runtime")); }
    void SetUp() override {
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("data/orvu")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("runtime")));
    }
};

TEST_F(StoreLockTest, TheLockFileIsInTheRuntimeFolderWhenItIsUsableElseBesideTheStore) {
    const QString beside = store() + QStringLiteral(".lock");
    struct Case {
        const char* name;
        QString runtimeDir;
        bool inRuntimeDir;
    };
    const Case cases[] = {
        {"usable", runtime(), true},
        {"unset", QString(), false},
        {"empty", QStringLiteral(""), false},
        {"relative", QStringLiteral("runtime"), false},
        {"missing", QDir(root.path()).filePath(QStringLiteral("nowhere")), false},
        {"a file", store() + QStringLiteral(".not-a-folder"), false},
    };
    QFile(store() + QStringLiteral(".not-a-folder")).open(QIODevice::WriteOnly);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = StoreLock::lockFilePath(store(), withRuntimeDir(c.runtimeDir));
        if (c.inRuntimeDir) {
            EXPECT_EQ(QFileInfo(path).absolutePath(), runtime());
            EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("orvu-store-")));
            EXPECT_TRUE(path.endsWith(QStringLiteral(".lock")));
        } else {
            EXPECT_EQ(path, beside);
        }
    }
    // Two stores, two locks; one store named two ways, one lock.
    const QProcessEnvironment environment = withRuntimeDir(runtime());
    EXPECT_NE(StoreLock::lockFilePath(store(), environment),
              StoreLock::lockFilePath(QDir(root.path()).filePath(QStringLiteral("other.store")), environment));
    EXPECT_EQ(StoreLock::lockFilePath(store(), environment),
              StoreLock::lockFilePath(QDir(root.path()).filePath(QStringLiteral("data/./orvu/../orvu/default.store")),
                                      environment));
}

TEST_F(StoreLockTest, OneHolderAtATimeWithAPrivateCloseOnExecFile) {
    const QString path = StoreLock::lockFilePath(store(), withRuntimeDir(runtime()));
    EXPECT_FALSE(StoreLock::isHeldElsewhere(path));
    EXPECT_FALSE(QFileInfo::exists(path));  // the test creates nothing

    StoreLock first = StoreLock::acquire(path);
    ASSERT_EQ(first.outcome(), StoreLock::Outcome::Acquired) << first.error().toStdString();
    EXPECT_TRUE(first.isHeld());
    struct stat info{};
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
    EXPECT_EQ(StoreLock::acquire(path).outcome(), StoreLock::Outcome::HeldElsewhere);  // the test took nothing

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
    struct stat info{};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

}  // namespace
}  // namespace orvu
