#include <limits>

#include "EventActionsFixture.h"
#include "Support/SyncDriver.h"
#include "orvu_Calendar/App/AppCommandNames.h"
#include "orvu_Calendar/MainWindow/MainWindowEventActions.h"

namespace orvu::test {
namespace {

const Date kTen = at("2027-04-01T08:00:00Z");

using MainWindowEventActionsTest = EventActionsTest;

TEST_F(MainWindowEventActionsTest, TheEditorForTheEventItShowsStaysAndAnotherEventReplacesIt) {
    const auto first = addEvent(QStringLiteral("e1"), Shape::plain, kTen);
    const auto second = addEvent(QStringLiteral("e2"), Shape::plain, kTen);
    actions->startNewEvent(kTen, std::nullopt, false);
    ASSERT_TRUE(model->editorItem());
    EXPECT_EQ(model->editorItem()->event(), nullptr);

    actions->openEditor(first);
    ASSERT_TRUE(model->editorItem());
    const QUuid shown = model->editorItem()->id();
    EXPECT_EQ(model->editorItem()->event(), first);
    EXPECT_EQ(model->editorItem()->defaultDate(), kTen);
    actions->openEditor(first);
    EXPECT_EQ(model->editorItem()->id(), shown);
    actions->openEditor(second);
    EXPECT_EQ(model->editorItem()->event(), second);
    EXPECT_NE(model->editorItem()->id(), shown);
}

TEST_F(MainWindowEventActionsTest, ANewEventOpensTheEditorOrWithTheInspectorPreferenceADraftThatTakesFocus) {
    model->setShowRightSidebar(false);
    actions->startNewEvent(kTen, kTen.addingSeconds(1800), false);
    ASSERT_TRUE(model->editorItem());
    EXPECT_EQ(model->editorItem()->defaultEndDate(), kTen.addingSeconds(1800));
    EXPECT_FALSE(model->showRightSidebar());

    model->setEditorItem(std::nullopt);
    m_defaults->set(QString::fromLatin1(MainWindowEventActions::kInspectorEditorKey), true);
    int deselections = 0;
    const auto token = center.addObserver(AppCommandNames::deselectCalendarEvent,
                                          [&](const Notification&) { ++deselections; });
    actions->startNewEvent(kTen, std::nullopt, true);
    EXPECT_EQ(deselections, 1);
    EXPECT_FALSE(model->editorItem());
    EXPECT_TRUE(model->showRightSidebar());
    const auto& item = model->rightSidebar().content.item();
    ASSERT_TRUE(item);
    const auto* draft = std::get_if<InspectedDraft>(&*item);
    ASSERT_NE(draft, nullptr);
    EXPECT_EQ(draft->start, kTen);
    EXPECT_TRUE(draft->isAllDay);
    EXPECT_TRUE(draft->focusTitleToken);
}

TEST_F(MainWindowEventActionsTest, ADropOnAnotherCalendarMovesTheEventAndOnItsOwnOrAnUnknownIdNothing) {
    calendars.addCalendar("team", {{"summary", "Team"}, {"accessRole", "owner"}});
    const auto event = addEvent(QStringLiteral("e1"), Shape::plain, kTen);
    const auto team = insertCalendar("team", "a@x", "Team");
    mainContext->save();
    actions->moveEventToCalendar(event->id(), primary);
    actions->moveEventToCalendar(QStringLiteral("nothing"), team);
    settle();
    EXPECT_TRUE(google.server().requests().empty());
    EXPECT_EQ(event->calendarID(), QStringLiteral("primary"));

    actions->moveEventToCalendar(event->id(), team);
    settle();
    EXPECT_TRUE(calendars.event("team", "e1").has_value());
    EXPECT_EQ(event->calendarID(), QStringLiteral("team"));
    EXPECT_TRUE(failures.empty());
}

TEST_F(MainWindowEventActionsTest, NavigationStepsByTheViewModeAndAScrolledMonthMovesOnlyItsTarget) {
    struct Case {
        CalendarViewMode mode;
        std::optional<Date> scrolled;
        int steps;
        Date selected;
        std::optional<Date> target;
    };
    const Date start = at("2027-03-31T10:00:00Z");
    const Case cases[] = {
        {CalendarViewMode::day, std::nullopt, 1, at("2027-04-01T10:00:00Z"), std::nullopt},
        {CalendarViewMode::week, std::nullopt, -1, at("2027-03-24T11:00:00Z"), std::nullopt},
        {CalendarViewMode::month, std::nullopt, 1, at("2027-04-30T10:00:00Z"), std::nullopt},
        {CalendarViewMode::month, at("2027-03-01T00:00:00Z"), 1, start, at("2027-03-31T23:00:00Z")},
    };
    for (const auto& c : cases) {
        model->setViewMode(c.mode);
        model->setSelectedDate(start);
        model->setMonthScrollDate(c.scrolled);
        model->setMonthScrollTarget(std::nullopt);
        actions->navigate(c.steps);
        EXPECT_EQ(model->selectedDate(), c.selected) << model->selectedDate().iso8601().toStdString();
        EXPECT_EQ(model->monthScrollTarget(), c.target);
    }
}

TEST_F(MainWindowEventActionsTest, ANonFiniteNewEventTimeStartsNothing) {
    const Date nan(std::numeric_limits<double>::quiet_NaN());
    actions->startNewEvent(nan, std::nullopt, false);
    actions->startNewEvent(kTen, nan, false);
    EXPECT_FALSE(model->editorItem());
}

}  // namespace
}  // namespace orvu::test
