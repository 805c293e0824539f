#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <memory>

#include "OrvuCore/LanguageModel/LanguageModel.h"

namespace orvu {

// The rules every on-device model helper follows: which model it asks (the
// one configured backend; without one, UnavailableLanguageModel, which this
// build ships), when that model counts as usable (it reports available — no
// unavailable reason is told apart), a new session for every request, and
// the model's default generation options. A failure of any kind is the
// helper's "no result"; nothing here logs a prompt or an answer.
//
// A cheap value (it shares the model); copy it into each helper call. The
// helpers are coroutines that hold no state, so any number may run at once.
//
//   FMModelAccess access(model);
//   if (!access.isAvailable()) co_return std::nullopt;
//   const QString text = co_await access.makeSession(instructions).respond(prompt, token);
class FMModelAccess {
public:
    // One conversation with fixed instructions, for one request. It shares
    // the model, so the coroutines it returns never reach back into it.
    class Session {
    public:
        // A text answer with the default options. Throws what the model
        // throws (CancelledError, LanguageModelError), and LanguageModelError
        // when the model answers with structured content instead.
        QCoro::Task<QString> respond(QString prompt, CancellationToken cancellation) const;
        // A structured answer shaped by `schema` (put in the prompt), with the
        // default options. An answer given as text is read as JSON; one that is
        // not a JSON object throws.
        QCoro::Task<GeneratedContent> respond(QString prompt, GenerationSchema schema,
                                              CancellationToken cancellation) const;

    private:
        friend class FMModelAccess;
        Session(std::shared_ptr<LanguageModel> model, QString instructions)
            : m_model(std::move(model)), m_instructions(std::move(instructions)) {}

        std::shared_ptr<LanguageModel> m_model;
        QString m_instructions;
    };

    // None means this build's model, which is never available.
    explicit FMModelAccess(std::shared_ptr<LanguageModel> model = nullptr);

    // Whether the model can answer; asked afresh every time.
    bool isAvailable() const;
    Session makeSession(QString instructions) const;
    // No sampling mode, no temperature, no response limit: the model's own.
    static LanguageModelOptions defaultOptions() { return {}; }
    // The number of tokens one session takes; never fails.
    QCoro::Task<int> contextSize() const;

    const std::shared_ptr<LanguageModel>& model() const { return m_model; }

private:
    std::shared_ptr<LanguageModel> m_model;
};

}  // namespace orvu
