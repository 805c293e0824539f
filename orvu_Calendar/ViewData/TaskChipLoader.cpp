#include "orvu_Calendar/ViewData/TaskChipLoader.h"

#include <algorithm>
#include <deque>

#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"

namespace orvu {

namespace {

// Whether a load of `a` gives what a load of `b` gives: the same days,
// accounts and calendar, and `now` on the same calendar day.
bool sameLoad(const TaskChipLoader::Request& a, const TaskChipLoader::Request& b) {
    return a.start == b.start && a.end == b.end && a.connectedAccounts == b.connectedAccounts &&
           a.calendar == b.calendar && a.calendar.startOfDay(a.now) == b.calendar.startOfDay(b.now);
}

}  // namespace

struct TaskChipLoader::Shared {
    Shared(std::shared_ptr<ModelContainer> c, std::shared_ptr<UserDefaults> d)
        : container(std::move(c)),
          defaults(std::move(d)),
          queue(QStringLiteral("app.quillet.orvu.TaskChipLoader")) {}

    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<UserDefaults> defaults;
    SerialQueue queue;
    quint64 generation = 0;  // of the newest load; touched on the owner's thread only
    bool dropped = false;    // the loader is gone
    CancellationToken cancellation = CancellationToken::create();  // cancelled when the loader goes
    // The kept results, newest last, and the reads ahead running; both are
    // of `epoch`, which forget() moves on. Owner's thread only.
    std::deque<std::pair<Request, TaskChipLoad>> kept;
    std::vector<Request> preparing;
    quint64 epoch = 0;

    void keep(const Request& request, const TaskChipLoad& load) {
        std::erase_if(kept, [&](const auto& entry) { return sameLoad(entry.first, request); });
        kept.emplace_back(request, load);
        while (kept.size() > size_t(kKeptLoads)) kept.pop_front();
    }
};

TaskChipLoader::TaskChipLoader(std::shared_ptr<ModelContainer> container,
                               std::shared_ptr<UserDefaults> defaults)
    : m_shared(std::make_shared<Shared>(std::move(container), std::move(defaults))) {}

TaskChipLoader::~TaskChipLoader() {
    m_shared->dropped = true;
    // Ends the waits of the loads in flight in here, also after the event loop
    // has ended: they let go of the worker and the store at once.
    m_shared->cancellation.cancel();
}

void TaskChipLoader::load(Request request, std::function<void(TaskChipLoad)> onLoaded) {
    const quint64 generation = ++m_shared->generation;
    runLoad(m_shared, generation, std::move(request), std::move(onLoaded));
}

void TaskChipLoader::prepare(Request request) {
    const auto same = [&request](const Request& other) { return sameLoad(other, request); };
    if (std::any_of(m_shared->preparing.begin(), m_shared->preparing.end(), same) ||
        std::any_of(m_shared->kept.begin(), m_shared->kept.end(),
                    [&same](const auto& entry) { return same(entry.first); }))
        return;
    m_shared->preparing.push_back(request);
    runLoad(m_shared, std::nullopt, std::move(request), {});
}

std::optional<TaskChipLoad> TaskChipLoader::kept(const Request& request) const {
    for (auto it = m_shared->kept.rbegin(); it != m_shared->kept.rend(); ++it)
        if (sameLoad(it->first, request)) return it->second;
    return std::nullopt;
}

void TaskChipLoader::forget() {
    ++m_shared->epoch;
    m_shared->kept.clear();
    m_shared->preparing.clear();
}

QCoro::Task<void> TaskChipLoader::runLoad(std::shared_ptr<Shared> shared, std::optional<quint64> generation,
                                          Request request, std::function<void(TaskChipLoad)> onLoaded) {
    const quint64 epoch = shared->epoch;
    QCoro::Task<TaskChipLoad> work = shared->queue.run(
        [container = shared->container, defaults = shared->defaults, request] {
            return loadTaskChipsByDay(container, request.start, request.end, request.connectedAccounts,
                                      request.calendar, *defaults, request.now);
        },
        shared->cancellation);
    TaskChipLoad load;
    try {
        load = co_await std::move(work);
    } catch (const CancelledError&) {
        co_return;  // the loader is gone
    }
    if (shared->dropped) co_return;
    if (epoch == shared->epoch) {
        if (!generation)
            std::erase_if(shared->preparing, [&](const Request& other) { return sameLoad(other, request); });
        shared->keep(request, load);
    }
    if (!generation || *generation != shared->generation) co_return;
    if (onLoaded) onLoaded(std::move(load));
}

}  // namespace orvu
