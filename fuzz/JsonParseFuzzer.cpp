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
#include "tests/OrvuFoundation/Json/SameTypedJson.h"

namespace {

using orvu::json::sameTyped;
using orvu::json::Value;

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
