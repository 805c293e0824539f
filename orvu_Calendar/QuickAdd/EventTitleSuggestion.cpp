/*
 * Builds a title mostly by taking things out of the typed sentence. suggestedEventTitle cuts the
 * e-mail addresses, turns them into first names, adds those to the given people and counts people
 * plus relations. A focus request then gets the focus form, a single person with an activity word
 * the one-to-one form, and the other cases the sentence cleaned by the pattern lists. Those lists
 * are run by index, and for activities and relations the index must line up with the tables of
 * QuickAddWords.
 */
#include "orvu_Calendar/QuickAdd/EventTitleSuggestion.h"

#include <QtCore/QStringView>
#include <algorithm>

#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"
#include "orvu_Calendar/QuickAdd/QuickAddWords.h"

namespace orvu {

namespace {

using Id = QuickAddPatterns::Id;
using List = QuickAddPatterns::List;

constexpr const char* kContext = "EventTitleSuggestion";

QString tr(const char* english) {
    return localized(kContext, QString::fromUtf8(english));
}

QString upperFirst(const QString& text) {
    if (text.isEmpty()) return text;
    // A character outside the basic plane takes two UTF-16 units; upper-casing only the first
    // would split the pair.
    const qsizetype firstLength = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text::uppercased(text.left(firstLength)) + text.mid(firstLength);
}

// "stand-up" gives "Stand-Up": every word upper-case first, the rest lower.
QString capitalizedWords(const QString& text) {
    QString result;
    bool wordStart = true;
    for (const char32_t codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        const bool letter = QChar::isLetter(codePoint);
        result += letter ? (wordStart ? text::uppercased(character) : text::lowercased(character)) : character;
        // Anything but a letter starts a new word, digits included: "1on1" becomes "1On1".
        wordStart = !letter;
    }
    return result;
}

// Runs of white space become one space; both ends are trimmed.
QString collapsedWhiteSpace(const QString& text) {
    QString result;
    result.reserve(text.size());
    bool inSpace = false;
    for (const QChar character : text) {
        if (character.isSpace()) {
            inSpace = true;
            continue;
        }
        // The space is written only when the next visible character comes, so a run at either end
        // leaves none.
        if (inSpace && !result.isEmpty()) result.append(QLatin1Char(' '));
        inSpace = false;
        result.append(character);
    }
    return text::trimmed(result);
}

// Each pattern runs on what the ones before it left, so the order of the list can change the
// result.
QString removedPatterns(QString text, const QuickAddPatterns& patterns) {
    for (int index = 0; index < patterns.count(List::titleRemovals); ++index)
        text = patterns.removeAll(List::titleRemovals, index, text);
    return text;
}

}  // namespace

QStringList relationsMentioned(const QString& lowercased, const QuickAddPatterns& patterns) {
    QStringList labels;
    // The patterns form one flat list: the phrases of the first relation, then those of the
    // second, and so on. If the first has 4 phrases, the second starts at index 4. The compiled
    // list must keep the order and number of the table's phrases, or a match gets the wrong label.
    int index = 0;
    for (const QuickAddWords::Relation& relation : QuickAddWords::shared().relations) {
        const int end = index + static_cast<int>(relation.phrases.size());
        for (; index < end; ++index) {
            if (patterns.first(List::relationPhrases, index, lowercased)) {
                labels.append(relation.label);
                break;
            }
        }
        // A hit leaves the inner loop early; the jump skips the relation's other phrases so that
        // the next one starts at its own block.
        index = end;
    }
    return labels;
}

// A plain substring test that does not fold case, so the caller has to lowercase the sentence
// first.
bool mentionsFocusTime(const QString& lowercased) {
    for (const QString& phrase : QuickAddWords::shared().focusPhrases)
        if (lowercased.contains(phrase)) return true;
    return false;
}

QString firstNameFromEmail(const QString& address) {
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    const QString local = at < 0 ? address : address.left(at);
    QStringList pieces;
    QString piece;
    for (const QChar character : local) {
        if (QStringView(u".-_+").contains(character)) {
            if (!piece.isEmpty()) pieces.append(piece);
            piece.clear();
        } else {
            piece.append(character);
        }
    }
    if (!piece.isEmpty()) pieces.append(piece);
    return upperFirst(pieces.isEmpty() ? local : pieces.first());
}

// The pattern index doubles as the index of the word. When several activities occur, the first in
// the table wins, not the first in the sentence.
std::optional<QString> activityWord(const QString& lowercased, const QuickAddPatterns& patterns) {
    const QStringList& words = QuickAddWords::shared().activityWords;
    for (int index = 0; index < patterns.count(List::activityWords); ++index)
        if (patterns.first(List::activityWords, index, lowercased)) return words.at(index);
    return std::nullopt;
}

std::optional<QString> relationLabel(const QString& relation) {
    if (relation == QLatin1String("spouse")) return tr("Wife/Husband");
    if (relation == QLatin1String("parent")) return tr("Parent");
    if (relation == QLatin1String("child")) return tr("Child");
    if (relation == QLatin1String("sibling")) return tr("Sibling");
    return std::nullopt;
}

// Names come before relations, and only the first word of the first name is used. A name of
// nothing but spaces falls through to the relations; a relation without a label of its own is
// shown with its first letter raised.
QString personLabel(const QStringList& names, const QStringList& relations) {
    if (!names.isEmpty()) {
        const QStringList pieces = names.first().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!pieces.isEmpty()) return pieces.first();
    }
    if (!relations.isEmpty()) return relationLabel(relations.first()).value_or(upperFirst(relations.first()));
    return tr("Someone");
}

QString cleanedFocusTitle(const QString& text, const QuickAddPatterns& patterns) {
    QString title = text;
    for (int index = 0; index < patterns.count(List::focusTitleStopWords); ++index)
        title = patterns.removeAll(List::focusTitleStopWords, index, title);
    return upperFirst(collapsedWhiteSpace(removedPatterns(title, patterns)));
}

QString cleanedTitle(const QString& text, const QStringList& removingNames, const QuickAddPatterns& patterns) {
    QString title = text;
    for (int index = 0; index < patterns.count(List::activityRemovals); ++index)
        title = patterns.removeAll(List::activityRemovals, index, title);
    for (const QString& name : removingNames)
        if (!name.isEmpty()) title.remove(name, Qt::CaseInsensitive);
    // Taking out names and activities leaves gaps, so white space is collapsed after the last
    // removal.
    return upperFirst(collapsedWhiteSpace(removedPatterns(title, patterns)));
}

QString suggestedEventTitle(const QString& text, const QStringList& names, const QStringList& relations,
                            bool isFocus, const QString& ownName, const QuickAddPatterns& patterns) {
    QString remaining = text;
    QStringList emailNames;
    const QList<RegexMatch> addresses = patterns.all(Id::titleEmail, text);
    for (const RegexMatch& address : addresses) emailNames.append(firstNameFromEmail(address.captured()));
    // Removed from the last to the first, because each removal shifts the text behind it and would
    // make the later ranges wrong.
    for (auto it = addresses.crbegin(); it != addresses.crend(); ++it)
        remaining.remove(it->range().start, it->range().length);

    QStringList people = names;
    for (const QString& name : emailNames) {
        const bool given = std::any_of(names.begin(), names.end(), [&](const QString& known) {
            return known.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!given) people.append(name);
    }
    const qsizetype count = people.size() + relations.size();

    const QString trimmedText = text::trimmed(remaining);
    // A sentence of addresses only ends here, before the focus and people cases are looked at.
    if (trimmedText.isEmpty()) return tr("Event");
    const QString me = ownName.isEmpty() ? QStringLiteral("Me") : ownName;
    if (isFocus) {
        QString title = cleanedFocusTitle(trimmedText, patterns);
        if (title.isEmpty()) title = tr("Work");
        return localized(kContext, QStringLiteral("Focus: %1")).arg(title);
    }
    // The one may be a relation with no name, in which case personLabel gets an empty list of
    // people. Without an activity word the sentence falls through to the plain cleaning at the
    // end.
    if (count == 1) {
        if (const std::optional<QString> activity = activityWord(text::lowercased(trimmedText), patterns))
            return capitalizedWords(*activity) + QStringLiteral(": ") + me + QStringLiteral(" <> ") +
                   personLabel(people, relations);
    }
    if (count >= 2) {
        const QString title = cleanedTitle(trimmedText, people, patterns);
        return title.isEmpty() ? tr("Meeting") : title;
    }
    // Without a one-to-one title the activity is what the event is about
    // ("Dentist", "Team sync"): only dates, times and fillers go.
    const QString title = upperFirst(collapsedWhiteSpace(removedPatterns(trimmedText, patterns)));
    return title.isEmpty() ? tr("Event") : title;
}

}  // namespace orvu
