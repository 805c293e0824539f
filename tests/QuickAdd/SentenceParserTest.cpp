/*
 * Checks how an event sentence becomes a draft, spans and a title, and how names, calendar tags
 * and addresses are found in it. Tests that call parse fill a SentenceParseContext with a fixed
 * moment, patterns and an optional tagger, then compare the PartialDraft, whose span positions
 * index into the sentence as it was given. Written examples from parts.jsonl go through
 * runQuickAddCase instead, and random sentences check properties that hold whatever the words are.
 * The shared patterns object keeps one limit count across tests, so a test that checks the count
 * builds its own object or compares with the count it started from.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <cstdlib>
#include <random>

#include "QuickAddCases/QuickAddCase.h"
#include "orvu_Calendar/QuickAdd/EventTitleSuggestion.h"
#include "orvu_Calendar/QuickAdd/NameTagger.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"
#include "orvu_Calendar/QuickAdd/QuickAddWords.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {
namespace {

// Fixes the moment at 10:00 on 13 March 2026, one hour ahead of UTC as Warsaw is on that day, so
// that "tomorrow" gives the same date on each run. The context holds plain pointers to the
// patterns and the tagger, so both must outlive it.
SentenceParseContext contextWith(const QuickAddPatterns& patterns, const NameTagger* tagger = nullptr) {
    SentenceParseContext context;
    context.now = *Date::fromIso8601(QStringLiteral("2026-03-13T10:00:00+01:00"));
    context.currentMoment = context.now;
    context.zone = *TimeZone::named(QStringLiteral("Europe/Warsaw"));
    context.patterns = &patterns;
    context.tagger = tagger;
    return context;
}

TEST(SentenceParser, DraftTimesAreWrittenInUtc) {
    SentenceParseContext context = contextWith(QuickAddPatterns::shared());
    // Two hours ahead of UTC, unlike the helper's Warsaw, so the result shows which zone was used:
    // 9:00 on 14 March becomes 07:00Z, where Warsaw would give 08:00Z. The sentence names no end,
    // and the draft ends one hour after its start.
    context.zone = *TimeZone::fixedOffset(7200);
    const PartialDraft parse = SentenceParser::parse(QStringLiteral("standup tomorrow 9:00"), context);
    ASSERT_TRUE(parse.draft);
    EXPECT_EQ(parse.draft->startISO, QStringLiteral("2026-03-14T07:00:00Z"));
    EXPECT_EQ(parse.draft->endISO, QStringLiteral("2026-03-14T08:00:00Z"));
    EXPECT_TRUE(parse.isFinal);
}

TEST(SentenceParser, IsNonBlankOnlyForTextWithSomethingBesidesWhiteSpace) {
    EXPECT_FALSE(isNonBlank(std::nullopt));
    EXPECT_FALSE(isNonBlank(QString()));
    // U+2028 is the line separator, which a check for ASCII blanks alone would take for text.
    EXPECT_FALSE(isNonBlank(QStringLiteral(" \n\t\u2028")));
    EXPECT_TRUE(isNonBlank(QStringLiteral("  x ")));
}

// Outside text of any length ends within the time limit and reads as nothing.
TEST(SentenceParser, HundredKilobyteSentencesOfDigitsAndDashesOrRepeatedAtEndWithNoMatch) {
    // Built here rather than shared, so that hits from other tests can't reach the count that must
    // be 0 at the end.
    const QuickAddPatterns patterns;
    const SentenceParseContext context = contextWith(patterns);
    // Eight characters repeated 12,800 times make 102,400; the three of "at " repeated 34,133
    // times make 102,399. Long runs of near matches can make a backtracking pattern very slow.
    const QString digits = QStringLiteral("1234567-").repeated(100 * 1024 / 8);
    const QString ats = QStringLiteral("at ").repeated(100 * 1024 / 3);
    for (const QString& sentence : {digits, ats}) {
        const PartialDraft parse = SentenceParser::parse(sentence, context);
        ASSERT_TRUE(parse.draft);
        EXPECT_EQ(parse.draft->startISO, QString());
        EXPECT_EQ(parse.draft->location, std::nullopt);
        EXPECT_TRUE(parse.draft->attendeeNames.isEmpty());
        EXPECT_TRUE(parse.spans.empty());
    }
    EXPECT_EQ(patterns.limitHits(), 0);
}

// Random sentences from the parser's own word tables, with digits of other
// scripts, emoji and combining marks between them.
QString randomSentence(std::mt19937& random) {
    const QuickAddWords& words = QuickAddWords::shared();
    // Built on the first call and kept for later ones. The lambda may hold words by reference
    // because it runs during that call and isn't stored.
    static const QStringList pieces = [&] {
        QStringList all;
        all += QStringList(words.dateWords.begin(), words.dateWords.end());
        all += QStringList(words.relativeDayWords.begin(), words.relativeDayWords.end());
        all += QStringList(words.placePrepositions.begin(), words.placePrepositions.end());
        all += QStringList(words.nameJoinWords.begin(), words.nameJoinWords.end());
        all += words.activityWords + words.focusPhrases + words.onlineMeetingWords + words.allDayPhrases +
               words.meetOptOutPhrases;
        for (const QuickAddWords::Relation& relation : words.relations) all += relation.phrases;
        for (const QuickAddWords::Conference& conference : words.conferenceKeywords) all += conference.keyword;
        // These pieces bring in names, tags, addresses and times, among them "11-1pm", which
        // crosses noon, and "13-15pm", which mixes 24-hour numbers with pm.
        all += {QStringLiteral("Dara"), QStringLiteral("Ko"), QStringLiteral("K."), QStringLiteral("Светой"),
                QStringLiteral("@Bistro"), QStringLiteral("#work"), QStringLiteral("dara@example.com"),
                QStringLiteral("mailto:A@B.co"), QStringLiteral("5pm"), QStringLiteral("9-10pm"),
                QStringLiteral("11-1pm"), QStringLiteral("13-15pm"), QStringLiteral("17:30"), QStringLiteral("3/10"),
                QStringLiteral("12/25/25"), QStringLiteral("in"), QStringLiteral("za"), QStringLiteral("٣"),
                QStringLiteral("90"), QStringLiteral("min"), QStringLiteral("시간"), QStringLiteral("後"),
                QStringLiteral("時"), QStringLiteral("分"), QStringLiteral("😀"), QStringLiteral("e\u0301"),
                QStringLiteral(","), QStringLiteral("-"), QStringLiteral("/"), QStringLiteral("\n"),
                QStringLiteral("Main"), QStringLiteral("Street"), QStringLiteral("5,"), QStringLiteral("'s")};
        return all;
    }();
    // Both ends of a range are included, so a sentence has 0 to 14 pieces, and the highest index
    // to pick is the size minus one.
    std::uniform_int_distribution<int> length(0, 14);
    std::uniform_int_distribution<qsizetype> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> glue(0, 5);
    QString sentence;
    for (int count = length(random); count > 0; --count) {
        QString piece = pieces.at(pick(random));
        if (glue(random) == 0) piece = piece.left(1).toUpper() + piece.mid(1);
        sentence += piece;
        // A second draw leaves out the space one time in six, so pieces also run together: "5pm"
        // and "Dara" become "5pmDara".
        sentence += glue(random) == 0 ? QString() : QStringLiteral(" ");
    }
    return sentence;
}

TEST(SentenceParser, RandomSentencesFromTheWordTablesParseWithinTheirOwnText) {
    unsigned seed = std::random_device()();
    // Setting this variable to the number printed below starts the generator from the same seed as
    // an earlier run. Text that isn't an unsigned number gives 0 from toUInt, and 0 is then the
    // seed.
    if (const QByteArray fixed = qgetenv("ORVU_QUICKADD_SEED"); !fixed.isEmpty()) seed = fixed.toUInt();
    const int sentences = qgetenv("ORVU_SOAK") == "1" ? 200000 : 10000;
    std::cout << "ORVU_QUICKADD_SEED=" << seed << " (" << sentences << " sentences)\n";
    std::mt19937 random(seed);

    const QuickAddPatterns& patterns = QuickAddPatterns::shared();
    // The shared object may already carry hits from earlier tests, so the check is that the number
    // doesn't grow.
    const int limitHitsBefore = patterns.limitHits();
    const GazetteerNameTagger gazetteer({{QStringLiteral("Dara Ko"), QStringLiteral("Ola")},
                                         {QStringLiteral("Central Station"), QStringLiteral("Bistro")}});
    for (int index = 0; index < sentences; ++index) {
        const QString sentence = randomSentence(random);
        // Even indexes run without a tagger and odd ones with the gazetteer, so both ways of
        // parsing get half of the sentences.
        SentenceParseContext context = contextWith(patterns, index % 2 ? &gazetteer : nullptr);
        context.calendarNames = {QStringLiteral("Work projects"), QStringLiteral("C++ (team)")};
        const PartialDraft first = SentenceParser::parse(sentence, context);
        for (const ParsedSpan& span : first.spans) {
            // upperBound is one past the last character of a span, so it may equal the length of
            // the sentence but not exceed it.
            ASSERT_LE(span.range().upperBound, sentence.size())
                << "seed " << seed << ", sentence " << index << ": \"" << sentence.toStdString() << "\"";
        }
        // A second parse of the same text must equal the first, so no state left in the patterns
        // or the tagger may change a later result.
        ASSERT_EQ(SentenceParser::parse(sentence, context), first)
            << "seed " << seed << ", sentence " << index << ": \"" << sentence.toStdString() << "\"";
    }
    EXPECT_EQ(patterns.limitHits(), limitHitsBefore) << "seed " << seed;
}

TEST(SentenceParser, ACalendarTagComparesFoldedTextAndNeverBuildsAPatternFromAName) {
    const QuickAddPatterns& patterns = QuickAddPatterns::shared();
    // The plus signs and brackets have a meaning in regular expressions, so a name put into a
    // pattern unescaped would match wrongly or not compile.
    const QStringList calendars = {QStringLiteral("C++ (team)"), QStringLiteral("Zürich office")};
    // Turns a missing tag into an empty string, so that it fails the comparison instead of being
    // read through an empty optional.
    const auto hint = [&](const char* sentence) {
        const auto tag = SentenceParser::matchCalendarTag(QString::fromUtf8(sentence), calendars, patterns);
        return tag ? tag->hint : QString();
    };
    // Both calendar names contain a "c"; the answer is the first in the list, which also begins
    // with it.
    EXPECT_EQ(hint("plan #c"), QStringLiteral("C++ (team)"));
    // Letter case and the umlaut don't matter for the match, but the hint keeps the calendar's own
    // spelling.
    EXPECT_EQ(hint("plan #ZURICH"), QStringLiteral("Zürich office"));
    EXPECT_EQ(hint("plan #team"), QStringLiteral("C++ (team)"));
    // No calendar name contains "x", so the tag's own text comes back as the hint.
    EXPECT_EQ(hint("plan #x"), QStringLiteral("x"));
}

TEST(SentenceParser, LastWordBeforeScansBackOverWhiteSpaceAndLineEnds) {
    const QString text = QStringLiteral("Dinner at\u2028 @Bistro");
    EXPECT_EQ(SentenceParser::lastWordBefore(0, text), QString());
    // Index 11 is the "@". The scan steps back over the space at 10 and the line separator at 9 to
    // the word that ends at 8. From 12, the character just before is the "@", which counts as a
    // word by itself.
    EXPECT_EQ(SentenceParser::lastWordBefore(11, text), QStringLiteral("at"));
    EXPECT_EQ(SentenceParser::lastWordBefore(12, text), QStringLiteral("@"));
    EXPECT_EQ(SentenceParser::lastWordBefore(3, QStringLiteral("   x")), QString());
}

TEST(SentenceParser, AddressesKeepTheirOrderRepeatsAndLetterCase) {
    EXPECT_EQ(SentenceParser::matchEmailAddresses(
                  QStringLiteral("a@b.co, A@b.co and mailto:x.y+z@mail.example.org. Then a@b.co again")),
              QStringList({QStringLiteral("a@b.co"), QStringLiteral("A@b.co"), QStringLiteral("x.y+z@mail.example.org"),
                           QStringLiteral("a@b.co")}));
    // The first has nothing before the "@", the second no dot in its domain, the third a digit as
    // its last label, and the link no "@" at all.
    EXPECT_TRUE(SentenceParser::matchEmailAddresses(QStringLiteral("@home, a@b, x@y.1, https://example.com")).isEmpty());
    EXPECT_TRUE(SentenceParser::matchEmailAddresses(QStringLiteral("@").repeated(10000)).isEmpty());
}

TEST(GazetteerNameTagger, FindsLocalNamesOnFoldedTextAtWordEdgesLongestFirst) {
    // People come first, then places. "Dara" is also the start of "Dara Ko", which sets up the
    // choice of the longer match.
    const GazetteerNameTagger tagger({{QStringLiteral("Dara"), QStringLiteral("Dara Ko"), QStringLiteral("李雷")},
                                      {QStringLiteral("Central Station")}});
    const auto tokens = [&](const char* sentence) {
        QStringList found;
        const QString text = QString::fromUtf8(sentence);
        // Cuts each name out of the sentence by the token's location and length, so an offset that
        // folding had moved would show, and the sentence's letter case stays.
        for (const NameToken& token : tagger.tag(text))
            found.append((token.kind == NameToken::Kind::placeName ? QStringLiteral("place:") : QStringLiteral("person:")) +
                         text.mid(token.location, token.length));
        return found;
    };
    EXPECT_EQ(tokens("Lunch with DARA KO at central station"),
              QStringList({QStringLiteral("person:DARA KO"), QStringLiteral("place:central station")}));
    // A letter or digit touching the name prevents a match, while the comma in the next check
    // doesn't. Chinese is written without spaces, so its name is found even between other
    // characters.
    EXPECT_EQ(tokens("Darak and Dara2 and xDara"), QStringList());
    EXPECT_EQ(tokens("Dara, again"), QStringList({QStringLiteral("person:Dara")}));
    EXPECT_EQ(tokens("和李雷吃饭"), QStringList({QStringLiteral("person:李雷")}));
}

TEST(GazetteerNameTagger, TagsTheFixtureAndChangesNoPatternOnlyCase) {
    const GazetteerNameTagger gazetteer({{QStringLiteral("Dara Ko")}, {QStringLiteral("Central Station")}});
    const QuickAddPatterns& patterns = QuickAddPatterns::shared();

    const PartialDraft lunch = SentenceParser::parse(QStringLiteral("Lunch with Dara Ko"), contextWith(patterns, &gazetteer));
    EXPECT_EQ(lunch.draft->attendeeNames, QStringList({QStringLiteral("Dara Ko")}));
    ASSERT_EQ(lunch.spans.size(), 1u);
    // "Lunch with " takes indexes 0 to 10, so the seven characters of "Dara Ko" run from 11 up to
    // but not including 18.
    EXPECT_EQ(lunch.spans[0], ParsedSpan(ParsedSpan::Range(11, 18), ParsedSpan::Kind::attendee));
    const PartialDraft coffee =
        SentenceParser::parse(QStringLiteral("Coffee at Central Station"), contextWith(patterns, &gazetteer));
    EXPECT_EQ(coffee.draft->location, QStringLiteral("Central Station"));

    // Every case of the documented examples that reads without a tagger reads the same with this one.
    const QList<QuickAddCase> cases =
        loadQuickAddCases(QDir(QStringLiteral(ORVU_QUICKADD_CASES_DIR)).filePath(QStringLiteral("parts.jsonl")));
    int compared = 0;
    // Taken by value because the loop writes tagger names into the case. Cases that bring their
    // own names are skipped, since replacing those could change the expected result.
    for (QuickAddCase quickAddCase : cases) {
        if (quickAddCase.taggerPeople || quickAddCase.taggerPlaces) continue;
        quickAddCase.taggerPeople = QStringList{QStringLiteral("Dara Ko")};
        quickAddCase.taggerPlaces = QStringList{QStringLiteral("Central Station")};
        const CaseComparison comparison = compareQuickAddCase(quickAddCase, runQuickAddCase(quickAddCase, patterns));
        EXPECT_TRUE(comparison.passed()) << quickAddCase.where().toStdString() << "\n" << comparison.diff().toStdString();
        ++compared;
    }
    // The loop would also pass with nothing to compare, so at least 51 comparisons must have been
    // made.
    EXPECT_GT(compared, 50);
}

TEST(EventTitleSuggestion, BuildingBlocks) {
    const QuickAddPatterns& patterns = QuickAddPatterns::shared();
    EXPECT_EQ(suggestedEventTitle(QStringLiteral("   "), {QStringLiteral("Dara")}, {}, false, QString(), patterns),
              QStringLiteral("Event"));
    EXPECT_EQ(firstNameFromEmail(QStringLiteral("ola.nowak@example.com")), QStringLiteral("Ola"));
    EXPECT_EQ(firstNameFromEmail(QStringLiteral("--x")), QStringLiteral("X"));
    // The sentence names the sister first, yet "parent" precedes "sibling", so the result doesn't
    // follow the order of the sentence.
    EXPECT_EQ(relationsMentioned(QStringLiteral("dinner with my sister and my mom"), patterns),
              QStringList({QStringLiteral("parent"), QStringLiteral("sibling")}));
    // "brat" is Polish for brother, but at the start of a longer word it must not count as a
    // relation.
    EXPECT_TRUE(relationsMentioned(QStringLiteral("bratwurst"), patterns).isEmpty());
    EXPECT_EQ(personLabel({}, {QStringLiteral("child")}), QStringLiteral("Child"));
    EXPECT_EQ(personLabel({}, {}), QStringLiteral("Someone"));
    EXPECT_TRUE(mentionsFocusTime(QStringLiteral("a deep work block")));
}

}  // namespace
}  // namespace orvu

namespace orvu {
namespace {

// White space around a sentence changes no field; every span moves by the
// leading padding.
TEST(SentenceParser, PaddingKeepsEveryFieldAndShiftsTheSpans) {
    const QuickAddPatterns& patterns = QuickAddPatterns::shared();
    const QList<QuickAddCase> cases =
        loadQuickAddCases(QDir(QStringLiteral(ORVU_QUICKADD_CASES_DIR)).filePath(QStringLiteral("parts.jsonl")));
    // Three characters long, so a span from 11 to 18 must move to 14 to 21.
    const QString lead = QStringLiteral(" \t ");
    for (const QuickAddCase& quickAddCase : cases) {
        // The copy differs in its sentence alone, so cases with tagger names keep them and are
        // covered here too.
        QuickAddCase padded = quickAddCase;
        padded.sentence = lead + quickAddCase.sentence + QStringLiteral("  \n");
        const PartialDraft plain = runQuickAddCase(quickAddCase, patterns);
        const PartialDraft shifted = runQuickAddCase(padded, patterns);
        EXPECT_EQ(shifted.draft, plain.draft) << quickAddCase.where().toStdString();
        // Stops the test when the counts differ, because the loop below reads both lists with one
        // index.
        ASSERT_EQ(shifted.spans.size(), plain.spans.size()) << quickAddCase.where().toStdString();
        for (size_t index = 0; index < plain.spans.size(); ++index) {
            const ParsedSpan::Range& range = plain.spans[index].range();
            EXPECT_EQ(shifted.spans[index],
                      ParsedSpan(ParsedSpan::Range(range.lowerBound + lead.size(), range.upperBound + lead.size()),
                                 plain.spans[index].kind()))
                << quickAddCase.where().toStdString();
        }
    }
}

}  // namespace
}  // namespace orvu
