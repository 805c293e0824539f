/*
 * Checks the folders XdgPaths derives from the environment and the way ensureDirectory creates
 * them. The first test sets variables through ScopedEnvironment, which restores them at the end of
 * its scope, because the environment is shared by the whole process. The second works on a real
 * temporary folder and compares mode bits.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "OrvuFoundation/Files/XdgPaths.h"
#include "ScopedEnvironment.h"

namespace orvu {
namespace {

TEST(XdgPaths, BaseFoldersComeFromTheEnvironmentWithStandardFallbacks) {
    struct Case {
        QByteArray value;  // null: unset
        QString expectedConfig;
    };
    // A trailing slash is dropped. An unset, an empty and a relative value each lead to the
    // fallback under HOME.
    const Case cases[] = {
        {"/custom/config", QStringLiteral("/custom/config")},
        {"/custom/config/", QStringLiteral("/custom/config")},
        {QByteArray(), QStringLiteral("/home/tester/.config")},
        {"", QStringLiteral("/home/tester/.config")},
        {"relative/config", QStringLiteral("/home/tester/.config")},
    };
    for (const auto& c : cases) {
        // Made anew in each round, so one case's variables are undone before the next case sets
        // its own.
        ScopedEnvironment environment;
        environment.set("HOME", "/home/tester");
        environment.set("XDG_CONFIG_HOME", c.value);
        // A null or empty value is passed on as it is. Appending to it would give the non-empty
        // "-data" and lose the unset and empty cases.
        environment.set("XDG_DATA_HOME", c.value.isEmpty() ? c.value : c.value + "-data");
        environment.set("XDG_CACHE_HOME", QByteArray());
        EXPECT_EQ(XdgPaths::configHome(), c.expectedConfig) << c.value.toStdString();
        EXPECT_EQ(XdgPaths::orvuConfigDir(), c.expectedConfig + QStringLiteral("/orvu"));
        EXPECT_EQ(XdgPaths::cacheHome(), QStringLiteral("/home/tester/.cache"));
    }

    ScopedEnvironment environment;
    environment.set("HOME", "/home/tester");
    environment.set("XDG_DATA_HOME", QByteArray());
    environment.set("XDG_RUNTIME_DIR", "/run/user/1000");
    EXPECT_EQ(XdgPaths::dataHome(), QStringLiteral("/home/tester/.local/share"));
    EXPECT_EQ(XdgPaths::orvuDataDir(), QStringLiteral("/home/tester/.local/share/orvu"));
    EXPECT_EQ(XdgPaths::appGroupDir(), QStringLiteral("/home/tester/.local/share/orvu/shared"));
    EXPECT_EQ(XdgPaths::runtimeDir(), QStringLiteral("/run/user/1000"));
    // This saves the variable a second time, now holding /run/user/1000. The destructor restores
    // in reverse order, so the value from before the test is put back last.
    environment.set("XDG_RUNTIME_DIR", QByteArray());
    // Only the prefix is compared, which leaves the rest of the fallback name open.
    EXPECT_TRUE(XdgPaths::runtimeDir().startsWith(QDir::tempPath() + QStringLiteral("/orvu-runtime-")));
}

TEST(XdgPaths, EnsureDirectoryCreatesPrivateFoldersAndKeepsExistingOnes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString nested = dir.filePath(QStringLiteral("a/b/c"));

    QString error;
    ASSERT_TRUE(XdgPaths::ensureDirectory(nested, &error)) << error.toStdString();
    // One call created three levels, and the outer ones must be as private as the innermost.
    for (const QString& created :
         {dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("a/b")), nested}) {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(created).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u) << created.toStdString();
    }
    struct stat parent {};
    ::stat(QFile::encodeName(dir.path()).constData(), &parent);
    // QTemporaryDir creates its folder with mode 0700, which is why the test widened it to 0755
    // first. Otherwise a parent that was wrongly tightened would look the same as an untouched
    // one.
    EXPECT_EQ(parent.st_mode & 0777, 0755u);
    EXPECT_TRUE(XdgPaths::ensureDirectory(nested));  // already there

    // A regular file stands where a parent folder would be needed, so file/sub cannot be created.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(XdgPaths::ensureDirectory(dir.filePath(QStringLiteral("file/sub")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("not a folder"))) << error.toStdString();
    // A relative path is refused rather than resolved against the current folder.
    EXPECT_FALSE(XdgPaths::ensureDirectory(QStringLiteral("relative/path"), &error));
}

}  // namespace
}  // namespace orvu
