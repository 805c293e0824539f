#include "orvu_Calendar/Popovers/EventDetailCalendarContext.h"

#include <QtCore/QHash>
#include <QtCore/QLoggingCategory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/PersistenceError.h"

namespace orvu {
namespace {

Q_LOGGING_CATEGORY(lcCalendarContext, "app.quillet.orvu.EventDetailCalendarContext")

// The calendar ids of the events matching `predicate`, in fetch order; only
// that field is read with the rows. A failed read gives none.
std::vector<QString> copiesCalendarIDs(ModelContext& context, const Predicate& predicate, const char* what) {
    FetchDescriptor descriptor;
    descriptor.predicate = predicate;
    descriptor.propertiesToFetch = {QStringLiteral("calendarID")};
    std::vector<QString> ids;
    try {
        const auto copies = context.fetch<Event>(descriptor);
        ids.reserve(copies.size());
        for (const auto& copy : copies) ids.push_back(copy->calendarID());
    } catch (const PersistenceError& error) {
        qCWarning(lcCalendarContext) << "reading" << what << "failed:" << error.what();
    }
    return ids;
}

QStringList namesOf(const std::vector<QString>& calendarIDs, const QHash<QString, QString>& names) {
    QStringList out;
    for (const QString& id : calendarIDs) {
        const auto found = names.constFind(id);
        if (found != names.constEnd()) out.push_back(*found);
    }
    return out;
}

// The worker every calendar context read runs on. Reads are short and the
// card cancels the one it no longer needs, so one worker serves every card.
SerialQueue& calendarContextQueue() {
    static SerialQueue queue(QStringLiteral("app.quillet.orvu.EventDetailCalendarContext"));
    return queue;
}

}  // namespace

std::optional<EventDetailCalendarContext> readCalendarContext(const QString& eventID,
                                                              const QString& calendarID,
                                                              ModelContext& context,
                                                              const CancellationToken& cancellation) {
    cancellation.throwIfCancelled();
    // Only the fields the read uses come with the rows (the event's are
    // some 70, most of them long texts).
    FetchDescriptor byID;
    byID.predicate = Predicate::field(QStringLiteral("id")) == eventID;
    byID.propertiesToFetch = {QStringLiteral("googleEventID"), QStringLiteral("startDate"),
                              QStringLiteral("endDate"), QStringLiteral("calendar")};
    const auto events = context.fetch<Event>(byID);
    if (events.empty()) return std::nullopt;
    const std::shared_ptr<Event>& event = events.front();

    std::vector<std::shared_ptr<Calendar>> calendars;
    try {
        FetchDescriptor all;
        all.propertiesToFetch = {QStringLiteral("googleID"), QStringLiteral("name"),
                                 QStringLiteral("accountEmail"), QStringLiteral("accessRole")};
        calendars = context.fetch<Calendar>(all);
    } catch (const PersistenceError& error) {
        qCWarning(lcCalendarContext) << "reading the calendars failed:" << error.what();
    }
    QHash<QString, QString> names;
    names.reserve(qsizetype(calendars.size()));
    std::shared_ptr<Calendar> onlyMatch;
    int matches = 0;
    for (const auto& calendar : calendars) {
        const QString googleID = calendar->googleID();
        if (!names.contains(googleID)) names.insert(googleID, calendar->name());
        if (googleID == calendarID && ++matches == 1) onlyMatch = calendar;
    }
    std::shared_ptr<Calendar> chosen = event->calendar();
    if (!chosen || chosen->googleID() != calendarID) chosen = matches == 1 ? onlyMatch : nullptr;

    const Date start = event->startDate();
    const Date end = event->endDate();
    const QString googleEventID = event->googleEventID();
    cancellation.throwIfCancelled();
    const std::vector<QString> blocked =
        copiesCalendarIDs(context,
                          Predicate::field(QStringLiteral("blockedFromCalendarID")) == calendarID &&
                              Predicate::field(QStringLiteral("startDate")) == start &&
                              Predicate::field(QStringLiteral("endDate")) == end,
                          "the block copies");
    std::vector<QString> shared;
    if (!googleEventID.isEmpty()) {
        cancellation.throwIfCancelled();
        shared = copiesCalendarIDs(context,
                                   Predicate::field(QStringLiteral("googleEventID")) == googleEventID &&
                                       Predicate::field(QStringLiteral("calendarID")) != calendarID,
                                   "the shared copies");
    }

    EventDetailCalendarContext result;
    if (chosen) {
        result.name = chosen->name();
        result.accountEmail = chosen->accountEmail();
        result.accessRole = chosen->accessRole();
    }
    result.blockedOnCalendars = namesOf(blocked, names);
    result.sharedOnCalendars = namesOf(shared, names);
    return result;
}

QCoro::Task<std::optional<EventDetailCalendarContext>> fetchCalendarContext(
    std::shared_ptr<ModelContainer> container, QString eventID, QString calendarID,
    CancellationToken cancellation) {
    cancellation.throwIfCancelled();
    // A cancelled wait ends at once, so a card that goes away (also after
    // the event loop has ended) leaves nothing holding the store.
    auto job = calendarContextQueue().run(
        [container = std::move(container), eventID = std::move(eventID), calendarID = std::move(calendarID),
         cancellation] {
            auto context = container->makeContext();
            return readCalendarContext(eventID, calendarID, *context, cancellation);
        },
        cancellation);
    std::optional<EventDetailCalendarContext> result = co_await std::move(job);
    cancellation.throwIfCancelled();
    co_return result;
}

}  // namespace orvu
