/*
 * Decides from stored counters whether an onboarding item is due, and runs the caller's action
 * when it is. tryPresent asks shouldBePresented and, on a yes, calls present, which adds to the
 * showing count and then runs the action or hands it to the scheduler. Both steps are virtual: one
 * subclass puts a predicate before the count test, one counts attempts instead, and one clears
 * both counters after a showing. Counts are read from the store at each decision and held in no
 * member.
 */
#include "OnboardingKit/Onboarding.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <climits>
#include <cmath>
#include <limits>

namespace orvu {

namespace {

// These names end the stored keys, so a renamed one would make counts already saved read as 0.
const QString kPresentationCount = QStringLiteral("presentationCount");
const QString kPresentationAttemptCount = QStringLiteral("presentationAttemptCount");

void runOnGuiThreadLater(double delaySeconds, std::function<void()> action) {
    // Past about 24 days a timer's interval no longer fits; that far is "later" enough.
    const double ms = std::min(delaySeconds * 1000.0, double(INT_MAX));
    // With the application object as context the action runs in that object's thread, and is
    // dropped if the object goes first. A delay of 1.5 seconds becomes 1500 ms.
    QTimer::singleShot(int(std::lround(ms)), QCoreApplication::instance(), std::move(action));
}

}  // namespace

// m_settings is set from m_owned, so m_owned must stay declared first. Settings passed in are not
// owned and must outlive the store.
SettingsOnboardingStore::SettingsOnboardingStore(QSettings* settings)
    : m_owned(settings ? nullptr : new QSettings), m_settings(settings ? settings : m_owned.get()) {}

// Defined here because deleting m_owned needs the full QSettings type, which the header only
// declares.
SettingsOnboardingStore::~SettingsOnboardingStore() = default;

qint64 SettingsOnboardingStore::integer(const QString& key) const {
    return m_settings->value(key, 0).toLongLong();
}

void SettingsOnboardingStore::setInteger(const QString& key, qint64 value) {
    m_settings->setValue(key, value);
}

Onboarding::Onboarding(QString id, std::shared_ptr<OnboardingStore> store)
    : m_id(std::move(id)),
      m_store(store ? std::move(store) : std::make_shared<SettingsOnboardingStore>()),
      m_scheduler(runOnGuiThreadLater) {}

std::unique_ptr<Onboarding::Conditional> Onboarding::conditional(QString id,
                                                                 std::shared_ptr<OnboardingStore> store,
                                                                 std::function<bool()> condition) {
    return std::make_unique<Conditional>(std::move(id), std::move(store), std::move(condition));
}

std::unique_ptr<Onboarding::Delayed> Onboarding::delayed(QString id, std::shared_ptr<OnboardingStore> store,
                                                         qint64 requiredPresentationAttempts) {
    return std::make_unique<Delayed>(std::move(id), std::move(store), requiredPresentationAttempts);
}

std::unique_ptr<Onboarding::CorrectBehavior> Onboarding::correctBehavior(
    QString id, std::shared_ptr<OnboardingStore> store, qint64 requiredIncorrectAttempts) {
    return std::make_unique<CorrectBehavior>(std::move(id), std::move(store), requiredIncorrectAttempts);
}

QString Onboarding::persistencyKey(const QString& counter) const {
    return QLatin1String(kKeyPrefix) + m_id + QLatin1Char('.') + counter;
}

qint64 Onboarding::presentationCount() const {
    return m_store->integer(persistencyKey(kPresentationCount));
}

void Onboarding::incrementCounter(const QString& counter) {
    const qint64 stored = m_store->integer(persistencyKey(counter));
    // At the largest value the same number is written back, since adding one would be signed
    // overflow, which is undefined.
    writeCounter(counter, stored == std::numeric_limits<qint64>::max() ? stored : stored + 1);
}

void Onboarding::writeCounter(const QString& counter, qint64 value) {
    m_store->setInteger(persistencyKey(counter), value);
}

bool Onboarding::shouldBePresented() const {
    return presentationCount() == 0;
}

void Onboarding::reset() {
    writeCounter(kPresentationCount, 0);
}

void Onboarding::tryPresent(double afterSeconds, std::function<void()> action) {
    if (shouldBePresented()) present(afterSeconds, std::move(action));
}

void Onboarding::present(double afterSeconds, std::function<void()> action) {
    // Counting first means that an action which calls the base tryPresent again already finds a
    // count above 0 and starts no second showing.
    incrementCounter(kPresentationCount);
    if (afterSeconds > 0) {
        // The scheduled work holds only the action, never this object.
        m_scheduler(afterSeconds, std::move(action));
    } else {
        action();
    }
}

Onboarding::Conditional::Conditional(QString id, std::shared_ptr<OnboardingStore> store,
                                     std::function<bool()> condition)
    : Onboarding(std::move(id), std::move(store)), m_condition(std::move(condition)) {}

bool Onboarding::Conditional::shouldBePresented() const {
    // The base test is called by its qualified name, as a plain call would come back to this
    // override.
    return m_condition() && Onboarding::shouldBePresented();
}

Onboarding::Delayed::Delayed(QString id, std::shared_ptr<OnboardingStore> store,
                             qint64 requiredPresentationAttempts)
    : Onboarding(std::move(id), std::move(store)), m_required(requiredPresentationAttempts) {}

qint64 Onboarding::Delayed::presentationAttempts() const {
    return store().integer(persistencyKey(kPresentationAttemptCount));
}

qint64 Onboarding::Delayed::remainingPresentationAttempts() const {
    qint64 remaining = 0;
    // With 3 required and 5 made the result is -2, not 0. The subtraction can overflow only when
    // the two signs differ, so the sign of m_required tells which end of the range to return.
    if (!__builtin_sub_overflow(m_required, presentationAttempts(), &remaining)) return remaining;
    return m_required < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

bool Onboarding::Delayed::shouldBePresented() const {
    return presentationAttempts() == m_required;
}

void Onboarding::Delayed::reset() {
    // The base reset clears only the showing count; attempts left past the target would keep the
    // item from coming due.
    writeCounter(kPresentationAttemptCount, 0);
    writeCounter(kPresentationCount, 0);
}

void Onboarding::Delayed::tryPresent(double afterSeconds, std::function<void()> action) {
    // The attempt is counted before the test: with 3 required, the calls store 1, 2 and 3, and the
    // third presents. From a fresh count a requirement of 0 is not met this way, because the first
    // call already stores 1.
    incrementCounter(kPresentationAttemptCount);
    if (shouldBePresented()) present(afterSeconds, std::move(action));
}

Onboarding::CorrectBehavior::CorrectBehavior(QString id, std::shared_ptr<OnboardingStore> store,
                                             qint64 requiredIncorrectAttempts)
    : Delayed(std::move(id), std::move(store), requiredIncorrectAttempts) {}

void Onboarding::CorrectBehavior::present(double afterSeconds, std::function<void()> action) {
    Onboarding::present(afterSeconds, std::move(action));
    // Clears the showing just counted along with the attempts, so presentationCount reads 0 once
    // this returns. An immediate action has run by then; a delayed one runs after the reset.
    reset();
}

}  // namespace orvu
