#pragma once

#include "OrvuCore/LanguageModel/LanguageModel.h"

namespace orvu {

// The model of this build: there is none. Always unavailable (no backend),
// with the common on-device context of 4096 tokens; respond() throws
// LanguageModelError(unavailable) without doing anything. Stateless; any
// thread.
class UnavailableLanguageModel final : public LanguageModel {
public:
    static constexpr int kContextSize = 4096;

    LanguageModelAvailability availability() const override;
    int contextSize() const override { return kContextSize; }
    QCoro::Task<Answer> respond(QString instructions, QString prompt, std::optional<GenerationSchema> schema,
                                LanguageModelOptions options, CancellationToken cancellation) override;
};

}  // namespace orvu
