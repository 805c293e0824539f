/*
 * Turns a typed phrase and its heuristic title into a model request, then reduces the free-form
 * answer to a short title or to none. cleanTitle() runs the whole path: it tests the model and the
 * phrase, sends instructions() and prompt() through a new session, and passes the answer to
 * acceptedTitle(). The baseline is used twice, as text in the prompt and later as the measure for
 * the answer. None therefore covers a failed request, a rejected answer and an answer that changes
 * nothing.
 */
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMTitleCleaner.h"

#include <QtCore/QStringList>

#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/ModelAnswerText.h"

namespace orvu {

namespace {

using model_answer::containsLetter;
using model_answer::trimmedOf;

// The four ranges are Hangul jamo, Hiragana with Katakana, the Han ideographs including Extension
// A, and the Hangul syllables.
bool isEastAsian(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7AF);
}

// One such character is enough, so mixed text such as "Q3 会議" counts as East Asian.
bool containsEastAsian(const QString& text) {
    for (const char32_t c : text.toUcs4())
        if (isEastAsian(c)) return true;
    return false;
}

// Drops the first matching prefix, compared without letter case.
QString withoutPrefix(const QString& text, std::initializer_list<QStringView> prefixes) {
    // Only the text is lowered, so the prefixes must be given in lower case. The cut is made in
    // the original text, so the rest keeps its capitals.
    const QString lower = text::lowercased(text);
    for (const QStringView prefix : prefixes)
        if (lower.startsWith(prefix)) return text.mid(prefix.size());
    return text;
}

}  // namespace

// The empty strings become blank lines once the parts are joined. The "<>" of pattern A is the
// same mark that acceptedTitle() looks for, so the two must change together.
QString FMTitleCleaner::instructions(const QString& userFirstName) {
    return QStringList{
        QStringLiteral("You are a calendar event title cleaner. You receive a short"),
        QStringLiteral("natural-language phrase and the heuristic baseline title the"),
        QStringLiteral("app already produced. Return a single improved title — no"),
        QStringLiteral("JSON, no explanation, just the title text."),
        QString(),
        QStringLiteral("User's first name: ") + userFirstName,
        QString(),
        QStringLiteral("Patterns (match community conventions — shared team calendars / "),
        QStringLiteral("workplace chat tools / meeting schedulers):"),
        QString(),
        QStringLiteral("A. 1:1 meeting (exactly ONE other person, verb present):"),
        QStringLiteral("   \"<Verb>: ") + userFirstName + QStringLiteral(" <> <OtherFirstName>\""),
        QStringLiteral("   e.g. \"Lunch: ") + userFirstName + QStringLiteral(" <> Wenna\""),
        QString(),
        QStringLiteral("B. Group meeting (2+ attendees, or no verb): topic-first,"),
        QStringLiteral("   no attendee names. e.g. \"Design review\", \"Q3 planning\"."),
        QString(),
        QStringLiteral("C. Solo work block (phrase mentions block, focus, deep"),
        QStringLiteral("   work, or a multi-hour duration): \"Focus: <topic>\"."),
        QStringLiteral("   e.g. \"Focus: Bug fixes\"."),
        QString(),
        QStringLiteral("D. Personal errands (dentist, gym, flight): single noun."),
        QString(),
        QStringLiteral("Rules:"),
        QStringLiteral("- LANGUAGE: write the title in the same language as the phrase"),
        QStringLiteral("  (Japanese phrase → Japanese title, Polish → Polish, etc.)."),
        QStringLiteral("  Never translate to English. Pattern words such as \"Lunch\" or"),
        QStringLiteral("  \"Focus\" are written in the phrase's language; names stay as typed."),
        QStringLiteral("- 2–5 words, no quotes, no trailing punctuation."),
        QStringLiteral("- Drop dates, times, locations, attendee names (unless"),
        QStringLiteral("  Pattern A)."),
        QStringLiteral("- If the baseline already matches these conventions, return"),
        QStringLiteral("  it unchanged — no need to \"improve\" for its own sake."),
        QStringLiteral("- If the phrase is nonsensical, return the baseline."),
    }
        .join(u'\n');
}

// Phrase and baseline are inserted as they are, between quotes; quotes that the model copies from
// this layout are dropped again in acceptedTitle().
QString FMTitleCleaner::prompt(const QString& trimmedPhrase, const QString& baseline) {
    return QStringLiteral("Phrase: \"") + trimmedPhrase + QStringLiteral("\"\nBaseline title: \"") + baseline +
           QStringLiteral("\"\n\n") +
           QStringList{
               QStringLiteral("Return a single improved calendar event title, 2–5 words,"),
               QStringLiteral("no quotes, no trailing punctuation. If the baseline is"),
               QStringLiteral("already good, return it unchanged. Write the title in the"),
               QStringLiteral("same language as the phrase — never translate it to English."),
           }
               .join(u'\n');
}

std::optional<QString> FMTitleCleaner::acceptedTitle(const QString& answer, const QString& trimmedPhrase,
                                                     const QString& baseline) {
    // Cleaning runs from the outside in, since each step uncovers the next. The answer "Title:
    // "Lunch with Wenna."" loses its prefix, then the space after it, then the quotes and the full
    // stop, and leaves "Lunch with Wenna".
    QString title = text::trimmed(answer);
    const QString unprefixed =
        withoutPrefix(title, {u"title:", u"title -", u"title —", u"result:"});
    // A changed length is the sign that a prefix was dropped.
    if (unprefixed.size() != title.size()) title = text::trimmed(unprefixed, text::CharacterSet::Whitespaces);
    title = trimmedOf(title, u"\"'`“”‘’.,;:");
    // Removing quotes can uncover white space that stood inside them.
    title = text::trimmed(title);

    // The limit counts graphemes, not UTF-16 units, so an accented letter or an emoji made of
    // several units counts once.
    if (title.isEmpty() || text::graphemeCount(title) > kMaxTitleLength) return std::nullopt;
    if (!containsLetter(title)) return std::nullopt;
    // The comparison is exact, so a title that differs from the baseline only in letter case is
    // still taken.
    if (title == baseline) return std::nullopt;
    // A baseline such as "Lunch: Wren <> Anna" may not shrink to "Lunch" and lose the two sides of
    // the meeting.
    if (baseline.contains(QStringLiteral("<>")) && !title.contains(QStringLiteral("<>"))) return std::nullopt;
    // Catches an answer translated out of the phrase's language, such as "Meeting" for "会議".
    if (containsEastAsian(trimmedPhrase) && !containsEastAsian(title)) return std::nullopt;
    return title;
}

QCoro::Task<std::optional<QString>> FMTitleCleaner::cleanTitle(FMModelAccess access, QString phrase,
                                                               QString baseline, QString userFirstName,
                                                               CancellationToken cancellation) {
    // The cheap tests come first, so that no session is made without a model, a phrase or a live
    // token.
    if (!access.isAvailable()) co_return std::nullopt;
    const QString trimmedPhrase = text::trimmed(phrase);
    if (trimmedPhrase.isEmpty()) co_return std::nullopt;
    QString request = prompt(trimmedPhrase, baseline);
    if (cancellation.isCancelled()) co_return std::nullopt;
    QString answer;
    try {
        // The coroutine owns its arguments, so phrase and baseline are still valid here after the
        // suspension.
        answer = co_await access.makeSession(instructions(userFirstName))
                     .respond(std::move(request), std::move(cancellation));
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    co_return acceptedTitle(answer, trimmedPhrase, baseline);
}

}  // namespace orvu
