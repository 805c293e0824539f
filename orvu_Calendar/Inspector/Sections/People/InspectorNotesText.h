#pragma once

#include <QtCore/QString>

namespace orvu {

// How the inspector's description section reads a description. Pure.
struct InspectorNotesText {
    InspectorNotesText() = delete;

    static constexpr qsizetype kLongCharacterCount = 240;
    static constexpr int kLongLineBreakCount = 6;

    // The text holds a tag: "<" and an ASCII letter, "/" or "!", with a ">"
    // somewhere after it. One pass.
    static bool holdsMarkup(QStringView text);
    // More than 240 characters (user-perceived), or 6 or more line breaks
    // (LF, VT, FF, CR, NEL, LS, PS; CR LF counts once).
    static bool isLong(const QString& text);
};

}  // namespace orvu
