/*
 * Reduces exported events, tasks and a focus session to one card value. build drops declined
 * copies, merges the rest with mergeDuplicates, divides today's into all-day, past, running and
 * coming, picks the hero by precedence, then adds today's timed tasks and sorts the list. It
 * relies on the merge order: the next event and tomorrow's first event are simply the first match.
 * visibleRows works later on the finished model and splits its rows to fit a given limit.
 */
#include "OrvuIntents/Today/TodaySnippetModel.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <algorithm>
#include <tuple>

#include "OrvuCore/WidgetContract/WidgetColor.h"

namespace orvu {
namespace {

// Exact: equal texts for equal instants, different ones otherwise.
QString instantKey(Date date) {
    // 17 significant digits are enough to tell any two doubles apart.
    return QString::number(date.secondsSinceReferenceDate(), 'g', 17);
}

std::optional<QUrl> webLink(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const QUrl url(*text, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return std::nullopt;
    return url;
}

bool byStartEndId(const TodaySnippetModel::Row& a, const TodaySnippetModel::Row& b) {
    return std::tie(a.start, a.end, a.id) < std::tie(b.start, b.end, b.id);
}

struct DayBounds {
    Date startOfToday;
    Date endOfToday;
    Date endOfTomorrow;
};

TodaySnippetModel::Row eventRow(const TodaySnippetModel::Merged& merged, Date now, const DayBounds& days) {
    TodaySnippetModel::Row row;
    row.id = merged.id;
    row.kind = merged.isFocus ? TodaySnippetModel::Row::Kind::focus : TodaySnippetModel::Row::Kind::event;
    row.title = merged.title;
    row.start = merged.start;
    row.end = merged.end;
    row.colorHex = merged.colorHex;
    row.otherColorHexes = merged.otherColorHexes;
    row.calendarCount = merged.calendarCount;
    row.location = merged.location;
    row.isInvitation = merged.responseStatus == QStringLiteral("needsAction");
    row.isPast = merged.end <= now;
    row.conferenceURL = merged.conferenceURL;
    row.startsBeforeToday = merged.start < days.startOfToday;
    row.endsAfterToday = merged.end > days.endOfToday;
    return row;
}

}  // namespace

std::optional<QColor> snippetColor(const QString& hex) {
    return widgetColor(hex);
}

// Each event looks for a group by shared id and times, then by title and times, and opens a new
// one if neither is known. Both keys are then registered, so matches chain: with equal times, id 1
// "Sync", id 1 "Call" and id 2 "call ", taken in that order, become one event, the last through
// its title.
std::vector<TodaySnippetModel::Merged> TodaySnippetModel::mergeDuplicates(std::vector<WidgetEvent> events) {
    // Sorting first puts the smallest id at the front of each group, which supplies the id, title
    // and main colour, and makes the groups come out by start.
    std::stable_sort(events.begin(), events.end(), [](const WidgetEvent& a, const WidgetEvent& b) {
        return std::tie(a.startDate, a.endDate, a.id) < std::tie(b.startDate, b.endDate, b.id);
    });
    // The groups point into events, so that vector must not change from here on.
    std::vector<std::vector<const WidgetEvent*>> groups;
    QHash<QString, qsizetype> groupOfKey;
    for (const WidgetEvent& event : events) {
        const QString timeKey = instantKey(event.startDate) + u'|' + instantKey(event.endDate);
        const QString identityKey = QStringLiteral("id|") + event.sharedEventID() + u'|' + timeKey;
        const QString titleKey = QStringLiteral("title|") + event.title.trimmed().toLower() + u'|' + timeKey;
        qsizetype group = groupOfKey.value(identityKey, -1);
        if (group < 0) group = groupOfKey.value(titleKey, -1);
        if (group < 0) {
            group = qsizetype(groups.size());
            groups.emplace_back();
        }
        groups[size_t(group)].push_back(&event);
        groupOfKey.insert(identityKey, group);
        if (!groupOfKey.contains(titleKey)) groupOfKey.insert(titleKey, group);
    }

    std::vector<Merged> merged;
    merged.reserve(groups.size());
    for (const std::vector<const WidgetEvent*>& members : groups) {
        const WidgetEvent& first = *members.front();
        Merged out;
        out.id = first.id;
        out.title = first.title;
        out.start = first.startDate;
        out.end = first.endDate;
        out.isAllDay = first.isAllDay;
        out.colorHex = first.calendarColorHex;
        QSet<QString> calendars;
        for (const WidgetEvent* member : members) {
            if (member != &first) out.otherColorHexes.push_back(member->calendarColorHex);
            // Counts distinct calendars, not copies: two copies on one calendar count once, though
            // the second still adds its colour.
            calendars.insert(member->calendarID);
            if (!out.location && member->location && !member->location->isEmpty())
                out.location = member->location;
            if (!out.responseStatus && member->responseStatus) out.responseStatus = member->responseStatus;
            if (member->isFocusBlock()) out.isFocus = true;
            // An unusable link leaves this empty, so a later copy can still supply one.
            if (!out.conferenceURL) out.conferenceURL = webLink(member->conferenceLink);
        }
        out.calendarCount = int(calendars.size());
        merged.push_back(std::move(out));
    }
    return merged;
}

TodaySnippetModel TodaySnippetModel::build(const std::vector<WidgetEvent>& events,
                                           const std::vector<WidgetTask>& tasks,
                                           const std::optional<WidgetFocusPayload::Running>& running,
                                           Date now, std::optional<Date> exportedAt,
                                           const GregorianCalendar& calendar) {
    DayBounds days;
    // Days come from calendar arithmetic, not from adding 86400 seconds, so a day with a clock
    // change keeps its real length. If a day cannot be added, the span collapses to zero length.
    days.startOfToday = calendar.startOfDay(now);
    days.endOfToday =
        calendar.adding(CalendarComponent::Day, 1, days.startOfToday).value_or(days.startOfToday);
    days.endOfTomorrow =
        calendar.adding(CalendarComponent::Day, 1, days.endOfToday).value_or(days.endOfToday);

    // Declined copies go before merging, so they cannot lend their title or status to the merged
    // event. An event without a status is kept.
    std::vector<WidgetEvent> kept;
    kept.reserve(events.size());
    for (const WidgetEvent& event : events)
        if (event.responseStatus != QStringLiteral("declined")) kept.push_back(event);
    const std::vector<Merged> merged = mergeDuplicates(std::move(kept));

    TodaySnippetModel model;
    std::vector<Row> todayRows;
    std::optional<Row> tomorrow;
    for (const Merged& event : merged) {
        // Tests overlap with today: an event from yesterday 23:00 to today 01:00 counts, one that
        // ended at today's first midnight does not.
        if (event.start < days.endOfToday && event.end > days.startOfToday) {
            ++model.total;
            if (event.isAllDay)
                model.allDay.push_back({event.id, event.title, event.colorHex});
            else
                todayRows.push_back(eventRow(event, now, days));
        }
        if (!tomorrow && !event.isAllDay && event.start >= days.endOfToday &&
            event.start < days.endOfTomorrow)
            tomorrow = eventRow(event, now, days);
    }

    std::vector<Row> rowsNow;
    std::vector<Row> rowsToCome;
    // An event from 10:00 to 11:00 is still to come at 9:59, running at 10:00 and past at 11:00.
    for (const Row& row : todayRows) {
        if (row.isPast) model.past.push_back(row);
        if (row.start <= now && row.end > now) rowsNow.push_back(row);
        if (row.start > now) rowsToCome.push_back(row);
    }
    model.left = int(rowsNow.size() + rowsToCome.size());

    std::optional<QString> heroRowID;
    // A paused session wins whatever its end; an unpaused one needs an end after now. heroRowID
    // then stays empty, so the running and coming events all remain in the list.
    if (running && (running->isPaused || (running->endsAt && *running->endsAt > now))) {
        model.hero = Hero{Hero::Kind::focusSession, running, std::nullopt};
    } else if (!rowsNow.empty()) {
        const Row* best = &rowsNow.front();
        // The latest start wins, then the earliest end: at 10:15, among 9:00 to 12:00, 10:00 to
        // 10:30 and 10:00 to 11:00, the hero is 10:00 to 10:30.
        for (const Row& row : rowsNow)
            if (std::tie(best->start, row.end) < std::tie(row.start, best->end)) best = &row;
        model.hero = Hero{Hero::Kind::now, std::nullopt, *best};
        heroRowID = best->id;
    } else if (!rowsToCome.empty()) {
        model.hero = Hero{Hero::Kind::next, std::nullopt, rowsToCome.front()};
        heroRowID = rowsToCome.front().id;
    } else if (!todayRows.empty()) {
        // Reached when today's timed events are all over; all-day events or tasks alone lead to
        // freeDay.
        model.hero = Hero{Hero::Kind::doneForToday, std::nullopt, tomorrow};
    } else {
        model.hero = Hero{Hero::Kind::freeDay, std::nullopt, tomorrow};
    }

    std::vector<Row> taskRows;
    TaskSummary untimed;
    for (const WidgetTask& task : tasks) {
        if (task.day != days.startOfToday) continue;
        if (!task.start) {
            if (untimed.count++ == 0) untimed.firstTitle = task.title;
            continue;
        }
        // A timed task that has ended, or has no end, is left out entirely and does not join the
        // past rows.
        if (!task.end || *task.end <= now) continue;
        Row row;
        row.id = task.id;
        row.kind = Row::Kind::task;
        row.title = task.title;
        row.start = *task.start;
        row.end = *task.end;
        taskRows.push_back(std::move(row));
    }
    if (untimed.count > 0) model.untimedTasks = untimed;

    // The hero holds its own copy, so rows can be moved out here; the three vectors must not be
    // read afterwards.
    for (std::vector<Row>* part : {&rowsNow, &rowsToCome, &taskRows})
        for (Row& row : *part)
            if (!heroRowID || row.id != *heroRowID) model.listRows.push_back(std::move(row));
    std::stable_sort(model.listRows.begin(), model.listRows.end(), byStartEndId);

    // Strictly beyond the limit: 21600 seconds is still fresh, 21601 is stale.
    if (exportedAt && now.secondsSince(*exportedAt) > kStaleAfterSeconds) model.staleSince = exportedAt;
    return model;
}

TodaySnippetModel::VisibleRows TodaySnippetModel::visibleRows(int limit) const {
    const size_t room = size_t(std::max(limit, 1));
    VisibleRows result;
    const size_t shown = std::min(room, listRows.size());
    result.rows.assign(listRows.begin(), listRows.begin() + qsizetype(shown));
    result.overflow = int(listRows.size() - shown);
    // Zero overflow means the list fits the room, which keeps the unsigned subtraction from
    // wrapping. With limit 4 and three rows, one past row fits and leads the list; two do not and
    // are returned apart.
    if (result.overflow == 0 && !past.empty() && room - listRows.size() >= past.size()) {
        result.rows.insert(result.rows.begin(), past.begin(), past.end());
        return result;
    }
    result.past = past;
    return result;
}

}  // namespace orvu
