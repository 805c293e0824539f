#pragma once

#include <cstddef>
#include <cstring>

#include "OrvuFoundation/Json/Json.h"

namespace orvu::json {

// Same kind of value and the same value at every level: 12 (unsigned), -12
// (integer) and 12.0 (double) all differ here, unlike with Value's ==, and so
// do 0.0 and -0.0. Shared by the reader's tests and its fuzzer.
inline bool sameTyped(const Value& a, const Value& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        auto left = a.items().begin();
        auto right = b.items().begin();
        for (; left != a.items().end(); ++left, ++right)
            if (left.key() != right.key() || !sameTyped(left.value(), right.value())) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameTyped(a[i], b[i])) return false;
        return true;
    }
    if (a.is_number_float()) {
        const double x = a.get<double>(), y = b.get<double>();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a == b;
}

}  // namespace orvu::json
