#include "OrvuCli/OrvuCliCommands.h"

#include <QtCore/QRegularExpression>
#include <QtDBus/QDBusMetaType>
#include <nlohmann/json.hpp>

#include "OrvuCli/CliNotifier.h"
#include "OrvuCli/CliOfflineAnswers.h"
#include "OrvuCli/CliOutput.h"
#include "OrvuCli/CliReadCommands.h"
#include "OrvuCli/CliSnippetImage.h"
#include "OrvuCli/OrvuBusClient.h"
#include "OrvuDesktop/Bus/BusArgumentConversion.h"
#include "OrvuDesktop/Bus/BusInterfaceTables.h"
#include "OrvuFoundation/Async/Clock.h"

namespace orvu {

namespace {

const QString kNotify = QStringLiteral("notify");

// The answer for a person: the "dialog" of a JSON object, else the text.
QString readableAnswer(const nlohmann::json& value, const QString& text) {
    if (value.is_object()) {
        const auto dialog = value.find("dialog");
        if (dialog != value.end() && dialog->is_string())
            return QString::fromStdString(dialog->get<std::string>());
    }
    return text;
}

const QString kYes = QStringLiteral("yes");

// How a command's command line becomes its method's a{sv}, beyond one option
// per key: the key its text goes to, options named otherwise than their key,
// and the short names some keys also answer to.
struct BusCommandShape {
    QString positionalKey;
    // option key -> bus key ("minutes" -> "durationMinutes")
    QList<std::pair<QString, QString>> renamed;
    // the short name's key -> bus key ("title" -> "eventTitle"), a local option
    QList<std::pair<QString, QString>> aliases;
    // --guest, --repeat, --interval, --on, --count, --until and --location
    // fill the guests, repeat rule and place forms.
    bool eventForms = false;
};

const BusMethodSpec* methodSpec(const CliBusMethod& method) {
    for (const BusInterfaceSpec* interface : bus::automationInterfaces())
        if (interface->name == method.interface) return interface->method(method.method);
    return nullptr;
}

// The guests of --guest, or the mistake that keeps them from being sent.
struct Guests {
    QList<QVariantMap> forms;
    QString mistake;
};

// The entries of a guest list: split at "," and ";" outside angle brackets,
// so "Eve <e@x.example>, Mallory <m@x.example>" is two guests.
QStringList guestEntries(const QString& text) {
    QStringList entries;
    QString entry;
    bool inAddress = false;
    for (const QChar c : text) {
        if (c == u'<') inAddress = true;
        if (c == u'>') inAddress = false;
        if (!inAddress && (c == u',' || c == u';')) {
            entries.append(entry);
            entry.clear();
            continue;
        }
        entry += c;
    }
    entries.append(entry);
    return entries;
}

// "Ann <ann@b.example>" or "ann@b.example", several joined by "," or ";".
// Each entry is one guest with one address: a name that still holds an angle
// bracket (two addresses without a comma between them, say) or an entry
// without an address is a mistake rather than a guest made of the rest.
Guests guestForms(const QString& text) {
    static const QRegularExpression named(QStringLiteral("^(.*?)\\s*<([^<>]*)>$"));
    Guests guests;
    for (const QString& entry : guestEntries(text)) {
        const QString guest = entry.trimmed();
        if (guest.isEmpty()) continue;
        QString name;
        QString address = guest;
        if (const QRegularExpressionMatch match = named.match(guest); match.hasMatch()) {
            name = match.captured(1).trimmed();
            address = match.captured(2).trimmed();
        }
        if (name.contains(u'<') || name.contains(u'>') || address.contains(u'<') || address.contains(u'>')) {
            guests.mistake =
                QStringLiteral("--guest: \u2018%1\u2019 is not one guest; join guests with \u2018,\u2019")
                    .arg(guest);
            return guests;
        }
        if (!address.contains(u'@')) {
            guests.mistake = QStringLiteral("--guest: \u2018%1\u2019 has no e-mail address").arg(guest);
            return guests;
        }
        QVariantMap form;
        if (!name.isEmpty()) form.insert(QStringLiteral("name"), name);
        form.insert(QStringLiteral("handles"), QStringList{address});
        guests.forms.append(form);
    }
    return guests;
}

// The a{sv} of one run, or the usage mistake that keeps it from running.
struct BusCall {
    QVariantMap arguments;
    QString mistake;
};

BusCall busArguments(const CliInvocation& invocation, const BusCommandShape& shape) {
    BusCall call;
    call.arguments = invocation.arguments;
    for (const auto& [option, key] : shape.renamed)
        if (call.arguments.contains(option)) call.arguments.insert(key, call.arguments.take(option));
    for (const auto& [alias, key] : shape.aliases) {
        if (!invocation.localValues.contains(alias)) continue;
        if (call.arguments.contains(key)) {
            call.mistake = QStringLiteral("--%1 and %2 name the same thing; give one")
                               .arg(alias, CliOption{key, CliOption::Kind::text, {}, {}}.optionName());
            return call;
        }
        call.arguments.insert(key, invocation.localValues.value(alias));
    }
    if (!shape.positionalKey.isEmpty() && !invocation.positionals.isEmpty()) {
        if (call.arguments.contains(shape.positionalKey)) {
            call.mistake =
                QStringLiteral("%1 is given twice")
                    .arg(CliOption{shape.positionalKey, CliOption::Kind::text, {}, {}}.optionName());
            return call;
        }
        call.arguments.insert(shape.positionalKey, invocation.positionals.first());
    }
    if (shape.eventForms) {
        const QVariantMap& local = invocation.localValues;
        if (local.contains(QStringLiteral("guest"))) {
            const Guests guests = guestForms(local.value(QStringLiteral("guest")).toString());
            if (!guests.mistake.isEmpty()) {
                call.mistake = guests.mistake;
                return call;
            }
            call.arguments.insert(QStringLiteral("attendees"), QVariant::fromValue(guests.forms));
        }
        if (local.contains(QStringLiteral("location")))
            call.arguments.insert(
                QStringLiteral("location"),
                QVariantMap{{QStringLiteral("address"), local.value(QStringLiteral("location"))}});
        const bool repeats = local.contains(QStringLiteral("repeat"));
        QVariantMap rule;
        if (repeats) rule.insert(QStringLiteral("frequency"), local.value(QStringLiteral("repeat")));
        for (const char* name : {"interval", "count", "until"})
            if (local.contains(QString::fromLatin1(name)))
                rule.insert(QString::fromLatin1(name), local.value(QString::fromLatin1(name)));
        if (local.contains(QStringLiteral("on")))
            rule.insert(
                QStringLiteral("weekdays"),
                local.value(QStringLiteral("on")).toString().toUpper().split(u',', Qt::SkipEmptyParts));
        if (!rule.isEmpty() && !repeats) {
            call.mistake = QStringLiteral("--interval, --on, --count and --until need --repeat");
            return call;
        }
        if (repeats) call.arguments.insert(QStringLiteral("recurrence"), rule);
        // The assistant asks whether the event lasts all day; a timed one unless told.
        if (!call.arguments.contains(QStringLiteral("isAllDay")))
            call.arguments.insert(QStringLiteral("isAllDay"), false);
    }
    return call;
}

// The command-line name of the option a bus key came from: the name given
// (an option, its short name or the positional text), else the short name.
// Forms come from their own options: guests from --guest, places from
// --location, a repeat rule's keys from --repeat, --interval, --count, --until
// and --on.
QString optionForKey(const QString& path, const CliInvocation& invocation, const BusCommandShape& shape) {
    qsizetype end = 0;
    while (end < path.size() && path.at(end) != u'.' && path.at(end) != u'[') ++end;
    const QString key = path.left(end);
    if (key == QLatin1String("attendees")) return QStringLiteral("--guest");
    if (key == QLatin1String("location") && shape.eventForms) return QStringLiteral("--location");
    if (key == QLatin1String("recurrence")) {
        const QString inner = path.mid(key.size() + 1);
        if (inner == QLatin1String("interval")) return QStringLiteral("--interval");
        if (inner == QLatin1String("count")) return QStringLiteral("--count");
        if (inner == QLatin1String("until")) return QStringLiteral("--until");
        if (inner == QLatin1String("weekdays")) return QStringLiteral("--on");
        return QStringLiteral("--repeat");
    }
    if (key == shape.positionalKey && !invocation.positionals.isEmpty() &&
        !invocation.arguments.contains(key))
        return kebabCase(key).toUpper();
    for (const auto& [alias, busKey] : shape.aliases)
        if (busKey == key && invocation.localValues.contains(alias)) return QStringLiteral("--") + alias;
    for (const auto& [option, busKey] : shape.renamed)
        if (busKey == key) return CliOption{option, CliOption::Kind::text, {}, {}}.optionName();
    if (!invocation.arguments.contains(key))
        for (const auto& [alias, busKey] : shape.aliases)
            if (busKey == key) return QStringLiteral("--") + alias;
    return CliOption{key, CliOption::Kind::text, {}, {}}.optionName();
}

// A refusal of the bus tables as a usage mistake about the options: the key
// in quotation marks becomes its option ("--start is not an ISO 8601 date…"),
// and a refusal meant for the user is prefixed by the option it is about.
QString usageMistake(const BusMethodSpec& method, const BusConversion& refused,
                     const CliInvocation& invocation, const BusCommandShape& shape) {
    const BusError& error = *refused.error;
    const QString option = optionForKey(refused.errorKey, invocation, shape);
    const QString quotedKey = QLatin1Char('"') + refused.errorKey + QStringLiteral("\" ");
    if (error.name != BusError::kInvalidArgs || !error.message.startsWith(quotedKey))
        return option + QStringLiteral(": ") + error.message;
    QString problem = error.message.mid(quotedKey.size());
    // Another key the problem names (two keys that exclude each other) is an
    // option too.
    const qsizetype lastDot = refused.errorKey.lastIndexOf(u'.');
    const QString prefix = lastDot < 0 ? QString() : refused.errorKey.left(lastDot + 1);
    const qsizetype open = problem.indexOf(u'"');
    const qsizetype close = open < 0 ? -1 : problem.indexOf(u'"', open + 1);
    if (close > open + 1)
        problem.replace(open, close - open + 1,
                        optionForKey(prefix + problem.mid(open + 1, close - open - 1), invocation, shape));
    const BusKeySpec* spec = method.key(refused.errorKey);
    if (!spec && prefix.startsWith(QLatin1String("recurrence.")))
        spec = bus::recurrenceForm().key(refused.errorKey.mid(prefix.size()));
    if (spec && spec->kind == BusKeyKind::Date && !problem.startsWith(QLatin1String("is required")))
        problem += QStringLiteral(" (for example 2027-04-01T10:00:00+02:00)");
    return option + u' ' + problem;
}

// Whether the call needs the user's yes before Orvu may act on it.
bool needsConfirmation(const BusMethodSpec* method, const QVariantMap& arguments) {
    if (!method) return false;
    switch (method->confirmation) {
        case BusConfirmation::Never:
            return false;
        case BusConfirmation::Always:
            return true;
        case BusConfirmation::WhenKeyPresent:
            return arguments.contains(method->confirmationKey);
        case BusConfirmation::WhenKeyNotEmpty: {
            const QVariant value = arguments.value(method->confirmationKey);
            return value.isValid() && !value.value<QList<QVariantMap>>().isEmpty();
        }
    }
    return false;
}

int runBusCommand(const CliInvocation& invocation, CliOutput& output, const QString& title,
                  const CliBusMethod& method, const BusCommandShape& shape, const CliEnvironment& environment,
                  const QString& quietAnswer = QString()) {
    const QString renderMistake = CliSnippetImage::usageError(invocation);
    if (!renderMistake.isEmpty()) return output.badUsage(renderMistake);
    BusCall call = busArguments(invocation, shape);
    if (!call.mistake.isEmpty()) return output.badUsage(call.mistake);
    const BusMethodSpec* spec = methodSpec(method);
    // The tables' own checks, here, before anything is asked or sent: a date,
    // a number out of range or an unknown choice is a mistake of the command
    // line (exit 2), whether Orvu is running or not.
    if (spec && environment.clock) {
        const BusConversion checked = convertBusArguments(*spec, call.arguments, environment.clock->now());
        if (checked.error) return output.badUsage(usageMistake(*spec, checked, invocation, shape));
    }
    if (needsConfirmation(spec, call.arguments)) {
        // Asked before anything is sent: without a yes nothing reaches Orvu.
        const bool confirmed =
            invocation.hasLocalFlag(kYes) || (output.canAsk() && output.confirm(spec->confirmationDialog));
        if (!confirmed)
            return output.fail(QStringLiteral("app.quillet.orvu.Error.ConfirmationRequired"),
                               output.canAsk()
                                   ? cliText("Nothing was changed.")
                                   : QStringLiteral("%1 Give --yes to go ahead without being asked.")
                                         .arg(spec->confirmationDialog));
        call.arguments.insert(BusMethodSpec::kConfirmedKey, true);
    }
    // Guests travel as a list of a{sv} forms.
    static const QMetaType guestListType = qDBusRegisterMetaType<QList<QVariantMap>>();
    Q_UNUSED(guestListType);
    QDBusConnection bus = environment.bus();
    const bool notify = invocation.hasLocalFlag(kNotify);
    OrvuBusClient::Reply reply =
        OrvuBusClient(bus).call(method.interface, method.path, method.method, call.arguments);
    if (!reply.ok && reply.errorName == QLatin1String(OrvuBusClient::kNotRunning)) {
        if (const std::optional<IntentOutcome> answer =
                offlineAnswer(invocation.command, invocation, environment))
            reply = {true,
                     QString::fromStdString(
                         answer->toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)),
                     {},
                     {}};
    }
    if (!reply.ok) {
        if (notify) CliNotifier::notify(bus, title, reply.errorMessage);
        return output.fail(reply.errorName, reply.errorMessage);
    }
    const nlohmann::json value = nlohmann::json::parse(reply.text.toStdString(), nullptr, false);
    // An answer that says nothing ({}) reads as what was asked of Orvu.
    const bool silent = value.is_object() && value.empty();
    const QString readable =
        silent && !quietAnswer.isEmpty() ? quietAnswer : readableAnswer(value, reply.text);
    output.printResult(invocation.json ? reply.text : readable);
    int status = 0;
    if (CliSnippetImage::wanted(invocation))
        status = CliSnippetImage::write(
            invocation, value.is_object() ? value.value("snippet", nlohmann::json()) : nlohmann::json(),
            output);
    if (notify && !CliNotifier::notify(bus, title, readable))
        status = output.fail(QStringLiteral("app.quillet.orvu.Error.NotificationFailed"),
                             cliText("The answer could not be shown as a notification."));
    return status;
}

}  // namespace

CliCommand busCommand(QString name, QString title, QString summary, CliBusMethod method,
                      QList<CliOption> options, CliEnvironment environment) {
    CliCommand command;
    command.name = std::move(name);
    command.summary = std::move(summary);
    command.options = std::move(options);
    command.localFlags.insert(kNotify, cliText("Also show the answer as a desktop notification"));
    CliSnippetImage::addOptions(command);
    command.run = [title = std::move(title), method = std::move(method),
                   environment = std::move(environment)](const CliInvocation& invocation, CliOutput& output) {
        return runBusCommand(invocation, output, title, method, BusCommandShape{}, environment);
    };
    return command;
}

namespace {

CliOption::Kind optionKind(BusKeyKind kind) {
    if (kind == BusKeyKind::Flag) return CliOption::Kind::flag;
    if (kind == BusKeyKind::Integer) return CliOption::Kind::integer;
    return CliOption::Kind::text;
}

// Keys a command line gives as one plain value; forms and lists are a
// command's own options (eventForms) or left to other callers.
bool isPlainKey(const BusKeySpec& key) {
    switch (key.kind) {
        case BusKeyKind::Text:
        case BusKeyKind::Flag:
        case BusKeyKind::Date:
        case BusKeyKind::Integer:
        case BusKeyKind::Choice:
            return true;
        default:
            return false;
    }
}

QString valueName(const QString& option, const BusKeySpec& key) {
    if (key.kind == BusKeyKind::Date) return QStringLiteral("DATE");
    if (key.kind == BusKeyKind::Integer)
        return option.endsWith(QLatin1String("inutes")) ? QStringLiteral("MINUTES") : QStringLiteral("N");
    if (key.kind == BusKeyKind::Choice) {
        QStringList names;
        for (const auto& choice : key.choices) names.append(choice.first);
        return names.join(u'|');
    }
    return kebabCase(option).toUpper();
}

// One command over one method of the bus tables: an option per plain key
// (kebab case), the shape's text, short names and forms, --yes where the
// method asks for confirmation.
struct TableCommand {
    const char* name;
    const char* title;
    const BusInterfaceSpec& interface;
    const char* method;
    BusCommandShape shape = {};
    const char* summary = nullptr;  // the method's own when null
    // What text mode prints for an answer that says nothing ("{}").
    const char* quietAnswer = nullptr;
};

CliCommand tableCommand(const TableCommand& entry, const CliEnvironment& environment) {
    const BusMethodSpec* method = entry.interface.method(QString::fromLatin1(entry.method));
    Q_ASSERT(method);
    QList<CliOption> options;
    for (const BusKeySpec& key : method->keys) {
        if (!isPlainKey(key)) continue;
        QString option = key.name;
        for (const auto& [renamed, busKey] : entry.shape.renamed)
            if (busKey == key.name) option = renamed;
        options.append({option, optionKind(key.kind), valueName(option, key), key.summary});
    }
    const QString title = cliText(entry.title);
    const CliBusMethod target{entry.interface.name, entry.interface.objectPath, method->name};
    CliCommand command =
        busCommand(QString::fromLatin1(entry.name), title,
                   entry.summary ? cliText(entry.summary) : method->summary, target, options, environment);
    const BusCommandShape shape = entry.shape;
    if (!shape.positionalKey.isEmpty()) command.positionalName = kebabCase(shape.positionalKey).toUpper();
    for (const auto& [alias, busKey] : shape.aliases)
        command.localOptions.append(
            {alias, CliOption::Kind::text, valueName(alias, *method->key(busKey)),
             cliText("the same as %1").arg(CliOption{busKey, CliOption::Kind::text, {}, {}}.optionName())});
    if (shape.eventForms) {
        command.localOptions.append(
            {QStringLiteral("guest"), CliOption::Kind::text, QStringLiteral("GUESTS"),
             QStringLiteral(
                 "guests to invite: \u201cName <address>\u201d, several joined by \u201c,\u201d or "
                 "\u201c;\u201d")});
        command.localOptions.append({QStringLiteral("location"), CliOption::Kind::text,
                                     QStringLiteral("ADDRESS"), cliText("where the event takes place")});
        command.localOptions.append({QStringLiteral("repeat"), CliOption::Kind::text,
                                     QStringLiteral("daily|weekly|monthly|yearly"),
                                     cliText("repeat the event")});
        command.localOptions.append({QStringLiteral("interval"), CliOption::Kind::integer,
                                     QStringLiteral("N"), cliText("every N days, weeks, months or years")});
        command.localOptions.append({QStringLiteral("on"), CliOption::Kind::text, QStringLiteral("MO,WE"),
                                     cliText("the weekdays a weekly event falls on")});
        command.localOptions.append({QStringLiteral("count"), CliOption::Kind::integer, QStringLiteral("N"),
                                     cliText("end after N events")});
        command.localOptions.append({QStringLiteral("until"), CliOption::Kind::text, QStringLiteral("DATE"),
                                     cliText("end on this day")});
    }
    if (method->needsConfirmationKey()) command.localFlags.insert(kYes, cliText("Go ahead without asking"));
    const QString quietAnswer = entry.quietAnswer ? cliText(entry.quietAnswer) : QString();
    command.run = [title, target, shape, environment, quietAnswer](const CliInvocation& invocation,
                                                                   CliOutput& output) {
        return runBusCommand(invocation, output, title, target, shape, environment, quietAnswer);
    };
    return command;
}

}  // namespace

QList<CliCommand> orvuCliCommands(const CliEnvironment& environment) {
    const BusInterfaceSpec& intents = bus::intentsInterface();
    const BusInterfaceSpec& automation = bus::automationInterface();
    const BusInterfaceSpec& assistant = bus::assistantInterface();
    const QString eventID = QStringLiteral("eventID");
    BusCommandShape createEvent;
    createEvent.aliases = {{QStringLiteral("title"), QStringLiteral("eventTitle")},
                           {QStringLiteral("start"), QStringLiteral("startDate")}};
    BusCommandShape availability;
    availability.renamed = {{QStringLiteral("minutes"), QStringLiteral("durationMinutes")}};
    BusCommandShape schedule;
    schedule.aliases = {{QStringLiteral("start"), QStringLiteral("startDate")},
                        {QStringLiteral("end"), QStringLiteral("endDate")}};
    schedule.eventForms = true;
    const BusCommandShape onEvent{eventID, {}, {}, false};

    const QList<TableCommand> table{
        {"create-event", QT_TRANSLATE_NOOP("OrvuCli", "Create Calendar Event"), intents, "CreateEvent",
         createEvent},
        {"open-event", QT_TRANSLATE_NOOP("OrvuCli", "Open Event"), intents, "OpenEvent", onEvent, nullptr,
         QT_TRANSLATE_NOOP("OrvuCli", "Asked Orvu to show the event.")},
        {"open-app",
         QT_TRANSLATE_NOOP("OrvuCli", "Open Orvu"),
         intents,
         "OpenApp",
         {},
         nullptr,
         QT_TRANSLATE_NOOP("OrvuCli", "Asked Orvu to show its window.")},
        {"start-focus",
         QT_TRANSLATE_NOOP("OrvuCli", "Start Focus"),
         intents,
         "StartFocus",
         {},
         QT_TRANSLATE_NOOP("OrvuCli", "Start a focus session on the pomodoro timer")},
        {"availability", QT_TRANSLATE_NOOP("OrvuCli", "Show My Availability"), intents, "ShowAvailability",
         availability, QT_TRANSLATE_NOOP("OrvuCli", "Show the free slots of the coming days")},
        {"parse-sentence",
         QT_TRANSLATE_NOOP("OrvuCli", "Quick Add"),
         automation,
         "ParseSentence",
         {QStringLiteral("sentence"), {}, {}, false}},
        {"add-task",
         QT_TRANSLATE_NOOP("OrvuCli", "Add Task"),
         automation,
         "AddTask",
         {QStringLiteral("title"), {}, {}, false}},
        {"upcoming-events", QT_TRANSLATE_NOOP("OrvuCli", "Upcoming Events"), automation, "UpcomingEvents"},
        {"join", QT_TRANSLATE_NOOP("OrvuCli", "Join Meeting"), automation, "JoinConference", onEvent},
        {"respond", QT_TRANSLATE_NOOP("OrvuCli", "Respond to Event"), automation, "RespondToEvent", onEvent},
        {"delete-event", QT_TRANSLATE_NOOP("OrvuCli", "Delete Event"), automation, "DeleteEvent", onEvent},
        {"list-calendars", QT_TRANSLATE_NOOP("OrvuCli", "Calendars"), automation, "ListCalendars"},
        {"list-task-lists", QT_TRANSLATE_NOOP("OrvuCli", "Task Lists"), automation, "ListTaskLists"},
        {"focus-status", QT_TRANSLATE_NOOP("OrvuCli", "Focus"), automation, "FocusStatus"},
        {"stop-focus", QT_TRANSLATE_NOOP("OrvuCli", "Stop Focus"), automation, "StopFocus"},
        {"find-free-time", QT_TRANSLATE_NOOP("OrvuCli", "Free Time"), automation, "FindFreeTime"},
        {"schedule-event", QT_TRANSLATE_NOOP("OrvuCli", "Schedule Event"), assistant, "CreateEvent", schedule,
         QT_TRANSLATE_NOOP("OrvuCli", "Creates an event in Orvu, with guests, a repeat rule or a place")},
    };
    QList<CliCommand> commands{todayCommand(environment), calendarsCommand(environment),
                               eventsCommand(environment)};
    for (const TableCommand& entry : table) commands.append(tableCommand(entry, environment));
    return commands;
}

}  // namespace orvu
