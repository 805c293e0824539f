#include "OrvuIntents/SnippetViews/TodayResultView.h"

#include "OrvuIntents/SnippetViews/StatusSnippet.h"
#include "OrvuIntents/SnippetViews/TodayEventsSnippet.h"

namespace orvu {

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
        if (message.isEmpty()) return std::nullopt;
        return renderSnippet(
            StatusSnippet{StatusSnippetContent{message, text("systemImage"), flag("showsActions")}}, width,
            devicePixelRatio, scheme);
    }
    return std::nullopt;
}

}  // namespace orvu
