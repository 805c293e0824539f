#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace orvu {

class QuickAddPatterns;

// The title quick add suggests for a typed sentence, and the two tests the
// parser asks of it. Plain text and the compiled patterns; no state. The
// localized texts follow the current locale.

// The relations the lowercased sentence names ("my wife", "с мамой"), as
// "spouse", "parent", "child", "sibling", in that order, each at most once.
QStringList relationsMentioned(const QString& lowercased, const QuickAddPatterns& patterns);
// Whether the lowercased sentence asks for focus time ("deep work").
bool mentionsFocusTime(const QString& lowercased);

// A non-empty title: "Focus: …" for a focus request; "Lunch: <own name> <>
// <person>" for one person and an activity; otherwise the sentence cleaned
// of dates, times, prepositions and (with two or more people) their names,
// or "Meeting" / "Event" when nothing is left. An empty own name reads "Me".
QString suggestedEventTitle(const QString& text, const QStringList& names, const QStringList& relations,
                            bool isFocus, const QString& ownName, const QuickAddPatterns& patterns);

// The building blocks, each usable alone.
QString firstNameFromEmail(const QString& address);
std::optional<QString> activityWord(const QString& lowercased, const QuickAddPatterns& patterns);
std::optional<QString> relationLabel(const QString& relation);
QString personLabel(const QStringList& names, const QStringList& relations);
QString cleanedFocusTitle(const QString& text, const QuickAddPatterns& patterns);
QString cleanedTitle(const QString& text, const QStringList& removingNames, const QuickAddPatterns& patterns);

}  // namespace orvu
