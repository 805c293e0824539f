/*
 * Checks when a GridTextCache hands back lines it already holds and when it lays a text out again.
 * The main probe is the measurer's shapingCount(): a test fills the cache, notes the count and
 * asks again, reading an unchanged count as a hit and a higher one as a miss. Asking also marks an
 * entry as recently used, so the order of the layout() calls decides what is evicted next and
 * cannot be shuffled freely. Further blocks cover threads sharing a cache, widths that count as
 * zero, and one-line texts served from an earlier, wider layout.
 */
#include <gtest/gtest.h>

#include "FakeTextMeasurer.h"
#include "OrvuUI/Grid/GridTextCache.h"
#include "OrvuUI/Grid/GridTextLayout.h"

namespace orvu {
namespace {

using test::FakeTextMeasurer;

// The fake font is 6 pt a unit, so at the default 60 pt and two lines "Quarterly planning review"
// becomes "Quarterly " and "planning…": one title covers both a break and a cut.
GridText textOf(const QString& string, double width = 60, QColor color = Qt::black) {
    return GridText{string,
                    FakeTextMeasurer::font(),
                    GridColor(color),
                    QRectF(0, 0, width, 30),
                    2,
                    GridText::Align::leading,
                    false};
}

TEST(GridTextCache, AnUnchangedTextIsLaidOutOnce) {
    auto measurer = std::make_shared<FakeTextMeasurer>();
    GridTextCache cache(measurer);
    const auto first = cache.layout(textOf("Quarterly planning review"));
    const auto shaped = measurer->shapingCount();
    EXPECT_GT(shaped, 0u);

    // None of these changes affects where the text breaks, so they must find the same entry.
    // moveTo and setHeight leave the width at 60.
    GridText moved = textOf("Quarterly planning review");
    moved.rect.moveTo(300, 200);
    moved.rect.setHeight(90);
    moved.align = GridText::Align::center;
    moved.strikethrough = true;
    EXPECT_EQ(cache.layout(moved), first);  // the same stored lines
    EXPECT_EQ(measurer->shapingCount(), shaped);

    // The first request again, once 1 pt narrower and once in another colour. The count is read
    // after both calls, so it speaks for the pair.
    cache.layout(textOf("Quarterly planning review", 59));
    cache.layout(textOf("Quarterly planning review", 60, Qt::red));
    EXPECT_GT(measurer->shapingCount(), shaped);
}

TEST(GridTextCache, ASceneLargerThanTheCacheKeepsItsMostRecentTexts) {
    auto measurer = std::make_shared<FakeTextMeasurer>();
    GridTextCache cache(measurer, 3);
    // Use order, oldest first: a b c, then b c a after the touch, then c a d once "d" needs room.
    for (const char* title : {"a", "b", "c"}) cache.layout(textOf(title));
    cache.layout(textOf("a"));  // touched: now the most recent
    cache.layout(textOf("d"));  // evicts "b", the least recently used
    EXPECT_EQ(cache.size(), 3u);

    const auto shaped = measurer->shapingCount();
    for (const char* title : {"c", "a", "d"}) cache.layout(textOf(title));
    EXPECT_EQ(measurer->shapingCount(), shaped);
    // "b" has to be asked for last: storing it pushes out one of the three kept texts, which would
    // spoil the check above.
    cache.layout(textOf("b"));
    EXPECT_GT(measurer->shapingCount(), shaped);
}

TEST(GridTextCache, TheByteBoundEvictsButKeepsTheNewestEntry) {
    auto measurer = std::make_shared<FakeTextMeasurer>();
    // The limit of 1000 entries is far above the 20 texts, so only the 600 bytes can evict here.
    GridTextCache cache(measurer, 1000, 600);
    for (int i = 0; i < 20; ++i) cache.layout(textOf(QString("Event number %1 of the week").arg(i)));
    EXPECT_LE(cache.bytes(), 600u);
    EXPECT_GE(cache.size(), 1u);
    EXPECT_LT(cache.size(), 20u);

    // One entry outweighs a budget of 1 byte and must stay all the same. "Lunch" is 30 pt wide and
    // fits in 60, hence one line.
    GridTextCache tiny(measurer, 1000, 1);
    const auto lines = tiny.layout(textOf("Lunch"));
    EXPECT_EQ(tiny.size(), 1u);
    EXPECT_EQ(lines->size(), 1);
}

TEST(GridTextCache, ASmallerBudgetLetsTheLeastRecentlyUsedGoAtOnce) {
    auto measurer = std::make_shared<FakeTextMeasurer>();
    GridTextCache cache(measurer);
    for (int i = 0; i < 20; ++i) cache.layout(textOf(QString("Event number %1 of the week").arg(i)));
    const std::size_t all = cache.bytes();
    cache.layout(textOf("Event number 0 of the week"));  // touched: now the most recent
    cache.setMaxBytes(all / 4);
    // Read right after setMaxBytes with no layout() between, so the eviction cannot wait for the
    // next request.
    EXPECT_LE(cache.bytes(), all / 4);
    EXPECT_LT(cache.size(), 20u);

    const auto shaped = measurer->shapingCount();
    // After the touch the use order ran 1, 2, … 19, 0, which makes 19 and 0 the last to go and 1
    // the first.
    for (const int kept : {0, 19}) cache.layout(textOf(QString("Event number %1 of the week").arg(kept)));
    EXPECT_EQ(measurer->shapingCount(), shaped) << "the most recent stay";
    cache.layout(textOf("Event number 1 of the week"));
    EXPECT_GT(measurer->shapingCount(), shaped) << "the oldest went";

    cache.setMaxBytes(0);
    EXPECT_EQ(cache.size(), 1u) << "the newest entry always stays";
}

TEST(GridTextCache, AWindowsTextBudgetIsThreeScreensOfItsPoints) {
    const struct {
        const char* name;
        QSize shown;
        std::size_t bytes;
    } cases[] = {
        {"a large window", QSize(2000, 1200), 3u * 2000 * 1200},
        {"a small window keeps the least", QSize(400, 300), GridTextCache::kMinBytes},
        {"no window keeps the least", QSize(0, 0), GridTextCache::kMinBytes},
        {"a huge window keeps no more than the default", QSize(20000, 20000), GridTextCache::kDefaultMaxBytes},
    };
    // Three bytes a point, held between the two bounds: 2000 x 1200 gives 7,200,000 and stands,
    // 400 x 300 gives 360,000 and is raised, 20000 x 20000 gives 1,200,000,000 and is lowered.
    for (const auto& c : cases) EXPECT_EQ(GridTextCache::bytesFor(c.shown), c.bytes) << c.name;
}

}  // namespace
}  // namespace orvu

#include <atomic>
#include <thread>
#include <vector>

namespace orvu {
namespace {

TEST(GridTextCache, ThreadsSharingABoundedCacheGetTheSameLines) {
    auto measurer = std::make_shared<test::FakeTextMeasurer>();
    // 100 titles compete for 50 places, so entries are evicted and laid out again while other
    // threads ask for them.
    GridTextCache cache(measurer, 50);
    const auto expected = GridTextLayout::layout(*measurer, textOf("Quarterly planning review 7"));
    std::vector<std::thread> threads;
    std::atomic<int> mismatches{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&cache, &mismatches] {
            for (int round = 0; round < 5; ++round)
                for (int i = 0; i < 100; ++i) {
                    // Another thread may evict this entry before its size is read, so the returned
                    // lines must outlive their place in the cache.
                    const auto lines = cache.layout(textOf(QString("Quarterly planning review %1").arg(i)));
                    if (lines->size() != 2) ++mismatches;
                }
        });
    // The workers hold references to `cache` and `mismatches`, so they must end before either is
    // read for the verdict or destroyed.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_LE(cache.size(), 50u);
    EXPECT_EQ(cache.layout(textOf("Quarterly planning review 7"))->at(1).text, expected.at(1).text);
}

}  // namespace
}  // namespace orvu

#include <limits>

namespace orvu {
namespace {

TEST(GridTextCache, WidthsThatLayOutAsZeroShareOneEntry) {
    auto measurer = std::make_shared<test::FakeTextMeasurer>();
    GridTextCache cache(measurer);
    // NaN is unequal even to itself, so a key made of the raw width would never be found again;
    // -0.0 equals 0.0 but has different bits.
    const double widths[] = {
        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -3.0, -0.0, 0.0,
        std::numeric_limits<double>::quiet_NaN()};
    const auto zero = cache.layout(textOf("Lunch", 0));
    const auto shaped = measurer->shapingCount();
    for (const double width : widths) EXPECT_EQ(cache.layout(textOf("Lunch", width)), zero) << width;
    EXPECT_EQ(measurer->shapingCount(), shaped);
    EXPECT_EQ(cache.size(), 1u);
}

}  // namespace
}  // namespace orvu

namespace orvu {
namespace {

GridText oneLineOf(const QString& string, double width, QColor color = Qt::black) {
    GridText text = textOf(string, width, color);
    text.lines = 1;
    return text;
}

// Lines as text and width, to compare a cached layout with a fresh one.
QList<std::pair<QString, double>> shown(const QList<GridTextLine>& lines) {
    QList<std::pair<QString, double>> result;
    for (const GridTextLine& line : lines) result.append({line.text, line.width});
    return result;
}

TEST(GridTextCache, AOneLineTextReusesTheWholeLineOfAnEarlierLayoutWhenItFits) {
    auto measurer = std::make_shared<FakeTextMeasurer>();
    const FakeTextMeasurer fresh;  // lays out the expected lines
    GridTextCache cache(measurer);
    // Far wider than the text, so the whole line is stored uncut; the colour differs from those
    // asked for below.
    const auto measured = cache.layout(oneLineOf("Budget sync", 1e6, Qt::transparent));  // 66 pt
    const auto shaped = measurer->shapingCount();

    struct Case {
        double width;
        QColor color;
    };
    // 66 fits exactly, and 65.995 still takes the 66 pt line because of the 0.01 tolerance.
    for (const Case& c : {Case{66, Qt::red}, Case{65.995, Qt::blue}, Case{200, Qt::black}}) {
        const auto lines = cache.layout(oneLineOf("Budget sync", c.width, c.color));
        EXPECT_EQ(lines, measured) << c.width;
        EXPECT_EQ(shown(*lines), shown(GridTextLayout::layout(fresh, oneLineOf("Budget sync", c.width))))
            << c.width;
    }
    EXPECT_EQ(measurer->shapingCount(), shaped);

    // Too narrow for the whole line: laid out and cut as always.
    const auto cut = cache.layout(oneLineOf("Budget sync", 40));
    // 40 pt hold six units, so the cut is "Budge…" at 36 pt; "Budget…" would need 42.
    EXPECT_GT(measurer->shapingCount(), shaped);
    EXPECT_EQ(shown(*cut), shown(GridTextLayout::layout(fresh, oneLineOf("Budget sync", 40))));
    EXPECT_TRUE(cut->first().text.endsWith(TextMeasurer::kEllipsis));

    // Another font or a two-line text has lines of its own.
    auto before = measurer->shapingCount();
    GridText bigger = oneLineOf("Budget sync", 200);
    bigger.font = FakeTextMeasurer::font(QFont(QStringLiteral("Fake"), 20));
    cache.layout(bigger);
    EXPECT_GT(measurer->shapingCount(), before);
    before = measurer->shapingCount();
    cache.layout(textOf("Budget sync", 200));
    EXPECT_GT(measurer->shapingCount(), before);
}

TEST(GridTextCache, AnEvictedWholeLineIsNoLongerReused) {
    auto measurer = std::make_shared<FakeTextMeasurer>();
    GridTextCache cache(measurer, 2);
    cache.layout(oneLineOf("Lunch", 1e6));
    cache.layout(oneLineOf("Standup", 1e6));
    cache.layout(oneLineOf("Budget sync", 1e6));  // evicts "Lunch"
    const auto shaped = measurer->shapingCount();
    EXPECT_EQ(cache.layout(oneLineOf("Lunch", 100))->first().text, "Lunch");
    // Exactly one more shaping: what remembers the whole line must go with its entry, and 30 pt
    // fit in 100 without a cut.
    EXPECT_EQ(measurer->shapingCount(), shaped + 1);
    EXPECT_LE(cache.size(), 2u);
}

}  // namespace
}  // namespace orvu
