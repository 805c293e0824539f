#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QIcon>
#include <QtGui/QImage>

#include "Support/ChildProcess.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/Runtime/AppBuildConfig.h"
#include "orvu_Calendar/App/AppDelegate.h"

namespace orvu {
namespace {

const QString kDesktopFile = QStringLiteral(ORVU_DESKTOP_FILE_PATH);

QMap<QString, QString> desktopEntry() {
    QFile file(kDesktopFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << kDesktopFile.toStdString();
    QMap<QString, QString> entry;
    bool inGroup = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) inGroup = line == u"[Desktop Entry]";
        const auto eq = line.indexOf(u'=');
        if (inGroup && eq > 0) entry.insert(line.left(eq), line.mid(eq + 1));
    }
    return entry;
}

TEST(DesktopFile, PassesDesktopFileValidate) {
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-validate is missing: run scripts/deps --install";
    QProcess process;
    test::endWithThisProgram(process);
    process.start(validator, {kDesktopFile});
    ASSERT_TRUE(process.waitForFinished(test::scaledMs(30000)));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardOutput().toStdString()
                                     << process.readAllStandardError().toStdString();
}

TEST(DesktopFile, IsNamedAfterTheApplicationIdAndHandlesOnlyItsSchemeAndCalendarFiles) {
    EXPECT_EQ(QFileInfo(kDesktopFile).fileName(), QString::fromLatin1(app_build::applicationID) + ".desktop");
    const auto entry = desktopEntry();
    EXPECT_EQ(entry.value("Type"), "Application");
    EXPECT_EQ(entry.value("Exec"), "orvu %U");
    const QStringList types = entry.value("MimeType").split(u';', Qt::SkipEmptyParts);
    EXPECT_EQ(types, (QStringList{"text/calendar", "x-scheme-handler/" + AppDelegate::appScheme()}))
        << "sign-in redirects are not taken through the desktop: no other scheme handler";
    // The installed hicolor icon and the window icon carry the application id.
    EXPECT_EQ(entry.value("Icon"), QString::fromLatin1(app_build::applicationID));
}

TEST(DesktopFile, TheBundledWindowIconDrawsAtTheInstalledSizes) {
    const QIcon icon(QStringLiteral(":/orvu/icons/app.quillet.orvu.svg"));
    for (const int size : {48, 128, 256}) {
        const QImage image = icon.pixmap(size, size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size)) << "the icon resource or the SVG icon engine is missing";
        // The page's marked day, in the brand red, sits below the centre.
        const QColor marked = image.pixelColor(size / 2, size * 98 / 128);
        EXPECT_GT(marked.red(), 200) << size;
        EXPECT_LT(marked.green(), 80) << size;
    }
}

}  // namespace
}  // namespace orvu
