#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridLocationDay.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"
#include "orvu_Calendar/ViewData/TaskChip.h"
#include "orvu_Calendar/ViewData/WeekAllDayData.h"

namespace orvu {

class Calendar;

// The inputs of the pinned band of the day and week pages (the all-day row
// and the working-location row) read from the render model: which pills a
// day shows in which colour, which events may be moved, and which working
// location a day shows. Pure; main thread or any (no store access).
namespace WeekBandInputs {

inline const QColor kFallbackColor{66, 133, 244};

// An all-day ghost of a new event being drawn.
struct Ghost {
    Date start;
    QString calendarID;
};

struct AllDaySource {
    QList<Date> days;                               // the shown days, left to right
    QList<QList<CalendarRenderEvent>> allDayByDay;  // indexed like `days`; may be shorter
    QList<QList<TaskChip>> tasksByDay;              // the chips without a time; may be shorter
    std::vector<std::shared_ptr<Calendar>> calendars;
    QStringList accountEmails;
    std::optional<Ghost> ghost;
    QColor accent;  // the ghost's colour when its calendar is unknown
    // A chip's tint (its task list's colour); none gives the fallback blue.
    std::function<QColor(const TaskChip&)> taskTint;
    double timeColumnWidth = 0;
};

// The first calendar whose Google id (else stored id) is `calendarID`.
std::shared_ptr<Calendar> calendarOf(const QString& calendarID,
                                     const std::vector<std::shared_ptr<Calendar>>& calendars);
// The calendar's colour, the fallback blue for an unknown calendar.
QColor calendarColor(const QString& calendarID, const std::vector<std::shared_ptr<Calendar>>& calendars);
// A pill's colour: the event's own Google colour ("1" to "11"); for no
// colour id, or one naming no Google colour, its calendar's.
QColor pillColor(const CalendarRenderEvent& event, const std::vector<std::shared_ptr<Calendar>>& calendars);
// Whether the event may be moved to another day: its timing is not fixed
// and its calendar's account and role let the user edit it (an unknown
// calendar gives no role, so no).
bool canMoveEvent(const CalendarRenderEvent& event, const std::vector<std::shared_ptr<Calendar>>& calendars);

// The all-day row: one day per shown day, its event pills, its task pills
// and the ghost's line on the ghost's start day; the movable events.
WeekAllDayData allDay(const AllDaySource& source, const GregorianCalendar& calendar);

// The working location a day shows: a one-off before a recurring one, then
// the most recently modified, then the smaller id; none for an empty day.
std::optional<CalendarRenderEvent> primaryLocation(const QList<CalendarRenderEvent>& events);
// One location day per shown day (a day past `locationsByDay` is empty,
// blue, not continuing); a chip continues the previous column's when both
// have the same type and title.
QList<GridLocationDay> locationDays(const QList<Date>& days,
                                    const QList<QList<CalendarRenderEvent>>& locationsByDay,
                                    const std::vector<std::shared_ptr<Calendar>>& calendars);

}  // namespace WeekBandInputs

}  // namespace orvu
