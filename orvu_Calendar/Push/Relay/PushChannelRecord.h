#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace orvu {

// One Google Calendar watch channel registered with Google and the push
// relay. A plain value; stored as a JSON array of these under
// "orvu.pushChannels" (compact, keys in field order, "perChannelToken" left
// out when absent).
struct PushChannelRecord {
    QString channelId;
    QString accountEmail;
    QString calendarId;
    QString resourceId;
    qint64 expirationMs = 0;
    std::optional<bool> perChannelToken;

    bool operator==(const PushChannelRecord&) const = default;

    // The channel key of the record's calendar: account "|" calendar id.
    QString channelKey() const { return accountEmail + QLatin1Char('|') + calendarId; }

    static QByteArray encodeList(const QList<PushChannelRecord>& records);
    // The whole array, or nullopt when the text is not an array of records:
    // the five required keys with values of their types, "perChannelToken"
    // a Boolean, null or missing; other keys are ignored. One bad record
    // fails the whole array.
    static std::optional<QList<PushChannelRecord>> decodeList(const QByteArray& json);
};

// A new random channel token: 32 bytes of QRandomGenerator::system() in
// URL-safe Base64 without padding (43 characters, never "+", "/" or "=").
QString makeChannelToken();

}  // namespace orvu
