#pragma once

#include <QtCore/QString>
#include <optional>

namespace orvu {

// How far ahead the agenda widget looks: today, or today and tomorrow.
enum class AgendaDateRange { todayOnly, todayAndTomorrow };

inline constexpr AgendaDateRange kDefaultAgendaDateRange = AgendaDateRange::todayAndTomorrow;

// The stored text of a range: "todayOnly" or "todayAndTomorrow".
QString agendaDateRangeRawValue(AgendaDateRange range);
// Exactly one of the two stored texts; any other text gives nullopt.
std::optional<AgendaDateRange> agendaDateRangeFromRawValue(const QString& raw);
// The range a stored text names, or the default for any other text.
AgendaDateRange agendaDateRangeOrDefault(const QString& raw);
// The words a user reads for the range ("Today only", "Today & Tomorrow").
QString agendaDateRangeDisplayText(AgendaDateRange range);

}  // namespace orvu
