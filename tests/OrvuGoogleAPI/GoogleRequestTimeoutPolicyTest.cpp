#include <gtest/gtest.h>

#include "OrvuGoogleAPI/GoogleRequestTimeoutPolicy.h"

namespace orvu {
namespace {

using Kind = GoogleRequestTimeoutPolicy::Kind;

TEST(GoogleRequestTimeoutPolicy, EndpointNamesPickPresetsByExactName) {
    struct Case {
        QString endpoint;
        Kind kind;
        double request, total;
    };
    const Case cases[] = {
        {"events.watch", Kind::pushWatch, 8, 20},      {"channels.stop", Kind::bestEffortStop, 5, 10},
        {"events.list", Kind::syncList, 20, 60},       {"events.changes", Kind::syncList, 20, 60},
        {"calendarList.list", Kind::syncList, 20, 60}, {"events.instances", Kind::foreground, 20, 45},
        {"events.insert", Kind::foreground, 20, 45},   {"Events.Watch", Kind::foreground, 20, 45},
        {"events.watch ", Kind::foreground, 20, 45},   {"", Kind::foreground, 20, 45},
    };
    for (const auto& c : cases) {
        const auto policy = GoogleRequestTimeoutPolicy::policyForEndpoint(c.endpoint);
        EXPECT_EQ(policy.kind, c.kind) << c.endpoint.toStdString();
        EXPECT_EQ(policy.requestTimeout, c.request) << c.endpoint.toStdString();
        EXPECT_EQ(policy.totalDeadline, c.total) << c.endpoint.toStdString();
    }
}

TEST(GoogleRequestTimeoutPolicy, EqualityComparesKindAndBothTimes) {
    EXPECT_EQ(GoogleRequestTimeoutPolicy::defaultPolicy, GoogleRequestTimeoutPolicy::foreground);
    EXPECT_NE(GoogleRequestTimeoutPolicy::foreground, GoogleRequestTimeoutPolicy::syncList);
    EXPECT_EQ(GoogleRequestTimeoutPolicy::pushWatch,
              GoogleRequestTimeoutPolicy::policyForEndpoint("events.watch"));
}

TEST(GoogleRequestTimeoutPolicy, KindRawValuesMatchExactly) {
    for (const Kind kind : {Kind::foreground, Kind::syncList, Kind::pushWatch, Kind::bestEffortStop})
        EXPECT_EQ(googleRequestTimeoutKind(rawValue(kind)), kind);
    EXPECT_EQ(googleRequestTimeoutKind("bestEffortStop"), Kind::bestEffortStop);
    EXPECT_EQ(googleRequestTimeoutKind("besteffortstop"), std::nullopt);
    EXPECT_EQ(googleRequestTimeoutKind(""), std::nullopt);
}

}  // namespace
}  // namespace orvu
