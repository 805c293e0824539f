// The date extractors of the sentence parser: keyword days with a time of
// day, time ranges, the detector stage with its corrections, relative offsets
// and durations.

#include <QtCore/QStringView>
#include <algorithm>
#include <cmath>
#include <limits>

#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/QuickAdd/DateDetector/DateDetector.h"
#include "orvu_Calendar/QuickAdd/DateDetector/DateWordTables.h"
#include "orvu_Calendar/QuickAdd/PhraseSearch.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"
#include "orvu_Calendar/QuickAdd/QuickAddWords.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {

namespace {

using Id = QuickAddPatterns::Id;
using List = QuickAddPatterns::List;
using DateMatch = SentenceParser::DateMatch;
using TextRange = SentenceParser::TextRange;

constexpr double kHourSeconds = 3600;
constexpr double kDaySeconds = 86400;
constexpr double kPastToleranceSeconds = 60;

// The calendar of the keyword stage and the corrections: Gregorian in the
// parse's zone, with a locale that names nothing of its own.
// Building one costs more than a parse's own reading, so each thread keeps
// the last one it built (a calendar is an immutable value; copies share it).
GregorianCalendar parseCalendar(const TimeZone& zone) {
    thread_local std::optional<GregorianCalendar> last;
    if (!last || !(last->timeZone() == zone)) last = GregorianCalendar(zone, QStringLiteral("en_US_POSIX"));
    return *last;
}

// A decimal number of ASCII digits; the keyword patterns' "\d" also takes
// other scripts' digits, which count as missing here.
std::optional<int> asciiNumber(const QString& digits) {
    if (digits.isEmpty() || digits.size() > 9) return std::nullopt;
    int value = 0;
    for (const QChar character : digits) {
        if (character < QLatin1Char('0') || character > QLatin1Char('9')) return std::nullopt;
        value = value * 10 + (character.unicode() - '0');
    }
    return value;
}

TextRange rangeOf(const RegexMatch& match, int group = 0) {
    const RegexMatch::Range range = match.range(group);
    return {range.start, range.end()};
}

Date nextDay(const GregorianCalendar& calendar, Date start) {
    return calendar.adding(CalendarComponent::Day, 1, start).value_or(start.addingSeconds(kDaySeconds));
}

DateMatch wholeDay(const GregorianCalendar& calendar, Date day, TextRange range) {
    const Date start = calendar.startOfDay(day);
    return DateMatch{range, start, nextDay(calendar, start), true, {range}};
}

// The day "next"/"næste" chooses on a weekday rule: `target` is the named
// weekday, `weekday` today's.
int daysToWeekday(int target, int weekday, bool next) {
    int days = (target - weekday + 7) % 7;
    if (days == 0 && next) days = 7;
    return days;
}

int weekdayNumber(const QString& lowercased) {
    static const QHash<QString, int> table = [] {
        QHash<QString, int> weekdays;
        const char* const names[] = {"sunday",      "monday",  "tuesday", "wednesday", "thursday", "friday",
                                     "saturday"};
        for (int index = 0; index < 7; ++index) weekdays.insert(QString::fromLatin1(names[index]), index + 1);
        const std::pair<const char*, int> others[] = {
            {"понедельник", 2}, {"вторник", 3}, {"среда", 4},   {"среду", 4},   {"четверг", 5},  {"пятница", 6},
            {"пятницу", 6},     {"суббота", 7}, {"субботу", 7}, {"воскресенье", 1}, {"mandag", 2}, {"tirsdag", 3},
            {"onsdag", 4},      {"torsdag", 5}, {"fredag", 6},  {"lørdag", 7},  {"søndag", 1}};
        for (const auto& [name, number] : others) weekdays.insert(QString::fromUtf8(name), number);
        return weekdays;
    }();
    return table.value(lowercased, 0);
}

int monthNumber(const QString& lowercased) {
    const char* const months[] = {"january", "february", "march",     "april",   "may",      "june",
                                  "july",    "august",   "september", "october", "november", "december"};
    for (int index = 0; index < 12; ++index)
        if (lowercased == QLatin1String(months[index])) return index + 1;
    return 0;
}

struct DayFound {
    Date day;
    TextRange range;
};

// The day rules, in order. The outer optional is empty when the whole stage
// ends without a result (a month or numeric date that does not read).
std::optional<std::optional<DayFound>> keywordDay(const QString& text, Date today, const GregorianCalendar& calendar,
                                                  const QuickAddPatterns& patterns) {
    const int weekday = calendar.component(CalendarComponent::Weekday, today);
    const auto plusDays = [&](int days, const RegexMatch& match) -> std::optional<DayFound> {
        const std::optional<Date> day = calendar.adding(CalendarComponent::Day, days, today);
        if (!day) return std::nullopt;
        return DayFound{*day, rangeOf(match)};
    };
    if (auto match = patterns.first(Id::keywordTomorrow, text)) return plusDays(1, *match);
    if (auto match = patterns.first(Id::keywordInDays, text)) {
        if (const std::optional<int> days = asciiNumber(match->captured(1))) return plusDays(*days, *match);
    }
    if (auto match = patterns.first(Id::keywordThisWeekend, text)) return plusDays((7 - weekday + 7) % 7, *match);
    if (auto match = patterns.first(Id::keywordNextWeek, text)) {
        const int days = (2 - weekday + 7) % 7;
        return plusDays(days == 0 ? 7 : days, *match);
    }
    for (const Id rule : {Id::keywordEnglishWeekday, Id::keywordRussianDanishWeekday}) {
        if (auto match = patterns.first(rule, text)) {
            const int target = weekdayNumber(text::lowercased(match->captured(2)));
            if (target > 0) return plusDays(daysToWeekday(target, weekday, match->hasCaptured(1)), *match);
        }
    }
    // A month or day the calendar has not ("19/3" read month first) names no
    // date; the calendar's rolling over would make it one a year away.
    const auto calendarDate = [&](int year, int month, int day) -> std::optional<Date> {
        if (month < 1 || month > 12 || day < 1) return std::nullopt;
        DateComponents firstOfMonth;
        firstOfMonth.year = year;
        firstOfMonth.month = month;
        firstOfMonth.day = 1;
        const std::optional<Date> first = calendar.date(firstOfMonth);
        const std::optional<GregorianCalendar::Range> days =
            first ? calendar.range(CalendarComponent::Day, CalendarComponent::Month, *first) : std::nullopt;
        if (!days || day >= days->upperBound) return std::nullopt;
        DateComponents components;
        components.year = year;
        components.month = month;
        components.day = day;
        return calendar.date(components);
    };
    const int year = calendar.component(CalendarComponent::Year, today);
    if (auto match = patterns.first(Id::keywordMonthDay, text)) {
        const int month = monthNumber(text::lowercased(match->captured(1)));
        const std::optional<int> day = asciiNumber(match->captured(2));
        if (month == 0 || !day) return std::nullopt;
        std::optional<Date> date = calendarDate(year, month, *day);
        if (date && *date < today) date = calendarDate(year + 1, month, *day);
        if (!date) return std::nullopt;
        return DayFound{*date, rangeOf(*match)};
    }
    if (auto match = patterns.first(Id::keywordNumericDate, text)) {
        const std::optional<int> month = asciiNumber(match->captured(1));
        const std::optional<int> day = asciiNumber(match->captured(2));
        if (!month || !day) return std::nullopt;
        std::optional<Date> date;
        if (const std::optional<int> written = match->hasCaptured(3) ? asciiNumber(match->captured(3)) : std::nullopt) {
            date = calendarDate(*written < 100 ? *written + 2000 : *written, *month, *day);
        } else {
            date = calendarDate(year, *month, *day);
            if (date && *date < today) date = calendarDate(year + 1, *month, *day);
        }
        if (!date) return std::nullopt;
        return DayFound{*date, rangeOf(*match)};
    }
    return std::optional<DayFound>();
}

// The hour a meridiem marker gives; absent when the hour cannot carry one.
// A marker beside a 24-hour hour (13 to 23) changes nothing.
std::optional<int> hourWithMarker(int hour, const QString& marker) {
    if (marker.isEmpty() || (hour >= 13 && hour <= 23)) return hour;
    if (hour < 1 || hour > 12) return std::nullopt;
    if (marker == QLatin1String("am")) return hour == 12 ? 0 : hour;
    return hour == 12 ? 12 : hour + 12;
}

QString oppositeMarker(const QString& marker) {
    return marker == QLatin1String("am") ? QStringLiteral("pm") : QStringLiteral("am");
}

// The lengths written after their prepositions ("pendant 1h30", "for 1:30
// h"), and apart from them those that could as well be the clock time
// something is due at ("pour 20h30"). Defined with the lengths below.
struct LengthsAfterPrepositions {
    std::vector<TextRange> lengths;
    std::vector<TextRange> clockLike;
};
LengthsAfterPrepositions lengthsAfterPrepositions(const QString& text, const QuickAddPatterns& patterns);

// `text` with the ranges blanked out, offsets kept.
QString blankedOut(QString text, const std::vector<TextRange>& ranges) {
    for (const TextRange& range : ranges)
        for (qsizetype at = std::max<qsizetype>(range.start, 0); at < std::min(range.end, text.size()); ++at)
            text[at] = u' ';
    return text;
}

// The parts of `words` outside every one of `ranges`, without the white
// space at their edges.
std::vector<TextRange> outside(const std::vector<TextRange>& words, const std::vector<TextRange>& ranges,
                               const QString& text) {
    std::vector<TextRange> parts;
    for (const TextRange& word : words) {
        std::vector<TextRange> pieces{word};
        for (const TextRange& range : ranges) {
            std::vector<TextRange> kept;
            for (const TextRange& piece : pieces) {
                if (!piece.overlaps(range)) {
                    kept.push_back(piece);
                    continue;
                }
                if (piece.start < range.start) kept.push_back({piece.start, range.start});
                if (range.end < piece.end) kept.push_back({range.end, piece.end});
            }
            pieces = std::move(kept);
        }
        for (TextRange piece : pieces) {
            while (piece.start < piece.end && text.at(piece.start).isSpace()) ++piece.start;
            while (piece.end > piece.start && text.at(piece.end - 1).isSpace()) --piece.end;
            if (!piece.isEmpty()) parts.push_back(piece);
        }
    }
    return parts;
}

}  // namespace

// --- Keyword days, times of day, ranges -------------------------------------

std::optional<SentenceParser::TimeOfDayMatch> SentenceParser::matchTimeOfDay(const QString& text,
                                                                             const QuickAddPatterns& patterns) {
    const auto located = [](const RegexMatch& match, int hour, int minute, TimeOfDayMatch::Kind kind) {
        return TimeOfDayMatch{match.range().start, match.range().length, hour, minute, kind};
    };
    if (auto match = patterns.first(Id::timeOfDayRange, text))
        return located(*match, 0, 0, TimeOfDayMatch::Kind::timeRange);
    if (auto match = patterns.first(Id::timeOfDayNoon, text)) {
        const QString word = text::lowercased(match->captured(1));
        const bool noon = word == QLatin1String("noon") || word == QString::fromUtf8("полдень");
        return located(*match, noon ? 12 : 0, 0, TimeOfDayMatch::Kind::clock);
    }
    if (auto match = patterns.first(Id::timeOfDayMeridiem, text)) {
        const std::optional<int> hour = asciiNumber(match->captured(1));
        if (hour && *hour >= 1 && *hour <= 12) {
            const int minute = asciiNumber(match->captured(2)).value_or(0);
            const bool pm = text::lowercased(match->captured(3)) == QLatin1String("pm");
            const int hour24 = pm ? (*hour == 12 ? 12 : *hour + 12) : (*hour == 12 ? 0 : *hour);
            return located(*match, hour24, minute, TimeOfDayMatch::Kind::clock);
        }
    }
    if (auto match = patterns.first(Id::timeOfDayClock, text)) {
        const std::optional<int> hour = asciiNumber(match->captured(1));
        const std::optional<int> minute = asciiNumber(match->captured(2));
        if (!hour || !minute) return std::nullopt;
        return located(*match, *hour, *minute, TimeOfDayMatch::Kind::clock);
    }
    // Where the 24-hour clock is the norm a bare hour after "в" or "kl." is a
    // time ("в пятницу в 9", "fredag kl. 9"), as the explicit-time test reads
    // it; "утра", "дня", "вечера" and "ночи" after it say which half of the day.
    if (auto match = patterns.first(Id::timeOfDayBareHour, text)) {
        if (const std::optional<int> hour = asciiNumber(match->captured(1))) {
            const QString half = text::lowercased(match->captured(2));
            int hour24 = *hour;
            if ((half == QString::fromUtf8("дня") || half == QString::fromUtf8("вечера")) && hour24 < 12)
                hour24 += 12;
            else if ((half == QString::fromUtf8("ночи") || half == QString::fromUtf8("утра")) && hour24 == 12)
                hour24 = 0;
            return located(*match, hour24, 0, TimeOfDayMatch::Kind::clock);
        }
    }
    return std::nullopt;
}

std::optional<SentenceParser::TimeRangeMatch> SentenceParser::matchTimeRange(const QString& text, Date day,
                                                                             const TimeZone& zone,
                                                                             const QuickAddPatterns& patterns) {
    const std::optional<RegexMatch> match = patterns.first(Id::timeRange, text);
    if (!match || match->groupCount() < 6) return std::nullopt;
    const std::optional<int> h1 = asciiNumber(match->captured(1));
    const std::optional<int> h2 = asciiNumber(match->captured(4));
    if (!h1 || !h2) return std::nullopt;
    const int m1 = asciiNumber(match->captured(2)).value_or(0);
    const int m2 = asciiNumber(match->captured(5)).value_or(0);
    const QString a1 = text::lowercased(match->captured(3));
    const QString a2 = text::lowercased(match->captured(6));

    std::optional<int> startHour = hourWithMarker(*h1, a1.isEmpty() ? a2 : a1);
    std::optional<int> endHour = hourWithMarker(*h2, a2.isEmpty() ? a1 : a2);
    // One marker for both sides reads "11-1pm" as 23:00 to 13:00; the side
    // that borrowed it takes the opposite one when the borrowed one would put
    // the start after the end.
    if (startHour && endHour && a1.isEmpty() != a2.isEmpty() && *startHour * 60 + m1 > *endHour * 60 + m2) {
        if (a1.isEmpty())
            startHour = hourWithMarker(*h1, oppositeMarker(a2));
        else
            endHour = hourWithMarker(*h2, oppositeMarker(a1));
    }
    if (!startHour || !endHour || *startHour > 23 || *endHour > 23 || m1 > 59 || m2 > 59) return std::nullopt;

    const GregorianCalendar calendar = parseCalendar(zone);
    const std::optional<Date> start = calendar.dateBySettingHour(*startHour, m1, 0, day);
    std::optional<Date> end = calendar.dateBySettingHour(*endHour, m2, 0, day);
    if (!start || !end) return std::nullopt;
    if (*end <= *start) end = nextDay(calendar, *end);
    return TimeRangeMatch{*start, *end, rangeOf(*match)};
}

std::optional<SentenceParser::DateMatch> SentenceParser::matchKeywordDate(const QString& text, Date now,
                                                                          const TimeZone& zone,
                                                                          const QuickAddPatterns& patterns) {
    const GregorianCalendar calendar = parseCalendar(zone);
    const Date today = calendar.startOfDay(now);
    const std::optional<std::optional<DayFound>> found = keywordDay(text, today, calendar, patterns);
    if (!found || !*found) return std::nullopt;
    const DayFound& day = **found;

    const std::optional<TimeOfDayMatch> time = matchTimeOfDay(text, patterns);
    if (!time) return wholeDay(calendar, day.day, day.range);
    const TextRange covering{std::min(day.range.start, time->location),
                             std::max(day.range.end, time->location + time->length)};
    const std::vector<TextRange> words = {day.range, {time->location, time->location + time->length}};
    if (time->kind == TimeOfDayMatch::Kind::timeRange) {
        if (const std::optional<TimeRangeMatch> range = matchTimeRange(text, day.day, zone, patterns))
            return DateMatch{covering, range->start, range->end, false, words};
        // A range that cannot be read names no time: the day stays whole.
        return wholeDay(calendar, day.day, day.range);
    }
    const std::optional<Date> start = calendar.dateBySettingHour(time->hour, time->minute, 0, day.day);
    if (!start) return std::nullopt;
    return DateMatch{covering, *start, start->addingSeconds(kHourSeconds), false, words};
}

// --- The detector stage ------------------------------------------------------

bool SentenceParser::hasExplicitTime(const DetectedDate& match, const QString& sentence) {
    return hasExplicitTime(match, sentence, QuickAddPatterns::shared());
}

bool SentenceParser::hasExplicitTime(const DetectedDate& match, const QString& sentence,
                                     const QuickAddPatterns& patterns) {
    if (match.location < 0 || match.length < 0 || match.location + match.length > sentence.size()) return true;
    const QString matched = text::lowercased(sentence.mid(match.location, match.length));
    for (const char* marker : {":", "noon", "midnight"})
        if (matched.contains(QLatin1String(marker))) return true;
    for (const Id id : {Id::explicitTimeMeridiem, Id::explicitTimeHours, Id::explicitTimeO, Id::explicitTimeAt,
                        Id::explicitTimeV, Id::explicitTimeALas, Id::explicitTimeRange, Id::explicitTimeMarker})
        if (patterns.found(id, matched)) return true;
    return false;
}

bool SentenceParser::mentionsTodaysWeekday(const QString& text, Date now, const TimeZone& zone,
                                           const QuickAddPatterns& patterns) {
    const int weekday = parseCalendar(zone).component(CalendarComponent::Weekday, now);
    if (weekday < 1 || weekday > 7) return false;
    const QuickAddWords& words = QuickAddWords::shared();
    int index = 0;
    for (int earlier = 1; earlier < weekday; ++earlier)
        index += static_cast<int>(words.todaysWeekdayWords[static_cast<size_t>(earlier)].size());
    const QString lowercased = text::lowercased(text);
    const int wordCount = static_cast<int>(words.todaysWeekdayWords[static_cast<size_t>(weekday)].size());
    for (int word = 0; word < wordCount; ++word, ++index) {
        if (!patterns.first(List::todaysWeekdayWords, index, lowercased)) continue;
        return !patterns.first(List::todaysWeekdayNextWords, index, lowercased);
    }
    return false;
}

Date SentenceParser::rebaseDetectedDate(Date detected, const QString& matchedText, Date now, Date currentMoment,
                                        const TimeZone& zone) {
    const GregorianCalendar calendar(zone);
    QStringList names = calendar.weekdaySymbols(GregorianCalendar::SymbolWidth::Full);
    for (QString name : calendar.weekdaySymbols(GregorianCalendar::SymbolWidth::Short)) {
        if (name.size() == 1) name += QString::fromUtf8("曜");
        names.append(name);
    }
    const Date nowDay = calendar.startOfDay(now);
    std::optional<Date> target;
    bool named = false;
    for (QString name : names) {
        if (name.size() >= 5) name.chop(1);
        if (name.isEmpty() || !text::containsFolded(matchedText, name)) continue;
        const int days = (calendar.component(CalendarComponent::Weekday, detected) -
                          calendar.component(CalendarComponent::Weekday, nowDay) + 7) %
                         7;
        target = calendar.adding(CalendarComponent::Day, days, nowDay);
        named = true;
        break;
    }
    if (!named) {
        const int shift = calendar.dayDifference(currentMoment, now);
        target = calendar.adding(CalendarComponent::Day, shift, calendar.startOfDay(detected));
    }
    if (!target) return detected;
    const int days = calendar.dayDifference(detected, *target);
    return calendar.adding(CalendarComponent::Day, days, detected).value_or(detected);
}

bool SentenceParser::isReadableInstant(Date date, const TimeZone& zone) {
    if (!std::isfinite(date.secondsSinceReferenceDate())) return false;
    // The first instants of the years 1 and 10000 in `zone`, kept per thread.
    thread_local std::optional<std::pair<TimeZone, std::pair<Date, Date>>> bounds;
    if (!bounds || !(bounds->first == zone)) {
        const GregorianCalendar calendar = parseCalendar(zone);
        const auto firstOfYear = [&](int year) {
            DateComponents components;
            components.year = year;
            components.month = 1;
            components.day = 1;
            return calendar.date(components);
        };
        const std::optional<Date> first = firstOfYear(1);
        const std::optional<Date> past = firstOfYear(10000);
        if (!first || !past) return false;
        bounds.emplace(zone, std::pair{*first, *past});
    }
    return !(date < bounds->second.first) && date < bounds->second.second;
}

// The sentence with every all-day phrase that stands as words blanked out
// (the same length, so what is found keeps the sentence's own offsets).
QString SentenceParser::withoutAllDayPhrases(const QString& text) {
    QString masked = text;
    const QString lowercased = text::lowercased(text);
    if (lowercased.size() != text.size()) return masked;
    for (const QString& phrase : QuickAddWords::shared().allDayPhrases) {
        for (qsizetype at = lowercased.indexOf(phrase); at >= 0; at = lowercased.indexOf(phrase, at + 1)) {
            const qsizetype after = at + phrase.size();
            const bool wordBefore = at > 0 && lowercased.at(at - 1).isLetterOrNumber();
            const bool wordAfter = after < lowercased.size() && lowercased.at(after).isLetterOrNumber();
            if (wordBefore || wordAfter) continue;
            for (qsizetype i = at; i < after; ++i) masked[i] = u' ';
        }
    }
    return masked;
}

std::optional<SentenceParser::DateMatch> SentenceParser::matchDate(const QString& sentence,
                                                                   const DateStageInputs& inputs,
                                                                   const QuickAddPatterns& patterns) {
    // A length after its preposition names no time ("pendant 1h30", "for
    // 1:30 h"), so the stages read the sentence without it. One that could
    // be the time something is due at ("pour 20h30") stays unless the rest of
    // the sentence gives a clock time.
    const QString text = withoutAllDayPhrases(sentence);
    const LengthsAfterPrepositions lengths = lengthsAfterPrepositions(text, patterns);
    std::vector<TextRange> blanked = lengths.lengths;
    std::optional<DateMatch> found;
    if (!lengths.clockLike.empty()) {
        std::vector<TextRange> all = blanked;
        all.insert(all.end(), lengths.clockLike.begin(), lengths.clockLike.end());
        found = matchDateStages(blankedOut(text, all), inputs, patterns);
        if (found && !found->isAllDay)
            blanked = std::move(all);
        else
            found.reset();
    }
    if (!found) found = matchDateStages(blankedOut(text, blanked), inputs, patterns);
    if (!found) return std::nullopt;
    for (const std::optional<Date>& instant : {found->start, found->end})
        if (instant && !isReadableInstant(*instant, inputs.zone)) return std::nullopt;
    if (found->start && found->end && *found->end < *found->start) return std::nullopt;
    // A date read across a length ("lundi pendant 1h30 à 18h") leaves the
    // length's words to the length.
    if (!blanked.empty()) found->words = outside(found->words, blanked, sentence);
    return found;
}

std::optional<SentenceParser::DateMatch> SentenceParser::matchDateStages(const QString& text,
                                                                         const DateStageInputs& inputs,
                                                                         const QuickAddPatterns& patterns) {
    // A keyword day next to which the keyword patterns find no time at all
    // gives way to the detector where it reads a time range with the same
    // words: the range words of the other languages ("в понедельник с 10 до
    // 12", "på mandag fra 10 til 12"). "tomorrow at 5" stays all day.
    const std::optional<DateMatch> keyword = matchKeywordDate(text, inputs.now, inputs.zone, patterns);
    if (keyword && (!keyword->isAllDay || !inputs.detector || matchTimeOfDay(text, patterns))) return keyword;

    const std::optional<DetectedDate> detected =
        inputs.detector ? inputs.detector->firstMatch(text, inputs.now, inputs.zone) : std::nullopt;
    if (!detected || !detected->date)
        return keyword ? keyword : matchRelativeOffset(text, inputs.now, inputs.zone, patterns);

    const bool maps = detected->location >= 0 && detected->length >= 0 &&
                      detected->location + detected->length <= text.size();
    const GregorianCalendar calendar = parseCalendar(inputs.zone);
    Date start = *detected->date;
    if (inputs.demoActive) {
        const QString matched = maps ? text.mid(detected->location, detected->length) : QString();
        start = rebaseDetectedDate(start, matched, inputs.now, inputs.currentMoment, inputs.zone);
    }
    const bool timed = hasExplicitTime(*detected, text, patterns);
    const Date earliest = inputs.now.addingSeconds(-kPastToleranceSeconds);
    Date end;
    const auto weekCorrection = [&] {
        if (!mentionsTodaysWeekday(text, inputs.now, inputs.zone, patterns)) return;
        const std::optional<Date> weekEarlier = calendar.adding(CalendarComponent::WeekOfYear, -1, start);
        if (!weekEarlier || *weekEarlier < earliest) return;
        end = end.addingSeconds(-start.secondsSince(*weekEarlier));
        start = *weekEarlier;
    };
    if (detected->durationSeconds > 0) {
        end = start.addingSeconds(detected->durationSeconds);
        if (timed) weekCorrection();
    } else if (timed) {
        end = start.addingSeconds(kHourSeconds);
        weekCorrection();
    } else {
        start = calendar.startOfDay(start);
        end = nextDay(calendar, start);
    }
    // A time already past means the same wall time a week on, keeping the length.
    if (timed && start < earliest) {
        if (const std::optional<Date> weekLater = calendar.adding(CalendarComponent::WeekOfYear, 1, start)) {
            const double length = end.secondsSince(start);
            start = *weekLater;
            end = start.addingSeconds(length);
        }
    }
    std::optional<TextRange> range;
    if (maps) range = TextRange{detected->location, detected->location + detected->length};
    if (keyword) {
        const bool sameWords = timed && detected->durationSeconds > 0 && range && keyword->range &&
                               range->start <= keyword->range->start && keyword->range->end <= range->end;
        if (!sameWords) return keyword;
    }
    return DateMatch{range, start, end, !timed,
                     range ? std::vector<TextRange>{*range} : std::vector<TextRange>()};
}

// --- Offsets and durations ---------------------------------------------------

std::optional<double> SentenceParser::readNumber(const QString& digits) {
    QString ascii;
    ascii.reserve(digits.size());
    for (const char32_t codePoint : digits.toUcs4()) {
        const int value = QChar::digitValue(codePoint);
        if (value >= 0)
            ascii.append(QChar(u'0' + value));
        else
            ascii.append(QString::fromUcs4(&codePoint, 1));
    }
    bool ok = false;
    const double number = ascii.toDouble(&ok);
    if (!ok || !std::isfinite(number)) return std::nullopt;
    return number;
}

bool SentenceParser::isHourUnit(const QString& unit) {
    static const QStringList prefixes = {
        QStringLiteral("h"),     QStringLiteral("godz"),  QStringLiteral("std"),      QStringLiteral("stunde"),
        QStringLiteral("hora"),  QStringLiteral("heure"), QString::fromUtf8("час"),   QStringLiteral("time"),
        QStringLiteral("uur"),   QStringLiteral("uren"),  QString::fromUtf8("ساع")};
    static const QStringList words = {
        QString::fromUtf8("ч"),    QStringLiteral("ora"),      QStringLiteral("ore"),
        QString::fromUtf8("時間"), QString::fromUtf8("小时"),  QString::fromUtf8("小時"),
        QString::fromUtf8("钟头"), QString::fromUtf8("鐘頭"),  QString::fromUtf8("시간"),
        QString::fromUtf8("giờ"),  QString::fromUtf8("tiếng"), QStringLiteral("u"),
        QStringLiteral("t")};
    for (const QString& prefix : prefixes)
        if (unit.startsWith(prefix)) return true;
    return words.contains(unit);
}

namespace {

// "三", "十五", "二十", "两": the Chinese numerals of an amount, 1 to 99.
std::optional<double> chineseNumber(const QString& numerals) {
    const auto digit = [](QChar character) -> int {
        const int index = QStringView(u"一二三四五六七八九").indexOf(character);
        if (index >= 0) return index + 1;
        return character == u'两' || character == u'兩' ? 2 : -1;
    };
    const qsizetype ten = numerals.indexOf(u'十');
    if (ten < 0)
        return numerals.size() == 1 && digit(numerals.at(0)) > 0
                   ? std::optional<double>(digit(numerals.at(0)))
                   : std::nullopt;
    if (ten > 1 || numerals.size() - ten > 2) return std::nullopt;
    const int tens = ten == 0 ? 1 : digit(numerals.at(0));
    const int ones = ten + 1 < numerals.size() ? digit(numerals.at(ten + 1)) : 0;
    if (tens <= 0 || ones < 0) return std::nullopt;
    return tens * 10 + ones;
}

// An amount of an offset or a length: digits of any script, Chinese
// numerals, "半", or a Korean native number ("한 시간").
std::optional<double> offsetAmount(const QString& written) {
    if (written == u"半") return 0.5;
    if (const qsizetype korean = QStringView(u"한두세네").indexOf(written);
        written.size() == 1 && korean >= 0)
        return korean + 1;
    if (const std::optional<double> digits = SentenceParser::readNumber(written)) return digits;
    return chineseNumber(written);
}

// The minutes of an amount and unit in Chinese, Japanese, Korean or
// Vietnamese (the groups of QuickAddPatterns' cjkAmountAndUnit: 1 amount, 2 a
// half before the unit, 3 unit, 4 a half after it, 5 minutes of a compound
// amount).
std::optional<double> cjkMinutes(const RegexMatch& match) {
    const std::optional<double> amount = offsetAmount(match.captured(1));
    if (!amount) return std::nullopt;
    const bool hours = SentenceParser::isHourUnit(text::lowercased(match.captured(3)));
    double minutes = *amount;
    if (match.hasCaptured(2)) minutes += 0.5;
    minutes *= hours ? 60 : 1;
    if (hours && match.hasCaptured(4)) minutes += 30;
    if (match.hasCaptured(5)) {
        const std::optional<double> more = offsetAmount(match.captured(5));
        if (!more) return std::nullopt;
        minutes += *more;
    }
    return minutes;
}

// The amount a length gives in digits ("1,5") or in the language's words
// ("anderthalb"), from whichever of the groups took part.
std::optional<double> lengthAmount(const RegexMatch& match, int digits, int word, int joinedWord,
                                   const DateWordTables::LengthWords& words) {
    if (match.hasCaptured(digits))
        return SentenceParser::readNumber(match.captured(digits).replace(u',', u'.'));
    const auto found = words.amounts.constFind(
        DateWordTables::keyOf(match.captured(match.hasCaptured(word) ? word : joinedWord)));
    if (found == words.amounts.constEnd()) return std::nullopt;
    return *found;
}

// The minutes of one language's length (the groups of
// QuickAddPatterns::LengthGroup): hours and their minutes ("1h30", "1:30
// h"); an amount in digits or words times its unit, and half a unit more
// after "and a half"; or a word that is a whole length, and half an hour
// more after a half when that word is an hour or longer. Minutes past 59
// after the hours make no length.
std::optional<double> lengthMinutes(const RegexMatch& match, const DateWordTables::LengthWords& words) {
    using Group = QuickAddPatterns::LengthGroup;
    const auto half = [&](int group, bool hours) {
        return match.hasCaptured(group) ? (hours ? 30.0 : 0.5) : 0.0;
    };
    const auto hoursAndMinutes = [](std::optional<double> hours,
                                    const QString& minutes) -> std::optional<double> {
        const std::optional<double> written = SentenceParser::readNumber(minutes);
        if (!hours || !written || *written > 59) return std::nullopt;
        return *hours * 60 + *written;
    };
    if (match.hasCaptured(Group::lengthHoursUnit))
        return hoursAndMinutes(
            lengthAmount(match, Group::lengthHours, Group::lengthHoursWord, Group::lengthHoursJoinedWord,
                         words),
            match.captured(match.hasCaptured(Group::lengthMinutes) ? Group::lengthMinutes
                                                                   : Group::lengthBareMinutes));
    if (match.hasCaptured(Group::lengthClockUnit))
        return hoursAndMinutes(SentenceParser::readNumber(match.captured(Group::lengthClockHours)),
                               match.captured(Group::lengthClockMinutes));
    if (match.hasCaptured(Group::lengthWholeWord)) {
        const double whole =
            words.wholeWords.value(DateWordTables::keyOf(match.captured(Group::lengthWholeWord)), 0);
        if (!(whole > 0)) return std::nullopt;
        return whole + half(Group::lengthWholeWordHalf, whole >= 60);
    }
    const std::optional<double> amount = lengthAmount(match, Group::lengthAmount, Group::lengthAmountWord,
                                                      Group::lengthAmountJoinedWord, words);
    if (!amount) return std::nullopt;
    const bool hours = SentenceParser::isHourUnit(text::lowercased(match.captured(Group::lengthUnit)));
    return *amount * (hours ? 60 : 1) + half(Group::lengthHalf, hours);
}

// Whether a length is written the way a clock time may be: its hours before an
// hour's own word ("20h30", "8 uur") or with a colon ("1:30 h").
bool readsAsClock(const RegexMatch& match) {
    using Group = QuickAddPatterns::LengthGroup;
    if (match.hasCaptured(Group::lengthClockUnit)) return true;
    const QString unit = DateWordTables::keyOf(match.captured(
        match.hasCaptured(Group::lengthHoursUnit) ? Group::lengthHoursUnit : Group::lengthUnit));
    const QStringList& suffixes = DateWordTables::shared().hourSuffixes;
    return !unit.isEmpty() && std::any_of(suffixes.begin(), suffixes.end(), [&](const QString& suffix) {
        return DateWordTables::keyOf(suffix) == unit;
    });
}

// Whether the length starts with one of the language's prepositions that
// also come before the clock time something is due at ("pour 20h30").
bool afterTimePreposition(const QString& text, const TextRange& range,
                          const DateWordTables::LengthWords& words) {
    for (const QString& preposition : words.timePrepositions) {
        const qsizetype end = range.start + preposition.size();
        if (end <= range.end &&
            QStringView(text)
                    .mid(range.start, preposition.size())
                    .compare(preposition, Qt::CaseInsensitive) == 0 &&
            (end == text.size() || !text.at(end).isLetterOrNumber()))
            return true;
    }
    return false;
}

// Whether the match holds minutes after its hours ("1h30", "1:30 h").
bool isHoursAndMinutes(const RegexMatch& match) {
    return match.hasCaptured(QuickAddPatterns::LengthGroup::lengthHoursUnit) ||
           match.hasCaptured(QuickAddPatterns::LengthGroup::lengthClockUnit);
}

// Words after which a number is a clock time or an offset, not a length
// ("à 15h", "de 10h", "in an hour").
const QStringList& wordsBeforeNoLength() {
    static const QStringList words = [] {
        const DateWordTables& tables = DateWordTables::shared();
        QStringList all =
            tables.timePrefixes + tables.offsetPrepositions + tables.rangeOpeners + tables.rangeJoiners;
        all.removeDuplicates();
        std::stable_sort(all.begin(), all.end(),
                         [](const QString& a, const QString& b) { return a.size() > b.size(); });
        return all;
    }();
    return words;
}

// The start of a range-joining particle of an unspaced script ("から",
// "부터") that stands, after white space, right before `position` and right
// after one of the date's words in `dateWords`; `position` when there is none.
qsizetype startOfParticleAfterDate(const QString& text, qsizetype position,
                                   const std::vector<TextRange>& dateWords) {
    qsizetype end = position;
    while (end > 0 && text.at(end - 1).isSpace()) --end;
    for (const QString& particle : DateWordTables::shared().rangeJoiners) {
        const qsizetype start = end - particle.size();
        if (particle.isEmpty() || start < 0 || !isUnspacedScript(codePointAt(particle, 0).value) ||
            QStringView(text).mid(start, particle.size()) != particle)
            continue;
        qsizetype dateEnd = start;
        while (dateEnd > 0 && text.at(dateEnd - 1).isSpace()) --dateEnd;
        if (std::any_of(dateWords.begin(), dateWords.end(),
                        [&](const TextRange& words) { return words.end == dateEnd; }))
            return start;
    }
    return position;
}

// Whether a length without its preposition stands right beside one of the
// date's words (with the word that leads into a date between them: "correr 1
// hora amanhã", "18 Uhr 2 Stunden", "løbe 1 time i morgen") or, with
// `orAtEnd`, ends the sentence. A length before any other word describes
// that word ("2 min noodles", "24 hours of Le Mans", "una hora de yoga") and
// is no length of the event.
bool besideDateOrAtEnd(const QString& text, const TextRange& range, const std::vector<TextRange>& dateWords,
                       bool orAtEnd) {
    const auto isGap = [](QChar character) { return character.isSpace() || character == u',' || character == u';'; };
    qsizetype after = range.end;
    while (after < text.size() && isGap(text.at(after))) ++after;
    if (after == text.size() && orAtEnd) return true;
    qsizetype before = range.start;
    while (before > 0 && isGap(text.at(before - 1))) --before;
    const QStringList& leadWords = DateWordTables::shared().leadWords;
    return std::any_of(dateWords.begin(), dateWords.end(), [&](const TextRange& words) {
        return words.end == before || words.start == after || startOfWordBefore(text, words.start, leadWords) == after;
    });
}

LengthsAfterPrepositions lengthsAfterPrepositions(const QString& text, const QuickAddPatterns& patterns) {
    LengthsAfterPrepositions found;
    const QList<DateWordTables::LengthWords>& languages = DateWordTables::shared().lengths;
    const int count =
        std::min<int>(patterns.count(List::lengthsIntroduced), static_cast<int>(languages.size()));
    for (int language = 0; language < count; ++language) {
        for (const RegexMatch& match : patterns.all(List::lengthsIntroduced, language, text)) {
            const TextRange range = rangeOf(match);
            const bool clockLike =
                readsAsClock(match) && afterTimePreposition(text, range, languages.at(language));
            (clockLike ? found.clockLike : found.lengths).push_back(range);
        }
    }
    return found;
}

}  // namespace

std::optional<SentenceParser::DateMatch> SentenceParser::matchRelativeOffset(
    const QString& text, Date now, const TimeZone& zone, const QuickAddPatterns& patterns) {
    // Groups of the word-first form: 1 amount, 2 unit. Of the amount-first
    // form: 1 amount, 2 a half before the unit, 3 unit, 4 a half after it,
    // 5 and 6 the minutes of a compound amount.
    bool amountFirst = false;
    std::optional<RegexMatch> match = patterns.first(Id::relativeOffset, text);
    if (!match) {
        match = patterns.first(Id::relativeOffsetAfter, text);
        amountFirst = true;
    }
    if (!match || match->groupCount() < 2 || match->range().end() > text.size()) return std::nullopt;
    std::optional<double> minutes;
    if (amountFirst) {
        minutes = cjkMinutes(*match);
    } else if (const std::optional<double> amount = offsetAmount(match->captured(1))) {
        minutes = *amount * (isHourUnit(text::lowercased(match->captured(2))) ? 60 : 1);
    }
    if (!minutes) return std::nullopt;
    // Minutes of elapsed time, added by the zone's calendar: across a clock
    // change "in 45 minutes" at 01:30 is 45 minutes later, whatever the wall
    // clock reads then.
    if (!std::isfinite(*minutes) || std::fabs(*minutes) > std::numeric_limits<int>::max()) return std::nullopt;
    const std::optional<Date> target =
        parseCalendar(zone).adding(CalendarComponent::Minute, static_cast<int>(std::llround(*minutes)), now);
    if (!target || !isReadableInstant(*target, zone)) return std::nullopt;
    // Cut to the minute on the instant itself: a wall time in the hour a
    // daylight-saving change repeats would read back as its first occurrence.
    const double unixSeconds = target->unixSeconds();
    const Date start = Date::fromUnixSeconds(std::floor(unixSeconds / 60) * 60);
    return DateMatch{rangeOf(*match), start, start.addingSeconds(kHourSeconds), false, {rangeOf(*match)}};
}

bool SentenceParser::mentionsAllDay(const QString& lowercased) {
    for (const QString& phrase : QuickAddWords::shared().allDayPhrases)
        if (containsPhrase(lowercased, phrase)) return true;
    return false;
}

SentenceParser::DurationMatch SentenceParser::matchDuration(const QString& text,
                                                            const QuickAddPatterns& patterns,
                                                            const DateMatch* date) {
    DurationMatch result;
    if (mentionsAllDay(text::lowercased(text))) result.isAllDay = true;
    // The words that gave the date do not give its length as well ("3시간
    // 후" is three hours from now, not a three-hour event).
    std::vector<TextRange> taken;
    if (date) taken = date->words;
    const bool timed = date && date->start && !date->isAllDay;
    const auto isFree = [&](const TextRange& range) {
        return std::none_of(taken.begin(), taken.end(),
                            [&](const TextRange& other) { return range.overlaps(other); });
    };
    const auto take = [&](const TextRange& range, std::optional<double> minutes) {
        if (!minutes || !(*minutes > 0) || !std::isfinite(*minutes) || !isFree(range)) return false;
        result.seconds = *minutes * 60;
        result.range = range;
        return true;
    };

    // Each language's lengths, the earliest in the sentence (the longer at one start).
    const QList<DateWordTables::LengthWords>& languages = DateWordTables::shared().lengths;
    const auto takeEarliestLength = [&](List list) {
        const bool bare = list == List::lengthsBare;
        std::optional<std::pair<TextRange, double>> earliest;
        const int count = std::min<int>(patterns.count(list), static_cast<int>(languages.size()));
        for (int language = 0; language < count; ++language) {
            for (const RegexMatch& match : patterns.all(list, language, text)) {
                const TextRange range = rangeOf(match);
                if (!isFree(range) || (earliest && (range.start > earliest->first.start ||
                                                    (range.start == earliest->first.start &&
                                                     range.end <= earliest->first.end))))
                    continue;
                // Hours and minutes without a preposition ("18h 1h30") are a
                // length only right beside the date; after a preposition that
                // also comes before a due time ("pour 20h30"), those that read
                // as a clock are a length only beside a clock time.
                const bool hoursAndMinutes = isHoursAndMinutes(match);
                if (bare && (startOfWordBefore(text, range.start, wordsBeforeNoLength()) != range.start ||
                             !besideDateOrAtEnd(text, range, taken, !hoursAndMinutes)))
                    continue;
                if (!bare && hoursAndMinutes && !timed && readsAsClock(match) &&
                    afterTimePreposition(text, range, languages.at(language)))
                    continue;
                if (const std::optional<double> minutes = lengthMinutes(match, languages.at(language)))
                    earliest = std::pair(range, *minutes);
            }
        }
        return earliest && take(earliest->first, earliest->second);
    };
    if (takeEarliestLength(List::lengthsIntroduced)) return result;

    // "2h meeting" names its meeting too; the length is the number and its unit.
    for (const RegexMatch& match : patterns.all(Id::durationBeforeMeeting, text)) {
        const std::optional<double> amount = readNumber(match.captured(1));
        if (!amount) continue;
        const double minutes = *amount * (isHourUnit(text::lowercased(match.captured(2))) ? 60 : 1);
        if (take(TextRange{match.range().start, match.range(2).end()}, minutes)) return result;
    }

    // Chinese numerals or "半" before a lone "分" are a word ("十分", "半分").
    // A particle between the clock time and the length goes with the length
    // ("7時から1時間", "7시부터 1시간": from seven, for an hour).
    for (const RegexMatch& match : patterns.all(Id::durationCjk, text)) {
        if (match.captured(3) == u"分" && !readNumber(match.captured(1))) continue;
        const TextRange range = rangeOf(match);
        const TextRange withParticle{startOfParticleAfterDate(text, range.start, taken), range.end};
        if (take(withParticle, cjkMinutes(match)) || take(range, cjkMinutes(match))) return result;
    }

    // A length without its preposition ("1 hora", "15 Minuten") is one only
    // beside the clock time it lasts from.
    if (date && !date->isAllDay && !result.isAllDay) takeEarliestLength(List::lengthsBare);
    return result;
}

}  // namespace orvu
