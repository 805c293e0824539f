#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Tiles/CalendarEventTilePresentation.h"

namespace orvu {

// One event row of a month cell or of an agenda. `brand` is the calendar's
// colour; `displayedDay` is the day the row is listed under;
// `isCurrentMonth` is false for the cells of the neighbouring months, which
// are drawn faded; `pastOpacity` applies in today's cell to an event that is
// over. The user's own addresses (the accounts in lower case and their
// aliases) are resolved once per build and shared by every row, so that no
// row reads the preferences. Equality is memberwise.
struct GridMonthRowInput {
    CalendarEventTilePresentation presentation;
    QColor brand;
    bool isAllDay = false;
    bool isReadOnly = false;
    Date displayedDay;
    bool isCurrentMonth = true;
    Date now;
    QStringList accountEmails;
    QSet<QString> ownAddresses;
    std::optional<QString> accessibilityLabel;
    double pastOpacity = 1;

    // Reads the accounts' aliases from the standard preferences once.
    GridMonthRowInput(CalendarEventTilePresentation presentation, QColor brand, bool isAllDay,
                      bool isReadOnly, Date displayedDay, bool isCurrentMonth, Date now,
                      QStringList accountEmails, std::optional<QString> accessibilityLabel,
                      double pastOpacity);
    // With a set the caller already resolved for the whole build.
    GridMonthRowInput(CalendarEventTilePresentation presentation, QColor brand, bool isAllDay,
                      bool isReadOnly, Date displayedDay, bool isCurrentMonth, Date now,
                      QStringList accountEmails, QSet<QString> ownAddresses,
                      std::optional<QString> accessibilityLabel, double pastOpacity);

    bool operator==(const GridMonthRowInput&) const = default;
};

}  // namespace orvu
