#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <vector>

#include "OrvuFoundation/Async/SerialQueue.h"
#include "orvu_Calendar/AppServices/Export/WidgetDataExporter.h"
#include "orvu_Calendar/AppServices/Maintenance/SyncMaintenanceScheduler.h"
#include "orvu_Calendar/AppServices/Search/DesktopSearchIndexer.h"

namespace orvu {

class Clock;
class ModelContainer;
class ModelContext;
class UserDefaults;

// What follows an opened store and every completed sync: the widgets'
// calendar files, then the desktop search's index. The sync delegate asks
// the scheduler; the store's opening asks storeOpened(); the application
// going to the background asks movedToBackground() (the widget files only).
// A change of an appearance preference rewrites the widgets' appearance file
// at once. None of it runs while `suspended` says so (the large debug store).
// The index is built on a worker of its own, one run at a time; the widget
// files on the exporter's queue.
//
// A store that never syncs (demo mode: `followsLocalCommits`, without a
// search index) has its widget files follow its own commits instead: every
// commit that changes what the files hold asks the scheduler, as a
// completed sync does.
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
        bool indexesSearch = true;        // false: no desktop search index
        bool followsLocalCommits = false;
        bool demoRun = false;  // the widget files say they are a demo run's
    };

    explicit PostSyncMaintenance(Environment environment);
    ~PostSyncMaintenance();

    SyncMaintenanceScheduler& scheduler() { return *m_scheduler; }
    WidgetDataExporter& exporter() { return m_exporter; }

    // The store is open: both are written now, without waiting for a sync.
    void storeOpened(const std::shared_ptr<ModelContainer>& container);
    // The application went to the background: the widget files are written
    // again (nothing when their content did not change).
    void movedToBackground(const std::shared_ptr<ModelContainer>& container);
    // A Google account was removed: its events leave the search at once.
    void accountRemoved(const QString& account);
    // Waits for the work asked for so far (tests, quitting).
    void drain();

private:
    bool isSuspended() const;
    void followCommits(const std::shared_ptr<ModelContainer>& container);
    QCoro::Task<void> maintain(std::shared_ptr<ModelContainer> container);

    Environment m_environment;
    WidgetDataExporter m_exporter;
    bool m_appearanceExportQueued = false;
    DesktopSearchIndexer m_indexer;
    SerialQueue m_searchQueue{QStringLiteral("search-index")};
    // The store whose commits are followed (followsLocalCommits), with the
    // context that hears them.
    std::weak_ptr<ModelContainer> m_followed;
    std::unique_ptr<ModelContext> m_commits;
    std::vector<ObservationToken> m_commitObservations;
    // Last, so that it goes first and no run starts on the parts above.
    std::unique_ptr<SyncMaintenanceScheduler> m_scheduler;
};

}  // namespace orvu
