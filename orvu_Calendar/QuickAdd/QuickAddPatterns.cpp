/*
 * Builds the quick-add regular expressions from fixed texts and word lists and runs searches on
 * them. All compiled patterns lie in one flat table: the fixed ones at their Id number, then each
 * list in turn, with m_listStart marking where each begins. A list search first looks for a
 * required plain text and then runs the expression through guarded(), which turns a missing
 * pattern or a hit limit into a fallback result. Loader compiles the table once, on a worker or on
 * a calling thread that is not the GUI thread, and get() blocks until it is ready.
 */
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <algorithm>

#include "orvu_Calendar/QuickAdd/DateDetector/DateWordTables.h"
#include "orvu_Calendar/QuickAdd/QuickAddWords.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {

namespace {

using Option = RegularExpression::Option;
using Options = RegularExpression::Options;

constexpr Options kIgnoreCase = Option::CaseInsensitive;
constexpr Options kExactCase = {};

// Words as one alternation, longest first, each escaped; one that never
// matches when there are none, so that the groups around it keep their numbers.
QString alternationOf(QStringList words) {
    // An empty word would match at every position and defeat the whole alternation.
    words.removeAll(QString());
    words.removeDuplicates();
    if (words.isEmpty()) return QStringLiteral("(?!)");
    // The first alternative that fits wins, so "minutes" has to come before "min". Sorting happens
    // before escaping, as the added backslashes would distort the lengths.
    std::stable_sort(words.begin(), words.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (QString& word : words) word = RegularExpression::escapedPattern(word);
    return words.join(QLatin1Char('|'));
}

// Words that end in an apostrophe or a hyphen join the next word without a
// space ("un'ora", "demi-heure", "d'une").
bool joinsNextWord(const QString& word) {
    return word.endsWith(u'\'') || word.endsWith(u'\u2019') || word.endsWith(u'-');
}

// "(?:spaced)\s+|(?:joined)\s*" over `words`, or with the groups `spaced`
// and `joined` capturing.
QString wordsBeforeNext(const QStringList& words, bool capturing) {
    // The result has a "|" at its top level, so the caller must put it inside a group. When
    // capturing it always holds two groups, even if one kind of word is absent, because
    // alternationOf() then supplies a pattern that never matches.
    QStringList spaced;
    QStringList joined;
    for (const QString& word : words) (joinsNextWord(word) ? joined : spaced).append(word);
    const QString open = capturing ? QStringLiteral("(") : QStringLiteral("(?:");
    return open + alternationOf(spaced) + QStringLiteral(")\\s+|") + open + alternationOf(joined) +
           QStringLiteral(")\\s*");
}

// The units of every language's lengths ("minutes", "hrs", "Stunden").
QString allLengthUnits() {
    return alternationOf(DateWordTables::shared().durationUnits);
}

// One language's length ("an hour and a half", "45 minutes", "1h30",
// "полчаса"), after one of its prepositions or, with `introduced` false, on
// its own; the groups are QuickAddPatterns::LengthGroup. The short units
// ("m", "ч") stand after a preposition or between hours and minutes, never
// after a number alone.
QString lengthPattern(const DateWordTables::LengthWords& words, bool introduced) {
    // Each unit goes to one of two lists; what isHourUnit() does not accept is treated as minutes.
    // The test gets the lower-case form, while the pattern keeps the word as listed.
    QStringList hourUnits;
    QStringList minuteUnits;
    for (const QString& unit : words.units + words.shortUnits)
        (SentenceParser::isHourUnit(unit.toLower()) ? hourUnits : minuteUnits).append(unit);
    const QString hours = alternationOf(hourUnits);
    const QString minutes = alternationOf(minuteUnits);
    const QString amountWords = wordsBeforeNext(words.amounts.keys(), true);
    const QString halves = alternationOf(words.halves);
    // Keeps a short unit from matching the start of a longer word, as "m" would in "march".
    const QString noLetter = QStringLiteral("(?![\\p{L}\\p{M}])");
    // Without a preposition the start is stricter: a dash, colon, slash, full stop or comma before
    // it also blocks the match. So "10 h" in "9-10 h" is not read as a length of its own.
    QString pattern = introduced ? QStringLiteral("(?<![\\p{L}\\p{N}])(?:") +
                                       wordsBeforeNext(words.prepositions, false) + QStringLiteral(")")
                                 : QStringLiteral("(?<![\\p{L}\\p{N}\\-–:/.,])");
    // Hours and minutes; a joining word only before minutes with their unit.
    pattern += QStringLiteral("(?:(?:(\\d+)\\s*|") + amountWords + QStringLiteral(")(") + hours +
               QStringLiteral(")\\.?\\s*(?:(?:") + alternationOf(words.joiners) +
               QStringLiteral(")\\s*(?=\\d{1,2}\\s*(?:") + minutes + QStringLiteral(")") + noLetter +
               QStringLiteral("))?(?:(\\d{1,2})\\s*(") + minutes + QStringLiteral(")\\.?|([0-5]\\d))");
    // Groups 1 to 7 belong to the alternative above: digits, two kinds of amount word, hour unit,
    // minutes, their unit, and bare minutes. "1h30" fills 1, 4 and 7. This clock-like form holds
    // groups 8 to 10 and needs an hour unit, so "1:30" alone is no length.
    pattern += QStringLiteral("|(\\d{1,2}):([0-5]\\d)\\s*(") + hours + QStringLiteral(")\\.?");
    // Groups 11 to 15: a number with an optional decimal part, two kinds of amount word, the unit,
    // and a half after it. It must follow the hours-and-minutes form, or "2 hours 15 minutes"
    // would end at "2 hours".
    pattern += QStringLiteral("|(?:(\\d+(?:[.,]\\d+)?)\\s*|") + amountWords + QStringLiteral(")(") +
               alternationOf(introduced ? words.units + words.shortUnits : words.units) +
               QStringLiteral(")\\.?(?:\\s*(") + halves + QStringLiteral("))?");
    // Groups 16 and 17, a word that is a length by itself and a half after it. Both variants of
    // the pattern number their groups alike, so a new capturing group anywhere shifts the later
    // ones in both.
    pattern += QStringLiteral("|(") + alternationOf(words.wholeWords.keys()) + QStringLiteral(")(?:\\s*(") +
               halves + QStringLiteral("))?)");
    // A trailing word is taken into the match so that it goes along with the length. The last
    // condition keeps the match from ending inside a word or a number.
    pattern += QStringLiteral("(?:\\s+(?:") + alternationOf(words.afterWords) +
               QStringLiteral("))?(?![\\p{L}\\p{M}\\p{N}])");
    return pattern;
}

// An amount and a unit in Chinese, Japanese, Korean or Vietnamese: digits
// with an optional decimal point ("1.5小时"), Chinese numerals, "半" or a
// Korean native number before "시간"; a half before or after the unit; the
// minutes of a compound amount ("1시간 30분").
// Groups: 1 amount, 2 a half before the unit, 3 unit, 4 a half after it,
// 5 and 6 the minutes and their unit.
QString cjkAmountAndUnit(const char* units, const char* minuteUnits) {
    // Both arguments are pattern text already joined with "|" and are inserted unescaped. A longer
    // unit must stand before one it begins with, "分钟" before "分", or a match could stop halfway
    // through the word. "一个半小时" gives group 1 "一", group 2 "半" and group 3 "小时"; "1시간 30분" fills
    // groups 1, 3, 5 and 6.
    return QStringLiteral(
               "([\\d٠-٩]+(?:\\.[\\d٠-٩]+)?|[一二两兩三四五六七八九十]+|半|(?:한|두|세|네)(?=\\s*시간))"
               "\\s*(?:个|個)?\\s*(半)?\\s*(") +
           QString::fromUtf8(units) +
           QStringLiteral(")\\s*(半|반)?(?:\\s*([\\d٠-٩]+|[一二两兩三四五六七八九十]+)\\s*(") +
           QString::fromUtf8(minuteUnits) + QStringLiteral("))?");
}
// These words separate an offset from a length: relativeOffsetAfter requires one after the amount
// and durationCjk refuses it, so both must use the same list.
const char* const kCjkAfterWords = "후|뒤|以后|之后|以後|之後|後|后";

// The edges of an hour in a time range. Chinese, Japanese and Korean write
// a time against the words around it ("周四8:30-9:15例会"), so only a digit,
// a clock's colon or a letter of a script written with spaces stops a range
// from starting or ending there; a range never starts or ends inside a
// clock time ("10:00-11:45" is not "00-11").
const QString kHourStart =
    QStringLiteral("(?<![\\p{N}:]|[[\\p{L}\\p{M}]--[\\p{Han}\\p{Hiragana}\\p{Katakana}\\p{Hangul}]])");
// A colon blocks the end only when a digit follows, so "9-10: standup" still ends a range at 10.
// The "--" inside the brackets subtracts the second set from the first.
const QString kHourEnd =
    QStringLiteral("(?![\\p{N}]|:\\d|[[\\p{L}\\p{M}]--[\\p{Han}\\p{Hiragana}\\p{Katakana}\\p{Hangul}]])");

// One row of the fixed table; `name` labels the pattern in patternTexts() and in the record of
// refused ones.
struct Fixed {
    QuickAddPatterns::Id id;
    const char* name;
    QString pattern;
    Options options;
};

// The rows must stand in the order of QuickAddPatterns::Id, because an Id is used directly as the
// table index. Each call builds the list anew.
QList<Fixed> fixedPatterns() {
    using Id = QuickAddPatterns::Id;
    const QString units = allLengthUnits();
    // The articles are joined without escaping, so any pattern syntax in an entry would take
    // effect.
    const QString articles = QuickAddWords::shared().placeArticles.join(QLatin1Char('|'));
    const auto text = [](const char* pattern) { return QString::fromUtf8(pattern); };
    // The two range patterns share their edges: timeOfDayRange captures just the two hours, while
    // timeRange also captures minutes and am/pm, six groups in all. Their outer conditions keep
    // dates out. In "10-11-12" the pair 10-11 fails because a dash and a digit follow, and 11-12
    // fails because a digit and a dash stand before it. Group numbers are part of each row's
    // contract, so helper groups are written as non-capturing ones.
    return {
        {Id::keywordTomorrow, "keywordTomorrow",
         text(R"re(\btomorrow\b|(?<![\p{L}])(?:завтра|i\s+morgen|imorgen)(?![\p{L}]))re"), kIgnoreCase},
        {Id::keywordInDays, "keywordInDays", text(R"re(\bin\s+(\d+)\s+days?\b)re"), kIgnoreCase},
        {Id::keywordThisWeekend, "keywordThisWeekend", text(R"re(\bthis\s+weekend\b)re"), kIgnoreCase},
        {Id::keywordNextWeek, "keywordNextWeek", text(R"re(\bnext\s+week\b)re"), kIgnoreCase},
        {Id::keywordEnglishWeekday, "keywordEnglishWeekday",
         text(R"re(\b(?:(next)\s+)?(monday|tuesday|wednesday|thursday|friday|saturday|sunday)\b)re"), kIgnoreCase},
        {Id::keywordRussianDanishWeekday, "keywordRussianDanishWeekday",
         text(R"re((?<![\p{L}])(?:(?:в|во|på)\s+)?(?:(следующ\p{L}*|næste)\s+)?(понедельник|вторник|среда|среду|четверг|пятница|пятницу|суббота|субботу|воскресенье|mandag|tirsdag|onsdag|torsdag|fredag|lørdag|søndag)(?![\p{L}]))re"),
         kIgnoreCase},
        {Id::keywordMonthDay, "keywordMonthDay",
         text(R"re(\b(january|february|march|april|may|june|july|august|september|october|november|december)\s+(\d{1,2})(?:st|nd|rd|th)?\b)re"),
         kIgnoreCase},
        {Id::keywordNumericDate, "keywordNumericDate", text(R"re(\b(\d{1,2})/(\d{1,2})(?:/(\d{2,4}))?\b)re"),
         kIgnoreCase},
        {Id::timeOfDayRange, "timeOfDayRange",
         QStringLiteral("(?<![\\d][\\-–/])") + kHourStart +
             text(
                 R"re((\d{1,2})(?::[0-5]\d)?\s*(?:am|pm)?\s*[-–]\s*(\d{1,2})(?::[0-5]\d)?(?:\s*(?:am|pm))?)re") +
             kHourEnd + QStringLiteral("(?![\\-–/]\\d)"),
         kIgnoreCase},
        {Id::timeOfDayNoon, "timeOfDayNoon",
         text(R"re((?<![\p{L}])(?:(?:at|в)\s+)?(noon|midnight|полдень|полночь)(?![\p{L}]))re"), kIgnoreCase},
        {Id::timeOfDayMeridiem, "timeOfDayMeridiem", text(R"re(\b(?:at\s+)?(\d{1,2})(?::([0-5]\d))?\s*(am|pm)\b)re"),
         kIgnoreCase},
        {Id::timeOfDayClock, "timeOfDayClock", text(R"re(\b(?:(?:at|в|kl\.?)\s*)?([01]?\d|2[0-3]):([0-5]\d)\b)re"),
         kIgnoreCase},
        {Id::timeOfDayBareHour, "timeOfDayBareHour",
         text(R"re((?<![\p{L}\p{N}])(?:в|kl\.?)\s*([01]?\d|2[0-3])(?![\p{N}:.,]|\s*раз)(?:\s+(утра|дня|вечера|ночи)(?![\p{L}]))?)re"),
         kIgnoreCase},
        {Id::timeRange, "timeRange",
         QStringLiteral("(?<![\\d][\\-–/])") + kHourStart +
             text(
                 R"re((\d{1,2})(?::([0-5]\d))?\s*(am|pm)?\s*[-–]\s*(\d{1,2})(?::([0-5]\d))?(?:\s*(am|pm))?)re") +
             kHourEnd + QStringLiteral("(?![\\-–/]\\d)"),
         kIgnoreCase},
        // The explicit-time markers. Word markers ("o", "at", "um") stand as
        // words, so "marzo 2027" or "format 10" name no time, and "am"/"pm"
        // count after a number, so "samedi" and "amanhã" stay days; two hours
        // joined by a range word ("from 3 to 5", "od 9 do 11") are times.
        {Id::explicitTimeMeridiem, "explicitTimeMeridiem", text(R"re(\d\s*[ap]\.?m(?!\p{L}))re"), kExactCase},
        {Id::explicitTimeHours, "explicitTimeHours", text(R"re(\d{1,2}\s*h)re"), kExactCase},
        {Id::explicitTimeO, "explicitTimeO", text(R"re((?<!\p{L})o\s*\d{1,2})re"), kExactCase},
        {Id::explicitTimeAt, "explicitTimeAt", text(R"re((?<!\p{L})at\s*\d{1,2})re"), kExactCase},
        {Id::explicitTimeV, "explicitTimeV", text(R"re((?<!\p{L})(в|kl\.?)\s*\d{1,2})re"), kExactCase},
        {Id::explicitTimeALas, "explicitTimeALas",
         text(R"re((?<!\p{L})(a\s+las?|às?|om|lúc|الساعة|um|alle|dalle|ore)\s*[\d٠-٩]{1,2})re"), kExactCase},
        {Id::explicitTimeRange, "explicitTimeRange",
         text(R"re(\d{1,2}\s*(to|do|bis|til|tot|до|đến|tới|a|à|às|as|até|et|hasta|إلى|الى|حتى)\s*\d{1,2})re"),
         kExactCase},
        {Id::explicitTimeMarker, "explicitTimeMarker",
         text(R"re([\d٠-٩]{1,2}\s*(時|时|點|点|시|uur|uhr|u\b|giờ|[صم]\b))re"), kExactCase},
        {Id::relativeOffset, "relativeOffset",
         text(R"re((?:\b(?:za|in|en|dans|tra|fra|em|daqui(?:\s+a)?|dentro\s+de|через|om|over(?=\s*\d+\s*(?:uur|uren|minuut|minuten))|sau|بعد)\b|(?:あと|後|后))\s*([\d٠-٩]+)\s*(час\p{L}*|ч|мин\p{L}*|timer?|minutter|h|hr|hrs|hour|hours|std|stunde|stunden|godz|godz\.?|m|min|mins|minute|minutes|minuto|minutos|minuta|minuti|heure|heures|ora|ore|uur|uren|minuut|minuten|giờ|tiếng|phút|ساعة|ساعات|دقيقة|دقائق|時間|小时|小時|分))re"),
         kIgnoreCase},
        {Id::relativeOffsetAfter, "relativeOffsetAfter",
         // "3時間後", "20分钟以后", "一个半小时后", "1시간 30분 후", "30 phút nữa".
         QStringLiteral("(?<![\\p{N}])") +
             cjkAmountAndUnit("시간|時間|小时|小時|钟头|鐘頭|分钟|分鐘|分|분|phút|tiếng|giờ",
                              "분|分钟|分鐘|分|phút") +
             QStringLiteral("\\s*(?:") + QString::fromUtf8(kCjkAfterWords) + QStringLiteral("|nữa)"),
         kIgnoreCase},
        {Id::durationBeforeMeeting, "durationBeforeMeeting",
         text(R"re(\b(\d+)\s*()re") + units +
             text(R"re()\.?\s+(?:meeting|call|appointment|session|block|spotkanie|rozmowa)\b)re"),
         kIgnoreCase},
        // "30分", "1時間半", "一个半小时", "15分钟", "한 시간 반", never "3時30分"
        // (a clock time) nor "3時間後" (an offset).
        {Id::durationCjk, "durationCjk",
         QStringLiteral("(?<![點点時时시\\d]\\s?)") +
             cjkAmountAndUnit("시간|時間|小时|小時|钟头|鐘頭|分钟|分鐘|分間|分|분", "분|分钟|分鐘|分") +
             QStringLiteral("(?!\\s*(?:") + QString::fromUtf8(kCjkAfterWords) + QStringLiteral("))"),
         kIgnoreCase},
        {Id::nameInitial, "nameInitial", text(R"re(^\s+[\p{Lu}][\p{L}\p{M}]{0,2}\.?(?=\s|$|[,;]))re"), kExactCase},
        {Id::capitalizedWord, "capitalizedWord", text(R"re(^[ \t]\p{Lu}[\p{L}\p{M}'’]+(?![\p{L}\p{M}]))re"),
         kExactCase},
        {Id::addressTimeCut, "addressTimeCut",
         text(R"re((?<![\p{L}])(?:o|at|kl\.?|godz\.?)\s+\d{1,2}(?::\d{2})?(?![\d/]))re"), kExactCase},
        {Id::letterRun, "letterRun", text(R"re(\p{L}+)re"), kExactCase},
        // An article may stand between the preposition and the name ("en el
        // Botín", "à la Brasserie Lipp", "at the Grand Hotel", "à l'Opéra");
        // after "@" a name in a script without letter case needs no capital
        // ("@朝阳公园").
        {Id::place, "place",
         text(
             R"re(\b(at|in|on|near|by|w|we|na|przy|bei|im|am|en|dans|à|au|aux|chez|a|al|alla|in|em|no|na|perto\s+de|в|во|на|рядом\s+с|på|hos|i|bij|op|ở|tại|nel|nella|presso)\s+(?:(?:)re") +
             articles +
             text(
                 R"re()\s+|[lL]['’])?([\p{Lu}][\p{L}\p{M}'’]{1,}(?:'s)?)\b|@([\p{Lu}][\p{L}\p{M}'’]+|\p{Lo}[\p{Lo}\p{M}\p{N}]*))re"),
         kExactCase},
        // "con el Beto", "com a Bia": the article of a spoken name.
        {Id::attendeeNames, "attendeeNames",
         text(
             R"re(\b([WwZz]|[Zz]e|[Dd]o|[Uu]|[Ww]ith|[Mm]it|[Cc]on|[Aa]vec|[Cc]on|[Cc]om|[Mm]ed|[Mm]et|[Vv]ới|[Cc]ùng|[Сс]о?)\s+(?:(?:el|la|o|a)\s+)?([\p{Lu}][\p{L}\p{M}]{1,})(?:\s+([\p{Lu}][\p{L}\p{M}]{0,2}\.?))?\b)re"),
         kExactCase},
        {Id::calendarTag, "calendarTag", text(R"re(#(\w+))re"), kExactCase},
        // An address starts where its run of local-part characters starts and
        // that run is never given back, so a long run without an "@" costs one
        // pass instead of a search from each of its characters.
        {Id::titleEmail, "titleEmail",
         text(R"re((?<![A-Za-z0-9._%+\-])[A-Za-z0-9._%+\-]++@[A-Za-z0-9.\-]+\.[A-Za-z]{2,})re"), kExactCase},
    };
}

// Gives the first part of a pattern's label, as in "relationPhrases[3]"; the end marker `count`
// has no name.
QString listName(QuickAddPatterns::List list) {
    using List = QuickAddPatterns::List;
    switch (list) {
        case List::conferenceKeywords:
            return QStringLiteral("conferenceKeywords");
        case List::todaysWeekdayWords:
            return QStringLiteral("todaysWeekdayWords");
        case List::todaysWeekdayNextWords:
            return QStringLiteral("todaysWeekdayNextWords");
        case List::relationPhrases:
            return QStringLiteral("relationPhrases");
        case List::activityWords:
            return QStringLiteral("activityWords");
        case List::activityRemovals:
            return QStringLiteral("activityRemovals");
        case List::focusTitleStopWords:
            return QStringLiteral("focusTitleStopWords");
        case List::titleRemovals:
            return QStringLiteral("titleRemovals");
        case List::lengthsIntroduced:
            return QStringLiteral("lengthsIntroduced");
        case List::lengthsBare:
            return QStringLiteral("lengthsBare");
        case List::count:
            break;
    }
    return QString();
}

// The patterns of one list, in table order.
QList<QuickAddPatterns::PatternText> listPatterns(QuickAddPatterns::List list) {
    using List = QuickAddPatterns::List;
    const QuickAddWords& words = QuickAddWords::shared();
    QList<QuickAddPatterns::PatternText> texts;
    // The number in the label is the count of patterns added so far, which is also the pattern's
    // index within its list. `requiredTexts` are alternatives: one of them in the text is enough
    // for the search to run.
    const auto addWithAny = [&](const QString& pattern, Options options, const QStringList& requiredTexts) {
        texts.append({listName(list) + QLatin1Char('[') + QString::number(texts.size()) + QLatin1Char(']'), pattern,
                      options, requiredTexts});
    };
    // Without a required text the list stays empty, which mayMatch() takes as "search every time".
    const auto add = [&](const QString& pattern, Options options, const QString& requiredText = QString()) {
        addWithAny(pattern, options, requiredText.isEmpty() ? QStringList() : QStringList{requiredText});
    };
    // A fragment without pattern syntax matches only its own text.
    const auto plainText = [](const QString& fragment) {
        // A single syntax character makes the result empty and so turns the plain-text test off.
        // For a fragment like "plan(s)?" a search for the literal characters would wrongly rule
        // out "plans".
        for (const QChar character : fragment)
            if (QStringView(u"\\^$.|?*+()[]{}").contains(character)) return QString();
        return fragment;
    };
    const auto literal = [](const QString& word) { return RegularExpression::escapedPattern(word); };
    switch (list) {
        case List::conferenceKeywords:
            // One pattern for each entry, so an index in this list is also an index in
            // conferenceKeywords.
            for (const QuickAddWords::Conference& conference : words.conferenceKeywords)
                add(QStringLiteral("\\b") + literal(conference.keyword) + QStringLiteral("\\b"), kIgnoreCase,
                    conference.keyword);
            break;
        case List::todaysWeekdayWords:
            // The words of days 1 to 7 are laid end to end, so an index maps back to a weekday
            // only by counting the words of the days before it. Entry 0 of the table is not read.
            for (int weekday = 1; weekday <= 7; ++weekday)
                for (const QString& word : words.todaysWeekdayWords[static_cast<size_t>(weekday)])
                    add(QStringLiteral("(?<![\\p{L}\\p{N}])") + literal(word) + QStringLiteral("(?![\\p{L}\\p{N}])"),
                        kExactCase, word);
            break;
        case List::todaysWeekdayNextWords:
            // Runs through the words in the same order as todaysWeekdayWords, so one index names
            // the same word in both lists. "next" matches only in lower case here.
            for (int weekday = 1; weekday <= 7; ++weekday)
                for (const QString& word : words.todaysWeekdayWords[static_cast<size_t>(weekday)])
                    add(QStringLiteral("\\bnext\\s+") + literal(word) + QStringLiteral("\\b"), kExactCase, word);
            break;
        case List::relationPhrases:
            // The phrases of all relations form one run, in table order; an index counts phrases,
            // not relations.
            for (const QuickAddWords::Relation& relation : words.relations)
                for (const QString& phrase : relation.phrases)
                    add(QStringLiteral("(?<!\\p{L})") + literal(phrase) + QStringLiteral("(?!\\p{L})"), kExactCase, phrase);
            break;
        case List::activityWords:
        case List::activityRemovals:
            // Chinese and Japanese words touch their neighbours ("喝咖啡").
            for (const QString& word : words.activityWords) {
                // The zero for an empty word avoids front() on an empty list. The first character
                // decides for the whole word.
                const QChar::Script script = QChar::script(word.isEmpty() ? 0u : word.toUcs4().front());
                const bool touching = script == QChar::Script_Han || script == QChar::Script_Hiragana ||
                                      script == QChar::Script_Katakana;
                // A word edge between two ideographs does not exist, so "\b" would hide a word
                // written against its neighbours. Hangul words keep the edge here, unlike in
                // isUnspacedScript().
                const QString edge = touching ? QString() : QStringLiteral("\\b");
                // Both lists hold the same words at the same indexes; the finding one respects
                // letter case and the removing one ignores it.
                add(edge + literal(word) + edge, list == List::activityWords ? kExactCase : kIgnoreCase,
                    word);
            }
            break;
        case List::focusTitleStopWords:
            // The fragments are pattern text and go in unescaped, so only those without syntax get
            // a required text.
            for (const QString& fragment : words.focusTitleStopWords)
                add(QStringLiteral("\\b") + fragment + QStringLiteral("\\b"), kIgnoreCase, plainText(fragment));
            break;
        case List::titleRemovals:
            // These are complete patterns with no plain text known to be in every match, so each
            // one is run on each text.
            for (const QString& pattern : words.titleRemovalPatterns) add(pattern, kIgnoreCase);
            break;
        case List::lengthsIntroduced:
        case List::lengthsBare:
            // A length holds its preposition, else its unit or its whole word.
            for (const DateWordTables::LengthWords& length : DateWordTables::shared().lengths) {
                const bool introduced = list == List::lengthsIntroduced;
                // Every form without a preposition contains a unit or a whole word, so a text with
                // none of them can be skipped without losing a match.
                const QStringList required =
                    introduced ? length.prepositions
                               : length.units + length.shortUnits + length.wholeWords.keys();
                addWithAny(lengthPattern(length, introduced), kIgnoreCase, required);
            }
            break;
        case List::count:
            break;
    }
    return texts;
}

}  // namespace

// Lists the texts in the order in which the constructor lays out the table, but compiles nothing.
QList<QuickAddPatterns::PatternText> QuickAddPatterns::patternTexts() {
    QList<PatternText> texts;
    for (const Fixed& fixed : fixedPatterns())
        texts.append({QString::fromLatin1(fixed.name), fixed.pattern, fixed.options, QStringList()});
    for (int list = 0; list < static_cast<int>(List::count); ++list) texts += listPatterns(static_cast<List>(list));
    return texts;
}

// Fills the table in two passes, fixed patterns and then lists. A pattern that fails to compile
// does not stop the construction.
QuickAddPatterns::QuickAddPatterns(RegexLimits limits) {
    Q_ASSERT_X(!isGuiThread(), "QuickAddPatterns", "the quick-add tables are compiled off the GUI thread");
    const QList<Fixed> fixed = fixedPatterns();
    // The extra 400 is room for the list patterns that saves regrowth, not a limit on their
    // number.
    m_compiled.reserve(static_cast<size_t>(fixed.size()) + 400);
    const auto compile = [&](const PatternText& text) {
        // Stored before the attempt to compile, so that m_requiredTexts and m_compiled keep the
        // same indexes even for a refused pattern.
        m_requiredTexts.push_back(text.requiredTexts);
        try {
            m_compiled.emplace_back(RegularExpression(text.pattern, text.options, limits));
        } catch (const RegexError& error) {
            // The empty slot keeps the numbers of all later patterns in place; searches on it give
            // their fallback.
            m_compiled.emplace_back(std::nullopt);
            m_refused.append(text.name + QStringLiteral(": ") + QString::fromUtf8(error.what()));
        }
    };
    for (int index = 0; index < static_cast<int>(Id::count); ++index) {
        // Checked only in builds with assertions on; a row out of order would otherwise attach
        // patterns to the wrong Id.
        Q_ASSERT(static_cast<int>(fixed.at(index).id) == index);
        compile({QString::fromLatin1(fixed.at(index).name), fixed.at(index).pattern, fixed.at(index).options,
                 QStringList()});
    }
    for (int list = 0; list < static_cast<int>(List::count); ++list) {
        // With 40 fixed patterns and 12 in the first list, the starts would be 40 and 52.
        m_listStart.push_back(static_cast<int>(m_compiled.size()));
        for (const PatternText& text : listPatterns(static_cast<List>(list))) compile(text);
    }
    // One more entry closes the last list, so that count() can subtract neighbouring starts for it
    // too.
    m_listStart.push_back(static_cast<int>(m_compiled.size()));
}

// Null means an index out of range or a pattern that was refused; guarded() handles both.
const RegularExpression* QuickAddPatterns::at(int index) const {
    if (index < 0 || index >= static_cast<int>(m_compiled.size())) return nullptr;
    const std::optional<RegularExpression>& slot = m_compiled[static_cast<size_t>(index)];
    return slot ? &*slot : nullptr;
}

// `list` must be a real list, not List::count, which has no entry after it.
int QuickAddPatterns::count(List list) const {
    const auto slot = static_cast<size_t>(list);
    return m_listStart[slot + 1] - m_listStart[slot];
}

// Turns a position within a list into one in the whole table: a list that starts at 52 has its
// item 3 at 55. The -1 for a bad position makes mayMatch() answer false, so the searches need no
// check of their own.
int QuickAddPatterns::indexOf(List list, int index) const {
    if (index < 0 || index >= count(list)) return -1;
    return m_listStart[static_cast<size_t>(list)] + index;
}

// Every search and removal goes through here. Reaching a match limit is counted and answered with
// `fallback`; any other exception passes on to the caller. The count is atomic because this const
// method may run on several threads.
template <typename Search>
auto QuickAddPatterns::guarded(const RegularExpression* expression, Search search, decltype(search()) fallback) const
    -> decltype(search()) {
    if (!expression) return fallback;
    try {
        return search();
    } catch (const RegexLimitError&) {
        m_limitHits.fetch_add(1);
        return fallback;
    }
}

std::optional<RegexMatch> QuickAddPatterns::first(Id id, const QString& text, qsizetype from) const {
    const RegularExpression* expression = at(static_cast<int>(id));
    return guarded(expression, [&] { return expression->firstMatch(text, from); }, std::optional<RegexMatch>());
}

// A limit reached partway gives an empty list, not the matches found up to then.
QList<RegexMatch> QuickAddPatterns::all(Id id, const QString& text) const {
    const RegularExpression* expression = at(static_cast<int>(id));
    return guarded(expression, [&] { return expression->allMatches(text); }, QList<RegexMatch>());
}

// A cheap test that spares most texts the regular expression. It may say yes for a text that does
// not match, but a wrong no would lose a match, so a required text has to be part of every
// possible match.
bool QuickAddPatterns::mayMatch(int index, const QString& text) const {
    if (index < 0 || index >= static_cast<int>(m_requiredTexts.size())) return false;
    const QStringList& required = m_requiredTexts[static_cast<size_t>(index)];
    if (required.isEmpty()) return true;
    const RegularExpression* expression = at(index);
    // The plain search must ignore case whenever the pattern does; otherwise "ZOOM" would be
    // dropped before a pattern for "zoom" could find it.
    const bool ignoreCase = expression && expression->options().testFlag(Option::CaseInsensitive);
    return std::any_of(required.begin(), required.end(), [&](const QString& word) {
        return text.contains(word, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
    });
}

std::optional<RegexMatch> QuickAddPatterns::first(List list, int index, const QString& text) const {
    if (!mayMatch(indexOf(list, index), text)) return std::nullopt;
    const RegularExpression* expression = at(indexOf(list, index));
    return guarded(expression, [&] { return expression->firstMatch(text); }, std::optional<RegexMatch>());
}

QList<RegexMatch> QuickAddPatterns::all(List list, int index, const QString& text) const {
    if (!mayMatch(indexOf(list, index), text)) return {};
    const RegularExpression* expression = at(indexOf(list, index));
    return guarded(
        expression, [&] { return expression->allMatches(text); }, QList<RegexMatch>());
}

// Skipped, refused or over the limit, the text comes back unchanged, so a failed removal never
// costs the user's words.
QString QuickAddPatterns::removeAll(List list, int index, const QString& text) const {
    if (!mayMatch(indexOf(list, index), text)) return text;
    const RegularExpression* expression = at(indexOf(list, index));
    return guarded(expression, [&] { return expression->replaceAll(text, QString()); }, text);
}

QString QuickAddPatterns::removeAll(Id id, const QString& text) const {
    const RegularExpression* expression = at(static_cast<int>(id));
    return guarded(expression, [&] { return expression->replaceAll(text, QString()); }, text);
}

// The class is checked by name, which needs no GUI header and also holds for subclasses such as
// QApplication. In a program with a plain QCoreApplication no thread counts as the GUI thread.
bool QuickAddPatterns::isGuiThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application && application->inherits("QGuiApplication") &&
           QThread::currentThread() == application->thread();
}

// --- Loader ---------------------------------------------------------------

QuickAddPatterns::Loader::Loader(std::function<bool()> isGuiThread) : m_isGuiThread(std::move(isGuiThread)) {}

// The worker uses this object through `this`, so it must end before the members go.
QuickAddPatterns::Loader::~Loader() {
    if (m_worker.joinable()) m_worker.join();
}

// The table is built before the lock is taken, so other threads can enter get() and wait on the
// condition meanwhile. Table, count, thread id and state then change together under the lock, and
// all waiters wake.
void QuickAddPatterns::Loader::compile() {
    auto table = std::make_unique<QuickAddPatterns>();
    std::lock_guard lock(m_mutex);
    m_table = std::move(table);
    ++m_compileCount;
    m_compiledOn = std::this_thread::get_id();
    m_state = State::ready;
    m_ready.notify_all();
}

void QuickAddPatterns::Loader::warmUp() {
    std::lock_guard lock(m_mutex);
    // Later calls do nothing, whether the work is running or done, so m_worker is never
    // overwritten while it is joinable.
    if (m_state != State::idle) return;
    m_state = State::compiling;
    m_worker = std::thread([this] { compile(); });
}

// Returns at once when the table is ready; otherwise starts the work if nobody has, and waits. The
// reference stays valid as long as the loader, since the state never goes back to idle and the
// table is not replaced.
const QuickAddPatterns& QuickAddPatterns::Loader::get() {
    std::unique_lock lock(m_mutex);
    if (m_state == State::ready) return *m_table;
    if (m_state == State::idle) {
        // The GUI thread still waits below, but the compiling happens on a worker, as the
        // constructor asserts. A loader without a test function treats each thread as free to
        // compile.
        if (m_isGuiThread && m_isGuiThread()) {
            m_state = State::compiling;
            m_worker = std::thread([this] { compile(); });
        } else {
            // Set before the lock is released, so that a second caller arriving in the gap waits
            // and does not compile again.
            m_state = State::compiling;
            // compile() locks the same mutex, so calling it with the lock held would deadlock.
            lock.unlock();
            compile();
            lock.lock();
        }
    }
    // The condition is tested before sleeping and after each wake-up, so a result that is already
    // there or a spurious wake-up does no harm.
    m_ready.wait(lock, [this] { return m_state == State::ready; });
    return *m_table;
}

int QuickAddPatterns::Loader::compileCount() const {
    std::lock_guard lock(m_mutex);
    return m_compileCount;
}

// Empty until the first compile has finished.
std::optional<std::thread::id> QuickAddPatterns::Loader::compiledOn() const {
    std::lock_guard lock(m_mutex);
    return m_compiledOn;
}

namespace {

QuickAddPatterns::Loader& sharedLoader() {
    // The word lists a warm-up worker reads are made first, so they are
    // destroyed after the loader, whose destructor joins that worker.
    (void)QuickAddWords::shared();
    (void)DateWordTables::shared();
    // Made on first use, and the language guarantees that concurrent first calls create only one.
    static QuickAddPatterns::Loader loader;
    return loader;
}

}  // namespace

// May block for the whole compile time unless warmUpShared() was called early enough.
const QuickAddPatterns& QuickAddPatterns::shared() {
    return sharedLoader().get();
}

// Returns without waiting for the worker.
void QuickAddPatterns::warmUpShared() {
    sharedLoader().warmUp();
}

// Only reads the counter; asking does not start a compile.
int QuickAddPatterns::sharedCompileCount() {
    return sharedLoader().compileCount();
}

}  // namespace orvu
