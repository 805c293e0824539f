/*
 * Pins down how the onboarding model decides at launch whether to show and at which step, how it
 * stores progress, and what it reports. The tests put values into an in-memory defaults store,
 * build a model over it and compare the store, the signals and the recorded events afterwards.
 * Building a second model over the same store stands for the next launch. Launch reads and tidies
 * the stored state, moves save the step, and completing replaces the progress with the finished
 * version.
 */
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

#include "orvu_Calendar/Onboarding/OnboardingFlowModel.h"
#include "tests/App/Onboarding/OnboardingTestSupport.h"

namespace orvu {
namespace {

using testing::RecordingAnalytics;
using Outcome = CounterEvent::OnboardingOutcome;

// The keys are spelled out here and not taken from the model, so a changed key fails these tests.
// Stored progress is found only under exactly these names.
const QString kCompleted = QStringLiteral("orvu.onboarding.completedVersion");
const QString kActive = QStringLiteral("orvu.onboarding.activeVersion");
const QString kStep = QStringLiteral("orvu.onboarding.currentStep");
const QString kPath = QStringLiteral("orvu.onboarding.path");
const QString kPending = QStringLiteral("orvu.onboarding.firstRunPreferencesPending");

// Adds the building of models to the store and event recording it inherits. Models made by one
// fixture share its defaults, so what one writes the next one reads.
struct ModelFixture : RecordingAnalytics {
    // The arguments are positional: account, demo mode, flow version. The tables below are written
    // for flow version 5.
    std::unique_ptr<OnboardingFlowModel> make(bool hadAccount = false, bool demo = false,
                                              qint64 version = 5) {
        return std::make_unique<OnboardingFlowModel>(defaults, version, hadAccount, &analytics, demo);
    }
};

TEST(OnboardingFlowModel, LaunchDecidesWhetherAndWhereOnboardingShows) {
    struct Case {
        const char* name;
        QVariantMap stored;
        bool hadAccount;
        bool presented;
        OnboardingStep step;
        OnboardingLaunchReason reason;
        // What the defaults hold afterwards (an invalid value: absent).
        QVariant activeAfter;
        QVariant stepAfter;
    };
    // An invalid QVariant is also what reading an absent key gives, so none can be compared
    // directly with the store.
    const QVariant none;
    const QVariant five = QVariant::fromValue<qint64>(5);
    // The rows follow the order of the decision. A completed version of 4 or 5 ends it: nothing is
    // shown and leftover progress is removed, even though 4 is older than the flow. Otherwise the
    // active version must be 5 to resume; with 4 the stored connect is dropped and a new user
    // starts at welcome. A resumed step is then adjusted: syncing without an account goes back to
    // connect, preferences and permissions become ready, and a missing or unknown step becomes
    // welcome. Versions of the wrong type count as absent.
    const Case cases[] = {
        {"completed 4 with flow 5",
         {{kCompleted, qint64(4)}, {kActive, qint64(5)}, {kStep, "connect"}, {kPath, "x"}},
         false,
         false,
         OnboardingStep::welcome,
         OnboardingLaunchReason::completed,
         none,
         none},
        {"completed 5",
         {{kCompleted, qint64(5)}},
         true,
         false,
         OnboardingStep::welcome,
         OnboardingLaunchReason::completed,
         none,
         none},
        {"syncing without an account",
         {{kActive, qint64(5)}, {kStep, "syncing"}},
         false,
         true,
         OnboardingStep::connect,
         OnboardingLaunchReason::resumed,
         five,
         "connect"},
        {"syncing with an account",
         {{kActive, qint64(5)}, {kStep, "syncing"}},
         true,
         true,
         OnboardingStep::syncing,
         OnboardingLaunchReason::resumed,
         five,
         "syncing"},
        {"active 5 without a step",
         {{kActive, qint64(5)}},
         false,
         true,
         OnboardingStep::welcome,
         OnboardingLaunchReason::resumed,
         five,
         "welcome"},
        {"active 4",
         {{kActive, qint64(4)}, {kStep, "connect"}},
         false,
         true,
         OnboardingStep::welcome,
         OnboardingLaunchReason::newUser,
         five,
         "welcome"},
        {"nothing stored",
         {},
         false,
         true,
         OnboardingStep::welcome,
         OnboardingLaunchReason::newUser,
         five,
         "welcome"},
        {"preferences",
         {{kActive, qint64(5)}, {kStep, "preferences"}},
         false,
         true,
         OnboardingStep::ready,
         OnboardingLaunchReason::resumed,
         five,
         "ready"},
        {"permissions",
         {{kActive, qint64(5)}, {kStep, "permissions"}},
         false,
         true,
         OnboardingStep::ready,
         OnboardingLaunchReason::resumed,
         five,
         "ready"},
        {"an unknown step",
         {{kActive, qint64(5)}, {kStep, "tour"}},
         false,
         true,
         OnboardingStep::welcome,
         OnboardingLaunchReason::resumed,
         five,
         "welcome"},
        {"active version as text",
         {{kActive, "5"}, {kStep, "connect"}},
         false,
         true,
         OnboardingStep::welcome,
         OnboardingLaunchReason::newUser,
         five,
         "welcome"},
        {"active version 5.5",
         {{kActive, 5.5}, {kStep, "connect"}},
         false,
         true,
         OnboardingStep::welcome,
         OnboardingLaunchReason::newUser,
         five,
         "welcome"},
        {"active version 5.0",
         {{kActive, 5.0}, {kStep, "connect"}},
         false,
         true,
         OnboardingStep::connect,
         OnboardingLaunchReason::resumed,
         five,
         "connect"},
        {"completed version as text",
         {{kCompleted, "5"}},
         false,
         true,
         OnboardingStep::welcome,
         OnboardingLaunchReason::newUser,
         five,
         "welcome"},
        {"completed version 4.5",
         {{kCompleted, 4.5}},
         false,
         true,
         OnboardingStep::welcome,
         OnboardingLaunchReason::newUser,
         five,
         "welcome"},
        {"completed version true",
         {{kCompleted, true}},
         false,
         true,
         OnboardingStep::welcome,
         OnboardingLaunchReason::newUser,
         five,
         "welcome"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelFixture fixture;
        fixture.store(c.stored);
        const auto model = fixture.make(c.hadAccount);
        EXPECT_EQ(model->isPresented(), c.presented);
        EXPECT_EQ(model->currentStep(), c.step);
        EXPECT_EQ(model->launchReason(), c.reason);
        // The adjusted step is written back at launch, not only held in the model, so the store
        // and the model agree from the start.
        EXPECT_EQ(fixture.defaults->object(kActive), c.activeAfter);
        EXPECT_EQ(fixture.defaults->object(kStep), c.stepAfter);
        // The path key is removed or absent whatever the outcome, also in the completed case that
        // stores one.
        EXPECT_FALSE(fixture.defaults->contains(kPath));
        // Building a model reports nothing; launch events are sent only when they are asked for.
        EXPECT_TRUE(fixture.events().empty());
    }
}

TEST(OnboardingFlowModel, StoredVersionsReadOnlyFromExactIntegers) {
    struct Case {
        QVariant value;
        std::optional<qint64> read;
    };
    // Only a number with an exact integer value is accepted. QVariant would readily convert the
    // text to 5 and true to 1, so the stored type has to be checked before converting. 5.0 is
    // taken as 5, 5.5 is refused and not rounded, and 1e300 is refused because it does not fit in
    // 64 bits.
    const Case cases[] = {
        {qint64(5), 5},
        {5.0, 5},
        {QStringLiteral("5"), std::nullopt},
        {5.5, std::nullopt},
        {true, std::nullopt},
        {QVariant(), std::nullopt},
        {1e300, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto defaults = UserDefaults::inMemory();
        // An invalid value stands for a key that was never stored, so nothing is written for it.
        if (c.value.isValid()) defaults->set(kCompleted, c.value);
        if (c.value.isValid()) defaults->set(kActive, c.value);
        const OnboardingStoredState state = OnboardingStoredState::read(*defaults);
        EXPECT_EQ(state.completedVersion, c.read) << c.value.toString().toStdString();
        EXPECT_EQ(state.activeVersion, c.read) << c.value.toString().toStdString();
    }
}

TEST(OnboardingFlowModel, DemoModeIsNotPresentedAndWritesNothing) {
    ModelFixture fixture;
    fixture.store({{kActive, qint64(5)}, {kStep, "connect"}});
    // The whole store is compared, so a write under a key that this test does not know would be
    // noticed too.
    const QVariantMap before = fixture.defaults->snapshot();
    const auto model = fixture.make(false, true);
    EXPECT_FALSE(model->isPresented());
    // Demo mode reports completed although the store holds unfinished progress and no completed
    // version.
    EXPECT_EQ(model->launchReason(), OnboardingLaunchReason::completed);
    EXPECT_EQ(fixture.defaults->snapshot(), before);

    // A later real run on the same defaults resumes where it was.
    const auto real = fixture.make();
    EXPECT_TRUE(real->isPresented());
    EXPECT_EQ(real->currentStep(), OnboardingStep::connect);
}

TEST(OnboardingFlowModel, DemoModeOnAFreshProfileLeavesTheWelcomeForTheRealRun) {
    ModelFixture fixture;
    const QVariantMap before = fixture.defaults->snapshot();
    // The model is destroyed at the end of this statement, so the comparison below also covers
    // anything written on destruction.
    fixture.make(false, true);
    EXPECT_EQ(fixture.defaults->snapshot(), before);
    EXPECT_EQ(fixture.make()->currentStep(), OnboardingStep::welcome);
}

TEST(OnboardingFlowModel, MovesSetTheDirectionAndSaveTheStep) {
    struct Case {
        OnboardingStep from, to;
        bool backward;
        OnboardingStep stored;
    };
    // Going to an earlier step counts as backward, with one exception in the table: syncing to
    // connect is not. Ready to syncing is backward all the same. In welcome to preferences the
    // target is adjusted first, so ready is both shown and stored.
    const Case cases[] = {
        {OnboardingStep::connect, OnboardingStep::welcome, true, OnboardingStep::welcome},
        {OnboardingStep::syncing, OnboardingStep::connect, false, OnboardingStep::connect},
        {OnboardingStep::connect, OnboardingStep::syncing, false, OnboardingStep::syncing},
        {OnboardingStep::ready, OnboardingStep::syncing, true, OnboardingStep::syncing},
        {OnboardingStep::welcome, OnboardingStep::preferences, false, OnboardingStep::ready},
        {OnboardingStep::stayInTouch, OnboardingStep::accountAdded, true, OnboardingStep::accountAdded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(OnboardingSteps::rawValue(c.from).toStdString() + " to " +
                     OnboardingSteps::rawValue(c.to).toStdString());
        ModelFixture fixture;
        const auto model = fixture.make(true);
        model->move(c.from);
        // Put in after the first move, so it must be the second one that removes it.
        fixture.defaults->set(kPath, "legacy");
        model->move(c.to);
        EXPECT_EQ(model->lastMoveWasBackward(), c.backward);
        EXPECT_EQ(model->currentStep(), c.stored);
        // The stored word is that of the adjusted step, so the next launch has nothing left to
        // adjust.
        EXPECT_EQ(fixture.defaults->string(kStep), OnboardingSteps::rawValue(c.stored));
        EXPECT_EQ(fixture.defaults->integer(kActive), 5);
        EXPECT_FALSE(fixture.defaults->contains(kPath));
    }
}

TEST(OnboardingFlowModel, BeginCountsWelcomeAndConnectOnce) {
    ModelFixture fixture;
    const auto model = fixture.make();
    model->begin();
    EXPECT_EQ(model->currentStep(), OnboardingStep::connect);
    // The welcome is reported as completed before connect is reported as viewed.
    const std::vector<CounterEvent> expected = {RecordingAnalytics::step("welcome", Outcome::completed),
                                                RecordingAnalytics::step("connect", Outcome::viewed)};
    EXPECT_EQ(fixture.events(), expected);

    // At connect already: nothing is sent and nothing changes.
    QSignalSpy steps(model.get(), &OnboardingFlowModel::currentStepChanged);
    model->begin();
    EXPECT_EQ(fixture.events(), expected);
    EXPECT_EQ(steps.count(), 0);
}

TEST(OnboardingFlowModel, LaunchTelemetryIsSentOncePerModel) {
    ModelFixture fixture;
    fixture.store({{kActive, qint64(5)}, {kStep, "connect"}});
    const auto model = fixture.make();
    model->captureLaunchTelemetry();
    // Moving sends no event of its own. It also changes the step, so a second capture that was not
    // held back would show up as an extra event.
    model->move(OnboardingStep::syncing);
    model->captureLaunchTelemetry();
    EXPECT_EQ(fixture.events(),
              std::vector<CounterEvent>{RecordingAnalytics::step("connect", Outcome::viewed)});
    EXPECT_TRUE(model->didCaptureLaunchTelemetry());
}

TEST(OnboardingFlowModel, CompleteStoresTheVersionAndClearsTheProgress) {
    ModelFixture fixture;
    const auto model = fixture.make();
    // Stores a step and an active version first, so that their absence afterwards shows that
    // complete() removed them.
    model->move(OnboardingStep::ready);
    fixture.defaults->set(kPath, "legacy");
    QSignalSpy presented(model.get(), &OnboardingFlowModel::isPresentedChanged);
    model->complete();
    EXPECT_FALSE(model->isPresented());
    // Hiding is announced once, although completing changes several stored values.
    EXPECT_EQ(presented.count(), 1);
    EXPECT_EQ(fixture.defaults->integer(kCompleted), 5);
    EXPECT_FALSE(fixture.defaults->contains(kActive));
    EXPECT_FALSE(fixture.defaults->contains(kStep));
    EXPECT_FALSE(fixture.defaults->contains(kPath));

    // The next launch over the same defaults shows nothing.
    EXPECT_FALSE(fixture.make()->isPresented());
}

TEST(OnboardingFlowModel, PresentShowsTheNormalisedStepFromTheFront) {
    ModelFixture fixture;
    fixture.store({{kCompleted, qint64(5)}});
    const auto model = fixture.make(true);
    ASSERT_FALSE(model->isPresented());
    // Works after completion too. The requested step goes through the same adjustment as a stored
    // one, so permissions is shown and saved as ready.
    model->present(OnboardingStep::permissions);
    EXPECT_TRUE(model->isPresented());
    EXPECT_EQ(model->currentStep(), OnboardingStep::ready);
    // Presenting starts from the front and never counts as a step back.
    EXPECT_FALSE(model->lastMoveWasBackward());
    EXPECT_EQ(fixture.defaults->string(kStep), QStringLiteral("ready"));
}

TEST(OnboardingFlowModel, FirstRunPreferencesPendingIsReadAndClearedToFalse) {
    ModelFixture fixture;
    fixture.store({{kPending, true}});
    const auto model = fixture.make();
    EXPECT_TRUE(model->firstRunPreferencesPending());
    QSignalSpy pending(model.get(), &OnboardingFlowModel::firstRunPreferencesPendingChanged);
    model->clearFirstRunPreferencesPending();
    // The second call finds the flag already cleared and must not emit again, which is why one
    // signal is expected below.
    model->clearFirstRunPreferencesPending();
    EXPECT_FALSE(model->firstRunPreferencesPending());
    EXPECT_EQ(pending.count(), 1);
    EXPECT_EQ(fixture.defaults->boolean(kPending), false);
}

TEST(OnboardingFlowModel, AnEqualAssignmentEmitsNothing) {
    ModelFixture fixture;
    const auto model = fixture.make();
    QSignalSpy steps(model.get(), &OnboardingFlowModel::currentStepChanged);
    QSignalSpy backward(model.get(), &OnboardingFlowModel::lastMoveWasBackwardChanged);
    QSignalSpy presented(model.get(), &OnboardingFlowModel::isPresentedChanged);
    // A new model is already presented at welcome with the direction forward, so neither call has
    // anything to change.
    model->move(OnboardingStep::welcome);
    model->present(OnboardingStep::welcome);
    EXPECT_EQ(steps.count(), 0);
    EXPECT_EQ(backward.count(), 0);
    EXPECT_EQ(presented.count(), 0);

    // Traced through: to connect changes the step but leaves backward false. Back to welcome
    // changes the step and sets backward to true. To welcome again keeps the step and sets
    // backward to false. That makes two changes of each.
    model->move(OnboardingStep::connect);
    model->move(OnboardingStep::welcome);
    model->move(OnboardingStep::welcome);
    // The second move to welcome is not backward any more: one change each way.
    EXPECT_EQ(steps.count(), 2);
    EXPECT_EQ(backward.count(), 2);
}

TEST(OnboardingFlowModel, SignInModeFollowsTheAccountAtLaunch) {
    ModelFixture fixture;
    // Both models use the same store, so only the account argument can make the difference.
    EXPECT_EQ(fixture.make(false)->googleSignInMode(), OnboardingGoogleSignInMode::live);
    EXPECT_EQ(fixture.make(true)->googleSignInMode(), OnboardingGoogleSignInMode::existingAccount);
}

TEST(OnboardingFlowModel, StepsRemainingTextCountsTheStepsToGo) {
    // Goes through all the steps, so one added later must either show no text or be entered here.
    // Connect and syncing share a number because they count as one step for the user; from ready
    // on there is no text.
    for (const OnboardingStep step : OnboardingSteps::allCases) {
        std::optional<QString> expected;
        if (step == OnboardingStep::welcome) expected = QStringLiteral("3 steps remaining");
        if (step == OnboardingStep::connect || step == OnboardingStep::syncing)
            expected = QStringLiteral("2 steps remaining");
        EXPECT_EQ(OnboardingSteps::stepsRemainingText(step), expected)
            << OnboardingSteps::rawValue(step).toStdString();
    }
}

TEST(OnboardingFlowModel, StepRawValuesRoundTrip) {
    for (const OnboardingStep step : OnboardingSteps::allCases)
        EXPECT_EQ(OnboardingSteps::fromRawValue(OnboardingSteps::rawValue(step)), step);
    // Raw values are matched with their case, since the stored word is welcome. An unknown word
    // gives no step, and a launch then starts at welcome.
    EXPECT_EQ(OnboardingSteps::fromRawValue(QStringLiteral("Welcome")), std::nullopt);
}

TEST(OnboardingFlowModel, AVersionBelowOneIsAProgrammingError) {
    ModelFixture fixture;
#ifdef QT_NO_DEBUG
    // With assertions compiled out the program goes on, so the model has to raise 0 to the lowest
    // valid version, 1.
    EXPECT_EQ(fixture.make(false, false, 0)->version(), 1);
#else
    // Starts the test program afresh for the child process instead of only forking it, because a
    // fork copies just the calling thread and could hang on a lock that another one held.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The second argument is matched against the child's error output, so the assertion's message
    // has to keep the words flow version.
    EXPECT_DEATH(fixture.make(false, false, 0), "flow version");
#endif
}

}  // namespace
}  // namespace orvu
