#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>

#include "OrvuFoundation/Async/SerialQueue.h"
#include "orvu_Calendar/AppServices/Export/WidgetDataExporter.h"
#include "orvu_Calendar/AppServices/Maintenance/SyncMaintenanceScheduler.h"
#include "orvu_Calendar/AppServices/Search/DesktopSearchIndexer.h"

namespace orvu {

class Clock;
class ModelContainer;
class UserDefaults;

// What follows an opened store and every completed sync in an ordinary
// launch: the widgets' calendar files, then the desktop search's index. The
// sync delegate asks the scheduler; the store's opening asks storeOpened().
// A change of an appearance preference rewrites the widgets' appearance file
// at once. None of it runs while `suspended` says so (the large debug store). The index
// is built on a worker of its own, one run at a time; the widget files on
// the exporter's queue.
//
//   PostSyncMaintenance maintenance({clock, defaults, [] { return isQuietLaunch(); }});
//   delegate->setMaintenanceScheduler(&maintenance.scheduler());
//
// GUI thread. Destroying it drops a run that waits and waits for the one working.
class PostSyncMaintenance {
public:
    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
        std::function<bool()> suspended;  // absent: never
        QString widgetDirectory;          // empty: the shared folder
        QString searchIndexPath;          // empty: the shared folder's index
    };

    explicit PostSyncMaintenance(Environment environment);
    ~PostSyncMaintenance();

    SyncMaintenanceScheduler& scheduler() { return *m_scheduler; }
    WidgetDataExporter& exporter() { return m_exporter; }

    // The store is open: both are written now, without waiting for a sync.
    void storeOpened(const std::shared_ptr<ModelContainer>& container);
    // A Google account was removed: its events leave the search at once.
    void accountRemoved(const QString& account);
    // Waits for the work asked for so far (tests, quitting).
    void drain();

private:
    bool isSuspended() const;
    QCoro::Task<void> maintain(std::shared_ptr<ModelContainer> container);

    Environment m_environment;
    WidgetDataExporter m_exporter;
    bool m_appearanceExportQueued = false;
    DesktopSearchIndexer m_indexer;
    SerialQueue m_searchQueue{QStringLiteral("search-index")};
    // Last, so that it goes first and no run starts on the parts above.
    std::unique_ptr<SyncMaintenanceScheduler> m_scheduler;
};

}  // namespace orvu
