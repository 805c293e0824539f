/*
 * Shared sample data for the tile tests: a guest, a one-hour event with fixed dates, and a fixture
 * whose preferences live in memory. The fixture installs its store as the process-wide standard
 * one, so code that reads preferences by itself sees the test's aliases.
 */
#pragma once

#include <gtest/gtest.h>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Tiles/CalendarEventAttendeeSnapshot.h"

namespace orvu::tile_test {

inline CalendarEventAttendeeSnapshot guest(const QString& email, std::optional<QString> reply = std::nullopt,
                                           bool organizer = false) {
    return {email, std::nullopt, std::move(reply), organizer};
}

inline Event::Init eventInit(const QString& id = "cal__e1") {
    Event::Init init;
    init.id = id;
    init.calendarID = "cal";
    init.title = "Planning";
    init.startDate = Date(800'000'000);
    init.endDate = Date(800'003'600);
    init.lastModified = Date(799'000'000);
    return init;
}

// Fresh in-memory standard preferences per test, with "me@work.com" holding
// the alias "me@old-work.com".
class TileDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_defaults = UserDefaults::inMemory();
        UserDefaults::setStandardForTesting(m_defaults);
        AccountAliasStore::setAliases({"me@old-work.com"}, "me@work.com", *m_defaults);
    }
    // GoogleTest runs this even after a fatal failure in the test body, so one test's store does
    // not stay installed for the next.
    void TearDown() override { UserDefaults::setStandardForTesting(nullptr); }

    std::shared_ptr<UserDefaults> m_defaults;
    const QStringList m_accounts{"me@work.com"};
};

}  // namespace orvu::tile_test
