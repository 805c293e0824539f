/*
 * Checks the agenda's planning on plain values, without widgets or a store. Slots on one fixed UTC
 * day go through AgendaPlanner::makePlan() with a given now, and the resulting entries are turned
 * into short strings that can be compared as lists. The cases cover which item becomes primary,
 * what counts as over, where free gaps appear and which of two overlapping items is marked.
 * Separate tests fix the ids of entries and the wording of durations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaPlanner.h"

namespace orvu {
namespace {

// Builds a time on the same UTC day for each call, so times given as hh:mm compare directly. The
// argument needs two digits for the hour, as in 09:05.
Date at(const char* hhmm) {
    return test::at(("2027-03-16T" + std::string(hhmm) + ":00Z").c_str());
}

// The id also serves as the title, which lets an overlap, reported by title, be written with the
// same short names.
AgendaSlot slot(const QString& id, const char* start, const char* end) {
    return AgendaSlot{id, id, at(start), at(end)};
}

// Takes the slot by value, so the one passed in keeps its flags. The order of the three switches
// is focus, declined, free.
AgendaSlot flagged(AgendaSlot s, bool focus, bool declined, bool free) {
    s.isFocus = focus;
    s.isDeclined = declined;
    s.isFree = free;
    return s;
}

// Each entry as "id" or "id<overlap" for items, "gap hh:mm-hh:mm" for gaps.
QStringList describe(const std::vector<AgendaEntry>& entries) {
    QStringList out;
    for (const auto& entry : entries) {
        if (const auto* item = std::get_if<AgendaEntry::Item>(&entry.value)) {
            out.append(item->overlapTitle ? item->slot.id + "<" + *item->overlapTitle : item->slot.id);
        } else {
            // An entry that is no item must be a gap; std::get throws for anything else. The title
            // of each gap is checked here, so the expected strings leave it out.
            const auto& gap = std::get<FocusTimeSlot>(entry.value);
            EXPECT_EQ(gap.title, QStringLiteral("Focus Time Block"));
            out.append(QStringLiteral("gap %1-%2")
                           .arg(gap.startDate.toQDateTime().toString("HH:mm"),
                                gap.endDate.toQDateTime().toString("HH:mm")));
        }
    }
    return out;
}

QStringList idsOf(const std::vector<AgendaSlot>& slots) {
    QStringList ids;
    for (const auto& s : slots) ids.append(s.id);
    return ids;
}

class AgendaPlannerTest : public ::testing::Test {
protected:
    // UTC matches the times made by at(), so no offset shifts the day or the gaps.
    GregorianCalendar calendar{TimeZone::utc(), QStringLiteral("en_US")};

    // Supplies the calendar and turns the text into a time. Without a session or a clearUntil the
    // planner gets empty optionals.
    AgendaPlan plan(std::vector<AgendaSlot> slots, const char* now,
                    std::optional<FocusTimeRange> focusSession = std::nullopt,
                    std::optional<Date> clearUntil = std::nullopt) const {
        return AgendaPlanner::makePlan(std::move(slots), focusSession, clearUntil, at(now), calendar);
    }
};

// The slots come in unsorted and the entries must come out by start time. At 09:05 breakfast is
// over, the standup is running, and the free half hour begins when it ends. Sync starts at 10:30,
// inside the review, and so carries its title.
TEST_F(AgendaPlannerTest, TheWorkedMorningShowsTheStandUpNowAndOneGapBeforeTheReview) {
    const auto result = plan({slot("Sync", "10:30", "11:00"), slot("Design review", "10:00", "11:00"),
                              slot("Standup", "09:00", "09:30"), slot("Breakfast", "08:00", "08:30")},
                             "09:05");
    EXPECT_EQ(result.primary, (AgendaPrimary{AgendaPrimary::Now{slot("Standup", "09:00", "09:30")}}));
    EXPECT_EQ(result.primary.slot(), slot("Standup", "09:00", "09:30"));
    EXPECT_EQ(idsOf(result.earlier), QStringList{"Breakfast"});
    EXPECT_EQ(describe(result.entries), (QStringList{"gap 09:30-10:00", "Design review", "Sync<Design review"}));
    EXPECT_EQ(result.primaryOverlaps, std::nullopt);
}

// Each case names the rule it checks. An item passed over for the card is not lost: it stays among
// the entries if it is still running, as the meeting does during a focus session.
TEST_F(AgendaPlannerTest, ThePrimaryCardFollowsFocusThenNowThenNextThenClear) {
    // Passed as clearUntil in each case, but expected back only where nothing is left that could
    // be primary.
    const Date tomorrow = test::at("2027-03-17T08:00:00Z");
    struct Case {
        const char* name;
        std::vector<AgendaSlot> slots;
        const char* now;
        std::optional<FocusTimeRange> session;
        AgendaPrimary expected;
        QStringList entries;
        QStringList earlier;
    };
    const AgendaSlot meeting = slot("meeting", "09:00", "10:00");
    const AgendaSlot block = flagged(slot("block", "09:00", "11:00"), true, false, false);
    const AgendaSlot shortOne = slot("short", "09:10", "09:40");
    // A declined slot does not occupy its time. With now at 09:05 the expected gap runs from 09:15
    // to 16:00, straight across the slot's remaining time until 10:00.
    const AgendaSlot declined = flagged(slot("declined", "09:00", "10:00"), false, true, false);
    const AgendaSlot later = slot("later", "16:00", "16:30");
    const AgendaSlot free = flagged(slot("free", "09:00", "09:45"), false, false, true);
    const Case cases[] = {
        {"nothing today", {}, "09:05", {}, {AgendaPrimary::Clear{tomorrow}}, {}, {}},
        {"a running focus session wins",
         {meeting},
         "09:05",
         FocusTimeRange{at("09:00"), at("09:25")},
         {AgendaPrimary::FocusSession{at("09:00"), at("09:25")}},
         {"meeting"},
         {}},
        {"a focus block in progress wins over an item ending first",
         {meeting, block},
         "09:05",
         {},
         {AgendaPrimary::FocusBlock{block}},
         {"meeting"},
         {}},
        {"of two items in progress the one ending first",
         {meeting, shortOne},
         "09:15",
         {},
         {AgendaPrimary::Now{shortOne}},
         {"meeting"},
         {}},
        {"a declined item in progress gives way to a later one",
         {declined, later},
         "09:05",
         {},
         {AgendaPrimary::UpNext{later}},
         {"declined", "gap 09:15-16:00"},
         {}},
        {"a free item in progress can be primary",
         {free},
         "09:05",
         {},
         {AgendaPrimary::Now{free}},
         {},
         {}},
        {"an item ending at now is over",
         {meeting},
         "10:00",
         {},
         {AgendaPrimary::Clear{tomorrow}},
         {},
         {"meeting"}},
        {"everything over, a declined item still running",
         {slot("done", "08:00", "09:00"), flagged(slot("no", "09:00", "12:00"), false, true, false)},
         "09:30",
         {},
         {AgendaPrimary::Clear{tomorrow}},
         {"no"},
         {"done"}},
    };
    for (const auto& c : cases) {
        // A case without a session passes an empty optional. The slots are copied into the call,
        // so the table stays unchanged.
        const auto result = plan(c.slots, c.now, c.session, tomorrow);
        EXPECT_EQ(result.primary, c.expected) << c.name;
        EXPECT_EQ(describe(result.entries), c.entries) << c.name;
        EXPECT_EQ(idsOf(result.earlier), c.earlier) << c.name;
    }
}

TEST_F(AgendaPlannerTest, OnlyItemsStartingBeforeAnEarlierOneEndsOverlapIt) {
    // Slots a and b only touch at 11:00, which is no overlap. The free and the declined slot lie
    // inside a but are ignored. c and d start together; d ends first and counts as the earlier
    // one, so c is marked with d.
    const auto titles = AgendaPlanner::overlapTitles(
        {slot("a", "10:00", "11:00"), slot("b", "11:00", "12:00"), slot("c", "13:00", "14:00"),
         slot("d", "13:00", "13:30"), flagged(slot("free", "10:15", "10:45"), false, false, true),
         flagged(slot("declined", "10:15", "10:45"), false, true, false)});
    EXPECT_EQ(titles, (QHash<QString, QString>{{"c", "d"}}));

    // The primary's own overlap is reported apart from the entries.
    const auto result = plan({slot("a", "09:00", "10:00"), slot("b", "09:30", "10:30")}, "09:45");
    EXPECT_EQ(result.primary, (AgendaPrimary{AgendaPrimary::Now{slot("a", "09:00", "10:00")}}));
    // The primary item still counts for the others: b starts at 09:30, before a ends at 09:40, and
    // names a although a is on the card.
    const auto later = plan({slot("a", "09:00", "09:40"), slot("b", "09:30", "10:30")}, "09:35");
    EXPECT_EQ(later.primary, (AgendaPrimary{AgendaPrimary::Now{slot("a", "09:00", "09:40")}}));
    EXPECT_EQ(describe(later.entries), QStringList{"b<a"});
    // Both are running at 09:32 and b ends first, at 09:35, so b takes the card. Its overlap with
    // a then has no entry to sit on and is reported in primaryOverlaps.
    const auto second = plan({slot("a", "09:00", "09:40"), slot("b", "09:30", "09:35")}, "09:32");
    EXPECT_EQ(second.primary, (AgendaPrimary{AgendaPrimary::Now{slot("b", "09:30", "09:35")}}));
    EXPECT_EQ(second.primaryOverlaps, QStringLiteral("a"));
}

// The gap's UUID is random and must not enter the id, so that the same gap keeps its id from one
// plan to the next. Seconds are written with a decimal, which keeps 1800 and 1800.5 apart.
TEST_F(AgendaPlannerTest, GapEntriesAreIdentifiedByTheirStart) {
    const FocusTimeSlot gap{QUuid::createUuid(), QStringLiteral("Focus Time Block"), Date::fromUnixSeconds(1800),
                            Date::fromUnixSeconds(3600)};
    EXPECT_EQ(AgendaEntry{gap}.id(), QStringLiteral("gap-1800.0"));
    FocusTimeSlot half = gap;
    half.startDate = Date::fromUnixSeconds(1800.5);
    EXPECT_EQ(AgendaEntry{half}.id(), QStringLiteral("gap-1800.5"));
    EXPECT_EQ((AgendaEntry{AgendaEntry::Item{slot("x", "09:00", "10:00"), std::nullopt}}.id()), QStringLiteral("x"));
}

// One minute is the least that is shown: 0, 59 and -90 seconds all give it, and so do values that
// are no usable duration, NaN and 1e300. 5400 seconds make one hour and 30 minutes, in the wording
// of the locale.
TEST(AgendaDurationText, ShowsRoundedUpHoursAndMinutes) {
    struct Case {
        double seconds;
        const char* locale;
        QString expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {0, "en_US", "1 min"},         {59, "en_US", "1 min"},   {3600, "en_US", "1 hr"},
        {5400, "en_US", "1 hr, 30 min"}, {nan, "en_US", "1 min"}, {1e300, "en_US", "1 min"},
        {-90, "en_US", "1 min"},       {0, "de_DE", "1 Min."},   {3600, "de_DE", "1 Std."},
        {5400, "de_DE", "1 Std., 30 Min."}, {nan, "de_DE", "1 Min."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(agendaDurationText(c.seconds, QString::fromLatin1(c.locale)), c.expected)
            << c.seconds << " " << c.locale;
}

}  // namespace
}  // namespace orvu
