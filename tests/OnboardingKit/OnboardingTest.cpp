#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <limits>

#include "OnboardingKit/Onboarding.h"

namespace orvu {
namespace {

// Counts every read and write, so a test can see that nothing was touched.
class CountingStore : public OnboardingStore {
public:
    qint64 integer(const QString& key) const override {
        ++reads;
        return values.value(key, 0);
    }
    void setInteger(const QString& key, qint64 value) override {
        ++writes;
        values.insert(key, value);
    }

    QHash<QString, qint64> values;
    mutable int reads = 0;
    int writes = 0;
};

// Keeps delayed actions until the test lets their time come.
struct ManualScheduler {
    OnboardingScheduler scheduler() {
        return [this](double seconds, std::function<void()> action) {
            delays.append(seconds);
            actions.push_back(std::move(action));
        };
    }
    void runAll() {
        auto due = std::move(actions);
        actions.clear();
        for (auto& action : due) action();
    }
    QList<double> delays;
    std::vector<std::function<void()>> actions;
};

const QString kCount = QStringLiteral("com.onboardingkit.onboarding.hint.presentationCount");
const QString kAttempts = QStringLiteral("com.onboardingkit.onboarding.hint.presentationAttemptCount");

TEST(Onboarding, AFreshItemPresentsOnceUnderItsExactKey) {
    auto store = std::make_shared<CountingStore>();
    Onboarding hint("hint", store);
    int shown = 0;
    hint.tryPresent(0, [&] { ++shown; });
    hint.tryPresent(0, [&] { ++shown; });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(store->values.value(kCount), 1);
    EXPECT_EQ(store->values.size(), 1);
    EXPECT_EQ(hint.persistencyKey("x"), "com.onboardingkit.onboarding.hint.x");

    // Presenting directly always shows and counts.
    hint.present(0, [&] { ++shown; });
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(hint.presentationCount(), 2);
    hint.reset();
    EXPECT_TRUE(hint.shouldBePresented());
}

TEST(Onboarding, TheCountIsWrittenBeforeTheActionAtOnceOrLater) {
    for (double delay : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        auto store = std::make_shared<CountingStore>();
        Onboarding hint("hint", store);
        qint64 countWhenShown = -1;
        hint.tryPresent(delay, [&] { countWhenShown = store->values.value(kCount); });
        EXPECT_EQ(countWhenShown, 1) << delay;
    }

    auto store = std::make_shared<CountingStore>();
    Onboarding hint("hint", store);
    ManualScheduler later;
    hint.setScheduler(later.scheduler());
    bool shown = false;
    hint.tryPresent(2.5, [&] { shown = true; });
    EXPECT_FALSE(shown);
    EXPECT_EQ(store->values.value(kCount), 1);
    EXPECT_EQ(later.delays, QList<double>{2.5});
    later.runAll();
    EXPECT_TRUE(shown);
}

TEST(Onboarding, DelayedPresentsOnTheRequiredAttemptOnlyAndAgainAfterReset) {
    auto store = std::make_shared<CountingStore>();
    auto item = Onboarding::delayed("hint", store, 3);
    QList<int> shownOn;
    for (int call = 1; call <= 5; ++call) item->tryPresent(0, [&] { shownOn.append(call); });
    EXPECT_EQ(shownOn, QList<int>{3});
    EXPECT_EQ(item->presentationAttempts(), 5);
    EXPECT_EQ(item->remainingPresentationAttempts(), -2);
    item->reset();
    EXPECT_EQ(store->values.value(kCount), 0);
    shownOn.clear();
    for (int call = 1; call <= 4; ++call) item->tryPresent(0, [&] { shownOn.append(call); });
    EXPECT_EQ(shownOn, QList<int>{3});

    // A requirement below what is stored is never met: the test is equality.
    auto smaller = Onboarding::delayed("hint", store, 2);
    bool shown = false;
    for (int call = 0; call < 3; ++call) smaller->tryPresent(0, [&] { shown = true; });
    EXPECT_FALSE(shown);
    // Nor is one of 0.
    auto never = Onboarding::delayed("other", store, 0);
    never->tryPresent(0, [&] { shown = true; });
    EXPECT_FALSE(shown);
}

TEST(Onboarding, CorrectBehaviorPresentsEveryNthIncorrectOneAndACorrectOneStartsAgain) {
    auto store = std::make_shared<CountingStore>();
    auto item = Onboarding::correctBehavior("hint", store, 2);
    EXPECT_EQ(item->requiredIncorrectAttempts(), 2);
    QList<int> shownOn;
    for (int call = 1; call <= 6; ++call) {
        item->registerIncorrectBehavior(0, [&] { shownOn.append(call); });
        if (call % 2 == 0) {
            EXPECT_EQ(store->values.value(kAttempts), 0);
            EXPECT_EQ(store->values.value(kCount), 0);
        }
    }
    EXPECT_EQ(shownOn, (QList<int>{2, 4, 6}));

    shownOn.clear();
    item->registerIncorrectBehavior(0, [&] { shownOn.append(1); });
    item->registerCorrectBehavior();
    item->registerIncorrectBehavior(0, [&] { shownOn.append(2); });
    EXPECT_TRUE(shownOn.isEmpty());
}

TEST(Onboarding, AFalseConditionReadsAndWritesNothing) {
    auto store = std::make_shared<CountingStore>();
    bool allowed = false;
    auto item = Onboarding::conditional("hint", store, [&] { return allowed; });
    bool shown = false;
    item->tryPresent(0, [&] { shown = true; });
    EXPECT_FALSE(shown);
    EXPECT_EQ(store->reads, 0);
    EXPECT_EQ(store->writes, 0);
    allowed = true;
    item->tryPresent(0, [&] { shown = true; });
    EXPECT_TRUE(shown);
    // Another class under the same identifier sees that showing.
    Onboarding plain("hint", store);
    EXPECT_FALSE(plain.shouldBePresented());
}

TEST(Onboarding, CountersSaturateAtTheLargest64BitValue) {
    auto store = std::make_shared<CountingStore>();
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    store->values.insert(kCount, kMax);
    store->values.insert(kAttempts, kMax);
    auto item = Onboarding::delayed("hint", store, kMax);
    int shown = 0;
    item->tryPresent(0, [&] { ++shown; });
    EXPECT_EQ(store->values.value(kAttempts), kMax);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(store->values.value(kCount), kMax);
    auto negative = Onboarding::delayed("hint", store, -5);
    EXPECT_EQ(negative->remainingPresentationAttempts(), std::numeric_limits<qint64>::min());
}

TEST(Onboarding, PresentingFromAViewCountsAttemptsAsTheItemDoes) {
    auto store = std::make_shared<CountingStore>();
    auto item = Onboarding::delayed("hint", store, 2);
    int shown = 0;
    tryPresentOnboarding(nullptr, *item, 0, [&] { ++shown; });
    EXPECT_EQ(shown, 0);
    tryPresentOnboarding(nullptr, *item, 0, [&] { ++shown; });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(store->values.value(kAttempts), 2);
}

TEST(Onboarding, TheSettingsStoreKeepsCountsUnderTheKitsKeysAcrossObjects) {
    QTemporaryDir dir;
    QSettings settings(dir.filePath("onboarding.ini"), QSettings::IniFormat);
    auto store = std::make_shared<SettingsOnboardingStore>(&settings);
    Onboarding("welcome.sheet", store).tryPresent(0, [] {});
    EXPECT_EQ(settings.value("com.onboardingkit.onboarding.welcome.sheet.presentationCount").toLongLong(), 1);
    EXPECT_FALSE(Onboarding("welcome.sheet", store).shouldBePresented());
}

}  // namespace
}  // namespace orvu
