#pragma once

#include <QtGui/QFont>

namespace orvu {

// The fixed fonts every snippet draws with: Inter (the UI's family) at a
// fixed size in points, whatever the user's text size.
//
//   | name      | size | weight   |      | name    | size | weight   |
//   | title     | 16   | semibold |      | label   | 12   | semibold |
//   | icon      | 14   | semibold |      | kicker  | 12   | semibold |
//   | emphasis  | 14   | semibold |      | pill    | 11   | semibold |
//   | button    | 13   | semibold |      | message | 14   | regular  |
//   | caption   | 12   | regular  |      | detail  | 12   | regular  |
enum class SnippetFont { title, icon, emphasis, button, label, kicker, pill, message, caption, detail };

struct SnippetFonts {
    static double pointSize(SnippetFont which);
    static QFont::Weight weight(SnippetFont which);
    // A font of its own for the caller (never one another thread holds).
    static QFont font(SnippetFont which);
};

}  // namespace orvu
