#include <gtest/gtest.h>

#include "Support/Coro.h"
#include "orvu_Calendar/Notifications/TravelTimeEstimator.h"

namespace orvu {
namespace {

TEST(TravelTimeEstimator, DesktopDefaultHasNoEstimateForAnyPlace) {
    TravelTimeEstimator estimator;
    for (const char* place : {"", "Main Street 1, Warsaw", "https://meet.google.com/abc"})
        EXPECT_FALSE(test::run(estimator.estimate(QString::fromLatin1(place)))) << place;
}

}  // namespace
}  // namespace orvu
