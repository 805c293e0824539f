// The main() of every test program: a QCoreApplication (so coroutines,
// timers and network replies have an event loop to run on), then GoogleTest
// and GoogleMock with their command-line flags.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

#include "QuietServersWhenABodyEnds.h"
#include "ShardedRun.h"
#include "TimeScaleNote.h"

int main(int argc, char** argv) {
    // GoogleTest removes its own flags first, so Qt sees the remaining ones.
    ::testing::InitGoogleMock(&argc, argv);
    QCoreApplication app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new orvu::test::ForgetShardAfterFiltering);
    ::testing::UnitTest::GetInstance()->listeners().Append(new orvu::test::TimeScaleNote);
    ::testing::UnitTest::GetInstance()->listeners().Append(new orvu::test::QuietServersWhenABodyEnds);
    return RUN_ALL_TESTS();
}
