#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "OrvuIntents/Snippets/SnippetFormat.h"

namespace orvu {

// The format as the keys a snippet reply carries, so a front end words the
// card as the intent did: {"timeMode": "12h" | "24h" | "system", "timeZone":
// IANA id, "locale": "en_US"}, merged into `snippet`.
void writeSnippetFormat(const SnippetFormat& format, nlohmann::json& snippet);
// nullopt when a key is missing or not a text, or the zone is unknown; an
// unknown clock text reads as the system's.
std::optional<SnippetFormat> readSnippetFormat(const nlohmann::json& snippet);

}  // namespace orvu
