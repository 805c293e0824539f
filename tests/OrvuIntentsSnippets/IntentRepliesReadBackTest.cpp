#include <gtest/gtest.h>

#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuIntents/Intents/CreateEventIntent.h"
#include "OrvuIntents/Intents/FreeTimeOutcome.h"
#include "OrvuIntents/Intents/StartFocusIntent.h"
#include "OrvuIntents/SnippetViews/CreatedEventSnippet.h"
#include "OrvuIntents/SnippetViews/FreeSlotsSnippet.h"
#include "OrvuIntents/SnippetViews/StartFocusSnippet.h"

namespace orvu {
namespace {

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// The snippets the intents answer with read back as the cards that paint
// them, with the same texts, so a front end draws what the intent said.
class IntentRepliesReadBackTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
    }
    void TearDown() override {
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }
    SnippetFormat m_format{TimeDisplayMode::twentyFourHour, GregorianCalendar::current()};
};

TEST_F(IntentRepliesReadBackTest, CreatedEventStartFocusAndFreeSlotsPaintWhatTheIntentSaid) {
    for (const std::optional<QString>& calendar :
         {std::optional<QString>("Team"), std::optional<QString>()}) {
        const nlohmann::json created = CreateEventIntent::snippet("Review", at("2027-03-28T01:30:00+01:00"),
                                                                  at("2027-03-28T03:30:00+02:00"), calendar);
        const auto card = CreatedEventSnippet::fromJson(created);
        ASSERT_TRUE(card) << created.dump();
        EXPECT_EQ(card->title, QStringLiteral("Review"));
        EXPECT_EQ(card->calendarName, calendar);
        EXPECT_EQ(card->dayText().toStdString(), created["day"]);
        EXPECT_EQ(card->timeRangeText().toStdString(), created["timeRange"]);
    }

    using State = StartFocusIntent::State;
    for (const State state : {State::started, State::alreadyRunning, State::unavailable}) {
        const nlohmann::json focus =
            StartFocusIntent::snippet(state, 25, at("2027-04-01T09:25:00+02:00"), m_format);
        const auto card = StartFocusSnippet::fromJson(focus);
        ASSERT_TRUE(card) << focus.dump();
        EXPECT_EQ(card->headline().toStdString(), focus["headline"]);
        EXPECT_EQ(card->detail().value_or(QString()).toStdString(), focus.value("detail", ""));
    }

    const std::vector<FreeTimeOutcome::Slot> slots{{at("2027-04-05T14:00:00Z"), at("2027-04-05T15:00:00Z")},
                                                   {at("2027-04-06T07:00:00Z"), at("2027-04-06T15:00:00Z")}};
    const nlohmann::json free =
        FreeTimeOutcome::found(slots, 9, 24, at("2027-04-05T08:00:00Z"), m_format).toIntentOutcome().snippet;
    const auto card = FreeSlotsSnippet::fromJson(free);
    ASSERT_TRUE(card) << free.dump();
    ASSERT_EQ(card->slots.size(), 2u);
    EXPECT_EQ(card->slots[1].end, slots[1].end);
    EXPECT_EQ(card->workEndHour, 24);
    EXPECT_EQ(card->now, at("2027-04-05T08:00:00Z"));
    EXPECT_EQ(card->format.timeMode, TimeDisplayMode::twentyFourHour);
}

}  // namespace
}  // namespace orvu
