/*
 * Builds a month grid with the rest of today's events listed below it. The title, grid and rule
 * are placed once, and the height they take is where each version of the list starts.
 * widgetViewThatFits is then given the row counts to try, the height available and a callback that
 * builds a full scene for one row count along with the height it needs. When the entry's data is
 * missing, the unavailable view replaces all of this.
 */
#include "OrvuWidgets/Views/MonthAgendaWidgetView.h"

#include <QtCore/QCoreApplication>

#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuCore/Preferences/CalendarDates.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuUI/Grid/GridShape.h"
#include "OrvuWidgets/Views/WidgetAgendaDay.h"
#include "OrvuWidgets/Views/WidgetAgendaEventRow.h"
#include "OrvuWidgets/Views/WidgetAgendaFonts.h"
#include "OrvuWidgets/Views/WidgetDrawing.h"
#include "OrvuWidgets/Views/WidgetMediumAgenda.h"
#include "OrvuWidgets/Views/WidgetMonthGrid.h"
#include "OrvuWidgets/Views/WidgetSceneParts.h"
#include "OrvuWidgets/Views/WidgetSnapshotUnavailableView.h"
#include "OrvuWidgets/Views/WidgetViewThatFits.h"

namespace orvu {

namespace {

constexpr double kTitleGap = 5;
constexpr double kDividerGap = 8;
constexpr double kDividerHeight = 0.5;
constexpr double kDividerOpacity = 0.5;
constexpr double kLabelGap = 2;
constexpr double kEmptyMinimumHeight = 54;
constexpr double kMoreGap = 2;
constexpr double kMoreIndent = 9;
constexpr double kMoreOpacity = 0.7;

// The title, the grid and the rule, which every candidate shares; returns
// the height they take.
double placeMonth(WidgetScene& scene, const AgendaEntry& entry, const WidgetAgendaFonts& fonts,
                  const WidgetViewContext& context) {
    const GregorianCalendar& calendar = context.calendar;
    const double width = context.size.width();
    const QColor red = WidgetDrawing::tint(WidgetDrawing::todayAccentColor(), WidgetDrawing::primary(context),
                                           true, context);

    // The template only names the parts, month and year; their order and form come from the
    // calendar's locale.
    const QString title =
        DateFormat::fromTemplate(QStringLiteral("MMMy"), calendar.locale(), calendar.timeZone())
            .format(entry.date);
    scene.scene.elements.append(WidgetSceneParts::textElement(
        QStringLiteral("month.title"), GridElementKind::dayHeaderLarge,
        QRectF(0, 0, width, fonts.monthTitle.lineHeight), title.toUpper(), fonts.monthTitle, red, context));
    double y = fonts.monthTitle.lineHeight + kTitleGap;
    const int firstWeekday = CalendarDates::resolvedFirstWeekday(entry.appearance.weekStartDay, calendar);
    // The grid returns the height it used, not its bottom edge, so the result is added to y. The
    // event rows further down work the same way.
    y += WidgetMonthGrid::place(scene, entry.date, firstWeekday, entry.eventList(), {0, y}, width, fonts,
                                context);

    // If the grid ends at 200, the rule lies at 208 and the list starts at 208 + 0.5 + 8 = 216.5.
    y += kDividerGap;
    GridElement divider = WidgetSceneParts::element(
        QStringLiteral("month.divider"), GridElementKind::columnRule, QRectF(0, y, width, kDividerHeight));
    divider.parts.append(GridShape::filled(
        GridShape::Rect{}, QRectF(0, 0, width, kDividerHeight),
        context.style->color(WidgetDrawing::withOpacity(context.palette().border, kDividerOpacity))));
    scene.scene.elements.append(std::move(divider));
    return y + kDividerHeight + kDividerGap;
}

WidgetFittedScene candidate(const WidgetScene& month, double top, const AgendaEntry& entry,
                            const std::vector<WidgetEvent>& upcoming, int maxRows,
                            const WidgetAgendaFonts& fonts, const WidgetViewContext& context) {
    // The month part is copied, so each candidate adds its rows to a scene of its own and leaves
    // the shared one as it was. The height of 0 is only a start value; both return paths have to
    // set it.
    WidgetFittedScene fitted{month, 0};
    WidgetScene& scene = fitted.scene;
    const AppThemePalette& palette = context.palette();
    const double width = context.size.width();
    const QColor red = WidgetDrawing::tint(WidgetDrawing::todayAccentColor(), WidgetDrawing::primary(context),
                                           true, context);

    double y = top;
    scene.scene.elements.append(WidgetSceneParts::textElement(
        QStringLiteral("month.today"), GridElementKind::dayHeaderLarge,
        QRectF(0, y, width, fonts.headerLabel.lineHeight),
        WidgetDrawing::weekdayTitle(entry.date, context.calendar), fonts.headerLabel, red, context));
    y += fonts.headerLabel.lineHeight + kLabelGap;

    if (upcoming.empty()) {
        // The message is centred in a box at least 54 tall: a line of 20 starts 17 below the box's
        // top. The row limit plays no part here, so with no events every candidate comes out the
        // same.
        const double height = std::max(kEmptyMinimumHeight, fonts.monthEmpty.lineHeight);
        GridElement empty = WidgetSceneParts::element(QStringLiteral("month.empty"),
                                                      GridElementKind::rowLabel, QRectF(0, y, width, height));
        const QString text = QCoreApplication::translate("MonthAgendaWidgetView", "No upcoming events");
        empty.accessibilityLabel = text;
        empty.parts.append(GridText::oneLine(
            text, fonts.monthEmpty, context.style->color(palette.textSecondary),
            QRectF(0, (height - fonts.monthEmpty.lineHeight) / 2, width, fonts.monthEmpty.lineHeight),
            GridText::Align::center));
        scene.scene.elements.append(std::move(empty));
        fitted.contentHeight = y + height;
        return fitted;
    }

    // With seven events and a limit of five, five rows are placed and the line below them stands
    // for the other two. With fewer events than the limit, all are shown and that line is left
    // out.
    const int shown = std::min<int>(maxRows, static_cast<int>(upcoming.size()));
    for (int i = 0; i < shown; ++i) {
        y += WidgetAgendaEventRow::place(scene, upcoming[static_cast<std::size_t>(i)],
                                         entry.appearance.timeFormatRaw, {0, y}, width,
                                         WidgetAgendaEventRow::kMonthLook, fonts, context);
    }
    const int left = static_cast<int>(upcoming.size()) - shown;
    if (left > 0) {
        // The line for the hidden events counts toward the height too, so leaving out rows saves
        // less than the height of those rows.
        y += kMoreGap;
        scene.scene.elements.append(WidgetSceneParts::textElement(
            QStringLiteral("month.more"), GridElementKind::moreLabel,
            QRectF(kMoreIndent, y, std::max(0.0, width - kMoreIndent), fonts.more.lineHeight),
            WidgetMediumAgenda::moreText(left), fonts.more,
            WidgetDrawing::withOpacity(palette.textSecondary, kMoreOpacity), context));
        y += fonts.more.lineHeight;
    }
    // Measured from the top of the scene, month part included, so it can be compared directly with
    // the full height of the widget.
    fitted.contentHeight = y;
    return fitted;
}

}  // namespace

WidgetScene MonthAgendaWidgetView::scene(const AgendaEntry& entry, const WidgetViewContext& context) {
    WidgetScene built;
    // Checked before anything is measured, because the unavailable view needs only the date and
    // the context.
    if (entry.dataState.isMissing()) {
        built = WidgetSnapshotUnavailableView::scene(entry.date, context);
    } else {
        const WidgetAgendaFonts fonts = WidgetAgendaFonts::make(*context.style);
        WidgetScene month;
        month.scene.size = context.size;
        const double top = placeMonth(month, entry, fonts, context);
        // Worked out once, ahead of the candidates, since they differ only in how many of these
        // events they show. What remains of today is judged by the entry's date, not by the
        // current time.
        const std::vector<WidgetEvent> upcoming =
            WidgetAgendaDay::todayRemaining(entry.eventList(), entry.date, context.calendar);
        built = widgetViewThatFits(kRowCounts, context.size.height(), [&](int rows) {
            return candidate(month, top, entry, upcoming, rows, fonts, context);
        });
    }
    // Set after both branches, so the unavailable view opens the today route as well.
    built.widgetURL = OrvuDeepLink::todayURL(context.urlScheme);
    return built;
}

}  // namespace orvu
