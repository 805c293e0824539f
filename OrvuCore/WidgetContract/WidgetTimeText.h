#pragma once

#include <QtCore/QString>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// The one time text of an exported event, for the widgets' rows and blocks
// and the intents' snippets alike: "All day" for an all-day event, else its
// start and end clock times in `calendar` joined by " – ", in the clock mode
// the appearance's "timeFormatRaw" names.
struct WidgetTimeText {
    // "24h" and "12h" name their modes; anything else is the system's.
    static TimeDisplayMode mode(const QString& timeFormatRaw);
    static QString text(const WidgetEvent& event, const QString& timeFormatRaw,
                        const GregorianCalendar& calendar);
    // The clock time of one instant in `calendar`, in `mode`.
    static QString clockTime(Date date, TimeDisplayMode mode, const GregorianCalendar& calendar);
};

}  // namespace orvu
