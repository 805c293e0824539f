#include "OrvuSync/NeedsActionBackfill.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuSync/SyncActor.h"

namespace orvu {

namespace {

// One batch: the events of the window with guests and no index yet, each
// given its index, saved together. Returns how many.
int fillBatch(ModelContext& context, Date from, Date to) {
    FetchDescriptor descriptor;
    descriptor.predicate = Predicate::field(QStringLiteral("endDate")) > Value(from) &&
                           Predicate::field(QStringLiteral("startDate")) <= Value(to) &&
                           Predicate::field(QStringLiteral("attendeesJSON")).isNotNull() &&
                           Predicate::field(QStringLiteral("needsActionAttendeeEmailsJSON")).isNull();
    descriptor.fetchLimit = NeedsActionBackfill::kBatch;
    const auto events = context.fetch<Event>(descriptor);
    for (const auto& event : events)
        event->setNeedsActionAttendeeEmailsJSON(
            Event::needsActionAttendeeEmailsJSON(event->attendees()).value_or(QStringLiteral("[]")));
    if (!events.empty()) context.save();
    return static_cast<int>(events.size());
}

}  // namespace

QCoro::Task<NeedsActionBackfill::Outcome> NeedsActionBackfill::run(SyncActor* actor, Date from, Date to,
                                                                   CancellationToken cancellation) {
    Outcome done;
    for (;;) {
        cancellation.throwIfCancelled();
        auto batch = actor->perform(
            [from, to](ModelContext& context) { return fillBatch(context, from, to); }, cancellation);
        const int filled = co_await std::move(batch);
        if (filled == 0) break;
        done.events += filled;
        ++done.batches;
    }
    co_return done;
}

}  // namespace orvu
