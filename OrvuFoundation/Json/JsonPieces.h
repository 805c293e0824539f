#pragma once

#include <string>
#include <string_view>

#include "OrvuFoundation/Json/Json.h"

// Pieces of JSON text for writers that put a document's text together
// themselves, member by member, instead of building a Value and encoding it:
// each piece is exactly the text encode() writes for it, so a document put
// together from them in the Value's member order reads as encode() of that
// Value.
namespace orvu::json {

// The text of `value`, appended to `out`. Throws EncodeError as encode()
// does; `out` may then hold part of the value.
void appendEncoded(std::string& out, const Value& value);
// The text of a string holding `utf8`, appended to `out`.
void appendEncodedString(std::string& out, std::string_view utf8);

}  // namespace orvu::json
