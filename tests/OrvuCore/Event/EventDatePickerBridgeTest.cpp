#include <gtest/gtest.h>

#include <cmath>

#include "OrvuCore/Event/EventDatePickerBridge.h"

namespace orvu {
namespace {

TimeZone zone(const char* identifier) {
    return *TimeZone::named(identifier);
}

Date utc(int hour, int minute = 0) {
    // 2026-04-23 in UTC
    return Date::fromUnixSeconds(1776902400.0 + hour * 3600 + minute * 60);
}

TEST(EventDatePickerBridge, PickerShowsTheEventsWallClockInTheDeviceZone) {
    const TimeZone warsaw = zone("Europe/Warsaw");
    const TimeZone newYork = zone("America/New_York");

    // 13:00 in Warsaw is 11:00 UTC; 13:00 in New York is 17:00 UTC.
    EXPECT_EQ(EventDatePickerBridge::pickerDate(utc(11), warsaw, newYork), utc(17));
    // The user moves the picker to 14:00 New York time: the event starts 14:00 Warsaw time.
    EXPECT_EQ(EventDatePickerBridge::eventDate(utc(18), warsaw, newYork), utc(12));
}

TEST(EventDatePickerBridge, SameZonesGiveBackTheEventInstantWithItsFractions) {
    struct Case {
        const char* eventZone;
        const char* deviceZone;
        double unixSeconds;
    };
    const Case cases[] = {
        {"Europe/Warsaw", "Europe/Warsaw", 1776942000.25},
        {"Europe/Warsaw", "Europe/Warsaw", 1774746000.0},  // 2026-03-29 01:00 UTC, just after the gap
        {"America/New_York", "America/New_York", 1776942037.5},
        {"Asia/Kolkata", "Europe/Warsaw", 1776942007.75},
        {"Europe/Warsaw", "Asia/Kolkata", 1776942059.125},
    };
    for (const auto& c : cases) {
        const TimeZone event = zone(c.eventZone);
        const TimeZone device = zone(c.deviceZone);
        const Date stored = Date::fromUnixSeconds(c.unixSeconds);
        const Date shown = EventDatePickerBridge::pickerDate(stored, event, device);
        EXPECT_EQ(EventDatePickerBridge::eventDate(shown, event, device), stored)
            << c.eventZone << " " << c.deviceZone;
        // Seconds and fractions of a second are part of the wall clock that carries over.
        const double fraction = c.unixSeconds - std::floor(c.unixSeconds / 60) * 60;
        EXPECT_DOUBLE_EQ(shown.unixSeconds() - std::floor(shown.unixSeconds() / 60) * 60, fraction);
    }
}

}  // namespace
}  // namespace orvu
