#include <gtest/gtest.h>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/GoogleServiceHosts.h"

namespace orvu {
namespace {

TEST(GoogleServiceHosts, SettingsOverrideOriginsAndBadValuesKeepTheDefault) {
    auto defaults = UserDefaults::inMemory();
    defaults->set(GoogleServiceHosts::kCalendarKey, QStringLiteral("http://127.0.0.1:8123/"));
    defaults->set(GoogleServiceHosts::kTasksKey, QStringLiteral("http://127.0.0.1:8123/tasks/v1"));
    defaults->set(GoogleServiceHosts::kPeopleKey, QStringLiteral("file:///etc"));
    defaults->set(GoogleServiceHosts::kDirectoryKey, QStringLiteral("https://user:pw@admin.example"));

    const auto hosts = GoogleServiceHosts::fromDefaults(*defaults);
    EXPECT_EQ(hosts.calendar.toString(), "http://127.0.0.1:8123");
    EXPECT_EQ(hosts.tasks.toString(), "https://tasks.googleapis.com");
    EXPECT_EQ(hosts.people.toString(), "https://people.googleapis.com");
    EXPECT_EQ(hosts.directory.toString(), "https://admin.googleapis.com");
    EXPECT_EQ(GoogleServiceHosts::fromDefaults(*UserDefaults::inMemory()).calendar.toString(),
              "https://www.googleapis.com");
}

}  // namespace
}  // namespace orvu
