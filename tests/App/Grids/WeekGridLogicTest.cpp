/*
 * Checks the rules behind editing in the week grid with plain values and no view. They decide
 * which edge of an event a pointer grabs, what new start or end a drag of that edge proposes, and
 * where a new event begins in an empty slot. Each test runs a table of named cases, and an empty
 * optional stands for no edge or no proposal. Dates are reckoned in UTC, so the results do not
 * depend on the machine's zone.
 */
#include <gtest/gtest.h>

#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Grids/WeekGridLogic.h"

namespace orvu {
namespace {

using Edge = GridGeometry::ResizeEdge;

TEST(WeekGridLogic, ResizeEdgeBandsWithTheBottomWinningWhereTheyOverlap) {
    struct Case {
        const char* what;
        QRectF tile;
        QPointF point;
        std::optional<Edge> expected;
    };
    // With a band of 6, the tall tile from 100 to 160 has its top band from 100 up to but not
    // including 106, and its bottom band from just past 154 through 160.
    const QRectF tall(100, 100, 80, 60);
    // From 100 to 108 the bands overlap. At 103 the bottom is 5 away and the top 3, and the bottom
    // wins; at 102 the bottom is exactly 6 away, which is outside its band, so the top is left.
    const QRectF short8(100, 100, 80, 8);
    const Case cases[] = {
        {"left edge is inside", tall, {100, 103}, Edge::top},
        {"right edge is inside", tall, {180, 157}, Edge::bottom},
        {"one point left is outside", tall, {99, 103}, std::nullopt},
        {"one point right is outside", tall, {181, 157}, std::nullopt},
        {"on the bottom line", tall, {140, 160}, Edge::bottom},
        {"below the bottom line", tall, {140, 160.5}, std::nullopt},
        {"just inside the bottom band", tall, {140, 154.5}, Edge::bottom},
        {"bottom band's upper limit is outside it", tall, {140, 154}, std::nullopt},
        {"on the top line", tall, {140, 100}, Edge::top},
        {"above the top line", tall, {140, 99.5}, std::nullopt},
        {"top band's lower limit is outside it", tall, {140, 106}, std::nullopt},
        {"middle of the tile", tall, {140, 130}, std::nullopt},
        {"short tile: 5 below the top", short8, {140, 105}, Edge::bottom},
        {"short tile: 3 below the top, both bands", short8, {140, 103}, Edge::bottom},
        {"short tile: 2 below the top, top band only", short8, {140, 102}, Edge::top},
        {"short tile: on the top line", short8, {140, 100}, Edge::top},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WeekGridLogic::resizeEdge(c.point, c.tile, 6), c.expected) << c.what;
}

TEST(WeekGridLogic, ResizeProposalsMoveByWholeQuarterHoursAndKeepMoreThanFifteenMinutes) {
    // The event lasts one hour, from 10 to 11, so either edge has room for two quarter-hour steps
    // inward.
    const Date start(3600 * 10);
    const Date end(3600 * 11);
    struct Case {
        const char* what;
        Edge edge;
        double translation;  // points at 60 points an hour
        // Empty both when the travel rounds to no step and when the result would be refused.
        std::optional<WeekGridLogic::EventResize> expected;
        // Rows that leave this out get 60 points an hour, which makes a quarter hour 15 points:
        // 7.4 is 0.49 of a step and rounds to none, 7.5 is half a step and rounds to one.
        double hourHeight = 60;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // The length left must be more than 15 minutes: the bottom edge moved by -30 ends at 10:30 and
    // is proposed, by -45 it would end at 10:15 and is not. Travel or hour heights that are not
    // finite, and heights of zero or less, yield no proposal.
    const Case cases[] = {
        {"less than half a quarter", Edge::bottom, 7.4, std::nullopt},
        {"half a quarter rounds away from zero", Edge::bottom, 7.5,
         WeekGridLogic::EventResize::newEnd(end.addingSeconds(15 * 60))},
        {"minus half a quarter", Edge::bottom, -7.5,
         WeekGridLogic::EventResize::newEnd(end.addingSeconds(-15 * 60))},
        {"bottom up to 30 minutes", Edge::bottom, -30,
         WeekGridLogic::EventResize::newEnd(end.addingSeconds(-30 * 60))},
        {"bottom up to 15 minutes is refused", Edge::bottom, -45, std::nullopt},
        {"top down to 30 minutes", Edge::top, 30,
         WeekGridLogic::EventResize::newStart(start.addingSeconds(30 * 60))},
        {"top down to 15 minutes is refused", Edge::top, 45, std::nullopt},
        {"top up an hour", Edge::top, -60, WeekGridLogic::EventResize::newStart(start.addingSeconds(-3600))},
        {"no usable travel", Edge::top, std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {"an infinite travel", Edge::bottom, infinity, std::nullopt},
        {"minus an infinite travel", Edge::top, -infinity, std::nullopt},
        {"hours of no height", Edge::bottom, 30, std::nullopt, 0},
        {"hours of a negative height", Edge::bottom, 30, std::nullopt, -60},
        {"hours of infinite height", Edge::bottom, 30, std::nullopt, infinity},
        {"hours of no number", Edge::bottom, 30, std::nullopt, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WeekGridLogic::eventResize(c.edge, start, end, c.translation, c.hourHeight,
                                             GregorianCalendar(TimeZone::utc())),
                  c.expected)
            << c.what;
    // A start and an end at the same moment must differ, or the table above would accept a
    // proposal for the wrong edge.
    EXPECT_NE(WeekGridLogic::EventResize::newStart(start), WeekGridLogic::EventResize::newEnd(start));
}

TEST(WeekGridLogic, AnEmptySlotSuggestsTheSelectedHourTheNextFullHourTodayElseNine) {
    const GregorianCalendar utc(TimeZone::utc());
    const Date monday = *Date::fromIso8601(QStringLiteral("2026-12-14T00:00:00Z"));
    const Date tuesday = monday.addingSeconds(86400);
    // Takes fractions of an hour, so 14 + 20 / 60.0 is 14:20. The 60.0 matters: 20 / 60 in whole
    // numbers would be 0.
    auto hours = [&](Date day, double h) { return day.addingSeconds(h * 3600); };
    struct Case {
        const char* what;
        Date day;
        std::optional<WeekGridLogic::SelectedSlot> selected;
        Date now;
        Date expected;
    };
    // A selected slot counts if it falls anywhere on the day asked for, even at noon, and its hour
    // lies within the day; hour 31 is dropped instead of running into Wednesday. Otherwise today
    // gives the next full hour, so 23:30 leads to midnight on Tuesday, and other days give 9.
    const Case cases[] = {
        {"another day, no slot", tuesday, std::nullopt, hours(monday, 14 + 20 / 60.0), hours(tuesday, 9)},
        {"today at 14:20", monday, std::nullopt, hours(monday, 14 + 20 / 60.0), hours(monday, 15)},
        {"today at 23:30 goes past midnight", monday, std::nullopt, hours(monday, 23.5), tuesday},
        {"a slot at 7 on that day", monday, WeekGridLogic::SelectedSlot{monday, 7},
         hours(monday, 14 + 20 / 60.0), hours(monday, 7)},
        {"a slot at noon of the day", tuesday, WeekGridLogic::SelectedSlot{hours(tuesday, 12), 7}, monday,
         hours(tuesday, 7)},
        {"a slot on another day", tuesday, WeekGridLogic::SelectedSlot{monday, 7}, monday, hours(tuesday, 9)},
        {"a slot hour past the day", tuesday, WeekGridLogic::SelectedSlot{tuesday, 31}, monday,
         hours(tuesday, 9)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WeekGridLogic::emptySlotStart(c.day, c.selected, c.now, utc), c.expected) << c.what;
}

}  // namespace
}  // namespace orvu
