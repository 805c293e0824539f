#pragma once

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/Date.h"

#include <QtCore/QString>

#include <map>
#include <optional>

namespace orvu {

// The last Google colour palette, kept in user defaults so calendar colour
// identifiers turn into colours without a network call. Stateless: every
// call reads the defaults it is given. The sync engine refreshes it when
// isStale() says so.
class ColorPaletteCache {
public:
    struct Entry {
        QString background;
        QString foreground;
        bool operator==(const Entry&) const = default;
    };

    struct Snapshot {
        std::map<QString, Entry> calendar;
        std::map<QString, Entry> event;
        Date fetchedAt;
        bool operator==(const Snapshot&) const = default;
    };

    static constexpr double refreshInterval = 604800;  // seconds
    static constexpr const char* kStorageKey = "orvu.colorPalette.v1";
    static constexpr const char* kUpdatedKey = "orvu.colorPalette.v1.updated";

    // nullopt when nothing is stored or the data does not decode.
    static std::optional<Snapshot> load(const UserDefaults& defaults);
    // Writes the snapshot, then its time in seconds since 1970. Writes nothing
    // when the snapshot does not encode (a time that is not a finite number).
    static void save(const Snapshot& snapshot, UserDefaults& defaults);
    // Only the time key counts: stale when it is missing, not positive, or
    // more than a week before `now`.
    static bool isStale(Date now, const UserDefaults& defaults);
    static std::optional<QString> calendarBackground(const std::optional<QString>& colorID,
                                                     const UserDefaults& defaults);

    // Throws std::domain_error when `fetchedAt` is not a finite number.
    static QByteArray encode(const Snapshot& snapshot);
    static std::optional<Snapshot> decode(const QByteArray& data);
};

}  // namespace orvu
