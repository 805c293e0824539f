#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPainterPath>
#include <optional>

#include "OrvuCore/EventHelpers/EventTileMetrics.h"
#include "OrvuUI/Blocks/TileSymbolPainter.h"

class QPainter;

namespace orvu {

// One radius per corner of a tile's shape, in points.
struct TileCornerRadii {
    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;

    static constexpr TileCornerRadii uniform(double radius) { return {radius, radius, radius, radius}; }

    bool operator==(const TileCornerRadii&) const = default;
};

// Shapes, strokes and text lines shared by the tile painters. Pure helpers
// over QPainter; each leaves the painter's state as it found it.
namespace tile_painting {

// Largest tile side painted, in points: more than any day column, and far
// inside what the raster engine converts to fixed-point integers.
inline constexpr double kMaximumExtent = 100000;

// A length made safe to paint: not a number or negative gives 0, larger than
// kMaximumExtent gives kMaximumExtent.
double clampedExtent(double length);
// The whole part of `value` within [minimum, maximum]; the value is checked
// and clamped while still a double, so nothing out of range or not a number
// reaches the integer conversion (not a number gives `minimum`).
qsizetype wholeCount(double value, qsizetype minimum, qsizetype maximum);

// A rectangle with rounded corners; each radius is limited to half the
// shorter side and a negative one is square.
QPainterPath roundedShape(const QRectF& rect, const TileCornerRadii& radii);
inline QPainterPath roundedShape(const QRectF& rect, double radius) {
    return roundedShape(rect, TileCornerRadii::uniform(radius));
}

// Strokes the outline of the shape inside its border (inset by half the line
// width) in `style`; dash lengths are in points.
void strokeInside(QPainter& painter, const QRectF& rect, const TileCornerRadii& radii,
                  const EventTileStrokeStyle& style, const QColor& color);
inline void strokeInside(QPainter& painter, const QRectF& rect, double radius,
                         const EventTileStrokeStyle& style, const QColor& color) {
    strokeInside(painter, rect, TileCornerRadii::uniform(radius), style, color);
}

// A soft black shadow of the shape, `blur` points wide, at `opacity`.
void paintSoftShadow(QPainter& painter, const QRectF& rect, double radius, double blur, double opacity);

// The lines `text` takes in `font` within `width`, at most `maxLines` (at
// least one); the last line ends in "…" when text is left over. Line breaks
// in the text count as spaces.
QStringList wrappedLines(const QString& text, const QFont& font, double width, int maxLines);

// A title after an optional leading symbol, 4 points apart; the symbol is as
// wide as its font's pixel size and centred on the middle of the first
// line's capital letters.
struct TitleRow {
    static constexpr double kSpacing = 4;

    QString title;
    std::optional<QString> symbolName;  // none, or the host draws no symbols
    QColor symbolColor;
    QFont titleFont;
    QFont symbolFont;
    QColor textColor;
    bool strikethrough = false;

    // The font the title is drawn in (struck through when asked).
    QFont font() const;
    double symbolWidth() const;
    // The lines the title takes in a row `width` wide, at most `maxLines`.
    QStringList lines(int maxLines, double width) const;
    double height(int maxLines, double width) const;
    void paint(QPainter& painter, const QRectF& row, int maxLines, const TileSymbolPainter& symbols) const;
};

}  // namespace tile_painting
}  // namespace orvu
