/*
 * Compares what SymbolCache hands out with what SymbolRenderer draws directly, under concurrent
 * use, and checks that unusable sizes give nothing. The threads store their answers in
 * name-then-size order, and the main thread walks the same order with a running index once they
 * have finished.
 */
#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <thread>
#include <vector>

#include "OrvuUI/Symbols/SymbolCache.h"
#include "OrvuUI/Symbols/SymbolRenderer.h"

namespace orvu {
namespace {

// Eight threads ask one cache at once for the same symbols (and one unknown
// name); every answer equals a fresh render, and bitmaps handed out stay
// readable on their threads after the cache is gone.
TEST(SymbolCache, ThreadsAskingAtOnceGetEqualSharedRenders) {
    const QStringList names = {"video.fill",        "arrow.2.squarepath", "moon.fill",
                               "person.fill.xmark", "wifi.slash",         "no.such.symbol"};
    const double sizes[] = {9, 11.5, 14};
    constexpr int kThreads = 8;

    // Sized before the threads start, so the outer vector never reallocates and each thread
    // appends only to its own slot without a lock.
    std::vector<std::vector<std::optional<SymbolBitmap>>> answers(kThreads);
    {
        SymbolCache cache(2.0);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            // The thread number is captured by value because the loop goes on changing t while the
            // thread runs.
            threads.emplace_back([&, t] {
                for (int round = 0; round < 3; ++round)
                    for (const QString& name : names)
                        for (const double size : sizes) {
                            auto bitmap = cache.symbol(name, size);
                            // Only the last round is kept, which leaves 6 names times 3 sizes, 18
                            // answers per thread. "moon.fill" at 11.5 sits at 2 * 3 + 1 = 7.
                            if (round == 2) answers[t].push_back(std::move(bitmap));
                        }
            });
        }
        // The threads use the cache by reference, so they must end before this block destroys it.
        for (auto& thread : threads) thread.join();
    }

    std::size_t index = 0;
    for (const QString& name : names) {
        for (const double size : sizes) {
            const auto expected = SymbolRenderer::render(name, size, 2.0);
            for (int t = 0; t < kThreads; ++t) {
                const auto& answer = answers[t][index];
                ASSERT_EQ(answer.has_value(), expected.has_value()) << name.toStdString() << " " << size;
                if (!expected) continue;
                EXPECT_EQ(answer->image, expected->image) << name.toStdString() << " " << size;
                EXPECT_EQ(answer->size, expected->size);
                EXPECT_EQ(answer->alignmentRect, expected->alignmentRect);
            }
            ++index;
        }
    }
}

// NaN is not equal to itself, so as a key it could not be found again. The last check shows that
// the cache still answers after refusing two sizes.
TEST(SymbolCache, SizesThatAreNotNumbersGiveNoSymbol) {
    SymbolCache cache(1.0);
    EXPECT_FALSE(cache.symbol(u"moon.fill", std::numeric_limits<double>::quiet_NaN()).has_value());
    EXPECT_FALSE(cache.symbol(u"moon.fill", std::numeric_limits<double>::infinity()).has_value());
    EXPECT_TRUE(cache.symbol(u"moon.fill", 12).has_value());
}

}  // namespace
}  // namespace orvu
