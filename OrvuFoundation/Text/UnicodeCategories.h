#pragma once

#include <QtCore/QChar>

namespace orvu::text {

// True for letters, combining marks and numbers: the platform's
// "alphanumerics" character set.
inline bool isAlphanumeric(char32_t codePoint) {
    switch (QChar::category(codePoint)) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
            return true;
        default:
            return false;
    }
}

// True for characters that steer how the text around them is laid out or read
// rather than showing anything themselves, so a title holding one can pose as
// another text or drive a terminal: the C0 and C1 controls (category Cc), the
// explicit bidirectional embeddings, overrides and isolates with their
// terminators (U+202A to U+202E, U+2066 to U+2069), and the line and
// paragraph separators (U+2028, U+2029). The bidirectional marks (U+200E,
// U+200F, U+061C), the joiners and the other format characters that emoji
// and many scripts need stay ordinary text.
inline bool isLayoutControl(char32_t codePoint) {
    if (QChar::category(codePoint) == QChar::Other_Control) return true;
    return (codePoint >= 0x202A && codePoint <= 0x202E) || (codePoint >= 0x2066 && codePoint <= 0x2069) ||
           codePoint == 0x2028 || codePoint == 0x2029;
}

}  // namespace orvu::text
