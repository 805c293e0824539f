/*
 * Copies a source calendar's coming events into a target calendar as busy blocks, in two stages.
 * First fetch and unblocked run on the reader queue with a context made there, and only event ids
 * come back. Then blockEvents loads those events again in the repository's context and creates one
 * copy of each through the repository. A null argument, a target that can't be edited or a failed
 * read ends the run with 0 and nothing created.
 */
#include "orvu_Calendar/Sidebars/Calendars/CalendarEventBlocking.h"

#include <optional>
#include <set>
#include <utility>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Shared/MainWindowBlocking.h"

namespace orvu {

CalendarEventBlocking::Found CalendarEventBlocking::fetch(ModelContext& reader, const QString& sourceGoogleID,
                                                         const QString& targetGoogleID, Date now) {
    using P = Predicate;
    Found found;
    FetchDescriptor sources;
    // The end test is strict: an event ending exactly at now counts as over, while one that has
    // started but not ended is kept.
    sources.predicate = P::field(QStringLiteral("calendarID")) == sourceGoogleID &&
                        P::field(QStringLiteral("endDate")) > now;
    sources.sortBy = {SortDescriptor::forward(QStringLiteral("startDate"))};
    for (const auto& event : reader.fetch<Event>(sources))
        found.sources.push_back({event->id(), event->startDate(), event->endDate()});
    FetchDescriptor blocks;
    // No date limit here: blocks of past events are read too, and they only serve as a lookup in
    // unblocked.
    blocks.predicate = P::field(QStringLiteral("calendarID")) == targetGoogleID &&
                       P::field(QStringLiteral("blockedFromCalendarID")) == sourceGoogleID;
    for (const auto& event : reader.fetch<Event>(blocks)) found.blocks.push_back({{}, event->startDate(), event->endDate()});
    return found;
}

std::vector<QString> CalendarEventBlocking::unblocked(const Found& found) {
    // Start and end must both match exactly. A source from 10:00 to 11:00 isn't covered by a block
    // from 10:00 to 11:30, so its id is returned.
    std::set<std::pair<double, double>> blocked;
    for (const auto& block : found.blocks)
        blocked.emplace(block.start.secondsSinceReferenceDate(), block.end.secondsSinceReferenceDate());
    std::vector<QString> ids;
    for (const auto& source : found.sources)
        if (!blocked.contains({source.start.secondsSinceReferenceDate(), source.end.secondsSinceReferenceDate()}))
            ids.push_back(source.eventID);
    return ids;
}

QCoro::Task<int> CalendarEventBlocking::blockEvents(std::shared_ptr<SerialQueue> reader,
                                                    std::shared_ptr<ModelContainer> container,
                                                    std::shared_ptr<CalendarRepository> repository,
                                                    std::shared_ptr<Calendar> source,
                                                    std::shared_ptr<Calendar> target, Date now, Date modifiedAt) {
    if (!reader || !container || !repository || !source || !target || !target->canEdit()) co_return 0;
    const QString sourceID = source->googleID();
    const QString targetID = target->googleID();
    // The call is made before it is awaited: g++ 12 mishandles temporaries
    // (a lambda here) inside a co_await expression.
    auto job = reader->run([container, sourceID, targetID, now]() -> std::optional<std::vector<QString>> {
        try {
            const auto context = container->makeContext();
            return unblocked(fetch(*context, sourceID, targetID, now));
        } catch (const std::exception&) {
            return std::nullopt;  // nothing read, nothing made
        }
    });
    const std::optional<std::vector<QString>> found = co_await std::move(job);
    if (!found) co_return 0;
    const std::vector<QString>& ids = *found;
    if (ids.empty()) co_return 0;
    QList<Value> keys;
    for (const auto& id : ids) keys.push_back(id);
    // The events are read a second time because model objects belong to the context that fetched
    // them; only the ids come over from the reader's thread.
    FetchDescriptor byID;
    byID.predicate = Predicate::field(QStringLiteral("id")).in(keys);
    std::vector<std::shared_ptr<Event>> events;
    try {
        events = repository->modelContext().fetch<Event>(byID);
    } catch (const std::exception&) {
        co_return 0;
    }
    // The fetch by id asks for no sort order, so this map lets the loop below follow ids and
    // create the copies by start date.
    QHash<QString, std::shared_ptr<Event>> byKey;
    for (const auto& event : events) byKey.insert(event->id(), event);
    int made = 0;
    for (const auto& id : ids) {
        const auto event = byKey.value(id);
        if (!event) continue;  // gone meanwhile
        repository->createEvent(MainWindowBlocking::makeBlockingCopy(*event, *target, BlockMode::busy, modifiedAt));
        ++made;
    }
    co_return made;
}

}  // namespace orvu
