#pragma once

#include <QtCore/QRectF>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <optional>

#include "OrvuCore/EventHelpers/EventTileMetrics.h"
#include "OrvuCore/EventHelpers/EventTilePalette.h"
#include "OrvuCore/EventHelpers/TileState.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Blocks/TilePainting.h"
#include "OrvuUI/Blocks/TileSymbolPainter.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "OrvuUI/Tiles/CalendarEventTilePresentation.h"

class QPainter;

namespace orvu {

// One all-day event as a one-line pill: an optional leading glyph, the title
// and an optional trailing badge on a filled shape with an outline, in the
// colours of the event's tile state. In the cell of one day, a side that
// continues into the previous or next day is square, so the pills of
// consecutive days read as one band. Routine events are drawn fainter.
//
// A plain value that its container rebuilds freely; the container attaches
// gestures, menus and accessibility. Build the presentation from a stored
// event with CalendarEventTilePresentation(event, isRoutine). Painting runs
// on the thread that owns the paint device; look() is pure apart from
// reading the alias addresses from the standard preferences when the
// environment carries no prepared own-address set.
//
//   AllDayEventPill pill{.presentation = presentation, .color = calendarColor, .day = cellDay};
//   pill.paint(painter, QRectF(x, y, cellWidth, pill.height(environment)), environment);
struct AllDayEventPill {
    // Whether the event runs on before and after the day of a cell.
    struct Continuation {
        bool before = false;
        bool after = false;

        static const Continuation none;

        bool operator==(const Continuation&) const = default;
    };

    static constexpr double kCornerRadius = 9;
    static constexpr double kOutOfOfficeRadius = 8;
    static constexpr double kSpacing = 4;
    static constexpr double kHorizontalPadding = 8;
    static constexpr double kVerticalPadding = 2;
    static constexpr double kRoutineOpacity = 0.55;

    CalendarEventTilePresentation presentation;
    QColor color;  // the event's own colour, the palette's brand
    bool isSelected = false;
    QStringList accountEmails;
    bool isReadOnly = false;
    std::optional<Date> day;  // the day whose cell the pill stands in

    bool operator==(const AllDayEventPill&) const = default;

    // What the pill draws with that is not part of its value.
    struct Environment {
        AppTheme theme = AppTheme::fallback();  // fonts, and the scheme the palette is resolved in
        GregorianCalendar calendar = GregorianCalendar::current();  // the cell's day is read in it
        // The own-address set, prepared once by a container that draws many
        // pills; without it the aliases are read on each call.
        std::optional<QSet<QString>> ownAddresses;
        TileSymbolPainter symbols;
    };

    struct Fonts {
        QFont glyph;  // 9.5 regular
        QFont title;  // 11 medium
        QFont badge;  // 9 regular
    };

    // What the pill decides before it draws.
    struct Look {
        TileState state = TileState::accepted;
        EventTilePalette palette;  // declined and cancelled pills take the backdrop palette
        TileCornerRadii radii;
        EventTileStrokeStyle outline;
        std::optional<TileGlyph> glyph;
        std::optional<TileBadge> badge;
        double opacity = 1;

        bool operator==(const Look&) const = default;
    };

    // The event continues before when it starts before the day's first
    // instant, and after when it ends after the next day's first instant (an
    // end exactly there does not continue). The next day is one calendar day
    // on, or the day's start itself when that cannot be formed.
    static Continuation continuation(Date start, Date end, Date day, const GregorianCalendar& calendar);
    // 9 points; 0 on a side that continues; out-of-office pills always 8 at
    // the top and square at the bottom.
    static TileCornerRadii cornerRadii(const CalendarEventTilePresentation& presentation,
                                       std::optional<Date> day, const GregorianCalendar& calendar);
    // The theme's fonts, each at its size times the text scale, rounded.
    static Fonts fonts(const AppTypography& typography);

    Look look(const Environment& environment) const;
    // The pill's height: its tallest element plus the vertical padding.
    double height(const Environment& environment) const;
    // Draws the pill across the whole of `rect`, content at the leading edge
    // and centred vertically; a rectangle whose position is not finite draws
    // nothing. Leaves the painter's state as it found it.
    void paint(QPainter& painter, const QRectF& rect, const Environment& environment) const;
};

}  // namespace orvu
