/*
 * Shared helpers for the editor and chart tests: calendars with a fixed zone and US English
 * locale, instants built from wall-clock parts, attendees, and a fixture that makes events. The
 * fixture swaps the process-wide standard preferences for an in-memory set before a test and
 * removes it afterwards, so a derived fixture that overrides either step must call the one here.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu::editor_test {

// The zone lookup is dereferenced without a check, so pass only names that the time zone database
// knows.
inline GregorianCalendar calendarIn(const QString& zone) {
    return GregorianCalendar(*TimeZone::named(zone), QStringLiteral("en_US"));
}

// The instant of a wall-clock time in `calendar`.
inline Date at(const GregorianCalendar& calendar, int year, int month, int day, int hour = 0, int minute = 0,
               int second = 0) {
    DateComponents parts;
    parts.year = year;
    parts.month = month;
    parts.day = day;
    parts.hour = hour;
    parts.minute = minute;
    parts.second = second;
    return *calendar.date(parts);
}

// Only address, organizer flag and reply can be set; the other attendee fields stay absent.
inline Event::Attendee guest(const QString& email, std::optional<bool> organizer = std::nullopt,
                             std::optional<QString> reply = std::nullopt) {
    return Event::Attendee(email, std::nullopt, std::nullopt, std::move(reply), organizer, std::nullopt,
                           std::nullopt, std::nullopt);
}

// Events in no store; the event model's zone overrides go to fresh in-memory
// standard preferences for each test.
class EventFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_defaults = UserDefaults::inMemory();
        UserDefaults::setStandardForTesting(m_defaults);
    }
    void TearDown() override { UserDefaults::setStandardForTesting(nullptr); }

    static std::unique_ptr<Event> makeEvent(const QString& title = QStringLiteral("Planning"),
                                            const QString& googleEventID = QStringLiteral("e1"),
                                            const QString& calendarID = QStringLiteral("team@example.com")) {
        Event::Init init;
        init.id = calendarID + QStringLiteral("__") + googleEventID;
        init.googleEventID = googleEventID;
        init.calendarID = calendarID;
        init.title = title;
        init.startDate = Date(800'000'000);
        init.endDate = Date(800'003'600);
        init.lastModified = Date(799'000'000);
        return std::make_unique<Event>(init);
    }

    std::shared_ptr<UserDefaults> m_defaults;
};

}  // namespace orvu::editor_test
