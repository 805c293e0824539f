#pragma once

#include <QtCore/QRectF>
#include <QtCore/QStringList>
#include <memory>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// Where everything of the mini month calendar lies for a width, a text
// scale, the week-number choice and the layout direction, in points from
// the top left. Every length is s(n): n ÷ 0.9 × the text scale's
// multiplier, rounded halves away from zero (s(n) = n at the standard
// scale). Right to left mirrors every rectangle (LayoutMirror): the first
// weekday, the week numbers and the previous month's chevron on the right.
// Pure.
struct MiniCalendarGeometry {
    double width = 0;
    AppTypography typography;
    bool showWeekNumbers = true;
    Qt::LayoutDirection direction = Qt::LeftToRight;

    double s(double base) const { return typography.scaledBaseSize(base); }
    double height() const { return s(224); }
    double weekNumberColumnWidth() const { return showWeekNumbers ? s(20) : 0.0; }
    // (width − the week-number column, never below 0) ÷ 7; 0 for a width that is not finite.
    double columnWidth() const;
    double rowHeight() const { return s(24); }
    // Cell k (0 ... 41, seven a row): its column from the week-number column
    // on, its row from s(78) down.
    QRectF cellFrame(int index) const;
    QRectF previousButton() const;
    QRectF nextButton() const;
    QRectF title() const;
    QRectF weekdayLetters(int column) const;
    // The clickable day of cell k: s(20) wide about the cell's centre, the cell's height.
    QRectF dayButton(int index) const;
    QRectF marker(int index) const;
    QRectF weekNumber(int row) const;
    // The cell whose day button holds `point`, or -1.
    int dayButtonAt(QPointF point) const;

private:
    // Left to right, before mirroring.
    QRectF logicalCell(int index) const;
    QRectF logicalPrevious() const;
    QRectF logicalNext() const;
    QRectF shown(const QRectF& logical) const;
};

// What the mini calendar shows and when it must draw again. The host side
// keeps the displayed month in step with the selected date (a date in
// another month pages there; paging never moves the selection); the render
// side recomputes the 42 grid days only when something visible changed
// (theme, either preference, displayed month, selected day, today), and
// counts its renders. All comparisons use the calendar given at creation.
// A plain class; main thread.
class MiniCalendarModel {
public:
    static constexpr int kCellCount = 42;

    struct Inputs {
        Date selectedDate;
        Date now;
        int firstWeekday = 2;  // 1 Sunday ... 7 Saturday
        bool showWeekNumbers = true;
        AppTheme theme = AppTheme::fallback();
    };

    struct Day {
        Date date;
        int dayOfMonth = 0;
        bool isToday = false;
        bool isSelected = false;
        bool isInMonth = false;
        bool isWeekend = false;
    };

    MiniCalendarModel(GregorianCalendar calendar, Date now);

    // "weekStartDay" as a first weekday: 0 the calendar's own, any other
    // value clamped to 1 ... 7 (9 gives Saturday, −3 Sunday).
    static int firstWeekday(qint64 storedWeekStartDay, const GregorianCalendar& calendar);

    const GregorianCalendar& calendar() const { return m_calendar; }
    Date displayedMonth() const { return m_displayedMonth; }
    // The host shows the calendar: the displayed month becomes the selected date's.
    void appear(Date selectedDate);
    // The selected date moved (a click or the host): pages when it lies in
    // another month than the one shown.
    void followSelection(Date selectedDate);
    // Pages by `months`; nothing when the calendar cannot add them.
    void moveMonth(int months);

    // Renders when a visible input changed since the last render; returns
    // whether it did.
    bool update(const Inputs& inputs);
    int renderCount() const { return m_renderCount; }
    const Inputs& rendered() const { return m_inputs; }
    // The grid of the last render: 42 days, fewer when some could not be
    // computed, none when the grid itself could not be.
    const std::vector<Date>& dates() const { return m_dates; }
    Day day(int index) const;
    // The month and year shown ("March 2026").
    QString title() const;
    // The very short weekday symbols from the first weekday on, upper-cased.
    QStringList weekdayLetters() const;
    // The week of year of row `row`'s first day, or 0 when there is none.
    int weekNumber(int row) const;

private:
    bool sameMonth(Date a, Date b) const;
    bool sameDay(Date a, Date b) const;

    GregorianCalendar m_calendar;
    Date m_displayedMonth;
    Inputs m_inputs;
    Date m_renderedMonth;
    bool m_hasRendered = false;
    int m_renderCount = 0;
    std::vector<Date> m_dates;
    std::vector<Day> m_days;
    std::vector<int> m_weekNumbers;
    QString m_title;
    QStringList m_weekdayLetters;
    std::shared_ptr<const DateFormat> m_titleFormat;  // made at the first render
};

}  // namespace orvu
