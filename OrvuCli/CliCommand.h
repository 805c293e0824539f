#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <functional>

namespace orvu {

class CliOutput;

// One option of a command, declared by the argument key it carries over the
// bus ("calendarName", "eventID"); its name on the command line is the key
// in kebab case ("--calendar-name", "--event-id").
struct CliOption {
    enum class Kind {
        flag,     // no value; true when given
        text,     // any text
        integer,  // a decimal integer, optionally signed
    };

    QString key;
    Kind kind = Kind::text;
    // What the usage shows for the value ("MINUTES"); ignored for a flag.
    QString valueName;
    QString help;

    // "--" and the key in kebab case.
    QString optionName() const;
};

// The lowerCamelCase key as kebab case: a capital starts a new word and a run
// of capitals is one word ("calendarName" -> "calendar-name", "eventID" ->
// "event-id", "addImmediately" -> "add-immediately").
QString kebabCase(const QString& key);

// What a command line asked of one command, as parsed.
struct CliInvocation {
    QString command;
    bool json = false;
    // The options given, by key: a flag as true, an integer as qint64, text
    // as text.
    QVariantMap arguments;
    // The command's own flags that are not bus arguments (`--notify`).
    QStringList localFlags;
    // The values of the command's own options that are not bus arguments
    // (`--render`), by key, typed as `arguments`.
    QVariantMap localValues;
    // The text after the options or after "--", when the command takes one.
    QStringList positionals;

    bool hasLocalFlag(const QString& name) const { return localFlags.contains(name); }
    QString localText(const QString& key) const { return localValues.value(key).toString(); }
};

// One command of orvu-cli: its name, one line of help, its options and, when
// it takes one, its positional text, and what it does. `run` returns the exit
// status (0 done, 1 failed) and writes through the output it is given.
struct CliCommand {
    QString name;
    QString summary;
    QList<CliOption> options;
    // Flags handled by orvu-cli itself, with their help ("notify").
    QMap<QString, QString> localFlags;
    // Options with a value handled by orvu-cli itself, never sent to Orvu
    // ("render" for `--render PNG`).
    QList<CliOption> localOptions;
    // Empty: the command takes no positional text.
    QString positionalName;
    bool positionalRequired = false;
    // The positional text may be given more than once (identifiers).
    bool positionalRepeats = false;
    std::function<int(const CliInvocation&, CliOutput&)> run;
};

}  // namespace orvu
