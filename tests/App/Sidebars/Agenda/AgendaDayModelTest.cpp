// The agenda's day model: trimming, chips, calendar colours and owners, the
// pomodoro's focus phase, and the next slot.
#include <gtest/gtest.h>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaDayModel.h"

namespace orvu {
namespace {

// Monday 23 March 2026 in Warsaw (UTC+1): midnight, and 12:00 as now.
const Date kToday = test::at("2026-03-22T23:00:00Z");
const Date kNoon = test::at("2026-03-23T11:00:00Z");

Date hour(double h) {
    return kToday.addingSeconds(h * 3600);
}

CalendarRenderEvent timed(const QString& id, double from, double to, const QString& calendar = "work") {
    return test::renderEvent(id, calendar, id, hour(from), hour(to));
}

CalendarRenderEvent allDay(const QString& id, const QString& calendar = "work") {
    CalendarRenderEvent event = test::renderEvent(id, calendar, id, kToday, kToday.addingSeconds(86400));
    event.isAllDay = true;
    event.presentsAsAllDay = true;
    return event;
}

std::shared_ptr<Calendar> calendar(const QString& googleID, const QString& hex, const QString& account) {
    return std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID, googleID, hex, true,
                                      false, QStringLiteral("owner"), 0, account);
}

QStringList ids(const std::vector<CalendarRenderEvent>& events) {
    QStringList out;
    for (const auto& event : events) out << event.id;
    return out;
}

class AgendaDayModelTest : public ::testing::Test {
protected:
    AgendaDayModelTest() {
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        setCurrentLocaleForTesting(QStringLiteral("en_GB"));
    }
    ~AgendaDayModelTest() override {
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }

    AgendaDayModel make(Date now = kNoon) {
        AgendaDayModel::Inputs inputs;
        inputs.data = std::make_shared<const CalendarRenderData>(data);
        inputs.calendars = calendars;
        inputs.today = kToday;
        inputs.now = now;
        inputs.timeMode = TimeDisplayMode::twentyFourHour;
        inputs.pomodoro = pomodoro;
        inputs.focusLinks = focusLinks;
        return AgendaDayModel::make(inputs, test::warsawCalendar());
    }

    test::InMemoryStandardDefaults standard;
    CalendarRenderData data;
    std::vector<std::shared_ptr<Calendar>> calendars;
    AgendaPomodoroClock pomodoro;
    QHash<QString, bool> focusLinks;
};

TEST_F(AgendaDayModelTest, TodayKeepsWhatIsLeftAndFillsWithTheLastEndedInListOrder) {
    // Fifteen half-hour events from 04:00; the first ten end by noon.
    std::vector<CalendarRenderEvent>& events = data.agenda[kToday];
    for (int i = 0; i < 15; ++i)
        events.push_back(timed(QStringLiteral("e%1").arg(i), 7 + i * 0.5, 7.5 + i * 0.5));
    const AgendaDayModel model = make();
    EXPECT_EQ(ids(model.today.timed),
              QStringList({"e3", "e4", "e5", "e6", "e7", "e8", "e9", "e10", "e11", "e12", "e13", "e14"}));
    EXPECT_EQ(model.today.hiddenCount, 3);
    ASSERT_EQ(model.slots.size(), 12u);
    EXPECT_EQ(model.slots.front().id, "e3");
}

TEST_F(AgendaDayModelTest, AnEventEndingAtNowHasEndedAndOneASecondLaterHasNot) {
    const std::vector<CalendarRenderEvent> events{timed("atNow", 11, 12), timed("later", 11, 12 + 1.0 / 3600),
                                                  timed("next", 13, 14)};
    const auto trimmed = AgendaDayModel::Day::trimTimed(events, kNoon, 2);
    EXPECT_EQ(ids(trimmed.kept), QStringList({"later", "next"}));
    EXPECT_EQ(trimmed.hiddenCount, 1);

    struct Case {
        int limit;
        int kept;
        int hidden;
    };
    for (const Case& c : {Case{0, 0, 3}, Case{-1, 0, 3}, Case{3, 3, 0}, Case{7, 3, 0}}) {
        const auto each = AgendaDayModel::Day::trimTimed(events, kNoon, c.limit);
        EXPECT_EQ(int(each.kept.size()), c.kept) << c.limit;
        EXPECT_EQ(each.hiddenCount, c.hidden) << c.limit;
    }
}

TEST_F(AgendaDayModelTest, ChipsAreNeverTrimmedAndTomorrowKeepsThree) {
    const Date tomorrow = kToday.addingSeconds(86400);
    for (int i = 0; i < 20; ++i) data.agenda[kToday].push_back(allDay(QStringLiteral("a%1").arg(i)));
    CalendarRenderEvent office = timed("office", 0, 24);
    office.isWorkingLocation = true;
    office.workingLocationDisplayTitle = QStringLiteral("Office");
    data.days[kToday].locations = {office, office};
    for (int i = 0; i < 5; ++i)
        data.agenda[tomorrow].push_back(timed(QStringLiteral("t%1").arg(i), 33 + i, 34 + i));
    const AgendaDayModel model = make();
    EXPECT_EQ(model.today.allDay.size(), 20u);
    EXPECT_EQ(model.today.hiddenCount, 0);
    const auto chips = model.today.chips();
    ASSERT_EQ(chips.size(), 22u);
    EXPECT_EQ(chips[0].id, "office");
    EXPECT_EQ(ids(model.tomorrow.timed), QStringList({"t0", "t1", "t2"}));
    EXPECT_EQ(model.tomorrow.hiddenCount, 2);
    EXPECT_FALSE(model.isEmpty());
    // The planner is told when tomorrow starts: nothing else today reads "Free until tomorrow".
    const auto* clear = std::get_if<AgendaPrimary::Clear>(&model.plan.primary.value);
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->until, hour(33));
}

TEST_F(AgendaDayModelTest, ASharedCalendarIdKeepsTheFirstColourAndLosesItsOwnerAcrossAccounts) {
    calendars = {calendar("team", "#a1b2c3", "me@example.com"),
                 calendar("team", "#000000", "other@example.com"), calendar("mine", "red", "me@example.com"),
                 calendar("mine", "#123456", "me@example.com"),
                 calendar("wide", "#a1b2c3d4", "me@example.com")};
    const AgendaContext context = make().context;
    EXPECT_EQ(context.calendarColors.value("team"), QColor(0xa1, 0xb2, 0xc3));
    EXPECT_FALSE(context.accountByCalendar.contains("team"));
    // "red" is no colour text: the system blue, and the first calendar still decides.
    EXPECT_EQ(context.calendarColors.value("mine"), AgendaContext::systemBlue());
    EXPECT_EQ(context.accountByCalendar.value("mine"), "me@example.com");
    EXPECT_EQ(context.calendarColors.value("wide"), AgendaContext::systemBlue());
}

TEST_F(AgendaDayModelTest, ARunningFocusPhaseIsTheSessionAndABreakIsNone) {
    struct Case {
        AgendaPomodoroClock clock;
        std::optional<FocusTimeRange> expected;
    };
    const Date tenTwentyFive = test::at("2026-03-23T09:25:00Z");
    const Case cases[] = {
        {{PomodoroMode::standard, false, tenTwentyFive},
         FocusTimeRange{test::at("2026-03-23T09:00:00Z"), tenTwentyFive}},
        {{PomodoroMode::quick, false, tenTwentyFive},
         FocusTimeRange{test::at("2026-03-23T09:20:00Z"), tenTwentyFive}},
        {{PomodoroMode::standard, true, tenTwentyFive}, std::nullopt},
        {{PomodoroMode::extended, false, std::nullopt}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(AgendaDayModel::focusSession(c.clock), c.expected);

    pomodoro = cases[0].clock;
    data.agenda[kToday] = {timed("meeting", 10, 11)};
    const AgendaDayModel model = make(hour(10.1));
    const auto* session = std::get_if<AgendaPrimary::FocusSession>(&model.plan.primary.value);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->end, tenTwentyFive);
}

TEST_F(AgendaDayModelTest, SlotsCarryFocusLinksFreeTimeAndMeetings) {
    CalendarRenderEvent linked = timed("linked", 13, 14);
    CalendarRenderEvent free = timed("free", 14, 15);
    free.transparency = QStringLiteral("transparent");
    free.hasConference = true;
    CalendarRenderEvent opaque = timed("opaque", 15, 16);
    opaque.transparency = QStringLiteral("opaque");
    data.agenda[kToday] = {linked, free, opaque, timed("linked", 16, 17)};
    focusLinks.insert("linked", false);
    const AgendaDayModel model = make();
    ASSERT_EQ(model.slots.size(), 4u);
    EXPECT_TRUE(model.slots[0].isFocus);
    EXPECT_TRUE(model.slots[1].isFree);
    EXPECT_TRUE(model.slots[1].hasMeetingLink);
    EXPECT_FALSE(model.slots[2].isFree);
    // A repeated id: the lookup holds the first, the slots both.
    EXPECT_EQ(model.byID.size(), 3);
    EXPECT_EQ(model.byID.value("linked").startDate, hour(13));
}

TEST_F(AgendaDayModelTest, NextSlotSkipsDeclinedAndPrimaryAndStartsAfterNow) {
    AgendaDayModel model;
    model.context.now = kNoon;
    const auto slot = [](const QString& id, Date start, bool declined = false) {
        return AgendaSlot{id, id, start, start.addingSeconds(1800), false, false, declined, false};
    };
    model.slots = {slot("atNow", kNoon), slot("declined", kNoon.addingSeconds(1), true),
                   slot("primary", kNoon.addingSeconds(1)), slot("second", kNoon.addingSeconds(1)),
                   slot("later", hour(15))};
    model.plan.primary.value = AgendaPrimary::UpNext{model.slots[2]};
    ASSERT_TRUE(model.nextSlot());
    EXPECT_EQ(model.nextSlot()->id, "second");
    // Without a primary slot the first later slot qualifies.
    model.plan.primary.value = AgendaPrimary::Clear{};
    EXPECT_EQ(model.nextSlot()->id, "primary");
    EXPECT_EQ(model.primaryEvent(), nullptr);
}

TEST_F(AgendaDayModelTest, NoDataGivesEmptyDaysAndAClearPlan) {
    const AgendaDayModel model = make();
    EXPECT_TRUE(model.isEmpty());
    EXPECT_TRUE(model.slots.empty());
    EXPECT_TRUE(std::holds_alternative<AgendaPrimary::Clear>(model.plan.primary.value));
    EXPECT_EQ(model.tomorrow.date, kToday.addingSeconds(86400));
}

}  // namespace
}  // namespace orvu
