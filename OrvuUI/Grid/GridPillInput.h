#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Tiles/CalendarEventTilePresentation.h"

namespace orvu {

// One all-day event pill to build. `day` is the day whose cell the pill
// stands in (absent when the pill belongs to no single day); it decides
// which ends are square. `ownAddresses` is the user's own address set (the
// accounts in lower case and their aliases, OrvuTileStateResolver::
// ownAddresses): a caller resolves it once per build and hands the same set
// to every pill, so building a pill never reads the preferences. Equality is
// memberwise. A plain value: any thread.
struct GridPillInput {
    CalendarEventTilePresentation presentation;
    QColor color;  // the calendar's colour, the brand of the palette
    bool isSelected = false;
    bool isReadOnly = false;
    std::optional<Date> day;
    QStringList accountEmails;                  // the signed-in accounts, as the host knows them
    QSet<QString> ownAddresses;                 // what the pill reads to decide state and glyph
    std::optional<QString> accessibilityLabel;  // absent: the title followed by ", all day"

    bool operator==(const GridPillInput&) const = default;
};

}  // namespace orvu
