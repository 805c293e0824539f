/*
 * Walks the hours from top to bottom and turns each into one element that holds its zone labels
 * and local hour as text parts. With the now indicator shown, the current minute is first
 * converted to a y position, and each hour is tested against it before its element is made. Parts
 * are placed relative to their element's frame, not to the scene.
 */
#include "OrvuUI/Grid/HourGutter.h"

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuUI/Geometry/DayClock.h"
#include "OrvuUI/Grid/GridStyle.h"

namespace orvu {

namespace {

// Half the height of the band around the now line that hour labels keep out of.
constexpr double kNowBandHalfHeight = 9;

}  // namespace

QList<GridElement> HourGutter::elements(const Inputs& inputs, const GridStyle& style,
                                        const GregorianCalendar& calendar) {
    const GridMetrics& metrics = style.metrics();
    const GridColors& colors = style.colors();
    const GridFont& zoneFont = style.font(GridFontRole::zoneLabel);
    const GridFont& hourFont = style.font(GridFontRole::hourLabel);
    const double zoneWidth = metrics.zoneGutterWidth;
    const auto zoneCount = static_cast<double>(inputs.zoneLabels.size());

    double nowY = 0;
    if (inputs.showsNowIndicator) {
        // The same formula as in NowLine::elements, so the gap left in the labels follows the
        // drawn line; 10:30 at 60 points an hour gives 630.
        nowY = DayClock::wholeMinutesIntoDay(inputs.now, calendar) / 60.0 * inputs.hourHeight;
    }

    QList<GridElement> result;
    result.reserve(24);
    for (int hour = 0; hour < 24; ++hour) {
        const double y = hour * inputs.hourHeight + (hour == 0 ? 0 : metrics.hourLabelOffset);
        // Both comparisons are strict, so a label that only touches the band stays. At 00:05 and
        // 60 points an hour the band runs from -4 to 14, and hour 0, at y 0, is dropped.
        if (inputs.showsNowIndicator && nowY + kNowBandHalfHeight > y &&
            y + metrics.hourLabelHeight > nowY - kNowBandHalfHeight)
            continue;

        GridElement element;
        element.id = QStringLiteral("hour-") + QString::number(hour);
        element.kind = GridElementKind::hourLabel;
        element.frame = QRectF(0, y, inputs.gutterWidth, metrics.hourLabelHeight);
        for (qsizetype zone = 0; zone < inputs.zoneLabels.size(); ++zone) {
            const auto& labels = inputs.zoneLabels[zone];
            // Only this zone's label is dropped: its strip stays empty and later zones keep their
            // place, since x comes from the zone index.
            if (hour >= labels.size() || !labels[hour]) continue;
            element.parts.append(
                GridText{*labels[hour], zoneFont, colors.tertiaryLabel,
                         QRectF(static_cast<double>(zone) * zoneWidth, 0, zoneWidth - 3, zoneFont.lineHeight),
                         1, GridText::Align::trailing, false});
        }
        // Zones without labels count here too, so the local hour starts at the same x in every
        // row.
        const double localX = zoneCount * zoneWidth;
        element.parts.append(GridText{
            TimeFormat::clockHour(hour, style.timeMode()), hourFont, colors.textSecondary,
            QRectF(localX, 0, inputs.gutterWidth - localX - metrics.hourLabelTrailing, hourFont.lineHeight),
            1, GridText::Align::trailing, false});
        result.append(std::move(element));
    }
    return result;
}

}  // namespace orvu
