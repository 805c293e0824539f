#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <mutex>
#include <unordered_set>

#include "OrvuPersistence/Value.h"

namespace orvu {

// The values of an `in` test, hashed so that testing a record in memory costs
// the same for a list of three values as for one of a hundred thousand. A
// value matches exactly when the stored-value comparison finds it equal to one
// of the list's values: numbers compare by value across flags, integers,
// doubles and instants; text by code points; bytes by content. Absent values
// and NaN match nothing, as in SQL (where a NaN is stored as absent).
// The hashes are built by the first test, so a list only ever sent to SQL
// costs nothing here; any thread may test, concurrently too.
class ValueSet {
public:
    explicit ValueSet(QList<Value> values) : m_values(std::move(values)) {}

    bool contains(const Value& value) const;

private:
    void build() const;

    QList<Value> m_values;
    mutable std::once_flag m_built;
    mutable std::unordered_set<qint64> m_integers;         // flags and integers
    mutable std::unordered_set<double> m_realsOfReals;     // doubles and instants
    mutable std::unordered_set<double> m_realsOfIntegers;  // flags and integers, as doubles
    mutable QSet<QString> m_texts;
    mutable QSet<QByteArray> m_data;
};

}  // namespace orvu
