/*
 * Holds the look chosen during onboarding in memory, seeded once from the stored settings. Each
 * setter ignores an unchanged value, otherwise stores it and then emits its signal, so a slot that
 * reads the getter already sees the new value.
 */
#include "orvu_Calendar/Onboarding/OnboardingPersonalizationSession.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

namespace {

// A missing entry becomes an empty text, so it goes through the same fromRawValue() lookup as a
// stored one.
QString storedText(const UserDefaults& defaults, const char* key) {
    return defaults.string(QString::fromLatin1(key)).value_or(QString());
}

}  // namespace

// Reads the defaults only here and keeps no reference to them, so later changes to the stored
// settings do not reach a running session. Each lookup that yields nothing falls back on its own.
OnboardingPersonalizationSession::OnboardingPersonalizationSession(const UserDefaults& defaults,
                                                                   QObject* parent)
    : QObject(parent),
      m_appearanceMode(AppearanceModes::fromRawValue(storedText(defaults, AppearanceModes::storageKey))
                           .value_or(AppearanceMode::automatic)),
      m_appThemeID(AppThemeIDs::fromRawValue(storedText(defaults, AppThemeIDs::storageKey))
                       .value_or(AppThemeID::system)),
      m_appFontFamily(AppFontFamilies::fromRawValue(storedText(defaults, AppFontFamilies::storageKey))
                          .value_or(AppFontFamily::system)),
      m_showMenuBarExtra(defaults.boolean(QStringLiteral("showMenuBarExtra")).value_or(true)) {}

void OnboardingPersonalizationSession::setAppearanceMode(AppearanceMode mode) {
    if (mode == m_appearanceMode) return;
    m_appearanceMode = mode;
    Q_EMIT appearanceModeChanged(mode);
}

void OnboardingPersonalizationSession::setAppThemeID(AppThemeID id) {
    if (id == m_appThemeID) return;
    m_appThemeID = id;
    Q_EMIT appThemeIDChanged(id);
}

void OnboardingPersonalizationSession::setAppFontFamily(AppFontFamily family) {
    if (family == m_appFontFamily) return;
    m_appFontFamily = family;
    Q_EMIT appFontFamilyChanged(family);
}

void OnboardingPersonalizationSession::setShowMenuBarExtra(bool shown) {
    if (shown == m_showMenuBarExtra) return;
    m_showMenuBarExtra = shown;
    Q_EMIT showMenuBarExtraChanged(shown);
}

// This flag is not read from the defaults: it stays false until someone calls this.
void OnboardingPersonalizationSession::setMenuBarPreviewAvailable(bool available) {
    if (available == m_menuBarPreviewAvailable) return;
    m_menuBarPreviewAvailable = available;
    Q_EMIT menuBarPreviewAvailableChanged(available);
}

}  // namespace orvu
