/*
 * Finds words in text by looking at the characters around a candidate instead of using regular
 * expressions. The code point readers join surrogate pairs, so containsPhrase() can judge whole
 * characters on both sides of a hit.
 */
#include "orvu_Calendar/QuickAdd/PhraseSearch.h"

#include <QtCore/QChar>

namespace orvu {

// `position` must not be negative; only the upper end is checked here.
CodePoint codePointAt(const QString& text, qsizetype position) {
    if (position >= text.size()) return {};
    const QChar first = text.at(position);
    if (first.isHighSurrogate() && position + 1 < text.size() && text.at(position + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(first, text.at(position + 1)), 2};
    return {first.unicode(), 1};
}

char32_t codePointBefore(const QString& text, qsizetype position) {
    if (position <= 0) return 0;
    const QChar last = text.at(position - 1);
    if (last.isLowSurrogate() && position >= 2 && text.at(position - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(text.at(position - 2), last);
    return last.unicode();
}

bool isUnspacedScript(char32_t codePoint) {
    switch (QChar::script(codePoint)) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul:
            return true;
        default:
            return false;
    }
}

qsizetype startOfWordBefore(const QString& text, qsizetype position, const QStringList& words) {
    qsizetype end = position;
    while (end > 0 && text.at(end - 1).isSpace()) --end;
    // With no white space skipped, a letter or digit here means `position` lies inside or right
    // after a word. An apostrophe passes, so a word such as "l'" can still match without a space.
    if (end == position && end > 0 && text.at(end - 1).isLetterOrNumber()) return position;
    // The first match in list order wins, so a longer phrase must stand before its own last word.
    // For "meet on  friday" with position 9 and "on" in the list, `end` moves back to 7 and the
    // result is 5.
    for (const QString& word : words) {
        const qsizetype wordStart = end - word.size();
        if (word.isEmpty() || wordStart < 0 ||
            QStringView(text).mid(wordStart, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            continue;
        if (wordStart > 0 && text.at(wordStart - 1).isLetterOrNumber()) continue;
        return wordStart;
    }
    return position;
}

bool containsPhrase(const QString& text, const QString& phrase) {
    if (phrase.isEmpty()) return false;
    // The first character of the phrase alone decides which rule applies.
    if (isUnspacedScript(codePointAt(phrase, 0).value)) return text.contains(phrase);
    // A hit inside a longer word does not end the search: in "recall call" the first "call" fails
    // and the second counts. Digits do not block a hit, so "call2" contains "call".
    for (qsizetype at = text.indexOf(phrase); at >= 0; at = text.indexOf(phrase, at + 1)) {
        const char32_t before = codePointBefore(text, at);
        const char32_t after = codePointAt(text, at + phrase.size()).value;
        if ((before == 0 || !QChar::isLetter(before)) && (after == 0 || !QChar::isLetter(after))) return true;
    }
    return false;
}

}  // namespace orvu
