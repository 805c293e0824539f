#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <functional>
#include <memory>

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

    // Starts a load; `onLoaded` receives its result unless it went stale.
    void load(Request request, std::function<void(TaskChipLoad)> onLoaded);

private:
    struct Shared;
    static QCoro::Task<void> runLoad(std::shared_ptr<Shared> shared, quint64 generation, Request request,
                                     std::function<void(TaskChipLoad)> onLoaded);

    std::shared_ptr<Shared> m_shared;
};

}  // namespace orvu
