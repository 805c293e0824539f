#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace orvu {

// The key rules shared by the store records and the sync-state preferences.
// Keys are only ever rebuilt and compared whole (or matched by prefix); nothing
// parses a key back into its parts.
namespace StoreKeys {

// Two texts joined by "__", nothing trimmed, encoded or case-changed:
// the key of a calendar (Google id, account) and of an event (calendar id,
// Google event id).
QString compound(const QString& first, const QString& second);

// Standard Base64 (RFC 4648 alphabet, "=" padding kept, no line breaks) of the
// text's UTF-8 bytes.
QString base64Part(const QString& text);

// `prefix` followed by the Base64 of each part, joined by ".":
// base64Parts("tasks.list.", {"abc", "xyz"}) == "tasks.list.YWJj.eHl6".
QString base64Parts(const QString& prefix, const QStringList& parts);

// The preference scope of a calendar under an account:
// "v2:" + Base64(calendar id) + ":" + Base64(account), nothing case-changed.
QString syncScope(const QString& calendarID, const QString& account);

}  // namespace StoreKeys
}  // namespace orvu
