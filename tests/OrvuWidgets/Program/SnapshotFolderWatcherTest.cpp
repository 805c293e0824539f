/*
 * Points a SnapshotFolderWatcher at a real temporary folder while its quiet period runs on a
 * manual clock. File notices arrive through the event loop in real time, so a test first spins
 * until the watcher says it is settling, then advances the clock to let the change out. A signal
 * spy collects the emitted sets of files, and the tests compare both those sets and their number.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtTest/QSignalSpy>

#include "OrvuCore/WidgetContract/WidgetFocusPayload.h"
#include "OrvuCore/WidgetContract/WidgetPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuWidgets/Program/SnapshotFolderWatcher.h"
#include "tests/OrvuWidgets/Program/ProgramTestSupport.h"

namespace orvu {
namespace {

using File = SnapshotFolderWatcher::File;
using Files = SnapshotFolderWatcher::Files;

class SnapshotFolderWatcherTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        // The watched folder lies one level below the temporary root, so a test can delete and
        // recreate it while the root stays.
        m_folder = m_root.filePath(QStringLiteral("shared"));
        ASSERT_TRUE(QDir().mkpath(m_folder));
        m_watcher = std::make_unique<SnapshotFolderWatcher>(m_folder, m_clock);
        m_spy = std::make_unique<QSignalSpy>(m_watcher.get(), &SnapshotFolderWatcher::filesChanged);
    }

    void writeEvents() { ASSERT_TRUE(writeSnapshot(m_folder, WidgetPayload{{}, Date(800'000'000)})); }
    // Waits for the notice, then lets the quiet pass on the clock; the files
    // the one emitted change named.
    std::optional<Files> settle() {
        if (!test::spinUntil([&] { return m_watcher->isSettling(); })) return std::nullopt;
        // The replace's later notices (it comes as several) arrive within the quiet.
        test::runQuietly(std::chrono::milliseconds(50));
        // The spy keeps the signals of earlier calls, so the check is on the difference from this
        // count.
        const qsizetype before = m_spy->count();
        // Stops one millisecond short of the quiet, where nothing may have been emitted, then
        // takes the last step, which has to bring exactly one signal. An early signal gives an
        // empty set and a missing or doubled one gives nullopt, so neither equals the file a test
        // names.
        m_clock->advance(SnapshotFolderWatcher::kQuiet - std::chrono::milliseconds(1));
        if (m_spy->count() != before) return Files();  // emitted before the quiet passed
        m_clock->advance(std::chrono::milliseconds(1));
        if (m_spy->count() != before + 1) return std::nullopt;
        return m_spy->last().at(0).value<Files>();
    }

    QTemporaryDir m_root;
    QString m_folder;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    std::unique_ptr<SnapshotFolderWatcher> m_watcher;
    std::unique_ptr<QSignalSpy> m_spy;
};

TEST_F(SnapshotFolderWatcherTest, AnAtomicReplaceIsReportedOnceAfterTheQuietNamingOnlyThatFile) {
    writeEvents();
    EXPECT_EQ(settle(), Files(File::events));
    writeEvents();
    EXPECT_EQ(settle(), Files(File::events)) << "a second replace of the same file";
    WidgetFocusPayload focus;
    focus.exportedAt = Date(800'000'000);
    ASSERT_TRUE(writeSnapshot(m_folder, focus));
    EXPECT_EQ(settle(), Files(File::focus));
    // Nothing more comes of the three writes.
    test::runQuietly(std::chrono::milliseconds(100));
    EXPECT_EQ(m_spy->count(), 3);
}

TEST_F(SnapshotFolderWatcherTest, WritesWithinTheQuietComeAsOneChange) {
    writeEvents();
    ASSERT_TRUE(test::spinUntil([&] { return m_watcher->isSettling(); }));
    m_clock->advance(std::chrono::milliseconds(200));
    AtomicFile::write(m_folder + u"/widget-appearance.json", QByteArrayLiteral("{}"));
    // The first write may still keep this condition true, so it does not prove that the second
    // write was noticed; the wait after it takes in those notices.
    ASSERT_TRUE(test::spinUntil([&] { return m_spy->count() == 0 && m_watcher->isSettling(); }));
    // The second write's notices, which restart the quiet, all arrive.
    test::runQuietly(std::chrono::milliseconds(50));
    // The clock is now 300 ms past the first write but 100 ms past the second, and the quiet
    // counts from the second.
    m_clock->advance(std::chrono::milliseconds(100));
    EXPECT_EQ(m_spy->count(), 0) << "the second write restarted the quiet";
    m_clock->advance(SnapshotFolderWatcher::kQuiet);
    ASSERT_EQ(m_spy->count(), 1);
    EXPECT_EQ(m_spy->last().at(0).value<Files>(), File::events | File::appearance);
}

TEST_F(SnapshotFolderWatcherTest, ARemovedAndRecreatedFolderIsStillWatched) {
    writeEvents();
    ASSERT_EQ(settle(), Files(File::events));
    ASSERT_TRUE(QDir(m_folder).removeRecursively());
    EXPECT_EQ(settle(), Files(File::events)) << "the file went with its folder";
    EXPECT_FALSE(m_watcher->watchesFolder());

    ASSERT_TRUE(QDir().mkpath(m_folder));
    ASSERT_TRUE(test::spinUntil([&] { return m_watcher->isSettling(); }));
    // Lets the quiet started by the new folder run out, so that the next settle() waits for the
    // write that follows and not for this change.
    m_clock->advance(SnapshotFolderWatcher::kQuiet);
    EXPECT_TRUE(m_watcher->watchesFolder());
    writeEvents();
    EXPECT_EQ(settle(), Files(File::events));
}

}  // namespace
}  // namespace orvu
