#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <unordered_set>

#include "OrvuPersistence/Value.h"

namespace orvu {

// The values of an `in` test, hashed so that testing a record in memory costs
// the same for a list of three values as for one of a hundred thousand. A
// value matches exactly when the stored-value comparison finds it equal to one
// of the list's values: numbers compare by value across flags, integers,
// doubles and instants; text by code points; bytes by content. Absent values
// and NaN match nothing, as in SQL (where a NaN is stored as absent).
class ValueSet {
public:
    explicit ValueSet(const QList<Value>& values);

    bool contains(const Value& value) const;

private:
    std::unordered_set<qint64> m_integers;         // flags and integers
    std::unordered_set<double> m_realsOfReals;     // doubles and instants
    std::unordered_set<double> m_realsOfIntegers;  // flags and integers, as doubles
    QSet<QString> m_texts;
    QSet<QByteArray> m_data;
};

}  // namespace orvu
