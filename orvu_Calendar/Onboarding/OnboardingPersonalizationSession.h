#pragma once

#include <QtCore/QObject>
#include <memory>

#include "OrvuUI/Theme/AppThemeID.h"
#include "OrvuUI/Theme/AppearanceMode.h"
#include "OrvuUI/Typography/AppFontFamily.h"

namespace orvu {

class UserDefaults;

// The look of the application while onboarding runs: appearance mode, theme,
// font family and whether the tray extra shows (with whether it can be
// previewed now). It starts from the stored settings ("appearanceMode",
// "appThemeID", "appFontFamily", "showMenuBarExtra"), so by default onboarding
// looks the way the application will look afterwards; a value that names
// nothing reads as its default (auto, system, system, shown), and only a
// stored bool sets the tray extra. It never writes the defaults.
//
// One per process, made at start-up. Each signal fires only on a real
// change. Main thread only.
class OnboardingPersonalizationSession : public QObject {
    Q_OBJECT
public:
    explicit OnboardingPersonalizationSession(const UserDefaults& defaults, QObject* parent = nullptr);

    AppearanceMode appearanceMode() const { return m_appearanceMode; }
    AppThemeID appThemeID() const { return m_appThemeID; }
    AppFontFamily appFontFamily() const { return m_appFontFamily; }
    bool showMenuBarExtra() const { return m_showMenuBarExtra; }
    bool menuBarPreviewAvailable() const { return m_menuBarPreviewAvailable; }

    void setAppearanceMode(AppearanceMode mode);
    void setAppThemeID(AppThemeID id);
    void setAppFontFamily(AppFontFamily family);
    void setShowMenuBarExtra(bool shown);
    void setMenuBarPreviewAvailable(bool available);

Q_SIGNALS:
    void appearanceModeChanged(orvu::AppearanceMode mode);
    void appThemeIDChanged(orvu::AppThemeID id);
    void appFontFamilyChanged(orvu::AppFontFamily family);
    void showMenuBarExtraChanged(bool shown);
    void menuBarPreviewAvailableChanged(bool available);

private:
    AppearanceMode m_appearanceMode = AppearanceMode::automatic;
    AppThemeID m_appThemeID = AppThemeID::system;
    AppFontFamily m_appFontFamily = AppFontFamily::system;
    bool m_showMenuBarExtra = true;
    bool m_menuBarPreviewAvailable = false;
};

}  // namespace orvu
