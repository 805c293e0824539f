/*
 * Reads and writes per-event zone pairs as JSON in the preferences, one key per event id. Lookups
 * and comparisons go through decode, while move carries the raw value so that even data it cannot
 * read survives a change of id.
 */
#include "OrvuCore/Event/EventTimeZoneOverrides.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Json/Json.h"

namespace orvu {
namespace {

std::optional<EventTimeZoneOverrides::Value> decode(const QByteArray& data) {
    const std::optional<json::Value> object = json::tryParse(data);
    if (!object || !object->is_object()) return std::nullopt;
    try {
        // A member of the wrong type throws here and voids the whole entry, so a valid start is
        // not returned beside a broken end.
        return EventTimeZoneOverrides::Value{json::optionalString(*object, "start"),
                                             json::optionalString(*object, "end")};
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

}  // namespace

QString EventTimeZoneOverrides::key(const QString& eventID) {
    return QLatin1String(kKeyPrefix) + eventID;
}

std::optional<EventTimeZoneOverrides::Value> EventTimeZoneOverrides::value(const QString& eventID,
                                                                           const UserDefaults& defaults) {
    const std::optional<QByteArray> data = defaults.data(key(eventID));
    if (!data) return std::nullopt;
    return decode(*data);
}

void EventTimeZoneOverrides::set(const std::optional<QString>& start, const std::optional<QString>& end,
                                 const QString& eventID, UserDefaults& defaults) {
    const Value wanted{start, end};
    if (const std::optional<QByteArray> stored = defaults.data(key(eventID))) {
        // Unreadable stored data decodes to nullopt, which differs from any wanted pair, so it is
        // overwritten.
        if (decode(*stored) == wanted) return;
    }
    json::Value object = json::Value::object();
    json::putIfPresent(object, "start", start);
    json::putIfPresent(object, "end", end);
    // With both zones absent this stores an empty object; dropping the entry takes a call to
    // remove.
    defaults.set(key(eventID), QVariant(json::encode(object)));
}

void EventTimeZoneOverrides::remove(const QString& eventID, UserDefaults& defaults) {
    if (defaults.object(key(eventID)).isValid()) defaults.remove(key(eventID));
}

void EventTimeZoneOverrides::move(const QString& fromEventID, const QString& toEventID,
                                  UserDefaults& defaults) {
    if (fromEventID == toEventID) return;
    const QVariant stored = defaults.object(key(fromEventID));
    if (!stored.isValid()) return;
    // The copy is written before the source is removed, and it replaces any entry the target id
    // already had.
    defaults.set(key(toEventID), stored);
    defaults.remove(key(fromEventID));
}

}  // namespace orvu
