#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/ViewData/TaskChipLoad.h"

namespace orvu {

class ModelContainer;
class UserDefaults;

// Runs a view's task chip loads (loadTaskChipsByDay) on a worker of its own
// and hands each result back on the thread that asked, which must run a Qt
// event loop. Only the newest load counts: a load that finishes after a
// later one was started, or after the loader is gone, is dropped, so a view
// that pages quickly never shows the chips of a range it left. Destroying
// the loader (also after the event loop has ended) ends the loads in flight
// at once: they let go of the worker and the store, and `onLoaded` is never
// called; a read already running finishes on the worker first.
//
// The results of the last kKeptLoads loads are kept, answered or not, and
// prepare() reads a range ahead into them without answering anyone, so a
// page about to be shown (a view switched to, a week stepped to) can draw
// its chips in its first frame: kept() gives the result of a load of the
// same days, accounts and calendar on the same day of `now`. A kept result
// stands until forget(), which the owner calls when tasks or events change;
// a load begun before that keeps nothing. A page still loads afresh, and
// the fresh result replaces what it drew only where it differs.
//
// Use from one thread (the main thread).
class TaskChipLoader {
public:
    struct Request {
        Date start;
        Date end;  // exclusive
        QSet<QString> connectedAccounts;
        GregorianCalendar calendar;
        Date now;
    };

    TaskChipLoader(std::shared_ptr<ModelContainer> container, std::shared_ptr<UserDefaults> defaults);
    ~TaskChipLoader();
    TaskChipLoader(const TaskChipLoader&) = delete;
    TaskChipLoader& operator=(const TaskChipLoader&) = delete;

    static constexpr int kKeptLoads = 8;

    // Starts a load; `onLoaded` receives its result unless it went stale.
    void load(Request request, std::function<void(TaskChipLoad)> onLoaded);
    // Reads `request` into the kept results, unless they hold it or a read
    // of it runs; answers nobody and never makes a load stale.
    void prepare(Request request);
    // The kept result of a load like `request` (same days, accounts and
    // calendar, `now` on the same day), if any.
    std::optional<TaskChipLoad> kept(const Request& request) const;
    // Drops the kept results and the reads ahead: what they hold has changed.
    void forget();

private:
    struct Shared;
    static QCoro::Task<void> runLoad(std::shared_ptr<Shared> shared, std::optional<quint64> generation,
                                     Request request, std::function<void(TaskChipLoad)> onLoaded);

    std::shared_ptr<Shared> m_shared;
};

}  // namespace orvu
