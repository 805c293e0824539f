#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace orvu {

// Whether `phrase` occurs in `text` as a phrase: in scripts written with
// spaces no letter may stand directly before or after it ("call" is not in
// "recall", "all day" not in "call daycare"); a phrase in Chinese, Japanese
// or Korean script is found as a plain substring, as those are written
// without spaces between words.
bool containsPhrase(const QString& text, const QString& phrase);

// The code point that starts at `position` (0 at the end) and the number of
// UTF-16 units it takes, and the code point that ends at `position` (0 at the
// start). An unpaired surrogate counts as one code point.
struct CodePoint {
    char32_t value = 0;
    int units = 0;
};
CodePoint codePointAt(const QString& text, qsizetype position);
char32_t codePointBefore(const QString& text, qsizetype position);

// Whether the code point belongs to a script written without spaces between
// words here: Han, Hiragana, Katakana, Hangul.
bool isUnspacedScript(char32_t codePoint);

// The start of the word or phrase of `words` that ends, after white space,
// right before `position` (compared ignoring case, never part of a longer
// word); `position` itself when there is none, or when a letter or digit
// stands right before it.
qsizetype startOfWordBefore(const QString& text, qsizetype position, const QStringList& words);

}  // namespace orvu
