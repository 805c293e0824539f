#include "orvu_Calendar/QuickAdd/SentenceParser.h"

#include <algorithm>

#include "OrvuCore/Event/EventDraft.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/QuickAdd/DateDetector/DateWordTables.h"
#include "orvu_Calendar/QuickAdd/EventTitleSuggestion.h"
#include "orvu_Calendar/QuickAdd/PhraseSearch.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"
#include "orvu_Calendar/QuickAdd/QuickAddWords.h"

namespace orvu {

namespace {

using List = QuickAddPatterns::List;
using TextRange = SentenceParser::TextRange;

ParsedSpan spanOf(const TextRange& range, ParsedSpan::Kind kind) {
    return ParsedSpan(ParsedSpan::Range(range.start, std::max(range.start, range.end)), kind);
}

TextRange rangeOf(const ParsedSpan& span) {
    return {span.range().lowerBound, span.range().upperBound};
}

// Whether the code point is part of a word of a script written with spaces.
bool isSpacedWordPart(char32_t codePoint) {
    return codePoint != 0 && (QChar::isLetterOrNumber(codePoint) || QChar::isMark(codePoint)) &&
           !isUnspacedScript(codePoint);
}

// Whether `joiner` makes one word of the characters around it: an apostrophe
// between letters ("mezz'ora", "d'une"), a decimal or clock separator
// between digits ("1,5", "7.30").
bool joinsWord(char32_t before, char32_t joiner, char32_t after) {
    if (joiner == u'\'' || joiner == u'\u2019') return QChar::isLetter(before) && QChar::isLetter(after);
    if (joiner == u'.' || joiner == u',' || joiner == u':')
        return QChar::isDigit(before) && QChar::isDigit(after);
    return false;
}

int unitsOf(char32_t codePoint) {
    return QChar::requiresSurrogates(codePoint) ? 2 : 1;
}

// `range` widened to the whole words it touches, so that no word is cut
// inside ("for 30 minute|s", "Minute|n"). Words of Chinese, Japanese and
// Korean script run into their neighbours and are never widened.
TextRange wholeWords(TextRange range, const QString& text) {
    if (range.isEmpty()) return range;
    while (range.start > 0) {
        const char32_t inside = codePointAt(text, range.start).value;
        const char32_t before = codePointBefore(text, range.start);
        const qsizetype joinerAt = range.start - unitsOf(before);
        const char32_t beyond = codePointBefore(text, joinerAt);
        if (isSpacedWordPart(before) && isSpacedWordPart(inside))
            range.start = joinerAt;
        else if (isSpacedWordPart(inside) && joinsWord(beyond, before, inside))
            range.start = joinerAt - unitsOf(beyond);
        else
            break;
    }
    while (range.end < text.size()) {
        const char32_t inside = codePointBefore(text, range.end);
        const CodePoint after = codePointAt(text, range.end);
        const CodePoint beyond = codePointAt(text, range.end + after.units);
        if (isSpacedWordPart(inside) && isSpacedWordPart(after.value))
            range.end += after.units;
        else if (isSpacedWordPart(inside) && joinsWord(inside, after.value, beyond.value))
            range.end += after.units + beyond.units;
        else
            break;
    }
    return range;
}

// The sentence the title is made from: the words the parse turned into the
// draft's date, time, length, place and calendar, and the words that
// introduced them ("el jueves", "de 10 a 13", "en 45 minutos", "en el
// Botín", "#trabajo", "和", "さんと"), blanked out as whole words. The blanks
// keep every other word where it was, so the title's own cleaning reads the
// rest as before.
class TitleText {
public:
    explicit TitleText(const QString& text) : m_text(text), m_blanked(text) {}

    void blank(TextRange range) {
        range.start = std::clamp<qsizetype>(range.start, 0, m_text.size());
        range.end = std::clamp<qsizetype>(range.end, range.start, m_text.size());
        range = wholeWords(range, m_text);
        for (qsizetype at = range.start; at < range.end; ++at) m_blanked[at] = u' ';
    }
    // A date's words with the word before them that goes with a date ("am
    // Freitag", "on Friday") and a Japanese or Korean particle after them
    // ("木曜日に", "금요일에").
    void blankDate(TextRange range) {
        const DateWordTables& tables = DateWordTables::shared();
        range.start = startOfWordBefore(m_text, range.start, tables.leadWords);
        range = wholeWords(range, m_text);
        for (const QString& particle : tables.trailingParticles) {
            if (QStringView(m_text).mid(range.end, particle.size()) == particle) {
                range.end += particle.size();
                break;
            }
        }
        blank(range);
    }
    // A place with the preposition and article before it.
    void blankPlace(TextRange range, TextRange marker) {
        if (marker.isEmpty()) {
            const QuickAddWords& words = QuickAddWords::shared();
            const QStringList articles = words.placeArticles;
            range.start = startOfWordBefore(m_text, range.start, articles);
            const QStringList prepositions(words.placePrepositions.begin(), words.placePrepositions.end());
            range.start = startOfWordBefore(m_text, range.start, prepositions);
        }
        blank(range);
        blank(marker);
    }
    const QString& text() const { return m_blanked; }

private:
    QString m_text;
    QString m_blanked;
};

}  // namespace

bool SentenceParser::mentionsMeetOptOut(const QString& lowercased) {
    for (const QString& phrase : QuickAddWords::shared().meetOptOutPhrases)
        if (lowercased.contains(phrase)) return true;
    return false;
}

bool SentenceParser::mentionsOnlineMeeting(const QString& lowercased) {
    for (const QString& word : QuickAddWords::shared().onlineMeetingWords)
        if (containsPhrase(lowercased, word)) return true;
    return false;
}

PartialDraft SentenceParser::parse(const QString& text, const SentenceParseContext& context) {
    if (text::trimmed(text).isEmpty()) return PartialDraft::empty();
    const QuickAddPatterns& patterns = context.patterns ? *context.patterns : QuickAddPatterns::shared();

    ConsumedOffsets consumed(text.size());
    std::vector<ParsedSpan> spans;
    QStringList attendeeNames;
    std::optional<QString> location;
    const auto accept = [&](const TextRange& range, ParsedSpan::Kind kind) {
        spans.push_back(spanOf(range, kind));
        consumed.add(range);
    };

    // Dates.
    const DateStageInputs dateInputs{context.now, context.zone, context.detector, context.demoActive,
                                     context.currentMoment};
    const std::optional<DateMatch> date = matchDate(text, dateInputs, patterns);
    std::optional<Date> start = date ? date->start : std::nullopt;
    std::optional<Date> end = date ? date->end : std::nullopt;
    const bool dateIsAllDay = date && date->isAllDay;
    if (date && date->range) accept(*date->range, ParsedSpan::Kind::date);

    // Tagged names, then the place.
    const TaggedNames tagged = tagNames(text, context.tagger, patterns);
    for (const TextRange& person : tagged.people) {
        accept(person, ParsedSpan::Kind::attendee);
        attendeeNames.append(text.mid(person.start, person.length()));
    }
    TextRange placeMarker;
    if (tagged.placeRange) {
        accept(*tagged.placeRange, ParsedSpan::Kind::location);
        location = tagged.placeText;
    } else if (const std::optional<PlaceMatch> place = matchPlace(text, patterns, &consumed)) {
        dropAttendeesInside(place->range, spans, attendeeNames, text);
        const bool overlapsOther = std::any_of(spans.begin(), spans.end(), [&](const ParsedSpan& span) {
            return rangeOf(span).overlaps(place->range);
        });
        if (!overlapsOther) {
            accept(place->range, ParsedSpan::Kind::location);
            location = place->text;
            placeMarker = place->marker;
        }
    }
    const auto firstLocation = std::find_if(spans.begin(), spans.end(), [](const ParsedSpan& span) {
        return span.kind() == ParsedSpan::Kind::location;
    });
    if (firstLocation != spans.end()) {
        const TextRange placeRange = rangeOf(*firstLocation);
        dropAttendeesInside(placeRange, spans, attendeeNames, text);
    }

    // Named guests.
    std::vector<TextRange> guestMarkers;
    for (const GuestMatch& guest : matchAttendeeNames(text, consumed, patterns)) {
        if (consumed.intersects(guest.range)) continue;
        accept(guest.range, ParsedSpan::Kind::attendee);
        if (!attendeeNames.contains(guest.name)) attendeeNames.append(guest.name);
        guestMarkers.push_back(guest.marker);
    }

    // All day, duration, time range.
    const DurationMatch duration = matchDuration(text, patterns, date ? &*date : nullptr);
    const bool isAllDay = duration.isAllDay.value_or(false) || dateIsAllDay;
    TitleText titleText(duration.isAllDay.value_or(false) ? withoutAllDayPhrases(text) : text);
    if (date)
        for (const TextRange& words : date->words) titleText.blankDate(words);
    // A length that would end the event past what a date can say is no length.
    if (duration.seconds && start) {
        const Date lengthened = start->addingSeconds(*duration.seconds);
        if (!(lengthened < *start) && isReadableInstant(lengthened, context.zone)) {
            end = lengthened;
            titleText.blank(*duration.range);
        }
    }
    if (!isAllDay && start) {
        if (const std::optional<TimeRangeMatch> range = matchTimeRange(text, *start, context.zone, patterns)) {
            start = range->start;
            end = range->end;
            titleText.blankDate(range->range);
        }
    }
    for (const ParsedSpan& span : spans)
        if (span.kind() == ParsedSpan::Kind::location) titleText.blankPlace(rangeOf(span), placeMarker);
    for (const TextRange& marker : guestMarkers) titleText.blank(marker);

    // Calendar tag and addresses.
    std::optional<QString> calendarHint;
    if (const std::optional<CalendarTagMatch> tag = matchCalendarTag(text, context.calendarNames, patterns)) {
        accept(tag->range, ParsedSpan::Kind::calendar);
        calendarHint = tag->hint;
        titleText.blank(tag->range);
    }
    const QStringList attendeeEmails = matchEmailAddresses(text);
    const QString lowercased = text::lowercased(text);
    const QStringList relations = relationsMentioned(lowercased, patterns);

    // Conference keywords and the meeting wish.
    for (int index = 0; index < patterns.count(List::conferenceKeywords); ++index) {
        const std::optional<RegexMatch> match = patterns.first(List::conferenceKeywords, index, text);
        if (!match) continue;
        const TextRange range{match->range().start, match->range().end()};
        if (!consumed.intersects(range)) accept(range, ParsedSpan::Kind::conference);
    }
    const bool hasConference = std::any_of(spans.begin(), spans.end(), [](const ParsedSpan& span) {
        return span.kind() == ParsedSpan::Kind::conference;
    });
    const bool requestsMeet =
        (hasConference || mentionsOnlineMeeting(lowercased)) && !mentionsMeetOptOut(lowercased);

    const QString title = suggestedEventTitle(titleText.text(), attendeeNames, relations,
                                              mentionsFocusTime(lowercased), context.userFirstName, patterns);
    QString startISO;
    QString endISO;
    if (start) {
        startISO = EventDraft::isoFormatter().string(*start);
        endISO = EventDraft::isoFormatter().string(end.value_or(*start));
    }
    EventDraft draft(title, startISO, endISO, isAllDay, location, attendeeEmails, attendeeNames, relations,
                     calendarHint, requestsMeet);
    return PartialDraft(std::move(draft), std::move(spans), true);
}

bool isNonBlank(const std::optional<QString>& text) {
    return text && !text::trimmed(*text).isEmpty();
}

}  // namespace orvu
