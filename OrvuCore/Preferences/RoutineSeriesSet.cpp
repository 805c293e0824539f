/*
 * Keeps an ordered list of series ids within fixed limits and converts it to and from JSON text.
 * Lists from callers or from storage pass through sanitized on construction, and add tests a
 * candidate list with the same function, so the limits live in one place. The static seriesID
 * picks the id under which an event would be looked up or added.
 */
#include "OrvuCore/Preferences/RoutineSeriesSet.h"

#include <nlohmann/json.hpp>

#include "OrvuCore/Event/SeriesDayRows.h"
#include "OrvuCore/Preferences/CharacterCount.h"
#include "OrvuFoundation/Json/Json.h"

namespace orvu {

// Keeps the given order and the first of any repeats. An id that does not fit is skipped rather
// than ending the loop, so a shorter one after it may still get in.
QStringList RoutineSeriesSet::sanitized(const QStringList& ids) {
    QStringList result;
    QSet<QString> seen;
    qsizetype size = 2;
    for (const QString& id : ids) {
        if (id.isEmpty() || characterCount(id) > maxIDLength) continue;
        // A ten-letter ASCII id costs 14, taking an empty set from 2 to 16. At 128 ASCII letters
        // each costs 132, so the byte limit stops the list at 62 ids, well before maxCount.
        const qsizetype cost = id.toUtf8().size() + 4;
        if (size + cost > maxBytes || seen.contains(id)) continue;
        result.append(id);
        seen.insert(id);
        size += cost;
        if (result.size() == maxCount) break;
    }
    return result;
}

RoutineSeriesSet::RoutineSeriesSet(const QStringList& ids) : m_ids(sanitized(ids)) {}

RoutineSeriesSet RoutineSeriesSet::fromStored(const QString& stored) {
    const QByteArray utf8 = stored.toUtf8();
    const auto document = nlohmann::json::parse(utf8.constBegin(), utf8.constEnd(), nullptr, false);
    if (document.is_discarded() || !document.is_array()) return {};
    QStringList ids;
    for (const auto& element : document) {
        // One element that is not a string discards the whole array, not just itself.
        if (!element.is_string()) return {};
        ids.append(QString::fromStdString(element.get<std::string>()));
    }
    return RoutineSeriesSet(ids);
}

QSet<QString> RoutineSeriesSet::members() const {
    return QSet<QString>(m_ids.cbegin(), m_ids.cend());
}

QString RoutineSeriesSet::stored() const {
    if (m_ids.isEmpty()) return {};
    json::Value array = json::Value::array();
    for (const QString& id : m_ids) array.push_back(id.toStdString());
    try {
        return QString::fromUtf8(json::encode(array));
    } catch (const std::exception&) {
        return {};
    }
}

// Tries a one-letter id, so a true result does not promise that add will accept a longer one.
bool RoutineSeriesSet::canAdd() const {
    return sanitized(m_ids + QStringList{QStringLiteral("x")}).size() > m_ids.size();
}

bool RoutineSeriesSet::contains(const std::optional<QString>& id) const {
    return id && m_ids.contains(*id);
}

bool RoutineSeriesSet::add(const QString& id) {
    if (m_ids.contains(id)) return false;
    const QStringList candidate = sanitized(m_ids + QStringList{id});
    // The current ids already satisfy the limits and all survive, so the list grows by one exactly
    // when the new id is accepted.
    if (candidate.size() != m_ids.size() + 1) return false;
    m_ids.append(id);
    return true;
}

void RoutineSeriesSet::remove(const QString& id) {
    m_ids.removeAll(id);
}

bool RoutineSeriesSet::toggle(const QString& id) {
    if (m_ids.contains(id)) {
        remove(id);
        return false;
    }
    // False here means the id was refused, so a caller cannot tell that from a removal by the
    // result alone.
    return add(id);
}

// The order matters: a series named by the event wins over one derived from its own id. An empty
// recurringEventID counts as none here.
std::optional<QString> RoutineSeriesSet::seriesID(const std::optional<QString>& recurringEventID,
                                                  const QString& googleEventID, bool isRecurring) {
    if (recurringEventID && !recurringEventID->isEmpty()) return recurringEventID;
    // One row of a series kept a row per day stands for its whole series.
    if (auto rows = SeriesDayRows::seriesID(recurringEventID, googleEventID, isRecurring)) return rows;
    // A recurring event whose id still has this prefix gives no series at this step.
    if (isRecurring && !googleEventID.isEmpty() && !googleEventID.startsWith(QLatin1String("orvu-temp-")))
        return googleEventID;
    return std::nullopt;
}

}  // namespace orvu
