/*
 * Decides once whether a run shows demo data, supplies its fixed time, people and settings, and
 * gives the user's own state back afterwards. configureAtLaunch drives this: a demo run first
 * copies the shared files aside, then stores the preferences under a backup key and only then
 * writes the presentation settings. The quit hook undoes both, or else the next launch without
 * demo mode does. A finished backup is not overwritten, so several demo runs in a row still lead
 * back to the state before the first. Profiles, settings and the reference date are built on first
 * use and then shared.
 */
#include "orvu_Calendar/Demo/DemoMode.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtCore/QTemporaryFile>

#include "OrvuCore/Preferences/RightSidebarLayout.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Demo/DemoBuildSettings.h"
#include "orvu_Calendar/Demo/DemoClock.h"
#include "orvu_Calendar/Demo/LaunchArguments.h"

namespace orvu {

namespace {

Q_LOGGING_CATEGORY(logCategory, "app.quillet.orvu.DemoMode")

QString address(const char* localPart) {
    return QString::fromLatin1(localPart) + QLatin1Char('@') + QString::fromLatin1(DemoMode::kMailDomain);
}

QString avatarURL(const char* path) {
    return QStringLiteral("https://") + QString::fromLatin1(DemoMode::kAvatarHost) +
           QString::fromLatin1(path);
}

// Whether a suite file at `path` can be written: its folder exists (or can be
// made) and takes new files, since a write renames a temporary file over the
// suite, and whatever stands at `path` is a readable and writable file.
bool canWriteSuiteFile(const QString& path) {
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    QString error;
    if (!XdgPaths::ensureDirectory(folder, &error)) {
        qCWarning(logCategory).noquote() << "the demo preferences folder cannot be made:" << error;
        return false;
    }
    // A path where nothing exists passes, as the first write creates the file; a folder standing
    // there fails.
    if (info.exists() && (!info.isFile() || !info.isReadable() || !info.isWritable())) {
        qCWarning(logCategory).noquote() << "the demo preferences file" << path << "cannot be written";
        return false;
    }
    // Creating a real file finds out what permission flags may not show, such as a full or
    // read-only disk. QTemporaryFile fills in the X's with a unique name and deletes the probe
    // when it goes out of scope.
    QTemporaryFile probe(folder + QStringLiteral("/.") + info.fileName() + QStringLiteral(".probe-XXXXXX"));
    if (!probe.open()) {
        qCWarning(logCategory).noquote() << "the demo preferences folder" << folder << "takes no new files";
        return false;
    }
    return true;
}

}  // namespace

// ---- The launch decision ------------------------------------------------------

bool DemoMode::decide(const QStringList& arguments, const QProcessEnvironment& environment, bool buildFlag) {
    // The three sources are alternatives, and none can switch off another. The variable counts
    // only when it is exactly "1": with "0" or "true" the launch argument still decides.
    if (buildFlag) return true;
    if (environment.contains(QString::fromLatin1(kEnvironmentVariable)) &&
        environment.value(QString::fromLatin1(kEnvironmentVariable)) == QLatin1String("1"))
        return true;
    return arguments.contains(QString::fromLatin1(kLaunchArgument));
}

bool DemoMode::isEnabled() {
    // Settled at the first call and fixed for the process, so later changes to the environment
    // cannot make two callers disagree.
    static const bool enabled = decide(launchArguments(), QProcessEnvironment::systemEnvironment(),
                                       DemoBuildSettings::current().demoBuild);
    return enabled;
}

bool DemoMode::isEnabledForWidgetFiles(const std::function<bool()>& widgetFilesAreDemo) {
    // The first call fixes the answer, and callbacks passed later are ignored. The callback is not
    // run when isEnabled() already holds, and an empty one counts as false.
    static const bool enabled = isEnabled() || (widgetFilesAreDemo && widgetFilesAreDemo());
    return enabled;
}

void DemoMode::useDemoTimeZone() {
    // The same zone as in referenceDate(), so its 9:41 also reads 9:41 as local time. This
    // replaces a TZ the user had set, for the whole process, and has to come before local times
    // are worked out.
    qputenv("TZ", "Europe/Warsaw");
}

// ---- The demo clock -----------------------------------------------------------

Date DemoMode::referenceDate() {
    static const Date date = [] {
        const auto warsaw = TimeZone::named(QStringLiteral("Europe/Warsaw"));
        // qFatal ends the process, since the zone is dereferenced next and there is no other one
        // to fall back on.
        if (!warsaw) qFatal("the Europe/Warsaw time zone is missing");
        const GregorianCalendar calendar(*warsaw, QStringLiteral("en_US_POSIX"));
        DateComponents components;
        // 1 April 2027 is a Thursday in Warsaw's summer time (UTC+2), so the instant is 07:41 UTC
        // whatever zone the machine is in.
        components.year = 2027;
        components.month = 4;
        components.day = 1;
        components.hour = 9;
        components.minute = 41;
        const auto built = calendar.date(components);
        if (!built) qFatal("the demo reference date cannot be formed");
        return *built;
    }();
    return date;
}

std::shared_ptr<Clock> DemoMode::makeClock(std::shared_ptr<Clock> systemClock, bool demoEnabled) {
    // Outside a demo the caller gets its own pointer back, even a null one; in a demo a null clock
    // makes the DemoClock constructor throw.
    if (!demoEnabled) return systemClock;
    return std::make_shared<DemoClock>(std::move(systemClock), referenceDate());
}

// ---- The demo people ----------------------------------------------------------

const std::vector<DemoMode::AccountProfile>& DemoMode::accountProfiles() {
    // The display names are translated once, on the first call, so the language must be chosen
    // before that. The order counts too: the first entry is the primary account.
    static const std::vector<AccountProfile> profiles = [] {
        const QString portrait = avatarURL("/api/portraits/women/44.jpg");
        const QString asset = QStringLiteral("demo-wren");
        return std::vector<AccountProfile>{
            {address("wren"), localized("DemoContent", QStringLiteral("Work")), asset, portrait},
            {address("wren.personal"), localized("DemoContent", QStringLiteral("Personal")), asset, portrait},
            {address("wren.family"), localized("DemoContent", QStringLiteral("Family")), asset, portrait},
        };
    }();
    return profiles;
}

const std::vector<DemoMode::AccountProfile>& DemoMode::peopleProfiles() {
    static const std::vector<AccountProfile> profiles{
        {address("tobias"), QStringLiteral("Tobias Grell"), QStringLiteral("demo-tobias"),
         avatarURL("/api/portraits/men/32.jpg")},
        {address("ines"), QStringLiteral("Ines Varga"), QStringLiteral("demo-ines"),
         avatarURL("/api/portraits/women/68.jpg")},
        {address("caspar"), QStringLiteral("Caspar Lindell"), QStringLiteral("demo-caspar"),
         avatarURL("/api/portraits/men/46.jpg")},
        {address("bastian"), QStringLiteral("Bastian Kerr"), QStringLiteral("demo-bastian"),
         avatarURL("/api/portraits/men/11.jpg")},
    };
    return profiles;
}

const std::vector<DemoMode::AccountProfile>& DemoMode::allProfiles() {
    // Accounts come first and people after them; contacts() relies on this to skip the accounts by
    // index.
    static const std::vector<AccountProfile> profiles = [] {
        std::vector<AccountProfile> all = accountProfiles();
        all.insert(all.end(), peopleProfiles().begin(), peopleProfiles().end());
        return all;
    }();
    return profiles;
}

const std::vector<DemoMode::Contact>& DemoMode::contacts() {
    static const std::vector<Contact> list = [] {
        std::vector<Contact> people;
        const auto& all = allProfiles();
        // With three accounts and four people, i runs from 3 to 6.
        for (std::size_t i = accountProfiles().size(); i < all.size(); ++i)
            people.push_back({all[i].displayName, all[i].email});
        // This and the next contact have no profile, so profile() returns nullopt for their
        // addresses.
        people.push_back({QStringLiteral("Greta Solberg"), address("g_solberg")});
        people.push_back({QStringLiteral("Piet Lomax"), address("piet")});
        return people;
    }();
    return list;
}

QString DemoMode::primaryAccountEmail() {
    return accountProfiles().front().email;
}

std::optional<DemoMode::AccountProfile> DemoMode::profile(const QString& email) {
    // Compares whole addresses without regard to case but does not trim, so a stray space means no
    // match. The result is a copy.
    for (const AccountProfile& candidate : allProfiles())
        if (candidate.email.compare(email, Qt::CaseInsensitive) == 0) return candidate;
    return std::nullopt;
}

// ---- Presentation settings ----------------------------------------------------

const QVariantMap& DemoMode::presentationSettings() {
    // A key added here is also covered by the backup, because applyPresentationSettings() takes
    // its key list from this map.
    static const QVariantMap settings = [] {
        const auto text = [](const char* value) { return QVariant(QString::fromLatin1(value)); };
        const auto integer = [](qint64 value) { return QVariant(value); };
        const auto flag = [](bool value) { return QVariant(value); };
        // Stored through rawValue() under the layout's own key, so the saved form follows
        // RightSidebarLayout and is not spelled out here.
        const RightSidebarLayout layout({
            RightSidebarLayout::Entry(RightSidebarWidget::agenda, true, 1.0),
            RightSidebarLayout::Entry(RightSidebarWidget::tasks, true, 1.0),
            RightSidebarLayout::Entry(RightSidebarWidget::pomodoro, true, 1.0),
        });
        return QVariantMap{
            {QStringLiteral("appearanceMode"), text("Light")},
            {QStringLiteral("appThemeID"), text("system")},
            {QStringLiteral("appFontFamily"), text("system")},
            {QStringLiteral("appTextScale"), text("standard")},
            {QStringLiteral("appLanguage"), text("")},
            {QStringLiteral("calendarViewMode"), text("Week")},
            {QStringLiteral("weekStartDay"), integer(2)},
            {QStringLiteral("weekViewDays"), integer(7)},
            {QStringLiteral("showWeekNumbers"), flag(true)},
            {QStringLiteral("timeFormat"), text("")},
            {QStringLiteral("secondaryTimeZone"), text("")},
            {QStringLiteral("additionalTimeZones"), text("")},
            {QStringLiteral("calendarHourHeight"), integer(60)},
            {QStringLiteral("autoScrollToCurrentTime"), flag(true)},
            {QStringLiteral("showDeclinedEvents"), flag(true)},
            {QStringLiteral("showBirthdayEvents"), flag(true)},
            {QStringLiteral("calendar.showsWorkingLocationRow"), flag(true)},
            {QStringLiteral("calendar.showsTravelTimeBlocks"), flag(true)},
            {QStringLiteral("showMenuBarExtra"), flag(true)},
            {QStringLiteral("menuBarShowCountdown"), flag(true)},
            {QStringLiteral("menuBarShowDate"), flag(false)},
            {QStringLiteral("menuBarShowEventTitle"), flag(false)},
            {QStringLiteral("tasksCompletedVisibility"), text("hidden")},
            {QStringLiteral("tasksShowUndated"), flag(false)},
            {QStringLiteral("sidebarCollapsedSections"), text("")},
            {QStringLiteral("mainWindowShowsLeftSidebar"), flag(true)},
            {QStringLiteral("mainWindowShowsRightSidebar"), flag(true)},
            {QString::fromLatin1(RightSidebarLayout::storageKey), QVariant(layout.rawValue())},
        };
    }();
    return settings;
}

QString DemoMode::backupKey(const std::optional<QString>& applicationId) {
    // Each application id has its own entry in the backup store; without an id the key is the bare
    // prefix.
    return QString::fromLatin1(kBackupKeyPrefix) + applicationId.value_or(QString());
}

std::shared_ptr<UserDefaults> DemoMode::demoDefaults(std::shared_ptr<UserDefaults> standard) {
    const QString name = QString::fromLatin1(kDemoSuiteName);
    // Checked before the suite is opened, because a backup that cannot be written would stop the
    // demo settings from being applied. On failure the backup shares a store with the standard
    // preferences, which is why the backup and restore loops below step round its key.
    if (!canWriteSuiteFile(XdgPaths::orvuConfigDir() + QLatin1Char('/') + name + QStringLiteral(".json"))) {
        qCWarning(logCategory) << "keeping the presentation backup in the standard preferences";
        return standard;
    }
    return UserDefaults::suite(name);
}

void DemoMode::applyPresentationSettings(const QVariantMap& settings,
                                         const std::shared_ptr<UserDefaults>& target,
                                         const std::optional<QString>& applicationId,
                                         const std::shared_ptr<UserDefaults>& backup) {
    const QString key = backupKey(applicationId);
    // An entry already there comes from a demo run that was not undone, and the target may now
    // hold demo values. If the user had "Dark" and that run wrote "Light", a fresh backup would
    // record "Light" as the user's choice.
    if (!backup->dictionary(key)) {
        // Every key this run overwrites is backed up, the fixed presentation
        // keys included.
        QStringList keys = presentationSettings().keys();
        for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
            if (!keys.contains(it.key())) keys.append(it.key());
        // The whole domain as the run found it: a setting the user changes
        // in the demo (an alias, a sidebar order, any choice) goes back too.
        const QVariantMap domain = applicationId ? target->snapshot() : QVariantMap();
        // Splits the keys by what a restore must do: write the old value back, or remove the key.
        // If weekStartDay was never set, it goes to absent and is removed later instead of staying
        // at 2. Without an application id the domain counts as empty, so all the keys go to
        // absent.
        QVariantMap present;
        QVariantList absent;
        // Leaves out the backup's own key, so that an entry is not stored inside itself or written
        // back by a restore.
        for (auto it = domain.constBegin(); it != domain.constEnd(); ++it)
            if (it.key() != key) present.insert(it.key(), it.value());
        for (const QString& presentationKey : keys)
            if (!domain.contains(presentationKey)) absent.append(presentationKey);
        QVariantMap entry{{QStringLiteral("present"), present}, {QStringLiteral("absent"), absent}};
        // Tells the restore that present is the complete domain, which allows it to remove keys it
        // does not find there.
        if (applicationId) entry.insert(QString::fromLatin1(kWholeDomainKey), true);
        // The backup must be stored before the first setting is overwritten; if that fails, the
        // target is left untouched.
        if (!backup->set(key, entry)) {
            qCWarning(logCategory)
                << "the presentation backup cannot be stored; the demo preferences are not applied";
            return;
        }
    }
    // Also runs when an older backup was found, so each demo run starts from the same settings.
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it) target->set(it.key(), it.value());
}

void DemoMode::restorePresentationSettings(const std::shared_ptr<UserDefaults>& target,
                                           const std::optional<QString>& applicationId,
                                           const std::shared_ptr<UserDefaults>& backup) {
    const QString key = backupKey(applicationId);
    const auto entry = backup->dictionary(key);
    // No entry means nothing to undo, which makes a second call, at the next launch after a clean
    // quit, do nothing.
    if (!entry) return;
    const QVariant present = entry->value(QStringLiteral("present"));
    // A whole-domain backup: every key the demo run added goes (the backup's own stays until last).
    if (entry->value(QString::fromLatin1(kWholeDomainKey)).toBool() &&
        present.metaType().id() == QMetaType::QVariantMap) {
        const QVariantMap kept = present.toMap();
        // The loop walks a copy, so removing keys from the target does not disturb it. A key the
        // user first set during the demo is not in kept and goes; the backup entry is spared when
        // both stores are the same object.
        const QVariantMap now = target->snapshot();
        for (auto it = now.constBegin(); it != now.constEnd(); ++it)
            if (!kept.contains(it.key()) && !(target == backup && it.key() == key)) target->remove(it.key());
    }
    // The type checks here and below skip a part that does not have the expected shape, instead of
    // writing converted values.
    if (present.metaType().id() == QMetaType::QVariantMap) {
        const QVariantMap values = present.toMap();
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) target->set(it.key(), it.value());
    }
    const QVariant absent = entry->value(QStringLiteral("absent"));
    // Needed for entries without the whole-domain mark, where the loop above did not run.
    if (absent.metaType().id() == QMetaType::QVariantList) {
        for (const QVariant& name : absent.toList())
            if (name.metaType().id() == QMetaType::QString) target->remove(name.toString());
    }
    // Removed last: if the process ends earlier, the entry is still there and the next restore
    // repeats all the steps with the same result.
    backup->remove(key);
}

DemoMode::SharedFiles DemoMode::SharedFiles::application() {
    return {XdgPaths::appGroupDir(), XdgPaths::orvuDataDir() + QStringLiteral("/demo-backup/shared")};
}

namespace {

// Lists plain files of the top level, hidden ones included. Subfolders are neither backed up nor
// removed, and a missing folder gives an empty list.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// `from` copied to `to` as a whole: written aside, then renamed over it.
bool copyInPlace(const QString& from, const QString& to) {
    const QString aside = to + QStringLiteral(".demo-restore");
    // QFile::copy does not overwrite, so a leftover from an interrupted restore has to go first.
    QFile::remove(aside);
    if (!QFile::copy(from, aside)) return false;
    // QFile::rename does not replace an existing file either. The old one goes only once the full
    // copy lies beside it, and a failed rename returns false, which keeps the backup for another
    // try.
    QFile::remove(to);
    return QFile::rename(aside, to);
}

}  // namespace

void DemoMode::backUpSharedFiles(const SharedFiles& files) {
    // QDir takes an empty path as the working directory, and removeRecursively() below would then
    // delete that.
    if (files.folder.isEmpty() || files.backupFolder.isEmpty()) return;
    QDir backup(files.backupFolder);
    if (QFileInfo::exists(backup.filePath(QString::fromLatin1(kSharedBackupCompleteFile)))) return;
    // A folder without the marker is an unfinished copy and is taken anew from the start.
    backup.removeRecursively();
    if (!QDir().mkpath(files.backupFolder)) {
        qCWarning(logCategory) << "the widgets' files cannot be backed up for the demo run";
        return;
    }
    for (const QString& name : filesIn(files.folder)) {
        if (!QFile::copy(QDir(files.folder).filePath(name), backup.filePath(name))) {
            qCWarning(logCategory) << "the widgets' files cannot be backed up for the demo run";
            // All or nothing: one failed copy drops the whole backup, since a restore deletes the
            // shared files it does not find in it.
            backup.removeRecursively();
            return;
        }
    }
    // Written after the last copy, so its existence proves that the others succeeded; the file
    // itself stays empty.
    QFile marker(backup.filePath(QString::fromLatin1(kSharedBackupCompleteFile)));
    if (!marker.open(QIODevice::WriteOnly) || !marker.flush()) {
        backup.removeRecursively();
        return;
    }
}

void DemoMode::restoreSharedFiles(const SharedFiles& files) {
    if (files.folder.isEmpty() || files.backupFolder.isEmpty()) return;
    QDir backup(files.backupFolder);
    if (!backup.exists()) return;
    const QString marker = QString::fromLatin1(kSharedBackupCompleteFile);
    // Putting back a partial backup would delete the files that were not copied yet, so it is
    // discarded and the shared folder stays as it is.
    if (!QFileInfo::exists(backup.filePath(marker))) {
        backup.removeRecursively();
        return;
    }
    const QDir folder(files.folder);
    // Includes the marker's name, which the copy loop therefore skips. With a.json in the backup
    // and a.json and b.json in the folder, b.json is removed and a.json replaced.
    const QStringList kept = filesIn(files.backupFolder);
    for (const QString& name : filesIn(files.folder))
        if (!kept.contains(name)) QFile::remove(folder.filePath(name));
    // copyInPlace() stands before && so that it runs for each file even after one has failed.
    bool restored = QDir().mkpath(files.folder);
    for (const QString& name : kept)
        if (name != marker) restored = copyInPlace(backup.filePath(name), folder.filePath(name)) && restored;
    // A restore cut short runs again at the next launch.
    if (restored)
        backup.removeRecursively();
    else
        qCWarning(logCategory) << "the widgets' files of before the demo run could not all be put back";
}

void DemoMode::configureAtLaunch(const std::shared_ptr<UserDefaults>& defaults,
                                 const std::shared_ptr<UserDefaults>& backup,
                                 const std::optional<QString>& applicationId, const QuitHook& onQuit,
                                 const SharedFiles& sharedFiles) {
    configureAtLaunch(isEnabled(), defaults, backup, applicationId, onQuit, sharedFiles);
}

void DemoMode::configureAtLaunch(bool demoEnabled, const std::shared_ptr<UserDefaults>& defaults,
                                 const std::shared_ptr<UserDefaults>& backup,
                                 const std::optional<QString>& applicationId, const QuitHook& onQuit,
                                 const SharedFiles& sharedFiles) {
    if (!demoEnabled) {
        // Both calls do nothing without a backup, so an ordinary launch passes through here too.
        // They should come before the preferences are read, or demo values could still be picked
        // up.
        restoreSharedFiles(sharedFiles);
        restorePresentationSettings(defaults, applicationId, backup);
        return;
    }
    backUpSharedFiles(sharedFiles);
    applyPresentationSettings(presentationSettings(), defaults, applicationId, backup);
    // Without a hook the backups simply wait for the next launch outside demo mode. The lambda
    // captures by value: the references end with this call, while the shared pointers keep both
    // stores alive until quit.
    if (onQuit)
        onQuit([defaults, backup, applicationId, sharedFiles] {
            restoreSharedFiles(sharedFiles);
            restorePresentationSettings(defaults, applicationId, backup);
        });
}

void DemoMode::removeLegacyFlag(const std::shared_ptr<UserDefaults>& defaults) {
    const QString key = QString::fromLatin1(kLegacyFlagKey);
    if (defaults->object(key).isValid()) defaults->remove(key);
}

}  // namespace orvu
