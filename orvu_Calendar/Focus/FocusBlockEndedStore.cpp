#include "orvu_Calendar/Focus/FocusBlockEndedStore.h"

#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

namespace orvu {

namespace {

// The number a stored entry holds at `index`, when it is a number.
std::optional<double> numberAt(const QVariantList& entry, qsizetype index) {
    if (index < 0 || index >= entry.size()) return std::nullopt;
    const QVariant& value = entry[index];
    const auto type = value.typeId();
    if (type == QMetaType::Double || type == QMetaType::LongLong || type == QMetaType::Int ||
        type == QMetaType::Float || type == QMetaType::ULongLong || type == QMetaType::UInt)
        return value.toDouble();
    return std::nullopt;
}

// The stored dictionary when every value is a list of numbers; empty for any
// other shape.
QVariantMap readEntries(const UserDefaults& defaults, const QString& key) {
    const std::optional<QVariantMap> stored = defaults.dictionary(key);
    if (!stored) return {};
    for (auto it = stored->cbegin(); it != stored->cend(); ++it) {
        if (it.value().typeId() != QMetaType::QVariantList) return {};
        const QVariantList entry = it.value().toList();
        for (qsizetype i = 0; i < entry.size(); ++i)
            if (!numberAt(entry, i)) return {};
    }
    return *stored;
}

}  // namespace

FocusBlockEndedStore::FocusBlockEndedStore(std::shared_ptr<UserDefaults> defaults)
    : m_defaults(std::move(defaults)) {}

bool FocusBlockEndedStore::isTemporaryEventID(const QString& eventID) {
    const QLatin1String prefix(kTemporaryIDPrefix);
    return eventID.startsWith(prefix) || eventID.contains(QLatin1String("__") + prefix);
}

bool FocusBlockEndedStore::contains(const FocusBlockSnapshot& block) const {
    const QVariantMap entries = readEntries(*m_defaults, QString::fromLatin1(kKey));
    if (entries.contains(block.eventID)) return true;
    // A block recorded under its temporary id counts only when its whole
    // window is the same: a different block that happens to start at the same
    // moment is not ended by it.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (!isTemporaryEventID(it.key())) continue;
        const QVariantList entry = it.value().toList();
        const auto start = numberAt(entry, 0);
        const auto end = numberAt(entry, 1);
        if (start && end && *start == block.start.unixSeconds() && *end == block.end.unixSeconds())
            return true;
    }
    return false;
}

void FocusBlockEndedStore::record(const QString& eventID, Date start, Date end, Date now) {
    const QVariantMap entries = readEntries(*m_defaults, QString::fromLatin1(kKey));
    // Elapsed seconds on the stored Unix seconds, not a calendar day.
    const double cutoff = now.unixSeconds() - kRetentionSeconds;
    QVariantMap kept;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const QVariantList entry = it.value().toList();
        const auto last = numberAt(entry, entry.size() - 1);
        if (last && *last > cutoff) kept.insert(it.key(), entry);
    }
    kept.insert(eventID, QVariantList{start.unixSeconds(), end.unixSeconds()});
    m_defaults->set(QString::fromLatin1(kKey), kept);
}

}  // namespace orvu
