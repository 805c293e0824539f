#pragma once

// A fatal failure ends the test's body before its locals' users have ended:
// the test servers stop calling guards and handlers that may read them, and
// answer again when the next test starts (Support/TestServersQuiet.h).

#include <gtest/gtest.h>

#include "Support/TestServersQuiet.h"

namespace orvu::test {

class QuietServersWhenABodyEnds : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { wakeTestServers(); }
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (result.fatally_failed()) quietTestServers();
    }
};

}  // namespace orvu::test
