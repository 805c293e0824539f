#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QSet>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <optional>

#include "OrvuCore/EventHelpers/ColorScheme.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Blocks/TileSymbolPainter.h"
#include "OrvuUI/Blocks/TimedEventTileRules.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "OrvuUI/Tiles/CalendarEventTilePresentation.h"
#include "OrvuUI/Tiles/TileMetaVariant.h"

class QPainter;

namespace orvu {

// One timed event inside a day column of the day and week views, painted on
// any paint device: a rounded tile whose height follows the event's span at
// `hourHeight` points per hour, coloured by its calendar or event colour and
// the user's reply, whose content (title, times, glyph, badge, meta line)
// steps down as the tile gets smaller. It also draws the live states of a tile
// under the pointer: a dragged end (`resizeHeightDelta`), the times of a move
// (`previewStartDate` with `previewEndDate`), selection and an overlap with
// another tile (`isStacked`).
//
// The block does not place itself: its host draws it at the offset of
// TimedEventTileGeometry and the horizontal place of WeekEventLayout, and
// attaches gestures, menus and accessibility. A plain value that a host
// rebuilds whenever an input changes; equal values draw equal tiles for an
// equal environment, so a host may skip unchanged ones. Build the
// presentation from a stored event with CalendarEventTilePresentation(event,
// isRoutine). `extraCalendarColors`, `isBlocked` and `showsLocation` take
// part in equality only.
//
// Painting runs on the thread that owns the paint device; layout() is pure
// apart from reading the alias addresses from the standard preferences when
// the environment carries no prepared own-address set.
//
//   WeekEventBlock block{.presentation = CalendarEventTilePresentation(event, false), ...};
//   block.paint(painter, QPointF(x, geometry.y), environment);
struct WeekEventBlock {
    // The width below which a tile is narrow (the grammar's narrow width).
    static constexpr double kNarrowWidth = TileSizeStep::narrowWidth;

    TimeDisplayMode timeMode = TimeDisplayMode::system;
    CalendarEventTilePresentation presentation;
    Date day;  // an instant in the column's day; the span is cut to that day
    double tileWidth = 0;
    bool isStacked = false;
    double hourHeight = 0;
    bool isSelected = false;
    QList<QColor> extraCalendarColors;
    QColor calColor;
    ColorScheme colorScheme = ColorScheme::light;
    bool isBlocked = false;
    QStringList accountEmails;
    double resizeHeightDelta = 0;
    bool showsLocation = false;
    std::optional<Date> nowOverride;
    std::optional<Date> previewStartDate;
    std::optional<Date> previewEndDate;

    bool operator==(const WeekEventBlock&) const = default;

    // What the block draws with that is not part of its value.
    struct Environment {
        AppTheme theme = AppTheme::fallback();
        // Multiplies the size step's height limits (the host's text size).
        double sizeScale = 1;
        // The calendar the day and the shown clock times are read in.
        GregorianCalendar calendar = GregorianCalendar::current();
        // The host's clock reading; `nowOverride` wins over it.
        Date now;
        // The own-address set, prepared once by a host that draws many
        // tiles; without it the aliases are read on each layout.
        std::optional<QSet<QString>> ownAddresses;
        TileSymbolPainter symbols;
    };

    // The one kind of content a tile holds.
    enum class Content {
        none,            // a narrow tile below 30 points
        stackedWords,    // a narrow tile: the title one word per line
        titleRow,        // tiny: the title row on one line
        titleWithStart,  // one line: the title row, the start time at its end when it fits
        previewTime,     // tiny or one line while moved: the range of the preview times
        titleAndMeta,    // the title in the step's lines, then the meta line
    };

    struct Layout {
        double contentHeight = 0;  // the event's own span in the day; the step follows it
        QSizeF frame;              // the drawn tile
        bool isPreviewing = false;
        TimedEventTileLook look;
        Content content = Content::none;
        double leadingInset = 0;
        double trailingInset = 0;
        double topInset = 0;
        bool centresVertically = false;  // tiny tiles; all others stand at the top
        QString startText;
        QString endText;
        QString rangeText;
        QStringList words;                    // stacked words as shown, the last cut with "…"
        QList<TileMetaVariant> metaVariants;  // of the meta or preview time line
        Date metaNow;                         // the instant the meta suffix is reckoned at
    };

    static constexpr double kMinimumTextWidth = 30;  // narrower narrow tiles show no words

    Layout layout(const Environment& environment) const;

    // The instants at which a running focus block's meta line changes (its
    // minutes left): a host repaints at each with `Environment::now` set to
    // it. Empty unless the presentation has an open focus task and neither a
    // preview start nor a now override is set.
    QList<Date> liveMetaTicks(const Environment& environment) const;

    // Draws the tile with its top left corner at `origin`; an origin that is
    // not finite draws nothing. Leaves the painter's state as it found it.
    void paint(QPainter& painter, const QPointF& origin, const Environment& environment) const;
};

}  // namespace orvu
