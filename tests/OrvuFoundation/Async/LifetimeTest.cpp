#include <gtest/gtest.h>

#include <optional>

#include "OrvuFoundation/Async/Lifetime.h"

namespace orvu {
namespace {

// A reload's watch ends when a newer reload renews it and, like every watch,
// when the owner's lifetime ends; a renewal after that answers an ended one.
TEST(Lifetime, ALatestWatchEndsWithTheNextRenewalAndWithTheLifetime) {
    std::optional<Lifetime> lifetime(std::in_place);
    Lifetime::Latest loads(*lifetime);
    const Lifetime::Watch owner = lifetime->watch();

    const Lifetime::Watch first = loads.renew();
    EXPECT_TRUE(first);
    const Lifetime::Watch second = loads.renew();
    EXPECT_FALSE(first) << "superseded";
    EXPECT_TRUE(first.token().isCancelled()) << "its waits end too";
    EXPECT_TRUE(second);
    EXPECT_TRUE(owner) << "a renewal ends no other work of the owner";

    lifetime.reset();
    EXPECT_FALSE(second);
    EXPECT_TRUE(second.token().isCancelled());
    EXPECT_FALSE(loads.renew()) << "the owner has gone";

    Lifetime another;
    std::optional<Lifetime::Watch> last;
    {
        Lifetime::Latest going(another);
        last = going.renew();
    }
    EXPECT_FALSE(*last) << "the Latest's going ends its last watch";
    EXPECT_TRUE(another.watch()) << "and leaves the lifetime";
}

// Work that waits for the next renewal takes current(): the renewal ends it,
// and what wakes inside the renewal and looks again finds the next watch,
// still running. The lifetime's end ends it as well.
TEST(Lifetime, ACurrentWatchEndsWithTheNextRenewalWhichLeavesTheNextOneRunning) {
    std::optional<Lifetime> lifetime(std::in_place);
    Lifetime::Latest sends(*lifetime);
    const Lifetime::Watch waiting = sends.current();
    EXPECT_TRUE(waiting) << "a fresh Latest has a run to wait on";
    std::optional<Lifetime::Watch> again;
    waiting.token().onCancel([&] { again = sends.current(); });
    const Lifetime::Watch next = sends.renew();
    EXPECT_FALSE(waiting);
    EXPECT_TRUE(next);
    ASSERT_TRUE(again);
    EXPECT_TRUE(*again) << "woken inside the renewal, it waits on the next run";
    EXPECT_TRUE(sends.current());
    lifetime.reset();
    EXPECT_FALSE(*again);
    EXPECT_FALSE(sends.current());
}

}  // namespace
}  // namespace orvu
