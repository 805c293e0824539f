#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <atomic>
#include <cstdint>
#include <optional>

#include "OrvuUI/Grid/GridFont.h"
#include "OrvuUI/Grid/GridFontMetrics.h"
#include "OrvuUI/Grid/GridTextLine.h"

namespace orvu {

// The one way grid text is measured and shaped, used by the scene builders
// and the painter alike, so what a builder measured is what is drawn.
// Offsets and counts are in UTF-16 units.
//
// Implementations must be safe to call from several threads at once. Each
// call that shapes text (line breaks, lines, truncated lines) adds one to
// `shapingCount()`, so callers can check that a cache spared the work.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    // The font's unrounded design metrics.
    virtual GridFontMetrics metrics(const QFont& font) const = 0;
    // The font as the measurer draws it (for example without hinting); grid
    // fonts are made from this.
    virtual QFont prepared(const QFont& font) const { return font; }

    // The typographic width of `text` set in one line; 0 for empty text.
    virtual double width(const QString& text, const GridFont& font) const = 0;

    // How many units from `offset` fit on a line `width` points wide,
    // breaking at word boundaries (a line ends after the spaces that follow
    // its last word); a word wider than the line is a line of its own. At
    // least 1 while text remains.
    int suggestLineBreak(const QString& text, const GridFont& font, int offset, double width) const;
    // The whole of `text` as one line.
    GridTextLine line(const QString& text, const GridFont& font) const;
    // The line that starts at `offset` when the text is broken at `width`:
    // `count` is suggestLineBreak's count and `line` equals line() of those
    // `count` units (its text, width and glyphs), from one shaping where the
    // implementation can share it; a word wider than `width` is its
    // truncatedLine() instead (the word cut, then "…"). `count` is 0 when no text remains. With
    // `withRest`, `rest` may hold line() of all the text after it, and does
    // only when that text takes one line at `width` (as suggestLineBreak
    // breaks it); without it the caller lays the rest out.
    struct BrokenLine {
        int count = 0;
        GridTextLine line;
        std::optional<GridTextLine> rest;
    };
    BrokenLine brokenLine(const QString& text, const GridFont& font, int offset, double width,
                          bool withRest = false) const;
    // The first of the `lines` lines that start at `offset` when the text is
    // broken at `width`, each equal to brokenLine() at its own offset (its
    // `count` and `line`); the last one given also carries the `rest` that
    // brokenLine() with `withRest` gives after it, but only when it is the
    // `lines`-th. An implementation gives at least the first line while text
    // remains (none with `lines` below 1) and may stop after any line: the
    // caller lays out the lines after the ones given by further calls.
    QList<BrokenLine> brokenLines(const QString& text, const GridFont& font, int offset, double width,
                                  int lines) const;
    // `text` cut at its end and followed by "…" so that it fits `width`
    // where it can; only "…" when no character fits. nullopt when no line
    // can be made.
    std::optional<GridTextLine> truncatedLine(const QString& text, const GridFont& font, double width) const;
    // The whole of `text` as one line when it is at most `width` +
    // `tolerance` wide, else its truncated line when that is; nullopt when
    // neither is.
    std::optional<GridTextLine> fittedLine(const QString& text, const GridFont& font, double width,
                                           double tolerance) const;

    std::uint64_t shapingCount() const { return m_shapingCount.load(std::memory_order_relaxed); }

    static const QString kEllipsis;

protected:
    virtual int doSuggestLineBreak(const QString& text, const GridFont& font, int offset,
                                   double width) const = 0;
    virtual GridTextLine doLine(const QString& text, const GridFont& font) const = 0;
    virtual std::optional<GridTextLine> doTruncatedLine(const QString& text, const GridFont& font,
                                                        double width) const = 0;
    // By default the break, then the line of the units it takes (and the
    // rest's break and line).
    virtual BrokenLine doBrokenLine(const QString& text, const GridFont& font, int offset, double width,
                                    bool withRest) const;
    // By default the first line alone, as doBrokenLine() gives it (with its
    // rest when `lines` is 1).
    virtual QList<BrokenLine> doBrokenLines(const QString& text, const GridFont& font, int offset,
                                            double width, int lines) const;
    // By default the line, then the truncated line when the line is too
    // wide; an implementation may share the work of the two.
    virtual std::optional<GridTextLine> doFittedLine(const QString& text, const GridFont& font, double width,
                                                     double tolerance) const;

private:
    void countShaping() const { m_shapingCount.fetch_add(1, std::memory_order_relaxed); }

    mutable std::atomic<std::uint64_t> m_shapingCount{0};
};

}  // namespace orvu
