/*
 * Checks a store that ties two text settings to the defaults and signals when either changes, and
 * a function that adds the account to Google links as an authuser query item. The store is driven
 * both through its own setters and by writing to the defaults behind it, with a signal spy
 * counting the changes. The links run as a table of inputs and expected outputs.
 */
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

#include "OrvuCore/EventHelpers/ConferenceOpenURL.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Editor/EditorTimeZones.h"

namespace orvu {
namespace {

TEST(TimeZoneListStorage, BindsTheTwoStoredTextsAndTellsHostsOfEitherChange) {
    auto defaults = UserDefaults::inMemory();
    TimeZoneListStorage storage(defaults);
    EXPECT_EQ(storage.stored(), "");
    EXPECT_EQ(storage.legacy(), "");
    QSignalSpy changed(&storage, &TimeZoneListStorage::changed);

    storage.setStored(R"(["Asia/Tokyo"])");
    EXPECT_EQ(defaults->string("additionalTimeZones"), QString(R"(["Asia/Tokyo"])"));
    defaults->set("secondaryTimeZone", QString("Europe/Warsaw"));  // another writer
    EXPECT_EQ(storage.legacy(), "Europe/Warsaw");
    defaults->set("timeFormat", QString("24h"));
    EXPECT_EQ(changed.count(), 2) << "other keys do not redraw the hosts";

    // Empty text removes the key instead of storing an empty string, and the removal still counts
    // as a change.
    storage.setLegacy("");
    EXPECT_FALSE(defaults->contains("secondaryTimeZone"));
    EXPECT_EQ(changed.count(), 3);
}

// The account's address goes only to Google's own hosts, and only over https.
TEST(GoogleAuthUser, RewritesOnlyHttpsLinksOfGooglesOwnHosts) {
    const QString account = "ada@example.com";
    struct Case {
        const char* link;
        const char* expected;
    };
    // Existing authuser items are dropped and the new one goes last, so ?authuser=0&a=1&authuser=1
    // keeps only a=1 before it. The parsed host decides, not the text: where google.com stands
    // before an @, it is user info and the host is what follows.
    const Case cases[] = {
        {"https://meet.google.com/abc-defg-hij", "https://meet.google.com/abc-defg-hij?authuser=ada%40example.com"},
        {"https://google.com/calendar", "https://google.com/calendar?authuser=ada%40example.com"},
        {"https://calendar.google.com/x?authuser=0&a=1&authuser=1",
         "https://calendar.google.com/x?a=1&authuser=ada%40example.com"},
        {"HTTPS://MEET.GOOGLE.COM/abc", "https://meet.google.com/abc?authuser=ada%40example.com"},
        {"https://meet.google.com.evil.example/abc", "https://meet.google.com.evil.example/abc"},
        {"https://evil.example/meet.google.com", "https://evil.example/meet.google.com"},
        {"https://notgoogle.com/x", "https://notgoogle.com/x"},
        {"https://google.com@evil.example/x", "https://google.com@evil.example/x"},
        {"http://meet.google.com/abc-defg-hij", "http://meet.google.com/abc-defg-hij"},
        {"ftp://google.com/x", "ftp://google.com/x"},
        {"meet.google.com/abc", "meet.google.com/abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addingGoogleAuthUser(QUrl(c.link), account).toString(QUrl::FullyEncoded), QString(c.expected))
            << c.link;
    // Without an account there is nothing to add, so the link comes back unchanged.
    EXPECT_EQ(addingGoogleAuthUser(QUrl("https://meet.google.com/abc"), ""), QUrl("https://meet.google.com/abc"));
}

}  // namespace
}  // namespace orvu
