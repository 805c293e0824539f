/*
 * Recognises calendar keys by their form and hashes any other text into one.
 */
#include "OrvuCore/Focus/FocusCalendarKey.h"

#include "OrvuFoundation/Text/Hashing.h"

namespace orvu {

namespace {

constexpr qsizetype kKeyLength = 64;

}  // namespace

bool FocusCalendarKey::isOpaque(const QString& key) {
    if (key.size() != kKeyLength) return false;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f'))) return false;
    }
    return true;
}

QString FocusCalendarKey::opaque(const QString& calendarIDOrKey) {
    // Makes the call repeatable: opaque(opaque(id)) equals opaque(id). A key in upper case is not
    // recognised and gets hashed again.
    if (isOpaque(calendarIDOrKey)) return calendarIDOrKey;
    return text::sha256Hex(QStringLiteral("app.quillet.orvu.focus.calendar.v1:") + calendarIDOrKey);
}

}  // namespace orvu
