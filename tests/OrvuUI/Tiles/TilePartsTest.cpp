/*
 * Checks three small parts of a tile: the dimming of past events, the title row with an optional
 * start time, and the coloured bar at the left. Dimming compares an event's end with a `now` that
 * the caller passes in, and the title row gives up the start before the title gets too short. The
 * bar is painted into an image and judged by its pixels.
 */
#include <gtest/gtest.h>

#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Tiles/EventTemporalAppearance.h"
#include "OrvuUI/Tiles/EventTileAccentBar.h"
#include "OrvuUI/Tiles/TileTestSupport.h"
#include "OrvuUI/Tiles/TileTitleWithStart.h"

namespace orvu {
namespace {

TEST(EventTemporalAppearance, OnlyTheCurrentDaysColumnDimsEventsThatAreOver) {
    const GregorianCalendar calendar(*TimeZone::named("Europe/Warsaw"), "pl_PL");
    const Date now(800'000'000);  // a Tuesday afternoon in Warsaw
    const Date yesterday = now.addingSeconds(-86'400);
    struct Case {
        const char* name;
        Date end, displayedDay;
        double opacity;
    };
    // An end equal to `now` already counts as over. Dimming also needs the displayed day to be
    // today, which is why yesterday's event keeps full opacity in yesterday's column.
    const Case cases[] = {
        {"ends exactly now, today's column", now, now, 0.55},
        {"ended an hour ago, today's column", now.addingSeconds(-3600), now, 0.55},
        {"running now", now.addingSeconds(60), now, 1},
        {"ended yesterday, yesterday's column", yesterday.addingSeconds(3600), yesterday, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EventTemporalAppearance::opacity(c.end, c.displayedDay, now, calendar,
                                                   EventTemporalAppearance::weekAndDayPastOpacity),
                  c.opacity)
            << c.name;
    }
    EXPECT_EQ(EventTemporalAppearance::monthPastOpacity(true), 0.55);
    EXPECT_EQ(EventTemporalAppearance::monthPastOpacity(false), 1);
}

TEST(EventTemporalAppearance, AStoredEventIsDimmedByItsEnd) {
    UserDefaults::setStandardForTesting(UserDefaults::inMemory());
    const GregorianCalendar calendar(*TimeZone::named("Europe/Warsaw"), "pl_PL");
    const Event event(tile_test::eventInit());
    // One moment serves as both displayed day and `now`. At the event's end it is over and gets
    // the given 0.4; at its start it is still to run and gets 1.
    EXPECT_EQ(EventTemporalAppearance::opacity(event, event.endDate(), event.endDate(), calendar, 0.4), 0.4);
    EXPECT_EQ(EventTemporalAppearance::opacity(event, event.startDate(), event.startDate(), calendar, 0.4),
              1);
    // The override is global to the process, so it must be cleared for later tests. The checks
    // above are EXPECT, which carry on after a failure; an ASSERT would return before this line.
    UserDefaults::setStandardForTesting(nullptr);
}

TEST(TileTitleWithStart, StartShowsOnlyWhenFortyEightPointsOfTitleTheGapAndItFit) {
    // The limit is inclusive: 48 + 4 + 30 = 82 points show the start, 81 do not.
    EXPECT_TRUE(TileTitleWithStart::showsStart(48 + 4 + 30, 30));
    EXPECT_FALSE(TileTitleWithStart::showsStart(48 + 4 + 30 - 1, 30));

    const QFont font;
    const TileTitleWithStart line("9:00", font, Qt::black);
    const double startWidth = QFontMetricsF(font).horizontalAdvance("9:00");
    // The start sits flush right at 10 + 200 = 210, and the title ends 4 points before it.
    const auto wide = line.layout(QRectF(10, 0, 200, 16));
    ASSERT_TRUE(wide.start.has_value());
    EXPECT_DOUBLE_EQ(wide.start->right(), 210);
    EXPECT_DOUBLE_EQ(wide.title.width(), 200 - startWidth - 4);
    // One point short of the limit, the start disappears and the title takes the whole rectangle,
    // with no gap kept free.
    const auto narrow = line.layout(QRectF(10, 0, 48 + 4 + startWidth - 1, 16));
    EXPECT_FALSE(narrow.start.has_value());
    EXPECT_EQ(narrow.title, QRectF(10, 0, 48 + 4 + startWidth - 1, 16));
}

TEST(EventTileAccentBar, RoundedOnTheLeftSquareOnTheRight) {
    QImage image(20, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before any pixel is read. Corner pixels may be partly
        // covered, so they are checked against thresholds, not exact values.
        QPainter painter(&image);
        EventTileAccentBar(Qt::red).paint(painter, QRectF(0, 0, 20, 40));
    }
    // Square right corners are filled, the rounded left ones are not, and
    // nothing is drawn beyond the bar's 3 points.
    EXPECT_GT(image.pixelColor(2, 0).alpha(), 200);
    EXPECT_GT(image.pixelColor(2, 39).alpha(), 200);
    EXPECT_LT(image.pixelColor(0, 0).alpha(), 128);
    EXPECT_LT(image.pixelColor(0, 39).alpha(), 128);
    EXPECT_EQ(image.pixelColor(1, 20).alpha(), 255);
    EXPECT_EQ(image.pixelColor(3, 20).alpha(), 0);

    // A height that is not a number must give an empty shape, so nothing is drawn from it.
    EXPECT_TRUE(
        EventTileAccentBar::shape(QRectF(0, 0, 20, std::numeric_limits<double>::quiet_NaN())).isEmpty());
}

}  // namespace
}  // namespace orvu
