#include <gtest/gtest.h>

#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuIntents/Intents/OpenEventIntent.h"
#include "OrvuIntents/Intents/OpenOrvuIntent.h"

namespace orvu {
namespace {

TEST(OpenIntents, TheEventLinkCarriesTheEncodedIDAndTheStartAndRoutesBackToBoth) {
    struct Case {
        QString id;
        std::optional<Date> date;
        const char* url;
    };
    const Date start = *Date::fromIso8601(QStringLiteral("2027-04-01T10:00:00.250+02:00"));
    const Case cases[] = {
        {"abc_DEF-123", std::nullopt, "orvu-direct://event/abc_DEF-123"},
        {"a b?c#d", start, "orvu-direct://event/a%20b%3Fc%23d?date=2027-04-01T08%3A00%3A00Z"},
        // 28 March 2027, 03:30 in Warsaw, half an hour after the clocks went forward.
        {"dst", *Date::fromIso8601(QStringLiteral("2027-03-28T03:30:00+02:00")),
         "orvu-direct://event/dst?date=2027-03-28T01%3A30%3A00Z"},
    };
    for (const Case& c : cases) {
        const QUrl url = OpenEventIntent::eventURL({c.id, c.date}, OrvuDeepLink::directScheme);
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), QString::fromLatin1(c.url));
        const auto route = OrvuDeepLink::route(url, {});
        ASSERT_TRUE(route && std::holds_alternative<OrvuDeepLink::Event>(*route)) << c.url;
        const auto& event = std::get<OrvuDeepLink::Event>(*route);
        EXPECT_EQ(event.id, c.id);
        EXPECT_EQ(event.date, c.date
                                  ? std::optional<Date>(Date(std::floor(c.date->secondsSinceReferenceDate())))
                                  : std::nullopt)
            << "the start to the second";
    }

    std::vector<QUrl> opened;
    const OpenEventIntent::Environment environment{OrvuDeepLink::appStoreScheme,
                                                   [&opened](const QUrl& url) { opened.push_back(url); }};
    const IntentOutcome outcome = OpenEventIntent::perform({QStringLiteral("e1"), std::nullopt}, environment);
    OpenEventIntent::perform({QString(), std::nullopt}, environment);  // names nothing: nothing opens
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("orvu://event/e1")));
    EXPECT_EQ(outcome.toJson(), nlohmann::json::object()) << "no dialog, snippet or value";
}

TEST(OpenIntents, OpeningTheAppAsksForTheMainWindowOnce) {
    NotificationCenter center;
    std::vector<Notification> posted;
    const auto observer =
        center.addObserver(QString(), [&](const Notification& notice) { posted.push_back(notice); });
    const IntentOutcome outcome = OpenOrvuIntent::perform(center);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].name, AppNotificationNames::showMainWindow);
    EXPECT_TRUE(posted[0].userInfo.isEmpty());
    EXPECT_TRUE(outcome.dialog.full.isEmpty());
    EXPECT_TRUE(outcome.snippet.is_null());
}

}  // namespace
}  // namespace orvu
