/*
 * Follows Google Calendar's settings from raw strings to local preferences. The constructor parses
 * key and value pairs into optional fields, defaults() maps the fields that are present to local
 * keys, and apply() writes them along with the account they came from. Absent or unusable values
 * drop out on the way, so they don't replace a local preference with a guess.
 */
#include "OrvuCore/Preferences/GoogleCalendarSettingsSeed.h"

#include <gtest/gtest.h>

namespace orvu {
namespace {

TEST(GoogleCalendarSettings, ReadsFlagsStrictlyAndIgnoresUnreadableNumbers) {
    // For flags, only the exact text "true" is true: "TRUE" and "1" both read as false. An
    // unreadable number or an empty time zone becomes no value, and an unknown key is ignored.
    const GoogleCalendarSettings settings({{"weekStart", "1"},
                                           {"format24HourTime", "TRUE"},
                                           {"defaultEventLength", "forty"},
                                           {"hideWeekends", "1"},
                                           {"showDeclinedEvents", "true"},
                                           {"timezone", ""},
                                           {"somethingNew", "x"}});
    EXPECT_EQ(settings.weekStart, 1);
    EXPECT_EQ(settings.format24HourTime, false);
    EXPECT_EQ(settings.defaultEventLength, std::nullopt);
    EXPECT_EQ(settings.hideWeekends, false);
    EXPECT_EQ(settings.showDeclinedEvents, true);
    EXPECT_EQ(settings.timezone, std::nullopt);
    EXPECT_EQ(GoogleCalendarSettings(std::map<QString, QString>{}), GoogleCalendarSettings());
}

TEST(GoogleCalendarSettingsSeed, MapsGoogleSettingsOntoLocalPreferences) {
    const GoogleCalendarSettings settings({{"weekStart", "1"},
                                           {"format24HourTime", "true"},
                                           {"defaultEventLength", "40"},
                                           {"hideWeekends", "false"},
                                           {"hideInvitations", "true"}});
    // Values are translated, not copied. Google's week start 1 becomes 2 because the local
    // numbering begins with Sunday as 1. 40 minutes becomes 45, weekends not hidden means 7 days,
    // and hideInvitations is inverted into showPendingInvitations.
    EXPECT_EQ(GoogleCalendarSettingsSeed::defaults(settings),
              (std::map<QString, QVariant>{{"weekStartDay", qint64(2)},
                                           {"timeFormat", QStringLiteral("24h")},
                                           {"defaultEventDurationMinutes", qint64(45)},
                                           {"weekViewDays", qint64(7)},
                                           {"showPendingInvitations", false}}));
    // A week start of 6 has no local counterpart, so no preference is produced and the user's own
    // setting is left alone.
    EXPECT_TRUE(GoogleCalendarSettingsSeed::defaults(GoogleCalendarSettings(std::map<QString, QString>{{"weekStart", "6"}})).empty());
}

TEST(GoogleCalendarSettingsSeed, NearestDurationBreaksTiesTowardsTheLongerLength) {
    // 20 lies exactly between 15 and 25 and goes to 25. Values beyond the choices stop at the
    // ends: 0 and -10 give 15, and 240 gives 90.
    const std::pair<qint64, qint64> cases[] = {{20, 25}, {55, 60}, {0, 15}, {-10, 15}, {240, 90}, {40, 45}, {30, 30}};
    for (const auto& [google, expected] : cases)
        EXPECT_EQ(GoogleCalendarSettingsSeed::nearestDuration(google), expected) << google;
}

TEST(GoogleCalendarSettingsSeed, ApplyWithoutOverwritingKeepsExistingValuesButRecordsTheSource) {
    auto defaults = UserDefaults::inMemory();
    // Google's 0 would map to 1, so a value still at 2 after the first apply shows that it was not
    // overwritten.
    defaults->set(QStringLiteral("weekStartDay"), qint64(2));
    const GoogleCalendarSettings settings({{"weekStart", "0"}, {"autoAddHangouts", "true"}});
    GoogleCalendarSettingsSeed::apply(settings, QStringLiteral("Jane@Work.com"), *defaults, false);
    EXPECT_EQ(defaults->integer(QStringLiteral("weekStartDay")), 2);
    EXPECT_EQ(defaults->boolean(QStringLiteral("addMeetToNewEvents")), true);
    // The time zone and the source account are recorded even when overwriting is off. A missing
    // time zone is written as an empty string.
    EXPECT_EQ(defaults->string(QStringLiteral("googleCalendarTimezone")), QString());
    EXPECT_EQ(defaults->string(QStringLiteral("googleSettingsSeededFromAccount")), QStringLiteral("Jane@Work.com"));

    GoogleCalendarSettingsSeed::apply(GoogleCalendarSettings(std::map<QString, QString>{{"weekStart", "0"}, {"timezone", "Europe/Warsaw"}}),
                                      QStringLiteral("jane@work.com"), *defaults, true);
    // With overwriting on, the earlier 2 gives way to Google's Sunday.
    EXPECT_EQ(defaults->integer(QStringLiteral("weekStartDay")), 1);
    EXPECT_EQ(defaults->string(QStringLiteral("googleCalendarTimezone")), QStringLiteral("Europe/Warsaw"));

    auto empty = UserDefaults::inMemory();
    GoogleCalendarSettingsSeed::apply(GoogleCalendarSettings(), QStringLiteral("a@b.c"), *empty, false);
    // Settings without values still leave these two keys, and no others, so an empty reply can't
    // fill in preferences.
    EXPECT_EQ(empty->snapshot().keys(),
              (QStringList{QStringLiteral("googleCalendarTimezone"), QStringLiteral("googleSettingsSeededFromAccount")}));
}

}  // namespace
}  // namespace orvu
