#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <memory>
#include <vector>

namespace orvu {

class Event;
class ModelContext;

namespace series {

// Every stored event of the event's series within its calendar, master and
// occurrences, in no order, reading the fields `fields` names with the rows
// (every field when empty; the others are read on first use); for a row of
// a series kept a row per day (SeriesDayRows), every row of that series.
// Empty for an event without a series id, and on a failed read.
QList<std::shared_ptr<Event>> fetchSeriesEvents(ModelContext& context, const Event& event,
                                                const std::vector<QString>& fields);

}  // namespace series
}  // namespace orvu
