/*
 * Builds the link for one event and hands it to the host's opener; the outcome is the same empty
 * one whether or not anything was opened.
 */
#include "OrvuIntents/Intents/OpenEventIntent.h"

#include "OrvuCore/EventHelpers/OrvuDeepLink.h"

namespace orvu {

QUrl OpenEventIntent::eventURL(const Parameters& parameters, const QString& scheme) {
    if (parameters.eventID.isEmpty()) return QUrl();
    return OrvuDeepLink::eventURL(scheme, parameters.eventID, parameters.eventDate);
}

IntentOutcome OpenEventIntent::perform(const Parameters& parameters, const Environment& environment) {
    const QUrl url = eventURL(parameters, environment.scheme);
    // Calling an empty std::function would throw, so a host without an opener is skipped.
    if (url.isValid() && environment.openURL) environment.openURL(url);
    return IntentOutcome{};
}

}  // namespace orvu
