#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QStringView>
#include <vector>

namespace orvu::text {

// Unicode text operations with the platform's meanings. All are pure, need no
// locale unless they say so, and are safe to call from any thread.
//
//   text::trimmed("  Stand-up \n")                  // "Stand-up"
//   text::equalsFolded("Café", "CAFE")              // true
//   text::containsFolded("Zürich office", "zurich") // true

// The platform's character sets:
//   Whitespaces: general category Zs and the tab (U+0009);
//   Newlines: U+000A to U+000D, U+0085, U+2028 and U+2029;
//   WhitespacesAndNewlines: both.
enum class CharacterSet { Whitespaces, Newlines, WhitespacesAndNewlines };

bool isMember(char32_t codePoint, CharacterSet set);

// `text` without the characters of `set` at both ends.
QString trimmed(const QString& text, CharacterSet set = CharacterSet::WhitespacesAndNewlines);
// The non-empty pieces of `text` between runs of characters of `set`.
QStringList splitNonEmpty(const QString& text, CharacterSet set = CharacterSet::WhitespacesAndNewlines);

// Full Unicode case mapping, the same in every locale ("ΣΟΦΟΣ" gives "σοφος",
// "İ" gives "i̇").
QString lowercased(const QString& text);
QString uppercased(const QString& text);

// A form for comparisons that ignores letter case (full case folding, "ß"
// matches "ss"), diacritics (combining diacritical marks after canonical
// decomposition; letters such as "ł" that do not decompose stay, and so do the
// kana voicing marks, which spell another syllable: "ダ" stays apart from "タ")
// and width (full-width and half-width forms map to their ordinary ones, "ﾀﾞ"
// to "ダ"). The result is in NFC.
QString fold(const QString& text);
bool equalsFolded(const QString& a, const QString& b);
// Whether the folded `haystack` contains the folded `needle`; an empty needle
// is contained in everything.
bool containsFolded(const QString& haystack, const QString& needle);

// Whether `a` comes before `b` in code-point order (the order of their UTF-8
// bytes). QString's own operator< compares UTF-16 units, which puts a
// character beyond U+FFFF before U+E000..U+FFFF; texts that are stored or
// shown "sorted ascending" use this order instead.
bool codePointLess(QStringView a, QStringView b);

// Unicode normalisation forms C (composed) and D (decomposed).
QString nfc(const QString& text);
QString nfd(const QString& text);

// User-perceived characters (extended grapheme clusters): their number, and
// the first `count` of them (the whole text when it has fewer).
qsizetype graphemeCount(const QString& text);
QString leftGraphemes(const QString& text, qsizetype count);
// The UTF-16 offsets at which the user-perceived characters of `text` begin,
// followed by the text's length (so `graphemeBoundaries("añb")` with a
// decomposed ñ is {0, 1, 3, 4}).
std::vector<qsizetype> graphemeBoundaries(QStringView text);

// The folding a search query meets event text with, in the app's search and
// the desktop's alike: letter case and diacritics removed, width and locale
// left alone ("Ａ" becomes "ａ", never "a"). One user-perceived character at
// a time: CR LF stays; an ASCII character only loses its capital; any other
// is decomposed (NFD), stripped of its non-spacing marks (Mn) and fully
// case-folded, which may spell it with more letters ("ß" and "ẞ" give "ss",
// "ﬁ" gives "fi"); a character that stripping its marks breaks apart (a
// conjunct without its virama) takes its lower-case form instead; then ł, ø
// and đ, which carry no decomposable mark, become l, o and d. The result is
// in NFC.
//
//   text::searchFold("Łódź")    // "lodz"
//   text::searchFold("Ærø")     // "æro"
//   text::searchFold("Straße")  // "strasse"
QString searchFoldCharacter(QStringView character);
QString searchFold(const QString& text);
// searchFold with the way back: the folded text, and where each character of
// the source and its fold begin (both followed by their text's length).
// `unitForUnit` says every character was one code unit folding to one (the
// starts are then left empty: character i begins at offset i in both).
// `aligned` is false when composing the pieces joined some of them, and the
// starts then no longer describe `folded`.
struct SearchFolding {
    QString folded;
    std::vector<qsizetype> sourceStarts;
    std::vector<qsizetype> foldedStarts;
    bool unitForUnit = false;
    bool aligned = true;
};
SearchFolding searchFoldMapped(QStringView text);
// Whether `haystack` holds `needle` as one run of code points, canonically
// equivalent sequences comparing equal (both are brought to NFC first); an
// empty needle is contained in everything. Nothing else is relaxed.
bool containsCanonically(const QString& haystack, const QString& needle);

}  // namespace orvu::text
