/*
 * Two kinds of text are requested from the model here, a one-sentence summary of an event
 * description and a rewritten free-slot message, and neither is returned before it passes checks.
 * descriptionTLDR prepares a summary without the model first and falls back on it.
 * rewriteAvailability has no such fallback: it derives the permitted time texts from the slots,
 * sends the list, and passes the answer through cleanRewrite and then isFaithfulRewrite. That
 * order matters, because the check must see the text that will be returned.
 */
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMRewriter.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <algorithm>

#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"
#include "OrvuFoundation/Text/RegularExpression.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/ModelAnswerText.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

namespace {

using model_answer::containsLetter;
using model_answer::trimmedOf;

// These limits count graphemes, so an accented letter or an emoji counts once. A trimmed
// description of 180 is not sent to the model; one of 181 is.
constexpr qsizetype kShortestModelInput = 181;
constexpr qsizetype kShortestRewrite = 20;
constexpr qsizetype kLongestRewrite = 1500;
constexpr qsizetype kRewriteSlack = 80;

// The test uses the Unicode category, so decimal digits of other scripts count as well as 0 to 9.
// Going through UCS-4 keeps characters outside the basic plane whole.
bool containsDigit(const QString& text) {
    for (const char32_t c : text.toUcs4())
        if (QChar::category(c) == QChar::Number_DecimalDigit) return true;
    return false;
}

// The model's summary of `plain`, checked, or none.
QCoro::Task<std::optional<QString>> modelSummary(FMModelAccess access, QString plain,
                                                 CancellationToken cancellation) {
    const QString trimmed = text::trimmed(plain);
    if (text::graphemeCount(trimmed) < kShortestModelInput) co_return std::nullopt;
    QString request = QStringLiteral("Calendar event description:\n---\n") + trimmed +
                      QStringLiteral("\n---\n\nReturn the TL;DR only.");
    if (cancellation.isCancelled()) co_return std::nullopt;
    QString answer;
    try {
        answer = co_await access.makeSession(FMRewriter::summaryInstructions())
                     .respond(std::move(request), std::move(cancellation));
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    const QString summary = trimmedOf(text::trimmed(answer), u"\"'");
    const QString checked = text::trimmed(summary);
    const QString lower = text::lowercased(checked);
    // The length limit stated in the instructions is only a request to the model; this line
    // enforces kMaxSummaryLength, and a longer answer is refused rather than cut.
    if (checked.isEmpty() || text::graphemeCount(checked) > FMRewriter::kMaxSummaryLength) co_return std::nullopt;
    if (!containsLetter(checked)) co_return std::nullopt;
    if (lower.startsWith(u"tl;dr") || lower.contains(u"i don't")) co_return std::nullopt;
    co_return summary;
}

// Pads with a leading zero to width 2 in base 10, so 7 becomes "07" and 30 stays "30".
QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
}

}  // namespace

// The text goes into the request after "Tone: ", so its wording steers the model directly.
QString FMRewriter::toneLine(Tone tone) {
    switch (tone) {
    case Tone::friendly:
        return QStringLiteral("friendly — warm but not cutesy; a human writing to a colleague");
    case Tone::neutral:
        return QStringLiteral("neutral — plain and clean; just the facts in a flowing sentence or two");
    case Tone::brief:
        return QStringLiteral("brief — maximally terse, ideally one line");
    }
    // Reached only by a value outside the three cases above; the tone in the request is then
    // empty.
    return {};
}

const QString& FMRewriter::summaryInstructions() {
    static const QString kInstructions =
        QStringList{
            QStringLiteral("You summarize calendar event descriptions for a compact event"),
            QStringLiteral("popover. Return one plain-English sentence, max 160 characters."),
            QString(),
            QStringLiteral("Rules:"),
            QStringLiteral("- Preserve only useful agenda, context, or action items."),
            QStringLiteral("- Remove video-call boilerplate, dial-in details, legal footers,"),
            QStringLiteral("  signatures, and repeated join links."),
            QStringLiteral("- Do not invent facts, dates, people, links, or decisions."),
            QStringLiteral("- No markdown, no bullets, no quotes, no preface."),
        }
            .join(u'\n');
    return kInstructions;
}

// The rule to use only the given times is also checked afterwards by isFaithfulRewrite. The layout
// and language rules have no such check, so they rest on this wording alone.
const QString& FMRewriter::availabilityInstructions() {
    static const QString kInstructions =
        QStringList{
            QStringLiteral("You rewrite calendar free-slot lists into short, clean,"),
            QStringLiteral("informational messages someone can paste into Slack, email"),
            QStringLiteral("or iMessage. You get an already-computed list of free time"),
            QStringLiteral("slots. Polish it so it reads like something a person wrote,"),
            QStringLiteral("but keep it factual — this is an availability note, not a"),
            QStringLiteral("friendly chat."),
            QString(),
            QStringLiteral("OUTPUT FORMAT (strict):"),
            QStringLiteral("- Short intro line, e.g. \"Here's when I'm free (CET):\"."),
            QStringLiteral("- Blank line."),
            QStringLiteral("- For each day, a header line with the weekday + date,"),
            QStringLiteral("  followed by one or more time-range lines beneath it."),
            QStringLiteral("- One blank line BETWEEN each day's block. This is critical"),
            QStringLiteral("  — never run days together into a wall of text."),
            QStringLiteral("- No sign-off. No \"Let me know what works!\". No emoji."),
            QString(),
            QStringLiteral("Example shape (follow this structure, not the exact words):"),
            QString(),
            QStringLiteral("    Here's when I'm free (CET):"),
            QString(),
            QStringLiteral("    Wednesday, 22 Apr"),
            QStringLiteral("    9:00 – 10:00"),
            QStringLiteral("    14:30 – 17:00"),
            QString(),
            QStringLiteral("    Thursday, 23 Apr"),
            QStringLiteral("    9:00 – 10:15"),
            QStringLiteral("    14:30 – 17:00"),
            QString(),
            QStringLiteral("Rules for content:"),
            QStringLiteral("- Use ONLY the times and dates given to you. Never invent"),
            QStringLiteral("  slots or days."),
            QStringLiteral("- You MAY merge adjacent slots on the same day"),
            QStringLiteral("  (e.g. \"9:00–10:30\" + \"10:30–12:00\" → \"9:00 – 12:00\")."),
            QStringLiteral("- Keep the timezone abbreviation in the intro line only."),
            QStringLiteral("  Don't repeat it on every row."),
            QStringLiteral("- Match the user's locale for day names and AM/PM vs 24h."),
            QStringLiteral("- LANGUAGE (strict): write the entire message — intro line,"),
            QStringLiteral("  weekday and month names — in the \"Output language\" given in"),
            QStringLiteral("  the request, never in English unless that is the output"),
            QStringLiteral("  language. The example below is only a structure sketch;"),
            QStringLiteral("  translate its words."),
            QStringLiteral("- Output only the message. No markdown fences, no"),
            QStringLiteral("  explanation, no quotes around the whole reply."),
        }
            .join(u'\n');
    return kInstructions;
}

QCoro::Task<std::optional<QString>> FMRewriter::descriptionTLDR(FMModelAccess access,
                                                                std::optional<QString> description,
                                                                CancellationToken cancellation) {
    const std::optional<QString> plain = EventDescriptionSummary::normalizedPlainText(description);
    // Text of up to kSummarisedLength graphemes gets no summary at all, not even the fallback.
    if (!plain || text::graphemeCount(*plain) <= kSummarisedLength) co_return std::nullopt;
    // Prepared before the model is asked, so every later failure has something to return. Without
    // a fallback the model is not asked either.
    std::optional<QString> fallback = EventDescriptionSummary::fallbackSummary(description);
    if (!fallback) co_return std::nullopt;
    if (access.isAvailable()) {
        // An empty result covers a short input, a cancellation, a failed request and a rejected
        // answer alike; all of them lead to the fallback.
        if (auto summary = co_await modelSummary(access, *plain, std::move(cancellation))) co_return summary;
    }
    co_return fallback;
}

// Collects each spelling of a slot's start and end that a rewrite may use, read in the given zone.
// A 14:30 boundary gives "14:30" and "2:30"; 9:00 gives "09:00", "9:00" and "9". No AM or PM is
// included, because isFaithfulRewrite removes those marks before comparing.
QSet<QString> FMRewriter::allowedTimeTexts(const std::vector<FreeBusyTimeSlot>& slots, const TimeZone& zone) {
    GregorianCalendar calendar = GregorianCalendar::current();
    calendar.setTimeZone(zone);
    QSet<QString> allowed;
    for (const FreeBusyTimeSlot& slot : slots) {
        for (const Date moment : {slot.start, slot.end}) {
            const int hour = calendar.component(CalendarComponent::Hour, moment);
            const int minute = calendar.component(CalendarComponent::Minute, moment);
            // Hour 0 becomes 12, 12 stays 12 and 15 becomes 3, as on a twelve-hour clock.
            const int twelveHour = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
            allowed.insert(twoDigits(hour) + u':' + twoDigits(minute));
            allowed.insert(QString::number(hour) + u':' + twoDigits(minute));
            allowed.insert(QString::number(twelveHour) + u':' + twoDigits(minute));
            // A bare hour stands for a full hour only, so 14:30 does not permit "14" or "2".
            if (minute == 0) {
                allowed.insert(QString::number(hour));
                allowed.insert(QString::number(twelveHour));
            }
        }
    }
    return allowed;
}

QString FMRewriter::outputLanguageName() {
    // The language of the shown texts: the program ships its English texts
    // only, so that is the one localisation it prefers.
    const QString code = QStringLiteral("en");
    const QLocale::Language language = QLocale(code).language();
    // QLocale falls back to the C locale for a code it does not know, and the name of that would
    // mislead the model, so the code itself is returned.
    if (language == QLocale::C || language == QLocale::AnyLanguage) return code;
    const QString name = QLocale::languageToString(language);
    return name.isEmpty() ? code : name;
}

// Strips wrapping in a fixed order: code fence, then one leading label, then one pair of quotes.
// An answer of Message: "Free at 9:00" loses its label first, which brings the quotes to the ends
// where the last step finds them.
QString FMRewriter::cleanRewrite(const QString& answer) {
    // Matches the backticks with an optional language word and line break, so an opening "```text"
    // line goes as a whole. The closing fence matches too.
    static const RegularExpression kFence(QStringLiteral("```[A-Za-z]*\\n?"));
    QString cleaned = text::trimmed(answer);
    if (cleaned.startsWith(u"```")) {
        try {
            cleaned = kFence.replaceAll(cleaned, QString());
        } catch (const RegexLimitError&) {
            // When the pattern hits its limit, only the three opening backticks are cut here, and
            // the closing ones are left to the endsWith test below.
            cleaned = cleaned.mid(3);
        }
        if (cleaned.endsWith(u"```")) cleaned.chop(3);
        cleaned = text::trimmed(cleaned);
    }
    const QString lower = text::lowercased(cleaned);
    for (const QStringView prefix : {u"message:", u"message -", u"message —", u"here's the rewrite:",
                                     u"here is the rewrite:", u"here you go:", u"rewritten:"}) {
        // The loop stops at the first label found, so at most one is removed.
        if (lower.startsWith(prefix)) {
            cleaned = text::trimmed(cleaned.mid(prefix.size()));
            break;
        }
    }
    static const std::pair<QChar, QChar> kQuotePairs[] = {
        {u'"', u'"'}, {u'\'', u'\''}, {u'“', u'”'}, {u'‘', u'’'}, {u'`', u'`'},
    };
    // front and back need a non-empty text, and a lone quote mark must not count as both halves of
    // a pair.
    if (cleaned.size() >= 2) {
        for (const auto& [open, close] : kQuotePairs) {
            if (cleaned.front() == open && cleaned.back() == close) {
                cleaned = text::trimmed(cleaned.mid(1, cleaned.size() - 2));
                break;
            }
        }
    }
    return cleaned;
}

// Accepts a rewrite only if its length is plausible, it has letters and digits, and its numbers
// can be traced to the slots or the source. One unknown time refuses the whole text.
bool FMRewriter::isFaithfulRewrite(const QString& text, const QSet<QString>& allowedTimes, const QString& source) {
    const qsizetype length = text::graphemeCount(text);
    if (length < kShortestRewrite) return false;
    // The larger limit applies: a source of 200 graphemes allows 1500, one of 1450 allows 1530.
    if (length > std::max(text::graphemeCount(source) + kRewriteSlack, kLongestRewrite)) return false;
    if (!containsLetter(text) || !containsDigit(text)) return false;

    // The marks are removed from a copy before the search because kTime needs a word boundary
    // after the digits. In "5:30pm" there is none after "30", so only the "5" would be found;
    // without "pm" the whole "5:30" is.
    static const RegularExpression kMeridiem(QStringLiteral("AM|PM|a\\.m\\.|p\\.m\\."),
                                             RegularExpression::Option::CaseInsensitive);
    static const RegularExpression kTime(QStringLiteral("\\b(\\d{1,2}:\\d{2}|\\d{1,2})\\b"));
    QList<RegexMatch> matches;
    try {
        matches = kTime.allMatches(kMeridiem.replaceAll(text, QString()));
    } catch (const RegexLimitError&) {
        // A text that could not be searched in full counts as unfaithful.
        return false;
    }
    bool sawTime = false;
    for (const RegexMatch& match : matches) {
        const QString found = match.captured(1);
        // A bare number that occurs in the source, such as the 22 of "22 Apr", is passed over
        // without counting as a time. Others must be allowed hours: with a slot at 14:00 and no
        // "2" in the source, "2" is accepted below as a time.
        if (!found.contains(u':') && found.size() <= 2 && source.contains(found)) continue;
        // For a slot from 9:00 to 10:00, "9:00 – 10:30" is refused because of "10:30". Merging
        // 9:00–10:30 with 10:30–12:00 passes, since both remaining ends belong to slots.
        if (!allowedTimes.contains(found)) return false;
        sawTime = true;
    }
    // At least one number must have matched an allowed time, so a text that repeats only dates is
    // refused.
    return sawTime;
}

QCoro::Task<std::optional<QString>> FMRewriter::rewriteAvailability(FMModelAccess access, QString rawList,
                                                                    std::vector<FreeBusyTimeSlot> slots,
                                                                    TimeZone zone, QString localeIdentifier,
                                                                    Tone tone, Date now,
                                                                    CancellationToken cancellation) {
    if (!access.isAvailable() || slots.empty()) co_return std::nullopt;
    const QString source = text::trimmed(rawList);
    if (source.isEmpty()) co_return std::nullopt;
    const QSet<QString> allowed = allowedTimeTexts(slots, zone);
    // A zone without an abbreviation at this moment is named by its identifier, so the line in the
    // request is not left out.
    const QString abbreviation = zone.abbreviation(now).value_or(zone.identifier());
    QString request = QStringLiteral("Raw availability list to rewrite:\n---\n") + source +
                      QStringLiteral("\n---\nTone: ") + toneLine(tone) +
                      QStringLiteral("\nUser timezone abbreviation: ") + abbreviation +
                      QStringLiteral("\nUser locale: ") + localeIdentifier + QStringLiteral("\nOutput language: ") +
                      outputLanguageName() +
                      QStringLiteral(" — write the whole message in this language.\n\nRewrite the list as "
                                     "described in the instructions. Output\nonly the message itself — no "
                                     "preface, no trailing notes.");
    if (cancellation.isCancelled()) co_return std::nullopt;
    QString answer;
    try {
        answer = co_await access.makeSession(availabilityInstructions())
                     .respond(std::move(request), std::move(cancellation));
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    QString cleaned = cleanRewrite(answer);
    // The source is the same trimmed list the model received, so both the length limit and the
    // bare-number test compare against what was sent.
    if (!isFaithfulRewrite(cleaned, allowed, source)) co_return std::nullopt;
    co_return cleaned;
}

}  // namespace orvu
