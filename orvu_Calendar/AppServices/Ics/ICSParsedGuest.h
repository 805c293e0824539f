#pragma once

#include <QtCore/QString>
#include <optional>

namespace orvu {

// One guest of an event read from an .ics file (an ATTENDEE, or the
// ORGANIZER), with a mail address. A plain value.
struct ICSParsedGuest {
    QString email;
    std::optional<QString> name;
    // Google's reply word: "needsAction", "accepted", "declined", "tentative".
    QString responseStatus = QStringLiteral("needsAction");
    bool isOptional = false;
    bool isOrganizer = false;

    friend bool operator==(const ICSParsedGuest&, const ICSParsedGuest&) = default;
};

}  // namespace orvu
