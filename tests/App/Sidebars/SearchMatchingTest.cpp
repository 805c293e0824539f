#include <gtest/gtest.h>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "Support/SearchFoldingCases.h"
#include "orvu_Calendar/Sidebars/Search/CalendarSearchEvent.h"

namespace orvu {
namespace {

using Match = CalendarSearchMatch;

class SearchMatchingTest : public ::testing::Test {
protected:
    test::InMemoryStandardDefaults defaults;

    static CalendarSearchEvent searchEvent(const QString& title, std::optional<QString> location = std::nullopt,
                                           std::optional<QString> notes = std::nullopt) {
        Event::Init init = test::eventInit(QStringLiteral("e1"), QStringLiteral("A"), title,
                                           test::at("2027-03-16T09:00:00Z"), test::at("2027-03-16T10:00:00Z"));
        init.location = std::move(location);
        init.eventDescription = std::move(notes);
        return CalendarSearchEvent::make(Event(init));
    }

    static std::optional<Match> matchOf(const CalendarSearchEvent& event, const QString& typed) {
        return event.match(CalendarSearchEvent::normalizedQuery(typed));
    }
};

TEST_F(SearchMatchingTest, AQueryMatchesAsOneTrimmedFoldedRunOfTheTitleLocationOrNotesInThatOrder) {
    struct Case {
        const char* name;
        QString title;
        std::optional<QString> location;
        std::optional<QString> notes;
        QString query;
        std::optional<Match> expected;
    };
    const Case cases[] = {
        {"letters without marks", u"Łódź"_qs, {}, {}, "LODZ", Match::title},
        {"trimmed and case-folded", "TEAM SYNC (weekly)", {}, {}, "  Team Sync\n", Match::title},
        {"words in another order", "Team Sync", {}, {}, "sync team", std::nullopt},
        {"two spaces between words", "Team Sync", {}, {}, "team  sync", std::nullopt},
        {"composed title, decomposed query", u"Caf\u00E9 Lunch"_qs, {}, {}, u"cafe\u0301"_qs, Match::title},
        {"decomposed title, composed query", u"Cafe\u0301 Lunch"_qs, {}, {}, u"CAF\u00C9"_qs, Match::title},
        {"title wins over notes", "Budget review", {}, "budget", "budget", Match::title},
        {"location wins over notes", "Review", "Budget room", "budget", "budget", Match::location},
        {"notes without their tags", "Review", {}, "Agenda<br>Budget", "agenda budget", Match::notes},
        {"no location never matches on it", "Review", {}, {}, "room", std::nullopt},
        {"blank query matches nothing", "Review", {}, {}, "   ", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchOf(searchEvent(c.title, c.location, c.notes), c.query), c.expected) << c.name;
}

// The desktop's search runs the same table (SearchProviderTest).
TEST_F(SearchMatchingTest, TypedWordsFoldAsTheDesktopSearchFoldsThem) {
    for (const test::SearchFoldingCase& c : test::searchFoldingCases())
        EXPECT_EQ(matchOf(searchEvent(c.title), c.query),
                  c.found ? std::optional(Match::title) : std::nullopt)
            << c.what;
}

TEST_F(SearchMatchingTest, NotesDropTagsButKeepTextThatOnlyLooksLikeOne) {
    const std::pair<QString, QString> cases[] = {
        {"Agenda<br>Budget", "Agenda Budget"},
        {"x < y", "x < y"},
        {"a<b", "a<b"},  // the tag "<b" never closes
        {"<!-- c -->rest", " rest"},
        {"</p>done<p", " done<p"},
        {"<<b>x > y<", "< x > y<"},
        {"no tags", "no tags"},
    };
    for (const auto& [description, expected] : cases)
        EXPECT_EQ(CalendarSearchEvent::plainNotes(description), expected) << description.toStdString();
}

TEST_F(SearchMatchingTest, OnlyTheHeadOfAVeryLongDescriptionIsSearched) {
    const QString head(CalendarSearchEvent::kNotesFoldLimit - 4, u'x');
    const auto event = searchEvent(QStringLiteral("Review"), std::nullopt, head + QStringLiteral(" nearend far"));
    EXPECT_EQ(matchOf(event, QStringLiteral("ne")), Match::notes);
    EXPECT_EQ(matchOf(event, QStringLiteral("far")), std::nullopt);
    EXPECT_LE(event.foldedNotes.size(), CalendarSearchEvent::kNotesFoldLimit);
}

TEST_F(SearchMatchingTest, TheSnapshotFoldsTheDisplayTitleAndKeepsGuestsWithoutNames) {
    Event::Init init = test::eventInit(QStringLiteral("e1"), QStringLiteral("A"), QStringLiteral("Ærø Trip"),
                                       test::at("2027-03-16T09:00:00Z"), test::at("2027-03-16T10:00:00Z"));
    Event event(init);
    event.setAttendees({EventAttendee(QStringLiteral("ada@example.com"), std::nullopt, QStringLiteral("Ada"),
                                      QStringLiteral("accepted"), std::nullopt, std::nullopt, std::nullopt,
                                      std::nullopt),
                        EventAttendee(QStringLiteral("bo@example.com"), std::nullopt, QStringLiteral("Bo"),
                                      std::nullopt, true, std::nullopt, std::nullopt, std::nullopt)});
    const auto snapshot = CalendarSearchEvent::make(event);
    EXPECT_EQ(snapshot.foldedTitle, u"æro trip"_qs);
    EXPECT_EQ(snapshot.foldedLocation, QString());
    ASSERT_EQ(snapshot.attendees.size(), 2);
    EXPECT_EQ(snapshot.attendees[0],
              (CalendarEventAttendeeSnapshot{"ada@example.com", std::nullopt, QStringLiteral("accepted"), false}));
    EXPECT_EQ(snapshot.attendees[1],
              (CalendarEventAttendeeSnapshot{"bo@example.com", std::nullopt, std::nullopt, true}));
}

}  // namespace
}  // namespace orvu
