#include "OrvuUI/Grid/GridTextLayout.h"

#include <algorithm>
#include <cmath>

#include "OrvuUI/Grid/TextMeasurer.h"

namespace orvu::GridTextLayout {

double width(const TextMeasurer& measurer, const QString& text, const GridFont& font) {
    return text.isEmpty() ? 0.0 : measurer.width(text, font);
}

double layoutWidth(const TextMeasurer& measurer, const QString& text, const GridFont& font) {
    return std::ceil(width(measurer, text, font) * 2) / 2;
}

int naturalLineCount(const TextMeasurer& measurer, const QString& text, const GridFont& font, double width) {
    const double breakWidth = std::isfinite(width) ? std::max(width, 1.0) : 1.0;
    int count = 0;
    int offset = 0;
    while (offset < text.size()) {
        const int taken = measurer.suggestLineBreak(text, font, offset, breakWidth);
        if (taken < 1) break;
        ++count;
        offset += taken;
    }
    return std::max(count, 1);
}

double shownWidth(const TextMeasurer& measurer, const QString& text, const GridFont& font, double available) {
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
    const double w = std::isfinite(text.rect.width()) ? std::max(text.rect.width(), 0.0) : 0.0;
    const int length = static_cast<int>(text.string.size());
    int offset = 0;
    int left = text.lines;
    while (offset < length && left > 0) {
        if (left == 1) {
            if (auto last = measurer.fittedLine(text.string.mid(offset), text.font, w, kWidthTolerance))
                taken.append(std::move(*last));
            break;
        }
        TextMeasurer::BrokenLine broken =
            measurer.brokenLine(text.string, text.font, offset, std::max(w, 1.0), left == 2);
        if (broken.count < 1) break;
        taken.append(std::move(broken.line));
        offset += broken.count;
        // The last permitted line, when the rest takes one line and fits:
        // the whole rest, as fittedLine gives it.
        if (broken.rest && broken.rest->width <= w + kWidthTolerance) {
            taken.append(std::move(*broken.rest));
            break;
        }
        --left;
    }
    return taken;
}

}  // namespace orvu::GridTextLayout
