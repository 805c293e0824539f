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
    // SHA-256 of "app.quillet.orvu.focus.calendar.v1:" + the id, as 64
    // lower-case hexadecimal digits.
    static QString opaque(const QString& calendarID);
    // The key an id is compared under: an opaque key as it is, any other
    // text through opaque().
    static QString comparable(const QString& calendarIDOrKey);
};

}  // namespace orvu
