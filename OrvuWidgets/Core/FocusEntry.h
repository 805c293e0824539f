#pragma once

#include <optional>

#include "OrvuCore/WidgetContract/WidgetAppearanceSnapshot.h"
#include "OrvuCore/WidgetContract/WidgetFocusPayload.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// One moment of a focus widget (the focus and focus report kinds share it).
// The views take `date` as now. `payload` is absent when the focus file is
// missing or unreadable; the views then show the idle state with today at
// zero and the default goal. A plain value; cheap enough to copy.
struct FocusEntry {
    // The goal without a payload.
    static constexpr qint64 kDefaultGoalSeconds = WidgetFocusPayload::kDefaultGoalMinutes * 60;

    Date date;
    std::optional<WidgetFocusPayload> payload;
    WidgetAppearanceSnapshot appearance;

    // The payload's session unless it is over at `date` (it has an `endsAt`
    // at or before `date`). A paused session (no `endsAt`) is never over.
    std::optional<WidgetFocusPayload::Running> activeRunning() const;
    // The payload's `today` focus seconds when that summary starts on the
    // calendar day of `date`; 0 for any other day, earlier or later, and
    // without a payload.
    qint64 todayFocusSeconds(const GregorianCalendar& calendar) const;
    // Today's focus over the goal (the payload's goal raised to at least one
    // second, else the default goal), between 0 and 1.
    double goalProgress(const GregorianCalendar& calendar) const;
    // The goal as the widget writes it: the payload's goal unchanged (0 stays
    // 0), else the default goal.
    qint64 shownGoalSeconds() const;
};

}  // namespace orvu
