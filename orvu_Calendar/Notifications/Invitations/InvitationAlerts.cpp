#include "orvu_Calendar/Notifications/Invitations/InvitationAlerts.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/OwnReplies.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/PendingInvitationRule.h"

namespace orvu {

struct InvitationAlerts::State {
    Dependencies deps;
};

InvitationAlerts::InvitationAlerts(Dependencies dependencies)
    : m_state(std::make_shared<State>(State{std::move(dependencies)})) {}

InvitationAlerts::~InvitationAlerts() = default;

QCoro::Task<void> InvitationAlerts::notifySyncedInvitations(std::shared_ptr<ModelContainer> container,
                                                            QSet<QString> excludedKeys) {
    Q_UNUSED(container);
    Q_UNUSED(excludedKeys);
    co_return;
}

QCoro::Task<void> InvitationAlerts::reconcileInvitationNotifications(std::shared_ptr<ModelContainer> container) {
    Q_UNUSED(container);
    co_return;
}

QCoro::Task<QSet<QString>> InvitationAlerts::currentPendingInvitationKeys(std::shared_ptr<ModelContainer> container) {
    Q_UNUSED(container);
    co_return QSet<QString>{};
}

QCoro::Task<int> InvitationAlerts::refreshBadge(std::shared_ptr<ModelContainer> container) {
    Q_UNUSED(container);
    co_return 0;
}

InvitationAlerts::Inputs InvitationAlerts::readInputs() const {
    return {};
}

QSet<QString> InvitationAlerts::pendingInvitationKeys(ModelContext& context, const PendingInvitationRule& rule,
                                                      const OwnReplies& replies) {
    Q_UNUSED(context);
    Q_UNUSED(rule);
    Q_UNUSED(replies);
    return {};
}

std::vector<ScheduledNotification> InvitationAlerts::newInvitationRequests(ModelContext& context,
                                                                           const Inputs& inputs,
                                                                           const QSet<QString>& excludedKeys,
                                                                           const GregorianCalendar& calendar) {
    Q_UNUSED(context);
    Q_UNUSED(inputs);
    Q_UNUSED(excludedKeys);
    Q_UNUSED(calendar);
    return {};
}

ScheduledNotification InvitationAlerts::invitationRequest(const Event& event, const GregorianCalendar& calendar) {
    Q_UNUSED(event);
    Q_UNUSED(calendar);
    return {};
}

}  // namespace orvu
