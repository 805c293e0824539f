/*
 * Checks how a text becomes lines: where it breaks, when a line is cut with "…", and which widths
 * and glyphs result. The plain tests use the fake measurer, whose fixed unit width lets the
 * expected lines be written out by hand. The fixture's tests use a real font, whose widths are not
 * known beforehand, so they compare one route with another: a shared layout with single lines, a
 * cut with its next longer prefix, stored glyph runs with a plain QTextLayout. Where a comparison
 * runs only for some inputs, a counter checked at the end shows that it did run.
 */
#include <gtest/gtest.h>

#include <QtGui/QFontInfo>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <cmath>
#include <tuple>

#include "FakeTextMeasurer.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextLayout.h"
#include "OrvuUI/Grid/QtTextMeasurer.h"

namespace orvu {
namespace {

using test::FakeTextMeasurer;

// Unlike a real scene's text, only the string, width, line limit and font vary here; the rest is
// fixed filler.
GridText textOf(const QString& string, double width, int lines, const GridFont& font) {
    return GridText{
        string, font, GridColor(QColor(Qt::black)), QRectF(0, 0, width, 40), lines, GridText::Align::leading,
        false};
}

QStringList linesOf(const QList<GridTextLayout::Line>& lines) {
    QStringList texts;
    for (const auto& line : lines) texts << line.text;
    return texts;
}

TEST(GridTextLayout, LaysOutAtSuggestedBreaksAndEllipsisesTheLastPermittedLine) {
    const FakeTextMeasurer measurer;
    const GridFont font = FakeTextMeasurer::font();
    struct Case {
        const char* string;
        double width;
        int lines;
        QStringList expected;
    };
    // Kept as a QString so that the expected lines below can be built by appending it to the
    // visible part.
    const QString e = TextMeasurer::kEllipsis;
    const Case cases[] = {
        {"Quarterly planning review", 60, 2, {"Quarterly ", "planning" + e}},
        {"Quarterly planning review", 60, 3, {"Quarterly ", "planning ", "review"}},
        {"Quarterly planning review", 60, 1, {"Quarterly" + e}},
        {"Hello", 29.995, 1, {"Hello"}},  // 30 pt wide: within the 0.01 tolerance
        {"Hello", 29.9, 1, {"Hel" + e}},
        {"Hello", 0, 1, {}},  // even "…" is wider than 0.01
        {"Hello", -5, 1, {}},
        {"Hello", 60, 0, {}},
        {"", 60, 2, {}},
        {"Standup", 0, 3, {e}},  // a word that fits no line is cut to "…", however narrow
    };
    // Traced at 6 pt a unit: in 60 pt "Quarterly " takes 10 units, and "planning…" ends a two-line
    // text at 54 pt. "Hello" in 29.9 pt becomes "Hel…" at 24, since "Hell…" would need the full
    // 30.
    for (const auto& c : cases)
        EXPECT_EQ(linesOf(GridTextLayout::layout(
                      measurer, textOf(QString::fromUtf8(c.string), c.width, c.lines, font))),
                  c.expected)
            << c.string << " in " << c.width << " x " << c.lines;
}

TEST(GridTextLayout, MeasuresWidthsLineCountsAndShownWidths) {
    const FakeTextMeasurer measurer;
    const GridFont font = FakeTextMeasurer::font();
    EXPECT_EQ(GridTextLayout::width(measurer, "", font), 0);
    EXPECT_EQ(GridTextLayout::layoutWidth(measurer, "", font), 0);
    // Three units of 6 pt, already a whole number, so rounding up changes nothing.
    EXPECT_EQ(GridTextLayout::layoutWidth(measurer, "abc", font), 18);

    struct Count {
        const char* string;
        double width;
        int expected;
    };
    // An empty text counts as one line although layout() gives it none. At width 0 "abc" is one
    // line and "ab cd" two, because breaks fall between words only.
    const Count counts[] = {
        {"", 60, 1}, {"Lunch", 60, 1}, {"Quarterly planning review", 60, 3}, {"abc", 0, 1}, {"ab cd", 0, 2}};
    for (const auto& c : counts)
        EXPECT_EQ(GridTextLayout::naturalLineCount(measurer, c.string, font, c.width), c.expected)
            << c.string;

    EXPECT_EQ(GridTextLayout::shownWidth(measurer, "Lunch", font, 100), 30);
    // The width of the cut line, not of the room: 40 pt hold six units, "Quart…", which is 36.
    EXPECT_EQ(GridTextLayout::shownWidth(measurer, "Quarterly planning review", font, 40), 36);
    // With no room even for "…" nothing is shown, so the width is 0 and not that of the ellipsis.
    EXPECT_EQ(GridTextLayout::shownWidth(measurer, "Lunch", font, 0), 0);
}

// A style with real fonts at display scale 2. GoogleTest builds a new fixture for each test, so no
// test sees measurements another one left in the style.
class GridTextLayoutInter : public ::testing::Test {
protected:
    GridTextLayoutInter()
        : style(
              GridStyleInputs(AppTheme::fallback(), TimeDisplayMode::twentyFourHour, 2, GridIdiom::desktop, 1,
                              GridSystemColors{GridColor(QColor(Qt::gray)), GridColor(QColor(Qt::gray))}),
              GridPlatform::standard()) {}

    // Owns the measurer and the fonts that the tests take by reference, so it must live as long as
    // they use them.
    GridStyle style;
};

TEST_F(GridTextLayoutInter, LayoutWidthIsTwiceTheWidthRoundedUpHalved) {
    const GridFont& font = style.font(GridFontRole::tileTitle);
    // Guards the rest of the test: if the font had not loaded, Qt would silently substitute
    // another family. Only the start of the name is compared.
    EXPECT_TRUE(QFontInfo(font.qt).family().startsWith("Inter")) << QFontInfo(font.qt).family().toStdString();
    for (const char* string : {"Design review", "1:1 with Ana", "Wochenplanung", "x", "Zoë ☕ sync"}) {
        const double width = GridTextLayout::width(style.measurer(), QString::fromUtf8(string), font);
        EXPECT_GT(width, 0) << string;
        // Rounds up to the next half point: a width of 40.3 doubles to 80.6, becomes 81 and gives
        // 40.5. Rounding up keeps the text from being wider than the room laid out for it.
        EXPECT_EQ(GridTextLayout::layoutWidth(style.measurer(), QString::fromUtf8(string), font),
                  std::ceil(width * 2) / 2)
            << string;
    }
}

TEST_F(GridTextLayoutInter, TheLastPermittedLineEndsInAnEllipsisAndFits) {
    const GridFont& font = style.font(GridFontRole::tileTitle);
    const QString title = "Quarterly planning review with the whole product and design group";
    for (const double width : {60.0, 80.0, 123.5}) {
        const auto lines = GridTextLayout::layout(style.measurer(), textOf(title, width, 2, font));
        // Stops the test here, since the lines are indexed below and a shorter list would be read
        // past its end.
        ASSERT_EQ(lines.size(), 2) << width;
        // The first line ends at a break between words; only the last permitted one carries the
        // cut.
        EXPECT_FALSE(lines[0].text.endsWith(TextMeasurer::kEllipsis));
        EXPECT_TRUE(lines[1].text.endsWith(TextMeasurer::kEllipsis)) << lines[1].text.toStdString();
        for (const auto& line : lines) {
            // The tolerance belongs in the bound because a line a hair wider than the room is
            // accepted uncut.
            EXPECT_LE(line.width, width + GridTextLayout::kWidthTolerance) << line.text.toStdString();
            EXPECT_FALSE(line.glyphs.isEmpty());
        }
    }
    const double whole = GridTextLayout::width(style.measurer(), title, font);
    // With room to spare the result is the text's own width, not the width offered.
    EXPECT_EQ(GridTextLayout::shownWidth(style.measurer(), title, font, whole + 1), whole);
    EXPECT_LE(GridTextLayout::shownWidth(style.measurer(), title, font, 50), 50.01);
}

TEST_F(GridTextLayoutInter, ATruncatedLineKeepsTheLongestPrefixThatFits) {
    const TextMeasurer& measurer = style.measurer();
    const GridFont& title = style.font(GridFontRole::tileTitle);
    // Plenty of room and no tolerance: the uncut path must give the same width as measuring the
    // text directly.
    const auto whole = measurer.fittedLine("Standup", title, 1000, 0);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->text, "Standup");
    EXPECT_EQ(whole->width, measurer.width("Standup", title));
    EXPECT_FALSE(whole->glyphs.isEmpty());
    // Within this loop `title` is the text being cut and hides the font of that name above. The
    // repeated title is 264 units long, so the cut falls far from its end.
    for (const GridFontRole role : {GridFontRole::tileTitle, GridFontRole::tileMeta}) {
        const GridFont& font = style.font(role);
        for (const QString& title :
             {QString("Quarterly planning review with the product group"), QString("AVAVAVAV Wochenplanung"),
              QString::fromUtf8("Zoë ☕ sync, Tokyo"),
              QString("Offsite agenda, travel and rooms ").repeated(8),
              // Right to left, and Arabic before a Latin name.
              QString::fromUtf8("مراجعة التصميم مع فريق المنتج"),
              QString::fromUtf8("التنقل إلى Lunch with Lotte")}) {
            // From barely room for an ellipsis up to several words, so that cuts fall inside
            // words, after spaces and before any letter.
            for (const double width : {9.0, 14.0, 22.5, 37.0, 58.0, 91.5}) {
                const auto line = measurer.truncatedLine(title, font, width);
                ASSERT_TRUE(line.has_value());
                // Must hold before the next step, which chops the ellipsis off to get the prefix
                // that was kept.
                ASSERT_TRUE(line->text.endsWith(TextMeasurer::kEllipsis)) << line->text.toStdString();
                const QString shown = line->text.chopped(TextMeasurer::kEllipsis.size());
                EXPECT_TRUE(title.startsWith(shown)) << line->text.toStdString();
                // With no character left the line is "…" alone, which truncatedLine returns even
                // if it is wider than the room, so no bound applies.
                if (!shown.isEmpty()) {
                    EXPECT_LE(line->width, width) << line->text.toStdString();
                }
                // The last line of a layout is the whole text when it fits, else
                // the same cut.
                const auto fitted = measurer.fittedLine(title, font, width, GridTextLayout::kWidthTolerance);
                // The tolerance counts here but not in the cut itself: a text 0.005 pt too wide is
                // shown whole by fittedLine, while truncatedLine still shortens it.
                if (measurer.width(title, font) <= width + GridTextLayout::kWidthTolerance) {
                    ASSERT_TRUE(fitted.has_value());
                    EXPECT_EQ(fitted->text, title);
                } else if (shown.isEmpty() && line->width > width + GridTextLayout::kWidthTolerance) {
                    // The one case where the two differ in kind: fittedLine gives nothing when
                    // even "…" does not fit.
                    EXPECT_FALSE(fitted.has_value());
                } else {
                    ASSERT_TRUE(fitted.has_value());
                    EXPECT_EQ(fitted->text, line->text);
                    EXPECT_EQ(fitted->width, line->width);
                }
                // One character more (past any trimmed spaces) no longer fits.
                qsizetype next = shown.size();
                while (next < title.size() && title.at(next).isSpace()) ++next;
                // For "Quarterly…" cut from "Quarterly planning", the space is skipped and
                // "Quarterly p…" must be too wide. Without the skip, a prefix shortened only by
                // its trimmed space could look like one that was cut too early.
                if (next < title.size()) {
                    const QString longer = title.left(next + 1) + TextMeasurer::kEllipsis;
                    EXPECT_GT(measurer.width(longer, font), width)
                        << title.toStdString() << " at " << width << ": " << line->text.toStdString();
                }
            }
        }
    }
}

// The glyph runs of `line` drawn in black on a transparent image at scale 2.
QImage pixelsOf(const GridTextLine& line) {
    // 900 x 48 pixels at ratio 2 are 450 x 24 points, which leaves room for lines up to the 400 pt
    // the tests ask for.
    QImage image(QSize(900, 48), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    // A new QImage has undefined contents; unfilled, two images of the same line could differ.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // Subtracting runBaseline puts the baseline at y = 18 whatever height the runs were laid out
    // at, so the pixels compare the glyphs and not their offset within a layout.
    for (const QGlyphRun& run : line.glyphs) painter.drawGlyphRun(QPointF(2, 18 - line.runBaseline), run);
    return image;
}

// A broken line shares the shaping that found its break; it must be the
// very line that shaping its units alone gives: the same width (a trailing
// space counts as it does on a line of its own) and the same pixels (a
// trailing space's glyph, which draws nothing, may be left out).
TEST_F(GridTextLayoutInter, ABrokenLineIsTheLineOfTheUnitsItTakes) {
    const TextMeasurer& measurer = style.measurer();
    // Counts the rests actually compared, so that the test cannot pass by never getting one.
    int rests = 0;
    for (const GridFontRole role : {GridFontRole::tileTitle, GridFontRole::tileMeta}) {
        const GridFont& font = style.font(role);
        for (const QString& title :
             {QString("Quarterly planning review with the product group"), QString("AVAVAVAV Wochenplanung"),
              QString::fromUtf8("Zoë ☕ sync, Tokyo"), QString("Two  spaces   and  more"), QString("Lunch  "),
              QString("Team offsite ·  Tokyo "), QString("Supercalifragilisticexpialidocious"),
              QString("To Ya Wa Te. Vo Av")}) {
            for (const double width : {1.0, 14.0, 37.0, 58.0, 91.5, 400.0}) {
                // Offset 3 starts in the middle of a word or just after one, where shaping the
                // units alone could differ from shaping them as part of the whole title.
                for (const int offset : {0, 3}) {
                    const auto broken = measurer.brokenLine(title, font, offset, width, true);
                    // Both calls must agree on the count, since callers step through a text by it;
                    // the comparisons below would otherwise be of different units.
                    const int count = measurer.suggestLineBreak(title, font, offset, width);
                    ASSERT_EQ(broken.count, count) << title.toStdString() << " at " << width;
                    // The units alone, or, for a word wider than the line, the word cut.
                    GridTextLine alone = measurer.line(title.mid(offset, count), font);
                    // Trailing spaces may hang over the edge, so only the visible part decides
                    // whether the units were too wide and had to be cut.
                    QString visible = title.mid(offset, count);
                    while (!visible.isEmpty() && visible.back().isSpace()) visible.chop(1);
                    if (measurer.line(visible, font).width > width + GridTextLayout::kWidthTolerance)
                        alone = *measurer.truncatedLine(title.mid(offset, count), font, width);
                    const std::string where = title.toStdString() + " at " + std::to_string(width) +
                                              " from " + std::to_string(offset);
                    EXPECT_EQ(broken.line.text, alone.text) << where;
                    EXPECT_DOUBLE_EQ(broken.line.width, alone.width) << where;
                    EXPECT_DOUBLE_EQ(broken.line.runBaseline, alone.runBaseline) << where;
                    EXPECT_EQ(pixelsOf(broken.line), pixelsOf(alone)) << where;
                    // The rest, where given, is the whole rest on a line of its own.
                    const int next = offset + count;
                    // A rest may be absent, and then nothing is asked of it. When given, it cannot
                    // be empty and must be all that remains, fitting on one line.
                    if (broken.rest) {
                        ASSERT_LT(next, title.size()) << where;
                        // A break suggested at the very end means that the remaining text needs no
                        // further break at this width.
                        EXPECT_EQ(measurer.suggestLineBreak(title, font, next, width), title.size() - next)
                            << where;
                        const GridTextLine restAlone = measurer.line(title.mid(next), font);
                        EXPECT_EQ(broken.rest->text, restAlone.text) << where;
                        EXPECT_DOUBLE_EQ(broken.rest->width, restAlone.width) << where;
                        EXPECT_DOUBLE_EQ(broken.rest->runBaseline, restAlone.runBaseline) << where;
                        EXPECT_EQ(pixelsOf(*broken.rest), pixelsOf(restAlone)) << where;
                        ++rests;
                    }
                    // The last argument asks for the rest; left out, none is returned, even where
                    // the same call above gave one.
                    EXPECT_FALSE(measurer.brokenLine(title, font, offset, width).rest) << where;
                }
            }
        }
    }
    EXPECT_GT(rests, 0);
    // Offset 7 is the end of "Standup": no units are left, so the count is 0.
    EXPECT_EQ(measurer.brokenLine("Standup", style.font(GridFontRole::tileTitle), 7, 100).count, 0);
}

// A title breaks between its words, never inside one: a word wider than
// the line is cut with "…" on a line of its own and the words after it go on.
TEST_F(GridTextLayoutInter, TitlesBreakBetweenWordsAndAWordTooWideIsCut) {
    const TextMeasurer& measurer = style.measurer();
    const GridFont& font = style.font(GridFontRole::tileTitle);
    const QString title = QStringLiteral("Weekly sync");
    const double weekly = GridTextLayout::width(measurer, QStringLiteral("Weekly"), font);
    const double whole = GridTextLayout::width(measurer, title, font);
    // From just wide enough for "Weekly" to just too narrow for the whole title, the break must
    // fall at the same place.
    for (const double width : {weekly + 1, (weekly + whole) / 2, whole - 1}) {
        const auto lines = GridTextLayout::layout(measurer, textOf(title, width, 3, font));
        EXPECT_EQ(linesOf(lines), (QStringList{QStringLiteral("Weekly "), QStringLiteral("sync")})) << width;
    }
    const double sync = GridTextLayout::width(measurer, QStringLiteral("sync"), font);
    // Widths where "sync" fits but "Weekly" does not. Three lines are permitted, so the "…" comes
    // from the word being too wide and not from the line limit.
    for (const double width : {weekly - 1, (sync + weekly) / 2}) {
        const auto lines = GridTextLayout::layout(measurer, textOf(title, width, 3, font));
        ASSERT_EQ(lines.size(), 2) << width;
        EXPECT_TRUE(lines[0].text.startsWith(QStringLiteral("W")) &&
                    lines[0].text.endsWith(TextMeasurer::kEllipsis))
            << lines[0].text.toStdString() << " at " << width;
        EXPECT_LE(lines[0].width, width + GridTextLayout::kWidthTolerance) << width;
        // The text goes on after the whole word that was cut, not after the last letter shown; the
        // hidden letters of "Weekly" do not reappear here.
        EXPECT_EQ(lines[1].text, QStringLiteral("sync")) << width;
    }
    EXPECT_EQ(GridTextLayout::naturalLineCount(measurer, title, font, weekly + 1), 2);
    // Words break where the script allows it, between ideographs too.
    const QString japanese = QString::fromUtf8("東京オフィスでの四半期計画レビュー会議");
    const auto broken = GridTextLayout::layout(
        measurer, textOf(japanese, GridTextLayout::width(measurer, japanese, font) / 3, 8, font));
    // A third of the whole width cannot hold the text in fewer than three lines, and the limit of
    // eight leaves room for uneven breaks.
    EXPECT_GE(broken.size(), 3);
    for (const auto& line : broken)
        EXPECT_FALSE(line.text.endsWith(TextMeasurer::kEllipsis)) << line.text.toStdString();
}

// Lines broken from one layout must be the lines broken one call at a
// time, each from the offset the lines before it end at: the same counts,
// texts, widths and pixels, and the same rest after the last one asked for.
TEST_F(GridTextLayoutInter, BrokenLinesAreTheLinesBrokenOneByOne) {
    const TextMeasurer& measurer = style.measurer();
    // Counts the layouts of more than one line, the only ones in which lines share a shaping.
    int shared = 0;
    for (const GridFontRole role : {GridFontRole::tileTitle, GridFontRole::tileMeta}) {
        const GridFont& font = style.font(role);
        for (const QString& title : {QString("Quarterly planning review with the product group #299"),
                                     QString("Two  spaces   and  more words after them"), QString("Lunch  "),
                                     QString("Review (draft) \"final\" - v2, 10 % done ( see ) [ notes ]"),
                                     QString("Supercalifragilisticexpialidocious and friends"),
                                     QString::fromUtf8("Zoë ☕ sync, Tokyo, Kyōto and Ōsaka offices"),
                                     QString::fromUtf8("東京オフィスでの四半期計画レビュー会議 と 夕食"),
                                     QString::fromUtf8("مراجعة التخطيط الفصلي مع فريق المنتج")}) {
            for (const double width : {1.0, 30.0, 58.0, 91.5, 140.0, 400.0}) {
                for (const int lines : {1, 2, 3, 4}) {
                    const std::string where =
                        title.toStdString() + " at " + std::to_string(width) + " in " + std::to_string(lines);
                    // The last argument is the most lines wanted; fewer come back when the text
                    // ends earlier.
                    const auto broken = measurer.brokenLines(title, font, 0, width, lines);
                    ASSERT_FALSE(broken.isEmpty()) << where;
                    ASSERT_LE(broken.size(), lines) << where;
                    if (broken.size() > 1) ++shared;
                    int offset = 0;
                    for (qsizetype i = 0; i < broken.size(); ++i) {
                        const bool asked = i == lines - 1;
                        const auto alone = measurer.brokenLine(title, font, offset, width, asked);
                        // Stops on a difference, because the next offset is built from this count
                        // and later lines would be compared at different places.
                        ASSERT_EQ(broken[i].count, alone.count) << where << " line " << i;
                        EXPECT_EQ(broken[i].line.text, alone.line.text) << where << " line " << i;
                        EXPECT_DOUBLE_EQ(broken[i].line.width, alone.line.width) << where << " line " << i;
                        EXPECT_EQ(pixelsOf(broken[i].line), pixelsOf(alone.line)) << where << " line " << i;
                        ASSERT_EQ(broken[i].rest.has_value(), asked && alone.rest.has_value())
                            << where << " line " << i;
                        if (broken[i].rest) {
                            EXPECT_EQ(broken[i].rest->text, alone.rest->text) << where;
                            EXPECT_DOUBLE_EQ(broken[i].rest->width, alone.rest->width) << where;
                            EXPECT_EQ(pixelsOf(*broken[i].rest), pixelsOf(*alone.rest)) << where;
                        }
                        // Counts include the spaces at a break, so the sum is the place in the
                        // title where the next line starts.
                        offset += broken[i].count;
                    }
                }
            }
        }
    }
    // Without this, a measurer that stopped after one line would pass the comparisons above.
    EXPECT_GT(shared, 0);
    // Asking for no lines gives an empty list, unlike the calls above, which must give at least
    // one.
    EXPECT_TRUE(measurer.brokenLines("Standup", style.font(GridFontRole::tileTitle), 0, 100, 0).isEmpty());
}

// The glyph runs Qt gives `text` in `font` on one unwrapped line, from a
// plain layout.
QList<QGlyphRun> qtRunsOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    // Design metrics keep advances free of rounding to the pixel grid, so positions can be
    // compared exactly.
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    // Qt requires lines to be created between beginLayout and endLayout; the runs are read only
    // once the layout is closed.
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Setting a width is what makes Qt fill the line with text; 1e6 is far wider than the strings
    // used.
    line.setLineWidth(1e6);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    return line.glyphRuns();
}

// The measurer keeps each layout's shaping for the glyph runs it hands
// out; they must be the very glyphs, at the very places, that Qt shapes.
TEST_F(GridTextLayoutInter, MeasuredLinesCarryTheGlyphsQtShapesForTheirText) {
    const TextMeasurer& measurer = style.measurer();
    const GridFont& font = style.font(GridFontRole::tileTitle);
    // Each glyph with its place and face, run after run.
    const auto flat = [](const QList<QGlyphRun>& runs) {
        // Flattened so that it does not matter how the glyphs are divided into runs. The family
        // name tells apart equal glyph numbers from different faces, as when an emoji comes from a
        // fallback font.
        QList<std::tuple<quint32, QPointF, QString>> glyphs;
        for (const QGlyphRun& run : runs)
            for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
                glyphs.append({run.glyphIndexes()[i], run.positions()[i], run.rawFont().familyName()});
        return glyphs;
    };
    // A broken line may leave out its trailing spaces' glyphs, which draw
    // nothing.
    const auto expectSameRuns = [&](const GridTextLine& line, const std::string& where) {
        const auto expected = flat(qtRunsOf(line.text, font.qt));
        const auto glyphs = flat(line.glyphs);
        // The number of glyphs that may be missing: for a line "Quarterly " it is 1, for a line
        // ending in a letter 0.
        qsizetype trailing = 0;
        while (trailing < line.text.size() && line.text.at(line.text.size() - 1 - trailing).isSpace())
            ++trailing;
        // A failed ASSERT returns from this lambda only; it still protects first() below, which
        // needs a length within the list.
        ASSERT_LE(glyphs.size(), expected.size()) << where;
        EXPECT_LE(expected.size() - glyphs.size(), trailing) << where;
        EXPECT_GT(glyphs.size(), 0) << where;
        // Comparing with the start of the expected list means that missing glyphs can only be the
        // last ones, never some in the middle.
        EXPECT_TRUE(glyphs == expected.first(glyphs.size())) << where;
    };
    for (const QString& text : {QString("Quarterly planning review with the product group #299"),
                                QString::fromUtf8("1:30 – 3:15 · Room 7"),
                                QString::fromUtf8("Zoë ☕ sync, Tokyo"), QString("AVAVAVAV Wochenplanung")}) {
        expectSameRuns(measurer.line(text, font), text.toStdString());
        for (const double width : {40.0, 120.0, 1000.0}) {
            const std::string where = text.toStdString() + " at " + std::to_string(width);
            // At 40 pt the fitted line is a cut one, so its text includes "…" and Qt shapes the
            // ellipsis together with the letters before it.
            if (const auto fitted = measurer.fittedLine(text, font, width, GridTextLayout::kWidthTolerance))
                expectSameRuns(*fitted, where);
            const auto broken = measurer.brokenLine(text, font, 0, width, true);
            expectSameRuns(broken.line, where);
            // The rest comes from the same shaping as the line before it, yet its positions must
            // start afresh as on a line of its own.
            if (broken.rest) expectSameRuns(*broken.rest, where);
        }
    }
}

// The empty and zero-width rules of the fake measurer, held against the real one: layout() gives
// no lines for an empty text while naturalLineCount still says 1.
TEST_F(GridTextLayoutInter, EmptyTextAndZeroWidthFollowTheLayoutRules) {
    const GridFont& font = style.font(GridFontRole::tileTitle);
    EXPECT_TRUE(GridTextLayout::layout(style.measurer(), textOf("", 100, 2, font)).isEmpty());
    EXPECT_TRUE(GridTextLayout::layout(style.measurer(), textOf("Standup", 0, 1, font)).isEmpty());
    EXPECT_EQ(GridTextLayout::naturalLineCount(style.measurer(), "", font, 100), 1);
    EXPECT_EQ(GridTextLayout::shownWidth(style.measurer(), "Standup", font, 0), 0);
    // A word is never split, however narrow the line.
    EXPECT_EQ(GridTextLayout::naturalLineCount(style.measurer(), "Standup", font, 0), 1);
}

TEST_F(GridTextLayoutInter, WidthsDoNotChangeWithTheDisplayScale) {
    // Differs from the fixture's style in the display scale alone, 1 instead of 2; the system
    // colours are taken over from it.
    const GridStyle single(GridStyleInputs(AppTheme::fallback(), TimeDisplayMode::twentyFourHour, 1,
                                           GridIdiom::desktop, 1, style.inputs().system),
                           GridPlatform::standard());
    const QString title = "Weekly design critique";
    // Each width is measured with the font and measurer of its own style, so a scale leaking into
    // either would show.
    EXPECT_DOUBLE_EQ(GridTextLayout::width(single.measurer(), title, single.font(GridFontRole::tileMeta)),
                     GridTextLayout::width(style.measurer(), title, style.font(GridFontRole::tileMeta)));
}

}  // namespace
}  // namespace orvu
