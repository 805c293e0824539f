/*
 * Scans model answers by code point for letters and strips unwanted characters from their ends.
 */
#include "orvu_Calendar/QuickAdd/OnDeviceModel/ModelAnswerText.h"

#include <QtCore/QList>

namespace orvu::model_answer {

bool containsLetter(const QString& text) {
    for (const char32_t c : text.toUcs4())
        if (QChar::isLetter(c)) return true;
    return false;
}

QString trimmedOf(const QString& text, QStringView characters) {
    // The ends move inwards and never cross, so text made up only of `characters` gives an empty
    // string.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && characters.contains(text.at(start))) ++start;
    while (end > start && characters.contains(text.at(end - 1))) --end;
    return text.mid(start, end - start);
}

}  // namespace orvu::model_answer
