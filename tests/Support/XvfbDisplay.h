#pragma once

#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Support/ChildProcess.h"
#include "Support/WaitLimits.h"

namespace orvu::test {

// Starts a private X server in `xvfb` on a display number it picks itself,
// with one screen of `screen` (WIDTHxHEIGHTxDEPTH), and answers that display
// (":N"); empty when it could not start. The caller stops the process; it
// ends with the test program at the latest.
inline QString startXvfbDisplay(QProcess& xvfb, const QString& screen = QStringLiteral("1024x768x24")) {
    endWithThisProgram(xvfb);
    xvfb.start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!xvfb.waitForStarted(scaledMs(30000))) return {};
    while (!xvfb.canReadLine() && xvfb.waitForReadyRead(scaledMs(10000))) {
    }
    const QString number = QString::fromUtf8(xvfb.readLine()).trimmed();
    return number.isEmpty() ? QString() : QStringLiteral(":") + number;
}

}  // namespace orvu::test
