#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <cmath>
#include <limits>

#include "OrvuCore/WidgetContract/WidgetSnapshotSamples.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuFoundation/Files/ScopedEnvironment.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuFoundation/Logging/Log.h"
#include "Support/LogCapture.h"

namespace orvu {
namespace {

mode_t modeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Collects what the process logs while it lives.
class WidgetSnapshotWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        m_environment.set("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
        log::setShowsPrivateValuesForTesting(false);
    }
    void TearDown() override { log::setShowsPrivateValuesForTesting(m_showedPrivateValues); }

    QTemporaryDir m_home;
    ScopedEnvironment m_environment;
    bool m_showedPrivateValues = log::showsPrivateValues();
};

TEST_F(WidgetSnapshotWriterTest, MakesAPrivateFolderAndFileWithTheRecordsBytes) {
    const QString folder = XdgPaths::appGroupDir();
    ASSERT_TRUE(writeSnapshot(folder, test::sampleEventsPayload()));
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(folder + "/widget-events.json"), 0600u);
    EXPECT_EQ(contents(folder + "/widget-events.json"),
              WidgetSnapshotCodec<WidgetPayload>::encode(test::sampleEventsPayload()));

    // A folder that exists with wider access is narrowed; a second file joins it.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    ASSERT_TRUE(writeSnapshot(folder, test::sampleFocusPayload()));
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(folder + "/widget-focus.json"), 0600u);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(WidgetSnapshotWriterTest, AFailedWriteKeepsTheOldFileAndLogsTheLabelNeverThePayload) {
    const QString folder = XdgPaths::appGroupDir();
    ASSERT_TRUE(writeSnapshot(folder, test::sampleEventsPayload()));
    const QByteArray before = contents(folder + "/widget-events.json");

    WidgetPayload unwritable = test::sampleEventsPayload();
    unwritable.events[0].title = QStringLiteral("Secret offsite");
    unwritable.events[0].endDate = Date(std::numeric_limits<double>::infinity());
    test::LogCapture capture;
    EXPECT_FALSE(writeSnapshot(folder, unwritable));
    EXPECT_EQ(contents(folder + "/widget-events.json"), before);
    EXPECT_TRUE(capture.text().contains("events export failed: <private>")) << capture.text().toStdString();
    EXPECT_FALSE(capture.text().contains("Secret")) << capture.text().toStdString();

    // A folder that cannot be made: a file stands where it would go.
    const QString blocked = m_home.path() + "/blocked";
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(writeSnapshot(blocked + "/shared", test::sampleTasksPayload()));
    EXPECT_TRUE(capture.text().contains("tasks export failed: <private>")) << capture.text().toStdString();
}

TEST_F(WidgetSnapshotWriterTest, ALinkedSharedFolderIsRefusedAndItsTargetLeftAlone) {
    const QString target = m_home.path() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0755), 0);
    const QString folder = XdgPaths::appGroupDir();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).path()));
    ASSERT_TRUE(QFile::link(target, folder));

    EXPECT_FALSE(writeSnapshot(folder, test::sampleEventsPayload()));
    EXPECT_EQ(modeOf(target), 0755u) << "the link's target keeps its mode";
    EXPECT_FALSE(QFile::exists(target + "/widget-events.json"));
}

}  // namespace
}  // namespace orvu
