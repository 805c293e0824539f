#include "orvu_Calendar/ViewData/TaskChipLoader.h"

#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"

namespace orvu {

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

QCoro::Task<void> TaskChipLoader::runLoad(std::shared_ptr<Shared> shared, quint64 generation, Request request,
                                          std::function<void(TaskChipLoad)> onLoaded) {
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
    if (shared->dropped || generation != shared->generation) co_return;
    if (onLoaded) onLoaded(std::move(load));
}

}  // namespace orvu
