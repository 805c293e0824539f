/*
 * Measures text and breaks it into lines by asking a TextMeasurer, keeping no state of its own.
 * The layout takes broken lines while more than one is permitted and hands what remains to the
 * measurer's fitting call for the last one. The single-line width query runs through the same
 * layout, so a measured box and a drawn line agree.
 */
#include "OrvuUI/Grid/GridTextLayout.h"

#include <algorithm>
#include <cmath>

#include "OrvuUI/Grid/TextMeasurer.h"

namespace orvu::GridTextLayout {

double width(const TextMeasurer& measurer, const QString& text, const GridFont& font) {
    return text.isEmpty() ? 0.0 : measurer.width(text, font);
}

double layoutWidth(const TextMeasurer& measurer, const QString& text, const GridFont& font) {
    // A width of 12.3 doubles to 24.6, rounds up to 25 and gives 12.5; an exact 12.5 stays as it
    // is.
    return std::ceil(width(measurer, text, font) * 2) / 2;
}

int naturalLineCount(const TextMeasurer& measurer, const QString& text, const GridFont& font, double width) {
    // An infinite or NaN width is treated as 1, like widths below 1.
    const double breakWidth = std::isfinite(width) ? std::max(width, 1.0) : 1.0;
    int count = 0;
    int offset = 0;
    while (offset < text.size()) {
        const int taken = measurer.suggestLineBreak(text, font, offset, breakWidth);
        // A break that takes no characters would leave the offset in place and loop forever.
        if (taken < 1) break;
        ++count;
        offset += taken;
    }
    return std::max(count, 1);
}

double shownWidth(const TextMeasurer& measurer, const QString& text, const GridFont& font, double available) {
    // The colour is only there to fill the struct, since just the width is read back. With one
    // line permitted, layout goes straight to the fitting call.
    GridText single{text,
                    font,
                    GridColor(QColor(Qt::black)),
                    QRectF(0, 0, available, font.lineHeight),
                    1,
                    GridText::Align::leading,
                    false};
    const QList<Line> lines = layout(measurer, single);
    return lines.isEmpty() ? 0.0 : lines.first().width;
}

QList<Line> layout(const TextMeasurer& measurer, const GridText& text) {
    QList<Line> taken;
    if (text.string.isEmpty() || text.lines < 1) return taken;
    // A width that is not finite counts as 0 here. Breaking still uses at least 1, but the last
    // line is tested against this value.
    const double w = std::isfinite(text.rect.width()) ? std::max(text.rect.width(), 0.0) : 0.0;
    const int length = static_cast<int>(text.string.size());
    int offset = 0;
    int left = text.lines;
    while (offset < length && left > 0) {
        if (left == 1) {
            // The fitting call may yield nothing, in which case the lines taken so far are the
            // result.
            if (auto last = measurer.fittedLine(text.string.mid(offset), text.font, w, kWidthTolerance))
                taken.append(std::move(*last));
            break;
        }
        // The lines before the last permitted one, as many as the measurer
        // gives from one call; the last permitted line, when the rest after
        // them takes one line and fits, is the whole rest, as fittedLine
        // gives it.
        QList<TextMeasurer::BrokenLine> broken =
            measurer.brokenLines(text.string, text.font, offset, std::max(w, 1.0), left - 1);
        // No usable first line means no progress, so the loop ends instead of asking again with
        // the same offset.
        if (broken.isEmpty() || broken.first().count < 1) break;
        for (TextMeasurer::BrokenLine& line : broken) {
            if (line.count < 1) return taken;
            taken.append(std::move(line.line));
            offset += line.count;
            --left;
            // With three lines permitted, up to two are requested. If the first comes with a rest
            // that fits, the result is two lines and the loop is done. Otherwise `left` falls to 1
            // and the remainder goes through the fitting call.
            if (line.rest && line.rest->width <= w + kWidthTolerance) {
                taken.append(std::move(*line.rest));
                return taken;
            }
        }
    }
    return taken;
}

}  // namespace orvu::GridTextLayout
