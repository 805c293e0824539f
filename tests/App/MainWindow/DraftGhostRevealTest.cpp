/*
 * Checks when the selected day moves to a draft event's ghost. The first test runs the static rule
 * over a table of ghost starts, view lengths and week starts, with the same Wednesday selected
 * throughout, and expects either the ghost's start or nothing. The second sets ghosts on a live
 * EventActionHandler, with in-memory defaults for the view settings, and sees through callbacks
 * whether the selection follows.
 */
#include <gtest/gtest.h>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/MainWindow/DraftGhostReveal.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"

namespace orvu {
namespace {

// Dereferences the parsed optional without a check, so iso must be valid ISO 8601.
Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// Wednesday 2027-04-07 in Warsaw, a calendar whose weeks begin on Monday.
const GregorianCalendar kWarsaw(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("pl_PL"));
const char* kWednesday = "2027-04-07T09:00:00+02:00";

TEST(DraftGhostReveal, SelectsTheGhostStartOnlyWhenItsDayIsNotShown) {
    struct Case {
        const char* name;
        std::optional<const char*> ghost;
        bool week;
        int days, weekStart;
        bool moves;
    };
    // Seven and five days count from the week's first day: with 2 (Monday) around Wednesday 7
    // April, five days are 5 to 9 April, so Saturday the 10th moves. Three days count from the
    // selected day, 7 to 9 April. A first day of 0 takes the calendar's own; beyond the range it
    // is held at the nearer end, not wrapped, so 9 acts as 7 (Saturday) and -3 as 1 (Sunday).
    const Case cases[] = {
        {"Thursday of a Monday-to-Sunday week is shown", "2027-04-08T14:00:00+02:00", true, 7, 2, false},
        {"Sunday ends a Monday week", "2027-04-11T14:00:00+02:00", true, 7, 2, false},
        {"the next Monday is not shown", "2027-04-12T08:00:00+02:00", true, 7, 2, true},
        {"Saturday is not in the working week", "2027-04-10T10:00:00+02:00", true, 5, 2, true},
        {"Friday is in the working week", "2027-04-09T10:00:00+02:00", true, 5, 2, false},
        {"three days show the third", "2027-04-09T10:00:00+02:00", true, 3, 2, false},
        {"three days miss the fourth", "2027-04-10T10:00:00+02:00", true, 3, 2, true},
        {"the calendar's own first weekday (Monday)", "2027-04-05T10:00:00+02:00", true, 7, 0, false},
        {"a Sunday week ends on Saturday", "2027-04-11T10:00:00+02:00", true, 7, 1, true},
        {"9 is Saturday: the week runs Saturday to Friday", "2027-04-03T10:00:00+02:00", true, 7, 9, false},
        {"a negative first day is Sunday", "2027-04-04T10:00:00+02:00", true, 7, -3, false},
        {"a negative first day is Sunday, so Saturday 10th is the last", "2027-04-11T10:00:00+02:00", true, 7,
         -3, true},
        {"month view counts only the selected day", "2027-04-08T10:00:00+02:00", false, 7, 2, true},
        {"the selected day itself", "2027-04-07T23:30:00+02:00", false, 7, 2, false},
        {"a draft that ended changes nothing", std::nullopt, true, 7, 2, false},
    };
    for (const Case& c : cases) {
        const std::optional<Date> ghost = c.ghost ? std::optional<Date>(at(*c.ghost)) : std::nullopt;
        const auto revealed =
            DraftGhostReveal::revealedDate(ghost, at(kWednesday), c.week, c.days, c.weekStart, kWarsaw);
        if (c.moves)
            EXPECT_EQ(revealed, ghost) << c.name;
        else
            EXPECT_EQ(revealed, std::nullopt) << c.name;
    }
}

TEST(DraftGhostReveal, FollowsTheHandlersGhostStartButNotItsOtherFields) {
    TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
    const auto defaults = UserDefaults::inMemory();
    // Five days from Monday: around this Wednesday, 5 to 9 April are shown.
    defaults->set(QStringLiteral("weekViewDays"), qint64(5));
    defaults->set(QStringLiteral("weekStartDay"), qint64(2));
    EventActionHandler handler;
    Date selected = at(kWednesday);
    int selections = 0;
    DraftGhostReveal reveal(handler,
                            {[&] { return selected; },
                             [&](Date date) {
                                 selected = date;
                                 ++selections;
                             },
                             [] { return true; }},
                            defaults);

    DraftEventGhost ghost{QUuid::createUuid(), at("2027-04-08T10:00:00+02:00"),
                          at("2027-04-08T11:00:00+02:00")};
    handler.setDraftGhost(ghost);
    EXPECT_EQ(selections, 0) << "Thursday is shown";

    ghost.start = at("2027-04-10T10:00:00+02:00");
    handler.setDraftGhost(ghost);
    EXPECT_EQ(selected, at("2027-04-10T10:00:00+02:00")) << "the full start, not only its day";
    EXPECT_EQ(selections, 1);

    // Going back to Wednesday hides Saturday the 10th again. Without it the ghost's day would
    // already be selected, and the next check could pass for the wrong reason.
    selected = at(kWednesday);
    ghost.end = at("2027-04-10T12:00:00+02:00");
    handler.setDraftGhost(ghost);
    EXPECT_EQ(selections, 1) << "a change of the end alone reveals nothing";

    handler.setDraftGhost(std::nullopt);
    EXPECT_EQ(selected, at(kWednesday));
    // Clears the process-wide zone for later tests. The checks above are all EXPECT, so a failed
    // one still gets here; an ASSERT would return first.
    TimeZone::setCurrentForTesting(std::nullopt);
}

}  // namespace
}  // namespace orvu
