/*
 * Checks the rules that decide what an event tile shows and the row that draws them. Spans and
 * times are plain second counts with `now` passed in, so results depend neither on the clock nor
 * on a time zone. metaVariants orders the texts of the meta row from fullest to empty;
 * TileMetaLine measures that list and picks the first entry that fits. The two therefore rely on
 * one rule: a later variant must be narrower than the one before it. Further cases pin the
 * backdrop palette, symbol names and English labels.
 */
#include <gtest/gtest.h>

#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <limits>

#include "OrvuUI/Tiles/EventTileGrammar.h"
#include "OrvuUI/Tiles/TileBadge.h"
#include "OrvuUI/Tiles/TileGlyph.h"
#include "OrvuUI/Tiles/TileMetaLine.h"
#include "OrvuUI/Tiles/TileMetaSuffix.h"

namespace orvu {
namespace {

TEST(EventTileGrammar, MetaVariantsRunFromFullestToBarestWithoutRepeats) {
    const auto full = EventTileGrammar::metaVariants(true, "9:00 - 10:00", "9:00", true, QString("Focus"));
    // Five steps, five losses: the done flag goes first, then the label, then the moon, then the
    // end of the range, and last the start, which leaves an empty row.
    const QList<TileMetaVariant> expectedFull = {
        {true, "9:00 - 10:00", true, QString("Focus")}, {false, "9:00 - 10:00", true, QString("Focus")},
        {false, "9:00 - 10:00", true, std::nullopt},    {false, "9:00 - 10:00", false, std::nullopt},
        {false, "9:00", false, std::nullopt},           {false, "", false, std::nullopt},
    };
    EXPECT_EQ(full, expectedFull);

    const auto bare = EventTileGrammar::metaVariants(false, "9:00 - 10:00", "9:00", false, std::nullopt);
    // With no done flag, moon or label, the steps that would drop them would repeat the row
    // before, so the six entries shrink to three.
    const QList<TileMetaVariant> expectedBare = {
        {false, "9:00 - 10:00", false, std::nullopt},
        {false, "9:00", false, std::nullopt},
        {false, "", false, std::nullopt},
    };
    EXPECT_EQ(bare, expectedBare);

    // The start alone repeats the range, so it drops as well.
    const auto sameText = EventTileGrammar::metaVariants(false, "9:00", "9:00", false, QString("reply"));
    const QList<TileMetaVariant> expectedSame = {
        {false, "9:00", false, QString("reply")},
        {false, "9:00", false, std::nullopt},
        {false, "", false, std::nullopt},
    };
    EXPECT_EQ(sameText, expectedSame);
}

TEST(EventTileGrammar, MinutesLeftCountsPartMinutesAsWholeOnlyWhileRunning) {
    const Date start(1000);
    const Date end(start.addingSeconds(3600));
    struct Case {
        Date now;
        std::optional<int> minutes;
    };
    // Remaining seconds are rounded up to minutes: 61 s gives 2, while 60 s and 1 s both give 1.
    // The start belongs to the span (3600 / 60 = 60) and the end does not, so at the end there is
    // no value rather than 0. A time that is not a number counts as not running.
    const Case cases[] = {
        {end, std::nullopt},
        {end.addingSeconds(-1), 1},
        {end.addingSeconds(-61), 2},
        {end.addingSeconds(-60), 1},
        {start, 60},
        {start.addingSeconds(-1), std::nullopt},
        {Date(std::numeric_limits<double>::quiet_NaN()), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EventTileGrammar::minutesLeft(start, end, c.now), c.minutes)
            << c.now.secondsSinceReferenceDate();
    }
}

TEST(EventTileGrammar, MinutesLeftOfAnUnboundedSpanSaturatesInsteadOfOverflowing) {
    const Date now(0);
    // 1e300 seconds is far more minutes than an int can hold, and converting such a double to int
    // is undefined in C++. The value has to be limited before the conversion, not after it.
    EXPECT_EQ(EventTileGrammar::minutesLeft(now, Date(1e300), now), std::numeric_limits<int>::max());
    EXPECT_EQ(EventTileGrammar::minutesLeft(now, Date(std::numeric_limits<double>::infinity()), now),
              std::numeric_limits<int>::max());
}

TEST(EventTileGrammar, MinuteTicksStepByMinuteUntilTheEndWithinTheirLimit) {
    const Date now(5000);
    const auto threeHours = EventTileGrammar::minuteTicks(now, now.addingSeconds(3 * 3600), now);
    // Three hours are 180 ticks because the first falls on `now` and the end itself gets none; the
    // last one is a minute before it.
    ASSERT_EQ(threeHours.size(), 180);
    EXPECT_EQ(threeHours.first(), now);
    EXPECT_EQ(threeHours.at(1), now.addingSeconds(60));
    EXPECT_EQ(threeHours.last(), now.addingSeconds(3 * 3600 - 60));

    // A block that is already over still yields one tick at `now`, so a caller gets a non-empty
    // list here.
    const auto ended = EventTileGrammar::minuteTicks(now.addingSeconds(-7200), now.addingSeconds(-3600), now);
    EXPECT_EQ(ended, QList<Date>{now});

    // Two days would need 48 * 60 = 2880 ticks; the list has to stop at the cap instead of growing
    // with the span.
    const auto twoDays = EventTileGrammar::minuteTicks(now, now.addingSeconds(48 * 3600), now);
    EXPECT_EQ(twoDays.size(), EventTileGrammar::kMaximumMinuteTicks);

    // A block that starts later ticks from its start.
    const auto later = EventTileGrammar::minuteTicks(now.addingSeconds(600), now.addingSeconds(720), now);
    // `now` comes first although the block has not begun, then its start at 600 and the next
    // minute at 660. The end at 720 is left out, as above.
    EXPECT_EQ(later, (QList<Date>{now, now.addingSeconds(600), now.addingSeconds(660)}));
}

TEST(EventTileGrammar, BackdropsAreOutOfOfficeFreeDeclinedOrCancelled) {
    for (const TileState state :
         {TileState::accepted, TileState::tentative, TileState::pending, TileState::free, TileState::declined,
          TileState::cancelled, TileState::selected}) {
        const bool expected =
            state == TileState::free || state == TileState::declined || state == TileState::cancelled;
        EXPECT_EQ(EventTileGrammar::isBackdrop(state, false), expected) << static_cast<int>(state);
        // Out of office overrides the state: even accepted and selected tiles turn into backdrops.
        EXPECT_TRUE(EventTileGrammar::isBackdrop(state, true)) << static_cast<int>(state);
    }
}

TEST(EventTileGrammar, BackdropPaletteIsAClearDashedStruckOutline) {
    // Both flags start as false, so the checks below can tell that backdropPalette turned them on
    // and did not just copy them.
    const EventTilePalette tile{QColor("#336699"),
                                QColor("#ffffff"),
                                QColor("#eeeeee"),
                                QColor("#224466"),
                                QColor("#4488cc"),
                                0.8,
                                false,
                                false};
    const auto backdrop = EventTileGrammar::backdropPalette(tile);
    // Just the alpha is compared, so the colour behind a fully clear background is not part of the
    // contract.
    EXPECT_EQ(backdrop.bg.alpha(), 0);
    EXPECT_EQ(backdrop.fg, tile.fg);
    EXPECT_EQ(backdrop.fgSecondary, tile.fgSecondary);
    EXPECT_EQ(backdrop.accent, tile.accent);
    EXPECT_EQ(backdrop.dimOpacity, tile.dimOpacity);
    // rgb() leaves alpha out, which lets colour and opacity be checked apart. QColor stores alpha
    // as an integer, so 0.7 comes back slightly rounded and needs the tolerance below.
    EXPECT_EQ(backdrop.stroke.rgb(), QColor(142, 142, 147).rgb());
    EXPECT_NEAR(backdrop.stroke.alphaF(), 0.7, 0.01);
    EXPECT_TRUE(backdrop.strikethrough);
    EXPECT_TRUE(backdrop.strokeIsDashed);
}

TEST(TileVocabulary, GlyphsAndBadgesNameTheirSymbols) {
    EXPECT_EQ(TileGlyph::task(true).symbolName(), "checkmark.circle.fill");
    EXPECT_EQ(TileGlyph::task(false).symbolName(), "circle");
    EXPECT_EQ(TileGlyph::titleIcon("gift.fill").symbolName(), "gift.fill");
    EXPECT_EQ(TileGlyph::invitation().symbolName(), "questionmark.circle");
    EXPECT_EQ(TileGlyph::travel().symbolName(), "car.fill");
    EXPECT_EQ(TileGlyph::outOfOffice().symbolName(), "house.fill");

    EXPECT_EQ(tileBadgeRawValue(TileBadge::video), "video.fill");
    EXPECT_EQ(tileBadgeRawValue(TileBadge::repeating), "arrow.2.squarepath");
    EXPECT_EQ(tileBadgeFromRawValue("arrow.2.squarepath"), TileBadge::repeating);
    // The whole raw value has to match: "video" is just the beginning of "video.fill" and gives no
    // badge.
    EXPECT_EQ(tileBadgeFromRawValue("video"), std::nullopt);
}

TEST(TileVocabulary, SuffixLabelsReadInEnglishWithoutTables) {
    EXPECT_EQ(TileMetaSuffix::focus(std::nullopt).label(), "Focus");
    EXPECT_EQ(TileMetaSuffix::focus(1).label(), "1 min left");
    // Large counts stay in minutes, without a thousands separator and without turning into hours.
    EXPECT_EQ(TileMetaSuffix::focus(1500).label(), "1500 min left");
    EXPECT_EQ(TileMetaSuffix::reply().label(), "reply");
    EXPECT_EQ(TileMetaSuffix::maybe().label(), "maybe");
    EXPECT_EQ(TileMetaSuffix::free().label(), "free");
    EXPECT_EQ(TileMetaSuffix::declined().label(), "declined");
}

}  // namespace
}  // namespace orvu

namespace orvu {
namespace {

TEST(TileMetaLine, TheFirstVariantThatFitsIsDrawnAndTheEmptyOneAlwaysFits) {
    const QFont font;
    const auto variants =
        EventTileGrammar::metaVariants(true, "9:00 - 10:00", "9:00", true, QString("Focus"));
    // Both fonts are the same here, so the expected width further down can be worked out from a
    // single set of metrics.
    const TileMetaLine line(variants, font, font);
    for (qsizetype i = 0; i < variants.size(); ++i) {
        const double width = line.idealWidth(variants.at(i));
        // A row exactly as wide as the space still fits. Were two variants equally wide, the
        // search would stop at the earlier one and this index would be wrong for the later, hence
        // the strict comparison below.
        EXPECT_EQ(line.fittingIndex(width), i) << i;
        if (i + 1 < variants.size()) {
            // Each variant is narrower than the one before it.
            EXPECT_LT(line.idealWidth(variants.at(i + 1)), width) << i;
        }
    }
    EXPECT_EQ(line.idealWidth(variants.last()), 0);
    // The empty variant has width 0, so even no space at all finds an entry to draw.
    EXPECT_EQ(line.fittingIndex(0), variants.size() - 1);
    EXPECT_EQ(line.fittingIndex(1e9), 0);
    // With no variants there is nothing to fall back on. The result is -1, which must not be used
    // as an index.
    EXPECT_EQ(TileMetaLine({}, font, font).fittingIndex(100), -1);

    // The full row: "Done", dot, time, dot, moon, label, 3 points apart.
    const QFontMetricsF metrics(font);
    // Six pieces make five gaps. The moon is a symbol, not text, and takes as much width as the
    // font is high.
    const double expected = metrics.horizontalAdvance("Done") + 2 * metrics.horizontalAdvance(u8"\u00b7") +
                            metrics.horizontalAdvance("9:00 - 10:00") + metrics.height() +
                            metrics.horizontalAdvance("Focus") + 5 * TileMetaLine::kSpacing;
    EXPECT_DOUBLE_EQ(line.idealWidth(variants.first()), expected);
}

TEST(TileMetaLine, PaintsTheMoonThroughTheCallersSymbolPainter) {
    QImage image(300, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const TileMetaLine line(EventTileGrammar::metaVariants(false, "9:00", "9:00", true, std::nullopt),
                            QFont(), QFont());
    int moons = 0;
    {
        QPainter painter(&image);
        // 300 points leave room for the first variant, the one that carries the moon. In a narrow
        // rectangle the row could fall back to a variant without it, and the count would stay 0.
        line.paint(painter, QRectF(0, 0, 300, 20), Qt::black, [&](QPainter&, const QRectF&) { ++moons; });
    }
    EXPECT_EQ(moons, 1);
}

}  // namespace
}  // namespace orvu
