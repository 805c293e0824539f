#pragma once

#include <QtCore/QString>

#include "OrvuWidgets/Core/FocusEntry.h"
#include "OrvuWidgets/Views/WidgetFamily.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// The focus widget (small and medium): the "Focus" label at the top, then
// at the bottom of the column the primary block (today's focus, or the
// active session with its countdown or, paused, its time left), the goal
// bar with the goal, and the "Start" control while no session is active;
// the medium size adds the next focus block beside it.
//
// Everything reads the entry's date but the countdown, which reads
// `context.now`; its box is the scene's tickingRect. The start control's box
// is the scene's startFocusRect and a link to the app's focus-start route;
// the widget has no widget-wide link.
//
// Element ids: "focus.label", "focus.today.caption", "focus.today.total",
// "focus.session.title", "focus.session.countdown" (read out as its text;
// its characters are "focus.session.countdown.<i>"),
// "focus.session.remaining", "focus.session.paused", "focus.goal.bar",
// "focus.goal.text", "focus.start", "focus.next.caption", "focus.next.title",
// "focus.next.time", "focus.next.empty".
struct FocusWidgetView {
    static constexpr double kColumnSpacing = 16;
    static constexpr double kFocusSpacing = 6;
    static constexpr double kNextSpacing = 4;
    static constexpr double kNextTopPadding = 2;
    static constexpr double kGoalSpacing = 3;
    static constexpr double kTodaySize = 26;
    static constexpr double kTodayMinimumScale = 0.7;
    static constexpr double kSessionSize = 28;
    static constexpr double kStartPaddingX = 10;
    static constexpr double kStartPaddingY = 4;
    static constexpr double kStartFillOpacity = 0.18;
    static constexpr double kTrackOpacity = 0.16;  // the quaternary foreground

    static WidgetScene scene(WidgetFamily family, const FocusEntry& entry, const WidgetViewContext& context);
    // The host's once-a-second step: brings the countdown of `scene` (built
    // by scene(), or WidgetViews::scene() around it, for the same entry and
    // context but another `now`) to `context.now` in place. False, nothing
    // changed, when the scene has no countdown or its text changed length
    // (9:59 after 10:00, 59:59 after 1:00:00): then scene() builds it again. Either way only the
    // scene's tickingRect needs repainting.
    static bool tick(WidgetScene& scene, const FocusEntry& entry, const WidgetViewContext& context);

    // The session's title line: "Break" for a break, else its title, else
    // "Focus session".
    static QString sessionTitle(const WidgetFocusPayload::Running& running);
};

}  // namespace orvu
