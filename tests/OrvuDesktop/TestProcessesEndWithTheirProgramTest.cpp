// The processes a test program starts for its tests (here a private bus)
// end with the program however it ends: killed outright, as ctest's time
// limit does, no destructor of the program runs, and still nothing it
// started is left behind.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QtCore/QProcess>
#include <cerrno>
#include <cstdio>
#include <iostream>

#include "Support/ChildProcess.h"
#include "Support/PrivateSessionBus.h"
#include "Support/WaitLimits.h"

namespace orvu {
namespace {

constexpr const char* kChildVariable = "ORVU_BUS_OWNER_CHILD";

// Whether process `pid` (not a child of this one) ends within `limit`: the
// kernel tells through a pid file descriptor the moment it does.
testing::AssertionResult endsWithin(qint64 pid, std::chrono::milliseconds limit) {
    const int descriptor = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    if (descriptor < 0) {
        if (errno == ESRCH) return testing::AssertionSuccess();  // gone already
        return testing::AssertionFailure() << "no pid file descriptor: errno " << errno;
    }
    pollfd ended{descriptor, POLLIN, 0};
    const int ready = ::poll(&ended, 1, test::scaledMs(static_cast<int>(limit.count())));
    ::close(descriptor);
    if (ready > 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "process " << pid << " still runs: " << test::gaveUp(limit);
}

TEST(TestProcessesEndWithTheirProgram, APrivateBusEndsWhenItsProgramIsKilled) {
    QProcess child;
    test::startSelfAsChild(child, QStringLiteral("TestProcessesEndWithTheirProgramChild.*"), kChildVariable,
                           QStringLiteral("1"));
    ASSERT_TRUE(child.waitForStarted(test::scaledMs(30000)));
    QByteArray line;
    while (!line.startsWith("daemon ") && child.waitForReadyRead(test::scaledMs(30000)))
        while (child.canReadLine() && !line.startsWith("daemon ")) line = child.readLine().trimmed();
    ASSERT_TRUE(line.startsWith("daemon "))
        << "the child never told its bus: " << child.readAllStandardError().toStdString();
    const qint64 daemon = line.mid(7).toLongLong();
    ASSERT_GT(daemon, 0);
    ASSERT_EQ(::kill(static_cast<pid_t>(daemon), 0), 0) << "the bus is not running";

    child.kill();  // SIGKILL: no destructor, no atexit handler
    ASSERT_TRUE(child.waitForFinished(test::scaledMs(30000)));
    EXPECT_TRUE(endsWithin(daemon, std::chrono::seconds(30))) << "the private bus outlived its program";
}

// Run by the test above as a child: starts a private bus, says its daemon's
// process id, and waits to be killed.
TEST(TestProcessesEndWithTheirProgramChild, DISABLED_StartsABusAndWaits) {
    if (qEnvironmentVariableIsEmpty(kChildVariable)) GTEST_SKIP() << "run by the test above";
    test::PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning());
    std::cout << "daemon " << bus.daemonProcessId() << std::endl;
    // Blocks until the parent kills this program (its end of the pipe stays open).
    std::getchar();
}

}  // namespace
}  // namespace orvu
