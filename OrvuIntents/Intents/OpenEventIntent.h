#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuIntents/Snippets/IntentOutcome.h"

namespace orvu {

// Opens one event in orvu through the app's own event link
// ("<scheme>://event/<id>?date=<start>"), which the app's link handler
// routes. The answer has no dialog, snippet or value: whether the event
// exists is the link handler's to show.
//
// Main thread.
class OpenEventIntent {
public:
    struct Parameters {
        QString eventID;  // the Google event id
        std::optional<Date> eventDate;
    };
    // What the host fills: the edition's link scheme and how a link of its
    // own is opened.
    struct Environment {
        QString scheme;
        std::function<void(const QUrl&)> openURL;
    };

    // The event link; an invalid URL for an empty id.
    static QUrl eventURL(const Parameters& parameters, const QString& scheme);
    // Opens the link when it is valid and the host can open links.
    static IntentOutcome perform(const Parameters& parameters, const Environment& environment);
};

}  // namespace orvu
