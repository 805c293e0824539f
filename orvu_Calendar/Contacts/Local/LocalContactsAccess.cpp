/*
 * Keeps the user's consent to reading local contacts and derives the access status from it. The
 * answer lives in the settings when there are any, else in m_answer. requestAccess asks only while
 * the status is notDetermined, records the reply, and lets accessChanged tell the subclass before
 * the status is read again.
 */
#include "orvu_Calendar/Contacts/Local/LocalContactsAccess.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "orvu_Calendar/Contacts/Local/LocalContactsProvider.h"

namespace orvu {

std::optional<bool> recordedLocalContactsAnswer(const UserDefaults* settings, std::optional<bool> fallback) {
    if (!settings) return fallback;
    const std::optional<QString> answer = settings->string(LocalContactsProvider::kAccessKey);
    if (answer == QLatin1String("granted")) return true;
    if (answer == QLatin1String("denied")) return false;
    // An absent key or any other text counts as no recorded answer.
    return fallback;
}

void recordLocalContactsAnswer(UserDefaults& settings, bool granted) {
    settings.set(LocalContactsProvider::kAccessKey,
                 granted ? QStringLiteral("granted") : QStringLiteral("denied"));
}

LocalContactsStatus localContactsStatus(std::optional<bool> answer, bool sourceReadable) {
    // The answer is checked before the source, so an unreadable source shows as restricted only
    // after the user has agreed.
    if (!answer) return LocalContactsStatus::notDetermined;
    if (!*answer) return LocalContactsStatus::denied;
    return sourceReadable ? LocalContactsStatus::authorized : LocalContactsStatus::restricted;
}

QCoro::Task<std::optional<bool>> askLocalContactsQuestion(std::function<QCoro::Task<bool>()> askUser) {
    try {
        // Awaiting inside the try catches both a throw from the call itself and one raised while
        // the question is open.
        co_return co_await askUser();
    } catch (...) {
        co_return std::nullopt;
    }
}

ConsentedLocalContactsProvider::ConsentedLocalContactsProvider(std::shared_ptr<UserDefaults> settings,
                                                               std::function<QCoro::Task<bool>()> askUser,
                                                               QObject* parent)
    : LocalContactsProvider(parent), m_askUser(std::move(askUser)) {
    if (settings) {
        // Must come before settings is moved from below. With this as context, the connection ends
        // when the provider is destroyed.
        connect(settings.get(), &UserDefaults::changed, this, [this](const QString& key) {
            if (key == kAccessKey) accessChanged();
        });
    }
    setSettings(std::move(settings));
}

std::optional<bool> ConsentedLocalContactsProvider::recordedAnswer() const {
    return recordedLocalContactsAnswer(settings().get(), m_answer);
}

QCoro::Task<LocalContactsStatus> ConsentedLocalContactsProvider::requestAccess() {
    if (status() != LocalContactsStatus::notDetermined || !m_askUser) co_return status();
    // The provider may be destroyed while the question is open, so after the await members are
    // reached only through this guarded pointer.
    QPointer<ConsentedLocalContactsProvider> self(this);
    const auto askUser = m_askUser;
    const std::optional<bool> agreed = co_await askLocalContactsQuestion(askUser);
    if (!self) co_return LocalContactsStatus::notDetermined;
    if (agreed) {
        qCInfo(log::category("LocalContacts")) << "Local contacts" << (*agreed ? "granted" : "denied");
        if (const auto defaults = self->settings()) {
            recordLocalContactsAnswer(*defaults, *agreed);  // accessChanged follows the settings' signal
        } else {
            self->m_answer = agreed;
            // Without settings no signal will come, so the hook is called directly, after m_answer
            // is set so that recordedAnswer already gives the new value.
            self->accessChanged();
        }
    }
    // Agreement alone does not mean authorized: the status is read afresh.
    co_return self->status();
}

}  // namespace orvu
