#include "orvu_Calendar/Notifications/Travel/TravelBlocks.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu {

struct TravelBlocks::State {
    Dependencies deps;
};

TravelBlocks::TravelBlocks(Dependencies dependencies)
    : m_state(std::make_shared<State>(State{std::move(dependencies)})) {}

TravelBlocks::~TravelBlocks() = default;

QCoro::Task<void> TravelBlocks::refreshTravel(std::shared_ptr<Event> event, std::shared_ptr<ModelContext> context) {
    Q_UNUSED(event);
    Q_UNUSED(context);
    co_return;
}

QCoro::Task<std::vector<ScheduledNotification>> TravelBlocks::travelNotificationRequests(
    std::vector<std::shared_ptr<Event>> sources, QStringList orphanTravelBlockIDs,
    std::shared_ptr<ModelContext> context, Date now, GregorianCalendar calendar) {
    Q_UNUSED(sources);
    Q_UNUSED(orphanTravelBlockIDs);
    Q_UNUSED(context);
    Q_UNUSED(now);
    Q_UNUSED(calendar);
    co_return std::vector<ScheduledNotification>{};
}

QCoro::Task<std::vector<ScheduledNotification>> TravelBlocks::travelPass(ScheduledNotificationPlan plan,
                                                                         std::shared_ptr<ModelContext> context,
                                                                         Date now, GregorianCalendar calendar) {
    Q_UNUSED(plan);
    Q_UNUSED(context);
    Q_UNUSED(now);
    Q_UNUSED(calendar);
    co_return std::vector<ScheduledNotification>{};
}

ScheduledNotification TravelBlocks::travelNotificationRequest(const Event& source, const QString& place,
                                                              const std::optional<QString>& destinationName,
                                                              Date fireDate, double travelSeconds,
                                                              const GregorianCalendar& calendar) {
    Q_UNUSED(source);
    Q_UNUSED(place);
    Q_UNUSED(destinationName);
    Q_UNUSED(fireDate);
    Q_UNUSED(travelSeconds);
    Q_UNUSED(calendar);
    return {};
}

std::shared_ptr<Event> TravelBlocks::upsertTravelBlock(const Event& source, Date start, ModelContext& context,
                                                       double travelSeconds, double distanceMeters, Date now,
                                                       UserDefaults& defaults) {
    Q_UNUSED(source);
    Q_UNUSED(start);
    Q_UNUSED(context);
    Q_UNUSED(travelSeconds);
    Q_UNUSED(distanceMeters);
    Q_UNUSED(now);
    Q_UNUSED(defaults);
    return nullptr;
}

void TravelBlocks::deleteTravelBlocks(const QStringList& ids, ModelContext& context) {
    Q_UNUSED(ids);
    Q_UNUSED(context);
}

std::shared_ptr<Event> TravelBlocks::event(const QString& id, ModelContext& context) {
    Q_UNUSED(id);
    Q_UNUSED(context);
    return nullptr;
}

}  // namespace orvu
