#include "OrvuFoundation/Text/TextTransforms.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <memory>

namespace orvu::text {

namespace {

icu::UnicodeString toIcu(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.constData()),
                              static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

bool isWhitespace(char32_t c) {
    return c == U'\t' || u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR;
}

bool isNewline(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

const icu::Normalizer2& normalizer(bool composed) {
    UErrorCode status = U_ZERO_ERROR;
    // The instances belong to ICU and live for the process.
    return composed ? *icu::Normalizer2::getNFCInstance(status) : *icu::Normalizer2::getNFDInstance(status);
}

QString normalize(const QString& text, bool composed) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString result = normalizer(composed).normalize(toIcu(text), status);
    return U_SUCCESS(status) ? fromIcu(result) : text;
}

// Full-width and half-width compatibility forms replaced by their ordinary characters.
icu::UnicodeString foldWidth(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(status);
    icu::UnicodeString result;
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        i += U16_LENGTH(c);
        const auto type = static_cast<UDecompositionType>(u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE));
        icu::UnicodeString mapped;
        if ((type == U_DT_WIDE || type == U_DT_NARROW) && U_SUCCESS(status) &&
            nfkd->getDecomposition(c, mapped))
            result.append(mapped);
        else
            result.append(c);
    }
    return result;
}

// A combining mark that only decorates its letter. The kana voicing marks
// (U+3099 and U+309A, also the targets of the half-width ones) are diacritics to
// Unicode but spell another syllable: ダ (da) is not タ (ta), and "ダンス"
// (dance) must not fold to "タンス" (a chest of drawers).
bool isFoldedDiacritic(UChar32 c) {
    if (c == 0x3099 || c == 0x309A) return false;
    return u_charType(c) == U_NON_SPACING_MARK && u_hasBinaryProperty(c, UCHAR_DIACRITIC);
}

QString applyCaseMapping(const QString& text, bool lower) {
    if (text.isEmpty()) return text;
    const icu::UnicodeString source = toIcu(text);
    icu::UnicodeString result(source);
    if (lower)
        result.toLower(icu::Locale::getRoot());
    else
        result.toUpper(icu::Locale::getRoot());
    return fromIcu(result);
}

std::unique_ptr<icu::BreakIterator> graphemeIterator(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return nullptr;
    iterator->setText(text);
    return iterator;
}

}  // namespace

bool isMember(char32_t codePoint, CharacterSet set) {
    switch (set) {
        case CharacterSet::Whitespaces:
            return isWhitespace(codePoint);
        case CharacterSet::Newlines:
            return isNewline(codePoint);
        case CharacterSet::WhitespacesAndNewlines:
            return isWhitespace(codePoint) || isNewline(codePoint);
    }
    return false;
}

QString trimmed(const QString& text, CharacterSet set) {
    // Every member of the sets lies in the Basic Multilingual Plane.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isMember(text.at(begin).unicode(), set)) ++begin;
    while (end > begin && isMember(text.at(end - 1).unicode(), set)) --end;
    if (begin == 0 && end == text.size()) return text;
    return text.mid(begin, end - begin);
}

QStringList splitNonEmpty(const QString& text, CharacterSet set) {
    QStringList pieces;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool separator = i == text.size() || isMember(text.at(i).unicode(), set);
        if (separator) {
            if (start >= 0) pieces.append(text.mid(start, i - start));
            start = -1;
        } else if (start < 0) {
            start = i;
        }
    }
    return pieces;
}

QString lowercased(const QString& text) {
    return applyCaseMapping(text, true);
}

QString uppercased(const QString& text) {
    return applyCaseMapping(text, false);
}

QString fold(const QString& text) {
    if (text.isEmpty()) return text;
    icu::UnicodeString working = foldWidth(toIcu(text));
    working.foldCase(U_FOLD_CASE_DEFAULT);

    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString decomposed = normalizer(false).normalize(working, status);
    if (U_FAILURE(status)) return fromIcu(working);
    icu::UnicodeString stripped;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        i += U16_LENGTH(c);
        if (isFoldedDiacritic(c)) continue;
        stripped.append(c);
    }
    const icu::UnicodeString composed = normalizer(true).normalize(stripped, status);
    return U_SUCCESS(status) ? fromIcu(composed) : fromIcu(stripped);
}

bool equalsFolded(const QString& a, const QString& b) {
    return fold(a) == fold(b);
}

bool containsFolded(const QString& haystack, const QString& needle) {
    if (needle.isEmpty()) return true;
    return fold(haystack).contains(fold(needle));
}

bool codePointLess(QStringView a, QStringView b) {
    // Surrogates (D800..DFFF) are moved above E000..FFFF, so units compare as
    // the code points they belong to.
    const auto rank = [](char16_t unit) -> char16_t {
        if (unit >= 0xE000) return static_cast<char16_t>(unit - 0x800);
        if (unit >= 0xD800) return static_cast<char16_t>(unit + 0x2000);
        return unit;
    };
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t left = a.at(i).unicode();
        const char16_t right = b.at(i).unicode();
        if (left != right) return rank(left) < rank(right);
    }
    return a.size() < b.size();
}

QString nfc(const QString& text) {
    return normalize(text, true);
}

QString nfd(const QString& text) {
    return normalize(text, false);
}

qsizetype graphemeCount(const QString& text) {
    if (text.isEmpty()) return 0;
    const icu::UnicodeString source = toIcu(text);
    const auto iterator = graphemeIterator(source);
    if (!iterator) return text.size();
    qsizetype count = 0;
    for (int32_t position = iterator->next(); position != icu::BreakIterator::DONE;
         position = iterator->next())
        ++count;
    return count;
}

QString leftGraphemes(const QString& text, qsizetype count) {
    if (count <= 0) return QString();
    const icu::UnicodeString source = toIcu(text);
    const auto iterator = graphemeIterator(source);
    if (!iterator) return text.left(count);
    int32_t position = 0;
    for (qsizetype taken = 0; taken < count; ++taken) {
        const int32_t next = iterator->next();
        if (next == icu::BreakIterator::DONE) return text;
        position = next;
    }
    return text.left(position);
}

}  // namespace orvu::text
