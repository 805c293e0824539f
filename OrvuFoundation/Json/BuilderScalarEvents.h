#pragma once

#include <cstdint>
#include <string>

#include "OrvuFoundation/Json/ValueBuilder.h"

namespace orvu::json {

// The scalar events of a JSON event reader, each handed to the derived
// stream's `scalar(feed)` as a callable that feeds the value to a
// ValueBuilder and returns what the builder returns. A stream that decides
// where each value goes derives from this and writes only its structure
// events and `scalar` (made reachable by befriending this class).
template <typename Stream>
class BuilderScalarEvents {
public:
    void null() {
        stream().scalar([](ValueBuilder& b) { return b.null(); });
    }
    void boolean(bool value) {
        stream().scalar([value](ValueBuilder& b) { return b.boolean(value); });
    }
    void integer(std::int64_t value) {
        stream().scalar([value](ValueBuilder& b) { return b.integer(value); });
    }
    void unsignedInteger(std::uint64_t value) {
        stream().scalar([value](ValueBuilder& b) { return b.unsignedInteger(value); });
    }
    void floating(double value) {
        stream().scalar([value](ValueBuilder& b) { return b.floating(value); });
    }
    void string(std::string& value) {
        stream().scalar([&value](ValueBuilder& b) { return b.string(value); });
    }

private:
    Stream& stream() { return static_cast<Stream&>(*this); }
};

}  // namespace orvu::json
