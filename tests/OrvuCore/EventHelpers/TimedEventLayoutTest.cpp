#include <gtest/gtest.h>

#include <map>
#include <string>

#include "OrvuCore/EventHelpers/TimedEventLayout.h"

namespace orvu {
namespace {

enum Flags { kNone = 0, kUnanswered = 1, kBackground = 2, kBackdrop = 4 };

struct Tile {
    std::string id;
    Date start;
    Date end;
    int flags = kNone;

    bool operator==(const Tile&) const = default;
};

// "HH:MM" on an arbitrary reference day.
Date at(const char* clock) {
    const int hours = (clock[0] - '0') * 10 + (clock[1] - '0');
    const int minutes = (clock[3] - '0') * 10 + (clock[4] - '0');
    return Date(800000000.0 + hours * 3600.0 + minutes * 60.0);
}

Tile tile(std::string id, const char* start, const char* end, int flags = kNone) {
    return Tile{std::move(id), at(start), at(end), flags};
}

std::vector<TimedEventLayoutItem<Tile>> layoutOf(const std::vector<Tile>& tiles) {
    return TimedEventLayout::layout(
        tiles, [](const Tile& t) { return t.start; }, [](const Tile& t) { return t.end; },
        [](const Tile& t) { return (t.flags & kBackground) != 0; },
        [](const Tile& t) { return (t.flags & kBackdrop) != 0; },
        [](const Tile& t) { return (t.flags & kUnanswered) != 0; });
}

struct Expected {
    double leading, width;
    std::int64_t depth, column, columnCount;
};

void expectPlaced(const std::vector<TimedEventLayoutItem<Tile>>& placed,
                  const std::map<std::string, Expected>& expected, const std::string& label) {
    ASSERT_EQ(placed.size(), expected.size()) << label;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto& p = placed[i];
        EXPECT_EQ(p.zOrder, static_cast<std::int64_t>(i)) << label;
        const auto it = expected.find(p.item.id);
        ASSERT_NE(it, expected.end()) << label << " " << p.item.id;
        const auto& e = it->second;
        const std::string where = label + " item " + p.item.id;
        EXPECT_DOUBLE_EQ(p.leading, e.leading) << where;
        EXPECT_DOUBLE_EQ(p.width, e.width) << where;
        EXPECT_EQ(p.depth, e.depth) << where;
        EXPECT_EQ(p.column, e.column) << where;
        EXPECT_EQ(p.columnCount, e.columnCount) << where;
    }
}

std::vector<std::string> drawingOrder(const std::vector<TimedEventLayoutItem<Tile>>& placed) {
    std::vector<std::string> ids;
    for (const auto& p : placed) ids.push_back(p.item.id);
    return ids;
}

TEST(TimedEventLayout, PlacesOverlapGroupsByStartWindowUnansweredAndDepth) {
    struct Case {
        std::string rule;
        std::vector<Tile> tiles;
        std::map<std::string, Expected> expected;
    };
    const double third = 1.0 / 3.0;
    const Case cases[] = {
        {"touching items share one column",
         {tile("a", "09:00", "10:00"), tile("b", "10:00", "11:00")},
         {{"a", {0, 1, 0, 0, 1}}, {"b", {0, 1, 0, 0, 1}}}},
        {"starts 29 minutes apart sit side by side",
         {tile("a", "09:00", "10:00"), tile("b", "09:29", "10:30")},
         {{"a", {0, 0.5, 0, 0, 2}}, {"b", {0.5, 0.5, 0, 1, 2}}}},
        {"starts 30 minutes apart stack inside the earlier item",
         {tile("a", "09:00", "10:00"), tile("b", "09:30", "10:30")},
         {{"a", {0, 1, 0, 0, 1}}, {"b", {0, 1, 1, 0, 1}}}},
        {"same start: longest first, equal items keep input order",
         {tile("short", "09:00", "09:30"), tile("long", "09:00", "11:00"), tile("mid", "09:00", "10:00")},
         {{"long", {0, third, 0, 0, 3}},
          {"mid", {third, third, 0, 1, 3}},
          {"short", {2 * third, third, 0, 2, 3}}}},
        {"a late column narrows earlier members of the cluster",
         {tile("a", "09:00", "12:00"), tile("b", "09:10", "10:00"), tile("c", "09:20", "09:50")},
         {{"a", {0, third, 0, 0, 3}}, {"b", {third, third, 0, 1, 3}}, {"c", {2 * third, third, 0, 2, 3}}}},
        {"an unanswered item two hours in joins the running group",
         {tile("long", "09:00", "17:00"), tile("u", "11:00", "12:00", kUnanswered)},
         {{"long", {0, 0.5, 0, 0, 2}}, {"u", {0.5, 0.5, 0, 1, 2}}}},
        {"an item overlapping a running unanswered item joins its group",
         {tile("p", "08:00", "13:00"), tile("q", "09:00", "12:30"), tile("u", "09:05", "12:00", kUnanswered),
          tile("late", "11:00", "11:30")},
         {{"p", {0, 1, 0, 0, 1}},
          {"q", {0, third, 1, 0, 3}},
          {"u", {third, third, 1, 1, 3}},
          {"late", {2 * third, third, 1, 2, 3}}}},
        {"a new group stacks on the deepest running item",
         {tile("a", "08:00", "14:00"), tile("b", "09:00", "13:00"), tile("c", "10:00", "12:00")},
         {{"a", {0, 1, 0, 0, 1}}, {"b", {0, 1, 1, 0, 1}}, {"c", {0, 1, 2, 0, 1}}}},
        {"equal depths: a new group stacks on the latest item",
         {tile("a", "08:00", "14:00"), tile("b", "08:10", "13:00"), tile("c", "09:00", "12:00")},
         {{"a", {0, 0.5, 0, 0, 2}}, {"b", {0.5, 0.5, 0, 1, 2}}, {"c", {0.5, 0.5, 1, 0, 1}}}},
        {"a zero-length item takes its own column beside a running item",
         {tile("a", "09:00", "10:00"), tile("zero", "09:00", "09:00")},
         {{"a", {0, 0.5, 0, 0, 2}}, {"zero", {0.5, 0.5, 0, 1, 2}}}},
        {"an ended column is reused",
         {tile("a", "09:00", "12:00"), tile("b", "09:10", "09:40"), tile("c", "09:20", "10:00"),
          tile("d", "09:45", "10:30")},
         {{"a", {0, third, 0, 0, 3}},
          {"b", {third, third, 0, 1, 3}},
          {"c", {2 * third, third, 0, 2, 3}},
          {"d", {third, third, 0, 1, 3}}}},
    };
    for (const auto& c : cases) expectPlaced(layoutOf(c.tiles), c.expected, c.rule);
}

TEST(TimedEventLayout, BackdropThenBackgroundThenForegroundEachLaidOutAlone) {
    const std::vector<Tile> tiles = {
        tile("fg", "09:00", "10:00"),
        tile("bg", "09:00", "10:00", kBackground),
        tile("late backdrop", "11:00", "12:00", kBackdrop),
        tile("both", "08:00", "18:00", kBackdrop | kBackground),
        tile("fg2", "09:10", "09:50"),
    };
    const auto placed = layoutOf(tiles);
    EXPECT_EQ(drawingOrder(placed), (std::vector<std::string>{"both", "late backdrop", "bg", "fg", "fg2"}));
    expectPlaced(placed,
                 {{"both", {0, 1, 0, 0, 1}},
                  {"late backdrop", {0, 1, 0, 0, 1}},
                  {"bg", {0, 1, 0, 0, 1}},
                  {"fg", {0, 0.5, 0, 0, 2}},
                  {"fg2", {0.5, 0.5, 0, 1, 2}}},
                 "layers");
}

TEST(TimedEventLayout, EmptyInputGivesEmptyResult) {
    EXPECT_TRUE(layoutOf({}).empty());
    EXPECT_TRUE(TimedEventLayout::place({}).empty());
}

TEST(TimedEventLayout, ReslicingDividesTheGroupSpanAndNeverByZero) {
    const TimedEventLayoutItem<int> source{7, 0.0, 0.5, 2, 4, 0, 2};
    struct Case {
        std::int64_t column, slices;
        double leading, width;
    };
    const Case cases[] = {
        {1, 3, 1.0 / 3.0, 1.0 / 3.0},
        {0, 0, 0.0, 1.0},
        {0, 1, 0.0, 1.0},
        {1, -2, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        const auto r = source.resliced(c.column, c.slices);
        EXPECT_DOUBLE_EQ(r.leading, c.leading) << c.column << "/" << c.slices;
        EXPECT_DOUBLE_EQ(r.width, c.width) << c.column << "/" << c.slices;
        EXPECT_EQ(r.column, c.column);
        EXPECT_EQ(r.columnCount, c.slices);
        EXPECT_EQ(r.depth, 2);
        EXPECT_EQ(r.zOrder, 4);
        EXPECT_EQ(r.item, 7);
    }
    // A second slice of a group whose count was set to 0 stays finite.
    const auto twice = source.resliced(0, 0).resliced(0, 0);
    EXPECT_DOUBLE_EQ(twice.width, 0.0);
    EXPECT_DOUBLE_EQ(twice.leading, 0.0);
}

TEST(TimedEventLayout, SpanIndentsByDepthAndKeepsMinimumWidth) {
    struct Case {
        const char* rule;
        TimedEventLayoutItem<int> item;
        double containerWidth, inset, gap, minimumWidth;
        TimedEventSpan expected;
    };
    const Case cases[] = {
        {"plain", {0, 0.5, 0.5, 0, 0, 1, 2}, 204, 2, 1, 10, {102, 99}},
        {"one level deep", {0, 0.0, 1.0, 1, 0, 0, 1}, 100, 0, 0, 0, {8, 92}},
        {"minimum width", {0, 0.0, 0.1, 2, 0, 0, 1}, 100, 0, 2, 20, {16, 20}},
        {"container narrower than the insets", {0, 0.0, 1.0, 0, 0, 0, 1}, 10, 8, 0, 0, {8, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.item.span(c.containerWidth, c.inset, c.gap, c.minimumWidth), c.expected) << c.rule;
    }
}

TEST(TimedEventLayout, LayoutItemsHashNegativeZeroLikePositiveZero) {
    const TimedEventLayoutItem<int> positive{1, 0.0, 1.0, 0, 0, 0, 1};
    const TimedEventLayoutItem<int> negative{1, -0.0, 1.0, 0, 0, 0, 1};
    EXPECT_EQ(positive, negative);
    EXPECT_EQ(qHash(positive, 3), qHash(negative, 3));
}

}  // namespace
}  // namespace orvu
