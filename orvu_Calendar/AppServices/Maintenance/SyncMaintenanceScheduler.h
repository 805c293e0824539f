#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <chrono>
#include <functional>
#include <memory>

#include "OrvuFoundation/Async/Clock.h"

namespace orvu {

class ModelContainer;

// Runs the post-sync maintenance (the widget files, then the search index)
// once, a little after a sync completed, however many completions arrive
// meanwhile: the first request starts a run that waits kDebounce on the
// clock, awaits the maintenance with that request's container and then
// clears; requests while it waits or works are folded into it. Nothing
// cancels a started run except the scheduler going away, which drops it.
// GUI thread only.
class SyncMaintenanceScheduler : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kDebounce{3};

    using Maintenance = std::function<QCoro::Task<void>(std::shared_ptr<ModelContainer>)>;

    struct Environment {
        std::shared_ptr<Clock> clock;
        Maintenance maintenance;
    };

    explicit SyncMaintenanceScheduler(Environment environment, QObject* parent = nullptr);
    ~SyncMaintenanceScheduler() override;

    void schedule(std::shared_ptr<ModelContainer> container);
    // A run is waiting or working.
    bool isPending() const { return m_pending; }

Q_SIGNALS:
    // A run's maintenance has finished.
    void maintenanceFinished();

private:
    QCoro::Task<void> run(std::shared_ptr<ModelContainer> container);

    Environment m_environment;
    bool m_pending = false;
    std::optional<Clock::TimerId> m_timer;
};

}  // namespace orvu
