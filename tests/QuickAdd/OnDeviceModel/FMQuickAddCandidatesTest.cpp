/*
 * Checks how a phrase becomes a request for a place and a person, and how the model's answer
 * becomes a Schema. The wanted flags shape the last line of the prompt and filter the answer
 * afterwards, while the schema sent stays the same. The scripted model supplies the answer and
 * logs the call, which lets the tests look at both directions. The last test covers the Schema
 * type alone, without a model.
 */
#include <gtest/gtest.h>

#include "Support/Coro.h"
#include "Support/ScriptedLanguageModel.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMQuickAddCandidates.h"

namespace orvu {
namespace {

using test::ScriptedLanguageModel;
using Schema = FMQuickAddCandidates::Schema;

// Names both fields whatever was asked for, so a field missing from a result was dropped by
// extract and not left out by the model.
GeneratedContent bothNamed() {
    return Schema{QStringLiteral("Luigi's"), QStringLiteral("Anna")}.generatedContent();
}

TEST(FMQuickAddCandidates, AsksOnlyForWhatIsWantedAndDropsTheRest) {
    struct Case {
        bool place;
        bool person;
        const char* lastLine;  // none: no request
        std::optional<Schema> expected;
    };
    // With {true, false} the model still answers "Luigi's" and "Anna", and the expected result
    // keeps the place alone. With neither flag set there is nothing to ask, so no request is made.
    const Case cases[] = {
        {false, false, nullptr, std::nullopt},
        {true, false, "Which of these does the phrase name: a place?", Schema{QStringLiteral("Luigi's"), {}}},
        {false, true, "Which of these does the phrase name: a person?", Schema{{}, QStringLiteral("Anna")}},
        {true, true, "Which of these does the phrase name: a place and a person?",
         Schema{QStringLiteral("Luigi's"), QStringLiteral("Anna")}},
    };
    // The outer spaces matter: they let the prompt check below tell a phrase sent as typed from a
    // trimmed one.
    const QString phrase = QStringLiteral(" lunch with Anna at Luigi's ");
    for (const auto& c : cases) {
        auto model = std::make_shared<ScriptedLanguageModel>();
        model->push(ScriptedLanguageModel::answer(bothNamed()));
        const auto result =
            test::run(FMQuickAddCandidates::extract(FMModelAccess(model), phrase, c.place, c.person));
        EXPECT_EQ(result, c.expected) << c.place << c.person;
        // The checks after this read the logged call, and front() on an empty log would be
        // undefined.
        if (!c.lastLine) {
            EXPECT_TRUE(model->calls().empty());
            continue;
        }
        ASSERT_EQ(model->calls().size(), 1u);
        const auto& call = model->calls().front();
        // The phrase goes in as typed, untrimmed, between quotes.
        EXPECT_TRUE(call.prompt.startsWith(QStringLiteral("Phrase: \"") + phrase + QStringLiteral("\"\n\n")));
        EXPECT_TRUE(call.prompt.endsWith(QString::fromUtf8(c.lastLine))) << call.prompt.toStdString();
        EXPECT_EQ(call.instructions, FMQuickAddCandidates::instructions());
        EXPECT_EQ(call.schema, Schema::generationSchema());
    }
}

TEST(FMQuickAddCandidates, ReadsTheAnswerWithoutJudgingItButRejectsAnotherShape) {
    struct Case {
        const char* rule;
        ScriptedLanguageModel::Step answer;
        std::optional<Schema> expected;
    };
    // An answer may come as structured content or as JSON text. A null place reads as absent,
    // while "" stays a present but empty person, which QString() equals. One value of the wrong
    // kind, such as 42, discards the whole answer.
    const Case cases[] = {
        {"structured, only a person", ScriptedLanguageModel::answer(Schema{{}, QStringLiteral("Bo")}.generatedContent()),
         Schema{{}, QStringLiteral("Bo")}},
        {"null and empty stay as given",
         ScriptedLanguageModel::answer(QStringLiteral(R"({"place":null,"person":""})")), Schema{{}, QString()}},
        {"a value of another kind", ScriptedLanguageModel::answer(QStringLiteral(R"({"place":42})")), std::nullopt},
        {"text that is not JSON", ScriptedLanguageModel::answer(QStringLiteral("Anna, at Luigi's")), std::nullopt},
        {"the model fails", ScriptedLanguageModel::fail(), std::nullopt},
    };
    for (const auto& c : cases) {
        auto model = std::make_shared<ScriptedLanguageModel>();
        model->push(c.answer);
        // Both fields are wanted, so the filter drops nothing and the result shows the reading
        // alone.
        EXPECT_EQ(test::run(FMQuickAddCandidates::extract(FMModelAccess(model), QStringLiteral("x"), true, true)),
                  c.expected)
            << c.rule;
    }
}

TEST(FMQuickAddCandidates, SchemaListsTwoOptionalTextsAndWritesOnlyThePresentOnes) {
    const json::Value schema = Schema::generationSchema().jsonSchema();
    EXPECT_FALSE(schema.contains("description"));
    EXPECT_TRUE(schema.at("required").empty());
    EXPECT_EQ(Schema::generationSchema().properties().size(), 2u);
    EXPECT_EQ(Schema::generationSchema().properties()[0].name, QStringLiteral("place"));

    // An absent field is left out of the written content altogether, not written as null.
    EXPECT_EQ((Schema{{}, QStringLiteral("Anna")}.generatedContent().propertyNames()), QStringList{"person"});
    EXPECT_EQ(Schema::fromContent(bothNamed()), (Schema{QStringLiteral("Luigi's"), QStringLiteral("Anna")}));

    // A partial answer takes over the id of its content, and a field that has not arrived yet
    // stays empty.
    const GenerationID id(QStringLiteral("answer-1"));
    const Schema::PartiallyGenerated partial(
        GeneratedContent({{QStringLiteral("place"), json::fromString(QStringLiteral("Lu"))}}, id));
    EXPECT_EQ(partial.id, id);
    EXPECT_EQ(partial.place, QStringLiteral("Lu"));
    EXPECT_FALSE(partial.person);
    // Content built without an id still gives the partial answer an id with a non-empty token.
    EXPECT_FALSE(Schema::PartiallyGenerated(GeneratedContent(std::vector<GeneratedContent::Property>{})).id.token().isEmpty());
}

}  // namespace
}  // namespace orvu
