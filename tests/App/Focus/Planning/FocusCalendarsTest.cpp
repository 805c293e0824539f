// Which calendars take a focus block, in which order, and how a focus-time
// event declines invitations.
#include <gtest/gtest.h>

#include "OrvuCore/Event/FocusTimeAutoDeclineMode.h"
#include "OrvuCore/Store/Calendar.h"
#include "orvu_Calendar/Focus/Planning/FocusCalendars.h"

namespace orvu {
namespace {

using namespace FocusScheduling;
using Calendars = std::vector<std::shared_ptr<Calendar>>;

// Checks the rules that choose and order the calendars for a focus block, and the text form of the
// auto-decline modes. Tests describe calendars as short rows, make() turns them into Calendar
// objects without a store, and ids() or idOf() reduces a result to Google ids that compare as
// plain text. Most rules are tables of cases, where a failure prints the case's name.
struct CalendarRow {
    const char* googleID;
    const char* name;
    // From here on the defaults describe a shown, editable secondary calendar of a@x. Rows are
    // filled by position, so a row that changes the account must also spell out primary, role and
    // visible.
    bool primary = false;
    const char* role = "owner";
    bool visible = true;
    const char* account = "a@x";
    bool showEvents = true;
};

Calendars make(const std::vector<CalendarRow>& rows) {
    Calendars calendars;
    for (const CalendarRow& s : rows) {
        auto calendar = std::make_shared<Calendar>(
            Calendar::compoundID(QString::fromLatin1(s.googleID), QString::fromLatin1(s.account)),
            QString::fromLatin1(s.googleID), QString::fromUtf8(s.name), QStringLiteral("#3366CC"), s.visible,
            s.primary, QString::fromLatin1(s.role), 0, QString::fromLatin1(s.account));
        // Not a constructor argument, so it is set afterwards; a calendar can be visible and still
        // hide its events.
        calendar->setShowEvents(s.showEvents);
        calendars.push_back(calendar);
    }
    return calendars;
}

// Keeps the order of the input, so a comparison checks the sorting as well as the choice. The
// account is left out, so rows of one case need different Google ids to be told apart.
std::vector<std::string> ids(const Calendars& calendars) {
    std::vector<std::string> out;
    for (const auto& calendar : calendars) out.push_back(calendar->googleID().toStdString());
    return out;
}

// Turns a null result into "none", which lets a table expect "no calendar" like any other value.
std::string idOf(const std::shared_ptr<Calendar>& calendar) {
    return calendar ? calendar->googleID().toStdString() : "none";
}

TEST(FocusCalendars, PrimaryCalendarsComeFirstThenNamesWithoutRegardToCase) {
    Calendars calendars =
        make({{"beta", "Beta"}, {"alpha2", "Alpha"}, {"alpha", "alpha"}, {"zeta", "Zeta", true}});
    sortCalendars(calendars);
    // Zeta leads because it is primary, although its name sorts last. "Alpha" and "alpha" are
    // equal without regard to case and stay in the order they were given.
    EXPECT_EQ(ids(calendars), (std::vector<std::string>{"zeta", "alpha2", "alpha", "beta"}));

    // A comparison by character code would put "Beta" before "alpha", as capitals have the lower
    // codes.
    Calendars two = make({{"beta", "Beta"}, {"alpha", "alpha"}});
    sortCalendars(two);
    EXPECT_EQ(ids(two), (std::vector<std::string>{"alpha", "beta"}));
}

// Hidden calendars are a fallback: they are returned when no editable calendar is shown, and one
// shown calendar is enough to drop them all. Hidden means either not visible or not showing its
// events. With a fallback of Zed and Ann the result is still sorted, so h1 (Ann) precedes h2
// (Zed).
TEST(FocusCalendars, WritableCalendarsAreTheEditableShownOnesOfTheAccountOrElseTheHiddenOnes) {
    struct Case {
        const char* name;
        std::vector<CalendarRow> calendars;
        // Without a value the calendars of all accounts are considered.
        std::optional<QString> account;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"only hidden editable calendars: all of them, sorted",
         {{"h2", "Zed", false, "owner", false}, {"h1", "Ann", false, "writer", false}},
         QStringLiteral("a@x"),
         {"h1", "h2"}},
        {"one shown and two hidden: the shown one",
         {{"h1", "Ann", false, "owner", false}, {"shown", "Work"}, {"h2", "Bob", false, "owner", false}},
         QStringLiteral("a@x"),
         {"shown"}},
        {"a calendar that hides its events counts as hidden",
         {{"muted", "Muted", false, "owner", true, "a@x", false}, {"shown", "Work"}},
         QStringLiteral("a@x"),
         {"shown"}},
        {"read-only roles never count",
         {{"reader", "Reader", false, "reader"},
          {"free", "Free", false, "freeBusyReader"},
          {"w", "W", false, "writer"}},
         std::nullopt,
         {"w"}},
        {"the account is matched exactly",
         {{"mine", "Mine"},
          {"theirs", "Theirs", false, "owner", true, "b@x"},
          {"upper", "Upper", false, "owner", true, "A@x"}},
         QStringLiteral("a@x"),
         {"mine"}},
        {"no account: every account's calendars",
         {{"mine", "Mine"}, {"theirs", "Theirs", true, "owner", true, "b@x"}},
         std::nullopt,
         {"theirs", "mine"}},
        {"nothing editable", {{"reader", "Reader", true, "reader"}}, std::nullopt, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(writableCalendars(c.account, make(c.calendars))), c.expected) << c.name;
}

TEST(FocusCalendars, TheDefaultCalendarPrefersAPrimaryEditableOne) {
    // The rows are deliberately out of order: p2 "Zulu" is listed before p1 "Yankee", yet p1 sorts
    // first. "read" is primary but not editable, so it must not win.
    const std::vector<CalendarRow> mixed = {{"second", "Alpha"},
                                            {"p2", "Zulu", true, "owner", true, "b@x"},
                                            {"p1", "Yankee", true},
                                            {"read", "Read", true, "reader"}};
    struct Case {
        const char* name;
        std::vector<CalendarRow> calendars;
        std::optional<QString> account;
        std::optional<QString> preferred;
        std::string expected;
    };
    // The preference counts among primary editable calendars and when no account is given. With
    // a@x the writable calendars sort to p1, second, so p1 wins although "second" is preferred. In
    // the case without a primary, Alpha beats the preferred Beta for the same reason: the first in
    // order is taken.
    const Case cases[] = {
        {"the preferred primary", mixed, std::nullopt, QStringLiteral("p2"), "p2"},
        {"a preferred secondary is not considered: the first primary", mixed, std::nullopt,
         QStringLiteral("second"), "p1"},
        {"no preference: the first primary in calendar order", mixed, std::nullopt, std::nullopt, "p1"},
        {"an account: its first writable calendar, whatever is preferred", mixed, QStringLiteral("a@x"),
         QStringLiteral("second"), "p1"},
        {"an account without writable calendars", mixed, QStringLiteral("c@x"), std::nullopt, "none"},
        {"no primary editable calendar: the first writable one",
         {{"b", "Beta"}, {"a", "Alpha"}, {"read", "Read", true, "reader"}},
         std::nullopt,
         QStringLiteral("b"),
         "a"},
        {"no calendars", {}, std::nullopt, std::nullopt, "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(idOf(defaultCalendar(c.account, make(c.calendars), c.preferred)), c.expected) << c.name;
}

TEST(FocusCalendars, ThePreferredFocusCalendarIsAPrimaryEditableOneInGivenOrder) {
    const Calendars calendars = make({{"second", "Second"},
                                      {"read", "Read", true, "reader"},
                                      {"p1", "One", true, "writer"},
                                      {"p2", "Two", true}});
    // Both conditions are needed: "second" is editable but not primary, "read" is primary but not
    // editable. The writer role is enough, as p1 shows.
    EXPECT_EQ(ids(primaryWritableCalendars(calendars)), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(preferredFocusCalendarID(QStringLiteral("p2"), calendars), QStringLiteral("p2"));
    // A preference that does not qualify is replaced by the first calendar that does, here p1,
    // just as when there is no preference.
    EXPECT_EQ(preferredFocusCalendarID(QStringLiteral("second"), calendars), QStringLiteral("p1"));
    EXPECT_EQ(preferredFocusCalendarID(QStringLiteral("read"), calendars), QStringLiteral("p1"));
    EXPECT_EQ(preferredFocusCalendarID(std::nullopt, calendars), QStringLiteral("p1"));
    // With no primary editable calendar there is nothing to fall back to, so even a given
    // preference yields no id.
    EXPECT_EQ(preferredFocusCalendarID(QStringLiteral("p1"),
                                       make({{"second", "Second"}, {"read", "R", true, "reader"}})),
              std::nullopt);
}

TEST(FocusTimeAutoDeclineMode, RawValuesAreGooglesTextsExactly) {
    using namespace FocusTimeAutoDeclineModes;
    const std::vector<QString> expected = {QStringLiteral("declineNone"),
                                           QStringLiteral("declineOnlyNewConflictingInvitations"),
                                           QStringLiteral("declineAllConflictingInvitations")};
    std::vector<QString> raw;
    // Goes through the modes in their declared order, which the expected list must follow, and
    // checks that each text leads back to its mode.
    for (const auto mode : allCases) {
        raw.push_back(rawValue(mode));
        EXPECT_EQ(fromRawValue(rawValue(mode)), mode);
    }
    EXPECT_EQ(raw, expected);
    // Parsing neither trims, ignores case nor accepts a prefix; each of these texts comes close to
    // a real one in one such way or is simply unknown.
    for (const char* text : {"", "declinenone", " declineNone", "declineAll", "none"})
        EXPECT_EQ(fromRawValue(QString::fromLatin1(text)), std::nullopt) << text;
}

}  // namespace
}  // namespace orvu
