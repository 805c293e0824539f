#pragma once

#include <QtCore/QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuIntents/Snippets/IntentDialog.h"
#include "OrvuIntents/Snippets/IntentOutcome.h"
#include "OrvuIntents/Snippets/SnippetFormat.h"
#include "OrvuIntents/Today/TodaySnippetModel.h"

namespace orvu {

// Where the today answers read from: the snapshot folder (empty for the app
// group's) and the calendar whose day counts (nullopt for the current one).
struct TodaySources {
    QString directory;
    std::optional<GregorianCalendar> calendar;
};

// What the today card shows: the model, the text format and the moment both
// were made for. A plain value.
struct TodayContent {
    TodaySnippetModel model;
    SnippetFormat format;
    Date now;

    // Reads the events, tasks, focus and appearance files afresh; nullopt
    // when the events file is missing or unreadable (nothing else is read
    // then). Missing tasks or focus files give none of them.
    static std::optional<TodayContent> load(Date now, const TodaySources& sources = {});

    // One sentence about the day with a short count beside the snippet.
    IntentDialog summaryDialog() const;
    QString summarySentence() const;
    QString supportingText() const;

    // The content as the "today" snippet of a reply, and back: a front end
    // paints the card from the reply alone. fromSnippetJson gives nullopt
    // for anything that is not such a snippet.
    nlohmann::json toSnippetJson(bool showsActions) const;
    static std::optional<TodayContent> fromSnippetJson(const nlohmann::json& snippet);
};

// The three today intents. All read the files afresh at the clock's now and
// never fail: without an events file they answer the not-loaded sentence and
// the status snippet (with "Open orvu" only where actions are shown).
enum class TodayIntent {
    showTodayEvents,             // dialog and the card without buttons
    showTodayEventsInteractive,  // dialog and the card with buttons
    todaySnippet,                // the card with buttons, no dialog
};
IntentOutcome performTodayIntent(TodayIntent intent, const Clock& clock, const TodaySources& sources = {});

// "orvu hasn't loaded your calendar yet. Open it once to sync."
QString todayNotLoadedText();

}  // namespace orvu
