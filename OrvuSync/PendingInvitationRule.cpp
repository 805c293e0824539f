#include "OrvuSync/PendingInvitationRule.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/OwnReplies.h"
#include "OrvuCore/Store/Calendar.h"

namespace orvu {

namespace {

const QString kNobodyWaits = QStringLiteral("[]");

}  // namespace

PendingInvitationRule::PendingInvitationRule(Date now, QSet<QString> ignoredIDs, QSet<QString> respondedIDs)
    : m_now(now), m_ignoredIDs(std::move(ignoredIDs)), m_respondedIDs(std::move(respondedIDs)) {}

QString PendingInvitationRule::invitationKey(const Event& event) {
    const std::optional<QString> series = event.recurringEventID();
    return series && !series->isEmpty() ? *series : event.id();
}

bool PendingInvitationRule::holds(const QSet<QString>& ids, const Event& event) const {
    if (ids.isEmpty()) return false;
    if (ids.contains(event.id())) return true;
    const std::optional<QString> series = event.recurringEventID();
    return series && ids.contains(*series);
}

PendingInvitationRule::Placement PendingInvitationRule::place(const Event& event, const Calendar* calendar,
                                                              const OwnReplies& replies) const {
    if (!calendar || !calendar->isVisible() || !calendar->showEvents()) return Placement::none;
    if (calendar->googleID() != event.calendarID()) return Placement::none;
    if (!(event.endDate() > m_now) || event.startDate() > horizon()) return Placement::none;
    const std::optional<QString> index = event.needsActionAttendeeEmailsJSON();
    if (!index || *index == kNobodyWaits) return Placement::none;
    if (!replies.awaitsReply(event.needsActionAttendeeEmails(),
                             calendar->accessRole() == QLatin1String("owner")))
        return Placement::none;
    if (holds(m_ignoredIDs, event)) return Placement::ignored;
    if (holds(m_respondedIDs, event)) return Placement::none;
    return Placement::pending;
}

Predicate PendingInvitationRule::listedCalendars() {
    return Predicate::field(QStringLiteral("isVisible")) == Value(true) &&
           Predicate::field(QStringLiteral("showEvents")) == Value(true);
}

Predicate PendingInvitationRule::candidates(const QStringList& calendarIDs) const {
    QList<Value> ids;
    ids.reserve(calendarIDs.size());
    for (const QString& id : calendarIDs) ids.append(Value(id));
    const PredicateField index = Predicate::field(QStringLiteral("needsActionAttendeeEmailsJSON"));
    return Predicate::field(QStringLiteral("endDate")) > Value(m_now) &&
           Predicate::field(QStringLiteral("startDate")) <= Value(horizon()) &&
           Predicate::field(QStringLiteral("calendarID")).in(ids) && index.isNotNull() &&
           index != Value(kNobodyWaits);
}

}  // namespace orvu
