#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridMonthDay.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/ViewData/FocusTaskMerge.h"
#include "orvu_Calendar/ViewData/MonthDayRefs.h"
#include "orvu_Calendar/ViewData/TaskChip.h"

namespace orvu {

class Calendar;
class UserDefaults;

// Turns the month query's render data, the task chips and the focus blocks
// of the loaded months into one month day: the cell the builder draws and
// the references clicks, drops and menus act on. Pure apart from reading
// the task tints from `defaults`; main thread (it reads the store's
// calendar records).
//
//   const auto [cell, refs] = MonthCellBuilder::makeDay(date, column, true, context, sources, calendar);
class MonthCellBuilder {
public:
    // What every cell of one render shares.
    struct CellContext {
        TimeDisplayMode timeMode = TimeDisplayMode::twentyFourHour;
        QStringList accountEmails;
        QSet<QString> ownAddresses;
        Date today;  // start of today
        Date now;
        bool dimsPastEvents = true;
        bool showWeekNumbers = true;
        Date selectedDate;
        // The draft being made: its start and calendar.
        std::optional<std::pair<Date, QString>> ghost;
        QColor accent;  // a ghost of a calendar without colour
    };
    struct Sources {
        std::shared_ptr<const CalendarRenderData> data;
        std::map<Date, QList<TaskChip>> taskChips;  // by start of day
        FocusTaskMerge focusMerge;
        QHash<QString, QColor> calendarColors;                          // visible calendars by Google id
        QHash<QString, std::shared_ptr<Calendar>> calendarsByGoogleID;  // all calendars
        std::shared_ptr<UserDefaults> defaults;                         // the task tints
    };

    static std::pair<GridMonthDay, MonthDayRefs> makeDay(Date date, int column, bool isCurrentMonth,
                                                         const CellContext& context, const Sources& sources,
                                                         const GregorianCalendar& calendar);

    // An event's own colour; one whose colour id names no colour, or none,
    // takes its calendar's colour, blue without one.
    static QColor eventColor(const CalendarRenderEvent& event, const QHash<QString, QColor>& calendarColors);
    // "weekStartDay": 0 follows `system`'s first weekday, other values clamp to 1 ... 7.
    static int weekStart(qint64 stored, const GregorianCalendar& system);
    // How many item rows a cell of that height shows: (height - 50) / 20, at least 1.
    static int maxVisibleEvents(double rowHeight);
    // The colour maps of the calendars: the visible ones' colours, every
    // one by Google id; the first of a repeated id wins.
    static QHash<QString, QColor> colorMap(const std::vector<std::shared_ptr<Calendar>>& calendars);
    static QHash<QString, std::shared_ptr<Calendar>> calendarMap(
        const std::vector<std::shared_ptr<Calendar>>& calendars);
};

}  // namespace orvu
