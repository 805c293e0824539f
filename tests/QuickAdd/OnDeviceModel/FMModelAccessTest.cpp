/*
 * Checks what the helpers behind one FMModelAccess give when the model is missing, unusable,
 * cancelled, failing or working. askEveryHelper sends four helpers through the same access, one
 * after another, and gathers what they return. A ScriptedLanguageModel replays the steps it was
 * given and logs its calls, so a test scripts the model, runs the helpers and then reads the log.
 * Without a model answer the description summary still comes from the heuristic, while the other
 * three results stay empty.
 */
#include <gtest/gtest.h>

#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"
#include "Support/Coro.h"
#include "Support/ScriptedLanguageModel.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMModelAccess.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMQuickAddCandidates.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMRewriter.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMTitleCleaner.h"

namespace orvu {
namespace {

using test::ScriptedLanguageModel;

// A description long enough for a summary, with a heuristic one.
QString longDescription() {
    // The sentence has 43 characters with its trailing space, so eight copies make 344, well over
    // the 220 a description must exceed to be summarised. A text under that limit would give no
    // summary at all, not even the heuristic one, and the fallback checks would fail.
    return QStringLiteral("Quarterly planning with the platform team. ").repeated(8);
}

std::vector<FreeBusyTimeSlot> oneSlot() {
    const Date start = *Date::fromIso8601(QStringLiteral("2026-04-22T09:00:00Z"));
    return {FreeBusyTimeSlot(start, start.addingSeconds(3600))};
}

// What every helper gives through `access`, each asked once.
struct HelperResults {
    std::optional<FMQuickAddCandidates::Schema> candidates;
    std::optional<QString> title;
    std::optional<QString> summary;
    std::optional<QString> rewrite;
};

// Each test::run finishes one helper before the next one starts, so a scripted model's steps are
// used up in this order. The same token goes to all four helpers.
HelperResults askEveryHelper(const FMModelAccess& access, CancellationToken cancellation = {}) {
    HelperResults results;
    results.candidates = test::run(FMQuickAddCandidates::extract(access, QStringLiteral("Lunch with Anna at Luigi's"),
                                                                 true, true, cancellation));
    results.title = test::run(FMTitleCleaner::cleanTitle(access, QStringLiteral("design review friday"),
                                                         QStringLiteral("Design review"), QStringLiteral("Ola"),
                                                         cancellation));
    results.summary = test::run(FMRewriter::descriptionTLDR(access, longDescription(), cancellation));
    results.rewrite = test::run(FMRewriter::rewriteAvailability(
        access, QStringLiteral("Wed 22 Apr: 09:00-10:00"), oneSlot(), TimeZone::utc(), QStringLiteral("en_US"),
        FMRewriter::Tone::neutral, oneSlot().front().start, cancellation));
    return results;
}

TEST(FMModelAccess, ThisBuildsModelIsUnusableAndEveryHelperFallsBack) {
    const FMModelAccess access;
    EXPECT_FALSE(access.isAvailable());
    EXPECT_EQ(test::run(access.contextSize()), 4096);
    const HelperResults results = askEveryHelper(access);
    EXPECT_FALSE(results.candidates);
    EXPECT_FALSE(results.title);
    EXPECT_EQ(results.summary, EventDescriptionSummary::fallbackSummary(longDescription()));
    // Two missing values would also compare equal above, so this makes sure that the fallback
    // really produced a text.
    EXPECT_TRUE(results.summary);
    EXPECT_FALSE(results.rewrite);
}

TEST(FMModelAccess, NoPromptReachesAModelThatIsUnusableOrWhenTheTaskIsCancelled) {
    struct Case {
        const char* rule;
        bool available;
        bool cancelled;
    };
    const Case cases[] = {
        {"unusable model", false, false},
        {"cancelled before the request", true, true},
    };
    for (const auto& c : cases) {
        // One step per helper, so a helper that did ask would get an answer. "Never asked" is no
        // JSON and has only 11 characters, so it would be refused as candidates and as a rewrite
        // anyway; for those two the empty call log is the real proof that nothing was sent.
        auto model = std::make_shared<ScriptedLanguageModel>(std::vector<ScriptedLanguageModel::Step>(
            4, ScriptedLanguageModel::answer(QStringLiteral("Never asked"))));
        if (!c.available)
            model->setAvailability(LanguageModelAvailability::unavailable(
                LanguageModelAvailability::UnavailableReason::modelNotReady));
        const CancellationToken token = CancellationToken::create();
        // Cancelled before the first helper starts, so the model is usable here and only the token
        // can hold the requests back.
        if (c.cancelled) token.cancel();
        const HelperResults results = askEveryHelper(FMModelAccess(model), token);
        EXPECT_FALSE(results.candidates) << c.rule;
        EXPECT_FALSE(results.title) << c.rule;
        EXPECT_EQ(results.summary, EventDescriptionSummary::fallbackSummary(longDescription())) << c.rule;
        EXPECT_FALSE(results.rewrite) << c.rule;
        EXPECT_TRUE(model->calls().empty()) << c.rule;
    }
}

TEST(FMModelAccess, AFailedOrCancelledRequestGivesNoResult) {
    // A failure, and a request cancelled while the model works.
    auto failing = std::make_shared<ScriptedLanguageModel>(
        std::vector<ScriptedLanguageModel::Step>(4, ScriptedLanguageModel::fail()));
    const HelperResults failed = askEveryHelper(FMModelAccess(failing));
    EXPECT_FALSE(failed.candidates);
    EXPECT_FALSE(failed.title);
    EXPECT_EQ(failed.summary, EventDescriptionSummary::fallbackSummary(longDescription()));
    EXPECT_FALSE(failed.rewrite);
    // A failing request is logged too, so four calls for four helpers show that none of them tried
    // again.
    EXPECT_EQ(failing->calls().size(), 4u);

    auto waiting = std::make_shared<ScriptedLanguageModel>(
        std::vector<ScriptedLanguageModel::Step>{ScriptedLanguageModel::awaitCancellation()});
    const CancellationToken token = CancellationToken::create();
    auto pending = FMTitleCleaner::cleanTitle(FMModelAccess(waiting), QStringLiteral("design review"),
                                              QStringLiteral("Design review"), QStringLiteral("Ola"), token);
    // The request is waiting before test::run is called, so cleanTitle has already run as far as
    // the model. Cancelling before this point would exercise the check made ahead of the request
    // instead of the wait itself.
    EXPECT_EQ(waiting->waitingCount(), 1u);
    token.cancel();
    EXPECT_FALSE(test::run(std::move(pending)));
    EXPECT_EQ(waiting->waitingCount(), 0u);
}

TEST(FMModelAccess, EachRequestIsANewSessionWithTheHelpersInstructionsAndDefaultOptions) {
    auto model = std::make_shared<ScriptedLanguageModel>();
    model->push(ScriptedLanguageModel::answer(QStringLiteral("Design sync")));
    model->push(ScriptedLanguageModel::answer(QStringLiteral("Design sync")));
    const FMModelAccess access(model);
    // Only the name changes between the two requests, so a second call that reused the first one's
    // instructions would still carry "Ola" and fail below.
    for (const char* name : {"Ola", "Wenna"})
        test::run(FMTitleCleaner::cleanTitle(access, QStringLiteral("design review"),
                                             QStringLiteral("Design review"), QString::fromUtf8(name)));
    ASSERT_EQ(model->calls().size(), 2u);
    EXPECT_EQ(model->calls()[0].instructions, FMTitleCleaner::instructions(QStringLiteral("Ola")));
    EXPECT_EQ(model->calls()[1].instructions, FMTitleCleaner::instructions(QStringLiteral("Wenna")));
    for (const auto& call : model->calls()) {
        EXPECT_EQ(call.options, LanguageModelOptions{});
        // A title is asked for as plain text, so no schema goes along, unlike a candidates
        // request.
        EXPECT_FALSE(call.schema);
    }
    // Set after `access` was built: the size comes from the model at the time of asking and is not
    // a value kept from construction.
    model->setContextSize(8192);
    EXPECT_EQ(test::run(access.contextSize()), 8192);
}

}  // namespace
}  // namespace orvu
