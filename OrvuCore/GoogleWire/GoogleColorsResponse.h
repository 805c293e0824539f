#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// One colour pair of Google's colour definitions.
struct GoogleColorEntry {
    QString background;
    QString foreground;

    static GoogleColorEntry decode(const json::Value& value, const wire::WirePath& path = {});
};

// Google's colour definitions: the calendar and event colour tables, keyed by
// colour identifier. One bad pair fails the whole answer.
struct GoogleColorsResponse {
    std::optional<QString> kind;
    std::optional<QString> updated;  // a time stamp, kept as text
    QMap<QString, GoogleColorEntry> calendar;
    QMap<QString, GoogleColorEntry> event;

    static GoogleColorsResponse decode(const json::Value& value, const wire::WirePath& path = {});
    static GoogleColorsResponse decodeText(const QByteArray& utf8);
};

}  // namespace orvu
