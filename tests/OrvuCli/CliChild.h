#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QStringList>

namespace orvu::test {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs `program` (the built orvu-cli, ORVU_CLI_PATH) in `environment` with
// its standard input a pipe closed at once (no one to answer a question).
// The test's own bus objects answer while it runs.
inline CliRun runCli(const QString& program, const QProcessEnvironment& environment,
                     const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) return {};
    process.closeWriteChannel();
    while (process.state() != QProcess::NotRunning)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace orvu::test
