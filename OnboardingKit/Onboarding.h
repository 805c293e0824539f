#pragma once

// One onboarding item (a hint, a sheet, a tour) under a string identifier:
// whether it is due, how often it was shown, and the running of the caller's
// presentation action, at once or after a delay on the GUI thread. The
// counters live in a key-value store under
// "com.onboardingkit.onboarding." + id + "." + counter, so objects can be
// made and dropped at will and share their counts by identifier.
//
//     auto hint = Onboarding::delayed("quickAdd.hint", store, 3);
//     hint->tryPresent(0, [&] { showHint(); });  // shows on the third call
//
// A showing is counted before its action runs, even a delayed one. Counters
// saturate at the largest 64-bit value. GUI thread only.

#include <QtCore/QString>
#include <cstdint>
#include <functional>
#include <memory>

class QSettings;
class QWidget;

namespace orvu {

// Integer values under string keys; a missing key reads as 0.
class OnboardingStore {
public:
    virtual ~OnboardingStore() = default;
    virtual qint64 integer(const QString& key) const = 0;
    virtual void setInteger(const QString& key, qint64 value) = 0;
};

// The default store: the application's QSettings, or the given one.
class SettingsOnboardingStore : public OnboardingStore {
public:
    explicit SettingsOnboardingStore(QSettings* settings = nullptr);
    ~SettingsOnboardingStore() override;

    qint64 integer(const QString& key) const override;
    void setInteger(const QString& key, qint64 value) override;

private:
    std::unique_ptr<QSettings> m_owned;
    QSettings* m_settings;
};

// Runs an action after a delay in seconds; the default is a
// QTimer::singleShot in the GUI thread's event loop.
using OnboardingScheduler = std::function<void(double delaySeconds, std::function<void()> action)>;

class Onboarding {
public:
    class Conditional;
    class Delayed;
    class CorrectBehavior;

    // A null store means the application's settings.
    explicit Onboarding(QString id, std::shared_ptr<OnboardingStore> store = nullptr);
    virtual ~Onboarding() = default;

    static std::unique_ptr<Conditional> conditional(QString id, std::shared_ptr<OnboardingStore> store,
                                                    std::function<bool()> condition);
    static std::unique_ptr<Delayed> delayed(QString id, std::shared_ptr<OnboardingStore> store,
                                            qint64 requiredPresentationAttempts);
    static std::unique_ptr<CorrectBehavior> correctBehavior(QString id,
                                                            std::shared_ptr<OnboardingStore> store,
                                                            qint64 requiredIncorrectAttempts);

    static constexpr const char* kKeyPrefix = "com.onboardingkit.onboarding.";

    const QString& id() const { return m_id; }
    QString persistencyKey(const QString& counter) const;
    qint64 presentationCount() const;

    virtual bool shouldBePresented() const;
    virtual void reset();
    virtual void tryPresent(double afterSeconds, std::function<void()> action);
    // Counts the showing, then runs the action: before returning for a delay
    // of 0, below 0 or not a number, else through the scheduler.
    virtual void present(double afterSeconds, std::function<void()> action);

    void setScheduler(OnboardingScheduler scheduler) { m_scheduler = std::move(scheduler); }

protected:
    OnboardingStore& store() const { return *m_store; }
    void incrementCounter(const QString& counter);
    void writeCounter(const QString& counter, qint64 value);

private:
    QString m_id;
    std::shared_ptr<OnboardingStore> m_store;
    OnboardingScheduler m_scheduler;
};

// Due when its condition holds and it was not shown yet; a false condition
// reads nothing.
class Onboarding::Conditional : public Onboarding {
public:
    Conditional(QString id, std::shared_ptr<OnboardingStore> store, std::function<bool()> condition);

    const std::function<bool()>& condition() const { return m_condition; }
    bool shouldBePresented() const override;

private:
    std::function<bool()> m_condition;
};

// Due on exactly the N-th attempt since the last reset: every tryPresent is
// an attempt, and the test is equality, so a stored count past N never
// presents until reset.
class Onboarding::Delayed : public Onboarding {
public:
    Delayed(QString id, std::shared_ptr<OnboardingStore> store, qint64 requiredPresentationAttempts);

    qint64 requiredPresentationAttempts() const { return m_required; }
    qint64 presentationAttempts() const;
    qint64 remainingPresentationAttempts() const;

    bool shouldBePresented() const override;
    void reset() override;
    void tryPresent(double afterSeconds, std::function<void()> action) override;

private:
    qint64 m_required;
};

// Shows after every N-th incorrect behaviour; a showing or a correct
// behaviour starts the count again.
class Onboarding::CorrectBehavior : public Onboarding::Delayed {
public:
    CorrectBehavior(QString id, std::shared_ptr<OnboardingStore> store, qint64 requiredIncorrectAttempts);

    void present(double afterSeconds, std::function<void()> action) override;
    virtual qint64 requiredIncorrectAttempts() const { return requiredPresentationAttempts(); }
    virtual void registerCorrectBehavior() { reset(); }
    virtual void registerIncorrectBehavior(double presentAfterSeconds, std::function<void()> action) {
        tryPresent(presentAfterSeconds, std::move(action));
    }
};

// The same as onboarding.tryPresent, for callers that present from a view;
// the view is not changed.
inline void tryPresentOnboarding(QWidget* /*view*/, Onboarding& onboarding, double afterSeconds,
                                 std::function<void()> presentation) {
    onboarding.tryPresent(afterSeconds, std::move(presentation));
}

}  // namespace orvu
