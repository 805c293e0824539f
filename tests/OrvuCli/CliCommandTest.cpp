#include <gtest/gtest.h>

#include "OrvuCli/CliCommand.h"

namespace orvu {
namespace {

TEST(CliCommand, AnOptionIsNamedAfterItsBusKeyInKebabCase) {
    struct Case {
        const char* key;
        const char* option;
    };
    const Case cases[] = {
        {"minutes", "--minutes"},
        {"calendarName", "--calendar-name"},
        {"addImmediately", "--add-immediately"},
        {"eventID", "--event-id"},
        {"listID", "--list-id"},
        {"accountEmail", "--account-email"},
        {"conferencesOnly", "--conferences-only"},
        {"URLText", "--url-text"},
    };
    for (const Case& c : cases) {
        CliOption option;
        option.key = QString::fromLatin1(c.key);
        EXPECT_EQ(option.optionName(), QString::fromLatin1(c.option)) << c.key;
    }
}

}  // namespace
}  // namespace orvu
