#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "OrvuCore/LanguageModel/LanguageModel.h"

namespace orvu::test {

// A language model that plays a script, for the helpers that ask one. Each
// respond() records its request and takes the next step of the script: an
// answer (text or structured content), a failure (LanguageModelError), a wait
// that ends only in cancellation (CancelledError), a held answer that comes
// when the test calls release() (or CancelledError if cancelled first), or a
// held answer that ignores cancellation, as a backend that answers late. A request beyond the script fails. Available unless told otherwise.
// Main thread only; destroying it ends every waiting request with
// CancelledError.
//
//   auto model = std::make_shared<ScriptedLanguageModel>();
//   model->push(ScriptedLanguageModel::answer("Title: Design review notes."));
//   ... run the helper ...
//   EXPECT_EQ(model->calls().at(0).prompt, expectedPrompt);
class ScriptedLanguageModel final : public LanguageModel {
public:
    struct Call {
        QString instructions;
        QString prompt;
        std::optional<GenerationSchema> schema;
        LanguageModelOptions options;
    };

    struct Step {
        enum class Kind { answer, fail, awaitCancellation, held, heldIgnoringCancellation };
        Kind kind = Kind::fail;
        Answer answer;
    };
    static Step answer(QString text) { return {Step::Kind::answer, std::move(text)}; }
    static Step answer(GeneratedContent content) { return {Step::Kind::answer, std::move(content)}; }
    static Step fail() { return {Step::Kind::fail, QString()}; }
    static Step awaitCancellation() { return {Step::Kind::awaitCancellation, QString()}; }
    static Step held(Answer answer) { return {Step::Kind::held, std::move(answer)}; }
    static Step heldIgnoringCancellation(Answer answer) {
        return {Step::Kind::heldIgnoringCancellation, std::move(answer)};
    }

    explicit ScriptedLanguageModel(std::vector<Step> script = {});
    ~ScriptedLanguageModel() override;

    void push(Step step) { m_script.push_back(std::move(step)); }
    void setAvailability(LanguageModelAvailability availability) { m_availability = availability; }
    void setContextSize(int tokens) { m_contextSize = tokens; }

    const std::vector<Call>& calls() const { return m_calls; }
    // Requests that wait (held or awaiting cancellation), not yet ended.
    std::size_t waitingCount() const;
    // Ends the oldest waiting held request with its answer, inside this call.
    // Returns false when none waits.
    bool release();

    LanguageModelAvailability availability() const override { return m_availability; }
    int contextSize() const override { return m_contextSize; }
    QCoro::Task<Answer> respond(QString instructions, QString prompt, std::optional<GenerationSchema> schema,
                                LanguageModelOptions options, CancellationToken cancellation) override;

    struct Waiting;  // one suspended request; internal

private:
    std::deque<Step> m_script;
    std::vector<Call> m_calls;
    std::vector<std::shared_ptr<Waiting>> m_waiting;
    LanguageModelAvailability m_availability = LanguageModelAvailability::available();
    int m_contextSize = 4096;
};

}  // namespace orvu::test
