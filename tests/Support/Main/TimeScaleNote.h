#pragma once

// Names the suite's time scale next to a test's first failure, so every
// failure that came from a wait giving up (a signal spy's, a process's) says
// which safety nets it ran under.

#include <gtest/gtest.h>

#include <iostream>

#include "Support/WaitLimits.h"

namespace orvu::test {

class TimeScaleNote : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { m_noted = false; }
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (!result.failed() || m_noted) return;
        m_noted = true;
        std::cout << "(real-time limits of this run × " << kTimeScaleVariable << " " << timeScale() << ")"
                  << std::endl;
    }

private:
    bool m_noted = false;
};

}  // namespace orvu::test
