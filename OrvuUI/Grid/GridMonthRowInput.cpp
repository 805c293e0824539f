/*
 * Fills in the value of one event row; the shorter constructor resolves the user's own addresses
 * and then delegates to the longer one, which stores its arguments unchanged.
 */
#include "OrvuUI/Grid/GridMonthRowInput.h"

#include "OrvuUI/Tiles/OrvuTileStateResolver.h"

namespace orvu {

// The account list is passed on as a copy, not moved, because the same call also reads it to
// resolve the addresses and C++ leaves the order in which arguments are evaluated open.
GridMonthRowInput::GridMonthRowInput(CalendarEventTilePresentation presentation, QColor brand, bool isAllDay,
                                     bool isReadOnly, Date displayedDay, bool isCurrentMonth, Date now,
                                     QStringList accountEmails, std::optional<QString> accessibilityLabel,
                                     double pastOpacity)
    : GridMonthRowInput(std::move(presentation), brand, isAllDay, isReadOnly, displayedDay, isCurrentMonth,
                        now, accountEmails, OrvuTileStateResolver::ownAddresses(accountEmails),
                        std::move(accessibilityLabel), pastOpacity) {}

// Parameters share the members' names; inside the parentheses a name means the parameter, which is
// spent once moved.
GridMonthRowInput::GridMonthRowInput(CalendarEventTilePresentation presentation, QColor brand, bool isAllDay,
                                     bool isReadOnly, Date displayedDay, bool isCurrentMonth, Date now,
                                     QStringList accountEmails, QSet<QString> ownAddresses,
                                     std::optional<QString> accessibilityLabel, double pastOpacity)
    : presentation(std::move(presentation)),
      brand(brand),
      isAllDay(isAllDay),
      isReadOnly(isReadOnly),
      displayedDay(displayedDay),
      isCurrentMonth(isCurrentMonth),
      now(now),
      accountEmails(std::move(accountEmails)),
      ownAddresses(std::move(ownAddresses)),
      accessibilityLabel(std::move(accessibilityLabel)),
      pastOpacity(pastOpacity) {}

}  // namespace orvu
