#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// The start, end or original start of a Google event, exactly as Google sends
// it: the texts are kept unparsed and the record does not choose between
// `date` and `dateTime` when both are present. Decodes and encodes, so the
// event model can keep a moved instance's original start as JSON text.
struct GoogleEventDateTime {
    std::optional<QString> date;      // all-day events: "2026-02-01"
    std::optional<QString> dateTime;  // timed events: an ISO 8601 internet date-time
    std::optional<QString> timeZone;  // an IANA zone name

    bool operator==(const GoogleEventDateTime&) const = default;

    static GoogleEventDateTime decode(const json::Value& value, const wire::WirePath& path = {});
    // Decodes the JSON text written by encodedText(); throws json::DecodeError.
    static GoogleEventDateTime decodeText(const QByteArray& utf8);

    // An object of the present fields only ("date", "dateTime", "timeZone");
    // absent fields are left out, never written as null.
    json::Value encode() const;
    // encode() as compact text in the platform encoder's conventions.
    QByteArray encodedText() const;
};

}  // namespace orvu
