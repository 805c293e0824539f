#include <gtest/gtest.h>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/GoogleRestTestHarness.h"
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

TEST(GoogleServiceHosts, PlainHttpIsTakenOnlyForALoopbackAddress) {
    struct Case {
        const char* value;
        const char* expected;
    };
    const Case cases[] = {
        {"http://calendar.example.test", "https://www.googleapis.com"},
        {"http://www.googleapis.com:80", "https://www.googleapis.com"},
        {"http://localhost:8123", "https://www.googleapis.com"},
        {"http://10.0.0.7:8123", "https://www.googleapis.com"},
        {"http://127.0.0.1:8123", "http://127.0.0.1:8123"},
        {"http://[::1]:8123", "http://[::1]:8123"},
        {"https://calendar.example.test", "https://calendar.example.test"},
    };
    for (const Case& c : cases) {
        auto defaults = UserDefaults::inMemory();
        defaults->set(GoogleServiceHosts::kCalendarKey, QString::fromLatin1(c.value));
        EXPECT_EQ(GoogleServiceHosts::fromDefaults(*defaults).calendar.toString(), c.expected) << c.value;
    }
}

TEST(GoogleServiceHosts, ARefusedValueIsLoggedOnceWithItsReasonAndWithoutItsSecrets) {
    test::LogCapture log;
    auto defaults = UserDefaults::inMemory();
    defaults->set(GoogleServiceHosts::kPeopleKey,
                  QStringLiteral("http://ada:hunter2@people.example.test/?key=k3y"));
    for (int read = 0; read < 3; ++read) GoogleServiceHosts::fromDefaults(*defaults);

    std::vector<std::string> refusals;
    for (const auto& line : log.lines)
        if (line.text.find("google.host.people") != std::string::npos) refusals.push_back(line.text);
    ASSERT_EQ(refusals.size(), 1u) << "logged once however often the hosts are read";
    EXPECT_NE(refusals.front().find("http://people.example.test"), std::string::npos) << refusals.front();
    EXPECT_NE(refusals.front().find("using https://people.googleapis.com"), std::string::npos)
        << refusals.front();
    EXPECT_EQ(refusals.front().find("hunter2"), std::string::npos) << refusals.front();
    EXPECT_EQ(refusals.front().find("k3y"), std::string::npos) << refusals.front();
}

}  // namespace
}  // namespace orvu
