#pragma once

#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class Clock;
class UserDefaults;

// Demo mode: the application runs as a made-up user (Wren Halloway, three
// Google accounts), on a frozen clock (Thursday 1 April 2027, 09:41 in
// Warsaw) and with fixed display preferences, for presentations and
// screenshots. The user's own display preferences are backed up before the
// demo values are written and put back when the demo run quits, or at the
// next normal launch when it did not quit normally.
//
// All members are static. The decision, the reference date and the people
// are computed once per process and may be read from any thread. Nothing
// here reads the wall clock: in demo mode the application injects
// makeClock()'s clock wherever it injects a clock.
//
//   const bool demo = DemoMode::isEnabled();
//   std::shared_ptr<Clock> clock = DemoMode::makeClock(makeSystemClock(), demo);
//   DemoMode::configureAtLaunch(UserDefaults::standard(),
//                               DemoMode::demoDefaults(UserDefaults::standard()),
//                               QStringLiteral("app.quillet.orvu"), onAboutToQuit);
class DemoMode {
public:
    DemoMode() = delete;

    // One demo account or demo person.
    struct AccountProfile {
        QString email;            // lower-case, at kMailDomain
        QString displayName;      // the account's label or the person's full name
        QString avatarAssetName;  // an image bundled with this library (see DemoAvatars)
        // A portrait address on a public avatar service, kept for completeness;
        // demo mode never fetches it (the bundled image always exists).
        QString avatarSourceURL;
        bool operator==(const AccountProfile&) const = default;
    };

    // One entry of the demo contact list.
    struct Contact {
        QString name;
        QString email;
        bool operator==(const Contact&) const = default;
    };

    // The demo addresses live under a reserved domain (RFC 2606), so no demo
    // message or invitation can reach anyone.
    static constexpr const char* kMailDomain = "wrenhalloway.example";
    // The host of avatarSourceURL; reserved as well.
    static constexpr const char* kAvatarHost = "portraits.example";

    static constexpr const char* kLaunchArgument = "--orvu-demo";
    static constexpr const char* kEnvironmentVariable = "ORVU_DEMO_MODE";
    // The preferences suite that holds the presentation backup.
    static constexpr const char* kDemoSuiteName = "app.quillet.orvu.demo";
    static constexpr const char* kBackupKeyPrefix = "presentationBackup.";
    // In a backup entry: it holds the whole domain, not only the presentation keys.
    static constexpr const char* kWholeDomainKey = "wholeDomain";
    // The obsolete standard-defaults key that removeLegacyFlag() clears.
    static constexpr const char* kLegacyFlagKey = "demoMode";
    // In-process notifications (NotificationCenter::defaultCenter(), any
    // sender, no user info) after which the application rebuilds its accounts
    // and reopens its store. Nothing in the application posts them.
    static constexpr const char* kEnterDemoModeNotification = "orvu.enterDemoMode";
    static constexpr const char* kExitDemoModeNotification = "orvu.exitDemoMode";

    // ---- The launch decision ------------------------------------------------

    // Demo mode is on when the build is a demo build, or the environment has
    // ORVU_DEMO_MODE equal to exactly "1", or one argument is exactly
    // "--orvu-demo". Pure; arguments[0] (the program) takes part like any other.
    static bool decide(const QStringList& arguments, const QProcessEnvironment& environment, bool buildFlag);
    // decide() over this process's arguments (the application's when a
    // QCoreApplication exists, else the command line the process was started
    // with), its environment and the demo-build flag, taken on the first call
    // and fixed for the life of the process. Any thread.
    static bool isEnabled();
    // The decision of a program beside the app that reads its widget files
    // (the command line, the desktop widgets): demo mode when its own launch
    // says so (isEnabled()), or else when `widgetFilesAreDemo` answers that
    // the files it reads are a demo run's, whose days and instants are the
    // demo's, so that the program answers for the demo's day beside a demo
    // run. Taken on the first call and fixed for the life of the process;
    // `widgetFilesAreDemo` is asked at most once. Any thread.
    static bool isEnabledForWidgetFiles(const std::function<bool()>& widgetFilesAreDemo);
    // The zone demo mode's clock times are read in (Europe/Warsaw), made
    // this process's zone through the TZ variable: call before anything
    // reads the zone.
    static void useDemoTimeZone();

    // ---- The demo clock -----------------------------------------------------

    // 1 April 2027, 09:41:00 in Europe/Warsaw (07:41 UTC), built once from
    // calendar fields with the Gregorian calendar of that zone.
    static Date referenceDate();
    // The clock the application injects: in demo mode a DemoClock over
    // `systemClock` (wall time frozen at referenceDate(), real monotonic time,
    // sleeps and timers), else `systemClock` itself.
    static std::shared_ptr<Clock> makeClock(std::shared_ptr<Clock> systemClock, bool demoEnabled);

    // ---- The demo people ----------------------------------------------------

    // The demo user's three accounts: work (the primary one everywhere),
    // personal and family. Their labels are localised once, on first read.
    static const std::vector<AccountProfile>& accountProfiles();
    // The four colleagues: Tobias Grell, Ines Varga, Caspar Lindell, Bastian Kerr.
    static const std::vector<AccountProfile>& peopleProfiles();
    // accountProfiles() followed by peopleProfiles().
    static const std::vector<AccountProfile>& allProfiles();
    // The colleagues (name, address), then Greta Solberg and Piet Lomax.
    static const std::vector<Contact>& contacts();
    // The first account's address: the account with Zoom and Teams connections.
    static QString primaryAccountEmail();
    // The first profile whose address equals `email` ignoring case.
    static std::optional<AccountProfile> profile(const QString& email);

    // ---- Presentation settings ----------------------------------------------

    // The 28 display preferences of a demo run (texts, integers and Booleans;
    // an empty text stays an empty text), keyed by preference key.
    static const QVariantMap& presentationSettings();
    // "presentationBackup." followed by the application id (nothing when absent).
    static QString backupKey(const std::optional<QString>& applicationId);

    // The store of the presentation backup: the "app.quillet.orvu.demo" suite
    // (under $XDG_CONFIG_HOME/orvu/) when its file can be written, else
    // `standard`, which then holds the backup under the same key.
    static std::shared_ptr<UserDefaults> demoDefaults(std::shared_ptr<UserDefaults> standard);

    // Backs up `target` into `backup` under backupKey(applicationId): every
    // key that is set, with its value, under "present" (the whole domain, so
    // that whatever the demo run writes goes back: the presentation keys, an
    // alias, any setting the user changes), the presentation keys without a
    // value under "absent", and "wholeDomain" true; without an application id
    // nothing can be read, so every presentation key is "absent". Then writes
    // `settings` into `target`. A backup already stored under that key is an earlier demo
    // run's that never restored: it holds the user's real values and is kept
    // as it is. Every write is on disk before the next begins, so a process
    // killed part way leaves the backup in place of anything it overwrote.
    static void applyPresentationSettings(const QVariantMap& settings,
                                          const std::shared_ptr<UserDefaults>& target,
                                          const std::optional<QString>& applicationId,
                                          const std::shared_ptr<UserDefaults>& backup);
    // Puts the backed-up values back into `target` and removes the keys that
    // had none (with a whole-domain backup, every key not in it), then
    // removes the backup entry (last, so a restore cut short runs again at
    // the next launch). No backup: nothing happens.
    static void restorePresentationSettings(const std::shared_ptr<UserDefaults>& target,
                                            const std::optional<QString>& applicationId,
                                            const std::shared_ptr<UserDefaults>& backup);

    // The widgets' files a demo run writes its own into (the app-group
    // folder, which the desktop widgets and orvu-cli read) and where the
    // user's files wait meanwhile. Empty folders: no file is touched.
    struct SharedFiles {
        QString folder;
        QString backupFolder;
        // The application's: XdgPaths::appGroupDir() and <orvuDataDir>/demo-backup/shared.
        static SharedFiles application();
    };
    static constexpr const char* kSharedBackupCompleteFile = ".complete";

    // Copies every file of `files.folder` into `files.backupFolder`, the
    // marker kSharedBackupCompleteFile last. A complete backup already there
    // is an earlier demo run's that never restored, holding the user's
    // files: it is kept. A copy that fails leaves no backup (and the run
    // writes over the user's files only as it always did).
    static void backUpSharedFiles(const SharedFiles& files);
    // With a complete backup: removes every file of the folder, puts the
    // backed-up ones back (each written aside and renamed into place) and
    // removes the backup, last. A backup cut short is removed (the run had
    // not written yet). No backup: nothing happens.
    static void restoreSharedFiles(const SharedFiles& files);

    // Receives the restore that must run when the application quits normally;
    // the application connects it to QCoreApplication::aboutToQuit.
    using QuitHook = std::function<void(std::function<void()> onQuit)>;

    // Called once by the application's start-up, on the main thread, before
    // anything reads a preference or writes a widget file. Not in demo mode:
    // restores what a demo run left behind, its preferences and the widgets'
    // files (nothing when there is no backup). In demo mode: backs up the
    // widgets' files, applies the presentation settings and hands the
    // matching restore of both to `onQuit`. The first form decides with
    // isEnabled().
    static void configureAtLaunch(const std::shared_ptr<UserDefaults>& defaults,
                                  const std::shared_ptr<UserDefaults>& backup,
                                  const std::optional<QString>& applicationId, const QuitHook& onQuit,
                                  const SharedFiles& sharedFiles = {});
    static void configureAtLaunch(bool demoEnabled, const std::shared_ptr<UserDefaults>& defaults,
                                  const std::shared_ptr<UserDefaults>& backup,
                                  const std::optional<QString>& applicationId, const QuitHook& onQuit,
                                  const SharedFiles& sharedFiles = {});

    // Removes the obsolete "demoMode" key from `defaults` when it holds a value.
    static void removeLegacyFlag(const std::shared_ptr<UserDefaults>& defaults);
};

}  // namespace orvu
