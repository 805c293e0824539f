#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <utility>

#include "OrvuUI/Grid/GridColor.h"
#include "OrvuUI/Grid/GridFont.h"

namespace orvu {

// A run of text in an element-relative rectangle. The rectangle's left and
// right edges place the lines and its width is the wrap width; the first
// baseline lies at its top plus the font's ascent. Its height does not clip:
// `lines` alone bounds the lines shown, the last shown one ending in "…"
// when the rest does not fit. `lines` below 1 shows nothing.
struct GridText {
    enum class Align { leading, trailing, center };

    QString string;
    GridFont font;
    GridColor color;
    QRectF rect;
    int lines = 1;
    Align align = Align::leading;
    bool strikethrough = false;

    // At most one line of `string`.
    static GridText oneLine(QString string, const GridFont& font, const GridColor& color, const QRectF& rect,
                            Align align = Align::leading, bool strikethrough = false) {
        return GridText{std::move(string), font, color, rect, 1, align, strikethrough};
    }

    bool operator==(const GridText&) const = default;
};

}  // namespace orvu
