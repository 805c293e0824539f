/*
 * Pins the values a grid style derives from its inputs: symbol sizes, pixel snapping, metrics and
 * fonts per idiom, colours and tile palettes. Helpers resolve a theme, add fixed system colours
 * and pair the result with the fake measurer's platform. Further tests ask one style repeatedly,
 * in sequence and from several threads, to check that remembered answers equal fresh ones. The
 * weekend check at the end needs only a calendar, no style.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <thread>
#include <vector>

#include "FakeTextMeasurer.h"
#include "OrvuCore/EventHelpers/EventTileColors.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/WeekendTint.h"

namespace orvu {
namespace {

// The separator is half transparent so that a tint derived from it shows whether its alpha was
// multiplied in. With no secondary colour the style falls back to the theme's secondary text
// colour.
GridSystemColors systemColors(std::optional<GridColor> secondary = std::nullopt) {
    QColor separator(0, 0, 0);
    separator.setAlphaF(0.5f);
    return GridSystemColors{GridColor(separator), GridColor(QColor(128, 128, 128)), secondary};
}

// The light scheme is fixed here, so expected colours must be taken from the light scheme too.
GridStyleInputs inputsWith(AppThemeID id = AppThemeID::system,
                           AppTextScale textScale = AppTextScale::standard, double displayScale = 1,
                           GridIdiom idiom = GridIdiom::desktop,
                           std::optional<GridColor> secondary = std::nullopt) {
    const AppTheme theme = AppTheme::resolve(id, ColorScheme::light, AppFontFamily::system, textScale);
    return GridStyleInputs(theme, TimeDisplayMode::twentyFourHour, displayScale, idiom, 1,
                           systemColors(secondary));
}

GridStyle styleWith(GridStyleInputs inputs) {
    return GridStyle(std::move(inputs), test::FakeTextMeasurer::platform());
}

TEST(GridStyle, SymbolSizeScalesTheBaseByTheTextScaleAndRounds) {
    struct Case {
        AppTextScale scale;
        double base, expected;
    };
    // The trailing comments show the product before rounding: 14 * 0.82 = 11.48 for compact, 14 *
    // 1.3 = 18.2 for huge. At standard, 5 * 0.9 = 4.5 must give 5, where rounding half to even
    // would give 4.
    const Case cases[] = {
        {AppTextScale::compact, 14, 11},   // 11.48
        {AppTextScale::huge, 14, 18},      // 18.2
        {AppTextScale::standard, 14, 13},  // 12.6
        {AppTextScale::standard, 5, 5},    // 4.5 rounds away from zero
        {AppTextScale::comfortable, 14, 14},
    };
    for (const auto& c : cases)
        EXPECT_EQ(styleWith(inputsWith(AppThemeID::system, c.scale)).symbolSize(c.base), c.expected)
            << AppTextScales::rawValue(c.scale).toStdString();
}

TEST(GridStyle, SnapAlignsToDevicePixelsWithScaleAtLeastOne) {
    struct Case {
        double scale, value, expected;
    };
    // A value is rounded in device pixels and turned back into points: 0.3 at scale 2 is 0.6
    // pixels, rounds to 1 and gives 0.5. Halves go away from zero on both sides, so 0.5 becomes 1
    // and -0.5 becomes -1.
    const Case cases[] = {
        {2, 0.3, 0.5}, {0.5, 0.3, 0}, {1, 0.5, 1}, {1, -0.5, -1}, {3, 1.0 / 3 + 0.1, 1.0 / 3}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(
            styleWith(inputsWith(AppThemeID::system, AppTextScale::standard, c.scale)).snap(c.value),
            c.expected)
            << c.value << " at " << c.scale;
}

TEST(GridStyle, SnapOfARectangleSnapsItsEdgesAfterNormalising) {
    const GridStyle one = styleWith(inputsWith());
    EXPECT_EQ(one.snap(QRectF(0.2, 0.2, 1.1, 1.1)), QRectF(0, 0, 1, 1));
    // A negative size describes the same area from the opposite corner: 1.3 - 1.1 = 0.2, so the
    // result must equal the one above.
    EXPECT_EQ(one.snap(QRectF(1.3, 1.3, -1.1, -1.1)), QRectF(0, 0, 1, 1));
    const GridStyle two = styleWith(inputsWith(AppThemeID::system, AppTextScale::standard, 2));
    // Edges are rounded, not the size: left 0.2 goes to 0 and right 1.3 to 1.5, so the width is
    // 1.5, while rounding the width 1.1 by itself would give 1. Top 0.3 goes to 0.5 and bottom 1.4
    // to 1.5, so the height is 1.
    EXPECT_EQ(two.snap(QRectF(0.2, 0.3, 1.1, 1.1)), QRectF(0, 0.5, 1.5, 1));
}

TEST(GridStyle, IdiomPicksMetricsAndRoleFonts) {
    const GridStyle desktop = styleWith(inputsWith());
    const GridStyle phone =
        styleWith(inputsWith(AppThemeID::system, AppTextScale::standard, 2, GridIdiom::phone));
    EXPECT_EQ(desktop.metrics().tileMinimumWidth, 1);
    EXPECT_EQ(phone.metrics().tileMinimumWidth, 42);

    const GridFont& desktopNumber = desktop.font(GridFontRole::chipNumber);
    const GridFont& phoneNumber = phone.font(GridFontRole::chipNumber);
    EXPECT_EQ(desktopNumber.size, 13);
    EXPECT_EQ(desktopNumber.qt.weight(), QFont::Medium);
    EXPECT_EQ(phoneNumber.size, 18);
    EXPECT_EQ(phoneNumber.qt.weight(), QFont::DemiBold);
    // These two numbers come from the fake measurer, so they show that measured metrics reach the
    // role's font.
    EXPECT_EQ(desktop.font(GridFontRole::tileTitle).ascent, 12);
    EXPECT_EQ(desktop.font(GridFontRole::tileTitle).lineHeight, 15);
}

TEST(GridStyle, ColoursFollowTheThemeAndTheSystemColours) {
    const GridStyle system = styleWith(inputsWith());
    EXPECT_TRUE(system.colors().today == GridColor(GridStyle::systemRed(ColorScheme::light)));
    const GridStyle themed = styleWith(inputsWith(AppThemeID::catppuccin));
    EXPECT_TRUE(themed.colors().today == themed.colors().accent);
    // Rules out that the themed style simply kept the system red for today.
    EXPECT_FALSE(themed.colors().accent == system.colors().today);

    EXPECT_TRUE(system.colors().secondaryLabel == system.colors().textSecondary);
    const GridColor own(QColor(1, 2, 3));
    EXPECT_TRUE(styleWith(inputsWith(AppThemeID::system, AppTextScale::standard, 1, GridIdiom::desktop, own))
                    .colors()
                    .secondaryLabel == own);

    // The separator's alpha 0.5 times 0.08 gives 0.04; the tolerance absorbs QColor's integer
    // storage of alpha.
    EXPECT_NEAR(system.colors().weekendTint.qt.alphaF(), 0.5 * 0.08, 1e-3);
    EXPECT_TRUE(system.colors().label == GridColor(QColor(Qt::black)));
}

TEST(GridStyle, DeclinedPlainTilesAreOutlinedAndStruckWhileTravelTilesAreNot) {
    const GridStyle style = styleWith(inputsWith());
    const QColor brand(66, 133, 244);
    const GridTilePalette declined = style.palette(brand, TileState::declined, GridTileVariant::plain);
    EXPECT_EQ(declined.bg.qt.alpha(), 0);
    // rgb() leaves alpha out, so this compares the grey alone and the 0.7 is checked separately.
    EXPECT_EQ(declined.stroke.qt.rgb(), GridStyle::systemGray().rgb());
    EXPECT_NEAR(declined.stroke.qt.alphaF(), 0.7, 1e-3);
    EXPECT_TRUE(declined.strikethrough);
    EXPECT_TRUE(declined.strokeIsDashed);

    // The travel fill is measured against the shared tile colours of the same brand and state,
    // with its alpha scaled by 0.42.
    const EventTilePalette source = EventTileColors::resolve(brand, ColorScheme::light, TileState::declined);
    const GridTilePalette travel = style.palette(brand, TileState::declined, GridTileVariant::travel);
    EXPECT_FALSE(travel.strikethrough);
    EXPECT_FALSE(travel.strokeIsDashed);
    EXPECT_NEAR(travel.bg.qt.alphaF(), source.bg.alphaF() * 0.42, 1e-3);
    // Asked again once both the plain and the travel palette were requested for this brand and
    // state, so an answer remembered without regard to the variant would show up here.
    EXPECT_TRUE(style.palette(brand, TileState::declined, GridTileVariant::travel) == travel);

    // A routine tile takes the secondary foreground of the accepted colours as its main one and
    // keeps their dimming.
    const GridTilePalette routine = style.palette(brand, TileState::accepted, GridTileVariant::routine);
    const EventTilePalette accepted =
        EventTileColors::resolve(brand, ColorScheme::light, TileState::accepted);
    EXPECT_EQ(routine.fg.qt.rgba(), accepted.fgSecondary.rgba());
    EXPECT_DOUBLE_EQ(routine.dimOpacity, accepted.dimOpacity);
}

TEST(GridStyle, AnUnknownSymbolIsRememberedAsNone) {
    // The callback is copied along with the platform; a shared counter lets every copy add to the
    // same number.
    auto asked = std::make_shared<std::atomic<int>>(0);
    GridPlatform platform = test::FakeTextMeasurer::platform();
    const auto standardSymbol = platform.symbol;
    platform.symbol = [asked, standardSymbol](const QString& name, double size, GridFontWeight weight,
                                              double scale) {
        ++*asked;
        return standardSymbol(name, size, weight, scale);
    };
    const GridStyle style(inputsWith(AppThemeID::system, AppTextScale::standard, 2), platform);
    EXPECT_FALSE(style.symbol("no.such.symbol", 12, GridFontWeight::regular));
    // The empty answer has to be remembered as well, otherwise this second request would raise the
    // count to 2.
    EXPECT_FALSE(style.symbol("no.such.symbol", 12, GridFontWeight::regular));
    EXPECT_EQ(asked->load(), 1);
    const auto video = style.symbol("video.fill", 12, GridFontWeight::regular);
    ASSERT_TRUE(video);
    EXPECT_EQ(video->image.devicePixelRatio(), 2);
    EXPECT_TRUE(style.symbol("video.fill", 12, GridFontWeight::regular));
    // Four requests but two distinct symbols, so the platform was asked twice.
    EXPECT_EQ(asked->load(), 2);
}

TEST(GridStyle, ASymbolSizeThatIsNotANumberFindsNoOtherSizesBitmap) {
    const GridStyle style(inputsWith(), test::FakeTextMeasurer::platform());
    // Puts a bitmap at size 12 into the memo first, so that a faulty match has something to find.
    // NaN is neither less than, equal to nor greater than 12, so an ordered key could take the two
    // for the same size.
    ASSERT_TRUE(style.symbol("circle.fill", 12, GridFontWeight::regular));
    for (const double size :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(style.symbol("circle.fill", size, GridFontWeight::regular)) << size;
    // The refused sizes must leave the entry for 12 usable.
    EXPECT_TRUE(style.symbol("circle.fill", 12, GridFontWeight::regular));
}

TEST(GridStyle, ThreadsAskingTheMemoAtOnceGetWhatOneThreadGets) {
    // Eight threads ask one style for the same palettes, colours and symbols
    // at once, each in its own order, while the memo fills; what each gets is
    // what another style gave one thread.
    const auto inputs = [] { return inputsWith(AppThemeID::system, AppTextScale::standard, 2); };
    const TileState states[] = {TileState::accepted, TileState::tentative, TileState::pending,
                                TileState::free,     TileState::declined,  TileState::cancelled,
                                TileState::selected};
    const GridTileVariant variants[] = {GridTileVariant::plain, GridTileVariant::travel};
    const QString symbols[] = {"circle.fill", "video.fill", "no.such.symbol"};
    constexpr int kBrands = 24;
    // Hues run from 0 to 345 in steps of 15, so the 24 brands are all different and stay below
    // 360.
    const auto brand = [](int i) { return QColor::fromHsv(i * 15, 200, 220); };

    struct Expected {
        std::vector<GridTilePalette> palettes;
        GridColor color;
    };
    std::vector<Expected> expected;
    std::vector<bool> symbolFound;
    {
        // A separate style on one thread produces the reference answers, which leaves the shared
        // style's memo unfilled until the threads start. Palettes are stored by state, then
        // variant, 7 * 2 = 14 per brand; the threads must loop in the same order for their index
        // to match.
        const GridStyle alone(inputs(), test::FakeTextMeasurer::platform());
        for (int n = 0; n < kBrands; ++n) {
            Expected e{{}, alone.color(brand(n))};
            for (const TileState state : states)
                for (const GridTileVariant variant : variants)
                    e.palettes.push_back(alone.palette(brand(n), state, variant));
            expected.push_back(std::move(e));
        }
        for (const QString& name : symbols)
            symbolFound.push_back(alone.symbol(name, 12, GridFontWeight::regular).has_value());
    }

    const GridStyle shared(inputs(), test::FakeTextMeasurer::platform());
    // Threads only count differences; the assertion runs on the test's own thread after the joins.
    // The expected values are only read from here on, so they need no lock.
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int k = 0; k < kBrands; ++k) {
                // Each thread starts at another brand and wraps round: 0, 5, 10, 15, 20, 1, 6, 11
                // for threads 0 to 7.
                const int n = (k + t * 5) % kBrands;
                std::size_t p = 0;
                for (const TileState state : states)
                    for (const GridTileVariant variant : variants)
                        if (!(shared.palette(brand(n), state, variant) == expected[n].palettes[p++]))
                            ++mismatches;
                if (!(shared.color(brand(n)) == expected[n].color)) ++mismatches;
                const int s = (k + t) % 3;
                if (shared.symbol(symbols[s], 12, GridFontWeight::regular).has_value() != symbolFound[s])
                    ++mismatches;
            }
        });
    // All threads must be joined before the style and the expected values they hold by reference
    // go out of scope.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

TEST(GridStyle, InputsHoldAnExplicitTimeMode) {
    // Passing the system mode must yield a concrete one. Which one is left open, so the check only
    // rules out system.
    const GridStyleInputs inputs(AppTheme::fallback(), TimeDisplayMode::system, 1, GridIdiom::desktop, 1,
                                 systemColors());
    EXPECT_NE(inputs.timeMode, TimeDisplayMode::system);
}

TEST(WeekendTint, CoversSaturdayAndSundayWhateverTheFirstWeekday) {
    // The Polish week begins on Monday, so the weekend falls at its end; the fixed UTC zone keeps
    // the day independent of the machine.
    GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("pl_PL"));
    struct Case {
        int day;
        bool weekend;
    };
    // 2026-12-12 is a Saturday.
    const Case cases[] = {{11, false}, {12, true}, {13, true}, {14, false}};
    // Friday the 11th and Monday the 14th bracket the weekend, so a range one day too wide or
    // shifted fails.
    for (const auto& c : cases) {
        DateComponents parts;
        parts.year = 2026;
        parts.month = 12;
        parts.day = c.day;
        parts.hour = 12;
        const auto date = calendar.date(parts);
        ASSERT_TRUE(date);
        EXPECT_EQ(WeekendTint::covers(*date, calendar), c.weekend) << c.day;
    }
}

}  // namespace
}  // namespace orvu
