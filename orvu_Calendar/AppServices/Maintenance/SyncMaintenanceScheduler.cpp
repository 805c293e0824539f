#include "orvu_Calendar/AppServices/Maintenance/SyncMaintenanceScheduler.h"

#include <QtCore/QPointer>

namespace orvu {

SyncMaintenanceScheduler::SyncMaintenanceScheduler(Environment environment, QObject* parent)
    : QObject(parent), m_environment(std::move(environment)) {}

SyncMaintenanceScheduler::~SyncMaintenanceScheduler() {
    if (m_timer) m_environment.clock->cancelTimer(*m_timer);
}

void SyncMaintenanceScheduler::schedule(std::shared_ptr<ModelContainer> container) {
    if (m_pending) return;
    m_pending = true;
    m_timer = m_environment.clock->startTimer(kDebounce, false, [this, container = std::move(container)] {
        m_timer.reset();
        run(container);
    });
}

QCoro::Task<void> SyncMaintenanceScheduler::run(std::shared_ptr<ModelContainer> container) {
    QPointer<SyncMaintenanceScheduler> self(this);
    if (m_environment.maintenance) {
        auto maintenance = m_environment.maintenance(std::move(container));
        co_await std::move(maintenance);
    }
    if (!self) co_return;
    m_pending = false;
    Q_EMIT maintenanceFinished();
}

}  // namespace orvu
