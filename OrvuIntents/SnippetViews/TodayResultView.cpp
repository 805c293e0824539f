/*
 * Paints the snippet carried by an intent reply. The reply's "kind" picks a branch, which parses
 * its own part of the JSON and hands the resulting view to renderSnippet; a failed parse ends in
 * nullopt, so nothing half-read is painted. The today view chooses once more while drawing,
 * between the loaded card and the status message.
 */
#include "OrvuIntents/SnippetViews/TodayResultView.h"

#include "OrvuIntents/SnippetViews/CreatedEventSnippet.h"
#include "OrvuIntents/SnippetViews/FreeSlotsSnippet.h"
#include "OrvuIntents/SnippetViews/StartFocusSnippet.h"
#include "OrvuIntents/SnippetViews/StatusSnippet.h"
#include "OrvuIntents/SnippetViews/TodayEventsSnippet.h"

namespace orvu {

// The card holds references to the model and format inside `content`, so it is built and drawn
// within one expression, while `content` is alive.
double TodayResultView::draw(SnippetCanvas& canvas, QPointF origin, double width) const {
    if (content)
        return TodayEventsSnippet{content->model, content->now, content->format, showsActions}.draw(
            canvas, origin, width);
    return StatusSnippet{StatusSnippetContent{todayNotLoadedText(),
                                              QStringLiteral("calendar.badge.exclamationmark"), showsActions}}
        .draw(canvas, origin, width);
}

std::optional<SnippetPicture> renderSnippetReply(const nlohmann::json& snippet, double width,
                                                 double devicePixelRatio, ColorScheme scheme) {
    if (!snippet.is_object()) return std::nullopt;
    const auto kind = snippet.find("kind");
    if (kind == snippet.end() || !kind->is_string()) return std::nullopt;
    // The type is tested before get<>, which throws on a value of another type. A missing key or a
    // non-boolean therefore reads as false: "showsActions": 1 shows no actions.
    const auto flag = [&](const char* key) {
        const auto it = snippet.find(key);
        return it != snippet.end() && it->is_boolean() && it->get<bool>();
    };
    const auto text = [&](const char* key) {
        const auto it = snippet.find(key);
        return it != snippet.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                                      : QString();
    };
    if (*kind == "today") {
        std::optional<TodayContent> content = TodayContent::fromSnippetJson(snippet);
        if (!content) return std::nullopt;
        return renderSnippet(TodayResultView{std::move(content), flag("showsActions")}, width,
                             devicePixelRatio, scheme);
    }
    if (*kind == "status") {
        const QString message = text("message");
        // text() gives an empty string for a missing, non-text or empty message, so one test
        // covers all three. An absent systemImage is let through as an empty name.
        if (message.isEmpty()) return std::nullopt;
        return renderSnippet(
            StatusSnippet{StatusSnippetContent{message, text("systemImage"), flag("showsActions")}}, width,
            devicePixelRatio, scheme);
    }
    if (*kind == "createdEvent") {
        const std::optional<CreatedEventSnippet> created = CreatedEventSnippet::fromJson(snippet);
        if (!created) return std::nullopt;
        return renderSnippet(*created, width, devicePixelRatio, scheme);
    }
    if (*kind == "startFocus") {
        const std::optional<StartFocusSnippet> focus = StartFocusSnippet::fromJson(snippet);
        if (!focus) return std::nullopt;
        return renderSnippet(*focus, width, devicePixelRatio, scheme);
    }
    if (*kind == "freeSlots") {
        const std::optional<FreeSlotsSnippet> free = FreeSlotsSnippet::fromJson(snippet);
        if (!free) return std::nullopt;
        return renderSnippet(*free, width, devicePixelRatio, scheme);
    }
    return std::nullopt;
}

}  // namespace orvu
