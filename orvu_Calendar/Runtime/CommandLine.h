#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <optional>

namespace orvu {

class UserDefaults;

// What a launch was asked to do on its command line:
//
//   orvu [options] [URL | FILE]...
//
// Options: --has-accounts, --background, --action ID, --orvu-demo, --orvu-large-debug-store,
// --orvu-demo-focus-plan, -uiTesting / --uitesting,
// --disable-telemetry-for-testing, --orvu-probe-drive, --orvu-probe-store FILE,
// --help, and the Qt platform options
// (-platform NAME, -style NAME, ...). "--" ends the options. An operand of the
// application's scheme ("orvu://event/...", "orvu:..."), a file URL or a URL
// with an authority ("https://...") is a URL; any other operand, colons and
// all ("meeting:notes.ics"), is a file, made absolute against the working
// directory. The switches keep being
// read where their owners read them (DemoMode, LargeDatasetSeeder, the test-run
// checks); this parse rejects what no one reads and collects the operands.
struct CommandLineOptions {
    bool hasAccountsQuery = false;
    bool showHelp = false;
    // Start without a window (the login's autostart): reminders still come,
    // and a later launch shows the window.
    bool background = false;
    // One of the desktop entry's actions, run by the running Orvu (handed to
    // it over the session bus) or by this launch once its window is up.
    std::optional<QString> action;
    bool demo = false;
    bool largeDebugStore = false;
    bool demoFocusPlan = false;
    bool uiTesting = false;
    bool disableTelemetryForTesting = false;
    // The probe's driven launch (App/ProbeDriver; it reads them itself).
    bool probeDrive = false;
    QString probeStore;
    // URLs and files (as file URLs), in command-line order.
    QList<QUrl> targets;

    bool operator==(const CommandLineOptions&) const = default;
};

struct CommandLineParse {
    std::optional<CommandLineOptions> options;  // absent: `error` says what is wrong
    QString error;
};

// arguments[0] is the program. Pure.
CommandLineParse parseCommandLine(const QStringList& arguments, const QString& workingDirectory);

// The usage text printed for --help and, on standard error, for a bad command line.
QString commandLineUsage();

// The exit status of "--has-accounts": 0 when the stored "accounts" list holds
// at least one entry, else 1.
int hasAccountsExitStatus(const UserDefaults& defaults);

// Exit status of a command line that cannot be run.
inline constexpr int kUsageExitStatus = 2;
// Exit status of a launch that another Orvu keeps from running: it holds the
// store and could not be handed this launch, or a demo was asked for beside it.
inline constexpr int kAlreadyRunningExitStatus = 1;

}  // namespace orvu
