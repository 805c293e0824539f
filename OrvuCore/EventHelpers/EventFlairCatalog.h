#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/EventHelpers/EventFlair.h"

namespace orvu {

// A fixed catalogue of 65 flairs with keywords in 13 languages, and the rule
// that picks the flair best matching an event title. Built once, thread-safely,
// on first use; read-only afterwards, so every function may run on any thread.
//
//   auto flair = EventFlairCatalog::flair(QStringLiteral("Christmas party!"), QStringLiteral("en"));
//   // flair->id == "xmasparty"
class EventFlairCatalog {
public:
    EventFlairCatalog() = delete;

    // Every flair, in catalogue order (the order breaks ties).
    static const QList<EventFlair>& all();

    // The flair whose matching keyword (of `language`, then of "en") is the
    // longest; on equal length the first found wins. None when nothing matches
    // or the title has no letters or digits.
    static std::optional<EventFlair> flair(const QString& title, const QString& language);

    // The title folded for case, diacritics and width, every character that is
    // neither a letter nor a number replaced by a space, and the words joined
    // by single spaces.
    static QString normalizedTitle(const QString& title);
};

}  // namespace orvu
