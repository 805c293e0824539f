/*
 * Loads events in pages ordered by start date, restarting each page from the last start date
 * reached instead of from an offset. Because several events can share that date, the predicate has
 * to admit rows starting at the cursor itself, and the ids already taken there are skipped.
 */
#include "OrvuCore/Event/EventQueries.h"

#include <QtCore/QSet>
#include <algorithm>
#include <limits>

namespace orvu {

std::vector<std::shared_ptr<Event>> fetchEventsByStartDate(ModelContext& context, qint64 pageSize,
                                                           const EventStartDatePagePredicate& predicate,
                                                           const CancellationToken& cancellation,
                                                           const std::vector<QString>& indexedBy) {
    Date cursor = Date::distantPast();
    QSet<QString> seenAtCursor;
    std::vector<std::shared_ptr<Event>> result;

    cancellation.throwIfCancelled();
    qint64 pageLimit = std::max<qint64>(pageSize, 1);
    for (;;) {
        FetchDescriptor page;
        page.predicate = predicate(cursor);
        page.sortBy = {
            SortDescriptor::forward(QStringLiteral("startDate")),
            SortDescriptor::forward(QStringLiteral("id"), SortDescriptor::Comparison::LocalizedStandard)};
        page.fetchLimit = pageLimit;
        page.indexedBy = indexedBy;
        const auto rows = context.fetch<Event>(page);

        qint64 added = 0;
        for (const auto& row : rows) {
            const Date start = row->startDate();
            const QString id = row->id();
            if (start == cursor && seenAtCursor.contains(id)) continue;
            // Ids matter only for the current start date, so the set is emptied when the cursor
            // moves on.
            if (start != cursor) {
                cursor = start;
                seenAtCursor.clear();
            }
            seenAtCursor.insert(id);
            result.push_back(row);
            ++added;
        }
        if (static_cast<qint64>(rows.size()) < pageLimit) return result;
        // A full page with nothing new means events already taken fill it. With size 2 and A, B, C
        // at 09:00, page two repeats A and B, the limit becomes 4, and page three brings C.
        if (added == 0)
            pageLimit = pageLimit > std::numeric_limits<qint64>::max() / 2
                            ? std::numeric_limits<qint64>::max()
                            : pageLimit * 2;
        cancellation.throwIfCancelled();
    }
}

}  // namespace orvu
