#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtGui/QColor>
#include <optional>
#include <vector>

#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuCore/WidgetContract/WidgetFocusPayload.h"
#include "OrvuCore/WidgetContract/WidgetTask.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// The colour of a hex text carried by the today model and the snippets
// ("#1A73E8", " 1a73e8\n"): six hex digits after one optional "#", opaque;
// nullopt for anything else (the painters then use their accent).
std::optional<QColor> snippetColor(const QString& hex);

// The today card of the intents, built from what the app last exported for
// its widgets: the headline (hero), today's all-day items, what still runs or
// is still to come today, what is already over, untimed tasks, two counts and
// a staleness mark. A plain value, built by one pure function; safe to build
// and read on any thread.
//
//   const TodaySnippetModel model = TodaySnippetModel::build(events, tasks, running, now, exportedAt,
//   calendar); const auto shown = model.visibleRows(4);
struct TodaySnippetModel {
    // Seconds after the export beyond which the data counts as stale.
    static constexpr double kStaleAfterSeconds = 21600;

    struct Row {
        enum class Kind { event, focus, task };

        QString id;  // the merged event's id, or the task's
        Kind kind = Kind::event;
        QString title;
        Date start;
        Date end;
        QString colorHex;                      // empty for a task
        std::vector<QString> otherColorHexes;  // the other copies' colours, repeats kept
        int calendarCount = 1;
        std::optional<QString> location;
        bool isInvitation = false;          // response status exactly "needsAction"
        bool isPast = false;                // ends at or before now
        std::optional<QUrl> conferenceURL;  // http or https only
        bool startsBeforeToday = false;
        bool endsAfterToday = false;

        bool operator==(const Row&) const = default;
    };

    struct AllDay {
        QString id;
        QString title;
        QString colorHex;
        bool operator==(const AllDay&) const = default;
    };

    struct Hero {
        enum class Kind { focusSession, now, next, doneForToday, freeDay };

        Kind kind = Kind::freeDay;
        // focusSession only.
        std::optional<WidgetFocusPayload::Running> focus;
        // now and next: the row (always present); doneForToday and freeDay:
        // tomorrow's first timed event, when there is one.
        std::optional<Row> row;

        bool operator==(const Hero&) const = default;
    };

    struct TaskSummary {
        int count = 0;
        std::optional<QString> firstTitle;
        bool operator==(const TaskSummary&) const = default;
    };

    // The copies of one event on several calendars, folded into one (only
    // while building; public for its tests).
    struct Merged {
        QString id;
        QString title;
        Date start;
        Date end;
        bool isAllDay = false;
        QString colorHex;
        std::vector<QString> otherColorHexes;
        int calendarCount = 1;
        std::optional<QString> location;
        std::optional<QString> responseStatus;
        bool isFocus = false;
        std::optional<QUrl> conferenceURL;
    };

    struct VisibleRows {
        std::vector<Row> rows;  // to list, in order
        std::vector<Row> past;  // earlier rows left for a summary
        int overflow = 0;       // rows of today that did not fit
        bool operator==(const VisibleRows&) const = default;
    };

    std::vector<AllDay> allDay;
    Hero hero;
    std::vector<Row> listRows;  // without the hero row, by (start, end, id)
    std::vector<Row> past;
    std::optional<TaskSummary> untimedTasks;  // absent when there is none
    int total = 0;                            // today's events after merging, all-day and past included
    int left = 0;                             // today's timed events running or to come (hero included)
    std::optional<Date> staleSince;

    // Declined copies are dropped first, the rest merged (same start and end,
    // and the same shared event id or the same trimmed, case-folded title).
    // Days are the calendar's days (zone and day rules).
    static TodaySnippetModel build(const std::vector<WidgetEvent>& events,
                                   const std::vector<WidgetTask>& tasks,
                                   const std::optional<WidgetFocusPayload::Running>& running, Date now,
                                   std::optional<Date> exportedAt, const GregorianCalendar& calendar);

    // The rows to list within `limit` (at least 1). When today's rows and the
    // past rows all fit, the past rows lead the list and none is left apart.
    VisibleRows visibleRows(int limit) const;

    // The merged events in merge order: (start, end, smallest member id).
    static std::vector<Merged> mergeDuplicates(std::vector<WidgetEvent> events);

    bool operator==(const TodaySnippetModel&) const = default;
};

}  // namespace orvu
