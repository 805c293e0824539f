#include "OrvuFoundation/Text/TextTransforms.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <QtCore/QHash>
#include <QtCore/QScopeGuard>
#include <algorithm>
#include <array>
#include <memory>

#include "OrvuFoundation/Text/IcuText.h"

namespace orvu::text {

namespace {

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

// One iterator per thread, reused: making one costs far more than a fold.
icu::BreakIterator* sharedGraphemeIterator() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

bool isAscii(char16_t unit) {
    return unit < 0x80;
}

// Below U+0300 no character extends, prepends to or joins another: two such
// code units in a row always have a character boundary between them, except
// CR LF. Text of Latin letters is segmented without ICU.
constexpr char16_t kFirstJoiningUnit = 0x300;
bool isSimple(char16_t unit) {
    return unit < kFirstJoiningUnit;
}

// Whether a walk of this thread holds the shared iterator: a visit may walk
// another text (folding a character counts its characters), and the inner
// walk then takes an iterator of its own.
thread_local bool sharedInUse = false;

// Calls `visit(begin, end)` for every user-perceived character of `text`.
// An ASCII unit followed by another (or by nothing) is a character of its own,
// CR LF aside, so only text around other characters goes through the break
// iterator.
template <typename Visit>
void forEachGrapheme(QStringView text, Visit&& visit) {
    const qsizetype size = text.size();
    icu::UnicodeString source;
    icu::BreakIterator* iterator = nullptr;
    std::unique_ptr<icu::BreakIterator> own;
    bool claimed = false;
    const auto release = qScopeGuard([&claimed] {
        if (claimed) sharedInUse = false;
    });
    for (qsizetype i = 0; i < size;) {
        if (isSimple(text.at(i).unicode()) && (i + 1 == size || isSimple(text.at(i + 1).unicode()))) {
            const qsizetype end =
                text.at(i) == u'\r' && i + 1 < size && text.at(i + 1) == u'\n' ? i + 2 : i + 1;
            visit(i, end);
            i = end;
            continue;
        }
        if (!iterator) {
            if (sharedInUse) {
                if (icu::BreakIterator* shared = sharedGraphemeIterator()) own.reset(shared->clone());
                iterator = own.get();
            } else {
                iterator = sharedGraphemeIterator();
                claimed = sharedInUse = iterator != nullptr;
            }
            if (!iterator) {
                visit(i, size);
                return;
            }
            source.setTo(false, reinterpret_cast<const char16_t*>(text.data()), static_cast<int32_t>(size));
            iterator->setText(source);
        }
        int32_t next = iterator->following(static_cast<int32_t>(i));
        if (next == icu::BreakIterator::DONE || next <= i) next = static_cast<int32_t>(size);
        visit(i, qsizetype(next));
        i = next;
    }
}

void appendFoldedAscii(QString& out, QChar c) {
    const char16_t unit = c.unicode();
    out.append(unit >= u'A' && unit <= u'Z' ? QChar(char16_t(unit + 32)) : c);
}

icu::UnicodeString withoutNonSpacingMarks(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString decomposed = normalizer(false).normalize(text, status);
    if (U_FAILURE(status)) return text;
    icu::UnicodeString stripped;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        i += U16_LENGTH(c);
        if (u_charType(c) != U_NON_SPACING_MARK) stripped.append(c);
    }
    return stripped;
}

QString composedForm(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString composed = normalizer(true).normalize(text, status);
    return U_SUCCESS(status) ? fromIcu(composed) : fromIcu(text);
}

QString foldOtherCharacter(QStringView character) {
    const icu::UnicodeString source(false, reinterpret_cast<const char16_t*>(character.data()),
                                    static_cast<int32_t>(character.size()));
    const icu::UnicodeString unmarked = withoutNonSpacingMarks(source);
    icu::UnicodeString folded = unmarked;
    folded.foldCase(U_FOLD_CASE_DEFAULT);
    // Case folding can bring marks of its own ("ΐ" folds to ι with two marks).
    folded = withoutNonSpacingMarks(folded);
    QString result = composedForm(folded);
    // A letter that case folding spells with more ("ß" as "ss", "ﬁ" as "fi")
    // keeps that spelling, so either is found by the other. A character that
    // falls apart once its marks go (a conjunct without its virama) is kept
    // whole in its lower-case form instead.
    const QString unmarkedCharacter = composedForm(unmarked);
    if (result.isEmpty() || unmarkedCharacter.isEmpty() || graphemeCount(unmarkedCharacter) != 1) {
        const QString lower = lowercased(character.toString());
        result = lower.isEmpty() ? character.toString() : leftGraphemes(lower, 1);
    }
    if (result.size() == 1) {
        switch (result.at(0).unicode()) {
            case 0x0142:
                return QStringLiteral("l");
            case 0x00F8:
                return QStringLiteral("o");
            case 0x0111:
                return QStringLiteral("d");
            default:
                break;
        }
    }
    return result;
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
    qsizetype count = 0;
    forEachGrapheme(text, [&count](qsizetype, qsizetype) { ++count; });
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

std::vector<qsizetype> graphemeBoundaries(QStringView text) {
    std::vector<qsizetype> boundaries;
    boundaries.reserve(size_t(text.size()) + 1);
    forEachGrapheme(text, [&](qsizetype begin, qsizetype) { boundaries.push_back(begin); });
    boundaries.push_back(text.size());
    return boundaries;
}

namespace {

// The folds of the single code units below U+0300 (Latin-1 and the Latin
// extensions), made once.
const std::vector<QString>& simpleUnitFolds() {
    static const std::vector<QString> table = [] {
        std::vector<QString> folds(kFirstJoiningUnit);
        for (char16_t u = 0; u < kFirstJoiningUnit; ++u) {
            const QChar c(u);
            if (isAscii(u)) {
                appendFoldedAscii(folds[u], c);
            } else {
                folds[u] = foldOtherCharacter(QStringView(&c, 1));
            }
        }
        return folds;
    }();
    return table;
}

const QString& foldedSimpleUnit(char16_t unit) {
    return simpleUnitFolds()[unit];
}

// The one code unit each unit below U+0300 folds to, or kNoSingleFold.
constexpr char16_t kNoSingleFold = 0xFFFF;
const std::array<char16_t, kFirstJoiningUnit>& singleUnitFolds() {
    static const std::array<char16_t, kFirstJoiningUnit> table = [] {
        std::array<char16_t, kFirstJoiningUnit> folds{};
        const std::vector<QString>& strings = simpleUnitFolds();
        for (size_t u = 0; u < folds.size(); ++u)
            folds[u] = strings[u].size() == 1 ? strings[u].at(0).unicode() : kNoSingleFold;
        return folds;
    }();
    return table;
}

// The fold of a text whose every character is one code unit below U+0300
// folding to one unit (most Latin text), unit for unit; false, leaving `out`
// alone, for any other text.
bool foldUnitForUnit(QStringView text, QString& out) {
    const std::array<char16_t, kFirstJoiningUnit>& folds = singleUnitFolds();
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    QString folded(size, Qt::Uninitialized);
    char16_t* into = reinterpret_cast<char16_t*>(folded.data());
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        if (unit >= kFirstJoiningUnit) return false;
        const char16_t fold = folds[unit];
        if (fold == kNoSingleFold || (unit == u'\r' && i + 1 < size && units[i + 1] == u'\n')) return false;
        into[i] = fold;
    }
    out = std::move(folded);
    return true;
}

// Appends code units to a string without QString's per-append checks; the
// string takes its final length in finish().
class FoldWriter {
public:
    explicit FoldWriter(QString& out, qsizetype expected) : m_out(out) {
        m_out.resize(std::max<qsizetype>(expected, 16));
        m_units = reinterpret_cast<char16_t*>(m_out.data());
    }
    qsizetype size() const { return m_size; }
    void put(char16_t unit) {
        if (m_size == m_out.size()) grow(1);
        m_units[m_size++] = unit;
    }
    void put(QStringView units) {
        if (m_size + units.size() > m_out.size()) grow(units.size());
        std::copy(units.utf16(), units.utf16() + units.size(), m_units + m_size);
        m_size += units.size();
    }
    void finish() { m_out.truncate(m_size); }

private:
    void grow(qsizetype more) {
        m_out.resize(std::max(m_out.size() * 2, m_size + more));
        m_units = reinterpret_cast<char16_t*>(m_out.data());
    }
    QString& m_out;
    char16_t* m_units = nullptr;
    qsizetype m_size = 0;
};

}  // namespace

QString searchFoldCharacter(QStringView character) {
    if (character.isEmpty()) return QString();
    if (character.size() == 1 && isSimple(character.at(0).unicode()))
        return foldedSimpleUnit(character.at(0).unicode());
    if (character == u"\r\n") return character.toString();
    // Event texts repeat the same few letters; each thread keeps what it folded.
    thread_local QHash<QString, QString> cache;
    const QString key = character.toString();
    if (const auto found = cache.constFind(key); found != cache.constEnd()) return *found;
    if (cache.size() >= 8192) cache.clear();
    QString folded = foldOtherCharacter(character);
    cache.insert(key, folded);
    return folded;
}

namespace {

// Folds `text` into `out` one character at a time, telling `record` where
// each character begins in the source and in `out`. False when composing the
// pieces afterwards joined some of them (those offsets are then stale).
template <typename Record>
bool foldPieces(QStringView text, QString& out, Record&& record) {
    const std::vector<QString>& simpleFolds = simpleUnitFolds();
    FoldWriter writer(out, text.size());
    forEachGrapheme(text, [&](qsizetype begin, qsizetype end) {
        record(begin, writer.size());
        const char16_t unit = text.at(begin).unicode();
        if (end == begin + 1 && isSimple(unit)) {
            const QString& folded = simpleFolds[unit];
            if (folded.size() == 1) {
                writer.put(folded.at(0).unicode());
            } else {
                writer.put(folded);
            }
        } else {
            writer.put(searchFoldCharacter(text.sliced(begin, end - begin)));
        }
    });
    writer.finish();
    // Each piece is composed; a piece that starts with a mark could still
    // compose with the one before it (never among units below U+0300).
    if (std::all_of(out.cbegin(), out.cend(), [](QChar c) { return isSimple(c.unicode()); })) return true;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString working = toIcu(out);
    if (normalizer(true).isNormalized(working, status) || U_FAILURE(status)) return true;
    out = nfc(out);
    return false;
}

}  // namespace

QString searchFold(const QString& text) {
    const auto foldsToItself = [](QChar c) { return isAscii(c.unicode()) && !(c >= u'A' && c <= u'Z'); };
    if (std::all_of(text.cbegin(), text.cend(), foldsToItself)) return text;
    QString out;
    if (foldUnitForUnit(text, out)) return out;
    foldPieces(text, out, [](qsizetype, qsizetype) {});
    return out;
}

SearchFolding searchFoldMapped(QStringView text) {
    SearchFolding result;
    if (foldUnitForUnit(text, result.folded)) {
        result.unitForUnit = true;
        return result;
    }
    result.sourceStarts.reserve(size_t(text.size()) + 1);
    result.foldedStarts.reserve(size_t(text.size()) + 1);
    result.aligned = foldPieces(text, result.folded, [&result](qsizetype source, qsizetype folded) {
        result.sourceStarts.push_back(source);
        result.foldedStarts.push_back(folded);
    });
    result.sourceStarts.push_back(text.size());
    result.foldedStarts.push_back(result.folded.size());
    return result;
}

bool containsCanonically(const QString& haystack, const QString& needle) {
    if (needle.isEmpty()) return true;
    return nfc(haystack).contains(nfc(needle));
}

}  // namespace orvu::text
