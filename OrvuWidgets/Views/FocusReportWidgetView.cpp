/*
 * Lays out the focus report as positioned elements in one WidgetScene, working from plain values
 * with nothing kept between calls. scene() first picks the summary to show, then places the header
 * from the top down. In every size but medium it also pins the counts row to the bottom edge, and
 * the bar chart takes the height left between the two. The comparison text is measured before the
 * label and the total, because it decides how much width they get.
 */
#include "OrvuWidgets/Views/FocusReportWidgetView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuUI/Charts/FocusDurationFormat.h"
#include "OrvuUI/Grid/GridMeasuredWidth.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuWidgets/Views/FocusChartElement.h"
#include "OrvuWidgets/Views/FocusElements.h"
#include "OrvuWidgets/Views/FocusFonts.h"
#include "OrvuWidgets/Views/WidgetDrawing.h"
#include "OrvuWidgets/Views/WidgetFonts.h"

namespace orvu {
namespace {

constexpr const char* kContext = "OrvuWidgets";
// Keeps the percent within what an integer holds, whatever the file says.
constexpr double kPercentLimit = 1'000'000;

QString tr(const char* english) {
    return localized(kContext, QString::fromUtf8(english));
}

// One cell of the counts row. The id becomes the end of the element id, the label stays in English
// until buildCounts translates it, and the member pointer says which field of the summary to read.
struct Count {
    const char* id;
    const char* label;
    qint64 FocusReportSummary::*value;
};
// The order here is the order on screen from left to right, and the array's size sets the cell
// width, so another entry narrows every cell.
constexpr std::array<Count, 4> kCounts{{
    {"sessions", "Sessions", &FocusReportSummary::sessions},
    {"interruptions", "Interruptions", &FocusReportSummary::interruptions},
    {"tasks", "Tasks done", &FocusReportSummary::tasksDone},
    {"breaks", "Breaks", &FocusReportSummary::breaks},
}};

// The counts row at `top`: four cells sharing the width, label over value.
void buildCounts(QList<GridElement>& elements, const FocusReportSummary& summary,
                 const WidgetViewContext& context, double top, double labelHeight, double valueHeight) {
    const GridStyle& style = *context.style;
    const double width = context.size.width();
    // With a width of 330 the three gaps take 30 and each cell gets 75, so the cells start at 0,
    // 85, 170 and 255. A width smaller than the gaps gives cells of zero width, not negative ones.
    const double cell =
        std::max(0.0, (width - FocusReportWidgetView::kCountSpacing * (kCounts.size() - 1)) / kCounts.size());
    const GridColor secondary = style.color(context.palette().textSecondary);
    const GridColor primary = style.color(WidgetDrawing::primary(context));
    const GridFont valueFont = WidgetFonts::font(style, FocusFonts::kTitle3, GridFontWeight::semibold, true);
    for (std::size_t index = 0; index < kCounts.size(); ++index) {
        const Count& count = kCounts[index];
        const QString label = tr(count.label);
        const QString value = QString::number(summary.*count.value);
        const double left = static_cast<double>(index) * (cell + FocusReportWidgetView::kCountSpacing);
        const QRectF frame(left, top, cell, labelHeight + FocusReportWidgetView::kCellSpacing + valueHeight);
        GridElement element = FocusElements::empty(QStringLiteral("report.count.") + QLatin1String(count.id),
                                                   frame, label + QStringLiteral(", ") + value);
        // Each label is fitted on its own, so a long translation can shrink while its neighbours
        // keep the full size.
        const GridFont labelFont =
            FocusFonts::fitted(style, label, cell, FocusFonts::kCaption2, GridFontWeight::regular,
                               FocusReportWidgetView::kCountLabelMinimumScale);
        // The shrunk label keeps the row's line so the values stay level.
        element.parts.append(
            GridText::oneLine(label, labelFont, secondary,
                              QRectF(0, labelHeight - labelFont.lineHeight, cell, labelFont.lineHeight)));
        element.parts.append(GridText::oneLine(
            value, valueFont, primary,
            QRectF(0, labelHeight + FocusReportWidgetView::kCellSpacing, cell, valueFont.lineHeight)));
        elements.append(std::move(element));
    }
}

}  // namespace

FocusReportSummary FocusReportWidgetView::summary(WidgetFamily family, const FocusEntry& entry,
                                                  const GregorianCalendar& calendar) {
    // The medium size without a payload falls through both checks and gets the empty day, not an
    // empty week.
    if (entry.payload && family == WidgetFamily::medium) return entry.payload->week;
    if (entry.payload && calendar.isDateInSameDay(entry.payload->today.start, entry.date))
        return entry.payload->today;
    // A payload left over from an earlier day also ends here, so its total isn't shown as today's.
    return FocusReportSummary::empty(FocusReportSummary::Scope::day, calendar.startOfDay(entry.date),
                                     entry.date);
}

std::optional<QString> FocusReportWidgetView::comparisonText(const FocusReportSummary& summary) {
    const std::optional<double> change = summary.changeFromAverage();
    // NaN has to be stopped here: it would pass through the rounding and the limit below, and
    // converting it to an integer is undefined. An infinite change needs no such check, since the
    // limit turns it into 1000000.
    if (!change || std::isnan(*change)) return std::nullopt;
    // The sign is dropped for rounding and read again from the change when the wording is chosen.
    // For example, 0.254 gives 25, -0.126 gives 13, and 0.004 gives 0, which reads as being on the
    // average.
    const double percent = std::min(std::round(std::abs(*change) * 100), kPercentLimit);
    const qint64 whole = static_cast<qint64>(percent);
    if (whole == 0) return tr("On your average");
    // Only the %1 is replaced; the percent sign after it stays in the text.
    return (*change > 0 ? tr("%1% above average") : tr("%1% below average")).arg(whole);
}

WidgetScene FocusReportWidgetView::scene(WidgetFamily family, const FocusEntry& entry,
                                         const WidgetViewContext& context) {
    const GridStyle& style = *context.style;
    const double width = context.size.width();
    const double height = context.size.height();
    const FocusReportSummary shown = summary(family, entry, context.calendar);
    // This follows the family, not the scope of the summary, so a medium widget without a payload
    // still says "Daily average" over the empty day's figure.
    const bool week = family == WidgetFamily::medium;

    WidgetScene scene;
    scene.scene.size = context.size;
    QList<GridElement>& elements = scene.scene.elements;
    const GridColor secondary = style.color(context.palette().textSecondary);
    const GridColor primary = style.color(WidgetDrawing::primary(context));

    // The header: label over total, the comparison on the label's line.
    const GridFont captionFont = FocusFonts::caption(style);
    const GridFont totalFont = WidgetFonts::font(style, kTotalSize, GridFontWeight::semibold);
    const std::optional<QString> comparison = comparisonText(shown);
    double comparisonWidth = 0;
    if (comparison) {
        // The cap keeps the left edge at zero or above. In a width of 300, a comparison 110 wide
        // starts at 190 and leaves 190 for the label and the total; without a comparison they get
        // the full width.
        comparisonWidth = std::min(width, GridMeasuredWidth::layoutWidth(style, *comparison, captionFont));
        elements.append(
            FocusElements::text(QStringLiteral("report.comparison"), *comparison, captionFont, secondary,
                                QRectF(width - comparisonWidth, 0, comparisonWidth, captionFont.lineHeight),
                                GridText::Align::trailing));
    }
    const double headerWidth = std::max(0.0, width - comparisonWidth);
    elements.append(FocusElements::text(QStringLiteral("report.label"),
                                        week ? tr("Daily average") : tr("Total focus"), captionFont,
                                        secondary, QRectF(0, 0, headerWidth, captionFont.lineHeight)));
    // With a caption line of 16 and a total line of 30, the total starts at 17 and the chart at 17
    // + 30 + 8 = 55.
    const double totalTop = captionFont.lineHeight + kHeaderSpacing;
    const QString total = FocusDurationFormat::shortText(week ? shown.dailyFocusSeconds : shown.focusSeconds,
                                                         context.calendar.locale());
    elements.append(FocusElements::text(QStringLiteral("report.total"), total, totalFont, primary,
                                        QRectF(0, totalTop, headerWidth, totalFont.lineHeight)));
    const double chartTop = totalTop + totalFont.lineHeight + kSpacing;

    // The counts row at the bottom of the larger size, the chart between.
    double chartBottom = height;
    if (!week) {
        // These two heights must come from the same fonts that buildCounts draws with, or the row
        // would no longer end at the bottom edge.
        const double labelHeight = FocusFonts::caption2(style).lineHeight;
        const double valueHeight =
            WidgetFonts::font(style, FocusFonts::kTitle3, GridFontWeight::semibold, true).lineHeight;
        const double rowHeight = labelHeight + kCellSpacing + valueHeight;
        // In a height of 300, a row 40 tall starts at 260 and the chart ends at 252. When the
        // height is too small for both, the row starts at the chart's top instead of climbing into
        // the header, and the chart is left out below.
        const double rowTop = std::max(chartTop, height - rowHeight);
        buildCounts(elements, shown, context, rowTop, labelHeight, valueHeight);
        chartBottom = rowTop - kSpacing;
    }
    // A chart area of zero or negative height gets no element at all.
    if (chartBottom > chartTop)
        elements.append(
            FocusChartElement::element(shown, QRectF(0, chartTop, width, chartBottom - chartTop), context));

    // Without a usable scheme the scene keeps its default widgetURL.
    const QUrl today = OrvuDeepLink::todayURL(context.urlScheme);
    if (today.isValid() && !today.scheme().isEmpty()) scene.widgetURL = today;
    return scene;
}

}  // namespace orvu
