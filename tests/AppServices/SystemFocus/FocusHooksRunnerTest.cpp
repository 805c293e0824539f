#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <functional>

#include "AppServices/SystemFocus/HookFolder.h"
#include "Support/Coro.h"
#include "orvu_Calendar/AppServices/SystemFocus/FocusHooksRunner.h"

namespace orvu {
namespace {

using Result = SystemFocusRunResult;

constexpr uid_t kOtherOwner = 65534;

FocusHooksRunner::Environment in(const HookFolder& hooks) {
    FocusHooksRunner::Environment environment;
    environment.hooksFolder = hooks.folder();
    return environment;
}

struct HookCase {
    const char* what;
    std::function<void(const HookFolder&)> prepare;
    Result expected;
    bool runs;
};

TEST(FocusHooksRunner, AnswersByTheHookItsFolderAndItsExit) {
    const auto chownOther = [](const QString& path) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kOtherOwner, kOtherOwner), 0);
    };
    const QString on = QString::fromLatin1(FocusHooksRunner::kFocusOnHook);
    const std::vector<HookCase> cases = {
        // No arguments and an empty stdin: the script checks both.
        {"exit 0",
         [&](const HookFolder& h) { h.write(on, "[ $# -eq 0 ] || exit 9\nread line && exit 8\nexit 0"); },
         Result::ok, true},
        {"no file", [](const HookFolder&) {}, Result::missing, false},
        {"exit 3", [&](const HookFolder& h) { h.write(on, "exit 3"); }, Result::failed, true},
        {"crash", [&](const HookFolder& h) { h.write(on, "kill -SEGV $$"); }, Result::failed, true},
        {"group-writable", [&](const HookFolder& h) { h.write(on, "exit 0", 0770); }, Result::denied, false},
        {"other-writable", [&](const HookFolder& h) { h.write(on, "exit 0", 0702); }, Result::denied, false},
        {"not executable", [&](const HookFolder& h) { h.write(on, "exit 0", 0600); }, Result::denied, false},
        {"a folder", [&](const HookFolder& h) { QDir().mkdir(h.path(on)); }, Result::denied, false},
        {"folder group-writable",
         [&](const HookFolder& h) {
             h.write(on);
             ::chmod(QFile::encodeName(h.folder()).constData(), 0770);
         },
         Result::denied, false},
        // A link is never followed: its target's folder is not the hooks folder.
        {"symlink to the user's file",
         [&](const HookFolder& h) {
             h.writeScript(h.scratch("real"), on, "exit 0", 0700);
             ASSERT_TRUE(QFile::link(h.scratch("real"), h.path(on)));
         },
         Result::denied, false},
        {"a folder above writable by others",
         [&](const HookFolder& h) {
             h.write(on);
             ::chmod(QFile::encodeName(h.root()).constData(), 0777);
         },
         Result::denied, false},
        {"a folder above writable by its group",
         [&](const HookFolder& h) {
             h.write(on);
             ::chmod(QFile::encodeName(h.root()).constData(), 0770);
         },
         Result::denied, false},
        {"a folder above of another owner",
         [&](const HookFolder& h) {
             h.write(on);
             chownOther(h.root());
         },
         Result::denied, false},
        {"symlink to another owner's file",
         [&](const HookFolder& h) {
             h.writeScript(h.scratch("foreign"), on, "exit 0", 0755);
             chownOther(h.scratch("foreign"));
             ASSERT_TRUE(QFile::link(h.scratch("foreign"), h.path(on)));
         },
         Result::denied, false},
        {"another owner's file",
         [&](const HookFolder& h) {
             h.write(on, "exit 0", 0755);
             chownOther(h.path(on));
         },
         Result::denied, false},
        {"dangling symlink",
         [&](const HookFolder& h) { ASSERT_TRUE(QFile::link(h.scratch("gone"), h.path(on))); },
         Result::denied, false},
    };
    const bool canChown = ::geteuid() == 0;
    for (const HookCase& hookCase : cases) {
        SCOPED_TRACE(hookCase.what);
        if (!canChown && QByteArray(hookCase.what).contains("owner")) continue;
        HookFolder hooks;
        hookCase.prepare(hooks);
        FocusHooksRunner runner(in(hooks));
        EXPECT_EQ(test::run(runner.run(on)), hookCase.expected);
        EXPECT_EQ(hooks.runs().size(), hookCase.runs ? 1 : 0);
    }
}

// The file that starts is the one the checks opened: a hook swapped for
// another file between the checks and the start is not what runs.
TEST(FocusHooksRunner, AHookSwappedAfterItsChecksRunsAsChecked) {
    HookFolder hooks;
    const QString on = QString::fromLatin1(FocusHooksRunner::kFocusOnHook);
    hooks.write(on);
    hooks.writeScript(hooks.scratch("swapped"), QStringLiteral("swapped"), "exit 0", 0700);
    FocusHooksRunner::Environment environment = in(hooks);
    environment.afterChecks = [&hooks, on] {
        ::rename(QFile::encodeName(hooks.scratch("swapped")).constData(),
                 QFile::encodeName(hooks.path(on)).constData());
    };
    FocusHooksRunner runner(environment);
    EXPECT_EQ(test::run(runner.run(on)), Result::ok);
    EXPECT_EQ(hooks.runs(), QStringList{on});
}

TEST(FocusHooksRunner, OwnerCheckComparesWithTheGivenUser) {
    // The same owner check, for a run that cannot make another owner's file.
    HookFolder hooks;
    hooks.write(QString::fromLatin1(FocusHooksRunner::kFocusOnHook));
    FocusHooksRunner::Environment environment = in(hooks);
    environment.userId = ::geteuid() + 1;
    FocusHooksRunner runner(environment);
    EXPECT_EQ(test::run(runner.run(QString::fromLatin1(FocusHooksRunner::kFocusOnHook))), Result::denied);
    EXPECT_TRUE(hooks.runs().isEmpty());
}

TEST(FocusHooksRunner, MakesItsDefaultFolderPrivate) {
    QTemporaryDir config;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    FocusHooksRunner runner;
    qputenv("XDG_CONFIG_HOME", saved);
    EXPECT_EQ(runner.hooksFolder(), config.path() + QStringLiteral("/orvu/hooks"));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(runner.hooksFolder()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(FocusHooksRunner, BlockingRunKillsALateHookAtItsTimeOut) {
    HookFolder hooks;
    const QString off = QString::fromLatin1(FocusHooksRunner::kFocusOffHook);
    hooks.write(off, "echo $$ > '" + QFile::encodeName(hooks.scratch("pid")) + "'\nsleep 5\nexit 0");
    FocusHooksRunner runner(in(hooks));

    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(runner.runBlocking(off, std::chrono::milliseconds(300)), Result::failed);
    runner.drain();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));

    QFile pidFile(hooks.scratch("pid"));
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    const pid_t pid = pidFile.readAll().trimmed().toInt();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(::kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

TEST(FocusHooksRunner, ARunPastItsTimeOutFailsAndTheNextOneRuns) {
    HookFolder hooks;
    const QString on = QString::fromLatin1(FocusHooksRunner::kFocusOnHook);
    const QString off = QString::fromLatin1(FocusHooksRunner::kFocusOffHook);
    hooks.write(on, "sleep 5");
    hooks.write(off);
    FocusHooksRunner::Environment environment = in(hooks);
    environment.runTimeout = std::chrono::milliseconds(300);
    FocusHooksRunner runner(environment);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(test::run(runner.run(on)), Result::failed);
    EXPECT_EQ(test::run(runner.run(off)), Result::ok);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
    EXPECT_EQ(hooks.runs(), (QStringList{on, off}));
}

TEST(FocusHooksRunner, BlockingRunAnswersTheHooksResultInTime) {
    HookFolder hooks;
    const QString off = QString::fromLatin1(FocusHooksRunner::kFocusOffHook);
    hooks.write(off, "exit 0");
    FocusHooksRunner runner(in(hooks));
    EXPECT_EQ(runner.runBlocking(off, std::chrono::seconds(3)), Result::ok);
    hooks.write(off, "exit 3");
    EXPECT_EQ(runner.runBlocking(off, std::chrono::seconds(3)), Result::failed);
    EXPECT_EQ(hooks.runs().size(), 2);
}

TEST(FocusHooksRunner, ListsTheHooksThatMayRun) {
    HookFolder hooks;
    FocusHooksRunner runner(in(hooks));
    const QString on = QString::fromLatin1(FocusHooksRunner::kFocusOnHook);
    const QString off = QString::fromLatin1(FocusHooksRunner::kFocusOffHook);

    SystemFocusShortcutList list = test::run(runner.installedShortcuts());
    EXPECT_EQ(list.kind, SystemFocusShortcutList::Kind::names);
    EXPECT_TRUE(list.names.isEmpty());

    hooks.write(on);
    hooks.write(off);
    hooks.write(QStringLiteral("notes"), "exit 0", 0600);  // not executable: left out
    list = test::run(runner.installedShortcuts());
    EXPECT_EQ(list.kind, SystemFocusShortcutList::Kind::names);
    EXPECT_EQ(list.names, (QStringList{off, on}));  // folder order

    ::chmod(QFile::encodeName(hooks.path(off)).constData(), 0722);
    EXPECT_EQ(test::run(runner.installedShortcuts()).kind, SystemFocusShortcutList::Kind::denied);
    EXPECT_TRUE(hooks.runs().isEmpty());
}

}  // namespace
}  // namespace orvu
