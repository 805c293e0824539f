#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace orvu {

// The recurring series the user shows as routine, stored under
// "routineSeriesIDs" as a JSON array. Always sanitised: no empty or repeated
// identifiers, each at most 128 characters, at most 150 of them, and an
// estimated stored size of at most 8192 bytes.
class RoutineSeriesSet {
public:
    static constexpr const char* storageKey = "routineSeriesIDs";
    static constexpr int maxCount = 150;
    static constexpr int maxIDLength = 128;
    static constexpr int maxBytes = 8192;

    RoutineSeriesSet() = default;
    explicit RoutineSeriesSet(const QStringList& ids);
    // An empty, malformed or non-array text gives no identifiers.
    static RoutineSeriesSet fromStored(const QString& stored);

    const QStringList& ids() const { return m_ids; }
    QSet<QString> members() const;
    // The empty text when empty, else the JSON array of the identifiers.
    QString stored() const;
    bool canAdd() const;

    bool contains(const std::optional<QString>& id) const;
    bool add(const QString& id);
    void remove(const QString& id);
    // Whether the identifier is a member afterwards.
    bool toggle(const QString& id);

    // The series an event is marked under: the series an occurrence names,
    // a master's own Google id once Google has it, the series of a row of a
    // series kept a row per day (SeriesDayRows); none for other events.
    static std::optional<QString> seriesID(const std::optional<QString>& recurringEventID,
                                           const QString& googleEventID, bool isRecurring);

    static QStringList sanitized(const QStringList& ids);

    bool operator==(const RoutineSeriesSet&) const = default;

private:
    QStringList m_ids;
};

}  // namespace orvu
