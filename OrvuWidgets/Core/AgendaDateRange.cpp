/*
 * Converts the agenda's day range to and from its stored text, and to the words shown to the user.
 * Only the stored text is parsed back; the display words pass through translation and can differ
 * by language.
 */
#include "OrvuWidgets/Core/AgendaDateRange.h"

#include <QtCore/QCoreApplication>

namespace orvu {

QString agendaDateRangeRawValue(AgendaDateRange range) {
    switch (range) {
        case AgendaDateRange::todayOnly:
            return QStringLiteral("todayOnly");
        case AgendaDateRange::todayAndTomorrow:
            break;
    }
    // Placed after the switch so that a value matching no case still returns a text.
    return QStringLiteral("todayAndTomorrow");
}

std::optional<AgendaDateRange> agendaDateRangeFromRawValue(const QString& raw) {
    // The comparison is case-sensitive, so "TodayOnly" is not recognised.
    if (raw == QLatin1String("todayOnly")) return AgendaDateRange::todayOnly;
    if (raw == QLatin1String("todayAndTomorrow")) return AgendaDateRange::todayAndTomorrow;
    return std::nullopt;
}

AgendaDateRange agendaDateRangeOrDefault(const QString& raw) {
    return agendaDateRangeFromRawValue(raw).value_or(kDefaultAgendaDateRange);
}

QString agendaDateRangeDisplayText(AgendaDateRange range) {
    switch (range) {
        case AgendaDateRange::todayOnly:
            return QCoreApplication::translate("AgendaDateRange", "Today only");
        case AgendaDateRange::todayAndTomorrow:
            break;
    }
    return QCoreApplication::translate("AgendaDateRange", "Today & Tomorrow");
}

}  // namespace orvu
