/*
 * Loads the exported calendar data and turns it into the answer of the today intents. The files
 * become a model with one hero, and that hero's kind selects both the spoken sentence and the
 * short supporting text. The model, the format and `now` travel together, so wording and drawing
 * refer to the same moment and zone. When the events cannot be loaded, the answer falls back to a
 * status message.
 */
#include "OrvuIntents/Today/TodayContent.h"

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuIntents/Loaders/WidgetEventsLoader.h"
#include "OrvuIntents/Loaders/WidgetFocusLoader.h"
#include "OrvuIntents/Loaders/WidgetTasksLoader.h"
#include "OrvuIntents/Today/TodaySnippetJson.h"

namespace orvu {
namespace {

// "5 events today", "2 left": the counts of the day's sentences, each in its
// language's form for its number.
QString eventsToday(int total) {
    return intentCount(QT_TRANSLATE_N_NOOP("OrvuIntents", "%n events today"), total);
}

QString eventsLeft(int left) {
    return intentCount(QT_TRANSLATE_N_NOOP("OrvuIntents", "%n left"), left);
}

}  // namespace

QString todayNotLoadedText() {
    return intentText(
        QT_TRANSLATE_NOOP("OrvuIntents", "Orvu hasn't loaded your calendar yet. Open it once to sync."));
}

std::optional<TodayContent> TodayContent::load(Date now, const TodaySources& sources) {
    // An empty directory stands for the app-group folder, and the resolved path then serves all
    // the loads below, including the format's.
    const QString directory = sources.directory.isEmpty() ? XdgPaths::appGroupDir() : sources.directory;
    const WidgetLoadResult<std::vector<WidgetEvent>> events = WidgetEventsLoader::loadResult(directory);
    // Events are the one required source. Unavailable tasks or focus data count as no tasks and no
    // running session, so the card still appears.
    if (!events.isAvailable()) return std::nullopt;
    const WidgetLoadResult<std::vector<WidgetTask>> tasks = WidgetTasksLoader::loadResult(directory);
    const WidgetLoadResult<WidgetFocusPayload> focus = WidgetFocusLoader::loadResult(directory);
    const GregorianCalendar calendar = sources.calendar.value_or(GregorianCalendar::current());

    TodayContent content{
        TodaySnippetModel::build(
            *events.value(), tasks.isAvailable() ? *tasks.value() : std::vector<WidgetTask>(),
            focus.isAvailable() ? focus.value()->running : std::nullopt, now, events.exportedAt(), calendar),
        SnippetFormat::current(directory), now};
    // SnippetFormat::current brings the current calendar. Replacing it with the one the model was
    // built with keeps the texts in the zone that decided which rows belong to today.
    content.format.calendar = calendar;
    return content;
}

// Relies on the hero carrying the data its kind needs: `focus` for a focus session and `row` for
// the current or next event are dereferenced unchecked. For a finished day the row is optional and
// describes tomorrow's first item.
QString TodayContent::summarySentence() const {
    using Kind = TodaySnippetModel::Hero::Kind;
    const TodaySnippetModel::Hero& hero = model.hero;
    switch (hero.kind) {
        case Kind::focusSession: {
            const WidgetFocusPayload::Running& running = *hero.focus;
            // A session without an end time is worded as paused, and its title is left out.
            if (!running.endsAt) return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Focus is paused."));
            const QString title =
                running.title ? *running.title : intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Focus"));
            return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "You're in %1 until %2."),
                              {title, format.clockTime(*running.endsAt)});
        }
        case Kind::now: {
            const TodaySnippetModel::Row& row = *hero.row;
            // With a single event the counts would add nothing, so the sentence names just the
            // event. With 5 events, 2 left and Standup running until 9:30 the longer form reads "5
            // events today, 2 left. You're in Standup until 9:30."
            if (model.total == 1)
                return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "You're in %1 until %2."),
                                  {row.title, format.endLabel(row)});
            // The first two arguments are finished phrases, each already in the plural form for
            // its own number, because one sentence cannot agree with two counts.
            return intentText(
                QT_TRANSLATE_NOOP("OrvuIntents", "%1, %2. You're in %3 until %4."),
                {eventsToday(model.total), eventsLeft(model.left), row.title, format.endLabel(row)});
        }
        case Kind::next: {
            const TodaySnippetModel::Row& row = *hero.row;
            if (model.total == 1)
                return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "One event today: %1 at %2."),
                                  {row.title, format.clockTime(row.start)});
            return intentText(
                QT_TRANSLATE_NOOP("OrvuIntents", "%1, %2. Next is %3 at %4."),
                {eventsToday(model.total), eventsLeft(model.left), row.title, format.clockTime(row.start)});
        }
        case Kind::doneForToday:
            if (!hero.row) return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "That's all for today."));
            return intentText(
                QT_TRANSLATE_NOOP("OrvuIntents", "That's all for today. Tomorrow starts at %1 with %2."),
                {format.clockTime(hero.row->start), hero.row->title});
        case Kind::freeDay:
            // A free day can still have events: a total above zero here means that none of them is
            // timed.
            if (model.total == 0)
                return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Nothing on your calendar today."));
            return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "You have no timed events today."));
    }
    // Reached when the kind matches none of the cases above.
    return QString();
}

// The counts also stand in for a focus session, whose title appears in the summary sentence
// instead. A total of 5 with 2 left gives "5 events · 2 left".
QString TodayContent::supportingText() const {
    using Kind = TodaySnippetModel::Hero::Kind;
    if (model.hero.kind == Kind::freeDay) return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Free day"));
    if (model.hero.kind == Kind::doneForToday)
        return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Done for today"));
    const QString events = intentCount(QT_TRANSLATE_N_NOOP("OrvuIntents", "%n events"), model.total);
    if (model.total == 1) return events;
    return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "%1 · %2"), {events, eventsLeft(model.left)});
}

IntentDialog TodayContent::summaryDialog() const {
    return IntentDialog{summarySentence(), supportingText()};
}

nlohmann::json TodayContent::toSnippetJson(bool showsActions) const {
    return todaySnippetJson(*this, showsActions);
}

std::optional<TodayContent> TodayContent::fromSnippetJson(const nlohmann::json& snippet) {
    return todayContentFromJson(snippet);
}

// The clock is read once, so the model, the sentence and the snippet agree even if a minute passes
// meanwhile. todaySnippet answers without a dialog, and showTodayEvents is the one intent whose
// snippet has no actions.
IntentOutcome performTodayIntent(TodayIntent intent, const Clock& clock, const TodaySources& sources) {
    const Date now = clock.now();
    const std::optional<TodayContent> content = TodayContent::load(now, sources);
    const bool showsActions = intent != TodayIntent::showTodayEvents;
    IntentOutcome outcome;
    if (content) {
        if (intent != TodayIntent::todaySnippet) outcome.dialog = content->summaryDialog();
        outcome.snippet = content->toSnippetJson(showsActions);
        return outcome;
    }
    if (intent != TodayIntent::todaySnippet) outcome.dialog = IntentDialog{todayNotLoadedText(), QString()};
    // `snippet` stays null on this path, so IntentOutcome::toJson also writes the status as a
    // snippet of kind "status", a form renderSnippetReply can paint.
    outcome.status = StatusSnippetContent{todayNotLoadedText(),
                                          QStringLiteral("calendar.badge.exclamationmark"), showsActions};
    return outcome;
}

}  // namespace orvu
