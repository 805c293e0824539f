/*
 * Turns the argument list into either filled options or an error text, in one pass from left to
 * right. Switches set fields, options with a value also consume the next argument, and operands
 * become URLs; the first problem ends the parse and discards what was collected. The one rule that
 * needs the whole line, --action against operands, is checked after the loop. The usage text and
 * the account exit status are separate helpers that do not depend on a parse.
 */
#include "orvu_Calendar/Runtime/CommandLine.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>

#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

namespace {

// Qt's own command-line options, which QApplication consumes; the ones that
// take a value take the next argument too.
const QStringList& qtOptionsWithValue() {
    static const QStringList options = {
        QStringLiteral("-platform"),        QStringLiteral("-platformpluginpath"),
        QStringLiteral("-platformtheme"),   QStringLiteral("-plugin"),
        QStringLiteral("-style"),           QStringLiteral("-stylesheet"),
        QStringLiteral("-qwindowgeometry"), QStringLiteral("-qwindowicon"),
        QStringLiteral("-qwindowtitle"),    QStringLiteral("-display"),
        QStringLiteral("-geometry"),        QStringLiteral("-session"),
    };
    return options;
}

// Listed so that the parse accepts them; they set nothing in the options.
const QStringList& qtFlags() {
    static const QStringList flags = {QStringLiteral("-reverse"), QStringLiteral("-widgetcount"),
                                      QStringLiteral("-nograb"), QStringLiteral("-dograb")};
    return flags;
}

// An operand that is a link: one of the application's own scheme ("orvu:"),
// a file URL ("file:"), or a URL with an authority ("https://..."). Any other
// text with a colon ("meeting:notes.ics", "a:b.ics") is a file name.
bool looksLikeURL(const QString& operand) {
    static const QRegularExpression own(QStringLiteral("^(orvu|file):"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression withAuthority(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+://"));
    return own.match(operand).hasMatch() || withAuthority.match(operand).hasMatch();
}

}  // namespace

CommandLineParse parseCommandLine(const QStringList& arguments, const QString& workingDirectory) {
    CommandLineOptions options;
    const QDir base(workingDirectory);
    bool optionsEnded = false;
    // Starts at 1 because the first argument is the program.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // A lone "-" is too short to be an option and becomes a file of that name. After "--"
        // everything is an operand, so "-x.ics" can be opened, and a second "--" is a file name
        // too.
        if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            if (argument == QLatin1String("--")) {
                optionsEnded = true;
            } else if (argument == QLatin1String("--has-accounts")) {
                options.hasAccountsQuery = true;
            } else if (argument == QLatin1String("--background")) {
                options.background = true;
            } else if (argument == QLatin1String("--action")) {
                // The next argument is the value whatever it looks like, even with a leading dash.
                // The name is not checked against the known actions here, and a repeated --action
                // keeps the last one.
                if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty())
                    return {std::nullopt, QStringLiteral("option %1 needs a value").arg(argument)};
                options.action = arguments.at(++i);
            } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
                options.showHelp = true;
            } else if (argument == QLatin1String("--orvu-demo")) {
                options.demo = true;
            } else if (argument == QLatin1String("--orvu-large-debug-store")) {
                options.largeDebugStore = true;
            } else if (argument == QLatin1String("--orvu-demo-focus-plan")) {
                options.demoFocusPlan = true;
            } else if (argument == QLatin1String("-uiTesting") || argument == QLatin1String("--uitesting")) {
                options.uiTesting = true;
            } else if (argument == QLatin1String("--disable-telemetry-for-testing")) {
                options.disableTelemetryForTesting = true;
            } else if (argument == QLatin1String("--orvu-probe-drive")) {
                options.probeDrive = true;
            } else if (argument == QLatin1String("--orvu-probe-store")) {
                // Only a missing value is refused here; unlike for --action, an empty one is
                // accepted.
                if (i + 1 >= arguments.size())
                    return {std::nullopt, QStringLiteral("option %1 needs a value").arg(argument)};
                options.probeStore = arguments.at(++i);
            } else if (qtFlags().contains(argument)) {
            } else if (qtOptionsWithValue().contains(argument)) {
                if (i + 1 >= arguments.size())
                    return {std::nullopt, QStringLiteral("option %1 needs a value").arg(argument)};
                // Skips the value, so that in "-platform offscreen" the second word is not taken
                // for a file.
                ++i;
            } else {
                return {std::nullopt, QStringLiteral("unknown option %1").arg(argument)};
            }
            continue;
        }
        // An empty operand would otherwise resolve to the working directory itself.
        if (argument.isEmpty()) return {std::nullopt, QStringLiteral("an empty operand")};
        if (looksLikeURL(argument)) {
            // Strict mode reports a malformed URL as an error, where the tolerant mode would try
            // to repair it.
            const QUrl url(argument, QUrl::StrictMode);
            if (!url.isValid()) return {std::nullopt, QStringLiteral("not a valid URL: %1").arg(argument)};
            options.targets.append(url);
        } else {
            // "../notes.ics" in /home/u/docs becomes the file URL of /home/u/notes.ics; an
            // absolute path ignores the base. fromLocalFile() keeps characters such as "#" as part
            // of the path. Whether the file exists is not looked at.
            options.targets.append(QUrl::fromLocalFile(QDir::cleanPath(base.absoluteFilePath(argument))));
        }
    }
    // Checked after the loop so that the order does not matter: the operand may come before or
    // after --action.
    if (options.action && !options.targets.isEmpty())
        return {std::nullopt, QStringLiteral("option --action takes no URL or file")};
    return {options, QString()};
}

// Not derived from the parser: an option added there has to be added here by hand to be shown. The
// testing and probe switches are accepted but not listed.
QString commandLineUsage() {
    return QStringLiteral(
        "Usage: orvu [options] [URL | FILE]...\n"
        "Open Orvu, or hand URLs (orvu://...) and calendar files (.ics) to the\n"
        "running Orvu.\n"
        "\n"
        "Options:\n"
        "  --has-accounts     exit 0 when a Google account is connected, else 1\n"
        "  --background       start without a window; reminders still arrive\n"
        "  --action ACTION    run one of the launcher's actions: new-event,\n"
        "                     sync-now, settings or quick-add\n"
        "  --orvu-demo        run with made-up demo data\n"
        "  --help             show this text\n");
}

// Follows the shell's convention, where 0 means yes; a missing list and an empty one both give 1.
int hasAccountsExitStatus(const UserDefaults& defaults) {
    const std::optional<QVariantList> accounts = defaults.array(QStringLiteral("accounts"));
    return accounts && !accounts->isEmpty() ? 0 : 1;
}

}  // namespace orvu
