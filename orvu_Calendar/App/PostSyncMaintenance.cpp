/*
 * Brings the widget files and the desktop search index up to date after a store opens, after a
 * scheduled maintenance run and, for the widget files alone, when the application goes to the
 * background. Those three entries do nothing for a null container or while suspended. Exports are
 * handed to m_exporter and indexing to the serial m_searchQueue, so index runs queued there never
 * overlap. Where local commits are followed, a change seen through m_commits asks the scheduler,
 * whose runs come back into maintain().
 */
#include "orvu_Calendar/App/PostSyncMaintenance.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuUI/Tiles/ConferenceLinkResolver.h"

namespace orvu {

namespace {

WidgetDataExporter::Environment exporterEnvironment(const PostSyncMaintenance::Environment& environment,
                                                    std::function<bool()> suspended) {
    WidgetDataExporter::Environment exporter;
    exporter.clock = environment.clock;
    exporter.defaults = environment.defaults;
    exporter.calendar = [] { return GregorianCalendar::current(); };
    exporter.directory = environment.widgetDirectory;
    exporter.conferenceLink = [](const WidgetDataExporter::ConferenceTexts& texts) {
        return ConferenceLinkResolver::extract(texts);
    };
    // Appearance exports reach the exporter without passing this class's own suspension checks, so
    // it is given the question too.
    exporter.exportsSuspended = std::move(suspended);
    exporter.demoRun = environment.demoRun;
    // The widgets watch their folder and read the files again themselves.
    return exporter;
}

}  // namespace

// m_environment is declared before the exporter and the indexer, so it is already filled when
// their settings are read from it; the parameter has been moved from by then.
PostSyncMaintenance::PostSyncMaintenance(Environment environment)
    : m_environment(std::move(environment)),
      m_exporter(exporterEnvironment(m_environment, [this] { return isSuspended(); })),
      m_indexer(DesktopSearchIndexer::Environment{m_environment.clock, m_environment.searchIndexPath, {}}) {
    // A changed look reaches the widgets at once, without waiting for a sync;
    // keys written together (a mode and the theme it resets) give one file.
    if (m_environment.defaults)
        QObject::connect(m_environment.defaults.get(), &UserDefaults::changed, &m_exporter,
                         [this](const QString& key) {
                             // The first appearance key queues one export and raises the flag; a
                             // second key written before the event loop runs again returns here,
                             // so two writes in a row give one export.
                             if (!WidgetDataExporter::isAppearanceKey(key) || m_appearanceExportQueued)
                                 return;
                             m_appearanceExportQueued = true;
                             QMetaObject::invokeMethod(
                                 &m_exporter,
                                 [this] {
                                     // Lowered before the export, so that a change arriving from
                                     // here on queues a new one.
                                     m_appearanceExportQueued = false;
                                     m_exporter.exportAppearance();
                                 },
                                 Qt::QueuedConnection);
                         });
    m_scheduler = std::make_unique<SyncMaintenanceScheduler>(SyncMaintenanceScheduler::Environment{
        m_environment.clock,
        [this](std::shared_ptr<ModelContainer> container) { return maintain(std::move(container)); }});
}

PostSyncMaintenance::~PostSyncMaintenance() {
    // The sources of new work go first: no commit can reach the scheduler, then no scheduled run
    // can start, and only then is the queue drained. Its tasks hold a bare `this` and use
    // m_indexer, which must still exist while they run.
    m_commitObservations.clear();
    m_commits.reset();
    m_scheduler.reset();
    m_searchQueue.drain();
}

bool PostSyncMaintenance::isSuspended() const {
    return m_environment.suspended && m_environment.suspended();
}

void PostSyncMaintenance::storeOpened(const std::shared_ptr<ModelContainer>& container) {
    if (!container || isSuspended()) return;
    m_exporter.scheduleExport(container);
    // The task holds the container by value, which keeps the store alive until it has been
    // indexed.
    if (m_environment.indexesSearch) m_searchQueue.post([this, container] { m_indexer.index(container); });
    if (m_environment.followsLocalCommits) followCommits(container);
}

void PostSyncMaintenance::movedToBackground(const std::shared_ptr<ModelContainer>& container) {
    if (!container || isSuspended()) return;
    m_exporter.scheduleExport(container);
}

void PostSyncMaintenance::followCommits(const std::shared_ptr<ModelContainer>& container) {
    // Opening the same store again keeps the present observations. When the followed store is gone
    // the lock gives null, which never equals the container storeOpened() has checked.
    if (m_commits && m_followed.lock() == container) return;
    m_commitObservations.clear();
    m_commits = std::make_unique<ModelContext>(container);
    m_followed = container;
    // What the widget files are made of: events, calendars, tasks and their
    // lists, and the focus links that mark focus blocks.
    const auto changed = [this](const EntityChange&) {
        // Only a weak reference is kept here: a change heard after the store has gone is dropped.
        if (const std::shared_ptr<ModelContainer> followed = m_followed.lock())
            m_scheduler->schedule(followed);
    };
    m_commitObservations.push_back(m_commits->observe<Event>(changed));
    m_commitObservations.push_back(m_commits->observe<Calendar>(changed));
    m_commitObservations.push_back(m_commits->observe<TaskItem>(changed));
    m_commitObservations.push_back(m_commits->observe<TaskList>(changed));
    m_commitObservations.push_back(m_commits->observe<FocusLink>(changed));
}

void PostSyncMaintenance::accountRemoved(const QString& account) {
    m_indexer.accountRemoved(account);
}

void PostSyncMaintenance::drain() {
    m_exporter.drain();
    m_searchQueue.drain();
}

QCoro::Task<void> PostSyncMaintenance::maintain(std::shared_ptr<ModelContainer> container) {
    if (!container || isSuspended()) co_return;
    m_exporter.scheduleExport(container);
    // Without an index there is nothing to await, and the run ends once the export has been asked
    // for.
    if (!m_environment.indexesSearch) co_return;
    // A named task: g++ 12 destroys some temporaries of a co_await twice.
    QCoro::Task<DesktopSearchIndexer::Outcome> indexing =
        m_searchQueue.run([this, container] { return m_indexer.index(container); });
    // The run lasts until its indexing is done, behind any index task queued earlier; the outcome
    // itself is not used.
    co_await indexing;
}

}  // namespace orvu
