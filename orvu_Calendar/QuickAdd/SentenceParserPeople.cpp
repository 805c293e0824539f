// The people, place, calendar-tag and address extractors of the sentence
// parser. Every scan is linear in the sentence: words before a position are
// found by scanning back from it, and the anchored extensions search only
// the few characters they can take.

#include <algorithm>

#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/QuickAdd/DateDetector/DateWordTables.h"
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

// Words of the date tables that end an address as the day words do: each
// language's relative days and the words before a clock time ("Casa Lucio
// mañana a las 14:00", "Starbucks um 15 Uhr"). Words that are common in
// addresses themselves ("de", "von", "the", "am") are left out.
const QSet<QString>& addressCutWords() {
    static const QSet<QString> words = [] {
        const DateWordTables& tables = DateWordTables::shared();
        QStringList candidates = tables.relativeDays.keys();
        for (const QString& word : tables.timePrefixes + tables.timedPrefixes + tables.rangeOpeners)
            candidates.append(DateWordTables::keyOf(word));
        QSet<QString> cut;
        const QSet<QString> addressWords = {QStringLiteral("de"),  QStringLiteral("von"),
                                            QStringLiteral("van"), QStringLiteral("the"),
                                            QStringLiteral("das"), QStringLiteral("am")};
        for (const QString& word : candidates)
            if (!word.contains(u' ') && !word.isEmpty() && word.front().isLetter() &&
                !addressWords.contains(word))
                cut.insert(word);
        return cut;
    }();
    return words;
}

// --- Names in scripts without letter case ---------------------------------

enum class Script { han, kana, hangul, arabic, latin, other };

Script scriptOf(QChar character) {
    // The prolonged sound mark and the middle dot belong to katakana words.
    if (character == QChar(0x30FC) || character == QChar(0x30FB)) return Script::kana;
    switch (character.script()) {
        case QChar::Script_Han:
            return Script::han;
        case QChar::Script_Katakana:
            return Script::kana;
        case QChar::Script_Hangul:
            return Script::hangul;
        case QChar::Script_Arabic:
            return character.isLetter() || character.isMark() ? Script::arabic : Script::other;
        case QChar::Script_Latin:
            return Script::latin;
        default:
            return Script::other;
    }
}

bool takenAt(const SentenceParser::ConsumedOffsets* consumed, qsizetype position) {
    return consumed && consumed->intersects({position, position + 1});
}

// A marker that stands where it may: not inside a longer word ("温和",
// "现在"), and for a marker written as its own word (Arabic), alone.
bool markerStands(const QString& text, qsizetype at, const QuickAddWords::Marker& marker) {
    const qsizetype end = at + marker.word.size();
    if (at > 0 && marker.notAfter.contains(text.at(at - 1))) return false;
    if (end < text.size() && marker.notBefore.contains(text.at(end))) return false;
    if (scriptOf(marker.word.at(0)) == Script::arabic)
        return (at == 0 || text.at(at - 1).isSpace()) && end < text.size() && text.at(end).isSpace();
    return true;
}

// The Chinese or Japanese run of a name or a place next to its marker:
// forward from `from` (a Chinese marker before it) or back from `from` (a
// Japanese particle after it). A Latin name runs over its letters.
SentenceParser::TextRange cjkRun(const QString& text, qsizetype from, bool forward, const QString& ends,
                                 const SentenceParser::ConsumedOffsets* consumed) {
    const auto belongs = [&](qsizetype at, Script first) {
        if (takenAt(consumed, at)) return false;
        const Script script = scriptOf(text.at(at));
        if (first == Script::latin) return script == Script::latin || text.at(at).isDigit();
        return script == Script::han || script == Script::kana;
    };
    if (forward) {
        if (from >= text.size()) return {from, from};
        const Script first = scriptOf(text.at(from));
        qsizetype end = from;
        while (end < text.size() && belongs(end, first) && !(end > from && ends.contains(text.at(end))))
            ++end;
        return {from, end};
    }
    if (from <= 0) return {from, from};
    const Script first = scriptOf(text.at(from - 1));
    qsizetype start = from;
    while (start > 0 && belongs(start - 1, first)) --start;
    return {start, from};
}

// The Korean or Arabic word that ends at `end` or starts at `start`.
SentenceParser::TextRange spacedWordBefore(const QString& text, qsizetype end) {
    qsizetype start = end;
    while (start > 0 && text.at(start - 1).isLetterOrNumber()) --start;
    return {start, end};
}

SentenceParser::TextRange spacedWordAfter(const QString& text, qsizetype start) {
    qsizetype end = start;
    while (end < text.size() && (text.at(end).isLetterOrNumber() || text.at(end).isMark())) ++end;
    return {start, end};
}

bool isScriptRun(const QString& text, const SentenceParser::TextRange& range, Script script) {
    if (range.isEmpty()) return false;
    for (qsizetype at = range.start; at < range.end; ++at)
        if (scriptOf(text.at(at)) != script) return false;
    return true;
}

struct UncasedFind {
    SentenceParser::TextRange range;
    SentenceParser::TextRange marker;
};

// Every name next to one of `markers`, in marker order; `guest` chooses the
// rules of a guest's name (honorifics, two Korean or Chinese syllables at least).
std::vector<UncasedFind> uncasedNames(const QString& text, const QList<QuickAddWords::Marker>& markers,
                                      bool guest, const SentenceParser::ConsumedOffsets* consumed) {
    const QuickAddWords& words = QuickAddWords::shared();
    std::vector<UncasedFind> found;
    for (const QuickAddWords::Marker& marker : markers) {
        const Script markerScript = scriptOf(marker.word.at(0));
        for (qsizetype at = text.indexOf(marker.word); at >= 0; at = text.indexOf(marker.word, at + 1)) {
            const qsizetype markerEnd = at + marker.word.size();
            if (!markerStands(text, at, marker) || (consumed && consumed->intersects({at, markerEnd})))
                continue;
            SentenceParser::TextRange name;
            SentenceParser::TextRange markerRange{at, markerEnd};
            if (markerScript == Script::han) {
                // "和张伟开会", "在星巴克喝咖啡"
                name = cjkRun(text, markerEnd, true, guest ? words.chineseNameEnds : words.chinesePlaceEnds,
                              consumed);
                const bool latin = !name.isEmpty() && scriptOf(text.at(name.start)) == Script::latin;
                if (latin   ? !text.at(name.start).isUpper()
                    : guest ? name.length() < 2 || name.length() > 3
                            : name.length() > 12)
                    continue;
            } else if (markerScript == Script::arabic) {
                // "مع أحمد", "في مطعم النخيل"
                const qsizetype start = markerEnd + 1;
                name = spacedWordAfter(text, start);
                if (!isScriptRun(text, name, Script::arabic) || takenAt(consumed, name.start)) continue;
                const QString first = textOf(text, name);
                if (words.arabicPlaceEnds.contains(first) || words.dateOrRelativeWords.contains(first))
                    continue;
                if (guest) {
                    if (first.startsWith(QString::fromUtf8("ال")) || name.length() < 2) continue;
                } else {
                    // A place runs over up to three words ("في دبي مول").
                    for (int more = 0; more < 2; ++more) {
                        if (name.end + 1 >= text.size() || text.at(name.end) != QLatin1Char(' ')) break;
                        const SentenceParser::TextRange next = spacedWordAfter(text, name.end + 1);
                        const QString word = textOf(text, next);
                        if (!isScriptRun(text, next, Script::arabic) ||
                            (consumed && consumed->intersects(next)) ||
                            words.arabicPlaceEnds.contains(word) || words.dateOrRelativeWords.contains(word))
                            break;
                        name.end = next.end;
                    }
                }
            } else if (markerScript == Script::hangul) {
                // "수진이랑", "스타벅스에서": the marker ends a word.
                if (markerEnd < text.size() && text.at(markerEnd).isLetterOrNumber()) continue;
                name = spacedWordBefore(text, at);
                if (guest) {
                    for (const QString& title : words.honorifics) {
                        if (name.length() > title.size() && textOf(text, name).endsWith(title)) {
                            markerRange.start = name.end - title.size();
                            name.end -= title.size();
                            break;
                        }
                    }
                }
                if (!isScriptRun(text, name, Script::hangul) || name.length() < (guest ? 2 : 1)) continue;
            } else {
                // Japanese: "田中さんと", "渋谷で".
                qsizetype end = at;
                bool titled = false;
                if (guest) {
                    for (const QString& title : words.honorifics) {
                        if (end >= title.size() && text.mid(end - title.size(), title.size()) == title &&
                            end - title.size() > 0 &&
                            scriptOf(text.at(end - title.size() - 1)) != Script::other) {
                            end -= title.size();
                            titled = true;
                            break;
                        }
                    }
                }
                name = cjkRun(text, end, false, QString(), consumed);
                markerRange.start = name.end;
                const bool kana = !name.isEmpty() && scriptOf(text.at(name.start)) == Script::kana;
                if (name.isEmpty() || (guest && !titled && name.length() < 2) || (kana && name.length() < 2))
                    continue;
            }
            const QString written = textOf(text, name);
            if (name.isEmpty() || (guest ? words.notGuests : words.notPlaces).contains(written)) continue;
            if (consumed && consumed->intersects(name)) continue;
            const bool overlaps = std::any_of(found.begin(), found.end(), [&](const UncasedFind& earlier) {
                return earlier.range.overlaps(name) || earlier.marker.overlaps(name);
            });
            if (!overlaps) found.push_back({name, markerRange});
        }
    }
    return found;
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
    // The capitalised word that starts one space or tab after `from`, if any.
    const auto capitalizedAt = [&](qsizetype from) -> std::optional<qsizetype> {
        if (from >= text.size()) return std::nullopt;
        qsizetype wordEnd = from + 1;
        while (wordEnd < text.size() && (text.at(wordEnd).isLetter() || text.at(wordEnd).isMark() ||
                                         text.at(wordEnd) == QLatin1Char('\'') ||
                                         text.at(wordEnd) == QChar(0x2019) || text.at(wordEnd).isSurrogate()))
            ++wordEnd;
        const std::optional<RegexMatch> match =
            anchoredAt(patterns, Id::capitalizedWord, text, from, wordEnd - from + 1);
        if (!match) return std::nullopt;
        const QString word = text::lowercased(text::trimmed(match->captured()));
        if (words.dateWords.contains(word) || words.nameExtensionStopWords.contains(word) ||
            words.placePrepositions.contains(word))
            return std::nullopt;
        return from + match->range().end();
    };
    for (int step = 0; step < 3; ++step) {
        if (const std::optional<qsizetype> end = capitalizedAt(range.end)) {
            range.end = *end;
            continue;
        }
        // A name joined by a lower-case particle ("Café de Flore", "Fogo de
        // Chão", "Puerta del Sol") goes on when a capitalised word follows.
        qsizetype at = range.end;
        bool joined = false;
        for (int particle = 0; particle < 2 && !joined; ++particle) {
            if (at >= text.size() || (text.at(at) != QLatin1Char(' ') && text.at(at) != QLatin1Char('\t')))
                break;
            qsizetype wordEnd = at + 1;
            while (wordEnd < text.size() && text.at(wordEnd).isLower()) ++wordEnd;
            if (!words.nameParticles.contains(text.mid(at + 1, wordEnd - at - 1))) break;
            at = wordEnd;
            if (const std::optional<qsizetype> end = capitalizedAt(at)) {
                range.end = *end;
                joined = true;
            }
        }
        if (!joined) break;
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
        if (words.dateOrRelativeWords.contains(word) || words.nameJoinWords.contains(word) ||
            addressCutWords().contains(word)) {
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
                                                                     const QuickAddPatterns& patterns,
                                                                     const ConsumedOffsets* consumed) {
    const QuickAddWords& words = QuickAddWords::shared();
    for (const RegexMatch& match : patterns.all(Id::place, text)) {
        const int group = match.hasCaptured(2) ? 2 : match.hasCaptured(3) ? 3 : 0;
        if (group == 0 || !mapsOnto(match, group, text)) continue;
        if (words.dateWords.contains(text::lowercased(text::trimmed(match.captured(group))))) continue;
        const TextRange name = rangeOf(match, group);
        const TextRange marker{match.range().start, name.start};
        // "com a Bia", "con la Sara": the article of a guest's name, not a place's preposition.
        if (group == 2 && words.guestPrepositions.contains(lastWordBefore(match.range().start, text)))
            continue;
        TextRange range;
        const Script script = scriptOf(text.at(name.start));
        if (group == 3 && (script == Script::hangul || script == Script::arabic)) {
            // "@잠실 풋살장", "@ملعب الأمير فيصل": words of the same script follow.
            range = name;
            for (int more = 0; more < 3; ++more) {
                if (range.end + 1 >= text.size() || text.at(range.end) != QLatin1Char(' ')) break;
                const TextRange next = spacedWordAfter(text, range.end + 1);
                bool sameScript = false;
                for (qsizetype at = next.start; at < next.end; ++at)
                    sameScript |= scriptOf(text.at(at)) == script;
                const QString word = text::lowercased(textOf(text, next));
                if (!sameScript || (consumed && consumed->intersects(next)) ||
                    words.dateOrRelativeWords.contains(word) || words.arabicPlaceEnds.contains(word))
                    break;
                range.end = next.end;
            }
        } else if (group == 3 && script != Script::latin && !text.at(name.start).isUpper()) {
            range = name;  // "@朝阳公园": Chinese and Japanese end at the space
        } else {
            range = trimPlaceEnd(extendPlace(name, text, patterns), text);
        }
        const QString place = text::trimmed(textOf(text, range));
        // A name that was only day words ("at Tomorrow") leaves nothing to name a place.
        if (place.isEmpty() || words.dateWords.contains(text::lowercased(place))) continue;
        return PlaceMatch{range, place, marker};
    }
    const std::vector<UncasedFind> places = uncasedNames(text, words.placeMarkers, false, consumed);
    const auto first = std::min_element(
        places.begin(), places.end(),
        [](const UncasedFind& a, const UncasedFind& b) { return a.range.start < b.range.start; });
    if (first == places.end()) return std::nullopt;
    return PlaceMatch{first->range, textOf(text, first->range), first->marker};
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
        guests.push_back({range, name, {match.range(1).start, match.range(2).start}});
    }
    for (const UncasedFind& found : uncasedNames(text, words.guestMarkers, true, &consumed))
        guests.push_back({found.range, textOf(text, found.range), found.marker});
    std::stable_sort(guests.begin(), guests.end(),
                     [](const GuestMatch& a, const GuestMatch& b) { return a.range.start < b.range.start; });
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
