/*
 * Builds two scenes from plain elements: the hour ruler beside the phone's day columns and the row
 * of day chips above them. Both take their measures from the style's fonts, place element frames
 * in scene coordinates and place the parts relative to their element's frame. The ruler works out
 * the position of the current time before it places hour labels, because that position decides
 * which labels are dropped. The thin vertical lines of both scenes come from one shared helper.
 */
#include "OrvuUI/Grid/GridPhoneRuler.h"

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuUI/Geometry/DayClock.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextLayout.h"

namespace orvu {

namespace {

constexpr int kHoursPerDay = 24;
// Half the band kept clear of hour labels around the now pill.
constexpr double kNowBandHalf = 9;
constexpr double kFadedPastAlpha = 0.55;
constexpr double kRuleOpacity = 0.08;

GridElement rule(QString id, const QRectF& frame, const GridStyle& style) {
    GridElement element;
    element.id = std::move(id);
    element.kind = GridElementKind::columnRule;
    // The fill takes its size from the snapped frame rather than the requested one, so it covers
    // the element exactly even when snapping changes the half-point width.
    element.frame = style.snap(frame);
    element.parts.append(GridShape::filled(GridShape::Rect{}, QRectF(QPointF(0, 0), element.frame.size()),
                                           style.colors().label.opacity(kRuleOpacity)));
    return element;
}

}  // namespace

GridScene GridPhoneBuilder::ruler(const RulerInputs& inputs, const GridStyle& style,
                                  const GregorianCalendar& calendar) {
    const GridColors& colors = style.colors();
    const GridFont& hourFont = style.font(GridFontRole::hourLabel);
    const GridFont& zoneFont = style.font(GridFontRole::zoneLabel);
    const double dayHeight = kHoursPerDay * inputs.hourHeight;
    const bool hasZones = inputs.zoneLabels.size() == kHoursPerDay;

    double nowY = 0;
    if (inputs.showsNow) {
        // Dividing by 60.0 keeps the fraction of an hour: 90 minutes at 40 points an hour give 1.5
        // x 40 = 60. Without a now line the value stays 0 and is not used.
        nowY = DayClock::wholeMinutesIntoDay(inputs.now, calendar) / 60.0 * inputs.hourHeight;
    }

    GridScene scene;
    scene.size = QSizeF(inputs.width, dayHeight);
    for (int hour = 0; hour < kHoursPerDay; ++hour) {
        // A label starts 7 points above its hour's position so that it sits across it; hour 0 has
        // no room above and starts at 4 instead.
        const double y = hour == 0 ? 4 : hour * inputs.hourHeight - 7;
        // The size test behind hasZones keeps at(hour) within the list. An entry can still be
        // absent, and that hour then counts with the shorter band.
        const std::optional<QString> zone = hasZones ? inputs.zoneLabels.at(hour) : std::nullopt;
        const double band = zone ? 24 : 12;
        // Two ranges meet when each ends after the other starts. At 60 points an hour and 9:05,
        // the pill's band is 536 to 554 and hour 9 spans 533 to 545, so its label is left out. At
        // 9:20 the band starts at 551 and the label stays, unless a zone label stretches its span
        // to 557.
        if (inputs.showsNow && nowY + kNowBandHalf > y && y + band > nowY - kNowBandHalf) continue;

        GridElement label;
        label.id = QStringLiteral("hour-") + QString::number(hour);
        label.kind = GridElementKind::hourLabel;
        label.parts.append(GridText::oneLine(
            TimeFormat::clockHour(hour, style.timeMode()), hourFont, colors.secondaryLabel,
            QRectF(0, 0, inputs.width - 6, hourFont.lineHeight), GridText::Align::trailing));
        double height = hourFont.lineHeight;
        if (zone) {
            label.parts.append(
                GridText::oneLine(*zone, zoneFont, colors.tertiaryLabel,
                                  QRectF(0, hourFont.lineHeight + 2, inputs.width - 6, zoneFont.lineHeight),
                                  GridText::Align::trailing));
            height += 2 + zoneFont.lineHeight;
        }
        label.frame = style.snap(QRectF(0, y, inputs.width, height));
        scene.elements.append(std::move(label));
    }

    scene.elements.append(rule(QStringLiteral("rule"), QRectF(inputs.width - 0.5, 0, 0.5, dayHeight), style));

    if (inputs.showsNow) {
        const GridFont& pillFont = style.font(GridFontRole::nowPill);
        const GregorianCalendar current = GregorianCalendar::current();
        const QString time =
            TimeFormat::clockTime(current.component(CalendarComponent::Hour, inputs.now),
                                  current.component(CalendarComponent::Minute, inputs.now), style.timeMode());
        const double timeWidth = GridTextLayout::layoutWidth(style.measurer(), time, pillFont);
        const double pillHeight = pillFont.lineHeight + 2;
        const double pillTop = nowY - pillHeight / 2;

        GridElement now;
        now.id = QStringLiteral("now");
        now.kind = GridElementKind::nowLine;
        // The frame covers the whole ruler from its origin, so the parts below can use scene
        // positions such as nowY unchanged.
        now.frame = QRectF(0, 0, inputs.width, dayHeight);
        now.parts.append(GridShape::filled(GridShape::Rect{},
                                           style.snap(QRectF(0, nowY - 0.5, inputs.width, 1)), colors.red));
        // The capsule starts at 2 and is 8 points wider than the measured time, while the text
        // starts at 6, which leaves 4 points at either side.
        now.parts.append(GridShape::filled(
            GridShape::Capsule{}, style.snap(QRectF(2, pillTop, timeWidth + 8, pillHeight)), colors.red));
        now.parts.append(GridText::oneLine(time, pillFont, colors.white,
                                           QRectF(6, pillTop + 1, timeWidth + 1, pillFont.lineHeight),
                                           GridText::Align::leading));
        scene.elements.append(std::move(now));
    }
    return scene;
}

GridScene GridPhoneBuilder::weekDays(const QList<Date>& dates, double columnWidth, double height, Date now,
                                     const GridStyle& style, const GregorianCalendar& calendar) {
    const GridColors& colors = style.colors();
    const GridFont& weekdayFont = style.font(GridFontRole::chipWeekday);
    const GridFont& numberFont = style.font(GridFontRole::chipNumber);
    // Centres the two text lines and the 2 points between them. With a height of 50 and line
    // heights of 13 and 21 the block is 36 tall, so the weekday starts at 7, the number at 22, and
    // 7 points remain below.
    const double top = (height - (2 + weekdayFont.lineHeight + numberFont.lineHeight)) * 0.5;
    const double numberY = weekdayFont.lineHeight + top + 2;
    const DateFormat weekdayFormat =
        DateFormat::fromPattern(QStringLiteral("EEE"), QString(), calendar.timeZone());
    const DateFormat accessibleFormat = DateFormat::fromStyles(
        DateFormat::Style::Full, DateFormat::Style::None, QString(), calendar.timeZone());
    const Date todayStart = calendar.startOfDay(now);

    GridScene scene;
    scene.size = QSizeF(columnWidth * static_cast<double>(dates.size()), height);
    for (qsizetype i = 0; i < dates.size(); ++i) {
        const Date date = dates.at(i);
        const bool isToday = calendar.isDateInSameDay(date, now);
        const double left = static_cast<double>(i) * columnWidth;

        GridElement chip;
        chip.id = QStringLiteral("day-") + QString::number(i);
        chip.kind = GridElementKind::dayChip;
        chip.frame = style.snap(QRectF(left, 0, columnWidth, height));
        // Comparing starts of days, not moments, keeps today's chip at full strength even when its
        // date lies earlier in the day than now.
        chip.alpha = calendar.startOfDay(date) < todayStart ? kFadedPastAlpha : 1;
        chip.isInteractive = true;
        chip.accessibilityLabel = accessibleFormat.format(date);
        chip.parts.append(GridText::oneLine(
            weekdayFormat.format(date), weekdayFont, isToday ? colors.red : colors.textSecondary,
            QRectF(0, top, columnWidth, weekdayFont.lineHeight), GridText::Align::center));
        chip.parts.append(GridText::oneLine(QString::number(calendar.component(CalendarComponent::Day, date)),
                                            numberFont, isToday ? colors.red : colors.textPrimary,
                                            QRectF(0, numberY, columnWidth, numberFont.lineHeight),
                                            GridText::Align::center));
        scene.elements.append(std::move(chip));
        // The rule lies inside its column, ending at the column's right edge, so the last one
        // still fits in the scene's width.
        scene.elements.append(rule(QStringLiteral("rule-") + QString::number(i),
                                   QRectF(left + columnWidth - 0.5, 0, 0.5, height), style));
    }
    return scene;
}

}  // namespace orvu
