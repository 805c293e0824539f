#include "orvu_Calendar/QuickAdd/DateDetector/IcuDateDetector.h"

#include <QtCore/QDate>
#include <QtCore/QMap>
#include <algorithm>
#include <array>
#include <vector>

#include "OrvuFoundation/Text/RegularExpression.h"
#include "OrvuFoundation/Text/UnicodeCategories.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/QuickAdd/DateDetector/DateWordTables.h"
#include "orvu_Calendar/QuickAdd/PhraseSearch.h"

namespace orvu {

namespace {

using Meridiem = DateWordTables::Meridiem;

// The forms the detector searches for, one compiled expression each.
enum Form {
    kWeekday,
    kDayMonth,
    kMonthDay,
    kCjkDate,
    kNumeric,
    kRelative,
    kTime,
    kClockWord,
    kRange,
    kFormCount
};

const QString kNoWordBefore = QStringLiteral("(?<![\\p{L}\\p{N}\\p{M}])");
const QString kNoWordAfter = QStringLiteral("(?![\\p{L}\\p{N}\\p{M}])");
const QString kNoLetterAfter = QStringLiteral("(?![\\p{L}\\p{M}])");
// Before an hour or a day number: no digit, no part of a number or date, and
// no letter of a script that spaces its words (CJK writes "明天9点").
const QString kNumberStart =
    QStringLiteral("(?<![\\p{N}\\p{M}.:/[\\p{L}--[\\p{Han}\\p{Hiragana}\\p{Katakana}\\p{Hangul}]]])");
// The searches only ever scan forward; a limit hit counts as no match.
constexpr RegexLimits kLimits{100, 0};
// The most characters a connecting word with its spaces takes between a date
// and a time ("  on ", " の ").
constexpr qsizetype kMaxGap = 16;

// Han, kana and Hangul: words that may touch their neighbours.
bool isCjk(QChar c) {
    return isUnspacedScript(c.unicode());
}

enum class After { Nothing, NoWord, NoLetter };

// One character of a word as a pattern: escaped, both letter cases as a set
// ("[fF]"), any run of white space for a space. The expressions compile
// without ICU's case-insensitive option, whose per-character case closure
// costs more than the rest of a search.
QString characterPattern(QStringView character) {
    if (character == u" ") return QStringLiteral("\\s+");
    if (character.size() == 1) {
        const QChar c = character.front();
        const QChar upper = c.toUpper();
        const QChar lower = c.toLower();
        const QChar title = c.toTitleCase();
        if (upper != c || lower != c || title != c) {
            QString set = QStringLiteral("[") + c;
            for (const QChar variant : {upper, lower, title})
                if (!set.contains(variant)) set += variant;
            return set + u']';
        }
    }
    return RegularExpression::escapedPattern(character.toString());
}

// The boundary after a word that ends in `last`: none after punctuation and
// CJK, which may touch what follows.
QString boundaryAfter(QStringView last, After after) {
    if (last.isEmpty()) return QString();
    const QChar c = last.front();
    if (!c.isLetterOrNumber() || isCjk(c)) return QString();
    if (after == After::NoWord) return kNoWordAfter;
    if (after == After::NoLetter) return kNoLetterAfter;
    return QString();
}

// The words as a trie of alternatives: one branch per first character, so a
// search tries a handful of branches at each position instead of every word.
// Within a branch longer words come before a word that ends there ("thg 12"
// before "thg 1"), each word ending with its boundary.
QString trieOf(const QStringList& rests, QStringView last, After after) {
    QMap<QString, QStringList> branches;
    bool endsHere = false;
    for (const QString& rest : rests) {
        if (rest.isEmpty()) {
            endsHere = true;
            continue;
        }
        const qsizetype width = rest.front().isHighSurrogate() && rest.size() > 1 ? 2 : 1;
        branches[rest.left(width)].append(rest.mid(width));
    }
    QStringList alternatives;
    for (auto it = branches.cbegin(); it != branches.cend(); ++it)
        alternatives.append(characterPattern(it.key()) + trieOf(it.value(), it.key(), after));
    if (endsHere) alternatives.append(boundaryAfter(last, after));
    if (alternatives.size() == 1) return alternatives.front();
    return "(?:" + alternatives.join(u'|') + ")";
}

// The words as one group of alternatives that prefers the longest; with
// `before`, a word of a script that spaces its words starts at a word's
// start. A group that never matches when there are none.
QString alternation(const QStringList& words, bool before = true, After after = After::NoWord) {
    QStringList spaced;
    QStringList touching;
    for (const QString& word : words) {
        const QString written = word.simplified().toCaseFolded();
        if (written.isEmpty()) continue;
        const QChar first = written.front();
        (before && first.isLetterOrNumber() && !isCjk(first) ? spaced : touching).append(written);
    }
    spaced.removeDuplicates();
    touching.removeDuplicates();
    QStringList groups;
    if (!spaced.isEmpty()) groups.append(kNoWordBefore + trieOf(spaced, QStringView(), after));
    if (!touching.isEmpty()) groups.append(trieOf(touching, QStringView(), after));
    if (groups.isEmpty()) return QStringLiteral("(?!)");
    return "(?:" + groups.join(u'|') + ")";
}

template <typename Value>
QStringList keysOf(const QHash<QString, Value>& map) {
    return map.keys();
}

bool isNameWorthy(const QString& key) {
    if (key.isEmpty() || key.front().isDigit()) return false;
    return isCjk(key.front()) ? key.size() >= 2 : key.size() >= 3;
}

}  // namespace

// The compiled expressions and the name maps they read back through, built
// once from the word tables and the symbols of each language's locale.
struct DateDetectorPatterns {
    const DateWordTables& tables;
    QHash<QString, int> weekdays;
    QHash<QString, int> months;
    QSet<QString> timePrefixes;
    QSet<QString> rangeOpeners;
    std::vector<RegularExpression> forms;        // each anchored at its start ("^...")
    std::vector<RegularExpression> numberForms;  // the same, for a start at a number
    std::optional<RegularExpression> joiner;
    // Where each form can start besides a number: the first run of letters
    // of a word it may begin with (case-folded), or the first character of a
    // CJK word. A search tries a form only where one of these stands.
    std::array<QSet<QString>, kFormCount> startTokens;
    std::array<QSet<QChar>, kFormCount> startCjk;
    int longestStartToken = 0;

    void addStarts(int form, const QStringList& words);

    explicit DateDetectorPatterns(const DateWordTables& words);
    static std::shared_ptr<const DateDetectorPatterns> shared();
};

DateDetectorPatterns::DateDetectorPatterns(const DateWordTables& words) : tables(words) {
    using Width = GregorianCalendar::SymbolWidth;
    using Context = GregorianCalendar::SymbolContext;
    for (const QString& locale : tables.locales) {
        const GregorianCalendar calendar(TimeZone::utc(), locale);
        for (const Width width : {Width::Full, Width::Short}) {
            for (const Context context : {Context::Format, Context::Standalone}) {
                const QStringList days = calendar.weekdaySymbols(width, context);
                for (qsizetype i = 0; i < days.size() && i < 7; ++i) {
                    const QString key = DateWordTables::keyOf(days.at(i));
                    if (isNameWorthy(key) && !tables.notNames.contains(key)) weekdays.insert(key, int(i) + 1);
                }
                const QStringList names = calendar.monthSymbols(width, context);
                for (qsizetype i = 0; i < names.size() && i < 12; ++i) {
                    const QString key = DateWordTables::keyOf(names.at(i));
                    if (isNameWorthy(key) && !tables.notNames.contains(key)) months.insert(key, int(i) + 1);
                }
            }
        }
    }
    weekdays.insert(tables.weekdays);
    months.insert(tables.months);
    for (const QString& word : tables.timePrefixes) timePrefixes.insert(DateWordTables::keyOf(word));
    for (const QString& word : tables.rangeOpeners) rangeOpeners.insert(DateWordTables::keyOf(word));

    // Names match with an optional period after them ("Fr.", "janv."); the
    // keys carry none.
    const QString weekdayNames = alternation(keysOf(weekdays));
    const QString monthNames = alternation(keysOf(months));
    const QString ordinals = "(?:" + alternation(tables.ordinals, false, After::NoLetter) + ")?";
    const QString number = kNumberStart + "(\\d{1,2})(?!\\p{N})";
    const QString year = "(\\d{4})(?!\\p{N})";
    const QString beforeHour = alternation(keysOf(tables.meridiemsBefore));
    const QString afterHour = alternation(keysOf(tables.meridiemsAfter), false);
    const QString hourSuffix = alternation(tables.hourSuffixes, false, After::NoLetter);
    const QString timePrefix = alternation(tables.timePrefixes);
    // One side of a time: "午後3時", "9:30", "15h30", "3시 반", "9 am". A side
    // known to start with its number leaves out the words before it (a
    // group that never takes part keeps the numbering).
    const QString never = QStringLiteral("(?!)");
    // A number followed by a unit of time is a length ("2時間", "2 timer"),
    // never an hour; a unit that is also an hour's own word ("uur", "giờ")
    // is left to the hour.
    QStringList units;
    for (const QString& unit : tables.durationUnits) {
        const QString key = DateWordTables::keyOf(unit);
        bool isHourWord = false;
        for (const QString& suffix : tables.hourSuffixes) isHourWord |= DateWordTables::keyOf(suffix) == key;
        if (!isHourWord) units.append(unit);
    }
    const QString notALength = "(?!\\s*" + alternation(units, false, After::NoLetter) + ")";
    // Nor are the minutes after an hour's word ("18 Uhr 2 Stunden" is six
    // o'clock for two hours), unless the unit is the minutes' own word
    // ("7 giờ 30 phút").
    QStringList lengthUnits;
    for (const QString& unit : units) {
        const QString key = DateWordTables::keyOf(unit);
        bool isMinuteWord = false;
        for (const QString& suffix : tables.minuteSuffixes) isMinuteWord |= DateWordTables::keyOf(suffix) == key;
        if (!isMinuteWord) lengthUnits.append(unit);
    }
    // Nor the hours of a length after the time ("18h 1h30" is six o'clock
    // for an hour and a half).
    const QString minutesNotALength =
        "(?!\\s*" + alternation(lengthUnits, false, After::NoLetter) + ")(?!\\s*" + hourSuffix + ")";
    const auto clock = [&](bool withMinutesAfterSuffix, bool atNumber) {
        QString side = "(?:(" + (atNumber ? never : beforeHour) + ")\\s*)?" + kNumberStart +
                       "(\\d{1,2})(?:([:.])(\\d{2}))?(?!\\p{N})" + notALength;
        if (withMinutesAfterSuffix) {
            side += "(?:\\s*(" + hourSuffix + ")(?:\\s*(\\d{1,2})(?!\\p{N})" + minutesNotALength + "(?:\\s*" +
                    alternation(tables.minuteSuffixes, false) + ")?|\\s*(" +
                    alternation(tables.halfWords, false) + "))?)?";
        } else {
            // A side of a range keeps its minutes after the hour's own word
            // inside that word's group ("de 18h30 à 19h30", "9時半〜10時");
            // a number of minutes is no side ("9時半から15分" is a length).
            side += "(?!\\s*" + alternation(tables.minuteSuffixes, false) + ")";
            side += "(?:\\s*(" + hourSuffix + "(?:\\s*\\d{1,2}(?!\\p{N})" + minutesNotALength + "(?:\\s*" +
                    alternation(tables.minuteSuffixes, false) + ")?|\\s*" +
                    alternation(tables.halfWords, false) + ")?))?";
        }
        side += "(?:\\s*(" + afterHour + "))?";
        return side;
    };

    // Two numbers joined by a range word and followed by a month are days
    // ("de 2 a 8 de fevereiro", "с 2 до 5 мая"), not hours.
    const QString notADayRange =
        "(?!\\s*\\.?\\s*(?:" + alternation(tables.dayMonthJoiners) + "\\s*)?" + monthNames + ")";

    // Every form twice: from a word, and from a number (without the
    // leading words, which cannot stand at a digit).
    for (const bool atNumber : {false, true}) {
        const auto leading = [&](const QString& words) { return atNumber ? never : words; };
        QStringList patterns(kFormCount);
        patterns[kWeekday] = "(?:(" + alternation(keysOf(tables.weekdayPrefixes)) + ")\\s*)?(" +
                             weekdayNames + ")\\.?(?:\\s*(" + alternation(tables.weekdaySuffixes) + "))?";
        patterns[kDayMonth] = "(?:(" + leading(alternation(tables.dayPrefixes)) + ")\\s*)?" + number +
                              ordinals + "\\s*(?:" + alternation(tables.dayMonthJoiners) + "\\s*)?(" +
                              monthNames + ")\\.?(?:(?:\\s*,?\\s*|\\s*" + alternation(tables.yearJoiners) +
                              "\\s*)" + year + ")?";
        patterns[kMonthDay] = "(" + monthNames + ")\\.?,?\\s*" + number + ordinals +
                              "(?![\\p{L}\\p{N}\\p{M}]|:\\d)(?:\\s*,?\\s*" + year + ")?";
        patterns[kCjkDate] =
            "(?:(?<!\\p{N})(\\d{4})\\s*[年년]\\s*)?(?<!\\p{N})(\\d{1,2})\\s*[月월]\\s*(\\d{1,2})\\s*["
            "日号號일]";
        patterns[kNumeric] =
            "(?<![\\p{L}\\p{N}\\p{M}./:\\-])(\\d{1,4})([./\\-])(\\d{1,2})(?:\\2(\\d{1,4}))?(\\.)?"
            "(?:[Tt](\\d{2}):(\\d{2})(?::\\d{2})?)?(?![\\p{L}\\p{N}\\p{M}]|[./\\-:]\\p{N})";
        patterns[kRelative] =
            "(" +
            alternation(keysOf(tables.relativeDays) +
                        QStringList(tables.nextWeekWords.begin(), tables.nextWeekWords.end())) +
            ")";
        patterns[kTime] = "(?:(" + leading(timePrefix) + ")\\s*)?" + clock(true, atNumber);
        patterns[kClockWord] =
            "(?:(" + timePrefix + ")\\s*)?(" + alternation(keysOf(tables.clockWords)) + ")";
        patterns[kRange] =
            "(?:(" + leading(alternation(QStringList(tables.rangeOpeners) + tables.timePrefixes)) +
            ")\\s*)?" + clock(false, atNumber) + "\\s*(?:([-–—~〜])|(" + alternation(tables.rangeJoiners) +
            "))\\s*" + clock(false, false) + "(?![./\\-]\\p{N})" + notADayRange + "(?:\\s*(" +
            alternation(tables.rangeClosers, false) + "))?";
        std::vector<RegularExpression>& compiled = atNumber ? numberForms : forms;
        compiled.reserve(kFormCount);
        for (const QString& pattern : patterns)
            compiled.emplace_back("^" + pattern, RegularExpression::Options(), kLimits);
    }

    addStarts(kWeekday, keysOf(tables.weekdayPrefixes) + keysOf(weekdays));
    addStarts(kDayMonth, tables.dayPrefixes);
    addStarts(kMonthDay, keysOf(months));
    addStarts(kRelative, keysOf(tables.relativeDays) +
                             QStringList(tables.nextWeekWords.begin(), tables.nextWeekWords.end()));
    addStarts(kTime, tables.timePrefixes + keysOf(tables.meridiemsBefore));
    addStarts(kClockWord, tables.timePrefixes + keysOf(tables.clockWords));
    addStarts(kRange, tables.rangeOpeners + tables.timePrefixes + keysOf(tables.meridiemsBefore));
    joiner.emplace("\\s*(?:[,;]\\s*)?(?:" + alternation(tables.joiners, false, After::Nothing) + "\\s*)?",
                   RegularExpression::Options(), kLimits);
}

namespace {

bool isLetterOrMark(QChar c) {
    return c.isLetter() || c.isMark();
}

// The case-folded run of letters and marks at `from` ("aujourd" of
// "aujourd'hui", "kl" of "kl.").
QString letterRun(QStringView text, qsizetype from, qsizetype longest) {
    qsizetype end = from;
    while (end < text.size() && isLetterOrMark(text.at(end)) && !isCjk(text.at(end)) && end - from <= longest)
        ++end;
    return text.mid(from, end - from).toString().toCaseFolded();
}

}  // namespace

void DateDetectorPatterns::addStarts(int form, const QStringList& words) {
    for (const QString& word : words) {
        const QString written = word.simplified().toCaseFolded();
        if (written.isEmpty()) continue;
        if (isCjk(written.front())) {
            startCjk[form].insert(written.front());
        } else if (written.front().isLetter()) {
            const QString token = letterRun(written, 0, written.size());
            startTokens[form].insert(token);
            longestStartToken = std::max(longestStartToken, static_cast<int>(token.size()));
        }
    }
}

std::shared_ptr<const DateDetectorPatterns> DateDetectorPatterns::shared() {
    static const std::shared_ptr<const DateDetectorPatterns> patterns =
        std::make_shared<const DateDetectorPatterns>(DateWordTables::shared());
    return patterns;
}

namespace {

struct Clock {
    int hour = 0;
    int minute = 0;
};

// One date or time read from a stretch of the sentence.
struct Piece {
    enum class Kind { Day, Time };
    enum class DayKind { Relative, Weekday, Explicit };
    Kind kind = Kind::Day;
    qsizetype start = 0;
    qsizetype end = 0;
    DayKind dayKind = DayKind::Explicit;
    QDate day;
    Clock time;
    std::optional<Clock> until;
    bool evening = false;        // a relative day that names an evening ("tonight")
    bool meridiemGiven = false;  // the time said morning or afternoon itself
};

// A number of any script's decimal digits; nullopt for anything else.
std::optional<int> readNumber(const QString& digits) {
    if (digits.isEmpty() || digits.size() > 4) return std::nullopt;
    int value = 0;
    for (const QChar c : digits) {
        const int digit = c.digitValue();
        if (digit < 0) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// 1 Sunday ... 7 Saturday, as the tables number weekdays.
int weekdayOf(const QDate& day) {
    return day.dayOfWeek() % 7 + 1;
}

// A clock hour with an optional morning or afternoon marker; nullopt for an
// hour the marker cannot go with ("13pm").
std::optional<int> applyMeridiem(int hour, std::optional<Meridiem> meridiem) {
    if (!meridiem) return hour >= 0 && hour <= 23 ? std::optional<int>(hour) : std::nullopt;
    if (hour < 1 || hour > 12) return std::nullopt;
    if (*meridiem == Meridiem::Am) return hour == 12 ? 0 : hour;
    return hour == 12 ? 12 : hour + 12;
}

Meridiem opposite(Meridiem meridiem) {
    return meridiem == Meridiem::Am ? Meridiem::Pm : Meridiem::Am;
}

// The longest stretch one form's match takes; a match that reaches the end
// of this window is searched again over the rest of the sentence.
constexpr qsizetype kWindow = 96;

class Scan {
public:
    Scan(const QString& sentence, const DateDetectorPatterns& patterns, QDate today,
         IcuDateDetector::NumericOrder order)
        : m_sentence(sentence), m_patterns(patterns), m_today(today), m_order(order) {
        findStarts();
    }

    // The earliest piece that starts at or after `from` and no later than
    // `latestStart`; among pieces that start together, the longest.
    std::optional<Piece> pieceFrom(qsizetype from, qsizetype latestStart) {
        auto start =
            std::lower_bound(m_starts.begin(), m_starts.end(), from,
                             [](const Start& s, qsizetype position) { return s.position < position; });
        for (; start != m_starts.end() && start->position <= latestStart; ++start) {
            std::optional<Piece> best;
            for (int form = 0; form < kFormCount; ++form) {
                if (!(start->forms & (1u << form))) continue;
                const auto match = matchAt(form, start->position, start->atNumber);
                if (!match) continue;
                std::optional<Piece> piece = read(form, *match, start->position);
                if (piece && (!best || piece->end > best->end)) best = piece;
            }
            if (best) return best;
        }
        return std::nullopt;
    }

private:
    struct Start {
        qsizetype position = 0;
        unsigned forms = 0;  // bit per Form
        bool atNumber = false;
    };

    // One pass over the sentence for the places a form can start: word
    // starts whose first letters begin a form's word, CJK characters that
    // begin one, and numbers with something after them a form can read.
    void findStarts() {
        const qsizetype size = m_sentence.size();
        for (qsizetype i = 0; i < size; ++i) {
            const QChar c = m_sentence.at(i);
            const QChar before = i > 0 ? m_sentence.at(i - 1) : QChar(u' ');
            unsigned forms = 0;
            if (c.isDigit()) {
                const bool numberStart = !before.isDigit() && !before.isMark() &&
                                         !(before.isLetter() && !isCjk(before)) && before != u'.' &&
                                         before != u':' && before != u'/' && before != u'-';
                if (numberStart) forms = numberForms(i);
            } else if (isCjk(c)) {
                for (int form = 0; form < kFormCount; ++form)
                    if (m_patterns.startCjk[form].contains(c)) forms |= 1u << form;
            } else if (c.isLetter() && !before.isLetterOrNumber() && !before.isMark()) {
                const QString token = letterRun(m_sentence, i, m_patterns.longestStartToken);
                for (int form = 0; form < kFormCount; ++form)
                    if (m_patterns.startTokens[form].contains(token)) forms |= 1u << form;
            }
            if (forms) m_starts.push_back({i, forms, c.isDigit()});
        }
    }

    // The forms a number at `at` may start, from what follows it: a time
    // needs a marker after the hour, a numeric date its separator, a CJK
    // date its 年 or 月.
    unsigned numberForms(qsizetype at) const {
        qsizetype end = at;
        while (end < m_sentence.size() && m_sentence.at(end).isDigit()) ++end;
        const QChar next = end < m_sentence.size() ? m_sentence.at(end) : QChar();
        qsizetype after = end;
        while (after < m_sentence.size() && m_sentence.at(after).isSpace()) ++after;
        const QChar word = after < m_sentence.size() ? m_sentence.at(after) : QChar();
        unsigned forms = 0;
        if (next == u'.' || next == u'/' || next == u'-') forms |= 1u << kNumeric;
        if (word == u'年' || word == u'月' || word == u'년' || word == u'월') forms |= 1u << kCjkDate;
        const bool wordAfter = word.isLetter() || word.isMark();
        if (wordAfter || word == u'.' || word == u'º') forms |= 1u << kDayMonth;
        if (wordAfter || word == u':' || word == u'.') forms |= 1u << kTime;
        if (wordAfter || word == u':' || word == u'.' || word == u'-' || word == u'–' || word == u'—' ||
            word == u'~' || word == u'〜')
            forms |= 1u << kRange;
        return forms;
    }

    // The form's match that starts exactly at `at`, read over a window of the
    // sentence (the patterns are anchored, so each try reads only as far as
    // its match could reach).
    std::optional<RegexMatch> matchAt(int form, qsizetype at, bool atNumber) const {
        const RegularExpression& expression = (atNumber ? m_patterns.numberForms : m_patterns.forms)[form];
        try {
            const QString window = m_sentence.mid(at, kWindow);
            auto match = expression.firstMatch(window);
            if (match && match->range().end() == window.size() && at + window.size() < m_sentence.size())
                match = expression.firstMatch(m_sentence.mid(at));
            return match;
        } catch (const RegexLimitError&) {
            return std::nullopt;
        }
    }

    std::optional<Piece> read(int form, const RegexMatch& match, qsizetype offset) const {
        std::optional<Piece> piece;
        switch (form) {
            case kWeekday:
                piece = readWeekday(match);
                break;
            case kDayMonth:
                piece = readDayMonth(match, 2, 3, 4);
                break;
            case kMonthDay:
                piece = readDayMonth(match, 2, 1, 3);
                break;
            case kCjkDate:
                piece = readCjk(match);
                break;
            case kNumeric:
                piece = readNumeric(match);
                break;
            case kRelative:
                piece = readRelative(match);
                break;
            case kTime:
                piece = readTime(match);
                break;
            case kClockWord:
                piece = readClockWord(match);
                break;
            case kRange:
                piece = readRange(match);
                break;
            default:
                break;
        }
        if (piece) {
            piece->start = offset + match.range().start;
            piece->end = offset + match.range().end();
        }
        return piece;
    }

    static QString keyOf(const RegexMatch& match, int group) {
        return DateWordTables::keyOf(match.captured(group));
    }

    static Piece dayPiece(Piece::DayKind kind, QDate day) {
        Piece piece;
        piece.kind = Piece::Kind::Day;
        piece.dayKind = kind;
        piece.day = day;
        return piece;
    }

    std::optional<Piece> readWeekday(const RegexMatch& match) const {
        const int target = m_patterns.weekdays.value(keyOf(match, 2));
        if (target < 1 || target > 7) return std::nullopt;
        const int today = weekdayOf(m_today);
        const auto prefix = match.hasCaptured(1) ? m_patterns.tables.weekdayPrefixes.value(keyOf(match, 1))
                                                 : DateWordTables::WeekdayPrefix::Plain;
        int days = 0;
        if (prefix == DateWordTables::WeekdayPrefix::NextWeek) {
            const auto fromMonday = [](int weekday) { return (weekday + 5) % 7; };
            days = 7 - fromMonday(today) + fromMonday(target);
        } else {
            days = (target - today + 7) % 7;
            if (days == 0) days = 7;
        }
        return dayPiece(Piece::DayKind::Weekday, m_today.addDays(days));
    }

    // The date of a day and month, in the year given or else the first year
    // from this one in which it exists and is not past.
    std::optional<QDate> resolve(std::optional<int> year, int month, int day) const {
        if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
        if (year) {
            const QDate date(*year, month, day);
            return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
        }
        for (int ahead = 0; ahead <= 8; ++ahead) {
            const QDate date(m_today.year() + ahead, month, day);
            if (date.isValid() && date >= m_today) return date;
        }
        return std::nullopt;
    }

    std::optional<Piece> readDayMonth(const RegexMatch& match, int dayGroup, int monthGroup,
                                      int yearGroup) const {
        const auto day = readNumber(match.captured(dayGroup));
        const int month = m_patterns.months.value(keyOf(match, monthGroup));
        std::optional<int> year;
        if (match.hasCaptured(yearGroup)) {
            year = readNumber(match.captured(yearGroup));
            if (!year) return std::nullopt;
        }
        if (!day || month == 0) return std::nullopt;
        const auto date = resolve(year, month, *day);
        if (!date) return std::nullopt;
        return dayPiece(Piece::DayKind::Explicit, *date);
    }

    std::optional<Piece> readCjk(const RegexMatch& match) const {
        const auto month = readNumber(match.captured(2));
        const auto day = readNumber(match.captured(3));
        std::optional<int> year;
        if (match.hasCaptured(1)) year = readNumber(match.captured(1));
        if (!month || !day || (match.hasCaptured(1) && !year)) return std::nullopt;
        const auto date = resolve(year, *month, *day);
        if (!date) return std::nullopt;
        return dayPiece(Piece::DayKind::Explicit, *date);
    }

    std::optional<Piece> readNumeric(const RegexMatch& match) const {
        const QString first = match.captured(1);
        const QChar separator = match.captured(2).front();
        const auto a = readNumber(first);
        const auto b = readNumber(match.captured(3));
        if (!a || !b) return std::nullopt;
        std::optional<int> year, month, day;
        if (first.size() == 4) {
            // 2026-03-10, 2026/3/10: year first whatever the locale.
            if (!match.hasCaptured(4)) return std::nullopt;
            year = a;
            month = b;
            day = readNumber(match.captured(4));
        } else {
            if (first.size() > 2) return std::nullopt;
            std::optional<int> c;
            if (match.hasCaptured(4)) {
                const QString written = match.captured(4);
                if (written.size() != 2 && written.size() != 4) return std::nullopt;
                c = readNumber(written);
                if (!c) return std::nullopt;
                if (written.size() == 2) *c += 2000;
            } else {
                // Without a year, "9-10" is a range and "1.5" a number: a dash
                // needs the year, a period a two-digit month or a final period.
                if (separator == u'-') return std::nullopt;
                if (separator == u'.' && match.captured(3).size() < 2 && !match.hasCaptured(5))
                    return std::nullopt;
            }
            switch (m_order) {
                case IcuDateDetector::NumericOrder::MonthDayYear:
                case IcuDateDetector::NumericOrder::YearMonthDay:
                    month = a;
                    day = b;
                    break;
                case IcuDateDetector::NumericOrder::DayMonthYear:
                    day = a;
                    month = b;
                    break;
            }
            year = c;
        }
        if (!month || !day) return std::nullopt;
        const auto date = resolve(year, *month, *day);
        if (!date) return std::nullopt;
        Piece piece = dayPiece(Piece::DayKind::Explicit, *date);
        if (match.hasCaptured(6)) {
            const auto hour = readNumber(match.captured(6));
            const auto minute = readNumber(match.captured(7));
            if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
            piece.time = {*hour, *minute};
            piece.until.reset();
            piece.kind = Piece::Kind::Time;  // a day and its time
        }
        return piece;
    }

    std::optional<Piece> readRelative(const RegexMatch& match) const {
        const QString key = keyOf(match, 1);
        if (m_patterns.tables.nextWeekWords.contains(key)) {
            // The Monday of the next week, never today.
            const int days = (2 - weekdayOf(m_today) + 7) % 7;
            return dayPiece(Piece::DayKind::Relative, m_today.addDays(days == 0 ? 7 : days));
        }
        const auto found = m_patterns.tables.relativeDays.constFind(key);
        if (found == m_patterns.tables.relativeDays.constEnd()) return std::nullopt;
        Piece piece = dayPiece(Piece::DayKind::Relative, m_today.addDays(*found));
        piece.evening = m_patterns.tables.eveningDays.contains(keyOf(match, 1));
        return piece;
    }

    std::optional<Meridiem> meridiemOf(const RegexMatch& match, int beforeGroup, int afterGroup) const {
        if (match.hasCaptured(beforeGroup)) {
            const auto found = m_patterns.tables.meridiemsBefore.constFind(keyOf(match, beforeGroup));
            if (found != m_patterns.tables.meridiemsBefore.constEnd()) return *found;
        }
        if (match.hasCaptured(afterGroup)) {
            const auto found = m_patterns.tables.meridiemsAfter.constFind(keyOf(match, afterGroup));
            if (found != m_patterns.tables.meridiemsAfter.constEnd()) return *found;
        }
        return std::nullopt;
    }

    // "am", "pm", "ص", "م" mark a time on their own; day periods ("rano",
    // "午後") only together with another marker.
    bool strongMeridiem(const RegexMatch& match, int group) const {
        return match.hasCaptured(group) && m_patterns.tables.meridiemsAfter.contains(keyOf(match, group)) &&
               !m_patterns.tables.weakMeridiems.contains(keyOf(match, group));
    }

    static Piece timePiece(Clock time) {
        Piece piece;
        piece.kind = Piece::Kind::Time;
        piece.time = time;
        return piece;
    }

    // Groups: 1 prefix, 2 marker before, 3 hour, 4 separator, 5 minute,
    // 6 hour suffix, 7 minute after the suffix, 8 half, 9 marker after.
    std::optional<Piece> readTime(const RegexMatch& match) const {
        const bool colon = match.captured(4) == u":";
        const bool marked = match.hasCaptured(1) || colon || match.hasCaptured(6) || strongMeridiem(match, 9);
        if (!marked) return std::nullopt;
        const auto hour = readNumber(match.captured(3));
        if (!hour) return std::nullopt;
        int minute = 0;
        if (match.hasCaptured(5)) {
            const auto written = readNumber(match.captured(5));
            if (!written) return std::nullopt;
            minute = *written;
        } else if (match.hasCaptured(7)) {
            const auto written = readNumber(match.captured(7));
            if (!written) return std::nullopt;
            minute = *written;
        } else if (match.hasCaptured(8)) {
            minute = 30;
        }
        const auto meridiem = meridiemOf(match, 2, 9);
        const auto clockHour = applyMeridiem(*hour, meridiem);
        if (!clockHour || minute > 59) return std::nullopt;
        Piece piece = timePiece({*clockHour, minute});
        piece.meridiemGiven = meridiem.has_value();
        return piece;
    }

    std::optional<Piece> readClockWord(const RegexMatch& match) const {
        const auto found = m_patterns.tables.clockWords.constFind(keyOf(match, 2));
        if (found == m_patterns.tables.clockWords.constEnd()) return std::nullopt;
        return timePiece({*found / 60, *found % 60});
    }

    struct RangeSide {
        int hour = 0;
        int minute = 0;
        std::optional<Meridiem> meridiem;
        bool marked = false;
    };

    // Groups of one side from `first`: marker before, hour, separator,
    // minute, hour suffix, marker after.
    std::optional<RangeSide> readSide(const RegexMatch& match, int first) const {
        RangeSide side;
        const auto hour = readNumber(match.captured(first + 1));
        if (!hour) return std::nullopt;
        side.hour = *hour;
        if (match.hasCaptured(first + 3)) {
            const auto minute = readNumber(match.captured(first + 3));
            if (!minute || *minute > 59) return std::nullopt;
            side.minute = *minute;
        }
        if (match.hasCaptured(first + 4) && !match.hasCaptured(first + 3)) {
            // "18h30", "9時半": the minutes written after the hour's word.
            const QString suffix = match.captured(first + 4);
            qsizetype digits = 0;
            while (digits < suffix.size() && !suffix.at(digits).isDigit()) ++digits;
            qsizetype digitsEnd = digits;
            while (digitsEnd < suffix.size() && suffix.at(digitsEnd).isDigit()) ++digitsEnd;
            if (digits < suffix.size()) {
                const auto minute = readNumber(suffix.mid(digits, digitsEnd - digits));
                if (!minute || *minute > 59) return std::nullopt;
                side.minute = *minute;
            } else {
                for (const QString& half : m_patterns.tables.halfWords)
                    if (suffix.endsWith(half)) side.minute = 30;
            }
        }
        side.meridiem = meridiemOf(match, first, first + 5);
        side.marked = strongMeridiem(match, first + 5) || match.captured(first + 2) == u":" ||
                      match.hasCaptured(first + 4);
        // A marker beside a 24-hour hour says nothing more ("13-15pm").
        if (side.meridiem && (side.hour == 0 || side.hour > 12)) side.meridiem.reset();
        return side;
    }

    // Groups: 1 opener, 2-7 first side, 8 dash, 9 joining word, 10-15
    // second side, 16 closing word.
    std::optional<Piece> readRange(const RegexMatch& match) const {
        auto from = readSide(match, 2);
        auto to = readSide(match, 10);
        if (!from || !to) return std::nullopt;
        const QString opener = keyOf(match, 1);
        const bool marked = from->marked || to->marked || m_patterns.timePrefixes.contains(opener) ||
                            (m_patterns.rangeOpeners.contains(opener) &&
                             m_patterns.tables.unmarkedRangeJoiners.contains(keyOf(match, 9)));
        if (!marked) return std::nullopt;
        // One marker serves both sides unless it would put the start after
        // the end ("11-1pm" is 11:00 to 13:00).
        if (!from->meridiem && to->meridiem && from->hour >= 1 && from->hour <= 12) {
            const int end = *applyMeridiem(to->hour, to->meridiem);
            const auto same = applyMeridiem(from->hour, to->meridiem);
            from->meridiem = same && *same * 60 + from->minute < end * 60 + to->minute
                                 ? to->meridiem
                                 : opposite(*to->meridiem);
        } else if (from->meridiem && !to->meridiem && to->hour >= 1 && to->hour <= 12) {
            const int start = *applyMeridiem(from->hour, from->meridiem);
            const auto same = applyMeridiem(to->hour, from->meridiem);
            to->meridiem = same && *same * 60 + to->minute > start * 60 + from->minute
                               ? from->meridiem
                               : opposite(*from->meridiem);
        }
        const auto startHour = applyMeridiem(from->hour, from->meridiem);
        const auto endHour = applyMeridiem(to->hour, to->meridiem);
        if (!startHour || !endHour) return std::nullopt;
        Piece piece = timePiece({*startHour, from->minute});
        piece.until = Clock{*endHour, to->minute};
        piece.meridiemGiven = from->meridiem || to->meridiem;
        return piece;
    }

    const QString& m_sentence;
    const DateDetectorPatterns& m_patterns;
    QDate m_today;
    IcuDateDetector::NumericOrder m_order;
    std::vector<Start> m_starts;
};

// A date and a time taken together, as they grow piece by piece.
struct Reading {
    qsizetype start = 0;
    qsizetype end = 0;
    std::optional<QDate> day;
    std::optional<Piece::DayKind> dayKind;
    std::optional<Clock> time;
    std::optional<Clock> until;
    bool evening = false;
    bool meridiemGiven = false;

    // Whether `piece` adds what the reading lacks: a day to a time, a time
    // to a day, or an explicit date to a weekday ("Friday, 13 March").
    bool takes(const Piece& piece) const {
        const bool pieceHasDay = piece.kind == Piece::Kind::Day || piece.day.isValid();
        if (piece.kind == Piece::Kind::Time && time) return false;
        if (pieceHasDay && day)
            return *dayKind == Piece::DayKind::Weekday && piece.dayKind == Piece::DayKind::Explicit &&
                   !time && piece.kind == Piece::Kind::Day;
        return true;
    }

    void add(const Piece& piece) {
        if (piece.kind == Piece::Kind::Day || piece.day.isValid()) {
            day = piece.day;
            dayKind = piece.dayKind;
            evening = piece.evening;
        }
        if (piece.kind == Piece::Kind::Time) {
            time = piece.time;
            until = piece.until;
            meridiemGiven = piece.meridiemGiven;
        }
        end = piece.end;
    }
};

// Whether the text between a date and a time is only connecting words; a
// search past its limit joins nothing.
bool joins(const RegularExpression& joiner, const QString& gap) {
    try {
        return joiner.matchesEntirely(gap);
    } catch (const RegexLimitError&) {
        return false;
    }
}

IcuDateDetector::NumericOrder orderOf(const QString& locale) {
    const QString pattern = DateFormat::bestPattern("yMd", locale);
    const qsizetype year = pattern.indexOf(u'y');
    const qsizetype month = pattern.indexOf(u'M');
    const qsizetype day = pattern.indexOf(u'd');
    if (year >= 0 && month >= 0 && year < month) return IcuDateDetector::NumericOrder::YearMonthDay;
    if (day >= 0 && month >= 0 && day < month) return IcuDateDetector::NumericOrder::DayMonthYear;
    return IcuDateDetector::NumericOrder::MonthDayYear;
}

// Extends the start over a word that joins a date only to a time
// ("am Freitag um 9"), when one stands right before it.
qsizetype withTimedPrefix(const QString& sentence, qsizetype start, const QStringList& prefixes) {
    qsizetype gapStart = start;
    while (gapStart > 0 && sentence.at(gapStart - 1).isSpace()) --gapStart;
    if (gapStart == start) return start;
    for (const QString& prefix : prefixes) {
        const qsizetype wordStart = gapStart - prefix.size();
        if (wordStart < 0) continue;
        if (QStringView(sentence).mid(wordStart, prefix.size()).compare(prefix, Qt::CaseInsensitive) != 0)
            continue;
        if (wordStart > 0 && text::isAlphanumeric(sentence.at(wordStart - 1).unicode())) continue;
        return wordStart;
    }
    return start;
}

}  // namespace

IcuDateDetector::IcuDateDetector(const QString& locale)
    : m_order(orderOf(locale.isEmpty() ? currentLocaleIdentifier() : locale)),
      m_patterns(DateDetectorPatterns::shared()) {}

QStringList IcuDateDetector::weekdayNames() {
    return DateDetectorPatterns::shared()->weekdays.keys();
}

QStringList IcuDateDetector::monthNames() {
    return DateDetectorPatterns::shared()->months.keys();
}

std::optional<DetectedDate> IcuDateDetector::firstMatch(const QString& sentence, Date reference,
                                                        const TimeZone& zone) const {
    const GregorianCalendar calendar(zone, "en_US_POSIX");
    const DateComponents now = calendar.components(
        CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, reference);
    const QDate today(now.year.value_or(2001), now.month.value_or(1), now.day.value_or(1));
    if (!today.isValid()) return std::nullopt;

    Scan scan(sentence, *m_patterns, today, m_order);
    const auto first = scan.pieceFrom(0, sentence.size());
    if (!first) return std::nullopt;
    Reading reading;
    reading.start = first->start;
    reading.add(*first);
    for (int extension = 0; extension < 3; ++extension) {
        const auto piece = scan.pieceFrom(reading.end, reading.end + kMaxGap);
        if (!piece || !reading.takes(*piece)) break;
        if (!joins(*m_patterns->joiner, sentence.mid(reading.end, piece->start - reading.end))) break;
        reading.add(*piece);
    }
    if (reading.time && reading.day && first->kind == Piece::Kind::Day)
        reading.start = withTimedPrefix(sentence, reading.start, m_patterns->tables.timedPrefixes);

    // "tonight at 8" is 20:00: an evening day turns a morning hour without
    // its own marker into the afternoon's.
    if (reading.evening && reading.time && !reading.meridiemGiven) {
        const auto toEvening = [](Clock& clock) {
            if (clock.hour >= 1 && clock.hour <= 11) clock.hour += 12;
        };
        toEvening(*reading.time);
        if (reading.until) toEvening(*reading.until);
    }
    const QDate day = reading.day.value_or(today);
    const auto noonOf = [&](const QDate& date) {
        DateComponents components;
        components.year = date.year();
        components.month = date.month();
        components.day = date.day();
        components.hour = 12;
        return calendar.date(components);
    };
    const auto noon = noonOf(day);
    if (!noon) return std::nullopt;

    DetectedDate detected;
    detected.location = static_cast<int>(reading.start);
    detected.length = static_cast<int>(reading.end - reading.start);
    if (!reading.time) {
        detected.date = calendar.startOfDay(*noon);
        return detected;
    }
    const auto start = calendar.dateBySettingHour(reading.time->hour, reading.time->minute, 0, *noon);
    if (!start) return std::nullopt;
    detected.date = start;
    detected.hasTime = true;
    if (reading.until) {
        auto end = calendar.dateBySettingHour(reading.until->hour, reading.until->minute, 0, *noon);
        if (end && *end <= *start) {
            const auto nextNoon = noonOf(day.addDays(1));
            end = nextNoon
                      ? calendar.dateBySettingHour(reading.until->hour, reading.until->minute, 0, *nextNoon)
                      : std::nullopt;
        }
        if (end) detected.durationSeconds = end->secondsSince(*start);
    }
    return detected;
}

}  // namespace orvu
