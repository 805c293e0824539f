/*
 * Refuses to answer: availability() gives noBackend as the reason, and respond() fails with the
 * matching error.
 */
#include "OrvuCore/LanguageModel/UnavailableLanguageModel.h"

namespace orvu {

LanguageModelAvailability UnavailableLanguageModel::availability() const {
    return LanguageModelAvailability::unavailable(LanguageModelAvailability::UnavailableReason::noBackend);
}

QCoro::Task<LanguageModel::Answer> UnavailableLanguageModel::respond(QString, QString,
                                                                     std::optional<GenerationSchema>,
                                                                     LanguageModelOptions, CancellationToken) {
    throw LanguageModelError(LanguageModelError::Kind::unavailable);
    // Never reached; it makes the function a coroutine, so the error surfaces when the task is
    // awaited.
    co_return Answer{};
}

}  // namespace orvu
