/*
 * Works out the event card's calendar name, height limits and available actions as plain functions
 * with no shared state. The two height functions chain: the budget taken from the window metrics
 * is what the scroll area's maximum is then reckoned from. The action flags are computed afresh on
 * each call from the event and the account facts passed in.
 */
#include "orvu_Calendar/Popovers/EventDetailText.h"

#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuUI/Tiles/ConferenceLinkResolver.h"
#include "orvu_Calendar/Services/ExternalLinks.h"

namespace orvu {

namespace {

QString tr(const char* english) {
    return localized("EventDetailPopover", QString::fromUtf8(english));
}

}  // namespace

std::optional<QString> eventCalendarDisplayName(const Event& event, const std::optional<QString>& calendarName) {
    if (event.isBirthday()) return tr("Birthdays");
    return calendarName;
}

bool matchesCalendarName(const std::optional<QString>& calendarName, const QString& textToMatch) {
    if (!calendarName) return false;
    return text::equalsFolded(text::trimmed(*calendarName), text::trimmed(textToMatch));
}

double eventDetailHeightBudget(const std::optional<EventDetailWindowMetrics>& window) {
    if (!window) return kEventDetailBudgetWithoutWindow;
    const double screen = window->screenAvailableHeight.value_or(800);
    // A window 900 high on a screen of 800 gives 800 − 48 = 752; a window 250 high gives 202,
    // which is raised to 240.
    return std::max(240.0, std::min(screen, window->windowHeight) - 48);
}

double eventDetailScrollAreaMaximum(double budget, double headerHeight, double footerHeight) {
    // A budget of 752 with a header of 100 and a footer of 60 leaves 560; a budget of 240 would
    // leave 48, so 120 is used.
    return std::max(120.0, budget - headerHeight - footerHeight - 32);
}

EventDetailActionAvailability eventDetailActionAvailability(const Event& event,
                                                            const std::optional<QString>& accountEmail,
                                                            const std::optional<QString>& accessRole) {
    EventDetailActionAvailability availability;
    std::optional<QString> link = event.effectiveConferenceLink();
    // The description and location are searched only when the event yields no link of its own.
    if (!link) link = ConferenceLinkResolver::extract({event.eventDescription(), event.location()});
    availability.hasConferenceLink = link && QUrl(*link, QUrl::StrictMode).isValid();
    availability.canEditDetails = event.canEditDetails(accountEmail, accessRole);
    availability.canDuplicate = event.canCopyAsDefault();
    availability.canCopyLink = googleCalendarEventWebURL(event, accountEmail).has_value();
    return availability;
}

}  // namespace orvu
