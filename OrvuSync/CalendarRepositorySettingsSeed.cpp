#include "OrvuCore/Preferences/GoogleCalendarSettingsSeed.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"

namespace orvu {

namespace {

const QLoggingCategory& lcSettings() {
    return log::category("GoogleSettings");
}

}  // namespace

std::optional<QString> CalendarRepository::defaultAccountEmail() const {
    const QStringList accounts = m_accountProvider ? m_accountProvider->accounts() : QStringList{};
    if (accounts.isEmpty()) return std::nullopt;
    return accounts.front();
}

QCoro::Task<GoogleCalendarSettings> CalendarRepository::fetchGoogleCalendarSettings(QString accountEmail) {
    const GrantedScopeStore scopes(m_defaults, m_notificationCenter);
    if (!scopes.missingScopes(accountEmail, QString::fromLatin1(kCalendarSettingsScope)).isEmpty())
        throw AppError::api(403, QStringLiteral("Account has not granted the calendar settings scope"));
    auto service = calendarService(accountEmail);
    auto fetch = service->fetchSettingsListing();
    GoogleCalendarService::SettingsListing listing = co_await std::move(fetch);
    // Part of the settings would seed the preferences once and for good
    // without the rest: a cut listing seeds nothing and is asked again later.
    if (listing.isCut)
        throw AppError::sync(
            QStringLiteral("Google's settings listing did not end within the client's limits"));
    co_return std::move(listing.settings);
}

QCoro::Task<bool> CalendarRepository::seedPreferencesFromGoogleIfNeeded(
    std::shared_ptr<UserDefaults> defaults) {
    if (!defaults->string(QString::fromLatin1(GoogleAlignedPreference::seededFromAccount))
             .value_or(QString())
             .isEmpty())
        co_return false;
    const std::optional<QString> account = defaultAccountEmail();
    if (!account) co_return false;
    try {
        auto fetch = fetchGoogleCalendarSettings(*account);
        const GoogleCalendarSettings settings = co_await std::move(fetch);
        GoogleCalendarSettingsSeed::apply(settings, *account, *defaults, false);
        qCInfo(lcSettings()) << "Seeded orvu defaults from Google Calendar settings";
        co_return true;
    } catch (const std::exception& error) {
        qCInfo(lcSettings()).noquote() << "Google settings seed skipped:" << logSummary(error);
        co_return false;
    }
}

}  // namespace orvu
