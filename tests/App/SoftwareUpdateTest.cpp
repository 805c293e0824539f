/*
 * Checks when the update service counts as configured and that the update command is shown in
 * exactly those cases. A table feeds pairs of feed address and key to a new service per row; an
 * https feed with a Base64 key of 32 bytes passes. A service built without settings must stay
 * unconfigured and still accept start().
 */
#include <gtest/gtest.h>

#include "orvu_Calendar/App/SoftwareUpdate.h"

namespace orvu {
namespace {

// 32 bytes: "A" x 32 in Base64.
const QString kKey32 = QStringLiteral("QUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUE=");
const QString kKey31 = QStringLiteral("QUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQQ==");
const QString kKey33 = QStringLiteral("QUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFB");
const QString kFeed = QStringLiteral("https://updates.example.com/appcast.xml");

TEST(SoftwareUpdate, AcceptanceRuleTable) {
    struct Case {
        const char* name;
        SoftwareUpdate::Settings settings;
        bool configured;
    };
    // The rejected rows spoil one setting and keep the other valid, so a failure points at one
    // rule. In the URL-safe row the replacement keeps the key's length, which leaves the alphabet
    // as the reason for refusal.
    const Case cases[] = {
        {"https feed and a 32-byte key", {kFeed, kKey32}, true},
        {"key with surrounding spaces and a trailing newline", {kFeed, "  " + kKey32 + "\n"}, true},
        {"feed scheme in capitals", {"HTTPS://updates.example.com/appcast.xml", kKey32}, true},
        {"31-byte key", {kFeed, kKey31}, false},
        {"33-byte key", {kFeed, kKey33}, false},
        {"key that is not Base64", {kFeed, "not a key!"}, false},
        {"URL-safe alphabet", {kFeed, QString(kKey32).replace('Q', '-')}, false},
        {"plain http feed", {"http://updates.example.com/appcast.xml", kKey32}, false},
        {"file feed", {"file:///tmp/appcast.xml", kKey32}, false},
        {"unparsable feed", {"https://exa mple.com/%zz", kKey32}, false},
        {"missing feed", {"", kKey32}, false},
        {"missing key", {kFeed, ""}, false},
    };
    for (const Case& c : cases) {
        const SoftwareUpdate service(c.settings);
        // Both answers are compared with the same column, so they can't drift apart.
        EXPECT_EQ(service.isConfigured(), c.configured) << c.name;
        EXPECT_EQ(service.showsCheckForUpdatesCommand(), c.configured) << c.name;
    }
}

TEST(SoftwareUpdate, ThisBuildStaysUnconfiguredAndHidesTheCommand) {
    SoftwareUpdate service;
    EXPECT_FALSE(service.isConfigured());
    EXPECT_FALSE(service.showsCheckForUpdatesCommand());
    service.start();  // nothing to check, nothing downloaded
}

}  // namespace
}  // namespace orvu
