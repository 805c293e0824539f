#pragma once

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "OrvuCore/EventHelpers/TimedEventLayoutItem.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"

namespace orvu {

// What the calendar surfaces draw for one date window: the snapshots grouped
// by day into timed events (with their overlap layout and accessibility
// labels), all-day events, working locations, out-of-office spans and month
// cells, plus a per-day agenda, and the facts tiles need about duplicates and
// blocked copies. A plain value; build() runs on the reader's worker and the
// result moves to the main thread.
//
// build() shows each meeting once: of one meeting held by several visible
// calendars only a keeper is placed (the others' ids go to `hiddenIDs`, their
// calendars to the keeper's `extraCalendarIDs`); blocked copies are folded
// into their source (`blockedIDs`); series masters whose instances are present
// are not placed; travel blocks only when travel is shown.
//
//   CalendarRenderData::BuildOptions options{window, visibleIDs, defaultID, true,
//                                            TimeDisplayMode::twentyFourHour, accounts, routines, calendar};
//   const auto data = CalendarRenderData::build(snapshots, options, cancellation);
struct CalendarRenderData {
    // A half-open range of instants: lower included, upper excluded.
    struct Window {
        Date lower;
        Date upper;
        bool operator==(const Window&) const = default;
    };

    struct Day {
        std::vector<CalendarRenderEvent> timed;  // start order
        std::vector<TimedEventLayoutItem<CalendarRenderEvent>> columns;
        QHash<QString, QString> labels;                // accessibility label per timed event id
        std::vector<CalendarRenderEvent> allDay;       // start order, out-of-office spans included
        std::vector<CalendarRenderEvent> locations;    // working locations, start order
        std::vector<CalendarRenderEvent> outOfOffice;  // placement order
        std::vector<CalendarRenderEvent> monthEvents;  // all-day first, then by start

        bool operator==(const Day&) const = default;
    };

    struct BuildOptions {
        Window window;
        QSet<QString> visibleCalendarIDs;  // empty: nothing is placed on days
        QString defaultCalendarID;         // preferred when duplicates compete
        bool showsTravel = true;
        TimeDisplayMode timeMode = TimeDisplayMode::system;
        QStringList accounts;  // signed-in addresses; aliases are added from the standard defaults
        QSet<QString> routineSeriesIDs;
        GregorianCalendar calendar;  // days begin and are counted in it
        bool agenda = true;          // false: `agenda` stays empty (a surface that lists no agenda)
    };

    struct Duplicates {
        QSet<QString> hiddenIDs;
        QHash<QString, QSet<QString>> extraCalendarIDs;
        bool operator==(const Duplicates&) const = default;
    };

    std::vector<CalendarRenderEvent> events;  // first occurrence of each id, routine marks set
    QSet<QString> hiddenIDs;
    QHash<QString, QSet<QString>> extraCalendarIDs;
    QSet<QString> blockedIDs;
    std::map<Date, Day> days;  // by start of day
    std::map<Date, std::vector<CalendarRenderEvent>> agenda;

    bool operator==(const CalendarRenderData&) const = default;

    // Throws CancelledError at the first check after `cancellation` is set
    // (at the start, before each event and each further day of an event, and
    // before each finished day): a cancelled build returns nothing.
    static CalendarRenderData build(std::vector<CalendarRenderEvent> events, const BuildOptions& options,
                                    const CancellationToken& cancellation = {});

    // Among events with the same start and end in at least two visible
    // calendars (blocked copies aside): generic titles ("busy", "(no title)",
    // "blocked", trimmed and in any case) join the largest title group (the
    // first met in input order among equals); in every group that spans two
    // calendars the keeper survives and the others outside its calendar are
    // hidden.
    static Duplicates crossCalendarDuplicates(const std::vector<CalendarRenderEvent>& events,
                                              const QSet<QString>& visibleCalendarIDs,
                                              const QString& preferredCalendarID);
    // Whether `a` is kept before `b`: not a blocked copy, then a specific
    // title (untrimmed "busy" in any case and exactly "(No title)" are
    // generic), then the preferred calendar, then the smaller id.
    static bool keeperPrecedes(const CalendarRenderEvent& a, const CalendarRenderEvent& b,
                               const QString& preferredCalendarID);
    // (id, "<title>, <start> to <end>[, <location>]") with the times in the
    // user's current calendar.
    static std::pair<QString, QString> accessibilityLabel(const CalendarRenderEvent& event,
                                                          TimeDisplayMode timeMode);
};

// Drops every blocked copy whose source event (the copy's
// `blockedFromCalendarID` as calendar, same start and end, to the moment) is
// in the list; everything else stays, in order, as the same elements. Only
// events without `blockedFromCalendarID` are sources, so a copy of a copy
// stays. One rule for every list of events: render snapshots (the grids'
// render model), stored events (the tray menu's schedule, reminder planning)
// and pointers to either; linear in the list. Pure, for any thread that may
// read the events.
//
//   const auto shown = BlockedEventFilter::filter(context.fetch<Event>(descriptor));
struct BlockedEventFilter {
    template <typename E>
    static std::vector<E> filter(const std::vector<E>& events);
    static std::vector<CalendarRenderEvent> filter(const std::vector<CalendarRenderEvent>& events) {
        return filter<CalendarRenderEvent>(events);
    }

private:
    struct Key {
        QString calendar;
        double start;
        double end;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept { return qHashMulti(0, key.calendar, key.start, key.end); }
    };
    struct SpanHash {
        size_t operator()(const std::pair<double, double>& span) const noexcept {
            return qHashMulti(0, span.first, span.second);
        }
    };

    static const CalendarRenderEvent& fields(const CalendarRenderEvent& event) { return event; }
    static const CalendarRenderEvent& fields(const CalendarRenderEvent* event) { return *event; }
    static const Event& fields(const std::shared_ptr<Event>& event) { return *event; }
    static const Event& fields(const Event* event) { return *event; }

    static Key keyOf(const CalendarRenderEvent& e, const QString& calendar) {
        return {calendar, e.startDate.secondsSinceReferenceDate() + 0.0, e.endDate.secondsSinceReferenceDate() + 0.0};
    }
    static Key keyOf(const Event& e, const QString& calendar) {
        return {calendar, e.startDate().secondsSinceReferenceDate() + 0.0,
                e.endDate().secondsSinceReferenceDate() + 0.0};
    }
    static QString calendarOf(const CalendarRenderEvent& e) { return e.calendarID; }
    static QString calendarOf(const Event& e) { return e.calendarID(); }
    static std::optional<QString> blockedFrom(const CalendarRenderEvent& e) { return e.blockedFromCalendarID; }
    static std::optional<QString> blockedFrom(const Event& e) { return e.blockedFromCalendarID(); }
};

template <typename E>
std::vector<E> BlockedEventFilter::filter(const std::vector<E>& events) {
    // Only events with the start and end of some copy can be its source.
    std::unordered_set<std::pair<double, double>, SpanHash> copySpans;
    for (const auto& event : events) {
        const auto& e = fields(event);
        if (blockedFrom(e)) {
            const Key key = keyOf(e, QString());
            copySpans.insert({key.start, key.end});
        }
    }
    if (copySpans.empty()) return events;
    std::unordered_set<Key, KeyHash> sources;
    for (const auto& event : events) {
        const auto& e = fields(event);
        if (blockedFrom(e)) continue;
        Key key = keyOf(e, calendarOf(e));
        if (copySpans.contains({key.start, key.end})) sources.insert(std::move(key));
    }
    std::vector<E> kept;
    kept.reserve(events.size());
    for (const auto& event : events) {
        const auto& e = fields(event);
        if (const auto from = blockedFrom(e); from && sources.contains(keyOf(e, *from))) continue;
        kept.push_back(event);
    }
    return kept;
}

}  // namespace orvu
