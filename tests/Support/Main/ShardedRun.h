#pragma once

// ctest runs each test program as a few processes, each given its share of
// the cases through GoogleTest's GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX.
// GoogleTest has picked this process's cases when the program starts; the
// variables then go, so a test that runs this program again as a child (with
// a filter of one case) runs that case rather than the child's share of it.

#include <gtest/gtest.h>

#include <cstdlib>

namespace orvu::test {

class ForgetShardAfterFiltering : public ::testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
    }
};

}  // namespace orvu::test
