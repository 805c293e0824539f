#pragma once

#include "OrvuPersistence/EntitySchema.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/Predicate.h"

#include <string>
#include <vector>

namespace orvu {
struct RecordBacking;
}

namespace orvu::persistence {

// A predicate as SQL: a WHERE expression over the record type's table whose
// every value is a `?` parameter, bound in order from `values`.
struct CompiledPredicate {
    std::string where;  // empty: no filter
    std::vector<Value> values;
};

// An `in` list up to this length is one bound parameter per value; a longer
// one is bound as JSON text and read through json_each.
inline constexpr qsizetype kBoundInListLimit = 64;

// Throws PersistenceError(InvalidPredicate) for a field the record type lacks
// or a test that does not fit the field.
CompiledPredicate compilePredicate(const EntitySchema& entity, const Predicate& predicate);
// "ORDER BY ..." ending with the row key, so equal keys keep insertion order.
std::string compileOrder(const EntitySchema& entity, const std::vector<SortDescriptor>& sortBy);

// The same predicate evaluated on a record in memory, with the same results
// the SQL gives for the same stored values.
bool evaluatePredicate(const EntitySchema& entity, const Predicate::Node& node, const RecordBacking& record);
// Compares two records by the sort keys (0 when they tie on all of them).
int compareBySort(const EntitySchema& entity, const std::vector<SortDescriptor>& sortBy, const RecordBacking& a,
                  const RecordBacking& b);

}  // namespace orvu::persistence
