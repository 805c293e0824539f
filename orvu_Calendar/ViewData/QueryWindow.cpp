/*
 * Maps a calendar surface's shape and the date in view to the time spans to read. `fetchWindow`
 * holds the rules for the current span, and `prefetchWindows` moves the date one page each way and
 * applies those same rules, so neighbouring pages line up with what a later fetch asks for. The
 * shape factories set the field combinations that these rules branch on, so a changed factory
 * value can select another branch.
 */
#include "orvu_Calendar/ViewData/QueryWindow.h"

#include <algorithm>

#include "OrvuCore/Preferences/CalendarDates.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {
namespace {

bool isAgenda(const QueryWindow::Shape& shape) {
    // An empty `surface` compares unequal to the name, so the main calendar's shapes are not taken
    // for the agenda.
    return shape.surface == QLatin1String(QueryWindow::kSidebarAgendaQuery);
}

}  // namespace

QueryWindow::Shape QueryWindow::Shape::day() {
    // The values are positional: `windowMonths`, `windowDays`, `visibleDays`, `surface`, excluded
    // ids, `continuousMonths`. Reordering the struct's fields would change their meaning here.
    return Shape{1, 14, 1, std::nullopt, {}, false};
}

QueryWindow::Shape QueryWindow::Shape::week() {
    return Shape{1, 28, 8, std::nullopt, {}, false};
}

QueryWindow::Shape QueryWindow::Shape::month() {
    // The absent `windowDays` with one window month is what makes `prefetchWindows` step by months
    // and `queryID` pick the month name.
    return Shape{1, std::nullopt, 21, std::nullopt, {}, true};
}

QueryWindow::Shape QueryWindow::Shape::sidebarAgenda(QSet<QString> hiddenCalendarIDs) {
    return Shape{3, 7, 1, QString::fromLatin1(kSidebarAgendaQuery), std::move(hiddenCalendarIDs), false};
}

QueryWindow::WeekSettings QueryWindow::WeekSettings::read(const UserDefaults& defaults) {
    WeekSettings settings;
    const QString days = QString::fromLatin1(kWeekViewDaysKey);
    // The check for a stored value keeps the default of 7 when the key is missing.
    if (defaults.object(days).isValid()) settings.weekViewDays = defaults.integerValue(days);
    settings.weekStartDay = defaults.integerValue(QString::fromLatin1(kWeekStartDayKey));
    return settings;
}

QueryWindow::Window QueryWindow::continuousMonthWindow(const GregorianCalendar& calendar, Date date) {
    const Date start = CalendarDates::startOfMonth(calendar, date);
    // For 17 May this gives 1 April up to, but not including, 1 August.
    return {calendar.adding(CalendarComponent::Month, -1, start).value_or(start),
            calendar.adding(CalendarComponent::Month, 3, start).value_or(start)};
}

QueryWindow::Window QueryWindow::fetchWindow(const Shape& shape, Date date, const WeekSettings& week,
                                             const GregorianCalendar& calendar) {
    if (shape.continuousMonths) return continuousMonthWindow(calendar, date);
    Date start;
    int days = 7;
    // The agenda is tested before the single-day case because its shape also has `windowDays` set
    // and one visible day; in the other order it would read one day instead of two.
    if (isAgenda(shape)) {
        start = calendar.startOfDay(date);
        days = 2;
    } else if (shape.windowDays && shape.visibleDays == 1) {
        start = calendar.startOfDay(date);
        days = 1;
    } else if (week.weekViewDays == 3) {
        start = calendar.startOfDay(date);
        days = 3;
    } else {
        const int firstWeekday = week.weekStartDay == 0 ? calendar.firstWeekday()
                                                        : int(std::clamp<qint64>(week.weekStartDay, 1, 7));
        start = CalendarDates::startOfWeek(calendar, date, firstWeekday);
    }
    return {start, calendar.adding(CalendarComponent::Day, days, start).value_or(start)};
}

std::vector<QueryWindow::Window> QueryWindow::prefetchWindows(const Shape& shape, Date date,
                                                              const WeekSettings& week,
                                                              const GregorianCalendar& calendar) {
    if (isAgenda(shape)) return {};
    const bool months = !shape.windowDays && shape.windowMonths == 1;
    const CalendarComponent unit = months ? CalendarComponent::Month : CalendarComponent::Day;
    // The step matches the page length: from the 15th, a week surface moves to the 8th and the
    // 22nd, and `fetchWindow` widens each date to its whole week.
    const int step = months ? 1 : shape.visibleDays == 1 ? 1 : week.weekViewDays == 3 ? 3 : 7;
    std::vector<Window> windows;
    for (const int direction : {-1, 1})
        if (const auto moved = calendar.adding(unit, direction * step, date))
            windows.push_back(fetchWindow(shape, *moved, week, calendar));
    return windows;
}

std::vector<QueryWindow::Window> QueryWindow::switchWindows(const Shape& shape, Date date,
                                                            const GregorianCalendar& calendar) {
    if (isAgenda(shape) || shape.continuousMonths) return {};
    return {continuousMonthWindow(calendar, date)};
}

QString QueryWindow::queryID(const Shape& shape) {
    if (shape.surface) return *shape.surface;
    if (!shape.windowDays) return QString::fromLatin1(shape.windowMonths == 1 ? kMonthQuery : kWeekQuery);
    return QString::fromLatin1(shape.visibleDays == 1 ? kDayQuery : kWeekQuery);
}

}  // namespace orvu
