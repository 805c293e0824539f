/*
 * Checks how FMTitleCleaner turns a model's answer into a better event title, or into no title
 * when the answer cannot be used. The answer is first stripped of labels, quotes and end
 * punctuation and then compared with the baseline title and with the phrase it came from. The
 * first two tests go through `cleaned`, which scripts one answer and returns the result. The last
 * one reads the logged request instead.
 */
#include <gtest/gtest.h>

#include "Support/Coro.h"
#include "Support/ScriptedLanguageModel.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMTitleCleaner.h"

namespace orvu {
namespace {

using test::ScriptedLanguageModel;

// The user's name is fixed to "Ola", so a result here depends on the phrase, the baseline and the
// answer alone.
std::optional<QString> cleaned(const QString& phrase, const QString& baseline, const QString& answer) {
    auto model = std::make_shared<ScriptedLanguageModel>();
    model->push(ScriptedLanguageModel::answer(answer));
    return test::run(FMTitleCleaner::cleanTitle(FMModelAccess(model), phrase, baseline, QStringLiteral("Ola")));
}

TEST(FMTitleCleaner, TakesOnlyAShortNewTitleFromTheAnswer) {
    struct Case {
        QString answer;
        std::optional<QString> expected;
    };
    // A label counts in any letter case and with a colon or a dash after it. "  result:  \t Q3
    // design review;  " loses its outer whitespace, label and semicolon and leaves "Q3 design
    // review". The result may have 80 characters but not 81, and it needs a letter, so a bare date
    // and time gives nothing.
    const Case cases[] = {
        {QStringLiteral("Title: Design review notes."), QStringLiteral("Design review notes")},
        {QStringLiteral("  result:  \t Q3 design review;  "), QStringLiteral("Q3 design review")},
        {QStringLiteral("TITLE — Design crit"), QStringLiteral("Design crit")},
        {QStringLiteral("\u201cDesign sync\u201d"), QStringLiteral("Design sync")},
        // Equal to the baseline once the quotes are gone.
        {QStringLiteral("\u201cDesign review\u201d"), std::nullopt},
        {QStringLiteral("Design review."), std::nullopt},
        {QString(80, u'a'), QString(80, u'a')},
        {QString(81, u'a'), std::nullopt},
        {QStringLiteral("2026-05-01, 10:30!"), std::nullopt},
        {QStringLiteral("\"...\""), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleaned(QStringLiteral("design review friday 10"), QStringLiteral("Design review"), c.answer),
                  c.expected)
            << c.answer.toStdString();
}

TEST(FMTitleCleaner, KeepsTheOneToOneMarkAndAnEastAsianPhrasesScript) {
    struct Case {
        const char* rule;
        QString phrase;
        QString baseline;
        QString answer;
        std::optional<QString> expected;
    };
    // The script rule works one way: a Japanese phrase refuses a Latin answer, while a Latin
    // phrase accepts a Cyrillic one. Each accepted answer differs from its baseline, because an
    // equal one would be dropped for that reason. A "<>" in the baseline has to come back in the
    // answer, though the words around it may change.
    const Case cases[] = {
        {"a <> baseline answered without <>", QStringLiteral("lunch with Wenna"),
         QStringLiteral("Lunch: Ola <> Wenna"), QStringLiteral("Lunch with Wenna"), std::nullopt},
        {"a <> baseline answered with <>", QStringLiteral("lunch with Wenna"), QStringLiteral("Lunch: Ola <> Wenna"),
         QStringLiteral("Dinner: Ola <> Wenna"), QStringLiteral("Dinner: Ola <> Wenna")},
        {"a Japanese phrase answered in Latin", QStringLiteral("明日10時 デザインレビュー"),
         QStringLiteral("デザインレビュー"), QStringLiteral("Design review"), std::nullopt},
        {"a Japanese phrase answered in Japanese", QStringLiteral("明日10時 デザインレビュー"),
         QStringLiteral("明日 デザインレビュー"), QStringLiteral("デザインレビュー"), QStringLiteral("デザインレビュー")},
        {"a Korean phrase answered in Hangul", QStringLiteral("내일 회의"), QStringLiteral("내일"),
         QStringLiteral("회의"), QStringLiteral("회의")},
        {"a Latin phrase answered in another script", QStringLiteral("spotkanie zespołu"),
         QStringLiteral("Spotkanie"), QStringLiteral("Встреча команды"), QStringLiteral("Встреча команды")},
    };
    for (const auto& c : cases) EXPECT_EQ(cleaned(c.phrase, c.baseline, c.answer), c.expected) << c.rule;
}

TEST(FMTitleCleaner, SendsTheTrimmedPhraseAndBaselineAndSkipsABlankPhrase) {
    auto model = std::make_shared<ScriptedLanguageModel>();
    model->push(ScriptedLanguageModel::answer(QStringLiteral("Design sync")));
    const FMModelAccess access(model);
    // A blank phrase returns before the model is asked, so the one scripted answer is still there
    // for the second request.
    EXPECT_FALSE(test::run(FMTitleCleaner::cleanTitle(access, QStringLiteral(" \n\t "), QStringLiteral("Event"),
                                                      QStringLiteral("Ola"))));
    EXPECT_TRUE(model->calls().empty());

    test::run(FMTitleCleaner::cleanTitle(access, QStringLiteral("  design review  \n"), QStringLiteral(" Design "),
                                         QStringLiteral("Ola")));
    ASSERT_EQ(model->calls().size(), 1u);
    const QString& prompt = model->calls().front().prompt;
    // The phrase loses its outer whitespace, but the baseline goes in with its spaces as given.
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("Phrase: \"design review\"\nBaseline title: \" Design \"\n\n")))
        << prompt.toStdString();
    EXPECT_TRUE(prompt.endsWith(QStringLiteral("never translate it to English.")));
    const QString& instructions = model->calls().front().instructions;
    // The name passed to cleanTitle reaches the model in the instructions, on a line of its own,
    // and not in the prompt's opening lines.
    EXPECT_TRUE(instructions.contains(QStringLiteral("\nUser's first name: Ola\n")));
    EXPECT_TRUE(instructions.contains(QStringLiteral("   e.g. \"Lunch: Ola <> Wenna\"")));
}

}  // namespace
}  // namespace orvu
