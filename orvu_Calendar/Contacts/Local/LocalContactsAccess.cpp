#include "orvu_Calendar/Contacts/Local/LocalContactsAccess.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Contacts/Local/LocalContactsProvider.h"

namespace orvu {

std::optional<bool> recordedLocalContactsAnswer(const UserDefaults* settings, std::optional<bool> fallback) {
    if (!settings) return fallback;
    const std::optional<QString> answer = settings->string(LocalContactsProvider::kAccessKey);
    if (answer == QLatin1String("granted")) return true;
    if (answer == QLatin1String("denied")) return false;
    return fallback;
}

void recordLocalContactsAnswer(UserDefaults& settings, bool granted) {
    settings.set(LocalContactsProvider::kAccessKey, granted ? QStringLiteral("granted") : QStringLiteral("denied"));
}

LocalContactsStatus localContactsStatus(std::optional<bool> answer, bool sourceReadable) {
    if (!answer) return LocalContactsStatus::notDetermined;
    if (!*answer) return LocalContactsStatus::denied;
    return sourceReadable ? LocalContactsStatus::authorized : LocalContactsStatus::restricted;
}

QCoro::Task<std::optional<bool>> askLocalContactsQuestion(std::function<QCoro::Task<bool>()> askUser) {
    try {
        co_return co_await askUser();
    } catch (...) {
        co_return std::nullopt;
    }
}

}  // namespace orvu
