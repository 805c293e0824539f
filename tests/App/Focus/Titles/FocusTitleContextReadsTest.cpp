/*
 * Saves calendars, events, tasks and focus links to a store and checks what the three
 * FocusTimeTitle reads make of them: the events around a window, the open task titles and the
 * recent focus titles. Each test fills one context through the fixture's helpers, saves it, then
 * passes that same context to the read. The expected lists pin filtering, order and caps together,
 * so many records exist just to be left out. Times given without a date fall on Tuesday 16 March
 * 2027.
 */
#include <gtest/gtest.h>

#include "App/Focus/Titles/TitlesTestSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Focus/Titles/FocusTimeTitle.h"

namespace orvu {
namespace {

using test::planning::warsaw;

// A real store file with the records the title model's context is read from.
class FocusTitleContextReads : public ::testing::Test {
protected:
    // Visibility and event display are separate switches, the first set in the constructor and the
    // second afterwards, so a test can turn off one and leave the other on.
    std::shared_ptr<Calendar> addCalendar(const char* googleID, bool visible, bool showEvents) {
        auto calendar = std::make_shared<Calendar>(
            Calendar::compoundID(QString::fromLatin1(googleID), QStringLiteral("me@x")),
            QString::fromLatin1(googleID), QString::fromLatin1(googleID), QStringLiteral("#3366CC"), visible,
            false, QStringLiteral("owner"), 0, QStringLiteral("me@x"));
        calendar->setShowEvents(showEvents);
        context->insert(calendar);
        return calendar;
    }

    // A null calendar gives an event that names the calendar ID "gone" and has no calendar object
    // attached. The returned pointer lets a test change the event further before it saves.
    std::shared_ptr<Event> addEvent(const QString& id, Date start, Date end, const QString& title,
                                    const std::shared_ptr<Calendar>& calendar) {
        auto event = std::make_shared<Event>(
            test::eventInit(id, calendar ? calendar->googleID() : QStringLiteral("gone"), title, start, end));
        context->insert(event);
        if (calendar) event->setCalendar(calendar);
        return event;
    }

    // The defaults describe an open task, so a test spells out just the flag that should exclude
    // it. The title is also the constructor's first argument, so tests give each task a title of
    // its own.
    void addTask(const char* title, const char* list, std::optional<Date> due,
                 const char* status = "needsAction", bool deleted = false, bool hidden = false) {
        context->insert(std::make_shared<TaskItem>(
            QString::fromUtf8(title), QString::fromLatin1(list), QStringLiteral("me@x"),
            QString::fromUtf8(title), std::nullopt, QString::fromLatin1(status), due, std::nullopt, deleted,
            hidden, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    }

    // What makes an event a focus block for the reads is this separate record holding its ID;
    // addEvent does not create one.
    void linkFocus(const QString& eventID) {
        context->insert(std::make_shared<FocusLink>(eventID, QStringLiteral("me@x"), QStringLiteral("work"),
                                                    QStringLiteral("focus"), std::nullopt, std::nullopt,
                                                    std::nullopt));
    }

    // Must stay declared before the context: members are initialised in declaration order and the
    // context is made from this store's container. Destruction runs in reverse, so the context
    // goes first.
    test::RenderStore store;
    std::unique_ptr<ModelContext> context = store.container->makeContext();
};

TEST_F(FocusTitleContextReads, EventsOfTheWindowAreTimedShownAndNotDeclinedInStartOrder) {
    const auto shown = addCalendar("work", true, true);
    const auto hidden = addCalendar("hidden", false, true);
    const auto muted = addCalendar("muted", true, false);
    // The window excludes events that merely touch it: 08:00-09:00 and 17:00-18:00 stay out, while
    // 08:30-09:30 overlaps by half an hour and is kept.
    const FocusTimeRange window{warsaw("09:00"), warsaw("17:00")};
    addEvent("later", warsaw("15:00"), warsaw("16:00"), "Later", shown);
    addEvent("kept", warsaw("10:00"), warsaw("11:00"), "Kept", shown);
    addEvent("hidden", warsaw("10:00"), warsaw("11:00"), "Hidden calendar", hidden);
    addEvent("muted", warsaw("10:00"), warsaw("11:00"), "Events not shown", muted);
    // A missing calendar does not hide an event; a stored one that is invisible or has its events
    // switched off does.
    addEvent("orphan", warsaw("12:00"), warsaw("13:00"), "No calendar", nullptr);
    addEvent("ends at start", warsaw("08:00"), warsaw("09:00"), "Ends at the window's start", shown);
    addEvent("starts at end", warsaw("17:00"), warsaw("18:00"), "Starts at the window's end", shown);
    addEvent("straddles", warsaw("08:30"), warsaw("09:30"), "Straddles the start", shown);
    // Midnight to midnight covers the whole window, so the all-day flag alone keeps this event
    // out.
    auto allDay = addEvent("all day", warsaw("00:00"), warsaw("2027-03-17T00:00"), "All day", shown);
    allDay->setIsAllDay(true);
    auto declined = addEvent("declined", warsaw("13:00"), warsaw("14:00"), "Declined", shown);
    // A refused attendee list would leave the event looking undeclined, so the test stops here if
    // the call fails.
    ASSERT_TRUE(
        declined->setAttendees({Event::Attendee(QStringLiteral("me@x"), std::nullopt, std::nullopt,
                                                QStringLiteral("declined"), false, false, false, true)}));
    // Here me@x accepts and you@x declines, and the event is kept: another guest's answer does not
    // count as declining.
    auto accepted = addEvent("accepted", warsaw("13:30"), warsaw("14:00"), "Someone else declined", shown);
    ASSERT_TRUE(
        accepted->setAttendees({Event::Attendee(QStringLiteral("me@x"), std::nullopt, std::nullopt,
                                                QStringLiteral("accepted"), false, false, false, true),
                                Event::Attendee(QStringLiteral("you@x"), std::nullopt, std::nullopt,
                                                QStringLiteral("declined"), false, false, false, false)}));
    context->save();

    std::vector<std::string> titles;
    for (const auto& event : FocusTimeTitle::surroundingEvents(window, *context))
        titles.push_back(event.title.toStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{"Straddles the start", "Kept", "No calendar",
                                                "Someone else declined", "Later"}));
}

TEST_F(FocusTitleContextReads, OfTwelveHundredEventsTheThousandEarliestAreRead) {
    const auto shown = addCalendar("work", true, true);
    // Stored latest first, so that a read in stored order keeps the wrong end.
    for (int i = 1199; i >= 0; --i) {
        // Starts are 20 seconds apart, so no two tie. The last is 1199 * 20 = 23980 seconds after
        // 08:00, at 14:39:40, which leaves all 1200 events inside the window and makes the cap the
        // sole reason for dropping 200.
        const Date start = warsaw("08:00").addingSeconds(i * 20.0);
        addEvent(QStringLiteral("e%1").arg(i, 4, 10, QLatin1Char('0')), start, start.addingSeconds(600),
                 QStringLiteral("Event %1").arg(i), shown);
    }
    context->save();
    const auto events = FocusTimeTitle::surroundingEvents({warsaw("00:00"), warsaw("23:59")}, *context);
    // Asserted rather than expected, because front() and back() below need a non-empty vector.
    ASSERT_EQ(events.size(), 1000u);
    EXPECT_EQ(events.front().title, QStringLiteral("Event 0"));
    EXPECT_EQ(events.back().title, QStringLiteral("Event 999"));
}

TEST_F(FocusTitleContextReads, OpenTasksOfShownListsComeByDueDateThenTitleUndatedLastAtMostFifteen) {
    // The two lists differ in their last flag: false here keeps the "home" task out, true below
    // lets the "work" tasks in.
    context->insert(std::make_shared<TaskList>(QStringLiteral("home"), QStringLiteral("me@x"),
                                               QStringLiteral("Home"), std::nullopt, false));
    context->insert(std::make_shared<TaskList>(QStringLiteral("work"), QStringLiteral("me@x"),
                                               QStringLiteral("Work"), std::nullopt, true));
    addTask("Undated", "work", std::nullopt);
    // Stored before "Friday a" with the same due date, so the order expected below can come from
    // the title and not from insertion.
    addTask("Friday b", "work", warsaw("2027-03-19T00:00"));
    addTask("Friday a", "work", warsaw("2027-03-19T00:00"));
    // No TaskList record exists for this list, and its task is still read.
    addTask("Thursday", "unstored list", warsaw("2027-03-18T00:00"));
    // This task and the next three are due on the 17th, ahead of the other dated ones, so one that
    // slipped through would head the result.
    addTask("Done", "work", warsaw("2027-03-17T00:00"), "completed");
    addTask("Deleted", "work", warsaw("2027-03-17T00:00"), "needsAction", true);
    addTask("Hidden", "work", warsaw("2027-03-17T00:00"), "needsAction", false, true);
    addTask("Home list hidden", "home", warsaw("2027-03-17T00:00"));
    context->save();
    EXPECT_EQ(FocusTimeTitle::openTaskTitles(*context),
              (QStringList{QStringLiteral("Thursday"), QStringLiteral("Friday a"), QStringLiteral("Friday b"),
                           QStringLiteral("Undated")}));

    // Fourteen more make 18 open tasks. Sorted by due date, the 14 fill the first places and
    // "Thursday" takes the fifteenth; both Fridays and the undated task fall off, which shows that
    // the cap comes after the sort.
    for (int i = 0; i < 14; ++i)
        addTask(qPrintable(QStringLiteral("Soon %1").arg(i, 2, 10, QLatin1Char('0'))), "work",
                warsaw("2027-03-17T00:00"));
    context->save();
    const QStringList capped = FocusTimeTitle::openTaskTitles(*context);
    ASSERT_EQ(capped.size(), 15);
    EXPECT_EQ(capped.first(), QStringLiteral("Soon 00"));
    EXPECT_EQ(capped.last(), QStringLiteral("Thursday"));
}

TEST_F(FocusTitleContextReads, RecentTitlesAreTheFiveNewestDistinctPastFocusBlocks) {
    const auto shown = addCalendar("work", true, true);
    const Date now = warsaw("12:00");
    struct Block {
        const char* id;
        const char* start;
        const char* title;
    };
    // Newest first, the read takes Six, Two (f7), Five, Four and Three. f5 has the plain title
    // "Focus Time Block" and is passed over without using up one of the five places; f2 repeats a
    // title already taken, f1 comes too late, and f9 has not started. f8 ends exactly at noon, the
    // "now" of the test, and counts as past.
    const Block blocks[] = {
        {"f1", "2027-03-10T09:00", "Focus: One"},
        {"f2", "2027-03-11T09:00", "Focus: Two"},
        {"f3", "2027-03-12T09:00", "Focus: Three"},
        {"f4", "2027-03-13T09:00", "Focus: Four"},
        {"f5", "2027-03-14T09:00", "Focus Time Block"},
        {"f6", "2027-03-15T09:00", "Focus: Five"},
        {"f7", "2027-03-15T15:00", "Focus: Two"},
        {"f8", "11:00", "Focus: Six"},
        {"f9", "13:00", "Focus: Not yet"},
    };
    for (const Block& block : blocks) {
        addEvent(QString::fromLatin1(block.id), warsaw(block.start), warsaw(block.start).addingSeconds(3600),
                 QString::fromUtf8(block.title), shown);
        linkFocus(QString::fromLatin1(block.id));
    }
    // Newer than f8 and already over, but without a link, so it must not appear.
    addEvent("meeting", warsaw("11:30"), warsaw("11:45"), "Not a focus block", shown);
    context->save();
    EXPECT_EQ(FocusTimeTitle::recentFocusTitles(*context, now),
              (QStringList{QStringLiteral("Focus: Six"), QStringLiteral("Focus: Two"),
                           QStringLiteral("Focus: Five"), QStringLiteral("Focus: Four"),
                           QStringLiteral("Focus: Three")}));
}

// The "Focus: " prefix in a title does not make a past event a focus block.
TEST_F(FocusTitleContextReads, WithoutFocusLinksThereAreNoRecentTitles) {
    addEvent("past", warsaw("09:00"), warsaw("10:00"), "Focus: Past", addCalendar("work", true, true));
    context->save();
    EXPECT_TRUE(FocusTimeTitle::recentFocusTitles(*context, warsaw("12:00")).isEmpty());
}

}  // namespace
}  // namespace orvu
