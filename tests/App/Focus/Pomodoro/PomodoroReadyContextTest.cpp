#include <gtest/gtest.h>

#include <limits>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroReadyContext.h"

namespace orvu {
namespace {

using Context = PomodoroReadyContext;

const Date kNow = Date::fromUnixSeconds(1'780'000'000);  // a whole minute

PomodoroNextEvent eventIn(double seconds) {
    return {QStringLiteral("Standup"), kNow.addingSeconds(seconds)};
}

TEST(PomodoroReadyContext, TheNextEventDecidesBetweenFreeUntilFreeAndTheLongestPresetThatFits) {
    const struct {
        const char* name;
        PomodoroMode mode;
        std::optional<double> eventInSeconds;
        std::optional<Context::Value> expected;
    } cases[] = {
        {"no event", PomodoroMode::standard, std::nullopt, std::nullopt},
        {"already begun", PomodoroMode::standard, -60, std::nullopt},
        {"within this minute", PomodoroMode::standard, 59.9, std::nullopt},
        {"a start that is no date", PomodoroMode::standard, std::numeric_limits<double>::infinity(),
         std::nullopt},
        {"a start that is not a number", PomodoroMode::standard, std::numeric_limits<double>::quiet_NaN(),
         std::nullopt},
        {"two hours away", PomodoroMode::standard, 7200, Context::FreeUntil{kNow.addingSeconds(7200)}},
        {"just under two hours", PomodoroMode::standard, 7199.9, Context::Free{eventIn(7199.9), 119}},
        {"exactly the focus length", PomodoroMode::standard, 1500, Context::Free{eventIn(1500), 25}},
        {"a second short of it", PomodoroMode::standard, 1499, Context::Fits{15, eventIn(1499)}},
        {"room for the shortest preset", PomodoroMode::standard, 300, Context::Fits{5, eventIn(300)}},
        {"no preset fits", PomodoroMode::standard, 299, Context::Free{eventIn(299), 4}},
        {"quick fits in five", PomodoroMode::quick, 300, Context::Free{eventIn(300), 5}},
        {"extended falls back to 25", PomodoroMode::extended, 44 * 60 + 30,
         Context::Fits{25, eventIn(44 * 60 + 30)}},
        {"extended fits at 45", PomodoroMode::extended, 2700, Context::Free{eventIn(2700), 45}},
    };
    for (const auto& c : cases) {
        const auto event = c.eventInSeconds ? std::optional(eventIn(*c.eventInSeconds)) : std::nullopt;
        const auto context = Context::make(event, c.mode, kNow);
        ASSERT_EQ(context.has_value(), c.expected.has_value()) << c.name;
        if (context) {
            EXPECT_TRUE(context->value() == *c.expected) << c.name;
        }
    }
}

TEST(PomodoroReadyContext, EachLineNamesTheEventAndItsClockTime) {
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_GB"));
    const Date tenThirty = Date::fromUnixSeconds(1'780'000'000 - 1'780'000'000 % 86400 + 10.5 * 3600);
    const PomodoroNextEvent standup{QStringLiteral("Standup"), tenThirty};
    const struct {
        Context context;
        const char* text;
    } cases[] = {
        {Context(Context::FreeUntil{tenThirty}), "Free until 10:30"},
        {Context(Context::Free{standup, 90}), "Standup at 10:30 · 1 hr, 30 mins free"},
        {Context(Context::Free{standup, 60}), "Standup at 10:30 · 1 hr free"},
        {Context(Context::Free{standup, 4}), "Standup at 10:30 · 4 mins free"},
        {Context(Context::Fits{15, standup}), "Fits 15 min before Standup"},
        {Context(Context::Fits{5, {QStringLiteral("50% review %1"), tenThirty}}),
         "Fits 5 min before 50% review %1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.context.text(calendar, TimeDisplayMode::twentyFourHour), QString::fromUtf8(c.text));
}

// Warsaw moves its clocks from 02:00 to 03:00 on 2026-03-29 (01:00 UTC): the
// minutes until an event are real minutes, and its clock time is the one after
// the jump.
TEST(PomodoroReadyContext, MinutesAcrossTheSpringClockChangeAreRealMinutes) {
    const GregorianCalendar warsaw(*TimeZone::named(QStringLiteral("Europe/Warsaw")),
                                   QStringLiteral("en_GB"));
    const Date halfPastOneCET = Date::fromIso8601(QStringLiteral("2026-03-29T00:30:00Z")).value();
    const PomodoroNextEvent quarterPastThree{
        QStringLiteral("Standup"), Date::fromIso8601(QStringLiteral("2026-03-29T01:15:00Z")).value()};
    const auto free = Context::make(quarterPastThree, PomodoroMode::standard, halfPastOneCET);
    ASSERT_TRUE(free);
    EXPECT_TRUE(free->value() == Context::Value(Context::Free{quarterPastThree, 45}));
    EXPECT_EQ(free->text(warsaw, TimeDisplayMode::twentyFourHour),
              QStringLiteral("Standup at 3:15 · 45 mins free"));

    const PomodoroNextEvent halfPastFour{QStringLiteral("Review"),
                                         Date::fromIso8601(QStringLiteral("2026-03-29T02:30:00Z")).value()};
    const auto until = Context::make(halfPastFour, PomodoroMode::standard, halfPastOneCET);
    ASSERT_TRUE(until);
    EXPECT_EQ(until->text(warsaw, TimeDisplayMode::twentyFourHour), QStringLiteral("Free until 4:30"));
    // Three wall-clock hours but two real ones: 04:29 is still under two hours.
    const auto justBefore =
        Context::make(PomodoroNextEvent{QStringLiteral("Review"), halfPastFour.startDate.addingSeconds(-60)},
                      PomodoroMode::standard, halfPastOneCET);
    ASSERT_TRUE(justBefore);
    EXPECT_EQ(justBefore->text(warsaw, TimeDisplayMode::twentyFourHour),
              QStringLiteral("Review at 4:29 · 1 hr, 59 mins free"));
}

}  // namespace
}  // namespace orvu
