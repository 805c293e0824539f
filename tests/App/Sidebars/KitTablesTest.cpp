/*
 * Checks the kit's rules on plain values, mostly as tables of inputs and expected results: event
 * colours, time ranges, column widths, overflow metrics, tints and chip looks. Each test runs in a
 * fixture that overrides the current time zone and locale before the body and lifts the overrides
 * afterwards, so clock texts do not depend on the machine. Dates therefore have to be made with
 * local() inside a test, once the zone is set. Most table checks stream the row's inputs, which
 * tells a failing row from the others.
 */
#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <cmath>
#include <limits>

#include "OrvuCore/Store/GoogleEventColor.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Sidebars/Kit/AgendaContext.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarChip.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarOverflowScroll.h"
#include "orvu_Calendar/Shared/SidebarTints.h"

namespace orvu {
namespace {

// The overrides outlive any single object, so they must be undone even when a check fails.
// GoogleTest builds a new fixture for each test, which means a locale changed midway, as in the
// column width test, does not reach the next one.
class KitTables : public ::testing::Test {
protected:
    KitTables() {
        TimeZone::setCurrentForTesting(TimeZone::named("Europe/Warsaw"));
        setCurrentLocaleForTesting(QStringLiteral("en_GB"));
    }
    ~KitTables() override {
        // An empty optional lifts the override instead of restoring an earlier one, so these
        // overrides must not be nested.
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }
};

// The parts must name a time the calendar can form, because the optional result is dereferenced
// directly.
Date local(int year, int month, int day, int hour, int minute) {
    DateComponents parts;
    parts.year = year;
    parts.month = month;
    parts.day = day;
    parts.hour = hour;
    parts.minute = minute;
    return *GregorianCalendar::current().date(parts);
}

// The tolerance of 0.005 is a little more than one 8-bit step (1/255, about 0.0039) and less than
// two, so rounding passes and a real difference does not. Alpha is ignored, so a translucent fill
// can match its opaque tint.
bool sameColor(const QColor& a, const QColor& b) {
    return std::abs(a.redF() - b.redF()) < 0.005 && std::abs(a.greenF() - b.greenF()) < 0.005 &&
           std::abs(a.blueF() - b.blueF()) < 0.005;
}

TEST_F(KitTables, EventColourTakesAGoogleColourElseTheCalendarsElseBlue) {
    AgendaContext context;
    const QColor work = QColor::fromRgbF(0.1f, 0.5f, 0.3f);
    context.calendarColors.insert(QStringLiteral("work"), work);
    const QColor banana = GoogleEventColor(GoogleEventColor::banana).color();
    struct Case {
        const char* calendar;
        std::optional<QString> colorID;
        QColor expected;
    };
    // The id 11 still gives a Google colour, while 0, 12 and letters fall through to the
    // calendar's colour. Blue is reached only when the calendar has no colour either.
    const Case cases[] = {
        {"unknown", QStringLiteral("5"), banana},  // not blue: the event colour wins
        {"work", QStringLiteral("5"), banana},
        {"work", QStringLiteral("11"), GoogleEventColor(GoogleEventColor::tomato).color()},
        {"work", QStringLiteral(""), work},
        {"work", QStringLiteral("0"), work},
        {"work", QStringLiteral("12"), work},
        {"work", QStringLiteral("abc"), work},
        {"work", std::nullopt, work},
        {"unknown", QStringLiteral(""), AgendaContext::systemBlue()},
        {"unknown", QStringLiteral("abc"), AgendaContext::systemBlue()},
        {"unknown", std::nullopt, AgendaContext::systemBlue()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(context.color(QString::fromLatin1(c.calendar), c.colorID), c.expected)
            << c.calendar << " " << c.colorID.value_or(QStringLiteral("<none>")).toStdString();
}

TEST_F(KitTables, TimeRangeJoinsHourAndMinuteOnlyWithAnEnDash) {
    AgendaContext context;
    context.timeMode = TimeDisplayMode::twentyFourHour;
    // The range crosses midnight, yet neither a date nor a day mark appears, and the hour 1 is
    // written without a leading zero.
    EXPECT_EQ(context.timeRange(local(2026, 3, 10, 23, 0), local(2026, 3, 11, 1, 0)),
              QStringLiteral("23:00\u20131:00"));
    // Equal ends are still written twice, and the minute keeps its zero.
    EXPECT_EQ(context.timeRange(local(2026, 3, 10, 9, 5), local(2026, 3, 10, 9, 5)),
              QStringLiteral("9:05\u20139:05"));
    // Only the start is unusable here, so the dash and the end time stay.
    const Date nan(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(context.timeRange(nan, local(2026, 3, 10, 9, 5)), QStringLiteral("\u20139:05"))
        << "a date that is no instant gives no clock time, and no crash";
}

TEST_F(KitTables, TimeColumnWidthAtEveryTextScale) {
    // The widths are whole points and compared exactly, so the function must return rounded values
    // and not the bare product of base and scale.
    struct Case {
        AppTextScale scale;
        double twentyFour, twelve;
    };
    const Case cases[] = {
        {AppTextScale::compact, 31, 52},     {AppTextScale::standard, 34, 58},
        {AppTextScale::comfortable, 38, 64}, {AppTextScale::large, 42, 70},
        {AppTextScale::extraLarge, 46, 77},  {AppTextScale::huge, 49, 83},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(agendaTimeColumnWidth(TimeDisplayMode::twentyFourHour, c.scale), c.twentyFour)
            << static_cast<int>(c.scale);
        EXPECT_EQ(agendaTimeColumnWidth(TimeDisplayMode::twelveHour, c.scale), c.twelve)
            << static_cast<int>(c.scale);
    }
    // In system mode the locale decides: en_US gives the twelve-hour width of the comfortable row
    // above, 64, and de_DE the 24-hour one, 38.
    setCurrentLocaleForTesting(QStringLiteral("en_US"));
    EXPECT_EQ(agendaTimeColumnWidth(TimeDisplayMode::system, AppTextScale::comfortable), 64)
        << "a locale that writes 12-hour times";
    setCurrentLocaleForTesting(QStringLiteral("de_DE"));
    EXPECT_EQ(agendaTimeColumnWidth(TimeDisplayMode::system, AppTextScale::comfortable), 38);
}

TEST_F(KitTables, OverflowShowsOnlyWhileMoreThanFourPointsAreHidden) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double offset, viewport, content;
        bool overflows;
        // The target is the offset plus 80 % of the viewport, held between 0 and content minus
        // viewport. It does not depend on overflows(): at offset 796 only 4 points are left and
        // nothing shows, but the target is still 800.
        double target;
    };
    const Case cases[] = {
        {0, 200, 150, false, 0},     // fits
        {0, 200, 204, false, 4},     // exactly 4 points hidden
        {0, 200, 204.5, true, 4.5},  // 4.5
        {100, 200, 350, true, 150},  // clamped to the end, not 260
        {0, 200, 1000, true, 160},   // 80 % of the visible height
        {796, 200, 1000, false, 800},
        {0, 200, nan, false, 0},  // no content height yet: nothing shows, nothing moves
    };
    for (const Case& c : cases) {
        const SidebarOverflowMetrics metrics{c.offset, c.viewport, c.content};
        EXPECT_EQ(metrics.overflows(), c.overflows) << c.offset << " " << c.viewport << " " << c.content;
        // Compared within a few units of rounding, since the step comes from multiplying by a
        // fraction.
        EXPECT_DOUBLE_EQ(metrics.moreBelowTarget(), c.target)
            << c.offset << " " << c.viewport << " " << c.content;
    }
}

TEST_F(KitTables, CautionIsBrightAmberInDarkAndDarkOrangeInLight) {
    EXPECT_TRUE(sameColor(SidebarTints::caution(ColorScheme::dark), QColor::fromRgbF(1.0f, 0.84f, 0.04f)));
    EXPECT_TRUE(sameColor(SidebarTints::caution(ColorScheme::light), QColor::fromRgbF(0.68f, 0.30f, 0.0f)));
    // This accent takes no colour scheme, so the same value serves light and dark.
    EXPECT_TRUE(sameColor(focusAccentColor(), QColor::fromRgbF(1.0f, 0.62f, 0.04f)));
}

TEST_F(KitTables, ChipShowsASymbolOverADotAndTintsByTone) {
    const AppTheme theme = AppTheme::resolve(AppThemeID::system, ColorScheme::dark, AppFontFamily::system,
                                             AppTextScale::standard);
    // Must use the same scheme as the theme above, or the expected tint would be the light one.
    const QColor caution = SidebarTints::caution(ColorScheme::dark);
    const QColor red(Qt::red);
    using Tone = SidebarChip::Tone;
    struct Case {
        // The initialisers below give the text, the symbol, an optional symbol colour, an optional
        // dot colour and the tone, in that order.
        SidebarChip::Content content;
        bool symbol, dot;
        QColor text, symbolColor;
    };
    // Home has both a symbol and a dot colour, and the symbol wins; Office shows the dot since it
    // has no symbol. The last two rows differ only in the symbol colour: red replaces the tone's
    // tint on the symbol while the text keeps caution.
    const Case cases[] = {
        {{"Home", "house.fill", std::nullopt, QColor(Qt::blue), Tone::neutral},
         true,
         false,
         theme.palette.textSecondary,
         theme.palette.textSecondary},
        {{"Office", "", std::nullopt, QColor(Qt::blue), Tone::neutral},
         false,
         true,
         theme.palette.textSecondary,
         theme.palette.textSecondary},
        {{"Plain", "", std::nullopt, std::nullopt, Tone::neutral},
         false,
         false,
         theme.palette.textSecondary,
         theme.palette.textSecondary},
        {{"Overlap", "exclamationmark.triangle", std::nullopt, std::nullopt, Tone::caution},
         true,
         false,
         caution,
         caution},
        {{"Overlap", "exclamationmark.triangle", red, std::nullopt, Tone::caution},
         true,
         false,
         caution,
         red},
    };
    for (const Case& c : cases) {
        const SidebarChip::Look look = SidebarChip::lookFor(c.content, theme);
        EXPECT_EQ(look.showsSymbol, c.symbol) << c.content.text.toStdString();
        EXPECT_EQ(look.showsDot, c.dot) << c.content.text.toStdString();
        EXPECT_EQ(look.text, c.text) << c.content.text.toStdString();
        // The symbol colour is filled in even for chips that show no symbol, where it equals the
        // text colour.
        EXPECT_EQ(look.symbol, c.symbolColor) << c.content.text.toStdString();
    }
    // The indexes 3 and 0 pick the first caution row and the first neutral one, so the order of
    // the table matters. Opacity needs its own check below because sameColor() does not look at
    // it.
    const auto cautionFill = SidebarChip::lookFor(cases[3].content, theme).fill;
    EXPECT_TRUE(sameColor(cautionFill, caution));
    EXPECT_NEAR(cautionFill.alphaF(), 0.16, 0.005);
    EXPECT_EQ(SidebarChip::lookFor(cases[0].content, theme).fill, SidebarTints::chipFill(theme));
}

}  // namespace
}  // namespace orvu
