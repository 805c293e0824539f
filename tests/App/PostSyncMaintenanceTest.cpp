// The work after an opened store and after each completed sync: the widgets'
// calendar files and the desktop search's index, over a real store and the
// delegate the sync engine calls.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <atomic>
#include <chrono>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepositorySyncSummary.h"
#include "Support/Coro.h"
#include "orvu_Calendar/App/PostSyncMaintenance.h"
#include "orvu_Calendar/AppServices/Search/SearchIndexFile.h"
#include "orvu_Calendar/Services/OrvuSyncDelegate.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

// Kept in the order that widgetFilesPresent() reports, so a test can compare its result with this
// whole list.
const QStringList kWidgetFiles = {"widget-events.json", "widget-calendars.json", "widget-tasks.json",
                                  "widget-appearance.json"};

// Members are destroyed last first, so the maintenance goes before the store, settings and clock
// it was given, and the temporary folder goes after all of them.
class PostSyncMaintenanceTest : public ::testing::Test {
protected:
    // The calendar is saved before the event, and its second argument, "cal", is the calendarID
    // that addEvent() gives every event.
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_container = OrvuModelContainerFactory::makePersistentContainer(m_folder.filePath("store.sqlite"),
                                                                         m_clock->now());
        auto context = m_container->makeContext();
        context->insert(
            std::make_shared<Calendar>(QStringLiteral("cal__ada@example.com"), QStringLiteral("cal"),
                                       QStringLiteral("Health"), QStringLiteral("#112233"), true, false,
                                       QStringLiteral("owner"), 0, QStringLiteral("ada@example.com")));
        context->save();
        addEvent(QStringLiteral("dentist"), QStringLiteral("Dentist"));
        // Suspension is passed as a function that reads m_suspended when it is called, so a test
        // can still set the flag after SetUp. The shared folder is only named here, not created.
        m_maintenance = std::make_unique<PostSyncMaintenance>(PostSyncMaintenance::Environment{
            m_clock, m_defaults, [this] { return m_suspended; }, shared(), indexPath()});
        // Links completeSync() to the maintenance: the delegate passes a finished sync on to this
        // scheduler.
        m_delegate.setMaintenanceScheduler(&m_maintenance->scheduler());
    }

    // Commits through a context of its own, as a change made elsewhere in the program would. Times
    // are relative to the manual clock: the event starts in 3600 s and ends in 5400 s, so it lasts
    // half an hour.
    void addEvent(const QString& id, const QString& title) {
        Event::Init init;
        init.id = id;
        init.googleEventID = id;
        init.calendarID = QStringLiteral("cal");
        init.title = title;
        init.startDate = m_clock->now().addingSeconds(3600);
        init.endDate = m_clock->now().addingSeconds(5400);
        auto context = m_container->makeContext();
        context->insert(std::make_shared<Event>(init));
        context->save();
    }
    void completeSync() { m_delegate.syncDidComplete(m_container, CalendarRepositorySyncSummary{}); }
    // The scheduler's wait, then the work on its queues and what it hands
    // back, until a round of both finds nothing more.
    void settle(std::chrono::seconds wait = SyncMaintenanceScheduler::kDebounce) {
        // The clock moves first so that a wait that has run out queues its work before the drain
        // below. With 0s only work that needs no wait gets done.
        m_clock->advance(wait);
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(test::settleEvents([this] { m_maintenance->drain(); }));
    }
    QString shared() const { return m_folder.filePath(QStringLiteral("shared")); }
    QString indexPath() const { return m_folder.filePath(QStringLiteral("shared/search-index.json")); }
    QStringList widgetFilesPresent() const {
        QStringList present;
        for (const QString& name : kWidgetFiles)
            if (QFileInfo::exists(QDir(shared()).filePath(name))) present << name;
        return present;
    }
    // An index that cannot be read counts as one without rows. An empty result therefore does not
    // prove that the file is absent, and tests that need that check the path itself.
    QStringList indexedTitles() const {
        QStringList titles;
        for (const auto& row : SearchIndexFile::read(indexPath()).value_or(QList<SearchIndexRow>{}))
            titles << row.title;
        return titles;
    }

    QTemporaryDir m_folder;
    // A fixed start, so that no result depends on the machine's date.
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(Date(800'000'000));
    NotificationCenter m_center;
    OrvuSyncDelegate m_delegate{&m_center};
    std::shared_ptr<ModelContainer> m_container;
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
    bool m_suspended = false;
    std::unique_ptr<PostSyncMaintenance> m_maintenance;
};

// The opened store needs no wait. The sync's work is still held back after 2 s and done after 2 +
// 1 = 3 s, when the scheduler has nothing pending.
TEST_F(PostSyncMaintenanceTest, TheOpenedStoreIsWrittenAtOnceAndEachSyncAfterItsWait) {
    m_maintenance->storeOpened(m_container);
    settle(0s);
    EXPECT_EQ(widgetFilesPresent(), kWidgetFiles);
    EXPECT_EQ(indexedTitles(), QStringList{QStringLiteral("Dentist")});

    addEvent(QStringLiteral("review"), QStringLiteral("Design review"));
    completeSync();
    settle(2s);
    EXPECT_EQ(indexedTitles(), QStringList{QStringLiteral("Dentist")});  // still waiting
    settle(1s);
    EXPECT_EQ(indexedTitles(), (QStringList{QStringLiteral("Dentist"), QStringLiteral("Design review")}));
    EXPECT_FALSE(m_maintenance->scheduler().isPending());
}

// Takes both ways in, the opened store and a completed sync, then lets the full wait pass so that
// a write merely delayed would show up too.
TEST_F(PostSyncMaintenanceTest, ASuspendedRunWritesNothing) {
    m_suspended = true;
    m_maintenance->storeOpened(m_container);
    completeSync();
    settle();
    EXPECT_TRUE(widgetFilesPresent().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(indexPath()));
}

// The event stays in the store throughout; only the index is emptied. The next sync therefore
// produces the very rows written before the removal.
TEST_F(PostSyncMaintenanceTest, ARemovedAccountEmptiesTheIndexUntilTheNextRunWritesItAgain) {
    m_maintenance->storeOpened(m_container);
    settle(0s);
    // The index is read straight after this call, without settle(), so emptying it must not wait
    // for the scheduler or a queue.
    m_maintenance->accountRemoved(QStringLiteral("ada@example.com"));
    EXPECT_TRUE(indexedTitles().isEmpty());
    // The same rows as before the removal are written again, not skipped as unchanged.
    completeSync();
    settle();
    EXPECT_EQ(indexedTitles(), QStringList{QStringLiteral("Dentist")});
}

// No store is opened here, so the appearance file must be written without one, and it is the only
// widget file to appear.
TEST_F(PostSyncMaintenanceTest, AChangedLookRewritesTheAppearanceFileAtOnce) {
    std::atomic<int> written = 0;
    QObject::connect(
        &m_maintenance->exporter(), &WidgetDataExporter::exported, &m_maintenance->exporter(),
        [&written](WidgetDataExporter::Outcome outcome) {
            // The direct connection runs this on whichever thread emits the signal, which is why
            // the counter is atomic.
            if (outcome == WidgetDataExporter::Outcome::Written) ++written;
        },
        Qt::DirectConnection);
    // Written together, as the appearance choice and the theme it resets are: one file.
    m_defaults->set(QStringLiteral("appearanceMode"), QVariant(QStringLiteral("Light")));
    m_defaults->set(QStringLiteral("appThemeID"), QVariant(QStringLiteral("forest")));
    m_defaults->set(QStringLiteral("calendarHourHeight"), QVariant(72));  // not the widgets' look
    settle(0s);
    // The settings change before any work is drained, so the changes to the look end in one write
    // instead of one each.
    EXPECT_EQ(written.load(), 1);
    EXPECT_EQ(widgetFilesPresent(), QStringList{QStringLiteral("widget-appearance.json")});
    QFile file(QDir(shared()).filePath(QStringLiteral("widget-appearance.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("forest"));
}

// A store that never syncs (a demo run's) exports its own commits to the
// widgets after the same wait, and no search index; going to the background
// writes the files again, and nothing when their content is unchanged.
TEST_F(PostSyncMaintenanceTest, AStoreThatNeverSyncsExportsItsOwnCommitsAndOnGoingToTheBackground) {
    // The suspension function is left empty here, unlike in the fixture's environment.
    PostSyncMaintenance::Environment environment{m_clock, m_defaults, {}, shared(), indexPath()};
    environment.indexesSearch = false;
    environment.followsLocalCommits = true;
    // Takes the place of the maintenance made in SetUp, so from here on the test goes through
    // commits and movedToBackground(), not completeSync().
    m_maintenance = std::make_unique<PostSyncMaintenance>(std::move(environment));
    QList<WidgetDataExporter::Outcome> outcomes;
    // Without a direct connection the outcomes arrive on the exporter's own thread, so a plain
    // list is enough.
    QObject::connect(&m_maintenance->exporter(), &WidgetDataExporter::exported, &m_maintenance->exporter(),
                     [&outcomes](WidgetDataExporter::Outcome outcome) { outcomes.append(outcome); });
    // Gives empty bytes when the file cannot be opened. The check that all widget files exist
    // comes first, so a missing title later means old content and not a missing file.
    const auto eventsFile = [this] {
        QFile file(QDir(shared()).filePath(QStringLiteral("widget-events.json")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    m_maintenance->storeOpened(m_container);
    settle(0s);
    EXPECT_EQ(widgetFilesPresent(), kWidgetFiles);
    EXPECT_FALSE(QFileInfo::exists(indexPath()));

    addEvent(QStringLiteral("review"), QStringLiteral("Design review"));
    QCoreApplication::processEvents();  // the commit's notice
    ASSERT_TRUE(m_maintenance->scheduler().isPending()) << "a commit asks for the widget files";
    // The same wait as after a sync: nothing new at 2 s, written at 3 s.
    settle(2s);
    EXPECT_FALSE(eventsFile().contains("Design review")) << "still waiting";
    settle(1s);
    EXPECT_TRUE(eventsFile().contains("Design review"));
    EXPECT_FALSE(QFileInfo::exists(indexPath()));

    outcomes.clear();
    // Nothing was committed since the last export, so this run must end in exactly one outcome,
    // Unchanged.
    m_maintenance->movedToBackground(m_container);
    settle(0s);
    EXPECT_EQ(outcomes, QList<WidgetDataExporter::Outcome>{WidgetDataExporter::Outcome::Unchanged});
    // A change that reached no file yet (its wait still running) goes out at once.
    addEvent(QStringLiteral("retro"), QStringLiteral("Retro"));
    // Delivers the commit's notice so that its wait is running when the move to the background
    // comes; the clock then stands still, so that wait cannot be what writes the file.
    QCoreApplication::processEvents();
    m_maintenance->movedToBackground(m_container);
    settle(0s);
    EXPECT_TRUE(eventsFile().contains("Retro"));
    EXPECT_EQ(outcomes.last(), WidgetDataExporter::Outcome::Written);
}

}  // namespace
}  // namespace orvu
