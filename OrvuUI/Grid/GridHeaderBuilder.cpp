/*
 * Lays out the headings of the calendar views as scenes: the time zone and week number gutter, the
 * row of day chips, the large single-day heading and the month's weekday names. Texts are measured
 * or given line heights from the style first, and positions follow from those sizes. gutterCell
 * serves both gutterRow, which derives its height from gutterCellContentHeight, and weekHeader,
 * which imposes the chip height. Element frames are in scene coordinates and parts are relative to
 * their frame. Nothing is stored between calls.
 */
#include "OrvuUI/Grid/GridHeaderBuilder.h"

#include <QtCore/QLocale>
#include <algorithm>

#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextLayout.h"

namespace orvu {

namespace {

// Space between a chip's weekday name and its number, and around the
// single-day header's texts.
constexpr double kLabelGap = 4;
// Diameter of today's circle; it also sets the minimum height of the number row and the width of
// the number box on that day.
constexpr double kDayCircle = 36;
constexpr double kDayInsetX = 12;
constexpr double kDayInsetY = 8;
constexpr double kDayTextGap = 8;
constexpr double kDayWeekdayGap = 10;
// Room left and right of the week number in its capsule beside zone heads.
constexpr double kWeekBadgePaddingX = 5;

// Formats in the calendar's own time zone. In another zone a day's midnight could print as the day
// before or after.
DateFormat formatIn(const QString& pattern, const GregorianCalendar& calendar) {
    return DateFormat::fromPattern(pattern, QString(), calendar.timeZone());
}

// The weekday names of `days` in the first of the abbreviated and narrow
// forms for which every name fits its column; nullopt when neither fits.
std::optional<QStringList> fittingWeekdayNames(const QList<Date>& days, double columnWidth,
                                               const GridStyle& style, const GregorianCalendar& calendar) {
    // All names are measured in the selected chip's font, whichever day is selected, so moving the
    // selection cannot switch the row between forms.
    const GridFont& font = style.font(GridFontRole::chipWeekdayStrong);
    const double circle = style.metrics().chipCircle;
    // Tried from long to short. With a circle of 24 and a column of 50, a name of width 26 needs
    // 26 + 4 + 24 = 54 and fails; a narrow name of width 9 needs 37 and fits.
    for (const QString& pattern : {QStringLiteral("EEE"), QStringLiteral("EEEEE")}) {
        const DateFormat format = formatIn(pattern, calendar);
        QStringList names;
        bool allFit = true;
        for (const Date& day : days) {
            names.append(format.format(day));
            const double width = GridTextLayout::layoutWidth(style.measurer(), names.back(), font);
            // Reserves the full circle for each day, although plain numbers may be narrower, so
            // the result holds whichever day is today or selected. Written as a negation, the test
            // also rejects a width that is not a number.
            if (!(width + kLabelGap + circle <= columnWidth)) {
                allFit = false;
                break;
            }
        }
        // One name too wide rejects the form for the whole row, so forms are never mixed. An empty
        // list of days returns an empty list of names, not nullopt.
        if (allFit) return names;
    }
    return std::nullopt;
}

// Some languages write month names in lower case, such as "avril", which becomes "Avril" at the
// head of a line. Only the first character changes, by the rules of the current locale.
QString withCapitalFirstLetter(const QString& text) {
    if (text.isEmpty()) return text;
    // A character outside the basic plane takes two UTF-16 units, which must be upper-cased
    // together; an unpaired surrogate at the end of the text counts as one unit.
    const qsizetype firstLength = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return QLocale(currentLocaleIdentifier()).toUpper(text.left(firstLength)) + text.mid(firstLength);
}

}  // namespace

// Height of the taller of two stacks. Zone columns stand side by side with two lines apiece, so
// their number does not matter. With a zone line of 12 and a week line of 11, the zones need 24
// and the local stack 23, giving 24.
double GridHeaderBuilder::gutterCellContentHeight(const GutterInputs& inputs, const GridStyle& style) {
    const double zoneLine = style.font(GridFontRole::zoneLabel).lineHeight;
    const double zones = inputs.zones.isEmpty() ? 0 : 2 * zoneLine;
    double local = 0;
    // The local abbreviation counts only beside other zones, the same condition as showsLocal in
    // gutterCell. The two must agree, or rows sized here would not match what is drawn.
    if (!inputs.zones.isEmpty() && inputs.localAbbreviation) local += zoneLine;
    if (inputs.weekLabel) local += style.font(GridFontRole::gutterWeek).lineHeight;
    return std::max(zones, local);
}

// Places the zone columns from the left edge and gives the remaining gutter width to the local
// zone and week number. Everything is centred in the given height; if that is less than the
// content, the tops turn negative and the overflow is shared above and below.
QList<GridElement> GridHeaderBuilder::gutterCell(const GutterInputs& inputs, double height,
                                                 const GridStyle& style) {
    const GridColors& colors = style.colors();
    const GridFont& zoneFont = style.font(GridFontRole::zoneLabel);
    const GridFont& weekFont = style.font(GridFontRole::gutterWeek);
    QList<GridElement> elements;

    for (qsizetype i = 0; i < inputs.zones.size(); ++i) {
        const GutterZone& zone = inputs.zones[i];
        GridElement column;
        column.id = QStringLiteral("zone-") + QString::number(i);
        column.kind = GridElementKind::rowLabel;
        column.frame = QRectF(static_cast<double>(i) * kZoneColumnWidth, 0, kZoneColumnWidth, height);
        column.accessibilityLabel = zone.accessibilityLabel;
        // Centres abbreviation and offset as a pair: height 40 and a line of 12 give tops of 8 and
        // 20.
        const double top = (height - 2 * zoneFont.lineHeight) / 2;
        column.parts.append(GridText::oneLine(zone.abbreviation, zoneFont, colors.tertiaryLabel,
                                              QRectF(0, top, kZoneColumnWidth, zoneFont.lineHeight),
                                              GridText::Align::center));
        column.parts.append(
            GridText::oneLine(zone.offset, zoneFont, colors.tertiaryLabel,
                              QRectF(0, top + zoneFont.lineHeight, kZoneColumnWidth, zoneFont.lineHeight),
                              GridText::Align::center));
        elements.append(std::move(column));
    }

    const double localX = static_cast<double>(inputs.zones.size()) * kZoneColumnWidth;
    // Zone columns keep their fixed width, so a narrow gutter may leave nothing for the local
    // part; the floor then makes it empty instead of negative.
    const double localWidth = std::max(0.0, inputs.width - localX);
    const bool showsLocal = !inputs.zones.isEmpty() && inputs.localAbbreviation;
    // Counts just the lines that will be drawn, so a week number on its own is centred too. With
    // lines of 12 and 11 in a height of 40, y starts at 8.5 and the week number lands at 20.5.
    const double stack =
        (showsLocal ? zoneFont.lineHeight : 0) + (inputs.weekLabel ? weekFont.lineHeight : 0);
    double y = (height - stack) / 2;
    if (showsLocal) {
        GridElement local;
        local.id = QStringLiteral("local-zone");
        local.kind = GridElementKind::rowLabel;
        // This element and the week number share the same full-height frame; y inside their parts
        // is what keeps the two texts apart.
        local.frame = QRectF(localX, 0, localWidth, height);
        local.accessibilityLabel = localized("OrvuUI", QStringLiteral("Local time zone"));
        local.parts.append(GridText::oneLine(*inputs.localAbbreviation, zoneFont, colors.tertiaryLabel,
                                             QRectF(0, y, localWidth, zoneFont.lineHeight),
                                             GridText::Align::center));
        // Moves y on for the week number, so the local zone has to be built first.
        y += zoneFont.lineHeight;
        elements.append(std::move(local));
    }
    if (inputs.weekLabel) {
        GridElement label;
        label.id = QStringLiteral("week-number");
        label.kind = GridElementKind::rowLabel;
        label.frame = QRectF(localX, 0, localWidth, height);
        if (inputs.zones.isEmpty()) {
            label.parts.append(GridText::oneLine(*inputs.weekLabel, weekFont, colors.tertiaryLabel,
                                                 QRectF(0, y, localWidth, weekFont.lineHeight),
                                                 GridText::Align::center));
        } else {
            // Beside the zone heads the week number sits in a capsule of its
            // own, so it does not read as the local zone's offset.
            const double textWidth =
                GridTextLayout::layoutWidth(style.measurer(), *inputs.weekLabel, weekFont);
            // Text of width 20 gets a capsule of 30, limited to the local width so that the badge
            // never starts left of its frame.
            const double badgeWidth = std::min(localWidth, textWidth + 2 * kWeekBadgePaddingX);
            const QRectF badge((localWidth - badgeWidth) / 2, y, badgeWidth, weekFont.lineHeight);
            label.parts.append(GridShape::filled(GridShape::Capsule{}, badge, colors.separator));
            label.parts.append(GridText::oneLine(*inputs.weekLabel, weekFont, colors.secondaryLabel, badge,
                                                 GridText::Align::center));
        }
        elements.append(std::move(label));
    }
    return elements;
}

// A standalone gutter with rules at its right and bottom. inputs.width is the gutter alone,
// whereas width is the whole scene and the length of the bottom rule.
GridScene GridHeaderBuilder::gutterRow(const GutterInputs& inputs, double width, double padding,
                                       double hairline, const GridStyle& style) {
    // gutterCell centres its content in this height, which puts one padding above and one below
    // the taller stack.
    const double height = gutterCellContentHeight(inputs, style) + 2 * padding;
    GridScene scene;
    scene.size = QSizeF(width, height);
    scene.elements = gutterCell(inputs, height, style);
    const GridColor& border = style.colors().border;
    GridElement vertical;
    vertical.id = QStringLiteral("gutter-rule");
    vertical.kind = GridElementKind::columnRule;
    // Starts where the gutter ends, so the rule takes no width from the gutter's texts.
    vertical.frame = QRectF(inputs.width, 0, hairline, height);
    vertical.parts.append(GridShape::filled(GridShape::Rect{}, QRectF(0, 0, hairline, height), border));
    scene.elements.append(std::move(vertical));
    GridElement horizontal;
    horizontal.id = QStringLiteral("gutter-row-rule");
    horizontal.kind = GridElementKind::columnRule;
    // Lies inside the scene's height, within the bottom padding when that is at least a hairline.
    horizontal.frame = QRectF(0, height - hairline, width, hairline);
    horizontal.parts.append(GridShape::filled(GridShape::Rect{}, QRectF(0, 0, width, hairline), border));
    scene.elements.append(std::move(horizontal));
    return scene;
}

GridScene GridHeaderBuilder::weekHeader(const WeekInputs& inputs, const GridStyle& style,
                                        const GregorianCalendar& calendar) {
    const GridMetrics& metrics = style.metrics();
    const GridColors& colors = style.colors();
    const TextMeasurer& measurer = style.measurer();
    const double chipHeight = 2 * metrics.chipPaddingV + metrics.chipCircle;
    // Guards the division against an empty list and the width against a gutter wider than the
    // header. A width of 760 with a gutter of 60 and seven days gives columns of 100.
    const double columnWidth =
        inputs.days.isEmpty() ? 0 : std::max(0.0, (inputs.width - inputs.gutterWidth) / inputs.days.size());

    GridScene scene;
    scene.size = QSizeF(inputs.width, chipHeight);

    // The braced values are positional and must follow the field order of GutterInputs. The
    // returned list lives until the loop ends, so its elements can be moved out.
    for (GridElement& element :
         gutterCell({inputs.gutterZones, inputs.localZoneAbbreviation, inputs.weekLabel, inputs.gutterWidth},
                    chipHeight, style))
        scene.elements.append(std::move(element));

    // Decided once for the row; nullopt leaves the chips with numbers alone.
    const std::optional<QStringList> names = fittingWeekdayNames(inputs.days, columnWidth, style, calendar);
    // The spoken label carries the full date, so it stays complete when the visible name is narrow
    // or missing.
    const DateFormat accessibleFormat = DateFormat::fromStyles(
        DateFormat::Style::Full, DateFormat::Style::None, QString(), calendar.timeZone());
    const Date todayStart = calendar.startOfDay(inputs.now);

    for (qsizetype i = 0; i < inputs.days.size(); ++i) {
        const Date day = inputs.days[i];
        const bool selected = calendar.isDateInSameDay(day, inputs.selectedDate);
        const bool today = calendar.isDateInSameDay(day, inputs.now);
        // Compares starts of day, so a time earlier today does not count as past.
        const bool past = calendar.startOfDay(day) < todayStart;
        const GridFont& labelFont =
            style.font(selected ? GridFontRole::chipWeekdayStrong : GridFontRole::chipWeekday);
        // Chosen before measuring, because the number must be measured in the font it is drawn
        // with.
        const GridFont& numberFont =
            style.font(selected || today ? GridFontRole::chipNumberStrong : GridFontRole::chipNumber);
        const QString number = QString::number(calendar.component(CalendarComponent::Day, day));
        const double numberWidth = GridTextLayout::layoutWidth(measurer, number, numberFont);
        // A chip with a disc takes up the disc's width, a plain one just the width of its number.
        const double numberBox = selected || today ? metrics.chipCircle : numberWidth;

        double labelWidth = 0;
        double contentWidth = numberBox;
        if (names) {
            labelWidth = GridTextLayout::layoutWidth(measurer, names->at(i), labelFont);
            contentWidth += labelWidth + kLabelGap;
        }
        // Centres name, gap and number as one group, relative to the chip. In a column of 100, a
        // name of 26 and a disc of 24 make 54, so the name starts at 23 and the disc at 53.
        double x = (columnWidth - contentWidth) / 2;

        GridElement chip;
        chip.id = QStringLiteral("chip-") + QString::number(i);
        chip.kind = GridElementKind::dayChip;
        chip.frame =
            QRectF(inputs.gutterWidth + static_cast<double>(i) * columnWidth, 0, columnWidth, chipHeight);
        // Applies to the whole chip, so a past day stays dimmed even while selected.
        chip.alpha = past ? 0.5 : 1;
        chip.isInteractive = true;
        chip.accessibilityLabel = accessibleFormat.format(day);

        if (names) {
            // Today takes precedence over the selection here and in the disc's colour below; a
            // chip that is both looks like today.
            const GridColor& color = today      ? colors.today
                                     : selected ? colors.textPrimary
                                                : colors.textSecondary;
            // The rectangle is one point wider than the measured text as slack. That point is left
            // out of contentWidth and of x, so the centring is unaffected.
            chip.parts.append(GridText::oneLine(
                names->at(i), labelFont, color,
                QRectF(x, (chipHeight - labelFont.lineHeight) / 2, labelWidth + 1, labelFont.lineHeight),
                GridText::Align::leading));
            x += labelWidth + kLabelGap;
        }
        if (today || selected) {
            const QRectF disc(x, (chipHeight - metrics.chipCircle) / 2, metrics.chipCircle,
                              metrics.chipCircle);
            chip.parts.append(
                GridShape::filled(GridShape::Circle{}, disc, today ? colors.today : colors.selection));
            chip.parts.append(
                GridText::oneLine(number, numberFont, today ? colors.white : colors.textPrimary,
                                  QRectF(disc.left(), disc.center().y() - numberFont.lineHeight / 2,
                                         metrics.chipCircle, numberFont.lineHeight),
                                  GridText::Align::center));
        } else {
            chip.parts.append(GridText::oneLine(
                number, numberFont, colors.textPrimary,
                QRectF(x, (chipHeight - numberFont.lineHeight) / 2, numberWidth + 1, numberFont.lineHeight),
                GridText::Align::leading));
        }
        scene.elements.append(std::move(chip));
    }
    return scene;
}

// Stacks a row of day number, month and year above a line with the weekday. Widths are measured
// first because each text in the row starts where the one before it ends.
GridScene GridHeaderBuilder::dayHeader(Date date, bool isToday, bool showsWeekNumber, double width,
                                       const GridStyle& style, const GregorianCalendar& calendar) {
    const GridColors& colors = style.colors();
    const TextMeasurer& measurer = style.measurer();
    const GridFont& big = style.font(GridFontRole::headerBig);
    const GridFont& yearFont = style.font(GridFontRole::headerYear);
    const GridFont& weekdayFont = style.font(GridFontRole::headerWeekday);

    const QString number = QString::number(calendar.component(CalendarComponent::Day, date));
    const QString month = withCapitalFirstLetter(formatIn(QStringLiteral("MMMM"), calendar).format(date));
    const QString year = formatIn(QStringLiteral("y"), calendar).format(date);
    QString weekday = formatIn(QStringLiteral("EEEE"), calendar).format(date);
    // Gives for example "Tuesday, Week 12", with the number taken from the calendar's own week
    // rules.
    if (showsWeekNumber)
        weekday += QStringLiteral(", ") + localized("OrvuUI", QStringLiteral("Week")) + QStringLiteral(" ") +
                   QString::number(calendar.component(CalendarComponent::WeekOfYear, date));

    // Only today reserves room for the circle. With a line height of 30 the row is 36 tall today
    // and 30 on other days, and the number's top moves from 8 to 11.
    const double rowHeight = std::max(big.lineHeight, isToday ? kDayCircle : 0.0);
    const double numberBox = isToday ? kDayCircle : GridTextLayout::layoutWidth(measurer, number, big);
    const double monthWidth = GridTextLayout::layoutWidth(measurer, month, big);
    const double yearWidth = GridTextLayout::layoutWidth(measurer, year, yearFont);
    const double numberY = kDayInsetY + (rowHeight - big.lineHeight) / 2;
    const double monthX = kDayInsetX + numberBox + kDayTextGap;

    GridElement header;
    header.id = QStringLiteral("day-header");
    header.kind = GridElementKind::dayHeaderLarge;
    // Appended before the number, which is drawn in white on it.
    if (isToday)
        header.parts.append(GridShape::filled(
            GridShape::Circle{},
            QRectF(kDayInsetX, kDayInsetY + (rowHeight - kDayCircle) / 2, kDayCircle, kDayCircle),
            colors.today));
    header.parts.append(GridText::oneLine(number, big, isToday ? colors.white : colors.textPrimary,
                                          QRectF(kDayInsetX, numberY, numberBox, big.lineHeight),
                                          GridText::Align::center));
    header.parts.append(GridText::oneLine(month, big, colors.textPrimary,
                                          QRectF(monthX, numberY, monthWidth + 1, big.lineHeight),
                                          GridText::Align::leading));
    // Puts the year on the baseline of the larger month by the difference in ascents: 28 and 12
    // lower its top by 16 points.
    header.parts.append(
        GridText::oneLine(year, yearFont, colors.textSecondary,
                          QRectF(monthX + monthWidth + kDayTextGap, numberY + big.ascent - yearFont.ascent,
                                 yearWidth + 1, yearFont.lineHeight),
                          GridText::Align::leading));
    // The gap counts from rowHeight alone and so takes in the top inset: a row of 30 ends at 38
    // and the weekday starts at 40.
    header.parts.append(
        GridText::oneLine(weekday, weekdayFont, colors.textSecondary,
                          QRectF(kDayInsetX, rowHeight + kDayWeekdayGap,
                                 std::max(width - 2 * kDayInsetX, 0.0), weekdayFont.lineHeight),
                          GridText::Align::leading));

    // Matches the weekday's position plus the bottom inset: 30 + 10 + 16 + 8 = 64 leaves 8 points
    // below a weekday line that ends at 56.
    const double height = rowHeight + kDayWeekdayGap + weekdayFont.lineHeight + kDayInsetY;
    header.frame = QRectF(0, 0, width, height);

    GridScene scene;
    scene.size = QSizeF(width, height);
    scene.elements.append(std::move(header));
    return scene;
}

// Phones centre the names in taller rows; other idioms align them to the right of their columns.
GridScene GridHeaderBuilder::monthWeekdays(const QStringList& names, double width, const GridStyle& style) {
    const GridFont& font = style.font(GridFontRole::monthWeekday);
    const double lineHeight = font.lineHeight;
    const bool phone = style.inputs().idiom == GridIdiom::phone;
    // On phones the text sits in a band of at least 18 points that starts 8 points down. A line
    // height of 14 gives a row of 33 and a text top of 10; elsewhere the row is 26 with 6 points
    // above and below.
    const double padded = std::max(lineHeight, 18.0);
    const double rowHeight = phone ? padded + 15 : 12 + lineHeight;
    const double textTop = phone ? (padded - lineHeight) / 2 + 8 : 6;

    GridScene scene;
    scene.size = QSizeF(width, rowHeight);
    // Returns before the division by the number of names; the scene keeps its size, so the row
    // still takes up its height.
    if (names.isEmpty()) return scene;

    const double columnWidth = width / names.size();
    // Leaves 6 points free at the right edge for trailing text: in a column of 100 it ends at 94.
    // The floor covers columns narrower than 6 points.
    const double textWidth = phone ? columnWidth : std::max(columnWidth - 6, 0.0);
    const GridText::Align align = phone ? GridText::Align::center : GridText::Align::trailing;
    for (qsizetype i = 0; i < names.size(); ++i) {
        GridElement element;
        element.id = QStringLiteral("weekday-") + QString::number(i);
        element.kind = GridElementKind::monthWeekday;
        element.frame = QRectF(static_cast<double>(i) * columnWidth, 0, columnWidth, rowHeight);
        element.parts.append(GridText::oneLine(names[i], font, style.colors().textSecondary,
                                               QRectF(0, textTop, textWidth, lineHeight), align));
        scene.elements.append(std::move(element));
    }
    return scene;
}

}  // namespace orvu
