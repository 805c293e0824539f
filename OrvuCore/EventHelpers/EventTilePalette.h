#pragma once

#include <QtGui/QColor>

namespace orvu {

// The colours and flags of one event tile.
struct EventTilePalette {
    QColor bg;           // tile fill
    QColor fg;           // title text
    QColor fgSecondary;  // times, location, meta line
    QColor stroke;       // tile outline
    QColor accent;       // accent bar and glyphs: always the brand colour
    double dimOpacity = 1.0;
    bool strikethrough = false;
    bool strokeIsDashed = false;

    bool operator==(const EventTilePalette&) const = default;
};

}  // namespace orvu
