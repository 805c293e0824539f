#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <vector>

#include "OrvuCore/Event/PartialDraft.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

class DateDetector;
class NameTagger;
class QuickAddPatterns;
struct DetectedDate;

// Everything one parse reads besides the sentence. A plain value; the
// pointers are borrowed for the call and may be shared between threads
// (tables, detector and tagger snapshot are immutable).
struct SentenceParseContext {
    Date now;                     // the reference instant "tomorrow" counts from
    TimeZone zone = TimeZone::utc();
    QStringList calendarNames;    // the user's calendars, for "#tag"
    QString userFirstName;        // handed to the title builder ("Me" when empty)
    bool demoActive = false;      // demo mode shows a fixed date...
    Date currentMoment;           // ...while the detector reads relative words against this one
    const QuickAddPatterns* patterns = nullptr;  // the compiled tables; required
    const DateDetector* detector = nullptr;      // none: keyword and offset forms only
    const NameTagger* tagger = nullptr;          // none: no tagged names
};

// Turns one typed sentence into a quick-add draft. A pure function of its
// arguments: any thread, no state between calls.
//
// Positions are UTF-16 offsets of the sentence as given (not trimmed). Every
// search runs under the patterns' time limit; a search cut by the limit finds
// nothing and the parse goes on.
class SentenceParser {
public:
    // PartialDraft::empty() for a sentence of only white space; otherwise a
    // final draft with the spans (UTF-16 ranges of `text` as given) it read.
    static PartialDraft parse(const QString& text, const SentenceParseContext& context);

    // A half-open range of UTF-16 offsets.
    struct TextRange {
        qsizetype start = 0;
        qsizetype end = 0;
        qsizetype length() const { return end - start; }
        bool isEmpty() const { return end <= start; }
        bool overlaps(const TextRange& other) const {
            return !isEmpty() && !other.isEmpty() && start < other.end && other.start < end;
        }
        bool operator==(const TextRange&) const = default;
    };

    // --- Dates: keyword days, times of day and ranges ---------------------

    // What a date stage found. `range` may be absent while the dates are present.
    // `words` are the stretches whose words gave the day and the time: the
    // day and the clock time of "5pm meeting tomorrow" but not "meeting".
    struct DateMatch {
        std::optional<TextRange> range;
        std::optional<Date> start;
        std::optional<Date> end;
        bool isAllDay = false;
        std::vector<TextRange> words;
        bool operator==(const DateMatch&) const = default;
    };
    struct TimeOfDayMatch {
        enum class Kind { clock, timeRange };
        qsizetype location = 0;
        qsizetype length = 0;
        int hour = 0;
        int minute = 0;
        Kind kind = Kind::clock;
        bool operator==(const TimeOfDayMatch&) const = default;
    };
    struct TimeRangeMatch {
        Date start;
        Date end;
        TextRange range;  // the words of the range ("9-10pm")
        bool operator==(const TimeRangeMatch&) const = default;
    };

    // "tomorrow", "in 3 days", "this weekend", "next week", weekday names,
    // "march 3", "3/10", with a time of day anywhere in the sentence.
    static std::optional<DateMatch> matchKeywordDate(const QString& text, Date now, const TimeZone& zone,
                                                     const QuickAddPatterns& patterns);
    static std::optional<TimeOfDayMatch> matchTimeOfDay(const QString& text, const QuickAddPatterns& patterns);
    // "9-10pm" on the calendar day of `day`. One marker serves a side without
    // one unless that would put the start after the end ("11-1pm" is 11:00 to
    // 13:00); a marker beside an hour 13 to 23 is ignored ("13-15pm").
    static std::optional<TimeRangeMatch> matchTimeRange(const QString& text, Date day, const TimeZone& zone,
                                                        const QuickAddPatterns& patterns);

    // --- Dates: the detector stage, offsets and durations ------------------

    struct DurationMatch {
        std::optional<bool> isAllDay;   // true when an all-day phrase occurs
        std::optional<double> seconds;  // "for 2 hours", "2h meeting", "30分", "pendant une heure et demie"
        // The words that gave `seconds`: the amount and the unit with the
        // half after them, or the hours and the minutes with their units,
        // and the preposition before them ("for an hour and a half", "pendant
        // 1 h 30"), or the word that is a length ("полчаса").
        std::optional<TextRange> range;
        bool operator==(const DurationMatch&) const = default;
    };
    struct DateStageInputs {
        Date now;
        TimeZone zone = TimeZone::utc();
        const DateDetector* detector = nullptr;
        bool demoActive = false;
        Date currentMoment;
    };

    // The keyword stage, then the detector's first match corrected for an
    // explicit time, today's weekday and a time in the past, then "in 20
    // minutes" and its kin. The words of an all-day phrase name no day
    // ("طوال اليوم" is all day, not today), nor do those of a length after
    // its preposition ("pendant 1h30", "for 1:30 h"); a length that reads
    // as a clock after a preposition that also comes before a due time
    // ("pour 20h30") names none only when the rest of the sentence gives a
    // clock time. The words of such a length are never among the match's
    // `words`. A reading whose start or end leaves the years 1 to 9999 in
    // `zone`, or ends before it starts, is no match.
    static std::optional<DateMatch> matchDate(const QString& text, const DateStageInputs& inputs,
                                              const QuickAddPatterns& patterns);
    static std::optional<DateMatch> matchDateStages(const QString& text, const DateStageInputs& inputs,
                                                    const QuickAddPatterns& patterns);
    // The length of the event, from the first of these that the sentence
    // holds outside the `words` of `date`: a length after its preposition in
    // one language's words ("for 30 minutes", "für anderthalb Stunden", "на
    // полтора часа", "pendant 1h30", "für 1 Std. 30 Min.", "for 1:30 h"), a
    // number and unit before a meeting word ("2h meeting"), a Chinese,
    // Japanese or Korean length ("一个半小时", "15분", "1.5小时"), and,
    // beside a date with a clock time and no all-day phrase, a length
    // without a preposition that follows no time or offset word ("1 hora",
    // "18h 1h30", not "à 15h" or "in an hour"). Hours and minutes without a
    // preposition count only right beside the date; those that read as a
    // clock after a preposition that also comes before a due time ("pour
    // 20h30") only with a date that has a clock time. Where one form occurs
    // more than once, the earliest counts.
    static DurationMatch matchDuration(const QString& text, const QuickAddPatterns& patterns,
                                       const DateMatch* date = nullptr);
    // The sentence with its all-day phrases blanked out, offsets kept.
    static QString withoutAllDayPhrases(const QString& text);
    static std::optional<DateMatch> matchRelativeOffset(const QString& text, Date now, const TimeZone& zone,
                                                        const QuickAddPatterns& patterns);
    // Whether the detector's match names a clock time ("5pm", "o 9", "9時").
    // A match outside the sentence counts as timed.
    static bool hasExplicitTime(const DetectedDate& match, const QString& sentence);
    static bool hasExplicitTime(const DetectedDate& match, const QString& sentence,
                                const QuickAddPatterns& patterns);
    static bool mentionsTodaysWeekday(const QString& text, Date now, const TimeZone& zone,
                                      const QuickAddPatterns& patterns);
    // Demo mode: the detector read relative words against the real moment;
    // moves its date by the days between that moment and the demo's `now`.
    static Date rebaseDetectedDate(Date detected, const QString& matchedText, Date now, Date currentMoment,
                                   const TimeZone& zone);
    // Whether `date` reads back as a wall time of the years 1 to 9999 in `zone`.
    static bool isReadableInstant(Date date, const TimeZone& zone);
    // Digits of any script ("٣", "３") read as a decimal number.
    static std::optional<double> readNumber(const QString& digits);
    static bool isHourUnit(const QString& lowercasedUnit);

    // --- People, places, calendar tags, addresses --------------------------

    struct TaggedNames {
        std::vector<TextRange> people;
        std::optional<TextRange> placeRange;
        QString placeText;
    };
    // `marker` is the word that introduced the place or the guest ("en el",
    // "@", "で", "和"), empty when none was read.
    struct PlaceMatch {
        TextRange range;
        QString text;
        TextRange marker;
    };
    struct GuestMatch {
        TextRange range;
        QString name;
        TextRange marker;
    };
    struct CalendarTagMatch {
        TextRange range;  // the whole tag with its "#"
        QString hint;
    };
    // UTF-16 offsets of the sentence that an accepted span has taken.
    class ConsumedOffsets {
    public:
        explicit ConsumedOffsets(qsizetype textLength) : m_taken(static_cast<size_t>(textLength), false) {}
        void add(const TextRange& range);
        bool intersects(const TextRange& range) const;

    private:
        std::vector<bool> m_taken;
    };

    static TaggedNames tagNames(const QString& text, const NameTagger* tagger, const QuickAddPatterns& patterns);
    // The first place the pattern gives, else one in a script without letter
    // case by its marker ("在星巴克", "渋谷で", "스타벅스에서", "في ستاربكس");
    // those never take `consumed` offsets (the date's words).
    static std::optional<PlaceMatch> matchPlace(const QString& text, const QuickAddPatterns& patterns,
                                                const ConsumedOffsets* consumed = nullptr);
    static TextRange extendPlace(TextRange range, const QString& text, const QuickAddPatterns& patterns);
    static TextRange trimPlaceEnd(TextRange range, const QString& text);
    static TextRange extendCapitalizedWords(TextRange range, const QString& text, const QuickAddPatterns& patterns);
    static TextRange extendNameWithInitial(TextRange range, const QString& text, const QuickAddPatterns& patterns);
    // The lowercased word that ends before `position`, scanning back from it.
    static QString lastWordBefore(qsizetype position, const QString& text);
    static void dropAttendeesInside(const TextRange& range, std::vector<ParsedSpan>& spans, QStringList& names,
                                    const QString& text);
    // The guests the pattern gives and those in a script without letter case
    // found by their marker ("和张伟", "田中さんと", "민수랑", "مع أحمد"), in
    // sentence order.
    static std::vector<GuestMatch> matchAttendeeNames(const QString& text, const ConsumedOffsets& consumed,
                                                      const QuickAddPatterns& patterns);
    static QString russianNominative(const QString& name);
    // "#work": the first calendar whose name contains the tag (folded text);
    // else the tag as typed.
    static std::optional<CalendarTagMatch> matchCalendarTag(const QString& text, const QStringList& calendarNames,
                                                            const QuickAddPatterns& patterns);
    static QStringList matchEmailAddresses(const QString& text);

    // --- Assembly ------------------------------------------------------------

    // Whether the lowercased sentence turns a video meeting down.
    static bool mentionsMeetOptOut(const QString& lowercased);
    // Whether the lowercased sentence asks for a video meeting by word.
    static bool mentionsOnlineMeeting(const QString& lowercased);
    // Whether the lowercased sentence holds an all-day phrase.
    static bool mentionsAllDay(const QString& lowercased);
};

// True when the text is present and not only white space and line breaks.
bool isNonBlank(const std::optional<QString>& text);

}  // namespace orvu
