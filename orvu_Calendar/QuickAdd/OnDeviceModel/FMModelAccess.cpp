/*
 * Requests reach the one shared language model through here: makeSession binds instructions to the
 * model, and Session::respond hands both to a file-local coroutine that awaits the answer. That
 * answer is a variant holding text or structured content, and the two coroutines differ in how
 * they treat the kind they did not ask for.
 */
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMModelAccess.h"

#include "OrvuCore/LanguageModel/UnavailableLanguageModel.h"

namespace orvu {

namespace {

QCoro::Task<QString> respondText(std::shared_ptr<LanguageModel> model, QString instructions, QString prompt,
                                 CancellationToken cancellation) {
    LanguageModel::Answer answer = co_await model->respond(std::move(instructions), std::move(prompt),
                                                           std::nullopt, FMModelAccess::defaultOptions(),
                                                           std::move(cancellation));
    // Structured content is not converted to text; it ends the request with an exception.
    if (auto* text = std::get_if<QString>(&answer)) co_return std::move(*text);
    throw LanguageModelError(LanguageModelError::Kind::failed);
}

QCoro::Task<GeneratedContent> respondContent(std::shared_ptr<LanguageModel> model, QString instructions,
                                             QString prompt, GenerationSchema schema,
                                             CancellationToken cancellation) {
    LanguageModel::Answer answer =
        co_await model->respond(std::move(instructions), std::move(prompt), std::move(schema),
                                FMModelAccess::defaultOptions(), std::move(cancellation));
    if (auto* content = std::get_if<GeneratedContent>(&answer)) co_return std::move(*content);
    // A model that writes its object out as plain text still yields content here, and fromJSON
    // throws when the text is not a JSON object.
    co_return GeneratedContent::fromJSON(std::get<QString>(answer).toUtf8());
}

}  // namespace

// m_model is never null after this, so the other methods use it without a check.
FMModelAccess::FMModelAccess(std::shared_ptr<LanguageModel> model)
    : m_model(model ? std::move(model) : std::make_shared<UnavailableLanguageModel>()) {}

bool FMModelAccess::isAvailable() const {
    return m_model->availability().isAvailable();
}

FMModelAccess::Session FMModelAccess::makeSession(QString instructions) const {
    return Session(m_model, std::move(instructions));
}

QCoro::Task<int> FMModelAccess::contextSize() const {
    co_return m_model->contextSize();
}

QCoro::Task<QString> FMModelAccess::Session::respond(QString prompt, CancellationToken cancellation) const {
    // The coroutine gets its own model pointer and copy of the instructions, so the Session may be
    // destroyed while the task is still running.
    return respondText(m_model, m_instructions, std::move(prompt), std::move(cancellation));
}

QCoro::Task<GeneratedContent> FMModelAccess::Session::respond(QString prompt, GenerationSchema schema,
                                                              CancellationToken cancellation) const {
    return respondContent(m_model, m_instructions, std::move(prompt), std::move(schema),
                          std::move(cancellation));
}

}  // namespace orvu
