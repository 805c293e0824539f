#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"

namespace orvu {

class UserDefaults;

// Which span of time an event query surface reads, which neighbouring spans
// it reads ahead, and the identifier that labels its reads in the
// performance log. Pure rules over a surface's shape, the date in view, the
// week preferences and a calendar; callable from any thread.
//
//   const auto shape = QueryWindow::Shape::week();
//   const auto window = QueryWindow::fetchWindow(shape, date, QueryWindow::WeekSettings::read(defaults),
//   calendar);
class QueryWindow {
public:
    using Window = CalendarRenderData::Window;

    static constexpr const char* kDayQuery = "calendar_day_query";
    static constexpr const char* kWeekQuery = "calendar_week_query";
    static constexpr const char* kMonthQuery = "calendar_month_query";
    static constexpr const char* kSidebarAgendaQuery = "sidebar_agenda_query";
    static constexpr const char* kWeekViewDaysKey = "weekViewDays";
    static constexpr const char* kWeekStartDayKey = "weekStartDay";

    // The shape of a query surface. Only whether `windowDays` is absent,
    // whether `windowMonths` is 1 and whether `visibleDays` is 1 choose the
    // rules; `surface` names the query and "sidebar_agenda_query" also picks
    // the agenda's window.
    struct Shape {
        int windowMonths = 1;
        std::optional<int> windowDays;
        int visibleDays = 1;
        std::optional<QString> surface;
        QSet<QString> excludedCalendarIDs;  // Google calendar ids the surface hides
        bool continuousMonths = false;      // the continuously scrolling month grid

        bool operator==(const Shape&) const = default;

        // The main window's calendar in each view mode, and the right sidebar's agenda.
        static Shape day();
        static Shape week();
        static Shape month();
        static Shape sidebarAgenda(QSet<QString> hiddenCalendarIDs);
    };

    // "weekViewDays" (3 picks the three-day span; default 7) and
    // "weekStartDay" (0: the calendar's own first weekday; 1 to 7 Sunday to
    // Saturday, other values clamped).
    struct WeekSettings {
        qint64 weekViewDays = 7;
        qint64 weekStartDay = 0;
        bool operator==(const WeekSettings&) const = default;
        static WeekSettings read(const UserDefaults& defaults);
    };

    // The half-open span the surface reads for `date`: the continuous-month
    // span (a month before the date's month to three months after its start),
    // else today and tomorrow for the agenda, one day for a single-day
    // surface, three days from the date for the three-day week, otherwise the
    // week containing the date. A span whose end cannot be formed is empty.
    static Window fetchWindow(const Shape& shape, Date date, const WeekSettings& week,
                              const GregorianCalendar& calendar);
    // The fetch windows one page before and one page after (a month, a day,
    // three days or a week), in that order; none for the agenda.
    static std::vector<Window> prefetchWindows(const Shape& shape, Date date, const WeekSettings& week,
                                               const GregorianCalendar& calendar);
    // The window a switch of the main window's calendar to another view
    // shows first, read ahead after the neighbours: the continuous month's
    // of `date` for the day and week surfaces (the day's and the week's
    // lie inside it); none for the month and the agenda.
    static std::vector<Window> switchWindows(const Shape& shape, Date date,
                                             const GregorianCalendar& calendar);
    static QString queryID(const Shape& shape);

    static Window continuousMonthWindow(const GregorianCalendar& calendar, Date date);
};

}  // namespace orvu
