#pragma once

#include "OrvuUI/Grid/TextMeasurer.h"

namespace orvu {

// Measures and shapes with QTextLayout (design metrics, breaks at word
// boundaries or anywhere) and QFontMetricsF, on fonts without hinting, so
// widths do not change with the display scale. Stateless; any thread.
class QtTextMeasurer final : public TextMeasurer {
public:
    GridFontMetrics metrics(const QFont& font) const override;
    QFont prepared(const QFont& font) const override;
    double width(const QString& text, const GridFont& font) const override;

protected:
    int doSuggestLineBreak(const QString& text, const GridFont& font, int offset,
                           double width) const override;
    GridTextLine doLine(const QString& text, const GridFont& font) const override;
    // The broken line's glyphs come from the layout that found the break
    // when the line ends the text or ends in white space (nothing after it
    // can change its shaping); a line cut inside a word is shaped alone.
    // The rest, after such a line, comes from the same layout; after a line
    // cut inside a word it is left to the caller.
    BrokenLine doBrokenLine(const QString& text, const GridFont& font, int offset, double width,
                            bool withRest) const override;
    // The lines after a broken line that ends in white space before more
    // text come from the same layout while each can be shared the same way
    // (or ends the text).
    QList<BrokenLine> doBrokenLines(const QString& text, const GridFont& font, int offset, double width,
                                    int lines) const override;
    std::optional<GridTextLine> doTruncatedLine(const QString& text, const GridFont& font,
                                                double width) const override;
    // One shaping of the text serves both the whole line and the widths of
    // its prefixes, from which a cut is estimated.
    std::optional<GridTextLine> doFittedLine(const QString& text, const GridFont& font, double width,
                                             double tolerance) const override;
};

}  // namespace orvu
