#include "Support/ScriptedLanguageModel.h"

#include <algorithm>

#include "OrvuFoundation/Async/OneShotCompletion.h"

namespace orvu::test {

struct ScriptedLanguageModel::Waiting {
    std::shared_ptr<OneShotCompletion> completion = std::make_shared<OneShotCompletion>();
    bool releasable = false;
    bool cancelled = false;
    Answer answer;

    void end(bool byCancellation) {
        if (completion->finished) return;
        cancelled = byCancellation;
        completion->finish();
    }
};

ScriptedLanguageModel::ScriptedLanguageModel(std::vector<Step> script)
    : m_script(std::make_move_iterator(script.begin()), std::make_move_iterator(script.end())) {}

ScriptedLanguageModel::~ScriptedLanguageModel() {
    for (const auto& waiting : std::exchange(m_waiting, {})) waiting->end(true);
}

std::size_t ScriptedLanguageModel::waitingCount() const {
    return static_cast<std::size_t>(std::count_if(m_waiting.begin(), m_waiting.end(), [](const auto& waiting) {
        return !waiting->completion->finished;
    }));
}

bool ScriptedLanguageModel::release() {
    std::erase_if(m_waiting, [](const auto& waiting) { return waiting->completion->finished; });
    const auto held =
        std::find_if(m_waiting.begin(), m_waiting.end(), [](const auto& waiting) { return waiting->releasable; });
    if (held == m_waiting.end()) return false;
    const auto waiting = *held;
    m_waiting.erase(held);
    waiting->end(false);
    return true;
}

QCoro::Task<LanguageModel::Answer> ScriptedLanguageModel::respond(QString instructions, QString prompt,
                                                                  std::optional<GenerationSchema> schema,
                                                                  LanguageModelOptions options,
                                                                  CancellationToken cancellation) {
    m_calls.push_back({std::move(instructions), std::move(prompt), std::move(schema), options});
    if (m_script.empty()) throw LanguageModelError(LanguageModelError::Kind::failed);
    Step step = std::move(m_script.front());
    m_script.pop_front();
    switch (step.kind) {
    case Step::Kind::answer:
        co_return std::move(step.answer);
    case Step::Kind::fail:
        throw LanguageModelError(LanguageModelError::Kind::failed);
    case Step::Kind::awaitCancellation:
    case Step::Kind::held:
    case Step::Kind::heldIgnoringCancellation:
        break;
    }
    auto waiting = std::make_shared<Waiting>();
    waiting->releasable = step.kind != Step::Kind::awaitCancellation;
    waiting->answer = std::move(step.answer);
    m_waiting.push_back(waiting);
    const quint64 handler = step.kind == Step::Kind::heldIgnoringCancellation
                                ? 0
                                : cancellation.onCancel([waiting] { waiting->end(true); });
    // Only `waiting` is touched from here on: the model may be gone when the wait ends.
    OneShotCompletion::Awaiter ended{waiting->completion};  // named: g++ 12 frees a temporary awaiter twice
    co_await ended;
    if (handler) cancellation.removeHandler(handler);
    if (waiting->cancelled) throw CancelledError();
    co_return std::move(waiting->answer);
}

}  // namespace orvu::test
