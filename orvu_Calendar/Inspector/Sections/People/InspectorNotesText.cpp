/*
 * Two stateless scans of a description: one looks for tag-like text, the other counts line breaks
 * first and segments graphemes only when neither breaks nor code units settle the answer.
 */
#include "orvu_Calendar/Inspector/Sections/People/InspectorNotesText.h"

#include <QtCore/QTextBoundaryFinder>

namespace orvu {

bool InspectorNotesText::holdsMarkup(QStringView text) {
    const qsizetype lastClose = text.lastIndexOf(u'>');
    // The bound also keeps at + 1 in range; with no ">" lastClose is -1 and the loop never runs.
    for (qsizetype at = text.indexOf(u'<'); at >= 0 && at + 1 < lastClose; at = text.indexOf(u'<', at + 1)) {
        const char16_t next = text.at(at + 1).unicode();
        if ((next >= u'A' && next <= u'Z') || (next >= u'a' && next <= u'z') || next == u'/' || next == u'!')
            return true;
    }
    return false;
}

bool InspectorNotesText::isLong(const QString& text) {
    int breaks = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\r') {
            // Skipping the LF makes "\r\n\r\n" count 2 breaks, not 4.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
            ++breaks;
        } else if (c == u'\n' || c == u'\v' || c == u'\f' || c == 0x85 || c == 0x2028 || c == 0x2029) {
            ++breaks;
        }
    }
    if (breaks >= kLongLineBreakCount) return true;
    if (text.size() <= kLongCharacterCount) return false;  // never more characters than code units
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype characters = 0;
    // Each boundary ends one character, so a long text is scanned only to its 241st.
    while (finder.toNextBoundary() != -1)
        if (++characters > kLongCharacterCount) return true;
    return false;
}

}  // namespace orvu
