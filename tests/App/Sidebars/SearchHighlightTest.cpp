#include <gtest/gtest.h>

#include "orvu_Calendar/Sidebars/Search/CalendarSearchEvent.h"

namespace orvu {
namespace {

using Range = CalendarSearchEvent::Range;
using Ranges = std::vector<Range>;

Ranges rangesOf(const QString& typed, const QString& text) {
    return CalendarSearchEvent::highlightRanges(CalendarSearchEvent::normalizedQuery(typed), text);
}

TEST(SearchHighlight, RangesCountCharactersOfTheTextAsShown) {
    struct Case {
        const char* name;
        QString text;
        QString query;
        Ranges expected;
    };
    const Case cases[] = {
        {"every occurrence", "abcabc", "bc", {{1, 3}, {4, 6}}},
        {"occurrences do not overlap", "aaa", "aa", {{0, 2}}},
        {"marks folded away", u"Crème brûlée tasting"_qs, "creme", {{0, 5}}},
        {"letters without marks", u"Łódź"_qs, "lodz", {{0, 4}}},
        {"decomposed marks count with their letter", u"Cre\u0300me Lodz"_qs, "lodz", {{6, 10}}},
        {"an emoji is one character", u"\U0001F44D\U0001F3FD Banana plan"_qs, "an", {{3, 5}, {5, 7}, {11, 13}}},
        {"three places", "Banana plan", "an", {{1, 3}, {3, 5}, {9, 11}}},
        // Dropping the mark joins the two jamo into one syllable: positions
        // would no longer carry over.
        {"folding changes the number of characters", u"\u1100\u0301\u1161"_qs, u"\uAC00"_qs, {}},
        {"empty query", "abc", "", {}},
        {"no occurrence", "abc", "x", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(rangesOf(c.query, c.text), c.expected) << c.name;
}

TEST(SearchHighlight, ASnippetCutsOneLineAroundTheFirstOccurrence) {
    const QString query = CalendarSearchEvent::normalizedQuery(QStringLiteral("budget"));
    const auto cut = CalendarSearchEvent::snippet(
        QStringLiteral("Agenda:\nReview the Q3 budget with finance\r\nthen plan hiring"), query, 10);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->excerpt, u"…ew the Q3 budget with fina…"_qs);
    EXPECT_EQ(cut->ranges, (Ranges{{11, 17}}));

    const auto whole = CalendarSearchEvent::snippet(QStringLiteral("Budget review"), query, 10);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->excerpt, QStringLiteral("Budget review"));
    EXPECT_EQ(whole->ranges, (Ranges{{0, 6}}));

    // Every occurrence inside the excerpt is marked; the cut piece loses its spaces.
    const auto twice = CalendarSearchEvent::snippet(QStringLiteral("xx budget budget yy"), query, 8);
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->excerpt, u"xx budget budget…"_qs);
    EXPECT_EQ(twice->ranges, (Ranges{{3, 9}, {10, 16}}));

    EXPECT_FALSE(CalendarSearchEvent::snippet(QStringLiteral("Budget review"), QString(), 10));
    EXPECT_FALSE(CalendarSearchEvent::snippet(QStringLiteral("Review"), query, 10));
    EXPECT_TRUE(CalendarSearchEvent::snippet(QStringLiteral("budget"), query, 1'000'000'000'000));
}

}  // namespace
}  // namespace orvu
