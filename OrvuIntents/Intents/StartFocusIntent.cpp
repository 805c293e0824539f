/*
 * Starts focus through the registered starter and describes the result twice, as a dialog and as a
 * JSON card. perform() settles on one of three states from what the registry and the starter
 * return, and snippet() turns that state into the card. Only a started session also sets the
 * outcome's value.
 */
#include "OrvuIntents/Intents/StartFocusIntent.h"

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuIntents/Registries/IntentFocusRegistry.h"
#include "OrvuIntents/Snippets/IntentDialog.h"
#include "OrvuIntents/Snippets/SnippetFormat.h"
#include "OrvuIntents/Snippets/SnippetFormatJson.h"

namespace orvu {

namespace {

const char* const kUnavailable = QT_TRANSLATE_NOOP("OrvuIntents", "Open Orvu once to start Focus.");
const char* const kAlreadyRunning = QT_TRANSLATE_NOOP("OrvuIntents", "Focus is already running.");

const char* stateName(StartFocusIntent::State state) {
    switch (state) {
        case StartFocusIntent::State::started:
            return "started";
        case StartFocusIntent::State::alreadyRunning:
            return "alreadyRunning";
        case StartFocusIntent::State::unavailable:
            // Leaves the switch for the shared return below, so the function returns a name on
            // every path.
            break;
    }
    return "unavailable";
}

}  // namespace

// Only the started state reads minutes and until; the other two callers pass 0 and an empty Date
// as fillers that never reach the card.
nlohmann::json StartFocusIntent::snippet(State state, int minutes, Date until, const SnippetFormat& format) {
    nlohmann::json content = {{"kind", "startFocus"}, {"state", stateName(state)}};
    switch (state) {
        case State::started:
            content["headline"] =
                intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Focus until %1"), {format.clockTime(until)})
                    .toStdString();
            // durationText() is given seconds: 25 minutes become 1500.0.
            content["detail"] = format.durationText(minutes * 60.0).toStdString();
            content["minutes"] = minutes;
            content["until"] = until.iso8601().toStdString();
            break;
        case State::alreadyRunning:
            content["headline"] = intentText(kAlreadyRunning).toStdString();
            break;
        case State::unavailable:
            content["headline"] = intentText(kUnavailable).toStdString();
            break;
    }
    // Written for every state, so cards without a time carry the format fields too.
    writeSnippetFormat(format, content);
    return content;
}

IntentOutcome StartFocusIntent::perform(const Environment& environment) {
    const SnippetFormat format = environment.snapshotDirectory.isEmpty()
                                     ? SnippetFormat::current()
                                     : SnippetFormat::current(environment.snapshotDirectory);
    IntentOutcome outcome;
    // Held in a local, so the starter that was tested is the one called below, even if the
    // registry changes in between.
    const IntentFocusRegistry::StartManualFocus start = IntentFocusRegistry::shared().startManualFocus();
    if (!start) {
        outcome.dialog = snippetDialog(kUnavailable);
        outcome.snippet = snippet(State::unavailable, 0, Date(), format);
        return outcome;
    }
    const std::optional<int> minutes = start();
    // Tests for presence, not for zero: a starter that returns 0 still counts as started.
    if (!minutes) {
        outcome.dialog = snippetDialog(kAlreadyRunning);
        outcome.snippet = snippet(State::alreadyRunning, 0, Date(), format);
        return outcome;
    }
    // Counted from the clock after the starter has returned: 25 minutes at 09:00 gives 09:25. Only
    // this path uses the clock, which must not be null here.
    const Date until = environment.clock->now().addingSeconds(*minutes * 60.0);
    outcome.dialog = {
        intentCount(QT_TRANSLATE_N_NOOP("OrvuIntents", "Focus started for %n minutes."), *minutes),
        intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Focus started"))};
    // The card and the value below share one end time, so they cannot disagree.
    outcome.snippet = snippet(State::started, *minutes, until, format);
    outcome.value = {{"minutes", *minutes}, {"until", until.iso8601().toStdString()}};
    return outcome;
}

}  // namespace orvu
