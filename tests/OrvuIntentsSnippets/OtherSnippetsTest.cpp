#include <gtest/gtest.h>

#include "OrvuFoundation/Files/ScopedEnvironment.h"
#include "OrvuIntents/SnippetViews/CreatedEventSnippet.h"
#include "OrvuIntents/SnippetViews/FreeSlotsSnippet.h"
#include "OrvuIntents/SnippetViews/StartFocusSnippet.h"
#include "OrvuIntents/SnippetViews/TodayResultView.h"

namespace orvu {
namespace {

using Slot = FreeSlotsSnippet::Slot;

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}
Slot slot(const char* start, const char* end) {
    return {at(start), at(end)};
}

class OtherSnippetsTest : public ::testing::Test {
protected:
    void SetUp() override { m_environment.set("LC_ALL", "en_US.UTF-8"); }

    FreeSlotsSnippet freeSlots(std::vector<Slot> slots, int from = 9, int to = 17) const {
        return FreeSlotsSnippet{std::move(slots), from, to, at("2026-04-03T08:00:00+02:00"), m_format, false};
    }

    ScopedEnvironment m_environment;
    GregorianCalendar m_calendar{*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US")};
    SnippetFormat m_format{TimeDisplayMode::twentyFourHour, m_calendar};
};

TEST_F(OtherSnippetsTest, FreeSlotsShowThreeDaysOfThreeChipsAndCountTheRest) {
    std::vector<Slot> oneDay;
    for (int hour = 16; hour >= 10; --hour) {  // out of order on purpose
        const QByteArray start = "2026-04-03T" + QByteArray::number(hour) + ":00:00+02:00";
        const QByteArray end = "2026-04-03T" + QByteArray::number(hour) + ":30:00+02:00";
        oneDay.push_back(slot(start.constData(), end.constData()));
    }
    const FreeSlotsSnippet seven = freeSlots(oneDay);
    ASSERT_EQ(seven.days().size(), 1u);
    EXPECT_EQ(seven.days()[0].all.size(), 7u);
    EXPECT_EQ(seven.days()[0].chips,
              (std::vector<Slot>{slot("2026-04-03T10:00:00+02:00", "2026-04-03T10:30:00+02:00"),
                                 slot("2026-04-03T11:00:00+02:00", "2026-04-03T11:30:00+02:00"),
                                 slot("2026-04-03T12:00:00+02:00", "2026-04-03T12:30:00+02:00")}));
    EXPECT_EQ(seven.overflow(), 4);
    EXPECT_EQ(seven.chipText(seven.days()[0].chips[0]), QStringLiteral("10:00–10:30 · 30 min"));

    std::vector<Slot> fiveDays;
    for (int day = 7; day >= 3; --day) {
        const QByteArray start = "2026-04-0" + QByteArray::number(day) + "T10:00:00+02:00";
        const QByteArray end = "2026-04-0" + QByteArray::number(day) + "T11:00:00+02:00";
        fiveDays.push_back(slot(start.constData(), end.constData()));
    }
    const FreeSlotsSnippet spread = freeSlots(fiveDays);
    ASSERT_EQ(spread.days().size(), 3u);
    EXPECT_EQ(spread.days()[0].day, at("2026-04-03T00:00:00+02:00"));
    EXPECT_EQ(spread.overflow(), 2);

    const SnippetPicture plain =
        renderSnippet(freeSlots({oneDay[0], oneDay[1], oneDay[2]}), 380, 1, ColorScheme::light);
    const SnippetPicture withFooter = renderSnippet(seven, 380, 1, ColorScheme::light);
    EXPECT_TRUE(plain.buttons.empty());
    EXPECT_GT(withFooter.size.height(), plain.size.height());
}

TEST_F(OtherSnippetsTest, TheBarPlacesSlotsInTheWorkHoursWindow) {
    using Range = std::optional<std::pair<double, double>>;
    const Date day = at("2026-04-03T00:00:00+02:00");
    EXPECT_EQ(freeSlots({}).barRange(slot("2026-04-03T09:00:00+02:00", "2026-04-03T13:00:00+02:00"), day),
              Range(std::make_pair(0.0, 0.5)));
    EXPECT_EQ(freeSlots({}).barRange(slot("2026-04-03T08:00:00+02:00", "2026-04-03T09:00:00+02:00"), day),
              Range());
    EXPECT_EQ(freeSlots({}).barRange(slot("2026-04-03T16:00:00+02:00", "2026-04-03T19:00:00+02:00"), day),
              Range(std::make_pair(0.875, 1.0)));
    EXPECT_EQ(
        freeSlots({}, 20, 24).barRange(slot("2026-04-03T22:00:00+02:00", "2026-04-04T00:00:00+02:00"), day),
        Range(std::make_pair(0.5, 1.0)));
    // Sunday 29 March has 23 hours: noon is 11 of them after midnight.
    const Range spring = freeSlots({}, 0, 24).barRange(
        slot("2026-03-29T12:00:00+02:00", "2026-03-29T13:00:00+02:00"), at("2026-03-29T00:00:00+01:00"));
    ASSERT_TRUE(spring);
    EXPECT_DOUBLE_EQ(spring->first, 11.0 / 23.0);
    EXPECT_DOUBLE_EQ(spring->second, 12.0 / 23.0);
}

TEST_F(OtherSnippetsTest, TheFocusCardSaysUntilWhenOrWhyNot) {
    StartFocusSnippet started{StartFocusSnippet::State::started, 25, at("2026-04-03T10:55:00+02:00"),
                              m_format};
    EXPECT_EQ(started.headline(), QStringLiteral("Focus until 10:55"));
    EXPECT_EQ(started.detail(), QStringLiteral("25 min"));
    EXPECT_EQ(StartFocusSnippet{StartFocusSnippet::State::alreadyRunning}.headline(),
              QStringLiteral("Focus is already running."));
    EXPECT_EQ(StartFocusSnippet{}.headline(), QStringLiteral("Open Orvu once to start Focus."));
    EXPECT_FALSE(StartFocusSnippet{}.detail());

    const std::optional<StartFocusSnippet> back = StartFocusSnippet::fromJson(started.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->headline(), started.headline());
    for (const int minutes : {-1, 1441}) {
        nlohmann::json bad = started.toJson();
        bad["minutes"] = minutes;
        EXPECT_FALSE(StartFocusSnippet::fromJson(bad)) << minutes;
    }
    // A timer that starts with less than a minute left reads as one minute.
    nlohmann::json none = started.toJson();
    none["minutes"] = 0;
    const std::optional<StartFocusSnippet> brief = StartFocusSnippet::fromJson(none);
    ASSERT_TRUE(brief);
    EXPECT_EQ(brief->detail(), QStringLiteral("1 min"));
}

TEST_F(OtherSnippetsTest, TheCreatedEventCardNamesDayTimesAndCalendar) {
    const CreatedEventSnippet created{QStringLiteral("Review"), at("2026-04-03T14:00:00+02:00"),
                                      at("2026-04-03T15:00:00+02:00"), QStringLiteral("Work"), m_calendar};
    EXPECT_EQ(created.dayText(), QStringLiteral("Friday, Apr 3"));
    EXPECT_EQ(created.timeRangeText(), QStringLiteral("2:00\u202fPM–3:00\u202fPM"));

    const std::optional<SnippetPicture> withCalendar =
        renderSnippetReply(created.toJson(), 380, 2, ColorScheme::dark);
    CreatedEventSnippet noCalendar = created;
    noCalendar.calendarName.reset();
    const std::optional<SnippetPicture> without =
        renderSnippetReply(noCalendar.toJson(), 380, 2, ColorScheme::dark);
    ASSERT_TRUE(withCalendar && without);
    EXPECT_GT(withCalendar->size.height(), without->size.height());

    nlohmann::json bad = created.toJson();
    bad["startDate"] = "tomorrow";
    EXPECT_FALSE(CreatedEventSnippet::fromJson(bad));
}

}  // namespace
}  // namespace orvu
