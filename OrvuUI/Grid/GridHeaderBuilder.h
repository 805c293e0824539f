#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridScene.h"

namespace orvu {

class GridStyle;

// Scenes of the grids' header rows: the week header (a chip per day with
// weekday name and day number, and an optional label over the time
// gutter), the large header of a single day, and the weekday names above
// the month grid. Days, day numbers and weeks are read in the calendar
// given; names and accessibility texts are written in the current locale,
// in that calendar's time zone. Pure; any thread.
//
//   GridScene header = GridHeaderBuilder::weekHeader(inputs, *style, calendar);
namespace GridHeaderBuilder {

// The width of one extra time zone's column in the time gutter.
inline constexpr double kZoneColumnWidth = 40;

// One extra time zone's column head: its abbreviation over its offset from
// the local zone, and the spoken description of the zone.
struct GutterZone {
    QString abbreviation;
    QString offset;
    QString accessibilityLabel;

    bool operator==(const GutterZone&) const = default;
};

// The cell over the time gutter: a column per extra zone at the left, then
// the local column with the local zone's abbreviation (shown only beside
// extra zones) over the week label.
struct GutterInputs {
    QList<GutterZone> zones;  // left to right
    std::optional<QString> localAbbreviation;
    std::optional<QString> weekLabel;
    double width = 0;  // the whole gutter, zone columns included

    bool operator==(const GutterInputs&) const = default;
};

struct WeekInputs {
    QList<Date> days;  // the visible days, left to right
    Date selectedDate;
    Date now;                          // decides today and the past days
    double width = 0;                  // the whole header, gutter included
    double gutterWidth = 0;            // the time gutter at the left
    std::optional<QString> weekLabel;  // shown over the gutter
    // The extra zones' column heads and the local zone, over the gutter.
    QList<GutterZone> gutterZones;
    std::optional<QString> localZoneAbbreviation;

    bool operator==(const WeekInputs&) const = default;
};

// The gutter cell `height` points tall: "zone-0" ... (each
// kZoneColumnWidth wide), then "local-zone" (only with zones) and
// "week-number" (only with a label), stacked and centred in the local
// column. Without zones the week label is centred over the whole gutter;
// beside zones it is set apart from their heads in a capsule of the
// separator colour, its text in the secondary label colour.
QList<GridElement> gutterCell(const GutterInputs& inputs, double height, const GridStyle& style);

// The height the gutter cell's texts take.
double gutterCellContentHeight(const GutterInputs& inputs, const GridStyle& style);

// The single day's gutter row, `width` wide: the gutter cell with
// `padding` points above and below, a vertical hairline `hairline` wide
// right of the gutter ("gutter-rule") and one as high along the bottom
// ("gutter-row-rule"), both in the border colour.
GridScene gutterRow(const GutterInputs& inputs, double width, double padding, double hairline,
                    const GridStyle& style);

// Chips "chip-0" ... in day order after the optional "week-number" label.
// Every chip shows the abbreviated weekday name when all of them fit their
// columns, else the narrow name when all of those fit, else no name. Today
// has a filled circle behind a white number, the selected day (when not
// today) a selection circle; days before today are at half alpha. The
// scene's height is the chip height even without days.
GridScene weekHeader(const WeekInputs& inputs, const GridStyle& style, const GregorianCalendar& calendar);

// One "day-header" element: the day number (in a circle when today), month
// and year on one baseline, and below them the weekday, followed by the
// week of the year when `showsWeekNumber` is set.
GridScene dayHeader(Date date, bool isToday, bool showsWeekNumber, double width, const GridStyle& style,
                    const GregorianCalendar& calendar);

// One "weekday-" element per name in column order: right-aligned 6 points
// inside its column on the desktop, centred on the phone. No names give an
// empty row of the idiom's height.
GridScene monthWeekdays(const QStringList& names, double width, const GridStyle& style);

}  // namespace GridHeaderBuilder

}  // namespace orvu
