/*
 * Lays out one day as a header, event rows and a count of the events left over. scene() works out
 * the fonts and the day once, then offers a builder that makes a complete candidate for a given
 * row limit. Each candidate reports the height it used, and widgetViewThatFits() gets that builder
 * along with the row limits and the height available.
 */
#include "OrvuWidgets/Views/WidgetMediumAgenda.h"

#include <QtCore/QCoreApplication>

#include "OrvuWidgets/Views/WidgetAgendaDay.h"
#include "OrvuWidgets/Views/WidgetAgendaEventRow.h"
#include "OrvuWidgets/Views/WidgetAgendaFonts.h"
#include "OrvuWidgets/Views/WidgetDayHeader.h"
#include "OrvuWidgets/Views/WidgetDrawing.h"
#include "OrvuWidgets/Views/WidgetSceneParts.h"
#include "OrvuWidgets/Views/WidgetSmallAgenda.h"
#include "OrvuWidgets/Views/WidgetViewThatFits.h"

namespace orvu {

namespace {

constexpr double kTopPadding = 4;
constexpr double kHeaderBottomPadding = 2;
constexpr double kMoreIndent = 9;
constexpr double kMoreOpacity = 0.7;

// Builds a whole scene with at most `maxRows` events. `y` runs down the widget, moved on by the
// height each placed piece returns, and ends as contentHeight. The available height is not checked
// here, so the content may come out taller than the widget.
WidgetFittedScene candidate(const AgendaEntry& entry, const WidgetAgendaDay& day, int maxRows,
                            const WidgetAgendaFonts& fonts, const WidgetViewContext& context) {
    WidgetFittedScene fitted;
    WidgetScene& scene = fitted.scene;
    scene.scene.size = context.size;
    const AppThemePalette& palette = context.palette();
    const double width = context.size.width();

    double y = kTopPadding;
    y += WidgetDayHeader::place(scene, day.kind, day.date, true, {0, y}, width, fonts, context);
    y += kHeaderBottomPadding;

    // The result does not depend on `maxRows` here, so every row limit gives the same candidate.
    if (day.events.empty()) {
        scene.scene.elements.append(WidgetSceneParts::textElement(
            QStringLiteral("agenda.empty"), GridElementKind::rowLabel,
            QRectF(0, y, width, fonts.message.lineHeight), WidgetSmallAgenda::emptyText(day.kind),
            fonts.message, palette.textSecondary, context));
        fitted.contentHeight = y + fonts.message.lineHeight;
        return fitted;
    }

    // With 6 events and a limit of 4, 4 rows are shown and the label says 2 more; at a limit of 3
    // it says 3 more. With 2 events both are shown and there is no label.
    const int shown = std::min<int>(maxRows, static_cast<int>(day.events.size()));
    for (int i = 0; i < shown; ++i) {
        y += WidgetAgendaEventRow::place(scene, day.events[static_cast<std::size_t>(i)],
                                         entry.appearance.timeFormatRaw, {0, y}, width,
                                         WidgetAgendaEventRow::kAgendaLook, fonts, context);
    }
    const int left = static_cast<int>(day.events.size()) - shown;
    if (left > 0) {
        const QColor color = WidgetDrawing::withOpacity(palette.textSecondary, kMoreOpacity);
        scene.scene.elements.append(WidgetSceneParts::textElement(
            QStringLiteral("agenda.more"), GridElementKind::moreLabel,
            QRectF(kMoreIndent, y, std::max(0.0, width - kMoreIndent), fonts.more.lineHeight),
            WidgetMediumAgenda::moreText(left), fonts.more, color, context));
        // The label's line counts towards the content height, so a candidate that leaves events
        // out needs room for its rows and this line too.
        y += fonts.more.lineHeight;
    }
    fitted.contentHeight = y;
    return fitted;
}

}  // namespace

QString WidgetMediumAgenda::moreText(int count) {
    // Qt puts `count` in place of %n and uses it to pick the plural form in the translation.
    return QCoreApplication::translate("WidgetAgenda", "+%n more", nullptr, count);
}

WidgetScene WidgetMediumAgenda::scene(const AgendaEntry& entry, const WidgetViewContext& context) {
    const WidgetAgendaFonts fonts = WidgetAgendaFonts::make(*context.style);
    const WidgetAgendaDay day = WidgetAgendaDay::shown(entry, context.calendar);
    return widgetViewThatFits(kRowCounts, context.size.height(),
                              [&](int rows) { return candidate(entry, day, rows, fonts, context); });
}

}  // namespace orvu
