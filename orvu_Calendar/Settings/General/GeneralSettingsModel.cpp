#include "orvu_Calendar/Settings/General/GeneralSettingsModel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QStringList>
#include <algorithm>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuFoundation/Text/InterfaceLanguage.h"
#include "orvu_Calendar/Diagnostics/ConsentWriters.h"

namespace orvu {

namespace {

QString key(const char* name) {
    return QString::fromLatin1(name);
}

// The folders systemd reads user units from, most specific first.
QStringList userUnitFolders() {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QStringList folders{XdgPaths::configHome() + QStringLiteral("/systemd/user"),
                        QStringLiteral("/etc/systemd/user"),
                        XdgPaths::dataHome() + QStringLiteral("/systemd/user")};
    QString dataDirs = environment.value(QStringLiteral("XDG_DATA_DIRS"));
    if (dataDirs.isEmpty()) dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& folder : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (folder.startsWith(QLatin1Char('/'))) folders.append(folder + QStringLiteral("/systemd/user"));
    folders.append(QStringLiteral("/usr/local/lib/systemd/user"));
    folders.append(QStringLiteral("/usr/lib/systemd/user"));
    // An installation under another prefix puts its units beside its programs.
    if (QCoreApplication::instance())
        folders.append(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/systemd/user"));
    return folders;
}

}  // namespace

std::vector<GeneralSettingsModel::LanguageOption> GeneralSettingsModel::languageOptions(
    const QString& directory) {
    return InterfaceLanguage::offeredLanguages(directory);
}

std::optional<GeneralSettingsModel::LanguageOption> GeneralSettingsModel::languageOption(
    const QString& code, const QString& directory) {
    return InterfaceLanguage::offeredLanguage(code, directory);
}

std::vector<GeneralSettingsModel::LanguageOption> GeneralSettingsModel::offeredLanguages() const {
    return languageOptions(m_env.translationsDirectory.isEmpty() ? InterfaceLanguage::translationsDirectory()
                                                                 : m_env.translationsDirectory);
}

GeneralSettingsModel::GeneralSettingsModel(Environment environment, QObject* parent)
    : QObject(parent), m_env(std::move(environment)) {
    if (!m_env.defaults) m_env.defaults = UserDefaults::inMemory();
    connect(m_env.defaults.get(), &UserDefaults::changed, this, [this](const QString& changedKey) {
        if (isShownKey(changedKey)) Q_EMIT changed();
    });
}

GeneralSettingsModel::~GeneralSettingsModel() = default;

bool GeneralSettingsModel::isShownKey(const QString& changedKey) {
    for (const char* shown :
         {AppearanceModes::storageKey, AppThemeIDs::storageKey, AppTextScales::storageKey,
          AppFontFamilies::storageKey, kApplyThemeToWidgetsKey, kAppLanguageKey, kShowMenuBarExtraKey,
          kMenuBarShowDateKey, kMenuBarShowCountdownKey, kMenuBarShowEventTitleKey, kAppIconShowsDateKey,
          kAppIconStyleKey, kLocalContactsKey, kCrashReportsKey, kUsageCountsKey, kLiveUpdatesKey})
        if (changedKey == QLatin1String(shown)) return true;
    return false;
}

bool GeneralSettingsModel::flag(const char* name, bool fallback) const {
    return m_env.defaults->boolean(key(name)).value_or(fallback);
}

bool GeneralSettingsModel::writeFlag(const char* name, bool fallback, bool on) {
    if (flag(name, fallback) == on) return false;
    return m_env.defaults->set(key(name), on);
}

void GeneralSettingsModel::syncOnAppear() {
    resetThemeIfUnavailable();
    exportAppearance();
    hideMenuBarExtraIfEmpty();
    const std::optional<QStringList> languages = m_env.defaults->stringArray(key(kLanguagesKey));
    if (!languages || languages->isEmpty() || languages->first() == language()) return;
    for (const LanguageOption& option : offeredLanguages())
        if (option.code == languages->first()) return setLanguage(option.code);
}

// ---- Appearance -------------------------------------------------------------

AppearanceMode GeneralSettingsModel::appearanceMode() const {
    return AppearanceModes::fromRawValue(
               m_env.defaults->string(key(AppearanceModes::storageKey)).value_or(QString()))
        .value_or(AppearanceMode::automatic);
}

void GeneralSettingsModel::setAppearanceMode(AppearanceMode mode) {
    if (mode == appearanceMode()) return;
    m_env.defaults->set(key(AppearanceModes::storageKey), AppearanceModes::rawValue(mode));
    appearanceDidChange();
}

ColorScheme GeneralSettingsModel::effectiveScheme() const {
    const bool desktopDark = m_env.systemIsDark && m_env.systemIsDark();
    return AppearanceModes::effectiveScheme(appearanceMode(),
                                            desktopDark ? ColorScheme::dark : ColorScheme::light);
}

AppThemeID GeneralSettingsModel::themeID() const {
    return AppThemeIDs::fromStoredValue(
        m_env.defaults->string(key(AppThemeIDs::storageKey)).value_or(QString()));
}

void GeneralSettingsModel::setThemeID(AppThemeID theme) {
    if (theme == themeID()) return;
    m_env.defaults->set(key(AppThemeIDs::storageKey), AppThemeIDs::rawValue(theme));
    appearanceDidChange();
}

std::span<const AppThemeID> GeneralSettingsModel::availableThemes() const {
    return AppThemeIDs::available(effectiveScheme());
}

void GeneralSettingsModel::resetThemeIfUnavailable() {
    if (AppThemeIDs::isAvailable(themeID(), effectiveScheme())) return;
    m_env.defaults->set(key(AppThemeIDs::storageKey), AppThemeIDs::rawValue(AppThemeID::system));
}

void GeneralSettingsModel::appearanceDidChange() {
    resetThemeIfUnavailable();
    exportAppearance();
    postAppearanceChanged();
}

AppTextScale GeneralSettingsModel::textScale() const {
    return AppTextScales::fromStoredValue(
        m_env.defaults->string(key(AppTextScales::storageKey)).value_or(QString()));
}

void GeneralSettingsModel::setTextScale(AppTextScale scale) {
    if (scale == textScale()) return;
    m_env.defaults->set(key(AppTextScales::storageKey), AppTextScales::rawValue(scale));
    exportAppearance();
    postAppearanceChanged();
}

AppFontFamily GeneralSettingsModel::fontFamily() const {
    return AppFontFamilies::fromRawValue(
               m_env.defaults->string(key(AppFontFamilies::storageKey)).value_or(QString()))
        .value_or(AppFontFamily::system);
}

void GeneralSettingsModel::setFontFamily(AppFontFamily family) {
    if (family == fontFamily()) return;
    m_env.defaults->set(key(AppFontFamilies::storageKey), AppFontFamilies::rawValue(family));
    postAppearanceChanged();
}

bool GeneralSettingsModel::applyThemeToWidgets() const {
    return flag(kApplyThemeToWidgetsKey, true);
}

void GeneralSettingsModel::setApplyThemeToWidgets(bool on) {
    if (writeFlag(kApplyThemeToWidgetsKey, true, on)) exportAppearance();
}

void GeneralSettingsModel::exportAppearance() {
    if (m_env.exportAppearance) m_env.exportAppearance();
}

void GeneralSettingsModel::postAppearanceChanged() {
    NotificationCenter& center =
        m_env.notifications ? *m_env.notifications : NotificationCenter::defaultCenter();
    center.post(key(kAppearanceChangedNotification));
}

// ---- Language ---------------------------------------------------------------

QString GeneralSettingsModel::language() const {
    return m_env.defaults->string(key(kAppLanguageKey)).value_or(QString());
}

void GeneralSettingsModel::setLanguage(const QString& code) {
    // Only the pane's own codes are stored: nothing else can reach the
    // start-up's language step from here.
    if (code == language()) return;
    const std::vector<LanguageOption> offered = offeredLanguages();
    if (std::none_of(offered.begin(), offered.end(), [&](const LanguageOption& o) { return o.code == code; }))
        return;
    m_env.defaults->set(key(kAppLanguageKey), code);
    applyLanguage(code);
}

void GeneralSettingsModel::applyLanguage(const QString& code) {
    if (code.isEmpty())
        m_env.defaults->remove(key(kLanguagesKey));
    else
        m_env.defaults->set(key(kLanguagesKey), QStringList{code});
    m_restartHint = true;
    Q_EMIT changed();
}

// ---- Dated icon -------------------------------------------------------------

AppIconStyle GeneralSettingsModel::appIconStyle() const {
    return appIconStyleFromRawValue(m_env.defaults->string(key(kAppIconStyleKey)).value_or(QString()))
        .value_or(AppIconStyle::modern);
}

void GeneralSettingsModel::setAppIconStyle(AppIconStyle style) {
    if (style == appIconStyle()) return;
    m_env.defaults->set(key(kAppIconStyleKey), appIconStyleRawValue(style));
}

bool GeneralSettingsModel::appIconShowsDate() const {
    return flag(kAppIconShowsDateKey, true);
}

void GeneralSettingsModel::setAppIconShowsDate(bool on) {
    writeFlag(kAppIconShowsDateKey, true, on);
}

bool GeneralSettingsModel::datedIconUpdaterInstalled() const {
    return m_env.datedIconUpdaterInstalled ? m_env.datedIconUpdaterInstalled() : datedIconTimerInstalled();
}

QDate GeneralSettingsModel::today() const {
    const Date now = m_env.clock ? m_env.clock->now() : Date::fromQDateTime(QDateTime::currentDateTimeUtc());
    const GregorianCalendar calendar = m_env.calendar ? m_env.calendar() : GregorianCalendar::current();
    const DateComponents day =
        calendar.components(CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, now);
    return QDate(day.year.value_or(1970), day.month.value_or(1), day.day.value_or(1));
}

bool GeneralSettingsModel::datedIconTimerInstalled() {
    static const bool installed = [] {
        for (const QString& folder : userUnitFolders())
            if (QFileInfo(folder + QLatin1Char('/') + QString::fromLatin1(kDatedIconTimerName)).isFile())
                return true;
        return false;
    }();
    return installed;
}

// ---- Tray -------------------------------------------------------------------

bool GeneralSettingsModel::showMenuBarExtra() const {
    return flag(kShowMenuBarExtraKey, true);
}

bool GeneralSettingsModel::showDate() const {
    return flag(kMenuBarShowDateKey, false);
}

bool GeneralSettingsModel::showCountdown() const {
    return flag(kMenuBarShowCountdownKey, true);
}

bool GeneralSettingsModel::showEventTitle() const {
    return flag(kMenuBarShowEventTitleKey, false);
}

void GeneralSettingsModel::setMenuBarExtraShown(bool on) {
    if (on && !showDate() && !showCountdown()) {
        writeFlag(kMenuBarShowCountdownKey, true, true);
        refreshMenuBar();
    }
    writeFlag(kShowMenuBarExtraKey, true, on);
}

void GeneralSettingsModel::setShowDate(bool on) {
    if (!writeFlag(kMenuBarShowDateKey, false, on)) return;
    hideMenuBarExtraIfEmpty();
}

void GeneralSettingsModel::setShowCountdown(bool on) {
    if (!writeFlag(kMenuBarShowCountdownKey, true, on)) return;
    refreshMenuBar();
    hideMenuBarExtraIfEmpty();
}

void GeneralSettingsModel::setShowEventTitle(bool on) {
    if (!writeFlag(kMenuBarShowEventTitleKey, false, on)) return;
    refreshMenuBar();
}

void GeneralSettingsModel::hideMenuBarExtraIfEmpty() {
    if (!showDate() && !showCountdown() && showMenuBarExtra()) writeFlag(kShowMenuBarExtraKey, true, false);
}

void GeneralSettingsModel::refreshMenuBar() {
    if (m_env.refreshMenuBar) m_env.refreshMenuBar();
}

bool GeneralSettingsModel::hasAutostart() const {
    return m_env.autostartEnabled && m_env.setAutostartEnabled;
}

bool GeneralSettingsModel::autostartEnabled() const {
    return hasAutostart() && m_env.autostartEnabled();
}

bool GeneralSettingsModel::setAutostartEnabled(bool on) {
    if (!hasAutostart()) return false;
    if (m_env.autostartEnabled() == on) return true;
    const bool done = m_env.setAutostartEnabled(on);
    Q_EMIT changed();
    return done;
}

// ---- Contacts and privacy ---------------------------------------------------

bool GeneralSettingsModel::localContactsEnabled() const {
    return flag(kLocalContactsKey, true);
}

void GeneralSettingsModel::setLocalContactsEnabled(bool on) {
    writeFlag(kLocalContactsKey, true, on);
}

bool GeneralSettingsModel::crashReportsEnabled() const {
    return hasConsents() && m_env.consents->crashReportsEnabled();
}

void GeneralSettingsModel::setCrashReportsEnabled(bool on) {
    if (!hasConsents() || on == crashReportsEnabled()) return;
    m_env.consents->setDiagnosticsConsent(on);
}

bool GeneralSettingsModel::usageCountsEnabled() const {
    return hasConsents() && m_env.consents->usageCountsEnabled();
}

void GeneralSettingsModel::setUsageCountsEnabled(bool on) {
    if (!hasConsents() || on == usageCountsEnabled()) return;
    m_env.consents->setUsageCountsEnabled(on);
}

bool GeneralSettingsModel::liveUpdatesEnabled() const {
    return hasConsents() && m_env.consents->liveUpdatesEnabled();
}

void GeneralSettingsModel::setLiveUpdatesEnabled(bool on) {
    if (!hasConsents() || on == liveUpdatesEnabled()) return;
    m_env.consents->setLiveUpdatesEnabled(on);
}

}  // namespace orvu
