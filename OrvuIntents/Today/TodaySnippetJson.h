#pragma once

#include <nlohmann/json.hpp>
#include <optional>

namespace orvu {

struct TodayContent;

// The "today" snippet of a reply: {"kind": "today", "showsActions", "now",
// "timeMode", "timeZone", "locale", "model": {…}} with instants as ISO 8601
// text. Reading it back checks every key and type: anything else (a missing
// key, a wrong type, an unknown zone) gives nullopt, never a partial card.
nlohmann::json todaySnippetJson(const TodayContent& content, bool showsActions);
std::optional<TodayContent> todayContentFromJson(const nlohmann::json& snippet);

}  // namespace orvu
