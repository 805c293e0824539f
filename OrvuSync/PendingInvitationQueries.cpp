#include "OrvuSync/PendingInvitationQueries.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/OwnReplies.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/PendingInvitationRule.h"

namespace orvu {

namespace {

// The fields the rule reads; the rest of a record stays unread.
const std::vector<QString>& ruleFields() {
    static const std::vector<QString> fields{QStringLiteral("id"),
                                             QStringLiteral("calendarID"),
                                             QStringLiteral("startDate"),
                                             QStringLiteral("endDate"),
                                             QStringLiteral("recurringEventID"),
                                             QStringLiteral("needsActionAttendeeEmailsJSON")};
    return fields;
}

std::vector<std::shared_ptr<Calendar>> listedCalendars(ModelContext& context) {
    FetchDescriptor descriptor;
    descriptor.predicate = PendingInvitationRule::listedCalendars();
    descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("sortOrder"))};
    return context.fetch<Calendar>(descriptor);
}

// The first listed calendar of each Google id, by sortOrder.
QHash<QString, const Calendar*> byGoogleID(const std::vector<std::shared_ptr<Calendar>>& calendars) {
    QHash<QString, const Calendar*> map;
    for (const auto& calendar : calendars)
        if (!map.contains(calendar->googleID())) map.insert(calendar->googleID(), calendar.get());
    return map;
}

// The main context's records of `ids` (one fetch), in the order of `ids`;
// ids no longer stored are skipped.
template <typename Record>
std::vector<std::shared_ptr<Record>> fetchInOrder(ModelContext& context, const QStringList& ids) {
    if (ids.isEmpty()) return {};
    QList<Value> values;
    values.reserve(ids.size());
    for (const QString& id : ids) values.append(Value(id));
    QHash<QString, std::shared_ptr<Record>> byID;
    for (auto& record :
         context.fetch<Record>(FetchDescriptor{Predicate::field(QStringLiteral("id")).in(values)}))
        byID.insert(record->id(), std::move(record));
    std::vector<std::shared_ptr<Record>> ordered;
    ordered.reserve(std::size_t(ids.size()));
    for (const QString& id : ids)
        if (auto record = byID.value(id)) ordered.push_back(std::move(record));
    return ordered;
}

}  // namespace

PendingInvitationQueries::Candidates PendingInvitationQueries::candidates(ModelContext& context,
                                                                          const PendingInvitationRule& rule,
                                                                          qint64 limit) {
    Candidates found;
    const auto calendars = listedCalendars(context);
    QStringList ids;
    for (const auto& calendar : calendars) {
        found.calendarIDs.append(calendar->id());
        ids.append(calendar->googleID());
    }
    if (ids.isEmpty()) return found;
    FetchDescriptor descriptor;
    descriptor.predicate = rule.candidates(ids);
    descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("startDate"))};
    descriptor.fetchLimit = limit;
    descriptor.propertiesToFetch = {QStringLiteral("id")};
    for (const auto& event : context.fetch<Event>(descriptor)) found.eventIDs.append(event->id());
    return found;
}

qint64 PendingInvitationQueries::count(ModelContext& context, const PendingInvitationRule& rule,
                                       const OwnReplies& replies) {
    return keys(context, rule, replies).size();
}

QSet<QString> PendingInvitationQueries::keys(ModelContext& context, const PendingInvitationRule& rule,
                                             const OwnReplies& replies) {
    const auto calendars = listedCalendars(context);
    const QHash<QString, const Calendar*> listed = byGoogleID(calendars);
    if (listed.isEmpty()) return {};
    FetchDescriptor descriptor;
    descriptor.predicate = rule.candidates(listed.keys());
    descriptor.propertiesToFetch = ruleFields();
    QSet<QString> found;
    for (const auto& event : context.fetch<Event>(descriptor))
        if (rule.includes(*event, listed.value(event->calendarID()), replies))
            found.insert(PendingInvitationRule::invitationKey(*event));
    return found;
}

std::vector<std::shared_ptr<Event>> PendingInvitationQueries::events(ModelContext& context,
                                                                     const QStringList& ids) {
    return fetchInOrder<Event>(context, ids);
}

std::vector<std::shared_ptr<Calendar>> PendingInvitationQueries::calendars(ModelContext& context,
                                                                           const QStringList& ids) {
    return fetchInOrder<Calendar>(context, ids);
}

}  // namespace orvu
