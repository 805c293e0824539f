/*
 * Converts a placed widget to a map of plain values and back. toVariant() leaves out what is not
 * set; fromVariant() gives up on a record whose id, kind or family cannot be used, and lets the
 * other fields keep their defaults when their values do not fit. Both directions share the key
 * constants, so changing one makes values stored under the earlier key read as absent.
 */
#include "OrvuWidgets/Program/PlacedWidget.h"

#include <QtCore/QStringList>

namespace orvu {

namespace {

const QString kID = QStringLiteral("id");
const QString kKind = QStringLiteral("kind");
const QString kFamily = QStringLiteral("family");
const QString kCalendars = QStringLiteral("calendars");
const QString kDateRange = QStringLiteral("dateRange");
const QString kShowAllDay = QStringLiteral("showAllDayEvents");
const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");

// Takes integer types only: the text "12" or the double 12.0 reads as absent, although QVariant
// could convert both.
std::optional<qint64> integerValue(const QVariant& value) {
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) return value.toLongLong();
    return std::nullopt;
}

}  // namespace

QVariantMap PlacedWidget::toVariant() const {
    QVariantMap stored;
    stored.insert(kID, id);
    stored.insert(kKind, WidgetKinds::kindString(kind));
    stored.insert(kFamily, WidgetFamilies::rawValue(family));
    stored.insert(kDateRange, agendaDateRangeRawValue(configuration.dateRange));
    stored.insert(kShowAllDay, configuration.showAllDayEvents);
    // An empty selection is stored like an unset one, so it comes back as unset and the two
    // widgets do not compare equal.
    if (configuration.calendars && !configuration.calendars->isEmpty()) {
        QVariantList calendars;
        for (const QString& calendar : *configuration.calendars) calendars.append(calendar);
        stored.insert(kCalendars, calendars);
    }
    if (position) {
        stored.insert(kX, qint64(position->x()));
        stored.insert(kY, qint64(position->y()));
    }
    return stored;
}

std::optional<PlacedWidget> PlacedWidget::fromVariant(const QVariantMap& stored) {
    PlacedWidget placed;
    // The type is checked before toString(), which would turn a number into text and let it pass
    // as an id.
    if (stored.value(kID).typeId() != QMetaType::QString) return std::nullopt;
    placed.id = stored.value(kID).toString();
    if (placed.id.isEmpty()) return std::nullopt;
    const std::optional<WidgetKind> kind = WidgetKinds::fromKindString(stored.value(kKind).toString());
    const std::optional<WidgetFamily> family = WidgetFamilies::fromRawValue(stored.value(kFamily).toString());
    if (!kind || !family || !WidgetKinds::offers(*kind, *family)) return std::nullopt;
    placed.kind = *kind;
    placed.family = *family;

    placed.configuration.dateRange = agendaDateRangeOrDefault(stored.value(kDateRange).toString());
    const QVariant showAllDay = stored.value(kShowAllDay);
    if (showAllDay.typeId() == QMetaType::Bool) placed.configuration.showAllDayEvents = showAllDay.toBool();
    const QVariant calendars = stored.value(kCalendars);
    if (calendars.typeId() == QMetaType::QVariantList) {
        QStringList ids;
        for (const QVariant& calendar : calendars.toList()) {
            // Entries that are not strings are dropped singly: a list of 1 and "a" gives the
            // selection "a", while a list of only 1 leaves it unset.
            if (calendar.typeId() == QMetaType::QString) ids.append(calendar.toString());
        }
        if (!ids.isEmpty()) placed.configuration.calendars = ids;
    }
    const std::optional<qint64> x = integerValue(stored.value(kX));
    const std::optional<qint64> y = integerValue(stored.value(kY));
    constexpr qint64 kLimit = 1'000'000;
    // The range is checked in 64 bits, before the narrowing to int. The limit itself is accepted:
    // x = 1,000,000 is kept, while 1,000,001 drops both coordinates but not the record.
    if (x && y && qAbs(*x) <= kLimit && qAbs(*y) <= kLimit) placed.position = QPoint(int(*x), int(*y));
    return placed;
}

}  // namespace orvu
