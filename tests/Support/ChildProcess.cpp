/*
 * Helpers for tests that need a second process, either a plain fork that runs a function and sends
 * its bytes back through a pipe, or this test program started again through QProcess. Both kinds
 * ask the kernel to signal the child when its parent goes, so a child isn't left behind by an
 * aborted run.
 */
#include "Support/ChildProcess.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <exception>

namespace orvu::test {

QByteArray runInChild(const std::function<QByteArray()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return "pipe failed";
    const pid_t pid = ::fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(fds[0]);
        QByteArray result;
        // An exception must not leave this block: it would unwind into the child's copy of the
        // test runner and miss the _exit below.
        try {
            result = body();
        } catch (const std::exception& e) {
            result = QByteArray("exception: ").append(e.what());
        } catch (...) {
            result = "unknown exception";
        }
        const char* data = result.constData();
        qsizetype left = result.size();
        // A pipe may accept fewer bytes than offered, so the rest is sent again from where it
        // stopped.
        while (left > 0) {
            const ssize_t n = ::write(fds[1], data, static_cast<size_t>(left));
            if (n <= 0) break;
            data += n;
            left -= n;
        }
        ::close(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    // Read to the end before waiting: a child with more output than the pipe holds blocks in
    // write, and waiting first would hang both.
    QByteArray output;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) output.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) return "crashed";
    // The number is the raw wait status, so on Linux exit code 1 gives "exited 256".
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QByteArray("exited ").append(QByteArray::number(status));
    return output;
}

void endWithThisProgram(QProcess& process) {
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The program may have gone between the fork and the line above.
        if (::getppid() != parent) ::_exit(127);
    });
}

void startSelfAsChild(QProcess& child, const QString& filter, const char* variable, const QString& value) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Inherited, these could make the child skip the requested test as another shard's, or write
    // over the parent's report.
    for (const char* sharding : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_STATUS_FILE",
                                 "GTEST_OUTPUT", "GTEST_FILTER"})
        environment.remove(QString::fromLatin1(sharding));
    environment.insert(QString::fromLatin1(variable), value);
    child.setProcessEnvironment(environment);
    child.setProgram(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    child.setArguments(
        {QStringLiteral("--gtest_filter=") + filter, QStringLiteral("--gtest_also_run_disabled_tests")});
    child.setProcessChannelMode(QProcess::SeparateChannels);
    endWithThisProgram(child);
    child.start();
}

bool makeRuntimeFolder(const QString& path) {
    return QDir().mkpath(path) &&
           QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace orvu::test
