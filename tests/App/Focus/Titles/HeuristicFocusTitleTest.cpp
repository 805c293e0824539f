/*
 * Checks how a focus block gets its title from the events around it, and how a ticket id is picked
 * out of event titles. Both tests walk a table of titles with the expected result, and print the
 * rule or title of a row that fails. The first goes through heuristicFocusTitle with a fixed block
 * in Warsaw time; the second calls ticketID alone, which needs no block or calendar. The shared
 * helpers turn wall times into slots and candidates.
 */
#include <gtest/gtest.h>

#include "App/Focus/Titles/TitlesTestSupport.h"
#include "orvu_Calendar/Focus/Titles/HeuristicFocusTitle.h"

namespace orvu {
namespace {

using namespace test::titles;

// The block runs 10:00-11:00; "before" events end by 10:00, "after" events
// start from 11:00.
TEST(HeuristicFocusTitle, TakesATicketIdElseTheCommonestWordElseFocus) {
    const GregorianCalendar calendar = test::warsawCalendar();
    const FocusTimeSlot block = slot("10:00", "11:00");
    struct Case {
        const char* rule;
        std::vector<FocusTimeCandidate> events;
        const char* expected;
    };
    // Words are compared without case and shown with a capital. In "Roadmap roadmap" against
    // "Budget" the count is two to one; were repeats in one title ignored, the tie would go to
    // Budget. In "Budget review" and "Budget sync" the stop words drop out and Budget stands
    // twice.
    const Case cases[] = {
        {"the event before names a ticket, and it wins over later ones",
         {event("09:00", "10:00", "Sprint planning PAY-142"), event("11:00", "12:00", "Fix OPS-7"),
          event("12:00", "12:30", "OPS-8 rollout")},
         "Focus: PAY-142"},
        {"with nothing before, the first event after gives it",
         {event("11:00", "12:00", "Fix OPS-7"), event("12:00", "12:30", "OPS-8 rollout")},
         "Focus: OPS-7"},
        {"lower case, a single capital and letters after the digits are no ids",
         {event("09:00", "10:00", "pay-142 A-12 ABC-12x")},
         "Focus"},
        {"review and sync are stop words",
         {event("11:00", "11:30", "Budget review"), event("12:00", "12:30", "Budget sync")},
         "Focus: Budget"},
        {"short words do not count, and a tie goes to the word sorting first",
         {event("11:00", "11:30", "Design doc"), event("12:00", "12:30", "Roadmap")},
         "Focus: Design"},
        {"digits are a word, and sort before letters",
         {event("11:00", "11:30", "Planning 2024")},
         "Focus: 2024"},
        {"a word twice in one title counts twice",
         {event("11:00", "11:30", "Roadmap roadmap"), event("12:00", "12:30", "Budget")},
         "Focus: Roadmap"},
        {"words split at punctuation; an accented word keeps its accent",
         {event("11:00", "11:30", "Przegląd/budżetu: budżetu")},
         "Focus: Budżetu"},
        {"only stop words and short words",
         {event("11:00", "11:30", "Weekly team sync"), event("12:00", "12:30", "1:1")},
         "Focus"},
        {"events overlapping the block are not its surroundings",
         {event("10:30", "11:30", "Launch PAY-9")},
         "Focus"},
        {"no events", {}, "Focus"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(heuristicFocusTitle(block, c.events, calendar).toStdString(), c.expected) << c.rule;
}

TEST(HeuristicFocusTitle, TicketIdsNeedTwoCapitalsAHyphenDigitsAndWordEdges) {
    struct Case {
        const char* title;
        std::optional<QString> expected;
    };
    // The leftmost match in a title wins, so XPAY-1 comes before AB-2. In the last row Ä is not
    // taken as one of the capitals, which leaves a single B before the hyphen and so no id.
    const Case cases[] = {
        {"Sprint planning PAY-142", QStringLiteral("PAY-142")},
        {"(PAY-142)", QStringLiteral("PAY-142")},
        {"pay-142", std::nullopt},
        {"A-12", std::nullopt},
        {"ABC-12x", std::nullopt},
        {"XPAY-1 then AB-2", QStringLiteral("XPAY-1")},
        {"ÄB-12", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ticketID({event("09:00", "10:00", c.title)}), c.expected) << c.title;
    // Titles are searched in list order; the first with a match wins.
    EXPECT_EQ(ticketID({event("09:00", "10:00", "Notes"), event("09:00", "10:00", "CD-2"),
                        event("09:00", "10:00", "AB-1")}),
              QStringLiteral("CD-2"));
}

}  // namespace
}  // namespace orvu
