#pragma once

#include <QtCore/QPointF>
#include <QtCore/QUrl>
#include <optional>

#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuWidgets/Views/WidgetAgendaFonts.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// One event of an agenda list: a colour bar, the title over the time, and a
// "Join" capsule when the event has a meeting link. The row and the capsule
// are two links: the row opens the event in the app, the capsule asks the
// app to join the meeting (the widget never opens the meeting link itself).
struct WidgetAgendaEventRow {
    static constexpr double kSpacing = 6;
    static constexpr double kBarWidth = 3;

    // The two forms the lists use: the medium agenda's (a 22-point bar, the
    // time on one line) and the month view's (a 24-point bar, the time
    // wrapping, "All day" in the proportional font).
    struct Look {
        double barHeight = 22;
        bool timeWraps = false;
    };
    static constexpr Look kAgendaLook{22, false};
    static constexpr Look kMonthLook{24, true};

    // The app link that opens `event` at its start; the today link when no
    // valid link can be formed.
    static QUrl eventURL(const QString& scheme, const WidgetEvent& event);
    // The app link that joins the event's meeting with its account (sent
    // even when empty); none without a meeting link.
    static std::optional<QUrl> joinURL(const QString& scheme, const WidgetEvent& event);

    // Adds the row ("agenda.row.<id>", and "agenda.join.<id>" with a
    // meeting link) and its links at `origin`, `width` wide; returns its
    // height. Times follow `timeFormatRaw`.
    static double place(WidgetScene& scene, const WidgetEvent& event, const QString& timeFormatRaw,
                        QPointF origin, double width, Look look, const WidgetAgendaFonts& fonts,
                        const WidgetViewContext& context);
};

}  // namespace orvu
