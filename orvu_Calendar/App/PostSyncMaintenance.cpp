#include "orvu_Calendar/App/PostSyncMaintenance.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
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
    exporter.exportsSuspended = std::move(suspended);
    // The widgets watch their folder and read the files again themselves.
    return exporter;
}

}  // namespace

PostSyncMaintenance::PostSyncMaintenance(Environment environment)
    : m_environment(std::move(environment)),
      m_exporter(exporterEnvironment(m_environment, [this] { return isSuspended(); })),
      m_indexer(DesktopSearchIndexer::Environment{m_environment.clock, m_environment.searchIndexPath, {}}) {
    // A changed look reaches the widgets at once, without waiting for a sync;
    // keys written together (a mode and the theme it resets) give one file.
    if (m_environment.defaults)
        QObject::connect(m_environment.defaults.get(), &UserDefaults::changed, &m_exporter,
                         [this](const QString& key) {
                             if (!WidgetDataExporter::isAppearanceKey(key) || m_appearanceExportQueued)
                                 return;
                             m_appearanceExportQueued = true;
                             QMetaObject::invokeMethod(
                                 &m_exporter,
                                 [this] {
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
    m_scheduler.reset();
    m_searchQueue.drain();
}

bool PostSyncMaintenance::isSuspended() const {
    return m_environment.suspended && m_environment.suspended();
}

void PostSyncMaintenance::storeOpened(const std::shared_ptr<ModelContainer>& container) {
    if (!container || isSuspended()) return;
    m_exporter.scheduleExport(container);
    m_searchQueue.post([this, container] { m_indexer.index(container); });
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
    // A named task: g++ 12 destroys some temporaries of a co_await twice.
    QCoro::Task<DesktopSearchIndexer::Outcome> indexing =
        m_searchQueue.run([this, container] { return m_indexer.index(container); });
    co_await indexing;
}

}  // namespace orvu
