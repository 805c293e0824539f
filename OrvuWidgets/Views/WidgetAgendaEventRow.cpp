/*
 * Lays out one event row and appends its elements and press areas to the scene. Widths are settled
 * first, from the right edge inwards: the capsule, then the label, then the text beside the bar.
 * The text width decides how many lines the time takes, which decides the height, and only then
 * can the bar, the text and the capsule be centred. The same optional join link governs the
 * capsule's space, its element and its press area, so the three appear together or not at all.
 */
#include "OrvuWidgets/Views/WidgetAgendaEventRow.h"

#include <algorithm>

#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuCore/WidgetContract/WidgetTimeText.h"
#include "OrvuUI/Grid/GridShape.h"
#include "OrvuWidgets/Views/WidgetDrawing.h"
#include "OrvuWidgets/Views/WidgetJoinPill.h"
#include "OrvuWidgets/Views/WidgetSceneParts.h"

namespace orvu {

namespace {

constexpr double kBarRadius = 1.5;
// A wrapping time text never takes more lines than this.
constexpr int kMaximumTimeLines = 3;

}  // namespace

QUrl WidgetAgendaEventRow::eventURL(const QString& scheme, const WidgetEvent& event) {
    const QUrl url = OrvuDeepLink::eventURL(scheme, event.id, event.startDate);
    return url.isValid() ? url : OrvuDeepLink::todayURL(scheme);
}

std::optional<QUrl> WidgetAgendaEventRow::joinURL(const QString& scheme, const WidgetEvent& event) {
    if (!event.conferenceLink) return std::nullopt;
    return OrvuDeepLink::conferenceURL(scheme, QUrl(*event.conferenceLink), event.accountEmail);
}

double WidgetAgendaEventRow::place(WidgetScene& scene, const WidgetEvent& event, const QString& timeFormatRaw,
                                   QPointF origin, double width, Look look, const WidgetAgendaFonts& fonts,
                                   const WidgetViewContext& context) {
    const AppThemePalette& palette = context.palette();
    const std::optional<QUrl> join = joinURL(context.urlScheme, event);
    // A default QSizeF measures -1 by -1. Its width is therefore read only behind a check of
    // `join`, while its height simply loses to the bar's in the maximum below.
    const QSizeF pillSize = join ? WidgetJoinPill::size(fonts.pill, context) : QSizeF();
    // With a width of 332 and a capsule 40 wide, the label gets 332 - 40 - 6 = 286 and the text
    // 286 - 3 - 6 = 277. Both stop at zero in a very narrow row.
    const double labelWidth = std::max(0.0, width - (join ? pillSize.width() + kSpacing : 0));
    const double textWidth = std::max(0.0, labelWidth - kBarWidth - kSpacing);

    const QString time = WidgetTimeText::text(event, timeFormatRaw, context.calendar);
    const GridFont& timeFont = look.timeWraps && event.isAllDay ? fonts.rowAllDay : fonts.rowTime;
    const int timeLines =
        look.timeWraps ? WidgetSceneParts::lineCount(time, timeFont, textWidth, kMaximumTimeLines, context)
                       : 1;
    const double textHeight = fonts.rowTitle.lineHeight + timeLines * timeFont.lineHeight;
    // The tallest part sets the height: a title line of 15 and two time lines of 12 make 39, which
    // beats a 24-point bar.
    const double height = std::max({look.barHeight, textHeight, pillSize.height()});

    GridElement row =
        WidgetSceneParts::element(QStringLiteral("agenda.row.") + event.id, GridElementKind::rowLabel,
                                  QRectF(origin, QSizeF(labelWidth, height)));
    row.isInteractive = true;
    row.accessibilityLabel = event.title + QStringLiteral(", ") + time;
    const QColor bar = WidgetDrawing::tint(WidgetDrawing::eventColor(event, palette),
                                           WidgetDrawing::primary(context), true, context);
    // Part rectangles are relative to the row's own corner, so `origin` must not be added to them.
    row.parts.append(GridShape::filled(GridShape::RoundedRect{kBarRadius},
                                       QRectF(0, (height - look.barHeight) / 2, kBarWidth, look.barHeight),
                                       context.style->color(bar)));
    const double textX = kBarWidth + kSpacing;
    const double textY = (height - textHeight) / 2;
    row.parts.append(GridText::oneLine(event.title, fonts.rowTitle, context.style->color(palette.textPrimary),
                                       QRectF(textX, textY, textWidth, fonts.rowTitle.lineHeight)));
    row.parts.append(
        GridText{time, timeFont, context.style->color(palette.textSecondary),
                 QRectF(textX, textY + fonts.rowTitle.lineHeight, textWidth, timeLines * timeFont.lineHeight),
                 timeLines, GridText::Align::leading, false});
    scene.scene.elements.append(std::move(row));
    // The press area ends where the label does, 6 points before the capsule, so the two links
    // never overlap.
    scene.links.append({QRectF(origin, QSizeF(labelWidth, height)), eventURL(context.urlScheme, event)});

    if (join) {
        const QPointF pillOrigin(origin.x() + width - pillSize.width(),
                                 origin.y() + (height - pillSize.height()) / 2);
        scene.scene.elements.append(WidgetJoinPill::element(QStringLiteral("agenda.join.") + event.id,
                                                            pillOrigin, event.conferenceLink, fonts.pill,
                                                            context));
        scene.links.append({QRectF(pillOrigin, pillSize), *join});
    }
    return height;
}

}  // namespace orvu
