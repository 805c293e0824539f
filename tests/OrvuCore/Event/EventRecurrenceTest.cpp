/*
 * Tests how an event's two recurrence fields, a JSON list of lines and a separate rule, are read,
 * merged for sync and kept in step when written. The first test sets both raw fields directly,
 * which also reaches states where they disagree, and reads them back through the derived getters.
 * The next two write through the list and rule setters and check that both raw fields follow. The
 * last covers the original start time of a recurring exception.
 */
#include "tests/OrvuCore/Event/EventTestSupport.h"

namespace orvu {
namespace {

using event_test::baseInit;

class EventRecurrenceTest : public event_test::EventRulesTest {};

TEST_F(EventRecurrenceTest, LinesForSyncMergeTheStoredRuleIntoTheStoredList) {
    // Absent and empty are different results: with neither field set both getters return nothing,
    // while a stored "[]" gives an empty list from both.
    struct Case {
        const char* name;
        std::optional<QString> linesJSON;
        std::optional<QString> rule;
        std::optional<QStringList> expectedLines;
        std::optional<QStringList> expectedForSync;
        bool recurring;
    };
    const QString weekly = "RRULE:FREQ=WEEKLY";
    // When both fields are set, recurrenceLines() shows the list as stored and only the sync form
    // takes the rule, in the place of the list's own: FREQ=DAILY gives way to FREQ=WEEKLY after
    // the EXDATE. A list rule with no stored rule is dropped from the sync form, whatever the case
    // of its prefix. If the list has no rule line, the stored rule goes in front and gains
    // "RRULE:" when it is bare.
    const Case cases[] = {
        {"bare rule only", std::nullopt, QString("FREQ=WEEKLY"), QStringList{"FREQ=WEEKLY"},
         QStringList{weekly}, true},
        {"lower-case bare rule", std::nullopt, QString("freq=DAILY"), QStringList{"freq=DAILY"},
         QStringList{"RRULE:freq=DAILY"}, true},
        {"empty list", QString("[]"), std::nullopt, QStringList{}, QStringList{}, false},
        {"stored rule replaces list rule", QString(R"(["EXDATE:20260101T090000Z","RRULE:FREQ=DAILY"])"),
         weekly, QStringList{"EXDATE:20260101T090000Z", "RRULE:FREQ=DAILY"},
         QStringList{"EXDATE:20260101T090000Z", weekly}, true},
        {"list rule without stored rule", QString(R"(["RRULE:FREQ=DAILY"])"), std::nullopt,
         QStringList{"RRULE:FREQ=DAILY"}, QStringList{}, false},
        {"lower-case rrule prefix counts", QString(R"(["rrule:FREQ=DAILY"])"), std::nullopt,
         QStringList{"rrule:FREQ=DAILY"}, QStringList{}, false},
        {"exdates only", QString(R"(["EXDATE:20260101"])"), std::nullopt, QStringList{"EXDATE:20260101"},
         QStringList{"EXDATE:20260101"}, true},
        {"rdate with bare rule", QString(R"(["RDATE:20260105"])"), QString("FREQ=MONTHLY"),
         QStringList{"RDATE:20260105"}, QStringList{"RRULE:FREQ=MONTHLY", "RDATE:20260105"}, true},
        {"undecodable list falls back to rule", QString("{"), weekly, QStringList{weekly},
         QStringList{weekly}, true},
        {"nothing", std::nullopt, std::nullopt, std::nullopt, std::nullopt, false},
    };
    for (const auto& c : cases) {
        Event event(baseInit());
        event.setRecurrenceLinesJSON(c.linesJSON);
        // The rule setter leaves the list alone; otherwise the row with a daily list rule and a
        // weekly stored rule could not read back FREQ=DAILY.
        event.setRecurrenceRule(c.rule);
        EXPECT_EQ(event.recurrenceLines(), c.expectedLines) << c.name;
        EXPECT_EQ(event.recurrenceLinesForSync(), c.expectedForSync) << c.name;
        // In each row the event recurs exactly when the sync list is present and not empty, so an
        // EXDATE alone counts and a list rule without a stored rule does not.
        EXPECT_EQ(event.isRecurring(), c.recurring) << c.name;
    }
}

TEST_F(EventRecurrenceTest, WritingLinesKeepsTheRuleFieldInStep) {
    Event event(baseInit());
    event.setRecurrenceLines(QStringList{"EXDATE;TZID=Europe/Warsaw:20260101T090000", "RRULE:FREQ=DAILY"});
    // The comparison is on the exact stored text, in which the slash of Europe/Warsaw is escaped
    // as "\/".
    EXPECT_EQ(event.recurrenceLinesJSON(),
              R"(["EXDATE;TZID=Europe\/Warsaw:20260101T090000","RRULE:FREQ=DAILY"])");
    EXPECT_EQ(event.recurrenceRule(), "RRULE:FREQ=DAILY");
    event.setRecurrenceLines(QStringList{"EXDATE:20260101"});
    // A list without an RRULE line has to clear the rule field, or the sync merge would bring the
    // old daily rule back.
    EXPECT_FALSE(event.recurrenceRule().has_value());
    event.setRecurrenceLines(std::nullopt);
    EXPECT_FALSE(event.recurrenceLinesJSON().has_value());
    EXPECT_FALSE(event.recurrenceRule().has_value());
}

TEST_F(EventRecurrenceTest, ReplacingTheRuleKeepsOtherLinesAndEmptyRuleClears) {
    Event event(baseInit());
    event.setRecurrenceLines(QStringList{"RRULE:FREQ=DAILY", "EXDATE:20260101"});
    event.replaceRecurrenceRule(QString("FREQ=MONTHLY"));
    // The bare rule gets its prefix and takes the old rule's position, so the EXDATE stays second.
    EXPECT_EQ(event.recurrenceLines(), (QStringList{"RRULE:FREQ=MONTHLY", "EXDATE:20260101"}));
    EXPECT_EQ(event.recurrenceRule(), "RRULE:FREQ=MONTHLY");

    // The first pass drops the EXDATE together with the rule and leaves "[]", not an absent field;
    // the second starts from that cleared state.
    for (const auto& cleared : {std::optional<QString>(), std::optional<QString>(QString(""))}) {
        event.replaceRecurrenceRule(cleared);
        EXPECT_EQ(event.recurrenceLinesJSON(), "[]");
        EXPECT_FALSE(event.recurrenceRule().has_value());
        EXPECT_FALSE(event.isRecurring());
    }
}

TEST_F(EventRecurrenceTest, OriginalStartRoundTripsAndBadTextReadsAbsent) {
    Event event(baseInit());
    event.setRecurringEventID(QString(""));
    EXPECT_TRUE(event.isRecurringException());

    event.setOriginalStartTime(
        GoogleEventDateTime{std::nullopt, QString("2026-03-02T09:00:00+01:00"), QString("Europe/Warsaw")});
    ASSERT_TRUE(event.originalStartTimeJSON().has_value());
    // An absent member is left out of the JSON altogether, so the key itself must be missing.
    EXPECT_FALSE(event.originalStartTimeJSON()->contains("\"date\""));
    EXPECT_EQ(event.originalStartTime()->dateTime, "2026-03-02T09:00:00+01:00");

    // The array and the quoted text are valid JSON but not objects; they read as absent just like
    // text that cannot be parsed.
    for (const char* bad : {"[1,2]", "not json", "\"text\""}) {
        event.setOriginalStartTimeJSON(QString(bad));
        EXPECT_FALSE(event.originalStartTime().has_value()) << bad;
    }
    event.setOriginalStartTime(std::nullopt);
    EXPECT_FALSE(event.originalStartTimeJSON().has_value());
}

}  // namespace
}  // namespace orvu
