#include "OrvuUI/Grid/EventTileText.h"

// GCC 12 at -O2 takes the inactive alternatives of a part appended to a part
// list for uninitialised reads (a known false positive with std::variant).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <tuple>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Async/BriefSharedMutex.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextCache.h"
#include "OrvuUI/Grid/GridTextLayout.h"
#include "OrvuUI/Grid/TextMeasurer.h"
#include "OrvuUI/Tiles/EventTileGrammar.h"

namespace orvu {

namespace {

constexpr double kInset = 7;
constexpr double kNarrowInset = 5;
constexpr double kTop = 3;
// Space between the stacked words of a narrow tile.
constexpr double kNarrowWordGap = 1;
constexpr double kGlyphBaseSize = 11.5;
constexpr double kGlyphGap = 4;
constexpr double kStartGap = 4;
constexpr double kMoonBaseSize = 9;
// Far more lines than any tile can show; keeps a huge height from
// overflowing the count.
constexpr double kMaximumLines = 1000;
constexpr double kSecondsPerDay = 86400;
constexpr double kMinutesPerDay = 1440;
// The wrap width a text is measured at: wider than any line.
constexpr double kMeasuringWidth = 1e9;

const QString kMoonName = QStringLiteral("moon.fill");

// The whole rows in `rows`, at least 1 and at most kMaximumLines; a value
// that is not a finite number gives 1.
int lineCount(double rows) {
    if (!std::isfinite(rows)) return 1;
    return static_cast<int>(std::clamp(std::trunc(rows), 1.0, kMaximumLines));
}

// How many rows `rowHeight` high, `gap` apart, fit in `room` below a
// `margin`; at least 1, so a tile too short for a row still names itself.
int rowsThatFit(double room, double margin, double rowHeight, double gap = 0) {
    return lineCount((room - margin + gap) / (rowHeight + gap));
}

// `preferredTop` raised just enough that a block `height` tall ends at the
// bottom of `room`: a tile too short for its one line lets the line's
// ascent, the empty room above capitals, reach over its top edge rather
// than its descenders over the tile below.
double topThatEndsInside(double preferredTop, double height, double room) {
    return std::min(preferredTop, room - height);
}

// The glyph drawn before a title, with the room it takes around the
// baseline; absent without a glyph or without its bitmap.
struct Glyph {
    QString name;
    double pointSize = 0;
    GridColor color;
    double width = 0;
    double above = 0;
    double below = 0;
};

std::optional<Glyph> glyphOf(const GridTileBuilder::Decisions& d, const GridStyle& style) {
    if (!d.glyph) return std::nullopt;
    const QString name = d.glyph->symbolName();
    const double pointSize = style.symbolSize(kGlyphBaseSize);
    const auto bitmap = style.symbol(name, pointSize, GridFontWeight::regular);
    if (!bitmap) return std::nullopt;
    const double minY = bitmap->alignmentRect.top();
    return Glyph{name, pointSize, d.glyphColor, bitmap->alignmentRect.width(), bitmap->size.height() - minY,
                 minY};
}

// The width of `text` in `font` rounded up to half a point, as
// GridTextLayout::layoutWidth gives it, measured once per text and font:
// the line comes from the style's text cache, which every build shares.
double cachedLayoutWidth(const QString& text, const GridFont& font, const GridStyle& style) {
    if (text.isEmpty()) return 0;
    const GridText probe{text,
                         font,
                         GridColor(QColor(Qt::transparent)),
                         QRectF(0, 0, kMeasuringWidth, font.lineHeight),
                         1,
                         GridText::Align::leading,
                         false};
    const auto lines = style.textCache().layout(probe);
    const double width =
        lines->isEmpty() ? GridTextLayout::width(style.measurer(), text, font) : lines->first().width;
    return std::ceil(width * 2) / 2;
}

// min(natural line count of the title at its width, its `lines`), read from
// the cached layout of the very part the painter draws. That layout stops
// short of `lines` only where the text ends, except when its last permitted
// line cannot be drawn at all; then the lines are counted afresh.
int shownTitleLines(const GridText& title, const GridStyle& style) {
    if (title.lines <= 1 || title.string.isEmpty()) return 1;
    const auto lines = style.textCache().layout(title);
    const int taken = static_cast<int>(lines->size());
    if (taken >= title.lines) return title.lines;
    if (taken < title.lines - 1) return std::max(taken, 1);
    qsizetype characters = 0;
    for (const GridTextLine& line : *lines) characters += line.text.size();
    if (characters == title.string.size()) return taken;
    return std::min(
        GridTextLayout::naturalLineCount(style.measurer(), title.string, title.font, title.rect.width()),
        title.lines);
}

// The height of a title block of `lines` shown lines.
double blockHeight(const GridFont& font, const std::optional<Glyph>& glyph, int lines) {
    const double above = glyph ? glyph->above : 0;
    const double below = glyph ? glyph->below : 0;
    return std::max(font.ascent, above) + std::max(lines * font.lineHeight - font.ascent, below);
}

// Appends the glyph and title of a block at `top`, `width` wide with at
// most `lines` lines; returns the block's height.
double appendTitleBlock(QList<GridPart>& parts, const QString& title, const std::optional<Glyph>& glyph,
                        const GridTilePalette& palette, double top, double width, int lines,
                        const GridStyle& style) {
    const GridFont& font = style.font(GridFontRole::tileTitle);
    const double baseline = top + std::max(font.ascent, glyph ? glyph->above : 0.0);
    double x = kInset;
    double titleWidth = width;
    if (glyph) {
        parts.append(GridSymbol{glyph->name, glyph->pointSize, GridFontWeight::regular, glyph->color,
                                QPointF(kInset, baseline - glyph->above)});
        x = kInset + glyph->width + kGlyphGap;
        titleWidth = width - glyph->width - kGlyphGap;
    }
    const GridText text{title,
                        font,
                        palette.fg,
                        QRectF(x, baseline - font.ascent, titleWidth, lines * font.lineHeight),
                        lines,
                        GridText::Align::leading,
                        palette.strikethrough};
    parts.append(text);
    return blockHeight(font, glyph, shownTitleLines(text, style));
}

// TimeFormat::clockTime of a minute of the day. Its text depends on the
// mode, the current locale and the minute alone, and making it (a calendar
// and, for 12-hour forms, a formatter) costs more than laying out a tile, so
// each is made once per process; the memo holds at most 1,440 texts per mode
// and locale. Its lock is held to look up and to store only.
QString memoisedClockTime(int minuteOfDay, TimeDisplayMode mode) {
    using Key = std::tuple<int, QString, int>;
    static BriefSharedMutex mutex;
    static std::map<Key, QString> memo;
    Key key{static_cast<int>(mode), currentLocaleIdentifier(), minuteOfDay};
    {
        const std::shared_lock lock(mutex);
        if (auto found = memo.find(key); found != memo.end()) return found->second;
    }
    QString text = TimeFormat::clockTime(minuteOfDay / 60, minuteOfDay % 60, mode);
    const std::lock_guard lock(mutex);
    return memo.emplace(std::move(key), std::move(text)).first->second;
}

QString joinedRange(const QString& startText, Date end, TimeDisplayMode mode) {
    return startText + QStringLiteral(" \u2013 ") + EventTileText::clockText(end, mode);
}

struct Piece {
    QString text;
    bool isMoon = false;
};

QList<Piece> piecesOf(const TileMetaVariant& variant, bool hasMoon) {
    const QString dot = QStringLiteral("\u00b7");
    QList<Piece> row;
    if (variant.done) {
        row.append({localized("OrvuUI", QStringLiteral("Done"))});
        row.append({dot});
    }
    if (!variant.time.isEmpty()) {
        row.append({variant.time});
        if (variant.moon || variant.label) row.append({dot});
    }
    if (variant.moon && hasMoon) row.append({QString(), true});
    if (variant.label) row.append({*variant.label});
    return row;
}

}  // namespace

QString EventTileText::clockText(Date date, TimeDisplayMode mode) {
    const double unixSeconds = date.unixSeconds();
    if (!std::isfinite(unixSeconds)) return TimeFormat::clockTime(date, mode);
    const double local = unixSeconds + TimeZone::current().secondsFromGMT(date);
    const double intoDay = local - kSecondsPerDay * std::floor(local / kSecondsPerDay);
    const int minuteOfDay = static_cast<int>(std::clamp(std::floor(intoDay / 60), 0.0, kMinutesPerDay - 1));
    return memoisedClockTime(minuteOfDay, mode);
}

QString EventTileText::rangeText(Date start, Date end, TimeDisplayMode mode) {
    return joinedRange(clockText(start, mode), end, mode);
}

QStringList EventTileText::words(const QString& title) {
    QStringList found;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= title.size(); ++i) {
        const bool space = i == title.size() || title.at(i).isSpace();
        if (space && start >= 0) {
            found.append(title.mid(start, i - start));
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return found;
}

QList<TileMetaVariant> EventTileText::metaVariants(const GridTileInput& input,
                                                   const GridTimedContext& context, const GridStyle& style,
                                                   const GridTileBuilder::Decisions& d) {
    const CalendarEventTilePresentation& p = input.presentation;
    std::optional<TileMetaSuffix> suffix;
    if (!p.focusTask || (!input.previewStart && !input.isTaskBlock))
        suffix = p.metaSuffix(d.baseState, context.now);
    const bool done = p.focusTask && p.focusTask->isCompleted;
    const bool moon = suffix && suffix->kind() == TileMetaSuffix::Kind::focus;
    const std::optional<QString> label = suffix ? std::optional<QString>(suffix->label()) : std::nullopt;
    const QString start = clockText(d.shownStart, style.timeMode());
    return EventTileGrammar::metaVariants(done, joinedRange(start, d.shownEnd, style.timeMode()), start, moon,
                                          label);
}

QList<GridPart> EventTileText::metaLine(const QList<TileMetaVariant>& variants, const GridFont& font,
                                        const GridColor& color, QPointF origin, double width,
                                        const GridStyle& style) {
    const double moonSize = style.symbolSize(kMoonBaseSize);
    const auto moon = style.symbol(kMoonName, moonSize, GridFontWeight::regular);
    QList<GridPart> parts;
    for (const TileMetaVariant& variant : variants) {
        const QList<Piece> pieces = piecesOf(variant, moon.has_value());
        if (pieces.isEmpty()) return parts;
        QList<double> widths;
        double total = kMetaSpacing * static_cast<double>(pieces.size() - 1);
        for (const Piece& piece : pieces) {
            widths.append(piece.isMoon ? moon->alignmentRect.width()
                                       : cachedLayoutWidth(piece.text, font, style));
            total += widths.last();
        }
        if (!(total <= width)) continue;
        double x = origin.x();
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (pieces[i].isMoon) {
                parts.append(
                    GridSymbol{kMoonName, moonSize, GridFontWeight::regular, color,
                               QPointF(x, origin.y() + (font.lineHeight - moon->size.height()) / 2)});
            } else {
                parts.append(GridText{pieces[i].text, font, color,
                                      QRectF(style.snap(x), origin.y(), widths[i] + 1, font.lineHeight), 1,
                                      GridText::Align::leading, false});
            }
            x += widths[i] + kMetaSpacing;
        }
        return parts;
    }
    return parts;
}

QList<GridPart> EventTileText::parts(const GridTileInput& input, const GridTimedContext& context,
                                     const GridStyle& style, const GridTileBuilder::Decisions& d,
                                     double frameHeight) {
    using Kind = TileSizeStep::Kind;
    const GridTilePalette& palette = d.palette;
    const double available = d.availableTextWidth;
    QList<GridPart> parts;

    if (d.step.kind == Kind::narrow) {
        const GridFont& font = style.font(GridFontRole::tileTitleNarrow);
        if (input.isTaskBlock) {
            const int lines = rowsThatFit(frameHeight, 2 * kTop, font.lineHeight);
            const double height = lines * font.lineHeight;
            parts.append(GridText{
                d.title, font, palette.fg,
                QRectF(kNarrowInset, topThatEndsInside(kTop, height, frameHeight), available, height), lines,
                GridText::Align::leading, palette.strikethrough});
            return parts;
        }
        if (d.width < GridTileBuilder::minimumTextWidth) return parts;
        const QStringList titleWords = words(d.title);
        const int lines = rowsThatFit(frameHeight, 2 * kTop, font.lineHeight, kNarrowWordGap);
        const qsizetype shown = std::min<qsizetype>(lines, titleWords.size());
        const double top = topThatEndsInside(kTop, font.lineHeight, frameHeight);
        for (qsizetype i = 0; i < shown; ++i) {
            QString word = titleWords[i];
            if (i == shown - 1 && lines < titleWords.size()) word += TextMeasurer::kEllipsis;
            parts.append(GridText{
                word, font, palette.fg,
                QRectF(kNarrowInset, top + static_cast<double>(i) * (font.lineHeight + kNarrowWordGap),
                       available, font.lineHeight),
                1, GridText::Align::leading, palette.strikethrough});
        }
        return parts;
    }

    if (d.isPreviewing && (d.step.kind == Kind::tiny || d.step.kind == Kind::oneLine)) {
        const QString start = clockText(d.shownStart, style.timeMode());
        const QList<TileMetaVariant> moving = EventTileGrammar::metaVariants(
            false, joinedRange(start, d.shownEnd, style.timeMode()), start, false, std::nullopt);
        const GridFont& font = style.font(GridFontRole::tileMetaMedium);
        return metaLine(moving, font, palette.fg,
                        QPointF(kInset, topThatEndsInside(kTop, font.lineHeight, frameHeight)), available,
                        style);
    }

    const std::optional<Glyph> glyph = glyphOf(d, style);
    const GridFont& titleFont = style.font(GridFontRole::tileTitle);
    const double oneLineHeight = blockHeight(titleFont, glyph, 1);
    const double lineTop = topThatEndsInside(kTop, oneLineHeight, frameHeight);
    const double centredLineTop =
        topThatEndsInside((frameHeight - oneLineHeight) / 2, oneLineHeight, frameHeight);

    switch (d.step.kind) {
        case Kind::tiny:
            appendTitleBlock(parts, d.title, glyph, palette, input.isTaskBlock ? lineTop : centredLineTop,
                             available, 1, style);
            break;
        case Kind::oneLine: {
            const bool centred = input.presentation.isRoutine && !input.isTaskBlock &&
                                 d.naturalHeight <= TileSizeStep::tinyMaximum * style.inputs().sizeScale;
            const double top = centred ? centredLineTop : lineTop;
            const QString start = clockText(d.shownStart, style.timeMode());
            const GridFont& metaFont = style.font(GridFontRole::tileMeta);
            const double startWidth = cachedLayoutWidth(start, metaFont, style);
            const bool showsStart = kInlineTitleMinimum + startWidth <= available;
            appendTitleBlock(parts, d.title, glyph, palette, top,
                             showsStart ? available - kStartGap - startWidth : available, 1, style);
            if (showsStart) {
                parts.append(GridText{start, metaFont, palette.fgSecondary,
                                      QRectF(style.snap(available + kInset - startWidth),
                                             top + (titleFont.lineHeight - metaFont.lineHeight) / 2,
                                             startWidth + 1, metaFont.lineHeight),
                                      1, GridText::Align::leading, false});
            }
            break;
        }
        case Kind::titleAndMeta:
        case Kind::tall: {
            int lines = std::min(lineCount((frameHeight - kTop) / titleFont.lineHeight), d.step.titleLines);
            while (lines > 1 && kTop + blockHeight(titleFont, glyph, lines) > frameHeight) --lines;
            const double top = lines > 1 ? kTop : lineTop;
            const double height =
                appendTitleBlock(parts, d.title, glyph, palette, top, available, lines, style);
            const GridFont& metaFont = style.font(GridFontRole::tileMeta);
            const double metaTop = top + height + 1;
            if (metaTop + metaFont.lineHeight <= frameHeight)
                parts.append(metaLine(metaVariants(input, context, style, d), metaFont, palette.fgSecondary,
                                      QPointF(kInset, metaTop), available, style));
            break;
        }
        case Kind::narrow:
            break;
    }
    return parts;
}

}  // namespace orvu
