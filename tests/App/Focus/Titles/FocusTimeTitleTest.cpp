/*
 * Checks how focus-time slots get their titles, from the request to the parsed answer. Rule-based
 * titles are the base result, and a usable model answer replaces them block by block; with no
 * model, a failure or a cancellation the base stands. The fixture supplies a store, a scripted
 * model and a cancellation token, and its tests queue a step on the model before starting a
 * request that should consume it. The plain tests at the end cover title cleaning, reading of
 * numbered entries and the answer schema without any model.
 */
#include <gtest/gtest.h>

#include "App/Focus/Titles/TitlesTestSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuPersistence/ModelContext.h"
#include "Support/Coro.h"
#include "Support/ScriptedLanguageModel.h"
#include "orvu_Calendar/Focus/Titles/FocusTimeTitle.h"
#include "orvu_Calendar/Focus/Titles/FocusTitlePrompt.h"
#include "orvu_Calendar/Focus/Titles/GeneratedFocusTitles.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMModelAccess.h"

namespace orvu {
namespace {

using namespace test::titles;
using test::ScriptedLanguageModel;

// Written out in full instead of being taken from FocusTimeTitle::instructions(), so any change of
// wording there fails a test. A deliberate change has to be made in both places, along with the
// size and line count checked below.
const QString kExpectedInstructions = QStringLiteral(
    "You name calendar focus-time blocks. A focus block exists to prepare for\n"
    "something coming up or to work on something, so its name must fit what is\n"
    "right before and after it. You get numbered blocks; under each block are the\n"
    "calendar events around it (before it on the same day, after it on the same day\n"
    "or the next morning). Open tasks and recent focus titles are shared by all\n"
    "blocks. Never invent people, meetings, dates, or tasks. Use only what the\n"
    "context says.\n"
    "\n"
    "Rules:\n"
    "- Return one entry for every block, with its number as given.\n"
    "- Judge each block only by the events listed under it, never by another block's.\n"
    "- If an \"After it\" event is a meeting or event worth preparing for, the topic\n"
    "  is \"Prep <short event name>\".\n"
    "- Otherwise the topic is the work of an adjacent event, an open task that\n"
    "  fits, or a recent focus title.\n"
    "- Never use an event that is not listed under the block. A \"Before it\" event\n"
    "  is a topic only when the block plainly continues that same work.\n"
    "- An event that is itself a focus block is not something to prepare for.\n"
    "- Blocks with different surroundings get different titles. The same title\n"
    "  is fine only when their surroundings are really the same.\n"
    "- title: \"Focus\" or \"Focus: <topic>\", 1-4 words after \"Focus:\".\n"
    "- title: no markdown, quotes, punctuation, or explanation.\n"
    "- reason: one short sentence naming the event or task the topic comes from\n"
    "  and whether it comes before or after the block, in the language of the context.\n"
    "- If a recent focus title covers the same topic, reuse its wording.\n"
    "- If the surroundings are weak, title is \"Focus\" and reason says there is no\n"
    "  clear topic.");

QString repeatedTo(qsizetype length) {
    return QString(length, u'x');
}

// Wraps entries in the structured form the scripted model hands back. Nothing is checked or
// cleaned here, so tests can pass wrong block numbers and overlong titles.
GeneratedContent answerOf(std::vector<GeneratedFocusTitle> blocks) {
    return GeneratedFocusTitles{std::move(blocks)}.generatedContent();
}

// Two blocks on Tuesday 16 March 2027 in Warsaw, a store holding the events
// around them, and a scripted model behind the on-device model access.
class FocusTimeTitleGeneration : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the context is ready. The events leave
    // 10:00-11:00 and 12:00-13:00 free, which are exactly the fixture's two slots.
    FocusTimeTitleGeneration() {
        addEvent("e1", "09:00", "10:00", "Sprint planning PAY-142");
        addEvent("e2", "11:00", "12:00", "Design review");
        addEvent("e3", "14:00", "15:00", "Budget call");
        context->save();
    }

    // Inserts without saving; the constructor saves once after its three events.
    void addEvent(const char* id, const char* start, const char* end, const char* title) {
        context->insert(
            std::make_shared<Event>(test::eventInit(QString::fromLatin1(id), QStringLiteral("work"),
                                                    QString::fromUtf8(title), warsaw(start), warsaw(end))));
    }

    // Holds a plain pointer to the fixture's access, which must live until the request is made.
    // The cancellation token is shared with the fixture: cancelling the member also reaches a
    // generation that was built earlier.
    FocusTimeTitle::Generation generation() {
        FocusTimeTitle::Generation generation;
        generation.model = &access;
        generation.calendar = calendar;
        generation.cancellation = cancellation;
        return generation;
    }

    // Drives the task to its result, with the fixture's candidates and context. Tests that must
    // act while the model is still working call FocusTimeTitle::titles() themselves and keep the
    // pending task.
    FocusTimeTitle::Titles run(std::vector<FocusTimeSlot> slots, FocusTimeTitle::Generation generation) {
        return test::run(
            FocusTimeTitle::titles(std::move(slots), candidates, context.get(), std::move(generation)));
    }

    // Dereferences context, so it has to be called before a test resets it.
    FocusTimeTitle::Titles ruleBased() {
        return FocusTimeTitle::ruleBasedTitles(slots, candidates, *context, calendar);
    }

    test::RenderStore store;
    // Made from the store's container, so store is declared first and destroyed last.
    std::unique_ptr<ModelContext> context = store.container->makeContext();
    const GregorianCalendar calendar = test::warsawCalendar();
    // Shared with the access objects, so a test can still inspect or release the model after an
    // access is gone.
    std::shared_ptr<ScriptedLanguageModel> model = std::make_shared<ScriptedLanguageModel>();
    FMModelAccess access{model};
    CancellationToken cancellation = CancellationToken::create();
    // The caller's planning events: only the rule-based titles read them.
    std::vector<FocusTimeCandidate> candidates{event("09:00", "10:00", "Sprint planning PAY-142"),
                                               event("11:30", "12:00", "Roadmap planning")};
    // Each slot starts when a candidate ends. The candidate before 12:00 is "Roadmap planning",
    // while the store has "Design review" there, so a result can show which of the two sources was
    // read.
    std::vector<FocusTimeSlot> slots{slot("10:00", "11:00"), slot("12:00", "13:00")};
};

TEST_F(FocusTimeTitleGeneration, NoSlotsGiveNothingAndAskNothing) {
    EXPECT_TRUE(run({}, generation()).isEmpty());
    // modelTitles() is called directly as well, because an early return in titles() would not show
    // that it handles an empty list itself.
    EXPECT_TRUE(test::run(FocusTimeTitle::modelTitles({}, context.get(), generation())).isEmpty());
    EXPECT_TRUE(model->calls().empty());
}

TEST_F(FocusTimeTitleGeneration, WithoutAUsableModelOrInDemoModeTheRulesNameTheBlocksAndNothingIsAsked) {
    // The first title takes the ticket key out of "Sprint planning PAY-142". The missing reason is
    // part of the expectation: rule-based titles carry none, which sets them apart from model
    // titles that have one.
    const FocusTimeTitle::Titles expected{
        {slots[0].id, {QStringLiteral("Focus: PAY-142"), std::nullopt}},
        {slots[1].id, {QStringLiteral("Focus: Planning"), std::nullopt}},
    };
    ASSERT_EQ(ruleBased(), expected);

    FocusTimeTitle::Generation noModel = generation();
    noModel.model = nullptr;
    EXPECT_EQ(run(slots, noModel), expected) << "no model";

    FMModelAccess shipped;  // this build's model, never available
    FocusTimeTitle::Generation unavailable = generation();
    unavailable.model = &shipped;
    EXPECT_EQ(run(slots, unavailable), expected) << "the shipped model";

    model->setAvailability(
        LanguageModelAvailability::unavailable(LanguageModelAvailability::UnavailableReason::modelNotReady));
    // Queued so that a wrongly made request would be noticed: it would name block 1 "Focus: A"
    // instead of the rule-based title. The step is not consumed here and stays queued for the demo
    // case below.
    model->push(
        ScriptedLanguageModel::answer(answerOf({{1, QStringLiteral("Focus: A"), QStringLiteral("r")}})));
    EXPECT_EQ(run(slots, generation()), expected) << "a backend not ready";

    // Made available again so that demoMode alone has to prevent the request.
    model->setAvailability(LanguageModelAvailability::available());
    FocusTimeTitle::Generation demo = generation();
    demo.demoMode = true;
    EXPECT_EQ(run(slots, demo), expected) << "demo mode";

    // Covers all four cases above, since the call list is not cleared between them.
    EXPECT_TRUE(model->calls().empty());
}

TEST_F(FocusTimeTitleGeneration, AsksOnceWithTheFixedInstructionsTheSchemaAndTheStoresContext) {
    EXPECT_EQ(FocusTimeTitle::instructions().size(), 1624);
    EXPECT_EQ(FocusTimeTitle::instructions().split(u'\n').size(), 27);
    // Index 7 is the blank line that separates the introduction from the rules.
    EXPECT_TRUE(FocusTimeTitle::instructions().split(u'\n').at(7).isEmpty());
    EXPECT_EQ(FocusTimeTitle::instructions().toStdString(), kExpectedInstructions.toStdString());

    // Block 2 is answered before block 1, so titles must be matched by number and not by position.
    // The raw texts also need cleaning: "Title: Focus: Sprint planning." loses its label and full
    // stop, the quotes around the other title go, and the padded reason is trimmed.
    model->push(ScriptedLanguageModel::answer(answerOf({
        {2, QStringLiteral("Title: Focus: Sprint planning."), QStringLiteral("  The planning before it. \n")},
        {1, QStringLiteral("\"Focus: Prep Design review\""),
         QStringLiteral("Design review comes after the block.")},
    })));
    const FocusTimeTitle::Titles titles = run(slots, generation());

    // Has to stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(model->calls().size(), 1u);
    // In the prompt below, block 1 lists both later events, but block 2 lists just the nearest
    // earlier one: "Sprint planning" at 09:00 is left out behind "Design review".
    const ScriptedLanguageModel::Call& call = model->calls().front();
    EXPECT_EQ(call.instructions, kExpectedInstructions);
    EXPECT_EQ(call.schema, GeneratedFocusTitles::generationSchema());
    EXPECT_EQ(call.options, LanguageModelOptions{});
    // The prompt's events come from the store, not from the caller's list.
    EXPECT_EQ(call.prompt.toStdString(),
              std::string("Focus blocks to name, with the events around each:\n"
                          "1. Tue 16 Mar 10:00-11:00\n"
                          "   Before it, same day: 09:00-10:00 Sprint planning PAY-142\n"
                          "   After it, same day: 11:00-12:00 Design review\n"
                          "   After it, same day: 14:00-15:00 Budget call\n"
                          "2. Tue 16 Mar 12:00-13:00\n"
                          "   Before it, same day: 11:00-12:00 Design review\n"
                          "   After it, same day: 14:00-15:00 Budget call"));

    const FocusTimeTitle::Titles expected{
        {slots[0].id,
         {QStringLiteral("Focus: Prep Design review"),
          QStringLiteral("Design review comes after the block.")}},
        {slots[1].id, {QStringLiteral("Focus: Sprint planning"), QStringLiteral("The planning before it.")}},
    };
    EXPECT_EQ(titles, expected);
}

TEST_F(FocusTimeTitleGeneration, ThePromptGetsTheContextSizeLessTheInstructionsAndTheSchema) {
    // The parts of the request that are sent whatever the calendar holds, measured in the same
    // units as the context size.
    const int shared = int(FocusTimeTitle::instructions().size()) +
                       int(GeneratedFocusTitles::generationSchema().jsonSchemaText().size());
    const std::vector<FocusTimeSlot> one{slots[0]};
    // Room for the heading, the header and the first "After it" line only.
    const int promptRoom = 51 + int(QStringLiteral("1. Tue 16 Mar 10:00-11:00").size()) + 2 +
                           int(QStringLiteral("After it, same day: 11:00-12:00 Design review").size()) + 4;
    model->setContextSize(shared + promptRoom);
    // An empty answer is enough, because the test looks at the request and ignores the titles.
    model->push(ScriptedLanguageModel::answer(answerOf({})));
    run(one, generation());
    ASSERT_EQ(model->calls().size(), 1u);
    EXPECT_EQ(model->calls().front().prompt.toStdString(),
              std::string("Focus blocks to name, with the events around each:\n"
                          "1. Tue 16 Mar 10:00-11:00\n"
                          "   After it, same day: 11:00-12:00 Design review"));
    // Given the whole context, the prompt would have crowded out the
    // instructions and the schema with every line.
    const QString whole = FocusTitlePrompt::build(
        one, FocusTimeTitle::surroundingEvents(*FocusTitlePrompt::contextRange(one, calendar), *context), {},
        {}, shared + promptRoom, calendar);
    // The "Before it" line did not fit into 127 characters. It appears here because this limit
    // also includes the size of the instructions and schema, which proves that the request above
    // had subtracted them.
    EXPECT_TRUE(whole.contains(QStringLiteral("Before it, same day:")));
}

TEST_F(FocusTimeTitleGeneration, AnUnreadableAnswerAFailureOrACancellationKeepTheRulesTitles) {
    const FocusTimeTitle::Titles expected = ruleBased();
    struct Case {
        const char* rule;
        ScriptedLanguageModel::Step step;
    };
    // One malformed entry discards the whole answer. In the case without a reason, block 2 is
    // complete and comes first, yet both blocks are expected to keep their rule-based titles. This
    // differs from a well-formed entry with an unacceptable title, which costs its own block
    // alone.
    const Case cases[] = {
        {"text that is not JSON", ScriptedLanguageModel::answer(QStringLiteral("Focus: Budget"))},
        {"no blocks", ScriptedLanguageModel::answer(QStringLiteral(R"({"titles":[]})"))},
        {"blocks not a list", ScriptedLanguageModel::answer(QStringLiteral(R"({"blocks":{"block":1}})"))},
        {"an entry without its reason", ScriptedLanguageModel::answer(QStringLiteral(
                                            R"({"blocks":[{"block":2,"title":"Focus: B","reason":"r"},)"
                                            R"({"block":1,"title":"Focus: A"}]})"))},
        {"a block number as text", ScriptedLanguageModel::answer(QStringLiteral(
                                       R"({"blocks":[{"block":"1","title":"Focus: A","reason":"r"}]})"))},
        {"a block number with a fraction",
         ScriptedLanguageModel::answer(
             QStringLiteral(R"({"blocks":[{"block":1.5,"title":"Focus: A","reason":"r"}]})"))},
        {"a title that is a number",
         ScriptedLanguageModel::answer(QStringLiteral(R"({"blocks":[{"block":1,"title":7,"reason":"r"}]})"))},
        {"the model fails", ScriptedLanguageModel::fail()},
    };
    // Each pass queues one step and uses it up, so a case cannot receive the answer meant for
    // another.
    for (const auto& c : cases) {
        model->push(c.step);
        EXPECT_EQ(run(slots, generation()), expected) << c.rule;
    }
    // One request per case: a bad answer or a failure is not followed by a second attempt.
    EXPECT_EQ(model->calls().size(), std::size(cases));

    // Cancelled while the model works.
    model->push(ScriptedLanguageModel::awaitCancellation());
    auto pending = FocusTimeTitle::titles(slots, candidates, context.get(), generation());
    // The request is already waiting although nothing has awaited the task yet. Without this check
    // the cancellation below could come before the request and test the other case.
    ASSERT_EQ(model->waitingCount(), 1u);
    cancellation.cancel();
    EXPECT_EQ(test::run(std::move(pending)), expected) << "cancelled during the request";

    // Cancelled before: no request at all.
    const std::size_t callsBefore = model->calls().size();
    // The token is still cancelled from the step above, and generation() passes on that same
    // token. The queued answer would change block 1 to "Focus: A" if a request were made after
    // all.
    model->push(
        ScriptedLanguageModel::answer(answerOf({{1, QStringLiteral("Focus: A"), QStringLiteral("r")}})));
    EXPECT_EQ(run(slots, generation()), expected) << "cancelled before the request";
    EXPECT_EQ(model->calls().size(), callsBefore);
}

TEST_F(FocusTimeTitleGeneration, AnAnswerArrivingAfterTheStoreAndTheModelAccessWentAwayStillNamesTheBlocks) {
    model->push(ScriptedLanguageModel::held(
        answerOf({{1, QStringLiteral("Focus: Prep Design review"), QStringLiteral("It comes next.")}})));
    // Separate from the fixture's access so that the test can destroy it while the request is
    // pending.
    auto heldAccess = std::make_unique<FMModelAccess>(model);
    // The this-> is needed because the new local variable already hides the member function of the
    // same name in its own initialiser.
    FocusTimeTitle::Generation generation = this->generation();
    generation.model = heldAccess.get();
    // Computed now because the context is gone by the time the results are compared.
    const FocusTimeTitle::Titles rules = ruleBased();
    auto pending = FocusTimeTitle::titles(slots, candidates, context.get(), generation);
    ASSERT_EQ(model->waitingCount(), 1u);
    // The view that asked closes its store context and its model access
    // while the model is still working.
    heldAccess.reset();
    // From here on the pending task may touch neither the context nor the access. Whatever it
    // needs from them, including the rule-based titles to fall back on, has to be obtained before
    // it waits for the model.
    context.reset();
    ASSERT_TRUE(model->release());
    const FocusTimeTitle::Titles titles = test::run(std::move(pending));
    EXPECT_EQ(titles.value(slots[0].id), (FocusTimeTitle{QStringLiteral("Focus: Prep Design review"),
                                                         QStringLiteral("It comes next.")}));
    // The answer had no entry for block 2, so its title can come only from the fallback prepared
    // before the store was closed.
    EXPECT_EQ(titles.value(slots[1].id), rules.value(slots[1].id));
}

TEST_F(FocusTimeTitleGeneration, TheModelReplacesOnlyTheTitlesItGaveAcceptably) {
    std::vector<FocusTimeSlot> three = slots;
    three.push_back(slot("16:00", "17:00"));
    // Block 1 gets no entry, block 3 gets a title over the limit, and block 2 gets a good one. The
    // three slots thus cover a missing, a rejected and an accepted title in a single answer.
    model->push(ScriptedLanguageModel::answer(answerOf({
        {3, repeatedTo(61), QStringLiteral("too long")},
        {2, QStringLiteral("Focus: Budget"), QStringLiteral("The budget call is after it.")},
    })));
    const FocusTimeTitle::Titles titles = run(three, generation());
    const FocusTimeTitle::Titles rules =
        FocusTimeTitle::ruleBasedTitles(three, candidates, *context, calendar);
    // Every slot has a title even though the model supplied one usable entry.
    EXPECT_EQ(titles.size(), 3);
    EXPECT_EQ(titles.value(three[0].id), rules.value(three[0].id));
    EXPECT_EQ(titles.value(three[1].id), (FocusTimeTitle{QStringLiteral("Focus: Budget"),
                                                         QStringLiteral("The budget call is after it.")}));
    EXPECT_EQ(titles.value(three[2].id), rules.value(three[2].id));
}

TEST(FocusTimeTitle, CleaningStripsQuotesLabelsAndTheWordFocusThenPutsThePrefixBack) {
    struct Case {
        const char* answer;
        const char* expected;
    };
    // The leading word is removed only as a whole word, in any letter case. "focused review" and
    // "Focus2 notes" go on with a letter or digit and stay intact behind the new prefix, while the
    // hyphen in "Focus-time prep" ends the word and leaves "-time prep". If nothing remains, as
    // with "..." or "Title:", the result is plain "Focus" without a colon.
    const Case cases[] = {
        {"Focus: Prep Design review", "Focus: Prep Design review"},
        {"Title: Focus: Sprint planning.", "Focus: Sprint planning"},
        {"\"Focus\"", "Focus"},
        {"\u201CFocus\u201D", "Focus"},
        {"focused review", "Focus: focused review"},
        {"  `TITLE:  focus :\tBudget`;, ", "Focus: Budget"},
        {"Focus-time prep", "Focus: -time prep"},
        {"Focus2 notes", "Focus: Focus2 notes"},
        {"Roadmap", "Focus: Roadmap"},
        {"...", "Focus"},
        {"", "Focus"},
        {"Title:", "Focus"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FocusTimeTitle::cleanedTitle(QString::fromUtf8(c.answer)).toStdString(), c.expected)
            << c.answer;
}

TEST(FocusTimeTitle, AnswersAreReadByBlockNumberWithLengthLimitsOnTitleAndReason) {
    const std::vector<FocusTimeSlot> three{slot("09:00", "10:00"), slot("11:00", "12:00"),
                                           slot("13:00", "14:00")};
    // "Focus: " takes 7 characters, so 53 more make exactly 60, the longest title accepted. The
    // prefix counts toward the limit.
    const QString sixty = QStringLiteral("Focus: ") + repeatedTo(53);
    const QString reason140 = QString(140, u'r');
    // A character and its combining mark count once.
    const QString accented = QStringLiteral("Focus: ") + QStringLiteral("e\u0301").repeated(53);
    // expected[i] belongs to block i + 1. An outer nullopt means the block has no entry at all,
    // while a FocusTimeTitle holding nullopt as its reason means the title was accepted without
    // one.
    struct Case {
        const char* rule;
        std::vector<GeneratedFocusTitle> entries;
        std::vector<std::optional<FocusTimeTitle>> expected;  // by slot
    };
    // The accented title has 7 + 53 * 2 = 113 code units but 60 visible characters, so a check on
    // QString::size() would reject it. A bad reason costs only the reason, whereas a bad title
    // costs the entry. In the last case the 70-character title is skipped, "Second" takes block 2,
    // and "Third" comes too late: the first acceptable entry wins.
    const Case cases[] = {
        {"60 characters are accepted, and a reason of 140",
         {{1, sixty, reason140}},
         {FocusTimeTitle{sixty, reason140}, std::nullopt, std::nullopt}},
        {"60 user-perceived characters in more code units",
         {{1, accented, QString()}},
         {FocusTimeTitle{accented, std::nullopt}, std::nullopt, std::nullopt}},
        {"61 characters are rejected",
         {{1, sixty + u'x', QStringLiteral("r")}},
         {std::nullopt, std::nullopt, std::nullopt}},
        {"a reason of 141 is dropped, the title kept",
         {{1, QStringLiteral("Focus: A"), reason140 + u'r'}},
         {FocusTimeTitle{QStringLiteral("Focus: A"), std::nullopt}, std::nullopt, std::nullopt}},
        {"a reason of two lines or only spaces is dropped",
         {{1, QStringLiteral("A"), QStringLiteral("one\ntwo")},
          {2, QStringLiteral("B"), QStringLiteral(" \n ")}},
         {FocusTimeTitle{QStringLiteral("Focus: A"), std::nullopt},
          FocusTimeTitle{QStringLiteral("Focus: B"), std::nullopt}, std::nullopt}},
        {"a title with a line break inside is rejected",
         {{1, QStringLiteral("Focus: A\nB"), QStringLiteral("r")}},
         {std::nullopt, std::nullopt, std::nullopt}},
        {"blocks 0 and 4 of three are ignored",
         {{0, QStringLiteral("Zero"), QStringLiteral("r")}, {4, QStringLiteral("Four"), QStringLiteral("r")}},
         {std::nullopt, std::nullopt, std::nullopt}},
        {"a rejected entry does not hold its block; an accepted one does",
         {{2, repeatedTo(70), QStringLiteral("r")},
          {2, QStringLiteral("Second"), QStringLiteral("r2")},
          {2, QStringLiteral("Third"), QStringLiteral("r3")}},
         {std::nullopt, FocusTimeTitle{QStringLiteral("Focus: Second"), QStringLiteral("r2")}, std::nullopt}},
    };
    for (const auto& c : cases) {
        const FocusTimeTitle::Titles titles = FocusTimeTitle::titlesFrom(c.entries, three);
        for (std::size_t i = 0; i < three.size(); ++i) {
            // Looked up with constFind() because value() would return a default title for a
            // missing id and hide the difference between no entry and an empty one.
            const auto found = titles.constFind(three[i].id);
            const std::optional<FocusTimeTitle> actual =
                found == titles.constEnd() ? std::nullopt : std::optional<FocusTimeTitle>(*found);
            EXPECT_EQ(actual, c.expected[i]) << c.rule << ", block " << i + 1;
        }
    }
    // Confirms that the test string really sits on the limit, so that the 60 and 61 character
    // cases keep testing the boundary.
    EXPECT_EQ(text::graphemeCount(sixty), 60);
    EXPECT_TRUE(FocusTimeTitle::isUsableTitle(sixty));
    EXPECT_FALSE(FocusTimeTitle::isUsableTitle(sixty + u'x'));
}

TEST(GeneratedFocusTitles, TheSchemaAsksForOneNumberedEntryPerBlockAndReadsBack) {
    // Kept in a named variable because blocks and entry below are references into it.
    const json::Value schema = GeneratedFocusTitles::generationSchema().jsonSchema();
    EXPECT_EQ(schema.at("title"), "GeneratedFocusTitles");
    EXPECT_FALSE(schema.contains("description"));
    EXPECT_EQ(schema.at("required"), json::Value::array({"blocks"}));
    const json::Value& blocks = schema.at("properties").at("blocks");
    EXPECT_EQ(blocks.at("type"), "array");
    EXPECT_EQ(blocks.at("description"), "One entry for every focus block");
    const json::Value& entry = blocks.at("items");
    EXPECT_EQ(entry.at("required"), json::Value::array({"block", "title", "reason"}));
    // Matches the reading side, where a block number given as text or as 1.5 makes the answer
    // unusable.
    EXPECT_EQ(entry.at("properties").at("block").at("type"), "integer");
    const std::string titleDescription =
        entry.at("properties").at("title").at("description").get<std::string>();
    EXPECT_EQ(titleDescription,
              "\"Focus\" or \"Focus: <topic>\", 1-4 words after the colon; \"Focus: Prep <event>\" for an "
              "upcoming event");
    // The schema text is subtracted from the room for the prompt, so a longer description leaves
    // less space for calendar events.
    EXPECT_EQ(titleDescription.size(), 99u);

    // Numbered 2 before 1 to show that the round trip keeps the entries in the order given and
    // does not sort them by block.
    const GeneratedFocusTitles value{{{2, QStringLiteral("Focus: B"), QStringLiteral("b")},
                                      {1, QStringLiteral("Focus: A"), QStringLiteral("a")}}};
    EXPECT_EQ(GeneratedFocusTitles::fromContent(value.generatedContent()), value);
    // The partial form accepts entries with fields still missing: the first has just a number, the
    // second just a title. A complete answer with such gaps is rejected.
    const GeneratedFocusTitles::PartiallyGenerated partial(
        GeneratedContent::fromJSON(R"({"blocks":[{"block":1},{"title":"Focus: A"}]})"));
    // Both assertions guard what follows: the list is optional and must be present before it is
    // dereferenced, and it needs two entries before they are read.
    ASSERT_TRUE(partial.blocks);
    ASSERT_EQ(partial.blocks->size(), 2u);
    EXPECT_EQ(partial.blocks->at(0).block, 1);
    EXPECT_EQ(partial.blocks->at(1).title, QStringLiteral("Focus: A"));
}

}  // namespace
}  // namespace orvu
