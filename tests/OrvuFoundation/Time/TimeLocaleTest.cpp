#include <gtest/gtest.h>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeLocale.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {
namespace {

TEST(TimeLocale, TheTimeCategoryDecidesTheLocaleOfFormatsAndWeeks) {
    struct Case {
        const char* all;
        const char* time;
        const char* language;
        const char* expected;
        int firstWeekday;
    };
    const Case cases[] = {
        {nullptr, "de_DE.UTF-8", "en_US.UTF-8", "de_DE", 2},
        {nullptr, "en_GB.UTF-8@euro", "en_US.UTF-8", "en_GB", 2},
        {nullptr, nullptr, "en_US.UTF-8", "en_US", 1},
        {"en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", "en_US", 1},
        {nullptr, "C.UTF-8", "de_DE.UTF-8", "en_US_POSIX", 1},
    };
    const char* const names[] = {"LC_ALL", "LC_TIME", "LANG"};
    std::vector<std::pair<QByteArray, bool>> saved;
    for (const char* name : names) saved.push_back({qgetenv(name), qEnvironmentVariableIsSet(name)});
    setCurrentLocaleForTesting(std::nullopt);
    for (const Case& c : cases) {
        const char* values[] = {c.all, c.time, c.language};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                qputenv(names[i], values[i]);
            else
                qunsetenv(names[i]);
        }
        EXPECT_EQ(currentLocaleIdentifier(), QString::fromLatin1(c.expected)) << c.time;
        EXPECT_EQ(GregorianCalendar::current().firstWeekday(), c.firstWeekday) << c.time;
    }
    for (int i = 0; i < 3; ++i) {
        if (saved[i].second)
            qputenv(names[i], saved[i].first);
        else
            qunsetenv(names[i]);
    }
}

}  // namespace
}  // namespace orvu
