// Following the computer's zone through its zone file, where no time service
// announces it: a replaced link is a change told once, another file of the
// folder or the same link again is none, and the process's own TZ outranks
// both the file and the time service.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtDBus/QDBusConnection>
#include <cstdio>

#include "OrvuDesktop/SystemTimeZoneWatcher.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/Coro.h"

namespace orvu {
namespace {

class SystemTimeZoneWatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_hadTZ = qEnvironmentVariableIsSet("TZ");
        m_savedTZ = qgetenv("TZ");
        qunsetenv("TZ");
        TimeZone::setCurrentForTesting(std::nullopt);
        m_zoneFile = m_folder.filePath(QStringLiteral("localtime"));
        m_posts = m_center.addObserver(QString::fromLatin1(TimeZone::kSystemTimeZoneDidChange),
                                       [this](const Notification&) { ++m_posted; });
    }
    void TearDown() override {
        if (m_hadTZ) qputenv("TZ", m_savedTZ);
        TimeZone::resetSystemZone();
    }

    // Replaces the zone file with a link into a zone database, as
    // timedatectl and `ln -sf` do (a new link renamed over the old one).
    void linkTo(const QString& zone) {
        const QString fresh = m_zoneFile + QStringLiteral(".new");
        QFile::remove(fresh);
        ASSERT_TRUE(QFile::link(QStringLiteral("/usr/share/zoneinfo/") + zone, fresh));
        ASSERT_EQ(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(m_zoneFile).constData()), 0);
    }

    // A watcher on no bus at all (the system without a time service).
    std::unique_ptr<SystemTimeZoneWatcher> startWatcher() {
        auto watcher = std::make_unique<SystemTimeZoneWatcher>(
            &m_center, QDBusConnection(QStringLiteral("orvu-no-bus")), m_zoneFile);
        watcher->start();
        return watcher;
    }

    QTemporaryDir m_folder;
    QString m_zoneFile;
    NotificationCenter m_center;
    NotificationCenter::Token m_posts;
    int m_posted = 0;
    QByteArray m_savedTZ;
    bool m_hadTZ = false;
};

TEST_F(SystemTimeZoneWatcherTest, AReplacedZoneLinkIsOneChangeAndOtherFilesAreNone) {
    linkTo(QStringLiteral("Europe/Berlin"));
    TimeZone::resetSystemZone(QStringLiteral("Europe/Berlin"));
    ASSERT_EQ(TimeZone::current().identifier(), QStringLiteral("Europe/Berlin"));
    const auto watcher = startWatcher();

    linkTo(QStringLiteral("America/New_York"));
    ASSERT_TRUE(test::spinUntil([this] { return m_posted > 0; }));
    EXPECT_EQ(TimeZone::current().identifier(), QStringLiteral("America/New_York"));

    // Another file of the folder, and the same zone linked anew.
    QFile other(m_folder.filePath(QStringLiteral("hostname")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("desk\n");
    other.close();
    linkTo(QStringLiteral("America/New_York"));
    linkTo(QStringLiteral("Asia/Kolkata"));
    ASSERT_TRUE(test::spinUntil([this] { return m_posted > 1; }));
    ASSERT_TRUE(test::settleEvents());
    EXPECT_EQ(m_posted, 2) << "New York, then Kolkata";
    EXPECT_EQ(TimeZone::current().identifier(), QStringLiteral("Asia/Kolkata"));
}

TEST_F(SystemTimeZoneWatcherTest, TheProcessZoneOutranksTheSystemsAndLinksNameTheirZone) {
    qputenv("TZ", ":Pacific/Auckland");
    TimeZone::resetSystemZone();
    EXPECT_EQ(TimeZone::current().identifier(), QStringLiteral("Pacific/Auckland"));
    EXPECT_FALSE(TimeZone::resetSystemZone(QStringLiteral("Europe/Berlin")));
    EXPECT_EQ(TimeZone::current().identifier(), QStringLiteral("Pacific/Auckland"));
    qunsetenv("TZ");
    EXPECT_TRUE(TimeZone::resetSystemZone(QStringLiteral("Europe/Berlin")));
    EXPECT_EQ(TimeZone::current().identifier(), QStringLiteral("Europe/Berlin"));
    // A name the zone database does not know is no zone: the host's is read.
    TimeZone::resetSystemZone(QStringLiteral("Mars/Olympus_Mons"));
    EXPECT_NE(TimeZone::current().identifier(), QStringLiteral("Mars/Olympus_Mons"));

    struct Case {
        const char* target;
        std::optional<QString> zone;
    };
    const Case cases[] = {
        {"/usr/share/zoneinfo/America/Argentina/Buenos_Aires", QStringLiteral("America/Argentina/Buenos_Aires")},
        {"../usr/share/zoneinfo/posix/Europe/Warsaw", QStringLiteral("Europe/Warsaw")},
        {"/etc/zones/berlin", std::nullopt},
    };
    for (const Case& c : cases) {
        QFile::remove(m_zoneFile);
        ASSERT_TRUE(QFile::link(QString::fromLatin1(c.target), m_zoneFile));
        EXPECT_EQ(SystemTimeZoneWatcher::zoneOfLink(m_zoneFile), c.zone) << c.target;
    }
    QFile::remove(m_zoneFile);
    QFile plain(m_zoneFile);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("TZif");
    plain.close();
    EXPECT_EQ(SystemTimeZoneWatcher::zoneOfLink(m_zoneFile), std::nullopt);
}

}  // namespace
}  // namespace orvu
