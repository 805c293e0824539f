#pragma once

#include <QtCore/QDate>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "OrvuCore/EventHelpers/ColorScheme.h"
#include "OrvuDateIcon/AppIconStyle.h"
#include "OrvuFoundation/Text/InterfaceLanguage.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppThemeID.h"
#include "OrvuUI/Theme/AppearanceMode.h"
#include "OrvuUI/Typography/AppFontFamily.h"
#include "OrvuUI/Typography/AppTextScale.h"

namespace orvu {

class Clock;
class ConsentWriters;
class NotificationCenter;
class UserDefaults;

// What the General pane reads and writes, apart from its widgets: the look
// (appearance, theme, text size, font, widget theming), the interface
// language, the dated icon, the tray item and its switches, the login entry,
// the local contacts switch and the three consents.
//
// Every setter writes its own key(s) only when the value really changes, and
// then runs that value's follow-ups:
// - appearance and theme: the theme falls back to `system` when the effective
//   scheme does not offer it, then one appearance export and one
//   "orvu.appearancePreferencesChanged";
// - font: the post only; text size: the export and the post; widget theming:
//   the export only;
// - language: "appLanguage", and "AppleLanguages" written as the one-element
//   list of the code, or removed for "System"; the restart hint shows;
// - tray: the item is never left on with both the date and the countdown
//   off, and turning it on in that state turns the countdown on; countdown
//   and title changes refresh the tray at once.
// Consents go through ConsentWriters (1 on, 2 off, never 0; the service
// starts or stops at once). Settings the pane shows for other parts
// ("appIconStyle", "appIconShowsDate", "menuBarShowDate",
// "localContactsEnabled") are only stored: their readers follow the keys.
//
// Main thread only. `changed` follows every write of a key the pane shows,
// by the pane or anyone else.
class GeneralSettingsModel : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kAppearanceChangedNotification = "orvu.appearancePreferencesChanged";
    static constexpr const char* kApplyThemeToWidgetsKey = "applyAppThemeToWidgets";
    static constexpr const char* kAppLanguageKey = "appLanguage";
    static constexpr const char* kLanguagesKey = "AppleLanguages";
    static constexpr const char* kShowMenuBarExtraKey = "showMenuBarExtra";
    static constexpr const char* kMenuBarShowDateKey = "menuBarShowDate";
    static constexpr const char* kMenuBarShowCountdownKey = "menuBarShowCountdown";
    static constexpr const char* kMenuBarShowEventTitleKey = "menuBarShowEventTitle";
    static constexpr const char* kAppIconShowsDateKey = "appIconShowsDate";
    static constexpr const char* kAppIconStyleKey = "appIconStyle";
    static constexpr const char* kLocalContactsKey = "localContactsEnabled";
    static constexpr const char* kCrashReportsKey = "mervikTelemetryConsentStatus";
    static constexpr const char* kUsageCountsKey = "anonymousUsageCountsEnabled";
    static constexpr const char* kLiveUpdatesKey = "mervikPushConsentStatus";
    // The systemd user timer that redraws the dated icon while orvu is closed;
    // its units keep the name users enabled them by in earlier versions.
    static constexpr const char* kDatedIconTimerName = "orvu-dock-tile.timer";

    // One interface language: the stored code ("" follows the desktop) and
    // its label, shown as written in every language.
    using LanguageOption = InterfaceLanguage::Option;
    // The languages the pane offers over the tables in `directory`:
    // "System", "English", then each listed language whose tables cover the
    // interface (InterfaceLanguage::offeredLanguages()), in the list's order.
    static std::vector<LanguageOption> languageOptions(const QString& directory);
    // The option of `directory` whose code equals `code` exactly
    // (case-sensitive); none else.
    static std::optional<LanguageOption> languageOption(const QString& code, const QString& directory);

    struct Environment {
        std::shared_ptr<UserDefaults> defaults;
        // Where the post goes (absent: the default centre).
        NotificationCenter* notifications = nullptr;
        // The desktop's scheme, which "Auto" follows (absent: light).
        std::function<bool()> systemIsDark;
        // Rewrites the widgets' appearance file (absent: nothing to rewrite).
        std::function<void()> exportAppearance;
        // The tray's model reads its settings again (absent: no tray).
        std::function<void()> refreshMenuBar;
        // "Run in the background at login": whether the entry exists and
        // writing or deleting it (false when that failed). Both absent: the
        // row is hidden.
        std::function<bool()> autostartEnabled;
        std::function<bool(bool)> setAutostartEnabled;
        // The consents' one writer (absent: the consent rows are hidden).
        ConsentWriters* consents = nullptr;
        // Whether a crash-reporting or an analytics client exists in this
        // build; without one its row is hidden (its logic still runs here).
        bool crashReportsAvailable = false;
        bool usageCountsAvailable = false;
        // Today's date for the icon previews (absent: the system clock and
        // the user's current calendar).
        std::shared_ptr<Clock> clock;
        std::function<GregorianCalendar()> calendar;
        // Whether the dated icon is kept current while orvu is closed
        // (absent: datedIconTimerInstalled()).
        std::function<bool()> datedIconUpdaterInstalled;
        // The product's privacy policy (https; empty: no link).
        QUrl privacyPolicy;
        // Where the translation tables are (empty:
        // InterfaceLanguage::translationsDirectory()).
        QString translationsDirectory;
    };

    explicit GeneralSettingsModel(Environment environment, QObject* parent = nullptr);
    ~GeneralSettingsModel() override;

    // What runs each time the pane is shown: the theme check, one export,
    // the tray rule, and "AppleLanguages"' first code taken as the language
    // when it is one of offeredLanguages() (as a choice of the user would be).
    void syncOnAppear();

    // ---- Appearance ---------------------------------------------------------
    AppearanceMode appearanceMode() const;
    void setAppearanceMode(AppearanceMode mode);
    // The forced scheme, or the desktop's for Auto.
    ColorScheme effectiveScheme() const;
    AppThemeID themeID() const;
    void setThemeID(AppThemeID theme);
    std::span<const AppThemeID> availableThemes() const;
    // Sets the theme to `system` when the effective scheme does not offer it.
    void resetThemeIfUnavailable();
    AppTextScale textScale() const;
    void setTextScale(AppTextScale scale);
    AppFontFamily fontFamily() const;
    void setFontFamily(AppFontFamily family);
    bool applyThemeToWidgets() const;
    void setApplyThemeToWidgets(bool on);

    // ---- Language -----------------------------------------------------------
    // languageOptions() of the environment's tables.
    std::vector<LanguageOption> offeredLanguages() const;
    QString language() const;
    void setLanguage(const QString& code);
    // Set by a language change of this pane; never cleared.
    bool showsRestartHint() const { return m_restartHint; }

    // ---- Dated icon ---------------------------------------------------------
    AppIconStyle appIconStyle() const;
    void setAppIconStyle(AppIconStyle style);
    bool appIconShowsDate() const;
    void setAppIconShowsDate(bool on);
    bool datedIconUpdaterInstalled() const;
    // The day the icon previews show: the clock's now in the user's calendar.
    QDate today() const;
    // Whether the systemd user timer kDatedIconTimerName is installed in a
    // folder systemd reads user units from; looked up once per process.
    static bool datedIconTimerInstalled();

    // ---- Tray ---------------------------------------------------------------
    bool showMenuBarExtra() const;
    void setMenuBarExtraShown(bool on);
    bool showDate() const;
    void setShowDate(bool on);
    bool showCountdown() const;
    void setShowCountdown(bool on);
    bool showEventTitle() const;
    void setShowEventTitle(bool on);
    // Turns the item off when it would show neither the date nor the countdown.
    void hideMenuBarExtraIfEmpty();

    bool hasAutostart() const;
    bool autostartEnabled() const;
    // False, changing nothing stored, when the entry could not be changed.
    bool setAutostartEnabled(bool on);

    // ---- Contacts and privacy -----------------------------------------------
    bool localContactsEnabled() const;
    void setLocalContactsEnabled(bool on);

    bool hasConsents() const { return m_env.consents != nullptr; }
    bool showsCrashReports() const { return hasConsents() && m_env.crashReportsAvailable; }
    bool showsUsageCounts() const { return hasConsents() && m_env.usageCountsAvailable; }
    bool crashReportsEnabled() const;
    void setCrashReportsEnabled(bool on);
    bool usageCountsEnabled() const;
    void setUsageCountsEnabled(bool on);
    bool liveUpdatesEnabled() const;
    void setLiveUpdatesEnabled(bool on);
    QUrl privacyPolicy() const { return m_env.privacyPolicy; }

    // Whether `key` is one the pane shows.
    static bool isShownKey(const QString& key);

Q_SIGNALS:
    // A key the pane shows was written (by anyone), or the restart hint came.
    void changed();

private:
    bool flag(const char* key, bool fallback) const;
    // Writes `on` under `key` when it differs from what reads now (the
    // default for an absent key); true when written.
    bool writeFlag(const char* key, bool fallback, bool on);
    void appearanceDidChange();
    void exportAppearance();
    void postAppearanceChanged();
    void refreshMenuBar();
    void applyLanguage(const QString& code);

    Environment m_env;
    bool m_restartHint = false;
};

}  // namespace orvu
