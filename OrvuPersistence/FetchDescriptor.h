#pragma once

#include "OrvuPersistence/Predicate.h"

#include <QtCore/QString>

#include <optional>
#include <vector>

namespace orvu {

// One sort key. Text compares by code point (`Binary`) or in the
// "localized standard" order that file browsers use for names
// (`LocalizedStandard`: letter case ignored, runs of digits compared by
// number, ties broken by code point, so it is one fixed total order).
// Absent values sort before present ones in forward order.
struct SortDescriptor {
    enum class Order { Forward, Reverse };
    enum class Comparison { Binary, LocalizedStandard };

    QString field;
    Order order = Order::Forward;
    Comparison comparison = Comparison::Binary;

    static SortDescriptor forward(QString f, Comparison c = Comparison::Binary) { return {std::move(f), Order::Forward, c}; }
    static SortDescriptor reverse(QString f, Comparison c = Comparison::Binary) { return {std::move(f), Order::Reverse, c}; }
};

// What to fetch: a filter, sort keys applied in order, then an offset and a
// limit. Without sort keys rows come back in insertion order. Unsaved inserts,
// changes and deletions of the fetching context are taken into account unless
// `includePendingChanges` is false.
//
// `propertiesToFetch` names the fields a fetch reads from the rows of records
// it makes (empty: every field). The records are whole all the same: their
// other fields are read from their rows when one of the records fetched
// together first uses such a field, for all of those records in one
// statement (as stored then, or as a later commit of another context wrote
// them). A record the context already holds keeps every field it read. A
// record whose row is deleted before its other fields were read reads them
// as an absent value (the field's initial value when not optional). Naming
// a field the record type lacks throws PersistenceError(InvalidSchema).
struct FetchDescriptor {
    Predicate predicate;
    std::vector<SortDescriptor> sortBy;
    std::optional<qint64> fetchLimit;
    qint64 fetchOffset = 0;
    bool includePendingChanges = true;
    std::vector<QString> propertiesToFetch;
    // The fields, in order, of an index the record type declares (a unique
    // field, an indexed field or a compound index): the store then reads
    // through that index whatever else it could use. For filters whose best
    // index the store cannot tell on its own, such as a range on each of two
    // fields. Empty: the store chooses. Fields that no declared index has in
    // that order throw PersistenceError(InvalidSchema); the rows and their
    // order are those of the same fetch without it.
    std::vector<QString> indexedBy;
};

}  // namespace orvu
