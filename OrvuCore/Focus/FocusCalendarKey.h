#pragma once

#include <QtCore/QString>

namespace orvu {

// The one-way key a session's calendar id travels under, so no plain
// calendar id leaves the device. The key is unsalted and the ids are
// guessable: it keeps other devices' figures matching, never hides an id
// from someone who tries them.
struct FocusCalendarKey {
    // Exactly 64 lower-case hexadecimal digits (upper-case ones do not count).
    static bool isOpaque(const QString& key);
    // The key of a calendar id: SHA-256 of
    // "app.quillet.orvu.focus.calendar.v1:" + the id, as 64 lower-case
    // hexadecimal digits. A text that is already a key (a session fetched
    // from another device) stays as it is, so raw ids and keys compare as one.
    static QString opaque(const QString& calendarIDOrKey);
};

}  // namespace orvu
