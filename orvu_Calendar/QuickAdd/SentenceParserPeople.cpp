// The people, place, calendar-tag and address extractors of the sentence
// parser. Every scan is linear in the sentence: words before a position are
// found by scanning back from it, and the anchored extensions search only
// the few characters they can take.

#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/QuickAdd/EmailAddressScanner.h"
#include "orvu_Calendar/QuickAdd/NameTagger.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"
#include "orvu_Calendar/QuickAdd/QuickAddWords.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {

namespace {

using Id = QuickAddPatterns::Id;
using TextRange = SentenceParser::TextRange;

constexpr qsizetype kPlaceWindow = 40;

bool isLineOrSpace(QChar character) {
    return text::isMember(character.unicode(), text::CharacterSet::WhitespacesAndNewlines);
}

TextRange rangeOf(const RegexMatch& match, int group) {
    const RegexMatch::Range range = match.range(group);
    return {range.start, range.end()};
}

bool mapsOnto(const RegexMatch& match, int group, const QString& text) {
    const RegexMatch::Range range = match.range(group);
    return range.isValid() && range.end() <= text.size();
}

QString textOf(const QString& text, const TextRange& range) {
    return text.mid(range.start, range.length());
}

// An anchored pattern ("^…") searched at `position`: only on the stretch it
// can take, so each search costs what it reads, not the rest of the sentence.
std::optional<RegexMatch> anchoredAt(const QuickAddPatterns& patterns, Id id, const QString& text,
                                     qsizetype position, qsizetype window) {
    return patterns.first(id, text.mid(position, window));
}

}  // namespace

void SentenceParser::ConsumedOffsets::add(const TextRange& range) {
    for (qsizetype at = std::max<qsizetype>(range.start, 0);
         at < std::min<qsizetype>(range.end, static_cast<qsizetype>(m_taken.size())); ++at)
        m_taken[static_cast<size_t>(at)] = true;
}

bool SentenceParser::ConsumedOffsets::intersects(const TextRange& range) const {
    for (qsizetype at = std::max<qsizetype>(range.start, 0);
         at < std::min<qsizetype>(range.end, static_cast<qsizetype>(m_taken.size())); ++at)
        if (m_taken[static_cast<size_t>(at)]) return true;
    return false;
}

QString SentenceParser::lastWordBefore(qsizetype position, const QString& text) {
    qsizetype end = std::min(position, text.size());
    while (end > 0 && isLineOrSpace(text.at(end - 1))) --end;
    qsizetype start = end;
    while (start > 0 && !isLineOrSpace(text.at(start - 1))) --start;
    return text::lowercased(text.mid(start, end - start));
}

SentenceParser::TextRange SentenceParser::extendNameWithInitial(TextRange range, const QString& text,
                                                               const QuickAddPatterns& patterns) {
    if (range.end >= text.size() || !text.at(range.end).isSpace()) return range;
    qsizetype spaces = range.end;
    while (spaces < text.size() && text.at(spaces).isSpace()) ++spaces;
    // White space, an upper-case letter, up to two more letters or marks, a
    // period, and the one character the look-ahead reads.
    const qsizetype window = spaces - range.end + 5;
    if (const std::optional<RegexMatch> match = anchoredAt(patterns, Id::nameInitial, text, range.end, window))
        range.end += match->range().end();
    return range;
}

SentenceParser::TextRange SentenceParser::extendCapitalizedWords(TextRange range, const QString& text,
                                                                const QuickAddPatterns& patterns) {
    const QuickAddWords& words = QuickAddWords::shared();
    for (int step = 0; step < 3; ++step) {
        if (range.end >= text.size()) break;
        qsizetype wordEnd = range.end + 1;
        while (wordEnd < text.size() &&
               (text.at(wordEnd).isLetter() || text.at(wordEnd).isMark() || text.at(wordEnd) == QLatin1Char('\'') ||
                text.at(wordEnd) == QChar(0x2019) || text.at(wordEnd).isSurrogate()))
            ++wordEnd;
        const std::optional<RegexMatch> match =
            anchoredAt(patterns, Id::capitalizedWord, text, range.end, wordEnd - range.end + 1);
        if (!match) break;
        const QString word = text::lowercased(text::trimmed(match->captured()));
        if (words.dateWords.contains(word) || words.nameExtensionStopWords.contains(word) ||
            words.placePrepositions.contains(word))
            break;
        range.end += match->range().end();
    }
    return range;
}

SentenceParser::TextRange SentenceParser::extendPlace(TextRange range, const QString& text,
                                                     const QuickAddPatterns& patterns) {
    const QuickAddWords& words = QuickAddWords::shared();
    const QString window = text.mid(range.end, kPlaceWindow);
    const bool listLike = window.contains(QLatin1Char(',')) || window.contains(QLatin1Char('/'));
    qsizetype firstNumber = -1;
    for (qsizetype at = 0; at < window.size() && firstNumber < 0; ++at)
        if (window.at(at).isNumber()) firstNumber = at;
    const QString lead = firstNumber >= 0 ? window.left(firstNumber) : QString();
    if (!listLike && text::trimmed(lead).isEmpty()) return extendCapitalizedWords(range, text, patterns);

    // Address mode: the run of letters, digits, spaces and address marks.
    qsizetype stop = range.end;
    while (stop < text.size()) {
        const QChar character = text.at(stop);
        if (character == QLatin1Char('\n') || character == QLatin1Char(';') || character == QLatin1Char('|') ||
            character == QLatin1Char('#'))
            break;
        const bool allowed = character.isLetterOrNumber() || character.isMark() || character.isSpace() ||
                             character.isSurrogate() || QStringView(u",/.-'\u2019").contains(character);
        if (!allowed) break;
        ++stop;
    }
    const QString run = text.mid(range.end, stop - range.end);
    std::optional<qsizetype> cut;
    if (const std::optional<RegexMatch> time = patterns.first(Id::addressTimeCut, run)) cut = time->range().start;
    for (const RegexMatch& letters : patterns.all(Id::letterRun, run)) {
        if (cut && letters.range().start >= *cut) break;
        const QString word = text::lowercased(letters.captured());
        if (words.dateOrRelativeWords.contains(word) || words.nameJoinWords.contains(word)) {
            cut = letters.range().start;
            break;
        }
    }
    if (!cut) return {range.start, stop};
    qsizetype end = range.end + *cut;
    while (end > range.end && text.at(end - 1).isSpace()) --end;
    return {range.start, end};
}

SentenceParser::TextRange SentenceParser::trimPlaceEnd(TextRange range, const QString& text) {
    const QuickAddWords& words = QuickAddWords::shared();
    while (true) {
        qsizetype end = range.end;
        while (end > range.start && text.at(end - 1).isSpace()) --end;
        qsizetype runStart = end;
        while (runStart > range.start && text.at(runStart - 1).isLetter()) --runStart;
        if (runStart == end) break;
        const QString run = text::lowercased(text.mid(runStart, end - runStart));
        if (!words.dateWords.contains(run) && !words.relativeDayWords.contains(run)) break;
        range.end = runStart;
        if (runStart == range.start) break;
    }
    while (range.end > range.start && text.at(range.end - 1).isSpace()) --range.end;
    return range;
}

SentenceParser::TaggedNames SentenceParser::tagNames(const QString& text, const NameTagger* tagger,
                                                     const QuickAddPatterns& patterns) {
    TaggedNames names;
    if (!tagger) return names;
    const QuickAddWords& words = QuickAddWords::shared();
    std::vector<TextRange> candidates;
    for (const NameToken& token : tagger->tag(text)) {
        if (token.location < 0 || token.length <= 0 || token.location + token.length > text.size()) continue;
        const TextRange range{token.location, token.location + token.length};
        if (token.kind == NameToken::Kind::personalName) {
            candidates.push_back(range);
            continue;
        }
        if (!words.placePrepositions.contains(lastWordBefore(range.start, text))) {
            candidates.push_back(range);
            continue;
        }
        if (names.placeRange) continue;
        const TextRange place = trimPlaceEnd(extendPlace(range, text, patterns), text);
        names.placeRange = place;
        names.placeText = text::trimmed(textOf(text, place));
    }
    for (const TextRange& candidate : candidates) names.people.push_back(extendNameWithInitial(candidate, text, patterns));
    return names;
}

std::optional<SentenceParser::PlaceMatch> SentenceParser::matchPlace(const QString& text,
                                                                     const QuickAddPatterns& patterns) {
    const QuickAddWords& words = QuickAddWords::shared();
    for (const RegexMatch& match : patterns.all(Id::place, text)) {
        const int group = match.hasCaptured(2) ? 2 : match.hasCaptured(3) ? 3 : 0;
        if (group == 0 || !mapsOnto(match, group, text)) continue;
        if (words.dateWords.contains(text::lowercased(text::trimmed(match.captured(group))))) continue;
        const TextRange range = trimPlaceEnd(extendPlace(rangeOf(match, group), text, patterns), text);
        const QString place = text::trimmed(textOf(text, range));
        // A name that was only day words ("at Tomorrow") leaves nothing to name a place.
        if (place.isEmpty() || words.dateWords.contains(text::lowercased(place))) continue;
        return PlaceMatch{range, place};
    }
    return std::nullopt;
}

void SentenceParser::dropAttendeesInside(const TextRange& range, std::vector<ParsedSpan>& spans, QStringList& names,
                                         const QString& text) {
    QStringList dropped;
    std::vector<ParsedSpan> kept;
    kept.reserve(spans.size());
    for (const ParsedSpan& span : spans) {
        const TextRange spanRange{span.range().lowerBound, span.range().upperBound};
        if (span.kind() == ParsedSpan::Kind::attendee && spanRange.overlaps(range))
            dropped.append(textOf(text, spanRange));
        else
            kept.push_back(span);
    }
    spans = std::move(kept);
    for (const QString& name : dropped) names.removeOne(name);
}

QString SentenceParser::russianNominative(const QString& name) {
    const std::pair<const char*, const char*> endings[] = {{"ой", "а"}, {"ей", "я"}, {"ою", "а"},
                                                           {"ею", "я"}, {"еем", "ей"}, {"ом", ""}};
    // After ж, ш, щ, ч and ц spelling writes е for о: "Сашей" is Саша's, not "Сашя"'s.
    const QString hushing = QString::fromUtf8("жшщчцЖШЩЧЦ");
    for (const auto& [ending, replacement] : endings) {
        const QString suffix = QString::fromUtf8(ending);
        if (!name.endsWith(suffix) || name.size() < suffix.size() + 2) continue;
        const QString stem = name.chopped(suffix.size());
        const bool softAfterHushing = suffix.startsWith(QChar(0x0435)) && suffix.size() == 2 &&
                                      hushing.contains(stem.back());
        return stem + (softAfterHushing ? QString::fromUtf8("а") : QString::fromUtf8(replacement));
    }
    return name;
}

std::vector<SentenceParser::GuestMatch> SentenceParser::matchAttendeeNames(const QString& text,
                                                                          const ConsumedOffsets& consumed,
                                                                          const QuickAddPatterns& patterns) {
    const QuickAddWords& words = QuickAddWords::shared();
    std::vector<GuestMatch> guests;
    for (const RegexMatch& match : patterns.all(Id::attendeeNames, text)) {
        if (!mapsOnto(match, 2, text) || words.dateWords.contains(text::lowercased(match.captured(2)))) continue;
        TextRange range = rangeOf(match, 2);
        if (match.hasCaptured(3) && mapsOnto(match, 3, text) &&
            !words.dateWords.contains(text::lowercased(match.captured(3))))
            range.end = match.range(3).end();
        if (consumed.intersects(range)) continue;
        QString name = textOf(text, range);
        const QString preposition = text::lowercased(match.captured(1));
        if (preposition == QString::fromUtf8("с") || preposition == QString::fromUtf8("со"))
            name = russianNominative(name);
        guests.push_back({range, name});
    }
    return guests;
}

std::optional<SentenceParser::CalendarTagMatch> SentenceParser::matchCalendarTag(const QString& text,
                                                                                 const QStringList& calendarNames,
                                                                                 const QuickAddPatterns& patterns) {
    const std::optional<RegexMatch> match = patterns.first(Id::calendarTag, text);
    if (!match || match->groupCount() < 1 || !mapsOnto(*match, 0, text)) return std::nullopt;
    const QString tag = match->captured(1);
    QString hint = tag;
    for (const QString& name : calendarNames) {
        if (text::containsFolded(name, tag)) {
            hint = name;
            break;
        }
    }
    return CalendarTagMatch{rangeOf(*match, 0), hint};
}

QStringList SentenceParser::matchEmailAddresses(const QString& text) {
    return scanEmailAddresses(text);
}

}  // namespace orvu
