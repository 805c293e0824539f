/*
 * Turns an argument list into an exit status. The parser classifies the arguments against the
 * runner's command list; help, version and usage mistakes are answered here, and only a run result
 * reaches a command's own function. Both usage texts are built from the commands' declarations, so
 * a newly declared option appears in the help without a change here.
 */
#include "OrvuCli/CliRunner.h"

#include <cstdio>

#include "OrvuCli/CliOutput.h"
#include "OrvuCli/CliParser.h"

namespace orvu {

namespace {

// "  NAME   help" lines, the help aligned in one column.
QString table(const QList<std::pair<QString, QString>>& rows) {
    // With the names "today" and "calendars" the width is 9. Names are padded to 12 characters
    // after the two-space indent, so each help text starts after 14.
    qsizetype width = 0;
    for (const auto& row : rows) width = std::max(width, row.first.size());
    QString text;
    for (const auto& [name, help] : rows)
        text += QStringLiteral("  ") + name.leftJustified(width + 3) + help + u'\n';
    return text;
}

// Writes UTF-8 whatever the locale, and flushes at once so that the text does not wait in the
// stream's buffer.
void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

}  // namespace

CliRunner::CliRunner(QList<CliCommand> commands, QString version)
    : m_commands(std::move(commands)), m_version(std::move(version)) {}

QString CliRunner::usage() const {
    QList<std::pair<QString, QString>> commands;
    for (const CliCommand& command : m_commands) commands.append({command.name, command.summary});
    // The synopsis is the command line's own syntax, the same in every language.
    QString text = cliText("Usage: %1").arg(QStringLiteral("orvu-cli [--json] COMMAND [OPTIONS]")) +
                   QStringLiteral("\n\n");
    // With no commands the heading is left out too, rather than standing over an empty list.
    if (!commands.isEmpty()) text += cliText("Commands:") + u'\n' + table(commands) + u'\n';
    text +=
        cliText("Options:") + u'\n' +
        table({{QStringLiteral("--json"), cliText("Print results as JSON, failures as a JSON error object")},
               {QStringLiteral("-h, --help"), cliText("Show this help; COMMAND --help shows a command's")},
               {QStringLiteral("--version"), cliText("Show the version")},
               {QStringLiteral("--"), cliText("End the options")}}) +
        u'\n' + cliText("Exit status: 0 done, 1 failed (also when Orvu is not running), 2 bad usage.") +
        u'\n';
    return text;
}

QString CliRunner::usage(const CliCommand& command) const {
    QString synopsis = QStringLiteral("orvu-cli [--json] ") + command.name + QStringLiteral(" [OPTIONS]");
    // Brackets mark what may be omitted. For events, whose ID is optional and repeats, the
    // synopsis ends in "[[--] ID…]"; a required text would give "[--] ID…".
    if (!command.positionalName.isEmpty()) {
        const QString text =
            command.positionalName + (command.positionalRepeats ? QStringLiteral("\u2026") : QString());
        synopsis += command.positionalRequired ? QString(QStringLiteral(" [--] ") + text)
                                               : QString(QStringLiteral(" [[--] ") + text + u']');
    }
    QList<std::pair<QString, QString>> options;
    // The two option lists are shown as one, shared options before local ones; pointers spare
    // copying the lists.
    for (const QList<CliOption>* list : {&command.options, &command.localOptions}) {
        for (const CliOption& option : *list) {
            QString name = option.optionName();
            // A flag takes no value, so only the other kinds show a value name, as in "--at TIME".
            if (option.kind != CliOption::Kind::flag) name += u' ' + option.valueName;
            options.append({name, option.help});
        }
    }
    // Local flags are kept apart as name and help pairs without dashes, so the dashes are added
    // here.
    for (auto it = command.localFlags.cbegin(); it != command.localFlags.cend(); ++it)
        options.append({QStringLiteral("--") + it.key(), it.value()});
    options.append({QStringLiteral("-h, --help"), cliText("Show this help")});
    return cliText("Usage: %1").arg(synopsis) + u'\n' + command.summary + QStringLiteral("\n\n") +
           cliText("Options:") + u'\n' + table(options);
}

int CliRunner::run(const QStringList& arguments) const {
    const CliParser::Result parsed = CliParser::parse(arguments, m_commands);
    switch (parsed.kind) {
        case CliParser::Result::Kind::globalHelp:
            print(stdout, usage());
            return 0;
        case CliParser::Result::Kind::version:
            print(stdout, QStringLiteral("orvu-cli ") + m_version + u'\n');
            return 0;
        case CliParser::Result::Kind::commandHelp:
            // The parser sets the command for this kind and for run, which is why neither case
            // checks the pointer.
            print(stdout, usage(*parsed.command));
            return 0;
        case CliParser::Result::Kind::usageError:
            // With --json, the usage text is withheld so that a script reads one error object. The
            // status is 2 whatever fail() returns.
            if (parsed.invocation.json) {
                CliOutput(true).fail(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"), parsed.error);
            } else {
                print(stderr, QStringLiteral("orvu-cli: ") + parsed.error + QStringLiteral("\n\n") +
                                  (parsed.command ? usage(*parsed.command) : usage()));
            }
            return 2;
        case CliParser::Result::Kind::run:
            break;
    }
    CliOutput output(parsed.invocation.json);
    // A command without a run function counts as failed instead of being called.
    return parsed.command->run ? parsed.command->run(parsed.invocation, output) : 1;
}

}  // namespace orvu
