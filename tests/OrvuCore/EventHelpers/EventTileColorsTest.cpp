/*
 * Checks the contrast measure, the palettes derived from a calendar's brand colour for each scheme
 * and tile state, and the outline stroke of a tile. The palette tests build on the contrast
 * measure: titles must reach a minimum Lc against their own fill. Palettes come from a cache that
 * lives across tests and is keyed by rounded colour components, so a colour used in one test can
 * affect what a later one gets back for a nearly equal colour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "OrvuCore/EventHelpers/APCA.h"
#include "OrvuCore/EventHelpers/EventTileColors.h"
#include "OrvuCore/EventHelpers/EventTileMetrics.h"

namespace orvu {
namespace {

QColor rgb(double r, double g, double b, double a = 1.0) {
    return QColor::fromRgbF(r, g, b, a);
}

void expectColorNear(const QColor& actual, const QColor& expected, const char* what) {
    // The expected values are written to about five decimals and QColor stores 16 bits per
    // channel, so exact equality can't be asked for; 2e-4 is still finer than one step of an 8-bit
    // channel, about 0.004.
    constexpr double kTolerance = 2e-4;
    EXPECT_NEAR(actual.redF(), expected.redF(), kTolerance) << what;
    EXPECT_NEAR(actual.greenF(), expected.greenF(), kTolerance) << what;
    EXPECT_NEAR(actual.blueF(), expected.blueF(), kTolerance) << what;
    EXPECT_NEAR(actual.alphaF(), expected.alphaF(), kTolerance) << what;
}

// Brings a contrast to the two decimals in which the reference values are written.
double roundedToHundredths(double value) {
    return std::round(value * 100.0) / 100.0;
}

TEST(APCA, ContrastOfReferencePairs) {
    struct Case {
        QColor text, background;
        double signedLc;
    };
    // The sign gives the polarity: dark text on a light background is positive, light text on dark
    // is negative. Swapping the two colours changes the size too, 106.04 against 107.88, so the
    // order of text and background matters.
    const Case cases[] = {
        {Qt::black, Qt::white, 106.04},
        {Qt::white, Qt::black, -107.88},
        {rgb(0.3, 0.6, 0.9), rgb(0.3, 0.6, 0.9), 0.0},
        // Luminances closer than 0.0005 count as equal.
        {rgb(0.5, 0.5, 0.5), rgb(0.5005, 0.5, 0.5), 0.0},
        // An unconvertible colour is 50 % grey.
        {QColor(), rgb(0.5, 0.5, 0.5), 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(roundedToHundredths(APCA::signedLc(c.text, c.background)), c.signedLc)
            << c.text.name().toStdString() << " on " << c.background.name().toStdString();
        // lc() is the same contrast without its sign, for callers that only need a minimum.
        EXPECT_DOUBLE_EQ(roundedToHundredths(APCA::lc(c.text, c.background)), std::abs(c.signedLc));
    }
}

TEST(APCA, LowClipSitsAtTheOffset) {
    // Just above the clip a positive contrast is still reported, below it 0.
    const double justVisible = APCA::signedLc(rgb(0.80, 0.80, 0.80), rgb(0.83, 0.83, 0.83));
    EXPECT_GT(justVisible, 0.0);
    EXPECT_LT(justVisible, 10.0);
    // A background just 0.001 lighter than the text must give exactly 0, not a small remainder.
    EXPECT_EQ(APCA::signedLc(rgb(0.80, 0.80, 0.80), rgb(0.801, 0.801, 0.801)), 0.0);
}

// Reference values computed independently from the OKLCH and APCA formulas for
// the brand colour #4285F4.
TEST(EventTileColors, BasePaletteMatchesReferenceDerivation) {
    const QColor brand(0x42, 0x85, 0xF4);
    // Accepted is the plain state that the other states are compared with.
    const auto light = EventTileColors::resolve(brand, ColorScheme::light, TileState::accepted);
    expectColorNear(light.bg, rgb(0.83203, 0.92827, 1.0), "light bg");
    expectColorNear(light.fg, rgb(0.0, 0.19219, 0.49537), "light fg");
    expectColorNear(light.fgSecondary, rgb(0.15531, 0.31464, 0.5789), "light fgSecondary");
    expectColorNear(light.stroke, rgb(0.30642, 0.44518, 0.6734, 0.35), "light stroke");
    // The accent is the brand colour itself, so it is compared exactly and not within the
    // tolerance.
    EXPECT_EQ(light.accent, brand);
    EXPECT_EQ(light.dimOpacity, 1.0);
    EXPECT_FALSE(light.strikethrough);
    EXPECT_FALSE(light.strokeIsDashed);

    const auto dark = EventTileColors::resolve(brand, ColorScheme::dark, TileState::accepted);
    expectColorNear(dark.bg, rgb(0.03917, 0.13378, 0.28982), "dark bg");
    expectColorNear(dark.fg, rgb(0.5976, 0.88094, 1.0), "dark fg");
    expectColorNear(dark.fgSecondary, rgb(0.54356, 0.75759, 1.0), "dark fgSecondary");
    expectColorNear(dark.stroke, rgb(0.36203, 0.50389, 0.73657, 0.45), "dark stroke");

    // For this brand the selected fill is the brand colour unchanged: 0x42 / 255 = 0.25882, 0x85 /
    // 255 = 0.52157 and 0xF4 / 255 = 0.95686. The text on it is white, and the secondary text is
    // the same white at 78 % opacity.
    const auto selected = EventTileColors::resolve(brand, ColorScheme::light, TileState::selected);
    expectColorNear(selected.bg, rgb(0.25882, 0.52157, 0.95686), "selected fill");
    expectColorNear(selected.stroke, rgb(0.11044, 0.37336, 0.79523), "selected stroke");
    expectColorNear(selected.fg, rgb(1, 1, 1), "selected fg");
    expectColorNear(selected.fgSecondary, rgb(1, 1, 1, 0.78), "selected fgSecondary");

    // A pending tile has no fill of its own, so its text takes a different colour from the
    // accepted one. The secondary text is that colour at 70 % opacity, not a separately derived
    // shade.
    const auto pendingLight = EventTileColors::resolve(brand, ColorScheme::light, TileState::pending);
    expectColorNear(pendingLight.fg, rgb(0.0, 0.23726, 0.65008), "readable light");
    expectColorNear(pendingLight.fgSecondary, rgb(0.0, 0.23726, 0.65008, 0.7), "readable light secondary");
    const auto pendingDark = EventTileColors::resolve(brand, ColorScheme::dark, TileState::pending);
    expectColorNear(pendingDark.fg, rgb(0.52322, 0.80195, 1.0), "readable dark");
}

TEST(EventTileColors, StatesChangeOnlyTheirOwnFields) {
    const QColor brand(0x0B, 0x80, 0x43);
    for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        const auto base = EventTileColors::resolve(brand, scheme, TileState::accepted);
        const auto tentative = EventTileColors::resolve(brand, scheme, TileState::tentative);
        const auto pending = EventTileColors::resolve(brand, scheme, TileState::pending);
        const auto free = EventTileColors::resolve(brand, scheme, TileState::free);
        const auto declined = EventTileColors::resolve(brand, scheme, TileState::declined);
        const auto cancelled = EventTileColors::resolve(brand, scheme, TileState::cancelled);

        // Tentative keeps the fill and title of the accepted tile; its outline turns to the dashed
        // brand colour.
        EXPECT_EQ(tentative.bg, base.bg);
        EXPECT_EQ(tentative.fg, base.fg);
        EXPECT_EQ(tentative.stroke, brand);
        EXPECT_TRUE(tentative.strokeIsDashed);

        // Only the alpha is checked, since the other components of a fully transparent fill don't
        // show.
        EXPECT_EQ(pending.bg.alpha(), 0);
        EXPECT_EQ(pending.stroke, brand);
        EXPECT_TRUE(pending.strokeIsDashed);
        // Setting the one field that differs and then comparing whole palettes proves that every
        // other field is equal. The cancelled palette below is checked the same way, with 0.3
        // against 0.4 as its only difference.
        auto freeAsPending = free;
        freeAsPending.strokeIsDashed = true;
        EXPECT_EQ(freeAsPending, pending);

        EXPECT_TRUE(declined.strikethrough);
        EXPECT_EQ(declined.dimOpacity, 0.4);
        EXPECT_EQ(declined.bg, base.bg);
        auto cancelledAsDeclined = cancelled;
        cancelledAsDeclined.dimOpacity = 0.4;
        EXPECT_EQ(cancelledAsDeclined, declined);
        EXPECT_EQ(cancelled.dimOpacity, 0.3);

        for (const auto& palette : {base, tentative, pending, free, declined, cancelled})
            EXPECT_EQ(palette.accent, brand);
    }
    // Outline-only goes with the transparent fill, not with the dashes: free is solid yet counts,
    // tentative is dashed yet filled and does not.
    EXPECT_TRUE(isOutlineOnly(TileState::pending));
    EXPECT_TRUE(isOutlineOnly(TileState::free));
    EXPECT_FALSE(isOutlineOnly(TileState::tentative));
}

TEST(EventTileColors, TitlesReachTheirContrastOnCommonCalendarColours) {
    // Besides strong colours the list holds a pale yellow, a mid grey, white and black, where a
    // title shade is hardest to derive from the brand.
    const QColor brands[] = {QColor(0xFF, 0xF9, 0xC4),
                             QColor(0xD5, 0x00, 0x00),
                             QColor(0xF4, 0x51, 0x1E),
                             QColor(0x33, 0xB6, 0x79),
                             QColor(0x7C, 0x4D, 0xFF),
                             QColor(0x61, 0x61, 0x61),
                             Qt::white,
                             Qt::black};
    for (const auto& brand : brands) {
        for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
            const auto palette = EventTileColors::resolve(brand, scheme, TileState::accepted);
            // The minimum is Lc 75 for titles and 60 for secondary text. lc() drops the sign, so
            // the same bounds serve light text in the dark scheme.
            EXPECT_GE(APCA::lc(palette.fg, palette.bg), 75.0) << brand.name().toStdString();
            EXPECT_GE(APCA::lc(palette.fgSecondary, palette.bg), 60.0) << brand.name().toStdString();
            if (scheme == ColorScheme::light) {
                // Dark text on a light fill, even for a pale brand colour.
                EXPECT_GT(APCA::signedLc(palette.fg, palette.bg), 0.0) << brand.name().toStdString();
            }
        }
        const auto selected = EventTileColors::resolve(brand, ColorScheme::light, TileState::selected);
        // White text on the selected fill must reach Lc 60, so a pale brand such as #FFF9C4 can't
        // be used as the fill unchanged. Pure white is exempt from this bound.
        if (brand != QColor(Qt::white)) {
            EXPECT_GE(APCA::lc(QColor(Qt::white), selected.bg), 60.0) << brand.name().toStdString();
        }
    }
}

TEST(EventTileColors, CacheKeyRoundsComponentsAndTreatsInvalidAsGrey) {
    // Unusual components so no other test shares these keys.
    const QColor first = rgb(0.1231, 0.4562, 0.7893);
    const QColor second = rgb(0.1234, 0.4558, 0.7891);
    // This call has to come first: it fills the entry that the second call then reads, which is
    // why the accent below equals the first colour and not the one asked for.
    const auto a = EventTileColors::resolve(first, ColorScheme::dark, TileState::tentative);
    const auto b = EventTileColors::resolve(second, ColorScheme::dark, TileState::tentative);
    EXPECT_EQ(b, a);
    EXPECT_EQ(b.accent, first);  // the palette of whichever was resolved first

    // An invalid colour must give a neutral fill, with equal red, green and blue, and the very
    // palette of 50 % grey.
    const auto invalid = EventTileColors::resolve(QColor(), ColorScheme::light, TileState::declined);
    EXPECT_EQ(invalid.bg.red(), invalid.bg.green());
    EXPECT_EQ(invalid.bg.green(), invalid.bg.blue());
    const auto grey = EventTileColors::resolve(rgb(0.5, 0.5, 0.5), ColorScheme::light, TileState::declined);
    EXPECT_EQ(grey, invalid);
}

TEST(EventTileColors, ResolvesConsistentlyFromManyThreads) {
    constexpr int kThreads = 8;
    // Sized before the threads start, so each thread appends to its own inner vector and the outer
    // one never reallocates under them.
    std::vector<std::vector<EventTilePalette>> results(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The index is captured by value because the loop changes it while the threads run.
        threads.emplace_back([&results, t] {
            for (int i = 0; i < 50; ++i) {
                // 37 and 360 share no factor, so the 50 hues are all different: i = 10 gives 370 %
                // 360 = 10. Every thread asks for the same colours in the same order, so they can
                // meet on entries that are not cached yet.
                const QColor brand = QColor::fromHsv((i * 37) % 360, 200, 220);
                results[t].push_back(
                    EventTileColors::resolve(brand, ColorScheme::light, static_cast<TileState>(i % 7)));
            }
        });
    }
    // The results may be read only after all threads have been joined.
    for (auto& thread : threads) thread.join();
    for (int t = 1; t < kThreads; ++t) EXPECT_EQ(results[t], results[0]);
}

TEST(EventTileMetrics, OutlineStrokeDashesOnlyWhenAsked) {
    const auto solid = EventTileMetrics::outlineStrokeStyle(false);
    EXPECT_TRUE(solid.dashPattern.isEmpty());
    EXPECT_EQ(solid.lineWidth, 1.0);
    // Flat caps keep the dashes at their stated length. Square caps would add half the line width
    // at each end, turning 3 on and 2 off into 4 on and 1 off.
    EXPECT_EQ(solid.cap, Qt::FlatCap);
    EXPECT_EQ(solid.join, Qt::MiterJoin);
    EXPECT_EQ(solid.miterLimit, 10.0);
    EXPECT_EQ(solid.dashPhase, 0.0);
    EXPECT_EQ(EventTileMetrics::outlineStrokeStyle(true).dashPattern, (QList<double>{3.0, 2.0}));
}

}  // namespace
}  // namespace orvu
