/*
 * Pins the text that FocusTitlePrompt builds for a list of focus blocks, and the rules behind it:
 * which events surround a block, how titles are cleaned, what a tight budget drops and how wide a
 * time range is needed for context. Everything runs on literal slots and events with a Warsaw
 * calendar, without a store. Expected prompts are compared character by character, so a change of
 * wording, indentation or line feeds shows up here. The example with two blocks serves both the
 * exact-text test and the budget test, whose arithmetic depends on its strings.
 */
#include <gtest/gtest.h>

#include <QtCore/QLocale>

#include "App/Focus/Titles/TitlesTestSupport.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/Focus/Titles/FocusTitlePrompt.h"

namespace orvu {
namespace {

using namespace test::titles;
using test::planning::wallTime;

// Larger than the prompts built with it, so no event line is dropped for lack of room.
constexpr int kAmpleBudget = 100000;

// Flattens the result so one vector comparison checks both sides. The first element stands for the
// event before the block, "-" if there is none, and the events after it follow in order.
std::vector<std::string> titlesOf(const FocusTitlePrompt::Surroundings& around) {
    std::vector<std::string> out;
    out.push_back(around.before ? around.before->title.toStdString() : "-");
    for (const auto& event : around.after) out.push_back(event.title.toStdString());
    return out;
}

// The budget test measures the lines that these slots and events produce, so changing a title or
// time here means changing its lengths too.
QString twoBlockExample(int budget, const QStringList& tasks, const QStringList& recent) {
    const std::vector<FocusTimeSlot> slots{slot("2025-02-03T09:00", "2025-02-03T10:30"),
                                           slot("2025-02-04T16:00", "2025-02-04T17:00")};
    const std::vector<FocusTimeCandidate> events{
        event("2025-02-03T08:30", "2025-02-03T09:00", "Daily standup"),
        event("2025-02-03T11:00", "2025-02-03T12:00", "Design review"),
        event("2025-02-03T13:00", "2025-02-03T13:30", "Team lunch"),
        event("2025-02-05T09:00", "2025-02-05T09:30", "Sprint planning"),
    };
    return FocusTitlePrompt::build(slots, events, tasks, recent, budget, test::warsawCalendar());
}

const QStringList kExampleTasks{QStringLiteral("Write release notes"),
                                QStringLiteral("Fix the export crash")};
const QStringList kExampleRecent{QStringLiteral("Focus: Prep Design review")};

TEST(FocusTitlePrompt, TwoBlocksWithTheirEventsTasksAndRecentTitlesReadExactly) {
    // Block 1 has two later events on its own day, which fill both After places, so nothing from
    // the next morning is listed. Block 2 has no other event on Tuesday: it gets no Before line,
    // and its After line comes from Wednesday morning and carries the date.
    const QString expected = QStringLiteral(
        "Focus blocks to name, with the events around each:\n"
        "1. Mon 3 Feb 09:00-10:30\n"
        "   Before it, same day: 08:30-09:00 Daily standup\n"
        "   After it, same day: 11:00-12:00 Design review\n"
        "   After it, same day: 13:00-13:30 Team lunch\n"
        "2. Tue 4 Feb 16:00-17:00\n"
        "   After it, next morning: Wed 5 Feb 09:00-09:30 Sprint planning\n"
        "\n"
        "Open tasks, not tied to a time:\n"
        "- Write release notes\n"
        "- Fix the export crash\n"
        "\n"
        "Recent focus block titles:\n"
        "- Focus: Prep Design review");
    EXPECT_EQ(twoBlockExample(kAmpleBudget, kExampleTasks, kExampleRecent).toStdString(),
              expected.toStdString());

    // The same in a German, 12-hour-minded session: the prompt's words and
    // clock stay English and 24-hour.
    const QLocale saved;
    // The default locale belongs to the whole process. Both prompts are built first and the saved
    // locale is put back before the comparisons, so later tests run under the one they started
    // with.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    const QString underGerman = twoBlockExample(kAmpleBudget, kExampleTasks, kExampleRecent);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    const QString underAmerican = twoBlockExample(kAmpleBudget, kExampleTasks, kExampleRecent);
    QLocale::setDefault(saved);
    EXPECT_EQ(underGerman.toStdString(), expected.toStdString());
    EXPECT_EQ(underAmerican.toStdString(), expected.toStdString());
}

// Lines are chosen in one order and printed in another: the first After line of each block, then
// the Before lines, then second After lines, while the prompt keeps the order of the day.
TEST(FocusTitlePrompt, TheBudgetDropsContextLinesByPriorityAndStopsAtTheFirstThatDoesNotFit) {
    // Fixed cost of the example without tasks and recent titles: the heading
    // with its line feed, the two headers joined, and 2.
    const int fixed =
        51 + int(QStringLiteral("1. Mon 3 Feb 09:00-10:30\n2. Tue 4 Feb 16:00-17:00").size()) + 2;
    // The 4 added to each length covers the three spaces of indentation and the line feed. That
    // makes 49 for this line, 65 for the next-morning line and 50 for the Before line, on top of a
    // fixed cost of 51 + 49 + 2 = 102.
    const int firstAfter = int(QStringLiteral("After it, same day: 11:00-12:00 Design review").size()) + 4;
    const int nextMorning =
        int(QStringLiteral("After it, next morning: Wed 5 Feb 09:00-09:30 Sprint planning").size()) + 4;
    const int before = int(QStringLiteral("Before it, same day: 08:30-09:00 Daily standup").size()) + 4;
    // The expected lines stand in printed order, so a Before line comes first here although it is
    // chosen after the After lines.
    struct Case {
        const char* rule;
        int budget;
        std::vector<const char*> lines;
    };
    // The budgets come to 150, 151, 216, 266, 204 and -500. At 204, 53 remain after the first
    // After line: too few for the 65 of the next-morning line, though the Before line's 50 would
    // fit. At 266 the Before line takes the last 50; the "Team lunch" line needs 46 and would have
    // fitted there, so its absence shows that second After lines rank below Before lines.
    const Case cases[] = {
        {"room for none", fixed + firstAfter - 1, {}},
        {"room for exactly the first After line of the lowest block",
         fixed + firstAfter,
         {"   After it, same day: 11:00-12:00 Design review"}},
        {"first After lines of every block go before any Before line",
         fixed + firstAfter + nextMorning,
         {"   After it, same day: 11:00-12:00 Design review",
          "   After it, next morning: Wed 5 Feb 09:00-09:30 Sprint planning"}},
        {"then the Before lines",
         fixed + firstAfter + nextMorning + before,
         {"   Before it, same day: 08:30-09:00 Daily standup",
          "   After it, same day: 11:00-12:00 Design review",
          "   After it, next morning: Wed 5 Feb 09:00-09:30 Sprint planning"}},
        // The long next-morning line does not fit; the shorter Before line
        // after it in priority is not tried.
        {"a long line stops the walk",
         fixed + firstAfter + before + 3,
         {"   After it, same day: 11:00-12:00 Design review"}},
        {"a negative room", -500, {}},
    };
    for (const auto& c : cases) {
        const QString prompt = twoBlockExample(c.budget, {}, {});
        // Event lines are recognised by their three-space indentation, which the heading and the
        // numbered block headers lack.
        std::vector<std::string> lines;
        for (const QString& line : prompt.split(u'\n'))
            if (line.startsWith(QStringLiteral("   "))) lines.push_back(line.toStdString());
        // Converted to std::string so that the text is compared and not the pointers.
        EXPECT_EQ(lines, std::vector<std::string>(c.lines.begin(), c.lines.end())) << c.rule;
        // The heading and block headers are printed even when the budget is negative.
        EXPECT_TRUE(
            prompt.startsWith(QStringLiteral("Focus blocks to name, with the events around each:\n"
                                             "1. Mon 3 Feb 09:00-10:30\n")))
            << c.rule;
        // With no tasks or recent titles passed, the closing sentence must appear exactly when no
        // event line was kept.
        EXPECT_EQ(prompt.endsWith(QStringLiteral("\n\nNo other context.")), lines.empty()) << c.rule;
    }
    // With tasks, "No other context." never appears, and the tasks stay
    // whatever the budget.
    const QString tight = twoBlockExample(0, kExampleTasks, {});
    EXPECT_FALSE(tight.contains(QStringLiteral("No other context.")));
    EXPECT_TRUE(
        tight.endsWith(QStringLiteral("\n\nOpen tasks, not tied to a time:\n- Write release notes\n"
                                      "- Fix the export crash")));
}

// The cap is applied before blank titles are removed. Of 16 tasks the first 15 are taken, then the
// blank fourth is dropped, leaving 14 lines; "Task 16" does not move up into the gap.
TEST(FocusTitlePrompt, TasksAndRecentTitlesAreCappedAndCleanedWithoutBackfilling) {
    QStringList tasks;
    for (int i = 1; i <= 16; ++i) tasks << QStringLiteral("Task %1").arg(i);
    // Index 3 is "Task 4", which the expected list below skips.
    tasks[3] = QStringLiteral(" \n\t ");
    QStringList recent;
    for (int i = 1; i <= 6; ++i) recent << QStringLiteral("Focus: Topic %1").arg(i);
    const QString prompt = FocusTitlePrompt::build({slot("10:00", "11:00")}, {}, tasks, recent, kAmpleBudget,
                                                   test::warsawCalendar());
    QStringList expectedTasks;
    for (int i = 1; i <= 15; ++i)
        if (i != 4) expectedTasks << QStringLiteral("- Task %1").arg(i);
    // Six recent titles go in and five come out, the first five in the order given.
    QStringList expectedRecent;
    for (int i = 1; i <= 5; ++i) expectedRecent << QStringLiteral("- Focus: Topic %1").arg(i);
    EXPECT_EQ(prompt.toStdString(),
              QString(QStringLiteral("Focus blocks to name, with the events around each:\n"
                                     "1. Tue 16 Mar 10:00-11:00\n\n"
                                     "Open tasks, not tied to a time:\n") +
                      expectedTasks.join(u'\n') + QStringLiteral("\n\nRecent focus block titles:\n") +
                      expectedRecent.join(u'\n'))
                  .toStdString());
}

TEST(FocusTitlePrompt, CleanTitleMakesOneLineOfAtMostEightyUserPerceivedCharacters) {
    // Three emoji and two joiners: 8 UTF-16 units that form one grapheme. Eighty of them are 640
    // units, so cutting at a QString length of 80 would keep just ten families.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");  // one character
    const QString decomposed = QStringLiteral("e\u0301");                                 // é, one character
    struct Case {
        const char* rule;
        QString input;
        std::optional<QString> expected;
    };
    // In the first case "\r\n" gives one space, not two, while "now" is followed by two: one
    // replaces the line break and the other was already in the input. A run of breaks collapses,
    // as "A\n\n\nB" shows, but inner spaces are left alone. Text with nothing left after trimming
    // gives nullopt rather than an empty string.
    const Case cases[] = {
        {"line breaks of every kind become single spaces",
         QStringLiteral("Plan\r\nthe\rweek\u2028now\u0085 ok\vx\fy\u2029z"),
         QStringLiteral("Plan the week now  ok x y z")},
        {"blank lines vanish", QStringLiteral("\n\nA\n\n\nB\n"), QStringLiteral("A B")},
        {"spaces and tabs at the ends go, inner ones stay", QStringLiteral("\t  Design   review \u00A0"),
         QStringLiteral("Design   review")},
        {"only whitespace is nothing", QStringLiteral(" \t\n\r\n "), std::nullopt},
        {"empty is nothing", QString(), std::nullopt},
        {"100 letters keep their first 80", QString(100, u'a'), QString(80, u'a')},
        {"emoji count as one character each", family.repeated(100), family.repeated(80)},
        {"a letter and its combining mark are one character", decomposed.repeated(100),
         decomposed.repeated(80)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FocusTitlePrompt::cleanTitle(c.input), c.expected) << c.rule;
    }
    // Counts graphemes directly, so the limit is checked apart from the expected string above.
    EXPECT_EQ(text::graphemeCount(*FocusTitlePrompt::cleanTitle(family.repeated(100))), 80);
    // A title of the prompt is cleaned too: a 100-character event title
    // shows its first 80 characters.
    const QString prompt =
        FocusTitlePrompt::build({slot("10:00", "11:00")}, {event("11:00", "11:30", decomposed.repeated(100))},
                                {}, {}, kAmpleBudget, test::warsawCalendar());
    // The label and time before the title are part of the comparison, so a title longer than 80
    // characters would fail as well as a shorter one.
    EXPECT_TRUE(
        prompt.endsWith(QStringLiteral("   After it, same day: 11:00-11:30 ") + decomposed.repeated(80)));
}

TEST(FocusTitlePrompt, SurroundingsTakeTheDaysEventBeforeAndTwoAfterFromTheSameDayThenTheNextMorning) {
    const GregorianCalendar calendar = test::warsawCalendar();
    // This event and the declined one end at 09:00, an hour before the block they are tested with,
    // so each would be the Before event if its flag were ignored.
    FocusTimeCandidate allDay = event("08:00", "09:00", "All day");
    allDay.isAllDay = true;
    FocusTimeCandidate declined = event("08:00", "09:00", "Declined");
    declined.isDeclined = true;
    struct Case {
        const char* rule;
        FocusTimeSlot block;
        std::vector<FocusTimeCandidate> events;
        std::vector<std::string> expected;  // before ("-": none), then after
    };
    // The event before is the one with the latest end that is not past the block's start; at equal
    // ends the list order decides, so 09:00-09:30 wins over 08:00-09:30 by being listed first. The
    // two After places go to the block's own day and then to the next morning: "Today" takes one,
    // "Early" the other, and "Late" finds none left. In the last case Warsaw's clocks jump from
    // 02:00 to 03:00, so noon is 11 hours after midnight.
    const Case cases[] = {
        {"three same-day events after: the first two by start",
         slot("10:00", "11:00"),
         {event("15:00", "16:00", "Third"), event("11:00", "12:00", "First"),
          event("13:00", "14:00", "Second")},
         {"-", "First", "Second"}},
        {"one same-day event, then the earlier of the next morning's; noon is not morning",
         slot("10:00", "11:00"),
         {event("2027-03-17T12:00", "2027-03-17T13:00", "Noon"),
          event("2027-03-17T09:00", "2027-03-17T10:00", "Late"),
          event("2027-03-17T08:00", "2027-03-17T08:30", "Early"), event("16:00", "17:00", "Today")},
         {"-", "Today", "Early"}},
        {"of two ending together before the block, the first listed; yesterday's is never before",
         slot("10:00", "11:00"),
         {event("2027-03-15T09:00", "2027-03-15T23:00", "Yesterday"), event("09:00", "09:30", "Listed first"),
          event("08:00", "09:30", "Listed second"), event("08:00", "09:00", "Earlier")},
         {"Listed first"}},
        {"touching counts, overlapping does not",
         slot("10:00", "11:00"),
         {event("09:00", "10:00", "Ends at start"), event("10:30", "11:30", "Overlaps"),
          event("09:30", "10:15", "Overlaps too"), event("11:00", "11:15", "Starts at end")},
         {"Ends at start", "Starts at end"}},
        {"all-day, declined and blank events never count",
         slot("10:00", "11:00"),
         {allDay, declined, event("09:00", "09:30", "  \n "), event("11:00", "12:00", "")},
         {"-"}},
        {"equal starts keep their given order",
         slot("10:00", "11:00"),
         {event("12:00", "12:30", "B"), event("12:00", "12:15", "A")},
         {"-", "B", "A"}},
        // Saturday evening before the spring change: Sunday's morning runs to
        // its noon although the night lost an hour.
        {"the next morning over a spring change",
         slot("2026-03-28T20:00", "2026-03-28T21:00"),
         {event("2026-03-29T12:00", "2026-03-29T12:30", "Noon"),
          event("2026-03-29T11:30", "2026-03-29T12:00", "Before noon"),
          event("2026-03-29T03:00", "2026-03-29T03:30", "Right after the gap")},
         {"-", "Right after the gap", "Before noon"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titlesOf(FocusTitlePrompt::surroundings(c.block, c.events, calendar)), c.expected)
            << c.rule;
}

// The range reaches a day beyond the last block because that block may list events of the
// following morning.
TEST(FocusTitlePrompt, TheContextWindowRunsFromTheFirstDayToTheEndOfTheDayAfterTheLast) {
    const GregorianCalendar calendar = test::warsawCalendar();
    // Without blocks there is no first or last day, so the result is empty.
    EXPECT_FALSE(FocusTitlePrompt::contextRange({}, calendar));
    struct Case {
        const char* rule;
        std::vector<FocusTimeSlot> slots;
        const char* lower;
        const char* upper;
    };
    // The upper bound is the midnight that closes the day after the last block: a block on 3
    // February gives 5 February 00:00. For the unordered pair, the 3rd sets the lower bound and
    // the 5th the upper, 7 February 00:00, whatever their place in the list.
    const Case cases[] = {
        {"one block", {slot("2025-02-03T09:00", "2025-02-03T10:30")}, "2025-02-03T00:00", "2025-02-05T00:00"},
        {"blocks out of order",
         {slot("2025-02-05T16:00", "2025-02-05T17:00"), slot("2025-02-03T09:00", "2025-02-03T10:30")},
         "2025-02-03T00:00",
         "2025-02-07T00:00"},
        {"over the spring change: the window is an hour short of two days",
         {slot("2026-03-28T20:00", "2026-03-28T21:00")},
         "2026-03-28T00:00",
         "2026-03-30T00:00"},
        {"over the autumn change: an hour longer",
         {slot("2026-10-24T20:00", "2026-10-24T21:00")},
         "2026-10-24T00:00",
         "2026-10-26T00:00"},
    };
    for (const auto& c : cases) {
        const auto range = FocusTitlePrompt::contextRange(c.slots, calendar);
        ASSERT_TRUE(range) << c.rule;
        // Comparing wall times shows that both ends are local midnights. Adding 48 hours to 28
        // March 2026 00:00 would land on 01:00 of the 30th, and in the autumn case on 23:00 of 25
        // October.
        EXPECT_EQ(wallTime(range->lower), wallTime(warsaw(c.lower))) << c.rule;
        EXPECT_EQ(wallTime(range->upper), wallTime(warsaw(c.upper))) << c.rule;
    }
    const auto spring =
        *FocusTitlePrompt::contextRange({slot("2026-03-28T20:00", "2026-03-28T21:00")}, calendar);
    // The same range measured in elapsed time: 25 hours would be the autumn day, but this Sunday
    // has 23, so 24 + 23 = 47.
    EXPECT_EQ(spring.upper.secondsSince(spring.lower), 47 * 3600.0);
}

}  // namespace
}  // namespace orvu
