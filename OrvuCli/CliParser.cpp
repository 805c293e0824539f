/*
 * Turns the raw argument list into a Result: a command to run, a help or version request, or a
 * usage error. The outer parse reads what stands before the command's name, then hands everything
 * after it to parseCommand along with the JSON choice made so far. The first mistake or help
 * request met ends the parse, so later arguments are not looked at.
 */
#include "OrvuCli/CliParser.h"

#include "OrvuCli/CliOutput.h"

namespace orvu {

namespace {

using Result = CliParser::Result;

// The command stays null for mistakes made before a command was recognised.
Result usageError(QString error, const CliCommand* command = nullptr, bool json = false) {
    Result result;
    result.kind = Result::Kind::usageError;
    result.invocation.json = json;
    result.error = std::move(error);
    result.command = command;
    return result;
}

const CliOption* optionNamed(const QList<CliOption>& options, const QString& name) {
    for (const CliOption& option : options)
        if (option.optionName() == name) return &option;
    return nullptr;
}

// toLongLong fails on text outside the 64-bit range, and the further tests refuse "+5" and " 5",
// which it would accept. "-5" passes.
bool isInteger(const QString& text) {
    bool ok = false;
    text.toLongLong(&ok);
    return ok && !text.startsWith(u'+') && !text.contains(u' ');
}

// The options, flags and text after the command's name.
Result parseCommand(const CliCommand& command, const QStringList& rest, bool json) {
    Result result;
    result.kind = Result::Kind::run;
    // Points into the caller's command list, which must outlive the result.
    result.command = &command;
    CliInvocation& invocation = result.invocation;
    invocation.command = command.name;
    invocation.json = json;

    bool optionsEnded = false;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QString& argument = rest.at(i);
        // A lone "-" counts as text, and so does everything after "--", even if it looks like an
        // option.
        if (optionsEnded || !argument.startsWith(u'-') || argument == u"-") {
            invocation.positionals.append(argument);
            continue;
        }
        if (argument == u"--") {
            optionsEnded = true;
            continue;
        }
        // Returns a new Result, dropping the arguments gathered so far.
        if (argument == u"--help" || argument == u"-h") {
            Result help;
            help.kind = Result::Kind::commandHelp;
            help.command = &command;
            return help;
        }
        // Accepted after the command's name too, but an error found earlier in the list is still
        // reported without JSON.
        if (argument == u"--json") {
            invocation.json = true;
            continue;
        }
        if (!argument.startsWith(u"--"))
            return usageError(cliText("unknown option \u2018%1\u2019").arg(argument), &command,
                              invocation.json);

        // Only the first "=" splits: "--title=a=b" gives the name "--title" and the value "a=b".
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = equals < 0 ? argument : argument.left(equals);
        const QString bare = name.mid(2);
        // Local flags are matched by their literal name, not through kebabCase, and come before
        // the declared options. Repeating one is harmless, unlike repeating an option.
        if (command.localFlags.contains(bare)) {
            if (equals >= 0)
                return usageError(QStringLiteral("%1 takes no value").arg(name), &command, invocation.json);
            if (!invocation.localFlags.contains(bare)) invocation.localFlags.append(bare);
            continue;
        }
        const CliOption* option = optionNamed(command.options, name);
        const bool local = !option;
        // The command's bus options win over local ones of the same name; which list matched
        // decides the map the value goes into.
        if (local) option = optionNamed(command.localOptions, name);
        if (!option)
            return usageError(cliText("unknown option \u2018%1\u2019").arg(name), &command, invocation.json);
        QVariantMap& values = local ? invocation.localValues : invocation.arguments;
        if (values.contains(option->key))
            return usageError(QStringLiteral("%1 is given twice").arg(name), &command, invocation.json);
        if (option->kind == CliOption::Kind::flag) {
            if (equals >= 0)
                return usageError(QStringLiteral("%1 takes no value").arg(name), &command, invocation.json);
            values.insert(option->key, true);
            continue;
        }
        QString value;
        // An empty value after "=" is kept for a text option, while an integer option refuses it
        // below.
        if (equals >= 0) {
            value = argument.mid(equals + 1);
        } else {
            if (i + 1 >= rest.size())
                return usageError(QStringLiteral("%1 needs a value").arg(name), &command, invocation.json);
            // The next argument is taken whatever it looks like, so "--minutes -5" reads -5; the
            // increment keeps the loop from reading it again.
            value = rest.at(++i);
        }
        if (option->kind == CliOption::Kind::integer) {
            if (!isInteger(value))
                return usageError(
                    QStringLiteral("%1 needs a whole number, not \u2018%2\u2019").arg(name, value), &command,
                    invocation.json);
            values.insert(option->key, value.toLongLong());
        } else {
            values.insert(option->key, value);
        }
    }

    // The text can only be judged once the loop has gathered it all, so an option mistake is
    // reported before a wrong number of texts.
    if (command.positionalName.isEmpty() && !invocation.positionals.isEmpty())
        return usageError(QStringLiteral("%1 takes no text (\u2018%2\u2019)")
                              .arg(command.name, invocation.positionals.first()),
                          &command, invocation.json);
    if (invocation.positionals.size() > 1 && !command.positionalRepeats)
        return usageError(
            QStringLiteral("%1 takes one %2; put it in quotes").arg(command.name, command.positionalName),
            &command, invocation.json);
    if (command.positionalRequired && invocation.positionals.isEmpty())
        return usageError(QStringLiteral("%1 needs its %2").arg(command.name, command.positionalName),
                          &command, invocation.json);
    return result;
}

}  // namespace

// Each pass either consumes a "--json" or returns, so the first argument that is not an option is
// taken as the command's name.
CliParser::Result CliParser::parse(const QStringList& arguments, const QList<CliCommand>& commands) {
    bool json = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == u"--help" || argument == u"-h") {
            Result result;
            result.kind = Result::Kind::globalHelp;
            return result;
        }
        if (argument == u"--version") {
            Result result;
            result.kind = Result::Kind::version;
            return result;
        }
        if (argument == u"--json") {
            json = true;
            continue;
        }
        qsizetype commandIndex = i;
        // After "--" the next argument is the command's name even if it starts with a dash. This
        // "--" is used up here, so options after the name are still parsed.
        if (argument == u"--") {
            if (i + 1 >= arguments.size()) return usageError(cliText("no command given"), nullptr, json);
            commandIndex = i + 1;
        } else if (argument.startsWith(u'-')) {
            // Cuts the value off, so "--foo=1" is reported as "--foo".
            return usageError(cliText("unknown option \u2018%1\u2019").arg(argument.section(u'=', 0, 0)),
                              nullptr, json);
        }
        const QString& name = arguments.at(commandIndex);
        for (const CliCommand& command : commands)
            if (command.name == name) return parseCommand(command, arguments.mid(commandIndex + 1), json);
        return usageError(cliText("unknown command \u2018%1\u2019").arg(name), nullptr, json);
    }
    return usageError(cliText("no command given"), nullptr, json);
}

}  // namespace orvu
