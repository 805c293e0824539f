#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QGlyphRun>

namespace orvu {

// One laid-out line of grid text, ready to draw: its characters (with "…"
// when truncated), its typographic width in points, and, from a measurer
// that shapes text, its glyph runs positioned with their baseline at
// `runBaseline` (a painter draws the runs at (x, baseline - runBaseline)).
// A line without glyph runs is drawn from its characters.
struct GridTextLine {
    QString text;
    double width = 0;
    QList<QGlyphRun> glyphs;
    double runBaseline = 0;
};

}  // namespace orvu
