/*
 * Draws the all-day row above a timeline: one label, then a chip for each date that has all-day
 * events. The label is measured first, because the chips share whatever width it leaves. Each chip
 * is then filled from left to right with the dot, the title and the count of further events, with
 * room for the count set aside before the title gets the rest. The height is computed by one
 * function that callers can also use to reserve the space.
 */
#include "OrvuWidgets/Views/WidgetAllDayStrip.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextLayout.h"
#include "OrvuWidgets/Core/EventsOnDay.h"
#include "OrvuWidgets/Views/WidgetDrawing.h"
#include "OrvuWidgets/Views/WidgetFonts.h"

namespace orvu {

namespace {

GridFont labelFont(const GridStyle& style) {
    return WidgetFonts::font(style, 7, GridFontWeight::medium);
}

}  // namespace

std::vector<WidgetEvent> WidgetAllDayStrip::allDayEvents(Date day, const std::vector<WidgetEvent>& events,
                                                         const GregorianCalendar& calendar) {
    std::vector<WidgetEvent> onDay = eventsOnDay(day, events, calendar);
    // Erasing keeps the order of the events that stay, so the front one, which names the chip, is
    // still the first that eventsOnDay listed.
    std::erase_if(onDay, [](const WidgetEvent& event) { return !event.isAllDay; });
    return onDay;
}

double WidgetAllDayStrip::height(const WidgetViewContext& context) {
    return std::max(kChipHeight, labelFont(*context.style).lineHeight);
}

void WidgetAllDayStrip::add(const std::vector<Date>& dates, const std::vector<WidgetEvent>& events,
                            const QRectF& frame, const QString& idPrefix, const WidgetViewContext& context,
                            WidgetScene& scene) {
    const GridStyle& style = *context.style;
    const TextMeasurer& measurer = style.measurer();
    const AppThemePalette& palette = context.palette();
    const double rowHeight = height(context);
    // Label and chips are all centred on this line. The height of `frame` is never read; only its
    // top, left and right count.
    const double midY = frame.top() + rowHeight / 2;

    // The label keeps its whole text: a font wider than the gutter widens
    // its box and moves the chips along.
    const GridFont label = labelFont(style);
    const QString labelText = QCoreApplication::translate("WidgetAllDayStrip", "ALL-DAY");
    // A label 33 wide, for example, starts the chips 43 points from the left edge instead of the
    // usual 38.
    const double labelWidth = std::max(kGutterWidth, GridTextLayout::layoutWidth(measurer, labelText, label));
    GridElement gutter;
    gutter.id = idPrefix + QStringLiteral(".allDay");
    gutter.kind = GridElementKind::rowLabel;
    gutter.frame = QRectF(frame.left(), midY - label.lineHeight / 2, labelWidth, label.lineHeight);
    gutter.parts.append(GridText::oneLine(labelText, label, style.color(palette.textSecondary),
                                          QRectF(0, 0, labelWidth, label.lineHeight),
                                          GridText::Align::trailing));
    scene.scene.elements.append(std::move(gutter));

    // Counting at least one place avoids a division by zero when `dates` is empty; the label is
    // still drawn.
    const double count = static_cast<double>(std::max<std::size_t>(dates.size(), 1));
    const double cellsLeft = frame.left() + labelWidth + kSpacing;
    const double cellsWidth = std::max(frame.right() - cellsLeft, 0.0);
    // In a frame 332 wide with a 28-point label, 294 points remain; two dates get (294 - 10) / 2 =
    // 142 each, at offsets 38 and 190.
    const double cellWidth = std::max((cellsWidth - kSpacing * (count - 1)) / count, 0.0);
    const GridFont titleFont = WidgetFonts::font(style, 9, GridFontWeight::medium);
    const GridFont moreFont = WidgetFonts::font(style, 8, GridFontWeight::regular);
    const QColor primary = WidgetDrawing::primary(context);

    for (std::size_t i = 0; i < dates.size(); ++i) {
        const std::vector<WidgetEvent> chipEvents = allDayEvents(dates[i], events, context.calendar);
        // Skipping does not shift later chips, because both the position and the id come from the
        // date's index.
        if (chipEvents.empty()) continue;
        const WidgetEvent& first = chipEvents.front();

        GridElement chip;
        chip.id = idPrefix + QStringLiteral(".allDay.") + QString::number(i);
        chip.kind = GridElementKind::allDayPill;
        chip.frame = QRectF(cellsLeft + static_cast<double>(i) * (cellWidth + kSpacing),
                            midY - kChipHeight / 2, cellWidth, kChipHeight);
        // The faint fill is for the accented form only; full colour uses the palette's elevated
        // surface instead.
        QColor background = primary;
        background.setAlphaF(kBackgroundOpacity);
        chip.parts.append(
            GridShape::filled(GridShape::RoundedRect{kChipRadius}, QRectF(0, 0, cellWidth, kChipHeight),
                              style.color(context.isFullColor() ? palette.surfaceElevated : background)));

        const double inner = std::max(cellWidth - 2 * kChipInset, 0.0);
        const int others = static_cast<int>(chipEvents.size()) - 1;
        const QString more =
            others > 0 ? QCoreApplication::translate("WidgetAllDayStrip", "+%1").arg(others) : QString();
        const double moreWidth = more.isEmpty() ? 0 : GridTextLayout::layoutWidth(measurer, more, moreFont);
        // In a chip 142 wide the inner width is 132. With a count 10 wide the title may take 132 -
        // 5 - 4 - (4 + 10) = 109; without one, 123.
        const double titleRoom =
            std::max(inner - kDotSize - kChipSpacing - (more.isEmpty() ? 0 : kChipSpacing + moreWidth), 0.0);
        // The width the title really fills, which may be less than its room. It places the count
        // right after the text rather than at the chip's end.
        const double titleWidth = GridTextLayout::shownWidth(measurer, first.title, titleFont, titleRoom);

        double x = kChipInset;
        chip.parts.append(GridShape::filled(
            GridShape::Circle{}, QRectF(x, (kChipHeight - kDotSize) / 2, kDotSize, kDotSize),
            style.color(
                WidgetDrawing::tint(WidgetDrawing::eventColor(first, palette), primary, true, context))));
        x += kDotSize + kChipSpacing;
        chip.parts.append(GridText::oneLine(
            first.title, titleFont, style.color(context.isFullColor() ? palette.textPrimary : primary),
            QRectF(x, (kChipHeight - titleFont.lineHeight) / 2, titleRoom, titleFont.lineHeight)));
        // The title starts at 14. If it fills 60 of its 109 points the count begins at 78; if it
        // fills them all, at 127, and its 10 points end exactly at the right inset.
        x += titleWidth + kChipSpacing;
        if (!more.isEmpty()) {
            chip.parts.append(GridText::oneLine(
                more, moreFont, style.color(palette.textSecondary),
                QRectF(x, (kChipHeight - moreFont.lineHeight) / 2, moreWidth, moreFont.lineHeight)));
        }
        chip.accessibilityLabel = more.isEmpty() ? first.title : first.title + QStringLiteral(" ") + more;
        scene.scene.elements.append(std::move(chip));
    }
}

}  // namespace orvu
