/*
 * Gives the event tests a small ready-made event, a guest builder and a fixture that installs an
 * in-memory preference store, so that stored settings never come from the machine or an earlier
 * test.
 */
#pragma once

#include <gtest/gtest.h>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu::event_test {

// The event lasts one hour: 800,003,600 - 800,000,000 = 3,600 seconds. Type, zone and rule are not
// set here; tests that need them add them.
inline Event::Init baseInit(const QString& id = "cal__e1") {
    Event::Init init;
    init.id = id;
    init.calendarID = "cal";
    init.title = "Planning";
    init.startDate = Date(800'000'000);
    init.endDate = Date(800'003'600);
    init.lastModified = Date(799'000'000);
    return init;
}

// An omitted organizer or self flag stays absent, which is not the same as false.
inline Event::Attendee guest(const QString& email, std::optional<QString> reply = std::nullopt,
                             std::optional<bool> organizer = std::nullopt,
                             std::optional<bool> self = std::nullopt) {
    return Event::Attendee(email, std::nullopt, std::nullopt, std::move(reply), organizer, std::nullopt,
                           std::nullopt, self);
}

// Each test gets fresh in-memory standard preferences.
class EventRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture keeps its own handle to the installed store, so a test can inspect or damage
        // the entries the event code uses.
        m_defaults = UserDefaults::inMemory();
        UserDefaults::setStandardForTesting(m_defaults);
    }
    void TearDown() override { UserDefaults::setStandardForTesting(nullptr); }

    std::shared_ptr<UserDefaults> m_defaults;
};

}  // namespace orvu::event_test
