#include "OrvuIntents/SnippetViews/SnippetFont.h"

#include "OrvuUI/Typography/AppTypography.h"

namespace orvu {

double SnippetFonts::pointSize(SnippetFont which) {
    switch (which) {
        case SnippetFont::title:
            return 16;
        case SnippetFont::icon:
        case SnippetFont::emphasis:
        case SnippetFont::message:
            return 14;
        case SnippetFont::button:
            return 13;
        case SnippetFont::label:
        case SnippetFont::kicker:
        case SnippetFont::caption:
        case SnippetFont::detail:
            return 12;
        case SnippetFont::pill:
            return 11;
    }
    return 12;
}

QFont::Weight SnippetFonts::weight(SnippetFont which) {
    return which == SnippetFont::message || which == SnippetFont::caption || which == SnippetFont::detail
               ? QFont::Normal
               : QFont::DemiBold;
}

QFont SnippetFonts::font(SnippetFont which) {
    // The standard text scale leaves a base size as it is.
    return AppTypography::standard().fontForBaseSize(pointSize(which), weight(which));
}

}  // namespace orvu
