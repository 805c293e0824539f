#pragma once

#include <QCoro/QCoroTask>
#include <functional>

namespace orvu {

class ModelContext;

// Runs store jobs, one at a time, against the context of the sync worker
// (SyncActor implements it). `job` runs on the worker's thread with the
// worker's context and must leave no record of it outside the job; it hands
// results back through what it captured. When `job` throws, the context is
// rolled back and the error reaches the awaiting caller unchanged.
class StoreJobRunner {
public:
    virtual ~StoreJobRunner() = default;
    virtual QCoro::Task<void> runJob(std::function<void(ModelContext&)> job) = 0;
};

}  // namespace orvu
