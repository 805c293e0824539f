#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <exception>
#include <memory>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class ModelContainer;
class UserDefaults;
struct DemoBuildSettings;

// The large debug store opened in place of the user's own store by a build
// for internal or staging use, for performance work. It decides which store
// file the application opens in every run, opens the large store on demand
// and counts what it holds. Nothing here fills the large store; it is filled
// outside the application.
//
// The process-wide values (isEnabled, storePath) are taken on first use and
// fixed for the life of the process; every member may be called from any
// thread.
class LargeDatasetSeeder {
public:
    LargeDatasetSeeder() = delete;

    struct Counts {
        qint64 calendars = 0;
        qint64 events = 0;
        qint64 eventsWithAttendees = 0;  // attendee JSON present, even when empty
        qint64 recurringInstances = 0;   // occurrences of a series
        bool operator==(const Counts&) const = default;
    };

    // How far a fill of the large store has come.
    struct Progress {
        qint64 inserted = 0;
        qint64 target = 0;
        bool operator==(const Progress&) const = default;
    };

    static constexpr const char* kDefaultStoreFileName = "default.store";
    static constexpr const char* kLargeStoreFileName = "large-debug.store";
    static constexpr const char* kLaunchArgument = "--orvu-large-debug-store";
    // Standard-defaults keys: whether to use the large store (Boolean), and
    // the label of the data set it holds (text, written by whoever filled it).
    static constexpr const char* kUseLargeStoreKey = "debug.useLargeDatasetStore";
    static constexpr const char* kProfileKey = "debug.largeDatasetProfile";

    // Whether a build of this channel and environment may use the large
    // store: channel "internal" or environment "staging", ignoring case.
    static bool buildAllows(const QString& distributionChannel, const QString& deploymentEnvironment);
    // Pure: a build that allows the large store uses it when the arguments
    // hold "--orvu-large-debug-store" or `useLargeStoreDefault` is true; any
    // other build never does, whatever it is asked.
    static bool decide(const DemoBuildSettings& build, const QStringList& arguments,
                       bool useLargeStoreDefault);
    // "large-debug.store" when `largeStore`, else "default.store", in
    // $XDG_DATA_HOME/orvu/.
    static QString storePath(bool largeStore);

    // decide() for this build, this process's launch arguments and the
    // standard defaults' "debug.useLargeDatasetStore". The arguments are read
    // from the process itself, so a first call before the application object
    // exists (as the store lock's path is) sees them too.
    static bool isEnabled();
    // The store file the application opens in this run: storePath(isEnabled()).
    static QString storeURL();
    // The accounts that stand in for the signed-in ones while the large store is open.
    static const QStringList& accountEmails();

    // Opens the store at `storePath` with the store factory (OrvuStoreOpenError
    // passes through; `now` stamps a snapshot taken before a migration). A
    // build that does not allow the large store throws
    // LargeStoreUnsupportedError before touching the disk, so no file is made.
    // Blocks on the disk: call it off the main thread.
    static std::shared_ptr<ModelContainer> openContainer(const QString& storePath, Date now);
    static std::shared_ptr<ModelContainer> openContainer(const QString& storePath, Date now,
                                                         const DemoBuildSettings& build);

    // The four counts of the store, computed with a context of its own on a
    // worker thread; the caller resumes on its own thread (which runs a Qt
    // event loop). Never throws: what cannot be read counts as none.
    static QCoro::Task<Counts> counts(std::shared_ptr<ModelContainer> container);
};

// The build does not allow the large debug store.
class LargeStoreUnsupportedError : public std::exception {
public:
    const char* what() const noexcept override;
};

}  // namespace orvu
