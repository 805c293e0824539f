/*
 * Tests membership in a list through hash sets split by kind. The first contains call runs build
 * under call_once; after that the sets are only read, which lets several threads test at the same
 * time.
 */
#include "OrvuPersistence/Internal/ValueSet.h"

#include <cmath>

namespace orvu {

namespace {

bool isIntegral(Value::Kind kind) {
    return kind == Value::Kind::Integer || kind == Value::Kind::Bool;
}

bool isReal(Value::Kind kind) {
    return kind == Value::Kind::Double || kind == Value::Kind::Date;
}

// -0.0 and 0.0 compare equal, so they must hash alike.
double hashable(double v) {
    return v == 0.0 ? 0.0 : v;
}

}  // namespace

void ValueSet::build() const {
    for (const Value& v : m_values) {
        const Value::Kind kind = v.kind();
        if (isIntegral(kind)) {
            m_integers.insert(v.toInteger());
            m_realsOfIntegers.insert(hashable(v.toDouble()));
        } else if (isReal(kind)) {
            // NaN equals nothing, itself included, so an entry for it could never be found.
            if (!std::isnan(v.toDouble())) m_realsOfReals.insert(hashable(v.toDouble()));
        } else if (kind == Value::Kind::Text) {
            m_texts.insert(v.toText());
        } else if (kind == Value::Kind::Data) {
            m_data.insert(v.toData());
        }
    }
}

bool ValueSet::contains(const Value& value) const {
    std::call_once(m_built, [this] { build(); });
    const Value::Kind kind = value.kind();
    // Two integers must match exactly; only an integer against a real goes through doubles. With
    // 9007199254740993 in the list, the integer 9007199254740992 finds nothing, while the double
    // 9007199254740992.0 matches.
    if (isIntegral(kind))
        return m_integers.count(value.toInteger()) > 0 ||
               m_realsOfReals.count(hashable(value.toDouble())) > 0;
    if (isReal(kind)) {
        const double v = value.toDouble();
        if (std::isnan(v)) return false;
        return m_realsOfReals.count(hashable(v)) > 0 || m_realsOfIntegers.count(hashable(v)) > 0;
    }
    if (kind == Value::Kind::Text) return m_texts.contains(value.toText());
    if (kind == Value::Kind::Data) return m_data.contains(value.toData());
    return false;
}

}  // namespace orvu
