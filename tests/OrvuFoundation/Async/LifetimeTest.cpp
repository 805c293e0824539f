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

}  // namespace
}  // namespace orvu
