#include "OrvuCore/Focus/FocusSessionStore.h"

#include <QtCore/QHash>

#include "OrvuCore/Focus/FocusCalendarKey.h"
#include "OrvuCore/Focus/FocusSessionMerge.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/PersistenceError.h"

namespace orvu {
namespace {

Predicate named(const QString& recordName) {
    return Predicate::field(QStringLiteral("recordName")) == Value(recordName);
}

Predicate live() {
    return Predicate::field(QStringLiteral("isTombstone")) == Value(false);
}

// The look-up the writing operations build on: a failed fetch propagates.
std::shared_ptr<FocusSession> lookUp(const QString& recordName, ModelContext& context) {
    FetchDescriptor descriptor;
    descriptor.predicate = named(recordName);
    descriptor.fetchLimit = 1;
    std::vector<std::shared_ptr<FocusSession>> rows = context.fetch<FocusSession>(descriptor);
    return rows.empty() ? nullptr : std::move(rows.front());
}

// Runs a read; a failed fetch reads as `empty` and is logged once, without
// any value of a session.
template <typename Result, typename Read>
Result readOrEmpty(const char* operation, Read&& read, Result empty = {}) {
    try {
        return read();
    } catch (const PersistenceError& error) {
        qCWarning(log::category("Store"))
            << "focus session read" << operation << "failed, read as empty:" << error.domain() << error.code()
            << error.message();
        return empty;
    }
}

std::vector<FocusSessionRecord> recordsOf(const std::vector<std::shared_ptr<FocusSession>>& rows) {
    std::vector<FocusSessionRecord> records;
    records.reserve(rows.size());
    for (const std::shared_ptr<FocusSession>& row : rows) records.push_back(row->record());
    return records;
}

// Every field of a session, in the schema's order, so that a value's
// position is its FocusSession::Field.
const std::vector<QString>& allFields() {
    static const std::vector<QString> names = [] {
        std::vector<QString> list;
        for (const FieldSpec& field : FocusSession::entitySchema().fields) list.push_back(field.name);
        return list;
    }();
    return names;
}

// The sessions the descriptor selects, read as values and as they are
// counted (FocusSessionRecord::bounded).
std::vector<FocusSessionRecord> recordsFor(const FetchDescriptor& descriptor, ModelContext& context) {
    std::vector<FocusSessionRecord> records;
    context.fetchValues<FocusSession>(descriptor, allFields(), [&records](std::vector<Value>& row) {
        if (std::optional<FocusSessionRecord> record =
                FocusSessionRecord::bounded(FocusSession::recordOf(row), "stored"))
            records.push_back(std::move(*record));
    });
    return records;
}

}  // namespace

std::shared_ptr<FocusSession> FocusSessionStore::upsert(const FocusSessionRecord& record,
                                                        ModelContext& context) {
    if (std::shared_ptr<FocusSession> existing = lookUp(record.recordName, context)) {
        if (!existing->isTombstone()) existing->apply(record);
        return existing;
    }
    auto inserted = std::make_shared<FocusSession>(record);
    context.insert(inserted);
    return inserted;
}

std::vector<std::shared_ptr<FocusSession>> FocusSessionStore::upsert(
    const std::vector<FocusSessionRecord>& records, ModelContext& context) {
    QList<Value> names;
    names.reserve(qsizetype(records.size()));
    for (const FocusSessionRecord& record : records) names.push_back(Value(record.recordName));
    FetchDescriptor descriptor;
    descriptor.predicate = Predicate::field(QStringLiteral("recordName")).in(names);
    QHash<QString, std::shared_ptr<FocusSession>> byName;
    for (std::shared_ptr<FocusSession>& row : context.fetch<FocusSession>(descriptor))
        byName.emplace(row->recordName(), std::move(row));

    std::vector<std::shared_ptr<FocusSession>> rows;
    rows.reserve(records.size());
    for (const FocusSessionRecord& record : records) {
        std::shared_ptr<FocusSession>& row = byName[record.recordName];
        if (!row) {
            row = std::make_shared<FocusSession>(record);
            context.insert(row);
        } else if (!row->isTombstone()) {
            row->apply(record);
        }
        rows.push_back(row);
    }
    return rows;
}

std::shared_ptr<FocusSession> FocusSessionStore::row(const QString& recordName, ModelContext& context) {
    return readOrEmpty<std::shared_ptr<FocusSession>>("by name", [&] { return lookUp(recordName, context); });
}

std::vector<FocusSessionRecord> FocusSessionStore::records(const GregorianCalendar::DateInterval& overlapping,
                                                           ModelContext& context) {
    return readOrEmpty<std::vector<FocusSessionRecord>>("overlapping", [&] {
        FetchDescriptor descriptor;
        descriptor.predicate = live() &&
                               Predicate::field(QStringLiteral("endDate")) >= Value(overlapping.start) &&
                               Predicate::field(QStringLiteral("startDate")) < Value(overlapping.end());
        descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("startDate"))};
        // Without statistics the store would take the isTombstone index, which
        // holds nearly every row; the start bounds the range and gives the
        // order. When the period holds nearly every row (a young store) the
        // walk through the index costs about what a scan and a sort cost; with
        // a long history it reads only the period. The hint is only for speed:
        // a file that lacks the index (dropped behind the open store's back)
        // fails the hinted statement, and is read again without it.
        descriptor.indexedBy = {QStringLiteral("startDate")};
        // The values are read without making rows: the caller keeps none.
        try {
            return recordsFor(descriptor, context);
        } catch (const PersistenceError& error) {
            if (!error.isSqlite()) throw;
            descriptor.indexedBy.clear();
            return recordsFor(descriptor, context);
        }
    });
}

qint64 FocusSessionStore::clearHistory(ModelContext& context, Date clearedAt) {
    FetchDescriptor descriptor;
    descriptor.predicate = live();
    const std::vector<std::shared_ptr<FocusSession>> rows = context.fetch<FocusSession>(descriptor);
    for (const std::shared_ptr<FocusSession>& row : rows) {
        row->setIsTombstone(true);
        row->setModifiedAt(clearedAt);
    }
    return qint64(rows.size());
}

namespace {

// Merges `remote` into the row of its name (null: none).
FocusSessionStore::RemoteOutcome mergeRemote(const std::shared_ptr<FocusSession>& existing,
                                             const FocusSessionRecord& remote, std::optional<Date> clearedAt,
                                             ModelContext& context, std::shared_ptr<FocusSession>* inserted) {
    using RemoteOutcome = FocusSessionStore::RemoteOutcome;
    if (existing) {
        if (existing->isTombstone()) return RemoteOutcome::deleteRemote;
        const FocusSessionRecord local = existing->record();
        if (!FocusSessionMerge::remoteWins(local, remote)) return RemoteOutcome::unchanged;
        FocusSessionRecord merged = remote;
        merged.taskGoogleID = local.taskGoogleID;
        merged.taskListGoogleID = local.taskListGoogleID;
        merged.blockEventID = local.blockEventID;
        if (local.calendarID && remote.calendarID &&
            FocusCalendarKey::opaque(*local.calendarID) == *remote.calendarID)
            merged.calendarID = local.calendarID;
        // A fetched copy never carries a deletion; the row stays live.
        merged.isTombstone = false;
        existing->apply(merged);
        return RemoteOutcome::updated;
    }
    if (clearedAt && remote.modifiedAt <= *clearedAt) return RemoteOutcome::deleteRemote;
    FocusSessionRecord copy = remote;
    copy.isTombstone = false;
    auto row = std::make_shared<FocusSession>(copy);
    context.insert(row);
    if (inserted) *inserted = std::move(row);
    return RemoteOutcome::inserted;
}

// Names looked up in one statement at most.
constexpr qsizetype kNamesPerLookUp = 500;

}  // namespace

FocusSessionStore::RemoteOutcome FocusSessionStore::applyRemote(const FocusSessionRecord& remote,
                                                                std::optional<Date> clearedAt,
                                                                ModelContext& context) {
    return mergeRemote(lookUp(remote.recordName, context), remote, clearedAt, context, nullptr);
}

std::vector<FocusSessionStore::RemoteOutcome> FocusSessionStore::applyRemote(
    const std::vector<FocusSessionRecord>& remotes, std::optional<Date> clearedAt, ModelContext& context) {
    QHash<QString, std::shared_ptr<FocusSession>> byName;
    for (std::size_t first = 0; first < remotes.size(); first += std::size_t(kNamesPerLookUp)) {
        const std::size_t end = std::min(remotes.size(), first + std::size_t(kNamesPerLookUp));
        QList<Value> names;
        names.reserve(qsizetype(end - first));
        for (std::size_t i = first; i < end; ++i) names.push_back(Value(remotes[i].recordName));
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field(QStringLiteral("recordName")).in(names);
        for (std::shared_ptr<FocusSession>& row : context.fetch<FocusSession>(descriptor))
            byName.insert(row->recordName(), std::move(row));
    }
    std::vector<RemoteOutcome> outcomes;
    outcomes.reserve(remotes.size());
    for (const FocusSessionRecord& remote : remotes) {
        std::shared_ptr<FocusSession>& row = byName[remote.recordName];
        outcomes.push_back(mergeRemote(row, remote, clearedAt, context, &row));
    }
    return outcomes;
}

bool FocusSessionStore::applyRemoteDeletion(const QString& recordName, Date at, ModelContext& context) {
    const std::shared_ptr<FocusSession> existing = lookUp(recordName, context);
    if (!existing || existing->isTombstone()) return false;
    existing->setIsTombstone(true);
    existing->setModifiedAt(at);
    return true;
}

qint64 FocusSessionStore::dropForeignSessions(const QString& ownDeviceID, ModelContext& context) {
    FetchDescriptor descriptor;
    descriptor.predicate = Predicate::field(QStringLiteral("deviceID")) != Value(ownDeviceID);
    const std::vector<std::shared_ptr<FocusSession>> rows = context.fetch<FocusSession>(descriptor);
    for (const std::shared_ptr<FocusSession>& row : rows) context.remove(row);
    return qint64(rows.size());
}

std::vector<FocusSessionRecord> FocusSessionStore::liveOwnRecords(const QString& ownDeviceID,
                                                                  ModelContext& context) {
    return readOrEmpty<std::vector<FocusSessionRecord>>("own", [&] {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field(QStringLiteral("deviceID")) == Value(ownDeviceID) && live();
        return recordsOf(context.fetch<FocusSession>(descriptor));
    });
}

QStringList FocusSessionStore::liveRecordNames(ModelContext& context) {
    return readOrEmpty<QStringList>("names", [&] {
        FetchDescriptor descriptor;
        descriptor.predicate = live();
        descriptor.propertiesToFetch = {QStringLiteral("recordName")};
        QStringList names;
        for (const std::shared_ptr<FocusSession>& row : context.fetch<FocusSession>(descriptor))
            names << row->recordName();
        return names;
    });
}

}  // namespace orvu
