#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QStringList>
#include <cstdio>

#include "Support/ChildProcess.h"
#include "Support/WaitLimits.h"

namespace orvu::test {

// Everything written to a temporary file so far, read from its start.
inline QByteArray contents(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    QByteArray bytes;
    char buffer[256];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, qsizetype(read));
    return bytes;
}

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
    test::endWithThisProgram(process);
    process.start(program, arguments);
    if (!process.waitForStarted(test::scaledMs(10000))) return {};
    process.closeWriteChannel();
    while (process.state() != QProcess::NotRunning)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace orvu::test
