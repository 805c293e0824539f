#include "OrvuUI/Grid/TextMeasurer.h"

namespace orvu {

const QString TextMeasurer::kEllipsis = QString(QChar(0x2026));

int TextMeasurer::suggestLineBreak(const QString& text, const GridFont& font, int offset,
                                   double width) const {
    countShaping();
    return doSuggestLineBreak(text, font, offset, width);
}

GridTextLine TextMeasurer::line(const QString& text, const GridFont& font) const {
    countShaping();
    return doLine(text, font);
}

TextMeasurer::BrokenLine TextMeasurer::brokenLine(const QString& text, const GridFont& font, int offset,
                                                  double width, bool withRest) const {
    countShaping();
    return doBrokenLine(text, font, offset, width, withRest);
}

QList<TextMeasurer::BrokenLine> TextMeasurer::brokenLines(const QString& text, const GridFont& font,
                                                          int offset, double width, int lines) const {
    if (lines < 1) return {};
    countShaping();
    return doBrokenLines(text, font, offset, width, lines);
}

std::optional<GridTextLine> TextMeasurer::truncatedLine(const QString& text, const GridFont& font,
                                                        double width) const {
    countShaping();
    return doTruncatedLine(text, font, width);
}

std::optional<GridTextLine> TextMeasurer::fittedLine(const QString& text, const GridFont& font, double width,
                                                     double tolerance) const {
    countShaping();
    return doFittedLine(text, font, width, tolerance);
}

TextMeasurer::BrokenLine TextMeasurer::doBrokenLine(const QString& text, const GridFont& font, int offset,
                                                    double width, bool withRest) const {
    BrokenLine broken;
    broken.count = doSuggestLineBreak(text, font, offset, width);
    if (broken.count < 1) return broken;
    broken.line = doLine(text.mid(offset, broken.count), font);
    // A word wider than the line is cut with "…" (spaces after it may hang).
    QString visible = broken.line.text;
    while (!visible.isEmpty() && visible.back().isSpace()) visible.chop(1);
    if (broken.line.width > width && doLine(visible, font).width > width)
        if (std::optional<GridTextLine> cut = doTruncatedLine(broken.line.text, font, width))
            broken.line = std::move(*cut);
    const int next = offset + broken.count;
    if (withRest && next < text.size() && doSuggestLineBreak(text, font, next, width) == text.size() - next)
        broken.rest = doLine(text.mid(next), font);
    return broken;
}

QList<TextMeasurer::BrokenLine> TextMeasurer::doBrokenLines(const QString& text, const GridFont& font,
                                                            int offset, double width, int lines) const {
    return {doBrokenLine(text, font, offset, width, lines == 1)};
}

std::optional<GridTextLine> TextMeasurer::doFittedLine(const QString& text, const GridFont& font,
                                                       double width, double tolerance) const {
    GridTextLine whole = doLine(text, font);
    if (whole.width <= width + tolerance) return whole;
    auto cut = doTruncatedLine(text, font, width);
    if (cut && cut->width <= width + tolerance) return cut;
    return std::nullopt;
}

}  // namespace orvu
