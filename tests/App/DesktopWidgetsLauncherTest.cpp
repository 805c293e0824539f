#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include "Support/WaitLimits.h"
#include "orvu_Calendar/App/DesktopWidgetsLauncher.h"

namespace orvu {
namespace {

// A stand-in widgets program that writes the arguments it was given.
QString writeProgram(const QString& folder, const QString& record, bool executable) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(DesktopWidgetsLauncher::kProgramName));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$*\" > '%1.part' && mv '%1.part' '%1'\n")
                   .arg(record)
                   .toUtf8());
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
    return path;
}

TEST(DesktopWidgetsLauncher, FindsTheFirstExecutableProgramAndStartsItsGallery) {
    QTemporaryDir plain;
    QTemporaryDir installed;
    QTemporaryDir empty;
    const QString record = QDir(installed.path()).filePath(QStringLiteral("arguments"));
    writeProgram(plain.path(), record, false);  // not executable: passed over
    const QString program = writeProgram(installed.path(), record, true);

    EXPECT_EQ(DesktopWidgetsLauncher::findProgram({empty.path(), plain.path(), installed.path()}, false),
              QFileInfo(program).canonicalFilePath());
    EXPECT_EQ(DesktopWidgetsLauncher::findProgram({empty.path(), plain.path()}, false), std::nullopt);

    ASSERT_TRUE(DesktopWidgetsLauncher::openGallery(program));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), test::scaledMs(10000));
    QFile arguments(record);
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    EXPECT_EQ(arguments.readAll(), QByteArray("--gallery"));

    EXPECT_FALSE(DesktopWidgetsLauncher::openGallery(QDir(empty.path()).filePath(QStringLiteral("gone"))));

    // Beside the main window: the gallery is told the window's frame to centre on.
    ASSERT_TRUE(QFile::remove(record));
    ASSERT_TRUE(DesktopWidgetsLauncher::openGallery(program, QRect(-200, 40, 1280, 800)));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), test::scaledMs(10000));
    QFile placed(record);
    ASSERT_TRUE(placed.open(QIODevice::ReadOnly));
    EXPECT_EQ(placed.readAll(), QByteArray("--gallery --over -200,40,1280,800"));
}

}  // namespace
}  // namespace orvu
