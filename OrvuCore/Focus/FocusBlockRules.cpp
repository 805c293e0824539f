/*
 * Decides whether an event is a focus block by a chain of early exits, looking up the event's own
 * calendar only when the caller gave none.
 */
#include "OrvuCore/Focus/FocusBlockRules.h"

#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Store/Calendar.h"

namespace orvu {

bool FocusBlockRules::isFocusBlock(const Event& event, const FocusLink* link, const Calendar* calendar,
                                   const QSet<QString>& connectedAccounts) {
    if (!event.isFocusTime() && (link == nullptr || link->kind() != QLatin1String(FocusLink::kFocusKind)))
        return false;
    if (event.isAllDay()) return false;
    // Exactly 600 seconds passes; an event that ends before it starts has a negative length and
    // fails.
    if (event.endDate().secondsSince(event.startDate()) < kMinimumDurationSeconds) return false;
    // Declared outside the branch so that the raw `calendar` pointer stays valid through the
    // checks below.
    std::shared_ptr<Calendar> ownCalendar;
    if (calendar == nullptr) {
        ownCalendar = event.calendar();
        calendar = ownCalendar.get();
    }
    if (calendar == nullptr) return false;
    if (!calendar->isVisible() || !calendar->showEvents()) return false;
    if (!connectedAccounts.contains(calendar->accountEmail())) return false;
    return !event.isDeclinedByCurrentUser(QStringList(connectedAccounts.begin(), connectedAccounts.end()));
}

}  // namespace orvu
