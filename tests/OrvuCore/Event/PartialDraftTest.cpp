/*
 * Tests a value made of an optional event draft, the text spans recognised for it and a flag for
 * finality, along with the span type and its kinds. Equality gets the closest look, because each
 * part has to count: every negative check changes one part and keeps the rest the same.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "OrvuCore/Event/PartialDraft.h"

namespace orvu {
namespace {

using Kind = ParsedSpan::Kind;

// Each call builds a new object, so equal results in the tests below come from comparing contents.
EventDraft draft() {
    return EventDraft("Call with Tadek", "2026-04-23T11:00:00Z", "2026-04-23T12:00:00Z", false, std::nullopt,
                      {}, {"Tadek"}, {}, std::nullopt, true);
}

TEST(ParsedSpanKind, RawValuesMatchExactlyAndCaseSensitively) {
    struct Case {
        const char* raw;
        std::optional<Kind> kind;
    };
    // A name must match in full: a capital letter, an unknown word or a leading space gives no
    // kind instead of a nearest match.
    const Case cases[] = {
        {"date", Kind::date},
        {"location", Kind::location},
        {"calendar", Kind::calendar},
        {"attendee", Kind::attendee},
        {"conference", Kind::conference},
        {"Conference", std::nullopt},
        {"time", std::nullopt},
        {"", std::nullopt},
        {" date", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParsedSpan::kindFromRawValue(c.raw), c.kind) << c.raw;
        // A recognised name must also convert back to the same text, so the two conversions stay
        // inverse for the five kinds.
        if (c.kind) {
            EXPECT_EQ(ParsedSpan::rawValue(*c.kind), c.raw);
        }
    }
    // A kind hashes like its raw string under the same seed; the two would drift apart if the kind
    // were hashed by its number.
    EXPECT_EQ(qHash(Kind::attendee, 7), qHash(QString("attendee"), 7));
}

TEST(ParsedSpanValue, EqualWhenBothEndsAndTheKindMatch) {
    const ParsedSpan span({4, 9}, Kind::date);
    EXPECT_EQ(span, ParsedSpan({4, 9}, Kind::date));
    EXPECT_NE(span, ParsedSpan({4, 10}, Kind::date));
    EXPECT_NE(span, ParsedSpan({3, 9}, Kind::date));
    EXPECT_NE(span, ParsedSpan({4, 9}, Kind::location));
    // The end is exclusive: 4 to 9 counts 9 - 4 = 5 positions, and 2 to 2 is a valid empty range.
    EXPECT_EQ(span.range().count(), 5);
    EXPECT_EQ(ParsedSpan::Range(2, 2).count(), 0);
    // An end before the start would count as -1, so it is refused at construction, as is a
    // negative start.
    EXPECT_THROW(ParsedSpan::Range(5, 4), std::invalid_argument);
    EXPECT_THROW(ParsedSpan::Range(-1, 4), std::invalid_argument);
}

TEST(PartialDraftValue, EqualityComparesDraftSpansInOrderAndFinality) {
    const std::vector<ParsedSpan> spans = {ParsedSpan({0, 4}, Kind::conference),
                                           ParsedSpan({10, 15}, Kind::attendee)};
    // The same two spans in another order make a different value; the spans are compared as a
    // sequence and not as a set.
    const std::vector<ParsedSpan> reversed = {spans[1], spans[0]};
    const PartialDraft published(draft(), spans, true);

    EXPECT_EQ(published, PartialDraft(draft(), spans, true));
    EXPECT_NE(published, PartialDraft(draft(), spans, false));
    EXPECT_NE(published, PartialDraft(draft(), reversed, true));
    EXPECT_NE(published, PartialDraft(std::nullopt, spans, true));
    EventDraft refined = draft();
    refined.title = "Call Tadek";
    EXPECT_NE(published, PartialDraft(refined, spans, true));
}

TEST(PartialDraftValue, EmptyIsNoDraftNoSpansNotFinal) {
    const PartialDraft& empty = PartialDraft::empty();
    // The same object comes back on each call, so the reference can be held without a copy.
    EXPECT_EQ(&empty, &PartialDraft::empty());
    EXPECT_EQ(empty, PartialDraft(std::nullopt, {}, false));
    EXPECT_FALSE(empty.draft.has_value());
    EXPECT_TRUE(empty.spans.empty());
    EXPECT_FALSE(empty.isFinal);
    // A final result with nothing in it must stay distinct from the empty value, which says that
    // nothing has been decided yet.
    EXPECT_NE(empty, PartialDraft(std::nullopt, {}, true));
}

}  // namespace
}  // namespace orvu
