// orvu-date-icon as the timer and the application run it, over a temporary
// XDG tree (and a session bus address that leads nowhere: no portal, light).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusVariant>
#include <QtGui/QImage>

#include "OrvuDateIcon/DateIconRenderer.h"
#include "Support/ChildProcess.h"
#include "Support/WaitLimits.h"

namespace orvu {
namespace {

const QString kIconName = QStringLiteral("app.quillet.orvu.png");

}  // namespace

// The desktop's settings portal as far as the updater reads it: the
// appearance's colour scheme (1: prefers dark), wrapped twice like Read's answer.
class FakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    uint scheme = 1;
    QStringList reads;

public Q_SLOTS:
    QDBusVariant Read(const QString& nameSpace, const QString& key) {
        reads << nameSpace + u' ' + key;
        if (nameSpace != u"org.freedesktop.appearance" || key != u"color-scheme")
            return QDBusVariant(QVariant());
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
    }
};

namespace {

class DateIconTool : public ::testing::Test {
protected:
    struct Result {
        int status = -1;
        QString errors;
    };

    // Runs the updater; with `sessionBus` on this process's bus, whose calls
    // this process answers meanwhile, else on a bus address that leads nowhere.
    Result run(const QStringList& arguments, bool sessionBus = false) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        environment.insert(QStringLiteral("XDG_STATE_HOME"), m_root.path() + u"/state");
        if (!sessionBus)
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                               QStringLiteral("unix:path=/nonexistent/bus"));
        process.setProcessEnvironment(environment);
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(test::scaledMs(120000), &loop,
                           &QEventLoop::quit);  // a hung updater fails below, not forever
        test::endWithThisProgram(process);
        process.start(QStringLiteral(ORVU_DATE_ICON_TOOL_PATH), arguments);
        loop.exec();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    QString dataHome() const { return m_root.path() + u"/data"; }
    QString iconPath(int size) const {
        return dataHome() + QStringLiteral("/icons/hicolor/%1x%1/apps/").arg(size) + kIconName;
    }
    QString choicePath() const { return m_root.path() + u"/state/orvu/dock-icon"; }

    static int mode(const QString& path) {
        struct stat info {};
        if (::stat(QFile::encodeName(path).constData(), &info) != 0) return -1;
        return int(info.st_mode & 07777);
    }

    // The embedded artwork copied into a folder, without `left out`.
    QString artworkWithout(const QString& leftOut) {
        const QString folder = m_root.path() + u"/artwork";
        QDirIterator files(DateIconResources::kEmbeddedRoot, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            const QString relative = source.mid(DateIconResources::kEmbeddedRoot.size() + 1);
            if (QFileInfo(relative).fileName() == leftOut) continue;
            QDir().mkpath(QFileInfo(folder + u'/' + relative).path());
            EXPECT_TRUE(QFile::copy(source, folder + u'/' + relative)) << relative.toStdString();
        }
        return folder;
    }

    QTemporaryDir m_root;
};

TEST_F(DateIconTool, RenderWritesAFullSizeTile) {
    const QString out = m_root.path() + u"/tile.png";
    const Result result =
        run({QStringLiteral("--render"), QStringLiteral("--style"), QStringLiteral("classic"),
             QStringLiteral("--kind"), QStringLiteral("date"), QStringLiteral("--date"),
             QStringLiteral("2027-04-07"), QStringLiteral("--dark"), QStringLiteral("--out"), out});
    ASSERT_EQ(result.status, 0) << result.errors.toStdString();
    const QImage image(out);
    EXPECT_EQ(image.size(), QSize(1024, 1024));
    EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              *DateIconRenderer().tileImage(AppIconStyle::classic, true, QDate(2027, 4, 7), true));
}

TEST_F(DateIconTool, BadArgumentsWriteNothing) {
    const QStringList bad[] = {
        {},
        {QStringLiteral("--choice"), QStringLiteral("Classic.date")},
        {QStringLiteral("--choice"), QStringLiteral("modern.date/../x")},
        {QStringLiteral("--render"), QStringLiteral("--style"), QStringLiteral("modern"),
         QStringLiteral("--kind"), QStringLiteral("date"), QStringLiteral("--out"),
         m_root.path() + u"/x.png"},
        {QStringLiteral("--update"), QStringLiteral("--now"), QStringLiteral("yesterday")},
        {QStringLiteral("--update"), QStringLiteral("--render")},
    };
    for (const QStringList& arguments : bad) {
        const Result result = run(arguments);
        EXPECT_EQ(result.status, 2) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(result.errors.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(choicePath()));
    EXPECT_FALSE(QFile::exists(iconPath(256)));
    EXPECT_FALSE(QFile::exists(m_root.path() + u"/x.png"));
}

TEST_F(DateIconTool, ChoiceIsRememberedAndDrawn) {
    const Result result = run({QStringLiteral("--choice"), QStringLiteral("classic.plain")});
    ASSERT_EQ(result.status, 0) << result.errors.toStdString();
    QFile choice(choicePath());
    ASSERT_TRUE(choice.open(QIODevice::ReadOnly));
    EXPECT_EQ(choice.readAll().trimmed(), "classic.plain");
    EXPECT_EQ(mode(choicePath()), 0600);

    const QImage plain =
        *DateIconRenderer().tileImage(AppIconStyle::classic, false, QDate(2027, 4, 7), false);
    for (int size : {48, 256, 512}) {
        SCOPED_TRACE(size);
        const QImage icon(iconPath(size));
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  plain.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        EXPECT_EQ(mode(iconPath(size)), 0644);
    }
    // Only the icons and no temporary file are left in the folders.
    EXPECT_EQ(QDir(QFileInfo(iconPath(256)).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{kIconName});

    // A later update keeps to the remembered choice.
    ASSERT_EQ(
        run({QStringLiteral("--update"), QStringLiteral("--now"), QStringLiteral("2027-05-01T08:00:00")})
            .status,
        0);
    EXPECT_EQ(QImage(iconPath(512)).convertToFormat(QImage::Format_ARGB32_Premultiplied),
              plain.scaled(512, 512, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

TEST_F(DateIconTool, MidnightGivesANewIcon) {
    // Nothing remembered: the modern date tile.
    ASSERT_EQ(
        run({QStringLiteral("--update"), QStringLiteral("--now"), QStringLiteral("2027-04-07T23:59:59")})
            .status,
        0);
    const QImage before(iconPath(256));
    ASSERT_EQ(
        run({QStringLiteral("--update"), QStringLiteral("--now"), QStringLiteral("2027-04-08T00:00:01")})
            .status,
        0);
    const QImage after(iconPath(256));
    ASSERT_FALSE(before.isNull());
    EXPECT_NE(before, after);
    EXPECT_EQ(after.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              DateIconRenderer()
                  .tileImage(AppIconStyle::modern, true, QDate(2027, 4, 8), false)
                  ->scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

TEST_F(DateIconTool, AMissingBackgroundRemovesTheUpdatersIcons) {
    ASSERT_EQ(run({QStringLiteral("--update")}).status, 0);
    for (int size : {48, 256, 512}) ASSERT_TRUE(QFile::exists(iconPath(size))) << size;
    const QString artwork = artworkWithout(QStringLiteral("ModernBackground-Light.png"));
    const Result result = run({QStringLiteral("--update"), QStringLiteral("--resources"), artwork});
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(result.errors.isEmpty());
    for (int size : {48, 256, 512}) EXPECT_FALSE(QFile::exists(iconPath(size))) << size;
    // Another tile of the same artwork still draws.
    EXPECT_EQ(run({QStringLiteral("--choice"), QStringLiteral("classic.date"), QStringLiteral("--resources"),
                   artwork})
                  .status,
              0);
    EXPECT_TRUE(QFile::exists(iconPath(48)));
}

TEST_F(DateIconTool, TakesTheDarkSchemeFromTheSettingsPortal) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) GTEST_SKIP() << "no session bus (scripts/test provides one)";
    const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    if (bus.interface()->isServiceRegistered(service))
        GTEST_SKIP() << "a real portal owns the name on this bus";
    FakeSettingsPortal portal;
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                   QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(service));

    const auto tileAt256 = [](bool dark) {
        return DateIconRenderer()
            .tileImage(AppIconStyle::modern, true, QDate(2027, 4, 7), dark)
            ->scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QStringList update{QStringLiteral("--update"), QStringLiteral("--now"),
                             QStringLiteral("2027-04-07T10:00:00")};
    EXPECT_EQ(run(update, true).status, 0);
    EXPECT_EQ(QImage(iconPath(256)).convertToFormat(QImage::Format_ARGB32_Premultiplied), tileAt256(true));
    EXPECT_EQ(portal.reads, QStringList{"org.freedesktop.appearance color-scheme"});

    portal.scheme = 2;  // prefers light
    EXPECT_EQ(run(update, true).status, 0);
    EXPECT_EQ(QImage(iconPath(256)).convertToFormat(QImage::Format_ARGB32_Premultiplied), tileAt256(false));

    bus.unregisterService(service);
    bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
}

}  // namespace
}  // namespace orvu

#include "DateIconToolTest.moc"
