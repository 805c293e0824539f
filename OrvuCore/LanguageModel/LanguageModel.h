#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <exception>
#include <optional>
#include <variant>

#include "OrvuCore/Event/GeneratedContent.h"
#include "OrvuCore/Event/GenerationSchema.h"
#include "OrvuFoundation/Async/CancellationToken.h"

namespace orvu {

// Whether a language model can answer now, and why not when it cannot. The
// helpers that ask a model only test `isAvailable`: every reason counts the
// same. A plain value.
struct LanguageModelAvailability {
    enum class UnavailableReason {
        noBackend,          // this build has no model to ask
        deviceNotEligible,  // the machine cannot run the model
        notEnabled,         // the user has not switched the model on
        modelNotReady,      // the model is still being fetched or prepared
    };

    static LanguageModelAvailability available() { return {}; }
    static LanguageModelAvailability unavailable(UnavailableReason reason) { return {reason}; }

    bool isAvailable() const { return !reason.has_value(); }
    bool operator==(const LanguageModelAvailability&) const = default;

    std::optional<UnavailableReason> reason;  // none: available
};

// How a model samples its answer. Every field unset means the model's own
// defaults, which is what every request of this program sends. A plain value.
struct LanguageModelOptions {
    enum class Sampling { greedy, random };

    std::optional<Sampling> sampling;
    std::optional<double> temperature;
    std::optional<int> maximumResponseTokens;

    bool operator==(const LanguageModelOptions&) const = default;
};

// A request the model did not answer: the backend failed, refused, or ran out
// of context. Cancellation is CancelledError, not this.
class LanguageModelError : public std::exception {
public:
    enum class Kind { unavailable, failed };

    explicit LanguageModelError(Kind kind) : m_kind(kind) {}
    Kind kind() const { return m_kind; }
    const char* what() const noexcept override {
        return m_kind == Kind::unavailable ? "The language model is not available."
                                           : "The language model did not answer.";
    }

private:
    Kind m_kind;
};

// A language model that answers one request at a time, each a conversation of
// its own: `instructions` set the model's role, `prompt` is the request. With
// a schema the answer is structured content shaped by it (the schema is put in
// the prompt for the model to follow); without, it is text.
//
// Contract for backends: availability() and contextSize() are cheap and may
// be called from any thread; respond() never blocks the calling thread (the
// model's work happens off it) and resumes its caller on the caller's thread;
// it throws CancelledError once `cancellation` is cancelled and
// LanguageModelError on any other failure. Prompts and answers carry outside
// text: a backend never logs them.
//
//   const auto answer = co_await model.respond(instructions, prompt, std::nullopt, {}, token);
//   const QString text = std::get<QString>(answer);
class LanguageModel {
public:
    using Answer = std::variant<QString, GeneratedContent>;

    virtual ~LanguageModel() = default;

    virtual LanguageModelAvailability availability() const = 0;
    // The number of tokens one conversation may hold.
    virtual int contextSize() const = 0;
    virtual QCoro::Task<Answer> respond(QString instructions, QString prompt,
                                        std::optional<GenerationSchema> schema, LanguageModelOptions options,
                                        CancellationToken cancellation) = 0;
};

}  // namespace orvu
