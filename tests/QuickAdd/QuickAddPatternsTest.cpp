/*
 * Checks that the whole pattern table compiles, that it is compiled once and away from the GUI
 * thread, and that a search stopped by its limit counts as a miss. The process-wide table from
 * shared() is used for contents and thread races. Separate Loader objects, each given a predicate
 * that tells whether the calling thread is the GUI thread, start with their own compile count.
 */
#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <thread>
#include <vector>

#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"

namespace orvu {
namespace {

TEST(QuickAddPatterns, EveryPatternCompiles) {
    const QuickAddPatterns& patterns = QuickAddPatterns::shared();
    EXPECT_TRUE(patterns.refused().isEmpty()) << "ICU refuses:\n" << patterns.refused().join(u'\n').toStdString();
    EXPECT_EQ(patterns.patternCount(), QuickAddPatterns::patternTexts().size());
    // The word lists are compiled too, each word escaped: "stand-up" and "c++"-like words stay literal.
    EXPECT_GT(patterns.count(QuickAddPatterns::List::relationPhrases), 50);
    // An exact count, so adding or removing an entry of this list means changing the number here
    // too.
    EXPECT_EQ(patterns.count(QuickAddPatterns::List::titleRemovals), 47);
}

TEST(QuickAddPatterns, TheProcessTableIsCompiledOnceHoweverManyThreadsAsk) {
    std::vector<const QuickAddPatterns*> seen(8, nullptr);
    std::vector<std::thread> threads;
    // The vector has its full size before any thread starts and each thread writes only its own
    // slot, so no lock is needed; the joins come before the first read.
    for (size_t index = 0; index < seen.size(); ++index)
        threads.emplace_back([&seen, index] { seen[index] = &QuickAddPatterns::shared(); });
    for (std::thread& thread : threads) thread.join();
    for (const QuickAddPatterns* table : seen) EXPECT_EQ(table, &QuickAddPatterns::shared());
    EXPECT_EQ(QuickAddPatterns::sharedCompileCount(), 1);
}

TEST(QuickAddPatterns, TheGuiThreadWaitsForAWorkerInsteadOfCompiling) {
    const std::thread::id gui = std::this_thread::get_id();
    // The predicate is true for this thread, so get() has to leave the compiling to another thread
    // and return only when the table is ready.
    QuickAddPatterns::Loader loader([gui] { return std::this_thread::get_id() == gui; });
    const QuickAddPatterns& table = loader.get();
    ASSERT_TRUE(loader.compiledOn().has_value());
    EXPECT_NE(*loader.compiledOn(), gui);
    EXPECT_EQ(&loader.get(), &table);
    EXPECT_EQ(loader.compileCount(), 1);
}

TEST(QuickAddPatterns, AWarmUpOnAWorkerIsTheTableLaterCallersGet) {
    QuickAddPatterns::Loader loader([] { return false; });
    loader.warmUp();
    loader.warmUp();
    const QuickAddPatterns& table = loader.get();
    EXPECT_EQ(&loader.get(), &table);
    EXPECT_EQ(loader.compileCount(), 1);
    EXPECT_NE(*loader.compiledOn(), std::this_thread::get_id());
}

TEST(QuickAddPatterns, ASearchCutByTheTimeLimitFindsNothingAndIsCounted) {
    // A limit of one unit: a search that tries the place pattern at every word runs out.
    const QuickAddPatterns tight(RegexLimits{1, 0});
    // The text is 300,000 characters long, and limitHits() is what tells a search that was cut off
    // from an honest miss.
    const QString text = QStringLiteral("at ").repeated(100000);
    EXPECT_FALSE(tight.first(QuickAddPatterns::Id::place, text).has_value());
    EXPECT_GT(tight.limitHits(), 0);
}

}  // namespace
}  // namespace orvu
