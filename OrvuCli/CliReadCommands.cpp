/*
 * Answers three commands from the exported snapshot folder. Each factory at the end returns a
 * CliCommand whose run closure owns the environment and hands it to a run function, which checks
 * the options, queries the snapshot, prints through CliOutput and returns the exit status. Usage
 * mistakes are returned before anything is printed or the bus is asked. Rows of plain output share
 * one column formatter, and JSON output shares one serializer. A search or a look-up by id may
 * also bring events from the running app, which are merged with the exported ones before printing.
 */
#include "OrvuCli/CliReadCommands.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "OrvuCli/CliNotifier.h"
#include "OrvuCli/CliOutput.h"
#include "OrvuCli/CliSnippetImage.h"
#include "OrvuCli/CliStoredEvents.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuIntents/Entities/CalendarEntity.h"
#include "OrvuIntents/Entities/EventEntity.h"
#include "OrvuIntents/SnippetViews/TodayEventsSnippet.h"
#include "OrvuIntents/Today/TodayContent.h"

namespace orvu {

namespace {

// The same constant declares an option and looks up its parsed value. Were the two spelled
// differently, an option the user gave would look absent.
const QString kAt = QStringLiteral("at");
const QString kSearch = QStringLiteral("search");
const QString kNotify = QStringLiteral("notify");
const QString kToday = QStringLiteral("today");

// Shared by today and events, so --at has one spelling and one help text.
CliOption atOption() {
    return {kAt, CliOption::Kind::text, QStringLiteral("TIME"),
            cliText("Answer for this moment (ISO 8601 with a zone) instead of now")};
}

// The moment to answer for: --at, else the clock's now; nullopt (after a
// usage message) for an --at that is not a time with a zone.
std::optional<Date> answerMoment(const CliInvocation& invocation, const CliEnvironment& environment) {
    // Tests whether the option was given, not whether it has content, so an empty --at goes to the
    // date parser instead of quietly meaning now.
    if (!invocation.localValues.contains(kAt)) return environment.clock->now();
    return Date::fromIso8601(invocation.localText(kAt).trimmed());
}

// Goes with a nullopt from answerMoment. It quotes the value as typed, before trimming, and
// returns the usage status for the caller to pass on.
int badAt(const CliInvocation& invocation, CliOutput& output) {
    return output.badUsage(
        QStringLiteral(
            "--at needs a time in ISO 8601 with a zone (2027-04-01T10:00:00+02:00), not \u2018%1\u2019")
            .arg(invocation.localText(kAt)));
}

std::string dumped(const nlohmann::json& value) {
    // Indent -1 puts the document on one line, and false keeps non-ASCII characters as they are.
    // With the replace handler, invalid UTF-8 in a string becomes U+FFFD; the default handler
    // would throw in the middle of a command.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Rows of cells as lines, each column as wide as its widest cell; a row's
// empty trailing cells are left off.
QStringList columns(const std::vector<QStringList>& rows) {
    // Two passes are needed, since the first row cannot be padded before the last one is measured.
    // Rows {"A", "", "id1"} and {"Long", "x", ""} give the widths 4, 1 and 3.
    std::vector<qsizetype> widths;
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < row.size(); ++i) {
            // Rows may differ in length: a row longer than those before it adds columns as it
            // goes.
            if (qsizetype(widths.size()) <= i) widths.push_back(0);
            widths[size_t(i)] = std::max(widths[size_t(i)], row.at(i).size());
        }
    QStringList lines;
    for (const QStringList& row : rows) {
        // Only cells at the end are dropped. An empty cell in the middle is still padded, so the
        // cells after it stay in their columns.
        qsizetype last = row.size();
        while (last > 0 && row.at(last - 1).isEmpty()) --last;
        QString line;
        // Each cell but the last is padded to its column's width plus two spaces; the last gets no
        // padding, so no line ends in added blanks. With the widths 4, 1 and 3, "A" is filled to 6
        // characters, the empty cell to 3, and "id1" follows.
        for (qsizetype i = 0; i < last; ++i)
            line += i + 1 < last ? row.at(i).leftJustified(widths[size_t(i)] + 2) : row.at(i);
        lines.append(line);
    }
    return lines;
}

// Prints the answer first, then draws the picture, then notifies. A failure in a later step
// therefore leaves the printed answer in place and only changes the exit status.
int runToday(const CliInvocation& invocation, CliOutput& output, const CliEnvironment& environment) {
    // The picture options are checked before the intent is performed, so a bad --scale costs no
    // work and prints no answer.
    const QString renderMistake = CliSnippetImage::usageError(invocation);
    if (!renderMistake.isEmpty()) return output.badUsage(renderMistake);
    const std::optional<Date> now = answerMoment(invocation, environment);
    if (!now) return badAt(invocation, output);

    // The intent takes a clock, not a date. A clock set to the chosen moment lets --at and the
    // present go through the same code.
    const ManualClock moment(*now);
    // --actions does more than draw buttons: it also selects the interactive intent.
    // CliSnippetImage refuses the flag without --render, so this choice is made only when a
    // picture is wanted.
    const TodayIntent intent = invocation.hasLocalFlag(QStringLiteral("actions"))
                                   ? TodayIntent::showTodayEventsInteractive
                                   : TodayIntent::showTodayEvents;
    const IntentOutcome outcome =
        performTodayIntent(intent, moment, TodaySources{environment.snapshotDirectory, std::nullopt});
    // Serialized once, since both the JSON output and the picture read from it.
    const nlohmann::json reply = outcome.toJson();

    if (invocation.json) {
        output.printResult(QString::fromStdString(dumped(reply)));
    } else {
        QStringList lines{outcome.dialog.full};
        // An outcome whose snippet does not read as today's content prints its sentence alone.
        if (const std::optional<TodayContent> content = TodayContent::fromSnippetJson(outcome.snippet))
            lines += todayItemLines(*content);
        output.printResult(lines.join(u'\n'));
    }

    // Drawing and notifying are independent: a failed picture does not stop the notification. If
    // both fail, both are reported and the status is the notification's.
    int status = 0;
    if (CliSnippetImage::wanted(invocation))
        status = CliSnippetImage::write(invocation, reply.value("snippet", nlohmann::json()), output);
    // For the present moment a running Orvu shows the answer with the card's
    // buttons, which it then answers; otherwise the answer alone.
    const bool shownByOrvu = !invocation.localValues.contains(kAt) && invocation.hasLocalFlag(kNotify) &&
                             CliNotifier::handToRunningOrvu(environment.bus(), kToday);
    // The order of the tests matters, because the hand-over and the notification are both actions.
    // A successful hand-over stops the second, so the user does not get the same answer twice.
    if (invocation.hasLocalFlag(kNotify) && !shownByOrvu &&
        !CliNotifier::notify(environment.bus(), QStringLiteral("Today\u2019s Events"), outcome.dialog.full))
        status = output.fail(QStringLiteral("app.quillet.orvu.Error.NotificationFailed"),
                             cliText("The answer could not be shown as a notification."));
    return status;
}

int runCalendars(const CliInvocation& invocation, CliOutput& output, const CliEnvironment& environment) {
    const std::vector<CalendarEntity> calendars =
        CalendarEntityQuery(environment.snapshotDirectory).suggestedEntities();
    // The JSON keeps the placeholder's id, which the plain listing below blanks out.
    if (invocation.json) {
        nlohmann::json list = nlohmann::json::array();
        for (const CalendarEntity& calendar : calendars) list.push_back(calendar.toJson());
        output.printResult(QString::fromStdString(dumped(list)));
        return 0;
    }
    // The placeholder's id names no calendar: a person sees only its name.
    std::vector<QStringList> rows;
    // The id is the last cell, so a blank one is cut off by columns() and leaves no trailing
    // space.
    for (const CalendarEntity& calendar : calendars)
        rows.push_back({calendar.displayTitle(), calendar.displaySubtitle(),
                        calendar.id == CalendarEntity::kPrimaryPlaceholderID ? QString() : calendar.id});
    output.printResult(columns(rows).join(u'\n'));
    return 0;
}

// Shared by the three ways of asking for events. `none` is the sentence for an empty plain
// listing; JSON never uses it.
void printEvents(const std::vector<EventEntity>& events, const QString& none, const CliInvocation& invocation,
                 CliOutput& output) {
    // Handled before the empty case, so a script gets an empty array, not a sentence, when nothing
    // is found.
    if (invocation.json) {
        nlohmann::json list = nlohmann::json::array();
        for (const EventEntity& event : events) list.push_back(event.toJson());
        output.printResult(QString::fromStdString(dumped(list)));
        return;
    }
    if (events.empty()) {
        output.printResult(none);
        return;
    }
    std::vector<QStringList> rows;
    for (const EventEntity& event : events)
        rows.push_back({event.displayTitle(), event.displaySubtitle(), event.id});
    output.printResult(columns(rows).join(u'\n'));
}

// The exported events and those Orvu's store adds, each once (as exported
// when both hold it), stable by start, the first `limit`.
std::vector<EventEntity> withStoredEvents(std::vector<EventEntity> exported,
                                          const std::optional<std::vector<EventEntity>>& stored,
                                          size_t limit) {
    // A null `stored` means the store gave no answer; the exported events are then still sorted
    // and cut. Each id is compared with the growing list, so a repeat within `stored` is dropped
    // too.
    if (stored)
        for (const EventEntity& event : *stored)
            if (std::none_of(exported.begin(), exported.end(),
                             [&](const EventEntity& known) { return known.id == event.id; }))
                exported.push_back(event);
    // Sorting must come before the cut, or a stored event could never displace a later exported
    // one. With limit 2, exported A at 9:00 and B at 11:00, and stored B and C at 10:00, the
    // result is A and C.
    std::stable_sort(exported.begin(), exported.end(),
                     [](const EventEntity& a, const EventEntity& b) { return a.startDate < b.startDate; });
    if (exported.size() > limit) exported.resize(limit);
    return exported;
}

// Chooses one of three paths: a search, a look-up by ids, or upcoming events. The first two refuse
// --at, and only the third reads the clock.
int runEvents(const CliInvocation& invocation, CliOutput& output, const CliEnvironment& environment) {
    const EventEntityQuery query(environment.snapshotDirectory);
    // Goes by the option's presence, so --search with an empty text is still a search.
    const bool searching = invocation.localValues.contains(kSearch);
    if (searching && !invocation.positionals.isEmpty())
        return output.badUsage(cliText("events takes --search or ids, not both"));

    if (searching) {
        const QString text = invocation.localText(kSearch);
        if (invocation.localValues.contains(kAt))
            return output.badUsage(QStringLiteral("--at is for upcoming events, not a search"));
        // The exported events match by title or location; Orvu's store, when
        // it runs, adds every stored event whose title matches.
        const std::vector<EventEntity> found = withStoredEvents(
            query.entities(text), CliStoredEvents(environment).matching(text), EventEntityQuery::kMatchLimit);
        printEvents(found, cliText("No event matches \u2018%1\u2019.").arg(text), invocation, output);
        return 0;
    }
    if (!invocation.positionals.isEmpty()) {
        if (invocation.localValues.contains(kAt))
            return output.badUsage(QStringLiteral("--at is for upcoming events, not ids"));
        // The export is asked first and the store only for what it lacks, so ids that are all
        // exported need no bus call.
        std::vector<EventEntity> found = query.entities(invocation.positionals);
        // An id the export does not hold may name an event outside its days.
        QStringList unexported;
        // Collects each id once, however often it was typed. For "a b b" with only a exported, the
        // store is asked for b alone.
        for (const QString& id : invocation.positionals)
            if (!unexported.contains(id) &&
                std::none_of(found.begin(), found.end(),
                             [&](const EventEntity& event) { return event.id == id; }))
                unexported.append(id);
        if (!unexported.isEmpty())
            if (const auto stored = CliStoredEvents(environment).withIDs(unexported))
                found.insert(found.end(), stored->begin(), stored->end());
        // What was found is printed before the missing ids are reported, so one unknown id does
        // not hide the others' events. JSON prints its array even when empty, while plain output
        // skips the listing.
        if (!found.empty() || invocation.json) printEvents(found, QString(), invocation, output);
        QStringList missing;
        for (const QString& id : invocation.positionals) {
            // Looks again at `found`, which now includes the store's events. An id is missing only
            // when neither source gave it.
            const bool known = std::any_of(found.begin(), found.end(),
                                           [&](const EventEntity& event) { return event.id == id; });
            if (!known && !missing.contains(id)) missing.append(u'\u2018' + id + u'\u2019');
        }
        if (missing.isEmpty()) return 0;
        return output.fail(
            QStringLiteral("app.quillet.orvu.Error.EventNotFound"),
            localizedCount("OrvuCli", QStringLiteral("No saved events have the ids %1."), int(missing.size()))
                .arg(missing.join(u", ")));
    }
    // Upcoming events come from the export alone; the store is not asked on this path.
    const std::optional<Date> now = answerMoment(invocation, environment);
    if (!now) return badAt(invocation, output);
    printEvents(query.suggestedEntities(*now), cliText("No upcoming events."), invocation, output);
    return 0;
}

}  // namespace

QStringList todayItemLines(const TodayContent& content) {
    const TodaySnippetModel& model = content.model;
    const SnippetFormat& format = content.format;
    // Every item becomes a row of two cells, a time or label and a text, so columns() lines up all
    // the texts under one another.
    std::vector<QStringList> rows;
    for (const TodaySnippetModel::AllDay& item : model.allDay)
        rows.push_back({cliText("All day"), item.title});

    // The day's timed rows come in three parts: past, hero and list. They are gathered here and
    // put in one order below.
    std::vector<TodaySnippetModel::Row> timed = model.past;
    // The hero's row counts as an event only for the kinds now and next, and it may be absent even
    // then.
    const auto kind = model.hero.kind;
    if ((kind == TodaySnippetModel::Hero::Kind::now || kind == TodaySnippetModel::Hero::Kind::next) &&
        model.hero.row)
        timed.push_back(*model.hero.row);
    timed.insert(timed.end(), model.listRows.begin(), model.listRows.end());
    // Equal starts are ordered by end, so 09:00–09:30 comes before 09:00–10:00. Rows equal in both
    // keep the order in which they were gathered.
    std::stable_sort(timed.begin(), timed.end(), [](const auto& a, const auto& b) {
        if (a.start != b.start) return a.start < b.start;
        return a.end < b.end;
    });
    for (const TodaySnippetModel::Row& row : timed) {
        QString title = row.title;
        // A location of nothing but spaces is treated as none, so no separator is left hanging.
        if (row.location && !row.location->trimmed().isEmpty())
            title += QStringLiteral(" \u00B7 ") + *row.location;
        // Applied after the location, so the mark ends the line: "Standup · Room 4 (invitation)".
        if (row.isInvitation) title = cliText("%1 (invitation)").arg(title);
        // A bare clock time would read as today's for an event that began earlier, so its weekday
        // is shown as well.
        const QString start =
            row.startsBeforeToday ? format.weekdayAndTime(row.start) : format.clockTime(row.start);
        rows.push_back({start + u'\u2013' + format.endLabel(row), title});
    }
    if (model.untimedTasks && model.untimedTasks->count > 0) {
        const TodaySnippetModel::TaskSummary& tasks = *model.untimedTasks;
        QString text = tasks.firstTitle.value_or(QString());
        // The first title is named and the rest are counted: a count of 3 gives the title "and 2
        // more", while a count of 1 gives the title alone.
        if (tasks.count > 1)
            text = localizedCount("OrvuCli", QStringLiteral("%1 and %n more"), tasks.count - 1).arg(text);
        rows.push_back({cliText("Due today"), text});
    }
    QStringList lines;
    for (const QString& line : columns(rows)) lines.append(QStringLiteral("  ") + line);
    // Added after the columns are laid out, so this sentence does not widen the time column.
    if (const std::optional<QString> stale =
            TodayEventsSnippet{model, content.now, format, false}.staleText())
        lines.append(QStringLiteral("  ") + *stale);
    return lines;
}

// The closure takes over the environment, so the command can be run after this factory has
// returned.
CliCommand todayCommand(CliEnvironment environment) {
    CliCommand command;
    command.name = QStringLiteral("today");
    command.summary = cliText("Show today\u2019s events (from what Orvu last saved; works with Orvu closed)");
    command.localOptions = {atOption()};
    command.localFlags.insert(kNotify,
                              cliText("Also show the day\u2019s sentence as a desktop notification (with the "
                                      "card\u2019s buttons when Orvu is running)"));
    // Adds --actions among others, the flag runToday also reads to choose its intent.
    CliSnippetImage::addOptions(command);
    command.run = [environment = std::move(environment)](const CliInvocation& invocation, CliOutput& output) {
        return runToday(invocation, output, environment);
    };
    return command;
}

// Declares no options or ids of its own, so runCalendars has nothing to check.
CliCommand calendarsCommand(CliEnvironment environment) {
    CliCommand command;
    command.name = QStringLiteral("calendars");
    command.summary = cliText("List your calendars (from what Orvu last saved; works with Orvu closed)");
    command.run = [environment = std::move(environment)](const CliInvocation& invocation, CliOutput& output) {
        return runCalendars(invocation, output, environment);
    };
    return command;
}

CliCommand eventsCommand(CliEnvironment environment) {
    CliCommand command;
    command.name = QStringLiteral("events");
    command.summary = QStringLiteral(
        "List upcoming events, the ones a search finds, or those with the given ids (works with Orvu "
        "closed)");
    command.localOptions = {
        {kSearch, CliOption::Kind::text, QStringLiteral("TEXT"),
         QStringLiteral("The 30 earliest events whose title or location contains TEXT (any case); with "
                        "Orvu running, also every stored event whose title contains it")},
        atOption(),
    };
    command.positionalName = QStringLiteral("ID");
    // Lets several ids be given at once; runEvents reads them all from the positionals.
    command.positionalRepeats = true;
    command.run = [environment = std::move(environment)](const CliInvocation& invocation, CliOutput& output) {
        return runEvents(invocation, output, environment);
    };
    return command;
}

}  // namespace orvu
