/*
 * Holds the geometry and the precomputed contents of a small month calendar. Geometry is worked
 * out left to right in the logical functions and mirrored once, by shown(), on the way out. In the
 * model, appear, followSelection and moveMonth only change the displayed month; the days, title
 * and week numbers that the getters return stay as they were until update() renders them again.
 */
#include "orvu_Calendar/Sidebars/Kit/MiniCalendarModel.h"

#include <algorithm>
#include <cmath>

#include "OrvuCore/Preferences/CalendarDates.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuUI/Layout/LayoutMirror.h"

namespace orvu {

namespace {

bool isFinite(Date date) {
    return std::isfinite(date.secondsSinceReferenceDate());
}

}  // namespace

double MiniCalendarGeometry::columnWidth() const {
    const double available = width - weekNumberColumnWidth();
    // A width that is not finite gives columns of width 0, which keeps NaN out of the rectangles.
    if (!std::isfinite(available)) return 0;
    return std::max(0.0, available) / 7.0;
}

QRectF MiniCalendarGeometry::logicalCell(int index) const {
    const double column = columnWidth();
    // Seven cells make a row: index 9 is column 2 of row 1, both counted from 0.
    return QRectF((index % 7) * column + weekNumberColumnWidth(), s(78) + (index / 7) * rowHeight(), column,
                  rowHeight());
}

QRectF MiniCalendarGeometry::logicalPrevious() const {
    const double side = s(28);
    // Centred over the first day column, so the button moves along when the week number column
    // takes up space.
    return QRectF(logicalCell(0).center().x() - side / 2, s(20), side, side);
}

QRectF MiniCalendarGeometry::logicalNext() const {
    const double side = s(28);
    return QRectF(logicalCell(6).center().x() - side / 2, s(20), side, side);
}

QRectF MiniCalendarGeometry::shown(const QRectF& logical) const {
    return LayoutMirror(width, direction).rect(logical);
}

QRectF MiniCalendarGeometry::cellFrame(int index) const {
    // The public functions start from logical rectangles, never from each other's results, because
    // mirroring twice would undo the mirroring.
    return shown(logicalCell(index));
}

QRectF MiniCalendarGeometry::previousButton() const {
    return shown(logicalPrevious());
}

QRectF MiniCalendarGeometry::nextButton() const {
    return shown(logicalNext());
}

QRectF MiniCalendarGeometry::title() const {
    const double left = logicalPrevious().right();
    return shown(QRectF(left, s(25), std::max(0.0, logicalNext().left() - left), s(18)));
}

QRectF MiniCalendarGeometry::weekdayLetters(int column) const {
    const QRectF cell = logicalCell(column);
    return shown(QRectF(cell.left(), s(58), cell.width(), s(14)));
}

QRectF MiniCalendarGeometry::dayButton(int index) const {
    const QRectF cell = logicalCell(index);
    return shown(QRectF(cell.center().x() - s(10), cell.top(), s(20), cell.height()));
}

QRectF MiniCalendarGeometry::marker(int index) const {
    const QRectF cell = logicalCell(index);
    return shown(QRectF(cell.center().x() - s(10), cell.center().y() - s(10), s(20), s(20)));
}

QRectF MiniCalendarGeometry::weekNumber(int row) const {
    return shown(QRectF(0, logicalCell(row * 7).top() + s(5), s(18), s(14)));
}

// Buttons can be narrower than their cells, so a point inside a cell but beside its button gives
// -1.
int MiniCalendarGeometry::dayButtonAt(QPointF point) const {
    for (int k = 0; k < MiniCalendarModel::kCellCount; ++k)
        if (dayButton(k).contains(point)) return k;
    return -1;
}

MiniCalendarModel::MiniCalendarModel(GregorianCalendar calendar, Date now)
    : m_calendar(std::move(calendar)), m_displayedMonth(now) {
    m_inputs.selectedDate = now;
    m_inputs.now = now;
}

int MiniCalendarModel::firstWeekday(qint64 storedWeekStartDay, const GregorianCalendar& calendar) {
    // A stored 0 means the calendar's own first weekday. Other values are clamped before the cast
    // to int, so 9 becomes 7 and -3 becomes 1.
    if (storedWeekStartDay == 0) return calendar.firstWeekday();
    return static_cast<int>(std::clamp<qint64>(storedWeekStartDay, 1, 7));
}

bool MiniCalendarModel::sameMonth(Date a, Date b) const {
    // Two dates that are not finite count as equal, so an invalid date does not force a new render
    // on each update.
    if (!isFinite(a) || !isFinite(b)) return isFinite(a) == isFinite(b);
    const auto which = CalendarComponent::Year | CalendarComponent::Month;
    return m_calendar.components(which, a) == m_calendar.components(which, b);
}

bool MiniCalendarModel::sameDay(Date a, Date b) const {
    if (!isFinite(a) || !isFinite(b)) return isFinite(a) == isFinite(b);
    return m_calendar.isDateInSameDay(a, b);
}

void MiniCalendarModel::appear(Date selectedDate) {
    m_displayedMonth = selectedDate;
}

void MiniCalendarModel::followSelection(Date selectedDate) {
    // A selection within the displayed month leaves it alone; only one in another month turns the
    // page.
    if (!sameMonth(selectedDate, m_displayedMonth)) m_displayedMonth = selectedDate;
}

void MiniCalendarModel::moveMonth(int months) {
    if (!isFinite(m_displayedMonth)) return;
    // If the calendar cannot add the months, the displayed month stays as it is.
    if (const auto moved = m_calendar.adding(CalendarComponent::Month, months, m_displayedMonth))
        m_displayedMonth = *moved;
}

// Returns whether anything was rendered. `now` and the selection are compared by day, so a later
// time on the same day changes nothing, while midnight moves the today mark. When it returns
// false, the previous inputs are kept.
bool MiniCalendarModel::update(const Inputs& inputs) {
    if (m_hasRendered && inputs.theme == m_inputs.theme &&
        inputs.showWeekNumbers == m_inputs.showWeekNumbers && inputs.firstWeekday == m_inputs.firstWeekday &&
        sameMonth(m_displayedMonth, m_renderedMonth) && sameDay(inputs.selectedDate, m_inputs.selectedDate) &&
        sameDay(inputs.now, m_inputs.now))
        return false;
    m_hasRendered = true;
    m_inputs = inputs;
    m_renderedMonth = m_displayedMonth;
    m_dates = isFinite(m_displayedMonth)
                  ? CalendarDates::monthGridDates(m_calendar, m_displayedMonth, inputs.firstWeekday)
                  : std::vector<Date>();
    // Surplus dates are cut off, so there is never a day without a cell.
    if (m_dates.size() > static_cast<size_t>(kCellCount)) m_dates.resize(kCellCount);
    // What a paint shows is worked out here, once per render: the calendar
    // arithmetic and the date formats cost far more than drawing the days.
    m_days.clear();
    m_days.reserve(m_dates.size());
    for (const Date date : m_dates) {
        Day day;
        day.date = date;
        day.dayOfMonth = m_calendar.component(CalendarComponent::Day, date);
        day.isToday = sameDay(date, m_inputs.now);
        day.isSelected = sameDay(date, m_inputs.selectedDate);
        day.isInMonth = sameMonth(date, m_renderedMonth);
        day.isWeekend = m_calendar.isDateInWeekend(date);
        m_days.push_back(day);
    }
    m_weekNumbers.clear();
    // Each row takes the week number of its first date; 42 dates give six numbers.
    for (size_t first = 0; first < m_dates.size(); first += 7)
        m_weekNumbers.push_back(m_calendar.component(CalendarComponent::WeekOfYear, m_dates[first]));
    // Created at the first render and then reused, which relies on the calendar's locale and time
    // zone staying the same.
    if (!m_titleFormat)
        m_titleFormat = std::make_shared<DateFormat>(
            DateFormat::fromTemplate(QStringLiteral("MMMMy"), m_calendar.locale(), m_calendar.timeZone()));
    m_title = isFinite(m_renderedMonth) ? m_titleFormat->format(m_renderedMonth) : QString();
    m_weekdayLetters = CalendarDates::veryShortWeekdaySymbols(m_calendar, m_inputs.firstWeekday);
    for (QString& letter : m_weekdayLetters) letter = text::uppercased(letter);
    ++m_renderCount;
    return true;
}

MiniCalendarModel::Day MiniCalendarModel::day(int index) const {
    // An index outside the rendered days gives a default Day, which also covers calls before the
    // first update and a month that is not finite.
    if (index < 0 || index >= static_cast<int>(m_days.size())) return {};
    return m_days[static_cast<size_t>(index)];
}

QString MiniCalendarModel::title() const {
    return m_title;
}

QStringList MiniCalendarModel::weekdayLetters() const {
    return m_weekdayLetters;
}

int MiniCalendarModel::weekNumber(int row) const {
    // 0 means that the row has no week number.
    if (row < 0 || static_cast<size_t>(row) >= m_weekNumbers.size()) return 0;
    return m_weekNumbers[static_cast<size_t>(row)];
}

}  // namespace orvu
