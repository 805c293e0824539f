// The main() of every test program: a QCoreApplication (so coroutines,
// timers and network replies have an event loop to run on), then GoogleTest
// and GoogleMock with their command-line flags.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

#include "../EnglishTable.h"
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
    // Every program of Orvu's reads its English texts about a count from
    // the English table, which the language step installs at launch.
    const orvu::test::EnglishTable english;
    return RUN_ALL_TESTS();
}
