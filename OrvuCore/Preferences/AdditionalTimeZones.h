#pragma once

#include "OrvuFoundation/Time/TimeZone.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace orvu {

// Up to three extra time zones shown beside the local one, in display order.
// Every list is kept clean: known zones only, identifiers of at most 64
// characters, no repeats, never the local zone. Stored as a JSON array under
// "additionalTimeZones", with the first entry mirrored under the older
// single-zone key "secondaryTimeZone", which wins the first place on reading.
class AdditionalTimeZones {
public:
    static constexpr const char* storageKey = "additionalTimeZones";
    static constexpr const char* legacyKey = "secondaryTimeZone";
    static constexpr int maxCount = 3;

    AdditionalTimeZones() = default;
    AdditionalTimeZones(const QStringList& ids, const std::optional<TimeZone>& local);
    // Reads the two stored texts (see the type comment).
    AdditionalTimeZones(const QString& stored, const QString& legacy, const std::optional<TimeZone>& local);

    const QStringList& ids() const { return m_ids; }
    // The empty text for an empty list, else a compact JSON array.
    QString stored() const;
    QString legacy() const;
    bool canAdd() const { return m_ids.size() < maxCount; }

    bool add(const QString& identifier, const std::optional<TimeZone>& local);
    bool replace(qsizetype position, const QString& identifier, const std::optional<TimeZone>& local);
    void remove(qsizetype position);
    // Swaps the entry with the one `offset` places away, when both exist.
    void move(qsizetype position, qsizetype offset);

    static QStringList cleaned(const QStringList& ids, const std::optional<TimeZone>& local);

    bool operator==(const AdditionalTimeZones&) const = default;

private:
    QStringList m_ids;
};

}  // namespace orvu
