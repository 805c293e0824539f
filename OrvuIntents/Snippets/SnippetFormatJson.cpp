/*
 * Carries a SnippetFormat through the JSON of a snippet and back, so that the reader words times
 * with the writer's clock mode, zone and locale instead of its own.
 */
#include "OrvuIntents/Snippets/SnippetFormatJson.h"

namespace orvu {
namespace {

std::optional<QString> textOf(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

}  // namespace

// Keys already in `snippet` stay, apart from these three, which are overwritten. `snippet` must be
// an object or null, since indexing another JSON type by key throws.
void writeSnippetFormat(const SnippetFormat& format, nlohmann::json& snippet) {
    snippet["timeMode"] = TimeDisplayModes::rawValue(format.timeMode).toStdString();
    snippet["timeZone"] = format.calendar.timeZone().identifier().toStdString();
    snippet["locale"] = format.calendar.locale().toStdString();
}

std::optional<SnippetFormat> readSnippetFormat(const nlohmann::json& snippet) {
    const std::optional<QString> mode = textOf(snippet, "timeMode");
    const std::optional<QString> zoneName = textOf(snippet, "timeZone");
    const std::optional<QString> locale = textOf(snippet, "locale");
    if (!mode || !zoneName || !locale) return std::nullopt;
    // An unknown zone fails the whole read, as substituting another would shift the clock times;
    // an unknown mode merely changes their style.
    const std::optional<TimeZone> zone = TimeZone::named(*zoneName);
    if (!zone) return std::nullopt;
    return SnippetFormat{TimeDisplayModes::fromRawValue(*mode).value_or(TimeDisplayMode::system),
                         GregorianCalendar(*zone, *locale)};
}

}  // namespace orvu
