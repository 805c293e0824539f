#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// One of the account's Google Calendar settings ("format24HourTime",
// "weekStart", ...). The value stays text, numbers and truth values included;
// a JSON number or Boolean under "value" fails.
struct GoogleSetting {
    QString id;
    std::optional<QString> value;

    static GoogleSetting decode(const json::Value& value, const wire::WirePath& path = {});
};

// One page of the account's calendar settings. A page without "items" is an
// empty page; one setting that does not decode fails the page.
struct GoogleSettingsResponse {
    std::optional<QList<GoogleSetting>> items;
    std::optional<QString> nextPageToken;

    static GoogleSettingsResponse decode(const json::Value& value, const wire::WirePath& path = {});
    static GoogleSettingsResponse decodeText(const QByteArray& utf8);
};

}  // namespace orvu
