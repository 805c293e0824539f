#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "GridTestSupport.h"
#include "OrvuUI/Grid/EventTileBuilder.h"
#include "OrvuUI/Grid/GridGhostBuilder.h"
#include "OrvuUI/Grid/GridTextCache.h"
#include "OrvuUI/Grid/GridTextLayout.h"
#include "OrvuUI/Typography/AppTextScale.h"

namespace orvu {
namespace {

using test::at;
using test::partsOf;
using test::warsaw;

// Tiles built with the bundled Inter and Qt's measurer, as the app draws
// them, at every text scale.
const QString kMe = QStringLiteral("me@example.com");
const QStringList kTitles = {"Design review", "Quarterly planning review with the whole product team"};

GridStyle interStyle(AppTextScale scale) {
    test::FakeStyleOptions options;
    options.textScale = scale;
    options.platform = GridPlatform::standard();
    return test::fakeStyle(options);
}

GridTimedContext context(double hourHeight) {
    return GridTimedContext(at(12, 0), hourHeight, {kMe}, {kMe}, at(12, 0), warsaw());
}

GridTileInput eventTile(const QString& title, int minutes, double width, bool invitedToACall = false) {
    QList<CalendarEventAttendeeSnapshot> attendees;
    if (invitedToACall) attendees.append({kMe, std::nullopt, QStringLiteral("needsAction"), false});
    CalendarEventTilePresentation p("e1", title, title, std::nullopt, at(9, 0),
                                    at(9, 0).addingSeconds(minutes * 60.0), false, false, false, std::nullopt,
                                    std::nullopt, invitedToACall, attendees, false, false);
    return GridTileInput{std::move(p), QColor(30, 100, 200), 0, width, false, false, 1};
}

GridTileInput taskTile(const QString& title, int minutes, double width) {
    return GridTileInput::task(GridTaskInput{"t1", title, false, QColor(0, 160, 60), at(9, 0),
                                             at(9, 0).addingSeconds(minutes * 60.0)},
                               0, width, false, 1, 0);
}

// The kinds of tile a column holds: plain events, an unanswered invitation
// to a call (glyph and badge), task blocks, a tile being moved and one
// being resized upwards.
struct TileKind {
    const char* name;
    std::function<GridTileInput(const QString&, int, double)> make;
};

const TileKind kKinds[] = {
    {"event", [](const QString& t, int m, double w) { return eventTile(t, m, w); }},
    {"invitation to a call", [](const QString& t, int m, double w) { return eventTile(t, m, w, true); }},
    {"task block", taskTile},
    {"moved",
     [](const QString& t, int m, double w) {
         GridTileInput tile = eventTile(t, m, w);
         tile.previewStart = at(14, 0);
         tile.previewEnd = at(14, 0).addingSeconds(m * 60.0);
         return tile;
     }},
    {"resized upwards",
     [](const QString& t, int m, double w) {
         GridTileInput tile = eventTile(t, m, w);
         tile.resizeHeightDelta = -20;
         return tile;
     }},
};

TEST(EventTileTextInter, NoDrawnLineEndsBelowItsTileAtAnyTextScale) {
    const int durations[] = {5, 10, 20, 25, 35, 45, 60, 90, 120, 180};
    const double widths[] = {30, 55.5, 56, 140};
    for (const AppTextScale scale : AppTextScales::allCases) {
        const GridStyle style = interStyle(scale);
        QStringList faults;
        int drawn = 0;
        for (const double hourHeight : {60.0, 45.0}) {
            for (const int minutes : durations) {
                for (const double width : widths) {
                    for (const QString& title : kTitles) {
                        for (const TileKind& kind : kKinds) {
                            const GridElement element = GridTileBuilder::tile(
                                kind.make(title, minutes, width), context(hourHeight), style);
                            const double h = element.frame.height();
                            // A line rises above the tile only when the tile is shorter than
                            // the tallest line it writes (a start time rises with its title),
                            // by at most a point more where the frame's bottom was snapped.
                            double tallest = 0;
                            for (const GridText& text : partsOf<GridText>(element))
                                tallest = std::max(tallest, text.font.lineHeight);
                            for (const GridText& text : partsOf<GridText>(element)) {
                                // The lines the painter draws, one line height apart.
                                const auto lines = style.textCache().layout(text);
                                for (qsizetype i = 0; i < lines->size(); ++i) {
                                    ++drawn;
                                    const double top = text.rect.top() + i * text.font.lineHeight;
                                    const double bottom = top + text.font.lineHeight;
                                    if (bottom > h + 1e-9 || top < std::min(0.0, h - tallest) - 1)
                                        faults.append(QStringLiteral("%1, %2 min at %3/h, %4 wide, \"%5\": "
                                                                     "\"%6\" from %7 to %8 in a tile %9 tall")
                                                          .arg(kind.name)
                                                          .arg(minutes)
                                                          .arg(hourHeight)
                                                          .arg(width)
                                                          .arg(title, lines->at(i).text)
                                                          .arg(top)
                                                          .arg(bottom)
                                                          .arg(h));
                                }
                            }
                        }
                    }
                }
            }
        }
        const std::string name = AppTextScales::rawValue(scale).toStdString();
        EXPECT_GT(drawn, 1000) << name;
        EXPECT_TRUE(faults.isEmpty())
            << name << ": " << faults.size() << " lines, first " << faults.mid(0, 5).join("; ").toStdString();
    }
}

TEST(EventTileTextInter, NarrowTilesBreakBetweenWordsAndCutOnlyAWordWiderThanTheLine) {
    const QStringList titles = {"Design review", "Product design sync", "Team standup", "1:1 with Ana",
                                "Wochenplanungsbesprechung mit Team"};
    for (const AppTextScale scale : AppTextScales::allCases) {
        const GridStyle style = interStyle(scale);
        const GridFont& font = style.font(GridFontRole::tileTitleNarrow);
        const std::string name = AppTextScales::rawValue(scale).toStdString();
        for (double width = 30; width < 56; width += 1.5) {
            const double line = width - 7;
            const auto wider = [&](const QString& word) {
                return GridTextLayout::width(style.measurer(), word, font) >
                       line + GridTextLayout::kWidthTolerance;
            };
            for (const QString& title : titles) {
                const QStringList words = title.split(u' ');
                // An event stacks whole words; only a word wider than the line ends cut, in "…".
                const auto eventTexts = partsOf<GridText>(
                    GridTileBuilder::tile(eventTile(title, 180, width), context(60), style));
                ASSERT_FALSE(eventTexts.isEmpty()) << name << " " << width;
                for (qsizetype i = 0; i < eventTexts.size(); ++i) {
                    for (const GridTextLine& shown :
                         GridTextLayout::layout(style.measurer(), eventTexts[i])) {
                        const bool whole = shown.text == words[i];
                        const bool cut = shown.text.endsWith(TextMeasurer::kEllipsis) && wider(words[i]);
                        EXPECT_TRUE(whole || cut)
                            << name << " " << width << ": \"" << shown.text.toStdString() << "\" for \""
                            << words[i].toStdString() << "\"";
                    }
                }
                // A task block wraps between words; a word wider than the line is cut
                // with "…" on a line of its own, never broken onto the next one.
                const auto taskTexts =
                    partsOf<GridText>(GridTileBuilder::tile(taskTile(title, 180, width), context(60), style));
                ASSERT_EQ(taskTexts.size(), 1) << name << " " << width;
                for (const GridTextLine& shown :
                     GridTextLayout::layout(style.measurer(), taskTexts.first())) {
                    QString text = shown.text.trimmed();
                    const bool cut = text.endsWith(TextMeasurer::kEllipsis);
                    if (cut) text.chop(1);
                    const QStringList pieces = text.split(u' ', Qt::SkipEmptyParts);
                    // Only the cut end of a line may be part of a word.
                    for (qsizetype p = 0; p < pieces.size(); ++p) {
                        EXPECT_TRUE(words.contains(pieces[p]) || (cut && p == pieces.size() - 1))
                            << name << " " << width << ": \"" << title.toStdString() << "\" drawn as \""
                            << shown.text.toStdString() << "\"";
                    }
                }
            }
        }
    }
}

// The new-event block and the focus draft write their second title line,
// time and meta line only where those end inside the block.
TEST(EventTileTextInter, DraftBlocksWriteNoLineBelowTheirBottomAtAnyTextScale) {
    for (const AppTextScale scale : AppTextScales::allCases) {
        const GridStyle style = interStyle(scale);
        const std::string name = AppTextScales::rawValue(scale).toStdString();
        for (const int minutes : {15, 20, 30, 45, 50, 60, 90}) {
            for (const QString& title : kTitles) {
                const GridElement blocks[] = {
                    GridGhostBuilder::draftBlock(title, QColor(30, 100, 200), at(9, 0),
                                                 at(9, 0).addingSeconds(minutes * 60.0), 100, context(60),
                                                 style),
                    GridGhostBuilder::focusDraftTile(QStringLiteral("f"), title,
                                                     QStringLiteral("9:00 - 10:00"), QColor(30, 100, 200), 0,
                                                     minutes, 100, style),
                };
                for (const GridElement& block : blocks) {
                    const double h = block.frame.height();
                    for (const GridText& text : partsOf<GridText>(block)) {
                        const auto lines = style.textCache().layout(text);
                        for (qsizetype i = 0; i < lines->size(); ++i) {
                            const double bottom = text.rect.top() + (i + 1) * text.font.lineHeight;
                            // A block shorter than one line centres or raises it; only lines
                            // after the first must fit.
                            if (i == 0 && text.rect.top() <= 3 + 1e-9 && h < text.font.lineHeight + 3)
                                continue;
                            EXPECT_LE(bottom, h + 1e-9)
                                << name << ", " << block.id.toStdString() << " " << minutes << " min, \""
                                << lines->at(i).text.toStdString() << "\"";
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace orvu
