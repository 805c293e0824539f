/*
 * Checks the two texts FMRewriter asks a model for: a short summary of an event description and a
 * friendlier wording of an availability list. Both are tested from input to result, with the
 * request read back from the scripted model's log. A summary answer that fails its checks is
 * replaced by the heuristic summary, whereas a refused availability rewrite gives no result.
 * summaryFor and Availability hold the shared setup, so a test varies only the answer or the one
 * input it is about.
 */
#include <gtest/gtest.h>

#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"
#include "Support/Coro.h"
#include "Support/ScriptedLanguageModel.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMRewriter.h"

namespace orvu {
namespace {

using test::ScriptedLanguageModel;

// A plain description of exactly `length` characters, words one space apart.
QString descriptionOf(qsizetype length) {
    // The final x keeps the text from ending in a space, which trimming would remove: the first
    // 244 characters, for example, end in one. Ten copies of the 61-character sentence make 610,
    // so `length` must lie between 1 and 611 for the result to have exactly that length.
    return QStringLiteral("Review the launch plan with owners and agree the next steps. ")
               .repeated(10)
               .left(length - 1) +
           u'x';
}

// Every call gets a model of its own, so `calls` receives the count for this one request and not a
// running total.
std::optional<QString> summaryFor(const QString& description, const ScriptedLanguageModel::Step& answer,
                                  std::size_t* calls = nullptr) {
    auto model = std::make_shared<ScriptedLanguageModel>();
    model->push(answer);
    auto result = test::run(FMRewriter::descriptionTLDR(FMModelAccess(model), description));
    if (calls) *calls = model->calls().size();
    return result;
}

TEST(FMRewriter, SummarisesOnlyDescriptionsLongerThan220Characters) {
    const auto good = ScriptedLanguageModel::answer(QStringLiteral("Launch plan review with owners."));
    std::size_t calls = 0;
    // At 220 characters there is neither a request nor a heuristic summary. One character more
    // makes the request, so the limit itself still counts as short.
    EXPECT_FALSE(summaryFor(descriptionOf(220), good, &calls));
    EXPECT_EQ(calls, 0u);
    EXPECT_EQ(summaryFor(descriptionOf(221), good, &calls), QStringLiteral("Launch plan review with owners."));
    EXPECT_EQ(calls, 1u);
    EXPECT_FALSE(summaryFor(QString(), good));
    EXPECT_FALSE(test::run(FMRewriter::descriptionTLDR(FMModelAccess(), std::nullopt)));
}

TEST(FMRewriter, AnUnusableSummaryAnswerGivesTheHeuristicSummary) {
    const QString description = descriptionOf(300);
    const auto fallback = EventDescriptionSummary::fallbackSummary(description);
    // Without a heuristic text the fallback cases below would compare two missing values and prove
    // nothing.
    ASSERT_TRUE(fallback);
    struct Case {
        const char* rule;
        ScriptedLanguageModel::Step answer;
        std::optional<QString> expected;
    };
    // Whitespace and straight quotes around an answer are removed first, which is why a pair of
    // quotes with nothing inside counts as blank. A "TL;DR:" preface is not cut off but makes the
    // answer unusable. The length limit is 180, so 181 characters fall back, and so does an answer
    // without a single letter.
    const Case cases[] = {
        {"TL;DR preface", ScriptedLanguageModel::answer(QStringLiteral("TL;DR: launch plan review with owners")),
         fallback},
        {"a refusal", ScriptedLanguageModel::answer(QStringLiteral("I don't see an agenda here")), fallback},
        {"181 characters", ScriptedLanguageModel::answer(QString(181, u'a')), fallback},
        {"180 characters", ScriptedLanguageModel::answer(QString(180, u'a')), QString(180, u'a')},
        {"no letter", ScriptedLanguageModel::answer(QStringLiteral("10:00 - 11:00")), fallback},
        {"blank", ScriptedLanguageModel::answer(QStringLiteral(" \"\" ")), fallback},
        {"the model fails", ScriptedLanguageModel::fail(), fallback},
        {"straight quotes are dropped",
         ScriptedLanguageModel::answer(QStringLiteral("  \"Launch plan review with owners.\"\n")),
         QStringLiteral("Launch plan review with owners.")},
    };
    for (const auto& c : cases) EXPECT_EQ(summaryFor(description, c.answer), c.expected) << c.rule;
}

TEST(FMRewriter, TheSummaryPromptCarriesTheTrimmedPlainText) {
    auto model = std::make_shared<ScriptedLanguageModel>();
    model->push(ScriptedLanguageModel::answer(QStringLiteral("Launch plan review.")));
    // 250 characters stay above the limit of 220 without the tags, so the request is made. The
    // prompt must then hold this text with the paragraph tags gone.
    const QString plain = descriptionOf(250);
    test::run(FMRewriter::descriptionTLDR(FMModelAccess(model), QStringLiteral("<p>") + plain +
                                                                    QStringLiteral("</p>")));
    ASSERT_EQ(model->calls().size(), 1u);
    EXPECT_EQ(model->calls().front().prompt,
              QStringLiteral("Calendar event description:\n---\n") + plain +
                  QStringLiteral("\n---\n\nReturn the TL;DR only."));
    EXPECT_EQ(model->calls().front().instructions, FMRewriter::summaryInstructions());
}

// Slots 09:00 to 10:00 and 14:30 to 17:00 on 22 April in Berlin.
struct Availability {
    // Slot times are instants and the zone turns them into clock times: 09:00+02:00 is 07:00 in
    // UTC and reads as 09:00 again in Berlin. Another zone here would change which times an answer
    // may name.
    TimeZone zone = *TimeZone::named(QStringLiteral("Europe/Berlin"));
    std::vector<FreeBusyTimeSlot> slots{
        FreeBusyTimeSlot(*Date::fromIso8601(QStringLiteral("2026-04-22T09:00:00+02:00")),
                         *Date::fromIso8601(QStringLiteral("2026-04-22T10:00:00+02:00"))),
        FreeBusyTimeSlot(*Date::fromIso8601(QStringLiteral("2026-04-22T14:30:00+02:00")),
                         *Date::fromIso8601(QStringLiteral("2026-04-22T17:00:00+02:00"))),
    };
    QString rawList = QStringLiteral("Wednesday, 22 Apr\n09:00 - 10:00\n14:30 - 17:00\n");

    // Scripts `answer` and asks for the rewrite. Without a model it makes its own; a caller passes
    // one in when it needs to read the log afterwards, and must not script the answer itself.
    std::optional<QString> rewrite(const QString& answer, std::shared_ptr<ScriptedLanguageModel> model = {}) const {
        if (!model) model = std::make_shared<ScriptedLanguageModel>();
        model->push(ScriptedLanguageModel::answer(answer));
        return test::run(FMRewriter::rewriteAvailability(FMModelAccess(model), rawList, slots, zone,
                                                         QStringLiteral("de_DE"), FMRewriter::Tone::friendly,
                                                         slots.front().start));
    }
};

TEST(FMRewriter, AcceptsARewriteOnlyWhenEveryClockTimeIsASlotBound) {
    const Availability availability;
    struct Case {
        QString answer;
        std::optional<QString> expected;
    };
    // The afternoon times are in 12-hour form: "2:30" stands for the 14:30 bound and "5" for
    // 17:00. The opening line belongs to the message and is kept, whereas a "Here's the rewrite:"
    // preface is cut off below.
    const QString good = QStringLiteral("Here's when I'm free (CEST):\n\nWednesday, 22 Apr\n9:00 – 10:00\n2:30 PM – 5 PM");
    // Code fences, that preface and curly quotes are removed before the text is returned. A single
    // foreign time refuses the whole answer, and a bare number can count as one: "9:00 and 11"
    // fails on the 11, which bounds no slot. The "all day" answer, which names no clock time, is
    // refused as well.
    const Case cases[] = {
        {good, good},
        {QStringLiteral("Free on Wednesday, 22 Apr: 09:00–10:00 and 14:30–17:00."),
         QStringLiteral("Free on Wednesday, 22 Apr: 09:00–10:00 and 14:30–17:00.")},
        {QStringLiteral("Free on Wednesday, 22 Apr from 9 a.m. to 10 a.m. and 2:30 p.m. to 5 p.m."),
         QStringLiteral("Free on Wednesday, 22 Apr from 9 a.m. to 10 a.m. and 2:30 p.m. to 5 p.m.")},
        {QStringLiteral("Here's when I'm free:\n\nWednesday, 22 Apr\n11:00 – 12:00"), std::nullopt},
        {QStringLiteral("Free on Wednesday, 22 Apr at 9:00 and 11"), std::nullopt},
        {QStringLiteral("I'm free all day on Wednesday the 22nd, 22 Apr."), std::nullopt},
        {QStringLiteral("```text\nWednesday, 22 Apr\n9:00 – 10:00\n```"),
         QStringLiteral("Wednesday, 22 Apr\n9:00 – 10:00")},
        {QStringLiteral("Here's the rewrite: Wednesday, 22 Apr\n9:00 – 10:00"),
         QStringLiteral("Wednesday, 22 Apr\n9:00 – 10:00")},
        {QStringLiteral("\u201cWednesday, 22 Apr, 9:00 – 10:00\u201d"), QStringLiteral("Wednesday, 22 Apr, 9:00 – 10:00")},
        {QStringLiteral("9:00 – 10:00"), std::nullopt},  // shorter than 20 characters
    };
    for (const auto& c : cases) EXPECT_EQ(availability.rewrite(c.answer), c.expected) << c.answer.toStdString();
}

TEST(FMRewriter, ARewriteMayRunOnlyALittleLongerThanItsList) {
    Availability availability;
    // Real slot times at the front and filler without digits behind them leave the length as the
    // only thing that can refuse the answer.
    const QString times = QStringLiteral("Wednesday, 22 Apr: 9:00 – 10:00 ");
    const QString long1500 = times + QString(1500 - times.size(), u'a');
    // The limits in this test fit the larger of 1500 and the list's length plus 80. This list has
    // 46 characters, so 1500 applies; the one below has 1507, which gives 1587. Both limits are
    // inclusive.
    EXPECT_EQ(availability.rewrite(long1500), long1500);
    EXPECT_FALSE(availability.rewrite(long1500 + u'a'));

    availability.rawList = QString(1500, u'r') + QStringLiteral(" 22 Apr");  // 1507: the limit is 1587
    const QString long1587 = times + QString(1587 - times.size(), u'a');
    EXPECT_EQ(availability.rewrite(long1587), long1587);
    EXPECT_FALSE(availability.rewrite(long1587 + u'a'));
}

TEST(FMRewriter, TheAvailabilityRequestNamesToneZoneLocaleAndLanguage) {
    const Availability availability;
    auto model = std::make_shared<ScriptedLanguageModel>();
    // The result is not needed here; the call is made for the request it leaves in the log.
    availability.rewrite(QStringLiteral("Wednesday, 22 Apr\n9:00 – 10:00"), model);
    ASSERT_EQ(model->calls().size(), 1u);
    EXPECT_EQ(model->calls().front().instructions, FMRewriter::availabilityInstructions());
    // The whole prompt is compared, so a change to its wording, order or line breaks has to be
    // made here too. The zone abbreviation is worked out for the first slot's start, because
    // Berlin uses different ones in summer and winter. The output language is a line of its own
    // and is English here although the locale is German.
    EXPECT_EQ(model->calls().front().prompt,
              QStringLiteral("Raw availability list to rewrite:\n---\nWednesday, 22 Apr\n09:00 - 10:00\n14:30 - "
                             "17:00\n---\nTone: friendly — warm but not cutesy; a human writing to a colleague\n"
                             "User timezone abbreviation: ") +
                  *availability.zone.abbreviation(availability.slots.front().start) +
                  QStringLiteral("\nUser locale: de_DE\nOutput language: English — write the whole message in "
                                 "this language.\n\nRewrite the list as described in the instructions. Output\n"
                                 "only the message itself — no preface, no trailing notes."));
}

TEST(FMRewriter, NoSlotsOrABlankListAskNothing) {
    Availability availability;
    // Both requests share this model, so one empty log at the end covers the missing slots and the
    // blank list.
    auto model = std::make_shared<ScriptedLanguageModel>();
    const auto noSlots = test::run(FMRewriter::rewriteAvailability(
        FMModelAccess(model), availability.rawList, {}, availability.zone, QStringLiteral("en_US"),
        FMRewriter::Tone::brief, availability.slots.front().start));
    EXPECT_FALSE(noSlots);
    availability.rawList = QStringLiteral(" \n ");
    availability.rewrite(QStringLiteral("Wednesday, 22 Apr\n9:00 – 10:00"), model);
    EXPECT_TRUE(model->calls().empty());
}

TEST(FMRewriter, AllowedTimesAreEveryWayOfWritingASlotBound) {
    const Availability availability;
    // A bound on the full hour may also be written as a bare hour: 17:00 gives "17:00", "17",
    // "5:00" and "5". 14:30 gives just "14:30" and "2:30", since a bare 14 or 2 would lose the
    // minutes. The leading zero is optional in 24-hour form, so "9:00" is allowed beside "09:00".
    const QSet<QString> expected{"09:00", "9:00", "9",  "10:00", "10", "14:30", "2:30",
                                 "17:00", "5:00", "17", "5"};
    EXPECT_EQ(FMRewriter::allowedTimeTexts(availability.slots, availability.zone), expected);
    // Five past midnight covers hour zero, which is written as 0 or 00 in 24-hour form and as 12
    // in 12-hour form. The slot starts and ends at the same instant, and the set holds its texts
    // once.
    const Date midnight = *Date::fromIso8601(QStringLiteral("2026-04-22T00:05:00Z"));
    EXPECT_EQ(FMRewriter::allowedTimeTexts({FreeBusyTimeSlot(midnight, midnight)}, TimeZone::utc()),
              (QSet<QString>{"00:05", "0:05", "12:05"}));
}

}  // namespace
}  // namespace orvu
