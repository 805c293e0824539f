#pragma once

#include <QtCore/QString>
#include <QtGui/QFont>

#include "OrvuUI/Grid/GridFontMetrics.h"

namespace orvu {

// A font with the metrics grid layout uses. Equality compares the font
// alone (its key), never the metrics. A plain value: any thread, but the
// QFont inside is copied, not shared, when handed to another thread.
//
// Two ways to round the measurer's metrics:
//   GridFont(font, metrics)              whole points (desktop): rounded
//       ascent, lineHeight = ascent + rounded descent (leading counts 0);
//   GridFont(font, metrics, pixelScale)  device pixels (phone): ascent
//       rounded at the scale, lineHeight = ceil((a + d + l) x s - 0.001) / s,
//       a scale below 1 counting as 1.
struct GridFont {
    QFont qt;
    QString key;  // the identity of the font: family, size, weight, style
    double ascent = 0;
    double lineHeight = 0;
    double size = 0;
    double xHeight = 0;
    double underlineThickness = 0;

    GridFont() = default;
    GridFont(const QFont& font, const GridFontMetrics& metrics);
    GridFont(const QFont& font, const GridFontMetrics& metrics, double pixelScale);

    // The font's size in points (its pixel size, or its point size when it
    // has no pixel size).
    static double sizeOf(const QFont& font);

    bool operator==(const GridFont& other) const { return key == other.key; }
};

}  // namespace orvu
