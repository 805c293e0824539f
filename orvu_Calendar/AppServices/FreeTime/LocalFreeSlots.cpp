/*
 * Turns stored events into free slots within weekday working hours. Reading yields slim rows
 * instead of event records, and the computation takes such rows, clips the blocking ones to the
 * requested range, merges them into ordered busy intervals, then walks the days once and keeps
 * what is left between them. The computation holds no state between calls, so the same rows can be
 * reused for other calendars, hours or ranges within the span that was read.
 */
#include "orvu_Calendar/AppServices/FreeTime/LocalFreeSlots.h"

#include <QtCore/QLoggingCategory>
#include <algorithm>
#include <utility>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Value.h"

namespace orvu {

namespace {

const QLoggingCategory& category() {
    return log::category("FreeTime");
}

using Interval = std::pair<Date, Date>;

}  // namespace

LocalFreeSlots::StoredEvent LocalFreeSlots::StoredEvent::from(const Event& event) {
    // Filled by position, so the order here must follow the member order of StoredEvent.
    return {event.calendarID(), event.startDate(), event.endDate(),
            event.isAllDay(),   event.eventType(), event.transparency()};
}

bool LocalFreeSlots::StoredEvent::blocksTime() const {
    // An event without a type is not taken for a working location and can still block time.
    return !isAllDay && !(eventType && *eventType == QLatin1String("workingLocation")) &&
           !Event::isFree(transparency);
}

std::vector<FreeBusyTimeSlot> LocalFreeSlots::compute(const std::vector<StoredEvent>& events,
                                                      const QSet<QString>& calendarIDs, Date from, Date to,
                                                      int workStart, int workEnd,
                                                      const GregorianCalendar& calendar,
                                                      double minimumSeconds) {
    std::vector<FreeBusyTimeSlot> free;
    const auto keep = [&](Date start, Date end) {
        // A gap of exactly the minimum is kept: with 1800, 10:00 to 10:30 stays and 10:00 to 10:29
        // is dropped.
        if (end.secondsSince(start) >= minimumSeconds) free.emplace_back(start, end);
    };
    // An empty or reversed range gives no slots.
    if (!(from < to)) return free;

    // The events of one calendar mostly come one after another: the answer
    // for the calendar of the event before is taken again.
    const QString* lastCalendar = nullptr;
    bool lastCounts = false;
    const auto counts = [&](const QString& calendarID) {
        if (!lastCalendar || *lastCalendar != calendarID) {
            // Points into `events`, which stays unchanged during the loop; passing the ID by value
            // instead would leave this pointer dangling.
            lastCalendar = &calendarID;
            lastCounts = calendarIDs.contains(calendarID);
        }
        return lastCounts;
    };
    std::vector<Interval> busy;
    busy.reserve(events.size());
    for (const StoredEvent& event : events) {
        // Strict comparisons leave out an event that ends exactly at `from` or starts exactly at
        // `to`. The calendar lookup comes last, so it runs only for events that passed the cheaper
        // tests.
        if (event.blocksTime() && from < event.end && event.start < to && counts(event.calendarGoogleID))
            busy.emplace_back(std::max(from, event.start), std::min(to, event.end));
    }
    // Equal starts keep the event order; the store reads them by start already.
    if (!std::is_sorted(busy.begin(), busy.end(),
                        [](const Interval& a, const Interval& b) { return a.first < b.first; }))
        std::stable_sort(busy.begin(), busy.end(),
                         [](const Interval& a, const Interval& b) { return a.first < b.first; });
    std::vector<Interval> merged;
    merged.reserve(busy.size());
    for (const Interval& interval : busy) {
        // Touching intervals join too: 10-11 and 11-12 become 10-12. The maximum keeps the longer
        // end when one event lies inside another, so 9-12 followed by 10-11 stays 9-12.
        if (!merged.empty() && !(merged.back().second < interval.first))
            merged.back().second = std::max(merged.back().second, interval.second);
        else
            merged.push_back(interval);
    }

    // Days are walked in order and merged intervals never overlap, so the
    // intervals that end before a day's span can be passed for good.
    std::size_t first = 0;
    // Starts at midnight of the first day, which may lie before `from`; the span below is clipped
    // for that.
    std::optional<Date> day = calendar.startOfDay(from);
    while (day && *day < to) {
        const int weekday = calendar.component(CalendarComponent::Weekday, *day);
        // Weekdays count from Sunday as 1 to Saturday as 7, so both weekend days get no start and
        // are skipped.
        const auto dayStart =
            weekday == 1 || weekday == 7 ? std::nullopt : calendar.dateBySettingHour(workStart, 0, 0, *day);
        const auto dayEnd = dayStart ? calendar.dateBySettingHour(workEnd, 0, 0, *day) : std::nullopt;
        if (dayStart && dayEnd) {
            const Date spanStart = std::max(from, *dayStart);
            const Date spanEnd = std::min(to, *dayEnd);
            // False when the range misses this day's hours, for example when `from` is 18:00 and
            // work ends at 17:00, or when the end hour is not after the start hour.
            if (spanStart < spanEnd) {
                while (first < merged.size() && !(spanStart < merged[first].second)) ++first;
                Date cursor = spanStart;
                // Walks with its own index and leaves `first` alone, because an interval reaching
                // past this day may also cover the next one. With hours 9-17 and busy 8-10 and
                // 12-13, the cursor moves from 9 to 10, 10-12 is kept, the cursor moves to 13, and
                // 13-17 is kept after the loop.
                for (std::size_t i = first; i < merged.size() && merged[i].first < spanEnd; ++i) {
                    const Date busyStart = std::max(spanStart, merged[i].first);
                    if (cursor < busyStart) keep(cursor, busyStart);
                    // The maximum stops the cursor from moving back, and the end is capped at the
                    // span, so an event running past closing time leaves no final gap.
                    cursor = std::max(cursor, std::min(spanEnd, merged[i].second));
                }
                if (cursor < spanEnd) keep(cursor, spanEnd);
            }
        }
        day = calendar.adding(CalendarComponent::Day, 1, *day);
    }
    return free;
}

std::vector<LocalFreeSlots::StoredEvent> LocalFreeSlots::read(ModelContext& context, Date from, Date to) {
    FetchDescriptor descriptor;
    // The same overlap test as in compute, so reading and computing with one range agree on which
    // events matter.
    descriptor.predicate = Predicate::field(QStringLiteral("startDate")) < to &&
                           Predicate::field(QStringLiteral("endDate")) > from;
    descriptor.sortBy.push_back(SortDescriptor::forward(QStringLiteral("startDate")));
    std::vector<StoredEvent> out;
    // Only the deciding fields are read; no records are made.
    static const std::vector<QString> kFields{QStringLiteral("calendarID"), QStringLiteral("startDate"),
                                              QStringLiteral("endDate"),    QStringLiteral("isAllDay"),
                                              QStringLiteral("eventType"),  QStringLiteral("transparency")};
    const auto optionalText = [](const Value& value) {
        // Keeps a null column apart from an empty text.
        return value.isNull() ? std::nullopt : std::optional<QString>(value.toText());
    };
    try {
        context.fetchValues<Event>(descriptor, kFields, [&](std::vector<Value>& row) {
            // The row indexes follow the order of kFields; a change to either list must be made in
            // both.
            out.push_back({row[0].toText(), row[1].toDate(), row[2].toDate(), row[3].toBool(),
                           optionalText(row[4]), optionalText(row[5])});
        });
    } catch (const std::exception& error) {
        qCWarning(category()) << "Stored events could not be read for free time:" << error.what();
        // Drops rows that arrived before the failure, so the caller gets no events rather than
        // part of them.
        out.clear();
    }
    return out;
}

}  // namespace orvu
