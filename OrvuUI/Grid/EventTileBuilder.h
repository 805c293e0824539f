#pragma once

#include <QtCore/QRectF>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <optional>

#include "OrvuCore/EventHelpers/TileState.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Geometry/DayClock.h"
#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Grid/GridInputs.h"
#include "OrvuUI/Grid/GridTilePalette.h"
#include "OrvuUI/Grid/GridTileVariant.h"
#include "OrvuUI/Tiles/CalendarEventTilePresentation.h"
#include "OrvuUI/Tiles/TileBadge.h"
#include "OrvuUI/Tiles/TileGlyph.h"
#include "OrvuUI/Tiles/TileSizeStep.h"

namespace orvu {

class GridStyle;

// What every tile of one day column shares. The user's own addresses (the
// accounts in lower case and their aliases) and the day's bounds are
// resolved once, when the context is made, and every tile of the build
// reuses them; the fields are set by the constructors only. Equality is
// memberwise; a NaN hour height is never equal.
struct GridTimedContext {
    Date day;  // an instant inside the column's day
    double hourHeight = 60;
    QStringList accountEmails;
    QSet<QString> ownAddresses;
    Date now;
    GregorianCalendar calendar;
    // The column's wall clock: where an instant sits in the column.
    DayClock clock;
    // The start of `day` in `calendar` and the start of the next day (the
    // same instant when the calendar cannot form it).
    Date dayStart;
    Date dayEnd;

    // Reads the accounts' aliases from the standard preferences once.
    GridTimedContext(Date day, double hourHeight, QStringList accountEmails, Date now,
                     GregorianCalendar calendar);
    // With a set the caller already resolved.
    GridTimedContext(Date day, double hourHeight, QStringList accountEmails, QSet<QString> ownAddresses,
                     Date now, GregorianCalendar calendar);

    bool operator==(const GridTimedContext&) const = default;
};

// One tile to build. `previewStart` and `previewEnd` change the times the
// tile shows while it is moved or resized, never where it is drawn;
// `resizeHeightDelta` adds to its height while its bottom edge is dragged.
struct GridTileInput {
    CalendarEventTilePresentation presentation;
    QColor calendarColor;
    double x = 0;
    double width = 0;
    bool isStacked = false;
    bool isSelected = false;
    double opacity = 1;
    std::optional<QString> accessibilityLabel;
    double resizeHeightDelta = 0;
    std::optional<Date> previewStart;
    std::optional<Date> previewEnd;
    bool isTaskBlock = false;

    // A task block: identifier "task:" + the task's, titled and tinted by the
    // task, never stacked, labelled with its title.
    static GridTileInput task(const GridTaskInput& task, double x, double width, bool isSelected,
                              double opacity, double resizeHeightDelta);

    bool operator==(const GridTileInput&) const = default;
};

// Builds the element of a timed event or task block in a day column: a
// rounded tile from its start (or midnight) to its end (or the day's end),
// at least a quarter hour tall less a 2-point gap and at least 15 points,
// coloured by its focus task, event colour or calendar and by the user's
// answer. Pure; fonts, palettes and symbols come from the style's memo.
class GridTileBuilder {
public:
    GridTileBuilder() = delete;

    // The narrowest tile whose narrow layout still writes the title.
    static constexpr double minimumTextWidth = 30;
    // Factor on the alpha of a completed focus task or task block.
    static constexpr double kCompletedOpacity = 0.55;

    // The decisions a tile's parts follow, shared with the text lines that
    // fill the tile.
    struct Decisions {
        double naturalHeight = 0;  // the size decisions' height: no gap, no resize
        bool isPreviewing = false;
        Date shownStart;
        Date shownEnd;
        double width = 1;  // the input width, at least 1
        TileSizeStep step;
        QColor brand;
        TileState state = TileState::accepted;
        TileState baseState = TileState::accepted;  // chooses the meta suffix
        GridTileVariant variant = GridTileVariant::plain;
        GridTilePalette palette;
        std::optional<TileGlyph> glyph;
        GridColor glyphColor;
        std::optional<TileBadge> badge;
        QString title;
        bool hasAccentBar = false;
        bool isCompleted = false;
        double leadingInset = 7;
        double trailingReserve = 4;
        double availableTextWidth = 0;
    };

    // The frame before snapping.
    static QRectF frame(const GridTileInput& input, const GridTimedContext& context);
    static Decisions decide(const GridTileInput& input, const GridTimedContext& context,
                            const GridStyle& style);
    // Parts: backdrop (stacked only), body, the text lines laid out from
    // `decide` (EventTileText), badge, out-of-office hatching, accent bar,
    // outline. Preview times change the times the text shows.
    static GridElement tile(const GridTileInput& input, const GridTimedContext& context,
                            const GridStyle& style);
};

}  // namespace orvu
