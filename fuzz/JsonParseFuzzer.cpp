// Any bytes into the JSON reader. A finding is a crash, a sanitizer report, a
// disagreement with the reference parser (nlohmann) on accepting the text or
// on the values and number kinds read, or a parsed value whose encoded text
// does not read back to an equal value.
//
// The reader's two deliberate differences from the reference are left out of
// the comparison: a NUL byte does not end the text, and nesting is bounded.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "OrvuFoundation/Json/Json.h"

namespace {

using orvu::json::Value;

// Same kind and same value at every level: 12 (unsigned), -12 (integer) and
// 12.0 (double) differ, and so do 0.0 and -0.0.
bool sameTyped(const Value& a, const Value& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        auto right = b.items().begin();
        for (const auto& left : a.items()) {
            if (left.key() != right.key() || !sameTyped(left.value(), right.value())) return false;
            ++right;
        }
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!sameTyped(a[i], b[i])) return false;
        return true;
    }
    if (a.is_number_float()) {
        const double x = a.get<double>(), y = b.get<double>();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a == b;
}

[[noreturn]] void finding(const char* what) {
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::optional<Value> ours;
    bool beyondNestingLimit = false;
    try {
        ours = orvu::json::parse(text);
    } catch (const orvu::json::DecodeError& error) {
        beyondNestingLimit = error.reason().contains(QLatin1StringView("nesting deeper than"));
    }

    if (ours) {
        const std::optional<Value> again = orvu::json::tryParse(orvu::json::encode(*ours));
        if (!again || *again != *ours) finding("the encoded text does not read back to an equal value");
    }

    if (beyondNestingLimit || std::memchr(data, 0, size) != nullptr) return 0;
    const Value reference = Value::parse(data, data + size, nullptr, false);
    if (ours.has_value() == reference.is_discarded())
        finding("accepts what the reference rejects, or rejects what it accepts");
    if (ours && !sameTyped(*ours, reference)) finding("reads other values than the reference");
    return 0;
}
