/*
 * Checks that the model without a backend reports itself unavailable, still states a context size,
 * and refuses to answer.
 */
#include <gtest/gtest.h>

#include "OrvuCore/LanguageModel/UnavailableLanguageModel.h"
#include "Support/Coro.h"

namespace orvu {
namespace {

TEST(UnavailableLanguageModel, IsUnavailableForLackOfABackendAndAnswersNothing) {
    UnavailableLanguageModel model;
    EXPECT_FALSE(model.availability().isAvailable());
    EXPECT_EQ(model.availability().reason, LanguageModelAvailability::UnavailableReason::noBackend);
    EXPECT_EQ(model.contextSize(), 4096);
    try {
        // The refusal must arrive as a LanguageModelError: a normal return reaches FAIL, and
        // another exception type would escape the catch.
        test::run(model.respond(QStringLiteral("Be brief."), QStringLiteral("Hello"), std::nullopt, {}, {}));
        FAIL() << "an unavailable model answered";
    } catch (const LanguageModelError& error) {
        EXPECT_EQ(error.kind(), LanguageModelError::Kind::unavailable);
    }
}

}  // namespace
}  // namespace orvu
