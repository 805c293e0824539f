/*
 * Checks that Google's calendar settings seed the local preferences once, only after the settings
 * scope was granted, with the seeding account's address kept as the marker that it has been done.
 */
#include "OrvuCore/Preferences/GoogleCalendarSettings.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "RepositoryTest.h"

namespace orvu::test {
namespace {

class CalendarRepositorySettingsSeedTest : public RepositoryTest {
protected:
    std::vector<RecordedRequest> settingsRequests() {
        return google.server().requests("GET", FakeGoogleCalendar::kSettingsPath);
    }
    void grantSettingsScope() {
        GrantedScopeStore(m_defaults, &center).save(CalendarRepository::kCalendarSettingsScope, "a@x");
    }
    // Separate from m_defaults, which holds the granted scopes, so the tests see just what seeding
    // writes.
    std::shared_ptr<UserDefaults> preferences = UserDefaults::inMemory();
};

TEST_F(CalendarRepositorySettingsSeedTest, WithoutTheSettingsScopeNothingIsAskedAndTheNextCycleTriesAgain) {
    EXPECT_FALSE(drive(repository->seedPreferencesFromGoogleIfNeeded(preferences)));
    EXPECT_TRUE(settingsRequests().empty());
    // The marker stays unset, so a later call can still seed once the scope is there.
    EXPECT_FALSE(preferences->contains(GoogleAlignedPreference::seededFromAccount));
    EXPECT_THROW(drive(repository->fetchGoogleCalendarSettings("a@x")), AppError);
}

TEST_F(CalendarRepositorySettingsSeedTest, TheFirstAccountsSettingsSeedTheDefaultsOnce) {
    grantSettingsScope();
    calendars.setSetting("format24HourTime", "true");
    preferences->set(GoogleAlignedPreference::seededFromAccount, QString());  // empty counts as not seeded
    EXPECT_TRUE(drive(repository->seedPreferencesFromGoogleIfNeeded(preferences)));
    EXPECT_EQ(preferences->string(GoogleAlignedPreference::seededFromAccount), std::optional<QString>("a@x"));
    EXPECT_EQ(settingsRequests().size(), 1u);
    // The marker already names a@x, so switching to another account neither seeds again nor asks
    // Google for its settings.
    accounts->list = {"b@x"};
    EXPECT_FALSE(drive(repository->seedPreferencesFromGoogleIfNeeded(preferences)));
    EXPECT_EQ(settingsRequests().size(), 1u);
    accounts->list.clear();
    EXPECT_EQ(repository->defaultAccountEmail(), std::nullopt);
}

}  // namespace
}  // namespace orvu::test
