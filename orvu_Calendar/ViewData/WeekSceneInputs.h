#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridAllDayInputs.h"
#include "OrvuUI/Grid/GridHeaderBuilder.h"
#include "OrvuUI/Grid/GridLocationDay.h"
#include "OrvuUI/Grid/GridMetrics.h"
#include "OrvuUI/Grid/GridMonthWeekInputs.h"
#include "OrvuUI/Grid/GridTimedInputs.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/ViewData/TaskChip.h"

namespace orvu {

class Calendar;

// The grid inputs of a run of days read out of the render model
// (CalendarRenderData): the timed columns, the all-day row, the
// working-location row, the header's days and the cells of a month week row,
// with the task chips of the days. Which events a day shows, in which order
// and overlap layout, is the render model's; this type only turns each
// day's entry into the rows' inputs, with the colour and editability of each
// event's calendar. The user's own addresses are resolved once per build and
// carried in `ownAddresses` and in every row input that reads them.
//
// Pure apart from that one read of the alias preferences; plain values, any
// thread.
//
//   const WeekSceneInputs week = WeekSceneInputs::build(source, calendar);
//   GridScene timed = GridTimedBuilder::build(week.timed(1400, 172, 60), *style, calendar);
class WeekSceneInputs {
public:
    // What a calendar decides for the rows of its events.
    struct CalendarLook {
        QColor color;
        bool isReadOnly = false;
        bool operator==(const CalendarLook&) const = default;
    };
    // Calendar looks by Google identifier and by stored identifier; the
    // first calendar of a repeated identifier wins.
    using CalendarLooks = QHash<QString, CalendarLook>;
    static CalendarLooks calendarLooks(const std::vector<std::shared_ptr<Calendar>>& calendars);

    // The rows of some days read from the render model: for every shown day
    // its entry of the render data (null: an empty day) and the task chips
    // by start of day. Nothing here refers to the store.
    struct RenderSource {
        QList<Date> days;                               // the start of every shown day, left to right
        QList<const CalendarRenderData::Day*> entries;  // one per day; null for none
        CalendarLooks calendars;  // an event of no known calendar takes `fallbackColor`, editable
        std::map<Date, QList<TaskChip>> taskChips;
        QStringList accountEmails;
        Date now;
        Date selectedDate;
        Date month;
        QColor taskTint;  // every chip's, unless `taskListTint` is given
        // The tint of a task list's chips by its Google identifier.
        std::function<QColor(const QString& listGoogleID)> taskListTint;
        QColor fallbackColor;
        // The clock format of the label an event without a prepared one is
        // given (its title, start and end times and place).
        TimeDisplayMode timeMode = TimeDisplayMode::system;
    };

    // The timed columns hold the events of each entry's `columns` in layout
    // order with their accessibility labels (composed in `timeMode` for an
    // event the entry has none for), the column washes with the
    // calendar colour of the day's first out-of-office span; the all-day row
    // its `allDay` events; the location row the first of its `locations`
    // (a repeat of the previous day's continues the bar); the month cells its
    // `monthEvents`. A placed chip is a block in its day's column, any other
    // a task pill in the all-day row and the month cell.
    static WeekSceneInputs build(const RenderSource& source, const GregorianCalendar& calendar);

    QList<Date> days;  // the start of every shown day
    QStringList accountEmails;
    QSet<QString> ownAddresses;
    Date now;
    Date selectedDate;
    bool showsToday = false;  // the day of `now` is one of `days`
    QList<GridTimedDay> timedDays;
    QList<GridAllDayDay> allDayDays;
    QList<GridLocationDay> locationDays;
    QList<GridMonthDay> monthDays;

    // The timed grid of the days, with the now indicator when today is shown.
    GridTimedInputs timed(double width, double gutterWidth, double hourHeight) const;
    GridAllDayInputs allDay(double width, double timeColumnWidth) const;
    GridHeaderBuilder::WeekInputs header(double width, double gutterWidth,
                                         std::optional<QString> weekLabel = std::nullopt) const;
    // The month week row of the days, with as many item rows as `rowHeight`
    // holds; its first cell carries the week of the year.
    GridMonthWeekInputs monthRow(double width, double rowHeight, const GridMetrics& metrics) const;
};

}  // namespace orvu
