#include "OrvuUI/Grid/QtTextMeasurer.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "OrvuUI/Grid/GridTextLayout.h"

namespace orvu {

namespace {

// A line width no grid text reaches (QTextLayout's fixed-point range ends
// near 33 million points).
constexpr double kUnboundedWidth = 1e6;

QTextOption optionWith(QTextOption::WrapMode wrap) {
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(wrap);
    return option;
}

// Sets up `layout` with `wrap` for glyph runs read after its layout ends:
// without its cache, endLayout() frees the shaped glyphs and glyphRuns()
// shapes the whole text again.
void prepareForGlyphs(QTextLayout& layout, QTextOption::WrapMode wrap) {
    layout.setTextOption(optionWith(wrap));
    layout.setCacheEnabled(true);
}

// Shapes `text` as one unwrapped line.
GridTextLine shapedLine(const QString& text, const QFont& font) {
    GridTextLine result;
    result.text = text;
    if (text.isEmpty()) return result;
    QTextLayout layout(text, font);
    prepareForGlyphs(layout, QTextOption::NoWrap);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(kUnboundedWidth);
        line.setPosition(QPointF(0, 0));
        result.width = line.naturalTextWidth();
        result.runBaseline = line.ascent();
    }
    layout.endLayout();
    if (line.isValid()) result.glyphs = line.glyphRuns();
    return result;
}

double shapedWidth(const QString& text, const QFont& font) {
    if (text.isEmpty()) return 0;
    QTextLayout layout(text, font);
    layout.setTextOption(optionWith(QTextOption::NoWrap));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setLineWidth(kUnboundedWidth);
    const double width = line.isValid() ? line.naturalTextWidth() : 0;
    layout.endLayout();
    return width;
}

// The laid-out `line` of `text` as a line of its own, without its glyph
// runs (taken once the layout ends), where it is known to be the same: a
// line that ends in white space before more text, or one that ends the
// text without trailing white space (`endsText`). A line of its own counts
// the spaces after its last word in its width; a wrapped line leaves them
// out of its natural width and cuts their end to the line's width when
// they overflow it (then it is none); at the end of the text the two count
// trailing spaces differently, so such a line is none.
std::optional<GridTextLine> sharedLine(const QTextLine& line, const QString& text, bool endsText) {
    const int start = line.textStart();
    const int count = line.textLength();
    int visible = count;
    while (visible > 0 && text.at(start + visible - 1).isSpace()) --visible;
    if (visible == 0 || (endsText ? visible < count : visible == count)) return std::nullopt;
    double trailing = 0;
    // Right to left, the cursor runs leftwards over the spaces.
    if (visible < count) trailing = std::abs(line.cursorToX(start + count) - line.cursorToX(start + visible));
    const double width = line.naturalTextWidth() + trailing;
    if (!(width < line.width())) return std::nullopt;
    GridTextLine shared;
    shared.text = text.mid(start, count);
    shared.width = width;
    shared.runBaseline = line.ascent();
    return shared;
}

// A cut point that does not split a surrogate pair.
int safeCut(const QString& text, int count) {
    if (count > 0 && count < text.size() && text.at(count - 1).isHighSurrogate()) return count - 1;
    return count;
}

// Whether `text` holds characters written right to left: its line then
// places its units in an order of its own, and a unit's cursor position is
// no width of the units before it.
bool holdsRightToLeft(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        default:
            return false;
        }
    });
}

// The widths of the prefixes of a text laid out on one unwrapped line
// (`line`, none when the text has no line), each read when first asked for:
// a cut is estimated from the prefixes up to it, not from all of a long
// text's. A left-to-right text reads them from the line's cursor
// positions; one that holds right-to-left characters shapes each prefix on
// its own.
class PrefixWidths {
public:
    PrefixWidths(const QTextLine& line, const QString& text, const QFont& font)
        : m_line(line),
          m_text(text),
          m_font(font),
          m_shapesPrefixes(holdsRightToLeft(text)),
          m_widths(static_cast<std::size_t>(text.size()) + 1, -1.0) {
        m_widths[0] = 0;
    }

    // The width of the first `count` units; 0 past the text's end.
    double operator()(int count) {
        if (count < 0 || static_cast<std::size_t>(count) >= m_widths.size()) return 0;
        double& width = m_widths[static_cast<std::size_t>(count)];
        if (width < 0) {
            if (m_shapesPrefixes)
                width = shapedWidth(m_text.left(safeCut(m_text, count)), m_font);
            else
                width = m_line.isValid() ? m_line.cursorToX(count) : 0.0;
        }
        return width;
    }

private:
    QTextLine m_line;
    const QString& m_text;
    const QFont& m_font;
    const bool m_shapesPrefixes;
    std::vector<double> m_widths;
};

// The width of "…" in `font` (named by `key`), shaped once per thread.
double ellipsisWidth(const QString& key, const QFont& font) {
    thread_local std::unordered_map<QString, double> widths;
    auto found = widths.find(key);
    if (found == widths.end()) found = widths.emplace(key, shapedWidth(TextMeasurer::kEllipsis, font)).first;
    return found->second;
}

// `text` cut to the longest prefix that still fits `width` with the
// ellipsis after it. The prefixes' widths (`prefix`, one per unit count)
// estimate the cut; shaped widths of the actual candidates (what draws)
// settle it: a candidate that does not fit steps back, and the next longer
// one is tried while its estimate comes within kEstimateSlack. Each
// candidate is shaped once, as the line it would draw.
std::optional<GridTextLine> truncated(const QString& text, const GridFont& font, double width,
                                      PrefixWidths& prefix) {
    constexpr double kEstimateSlack = 1.0;
    const int length = static_cast<int>(text.size());
    const double ellipsis = ellipsisWidth(font.key, font.qt);
    const auto estimate = [&](int count) { return prefix(count) + ellipsis; };
    std::unordered_map<int, GridTextLine> shaped;  // candidate lines by unit count
    const auto candidate = [&](int count) -> const GridTextLine& {
        auto found = shaped.find(count);
        if (found == shaped.end())
            found = shaped
                        .emplace(count, shapedLine(text.left(safeCut(text, count)) + TextMeasurer::kEllipsis,
                                                   font.qt))
                        .first;
        return found->second;
    };
    const auto fits = [&](int count) { return candidate(count).width <= width; };

    int count = 0;
    while (count < length && estimate(count + 1) <= width) ++count;
    while (count > 0 && !fits(count)) --count;
    while (count < length && estimate(count + 1) <= width + kEstimateSlack && fits(count + 1)) ++count;

    QString shown = text.left(safeCut(text, count));
    const qsizetype kept = shown.size();
    while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
    if (shown.size() == kept) return candidate(count);
    return shapedLine(shown + TextMeasurer::kEllipsis, font.qt);
}

// `line` cut with "…" to `width` when it is wider (a word that does not fit
// a line by itself); else `line` as it is.
GridTextLine fittedWord(GridTextLine line, const GridFont& font, double width) {
    if (line.width <= width + GridTextLayout::kWidthTolerance) return line;
    // Spaces after the word may hang past the edge, as they do at a break.
    QString visible = line.text;
    while (!visible.isEmpty() && visible.back().isSpace()) visible.chop(1);
    if (shapedWidth(visible, font.qt) <= width + GridTextLayout::kWidthTolerance) return line;
    QTextLayout layout(line.text, font.qt);
    prepareForGlyphs(layout, QTextOption::NoWrap);
    layout.beginLayout();
    QTextLine whole = layout.createLine();
    if (whole.isValid()) whole.setLineWidth(kUnboundedWidth);
    layout.endLayout();
    PrefixWidths prefix(whole, line.text, font.qt);
    if (std::optional<GridTextLine> cut = truncated(line.text, font, width, prefix)) return std::move(*cut);
    return line;
}

// The lines from `offset` of `text` broken at `width` between words, at most
// `lines` of them, from one layout of the text after `offset`; a word wider
// than `width` is a line of its own, cut with "…". The first is given
// whatever it ends in (shaped alone when it cannot be shared); each later
// one only while every line before it ends in white space before more text
// and the line itself can be shared (nothing before such a line changes
// its break or its shaping). With `withRest`, the rest after the
// `lines`-th line comes from the same layout when that line is shared and
// the rest takes one line.
QList<TextMeasurer::BrokenLine> brokenFrom(const QString& text, const GridFont& gridFont, int offset,
                                           double width, int lines, bool withRest) {
    const QFont& font = gridFont.qt;
    QList<TextMeasurer::BrokenLine> broken;
    if (offset < 0 || offset >= text.size() || lines < 1) return broken;
    const QString rest = text.mid(offset);
    const double lineWidth = std::max(width, 1.0);
    QTextLayout layout(rest, font);
    prepareForGlyphs(layout, QTextOption::WordWrap);
    layout.beginLayout();
    // A line taken, with its laid-out line and, when shared, its text.
    struct Taken {
        QTextLine line;
        std::optional<GridTextLine> shared;
    };
    QList<Taken> taken;
    while (taken.size() < lines) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, 0));
        const bool endsText = line.textStart() + line.textLength() == rest.size();
        std::optional<GridTextLine> shared = sharedLine(line, rest, endsText);
        if (!taken.isEmpty() && !shared) break;
        const bool more = shared.has_value() && !endsText;
        taken.append(Taken{line, std::move(shared)});
        if (!more) break;
    }
    QTextLine last;
    std::optional<GridTextLine> lastShared;
    if (withRest && taken.size() == lines && taken.last().shared &&
        taken.last().line.textStart() + taken.last().line.textLength() < rest.size()) {
        last = layout.createLine();
        if (last.isValid()) {
            last.setLineWidth(lineWidth);
            last.setPosition(QPointF(0, 0));
            if (last.textStart() + last.textLength() == rest.size())
                lastShared = sharedLine(last, rest, true);
        }
    }
    layout.endLayout();
    for (Taken& one : taken) {
        TextMeasurer::BrokenLine line;
        line.count = one.line.textLength();
        if (one.shared) {
            line.line = std::move(*one.shared);
            line.line.glyphs = one.line.glyphRuns(one.line.textStart(), line.count);
        } else if (line.count > 0) {
            line.line =
                fittedWord(shapedLine(rest.mid(one.line.textStart(), line.count), font), gridFont, lineWidth);
        }
        broken.append(std::move(line));
    }
    if (lastShared && !broken.isEmpty()) {
        broken.last().rest = std::move(*lastShared);
        broken.last().rest->glyphs = last.glyphRuns(last.textStart(), last.textLength());
    }
    return broken;
}

}  // namespace

QFont QtTextMeasurer::prepared(const QFont& font) const {
    QFont copy = font;
    copy.setHintingPreference(QFont::PreferNoHinting);
    copy.setKerning(true);
    return copy;
}

GridFontMetrics QtTextMeasurer::metrics(const QFont& font) const {
    const QFontMetricsF fm(prepared(font));
    return {fm.ascent(), fm.descent(), fm.leading(), fm.xHeight(), fm.lineWidth()};
}

double QtTextMeasurer::width(const QString& text, const GridFont& font) const {
    return shapedWidth(text, font.qt);
}

int QtTextMeasurer::doSuggestLineBreak(const QString& text, const GridFont& font, int offset,
                                       double width) const {
    if (offset < 0 || offset >= text.size()) return 0;
    const QString rest = text.mid(offset);
    QTextLayout layout(rest, font.qt);
    layout.setTextOption(optionWith(QTextOption::WordWrap));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    int count = 0;
    if (line.isValid()) {
        line.setLineWidth(std::max(width, 1.0));
        count = line.textLength();
    }
    layout.endLayout();
    return count;
}

TextMeasurer::BrokenLine QtTextMeasurer::doBrokenLine(const QString& text, const GridFont& font, int offset,
                                                      double width, bool withRest) const {
    QList<BrokenLine> broken = brokenFrom(text, font, offset, width, 1, withRest);
    return broken.isEmpty() ? BrokenLine{} : std::move(broken.first());
}

QList<TextMeasurer::BrokenLine> QtTextMeasurer::doBrokenLines(const QString& text, const GridFont& font,
                                                              int offset, double width, int lines) const {
    return brokenFrom(text, font, offset, width, lines, true);
}

GridTextLine QtTextMeasurer::doLine(const QString& text, const GridFont& font) const {
    return shapedLine(text, font.qt);
}

std::optional<GridTextLine> QtTextMeasurer::doTruncatedLine(const QString& text, const GridFont& font,
                                                            double width) const {
    QTextLayout layout(text, font.qt);
    prepareForGlyphs(layout, QTextOption::NoWrap);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setLineWidth(kUnboundedWidth);
    layout.endLayout();
    PrefixWidths prefix(line, text, font.qt);
    return truncated(text, font, width, prefix);
}

std::optional<GridTextLine> QtTextMeasurer::doFittedLine(const QString& text, const GridFont& font,
                                                         double width, double tolerance) const {
    if (text.isEmpty()) return GridTextLine{};
    GridTextLine whole;
    whole.text = text;
    QTextLayout layout(text, font.qt);
    prepareForGlyphs(layout, QTextOption::NoWrap);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(kUnboundedWidth);
        line.setPosition(QPointF(0, 0));
        whole.width = line.naturalTextWidth();
        whole.runBaseline = line.ascent();
    }
    layout.endLayout();
    if (whole.width <= width + tolerance) {
        if (line.isValid()) whole.glyphs = line.glyphRuns();
        return whole;
    }
    PrefixWidths prefix(line, text, font.qt);
    auto cut = truncated(text, font, width, prefix);
    if (cut && cut->width <= width + tolerance) return cut;
    return std::nullopt;
}

}  // namespace orvu
