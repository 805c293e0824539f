// The agenda's texts and decisions: layout by height, the collapsed line,
// Join and Focus offers, gap texts, the card's labels and the rows' lines.
#include <gtest/gtest.h>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaGapRow.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaTexts.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaTodaySection.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"

namespace orvu {
namespace {

const Date kNow = test::at("2026-03-23T09:00:00Z");  // 10:00 in Warsaw

AgendaSlot slot(const QString& title, double startMinutes, double endMinutes, bool meeting = false) {
    return AgendaSlot{title,
                      title,
                      kNow.addingSeconds(startMinutes * 60),
                      kNow.addingSeconds(endMinutes * 60),
                      false,
                      meeting,
                      false,
                      false};
}

AgendaPlan planWith(AgendaPrimary primary) {
    AgendaPlan plan;
    plan.primary = std::move(primary);
    return plan;
}

class AgendaTextsTest : public ::testing::Test {
protected:
    AgendaTextsTest() {
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        setCurrentLocaleForTesting(QStringLiteral("en_GB"));
        context.now = kNow;
        context.timeMode = TimeDisplayMode::twentyFourHour;
    }
    ~AgendaTextsTest() override {
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }
    AgendaContext context;
};

TEST(AgendaLayoutChoice, FollowsTheHeightWithTheMediumThresholdOfTheTextScale) {
    struct Case {
        double height;
        AppTextScale scale;
        AgendaLayoutKind expected;
    };
    const Case cases[] = {
        {300, AppTextScale::standard, AgendaLayoutKind::large},
        {300, AppTextScale::huge, AgendaLayoutKind::large},
        {299.5, AppTextScale::standard, AgendaLayoutKind::medium},
        {190, AppTextScale::standard, AgendaLayoutKind::medium},
        {189.5, AppTextScale::standard, AgendaLayoutKind::collapsed},
        {274, AppTextScale::huge, AgendaLayoutKind::medium},
        {273.5, AppTextScale::huge, AgendaLayoutKind::collapsed},
        {173, AppTextScale::compact, AgendaLayoutKind::medium},
        {172.5, AppTextScale::compact, AgendaLayoutKind::collapsed},
        {0, AppTextScale::standard, AgendaLayoutKind::collapsed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AgendaTexts::layoutFor(c.height, c.scale), c.expected) << c.height << " " << int(c.scale);
    const double thresholds[] = {173, 190, 211, 232, 253, 274};
    const AppTextScale scales[] = {AppTextScale::compact, AppTextScale::standard,   AppTextScale::comfortable,
                                   AppTextScale::large,   AppTextScale::extraLarge, AppTextScale::huge};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(AgendaTexts::mediumThreshold(scales[i]), thresholds[i]);
}

TEST(AgendaEarlierLabel, StartsWhereTheRowTitlesStart) {
    EXPECT_EQ(AgendaTodaySection::earlierInset(TimeDisplayMode::twelveHour, AppTextScale::standard), 77);
    EXPECT_EQ(AgendaTodaySection::earlierInset(TimeDisplayMode::twentyFourHour, AppTextScale::comfortable),
              57);
}

TEST_F(AgendaTextsTest, HalfAnHourAheadOffersFocusInTheFreeTimeAndLessNamesTheEvent) {
    const AgendaPlan thirty = planWith({AgendaPrimary::UpNext{slot("Standup", 30, 45)}});
    EXPECT_EQ(AgendaTexts::collapsedStatus(thirty, context), "Free until 10:30");
    EXPECT_TRUE(AgendaTexts::offersFocus(thirty, kNow));

    const AgendaPlan twentyNine = planWith({AgendaPrimary::UpNext{slot("Standup", 29, 45)}});
    EXPECT_EQ(AgendaTexts::collapsedStatus(twentyNine, context),
              QStringLiteral("Standup · in ") + agendaDurationText(29 * 60));
    EXPECT_FALSE(AgendaTexts::offersFocus(twentyNine, kNow));
    EXPECT_FALSE(AgendaTexts::offersFocus(planWith({AgendaPrimary::Now{slot("Standup", -5, 45)}}), kNow));
}

TEST_F(AgendaTextsTest, CollapsedLineNamesEachPrimary) {
    struct Case {
        AgendaPrimary primary;
        QString expected;
    };
    const Case cases[] = {
        {{AgendaPrimary::FocusSession{kNow, kNow.addingSeconds(1500)}}, "Focus · until 10:25"},
        {{AgendaPrimary::FocusBlock{slot("Deep work", -10, 50)}}, "Deep work · until 10:50"},
        {{AgendaPrimary::Now{slot("Review", -10, 20)}}, "Review · " + agendaDurationText(1200) + " left"},
        {{AgendaPrimary::Clear{}}, "Nothing else today"},
        {{AgendaPrimary::Clear{test::at("2026-03-24T08:00:00Z")}}, "Free until tomorrow 9:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AgendaTexts::collapsedStatus(planWith(c.primary), context), c.expected);
}

TEST_F(AgendaTextsTest, JoinFromTenMinutesAheadUntilTheMeetingEnds) {
    struct Case {
        double startSeconds;
        double endSeconds;
        bool meeting;
        bool hasEvent;
        bool expected;
    };
    const Case cases[] = {
        {600, 1800, true, true, true}, {601, 1800, true, true, false}, {-3000, 60, true, true, true},
        {-3000, 0, true, true, false}, {60, 1800, false, true, false}, {60, 1800, true, false, false},
    };
    for (const Case& c : cases) {
        const AgendaSlot s = slot("Call", c.startSeconds / 60, c.endSeconds / 60, c.meeting);
        EXPECT_EQ(AgendaTexts::offersJoin(s, c.hasEvent, kNow), c.expected)
            << c.startSeconds << " " << c.endSeconds;
    }
}

TEST_F(AgendaTextsTest, TwoHourGapReadsFreeUntilAndShorterOnesTheRange) {
    const FocusTimeSlot twoHours{
        QUuid::createUuid(), {}, kNow.addingSeconds(3 * 3600), kNow.addingSeconds(5 * 3600)};
    EXPECT_EQ(AgendaTexts::gapFullText(twoHours, context), "Free until 15:00");
    EXPECT_EQ(AgendaTexts::gapShortText(twoHours, context), "Free until 15:00");
    FocusTimeSlot shorter = twoHours;
    shorter.endDate = shorter.endDate.addingSeconds(-1);
    EXPECT_EQ(AgendaTexts::gapFullText(shorter, context),
              QStringLiteral("13:00–14:59 · ") + agendaDurationText(7199) + " free");
    EXPECT_EQ(AgendaTexts::gapShortText(shorter, context), QStringLiteral("13:00–14:59"));
}

TEST(AgendaGapArrangement, TakesTheFirstLineThatFitsTheWidth) {
    // Padding 12 + 10, then text, 6 + 4 + 6, button 60: a line of 100 needs 198 points.
    struct Case {
        double width;
        AgendaGapRow::Arrangement expected;
    };
    for (const Case& c :
         {Case{198, AgendaGapRow::Arrangement::wide}, Case{197.5, AgendaGapRow::Arrangement::brief},
          Case{158, AgendaGapRow::Arrangement::brief}, Case{157.5, AgendaGapRow::Arrangement::stacked}})
        EXPECT_EQ(AgendaGapRow::arrangementFor(c.width, 100, 60, 60), c.expected) << c.width;
}

TEST_F(AgendaTextsTest, GapRowShowsTheTextOfItsArrangement) {
    const FocusTimeSlot almostTwoHours{
        QUuid::createUuid(), {}, kNow.addingSeconds(3 * 3600), kNow.addingSeconds(5 * 3600 - 1)};
    FocusTimeSlot twoHours = almostTwoHours;
    twoHours.endDate = twoHours.endDate.addingSeconds(1);
    AgendaGapRow row(std::make_shared<AgendaServices>(), AppTheme::fallback());
    row.show();
    row.setGap(almostTwoHours, context);
    const int wide = row.sizeHint().width();
    row.resize(wide, 40);
    EXPECT_EQ(row.arrangement(), AgendaGapRow::Arrangement::wide);
    EXPECT_EQ(row.shownText(), AgendaTexts::gapFullText(almostTwoHours, context));
    row.resize(wide - 20, 40);
    EXPECT_EQ(row.arrangement(), AgendaGapRow::Arrangement::brief);
    EXPECT_EQ(row.shownText(), QStringLiteral("13:00–14:59"));
    row.resize(90, 80);
    EXPECT_EQ(row.arrangement(), AgendaGapRow::Arrangement::stacked);
    EXPECT_EQ(row.shownText(), AgendaTexts::gapFullText(almostTwoHours, context));
    EXPECT_GT(row.heightForWidth(90), row.heightForWidth(wide));

    row.setGap(twoHours, context);
    for (const int width : {wide, wide - 20, 90}) {
        row.resize(width, 80);
        EXPECT_EQ(row.shownText(), "Free until 15:00") << width;
    }
    row.focusButton()->click();
    ASSERT_TRUE(row.lastRequest());
    EXPECT_EQ(row.lastRequest()->window, (FocusTimeRange{twoHours.startDate, twoHours.endDate}));
}

TEST_F(AgendaTextsTest, CardLabelsCountFromNowAndClampProgress) {
    const AgendaSlot running = slot("Review", -15, 15);
    EXPECT_EQ(AgendaTexts::nowHeader(running, kNow), "Now · " + agendaDurationText(900) + " left");
    EXPECT_EQ(AgendaTexts::upNextHeader(slot("Lunch", 10, 70), kNow), "In " + agendaDurationText(600));
    // A session whose end has passed still reads one minute.
    EXPECT_EQ(AgendaTexts::focusHeader(kNow.addingSeconds(-60), kNow),
              "Focus · " + agendaDurationText(0) + " left");
    EXPECT_EQ(AgendaTexts::focusUntil(kNow.addingSeconds(1500), slot("Lunch", 60, 90), context),
              "Until 10:25 · next: Lunch 11:00");
    EXPECT_EQ(AgendaTexts::focusUntil(kNow.addingSeconds(1500), std::nullopt, context), "Until 10:25");
    struct Case {
        double startMinutes, endMinutes, expected;
    };
    for (const Case& c : {Case{-15, 15, 0.5}, Case{0, 30, 0}, Case{-30, 0, 1}, Case{-60, -30, 1},
                          Case{10, 40, 0}, Case{0, 0, 0}})
        EXPECT_DOUBLE_EQ(AgendaTexts::progress(kNow.addingSeconds(c.startMinutes * 60),
                                               kNow.addingSeconds(c.endMinutes * 60), kNow),
                         c.expected);
}

TEST_F(AgendaTextsTest, EventLinesTrimTheLocationAndNameWhatTheIconsShow) {
    CalendarRenderEvent event = test::renderEvent("e", "work", "Planning", kNow, kNow.addingSeconds(20));
    event.location = QStringLiteral(" \n ");
    EXPECT_EQ(AgendaTexts::eventCaption(event), agendaDurationText(20));
    event.location = QStringLiteral("  Room 4 ");
    EXPECT_EQ(AgendaTexts::eventCaption(event), agendaDurationText(20) + " · Room 4");
    event.hasConference = true;
    context.focusLinks.insert("e", true);
    EXPECT_EQ(AgendaTexts::eventAccessibleName(event, QStringLiteral("Standup"), context),
              "Planning, 10:00–10:00, Focus block, Linked to a task, Video call, Overlaps Standup");
    context.focusLinks.insert("e", false);
    EXPECT_TRUE(AgendaTexts::isFocusBlock(event, context));
    EXPECT_FALSE(AgendaTexts::isLinkedToTask(event, context));
}

}  // namespace
}  // namespace orvu
