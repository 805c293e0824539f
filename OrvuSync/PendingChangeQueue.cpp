#include "OrvuSync/PendingChangeQueue.h"

#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <algorithm>
#include <map>
#include <optional>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"
#include "OrvuSync/PendingChangeQueueClaims.h"
#include "OrvuSync/RollingBack.h"

namespace orvu {

namespace {

using P = Predicate;

constexpr double kVersionStepSeconds = 0.001;
constexpr qsizetype kRecordAllSlice = 500;

const QLoggingCategory& queueLog() {
    return log::category("CalendarRepository.CRUD");
}

// A new version of a row that a sender may hold: the clock's time, or just
// past `previous` when the clock has not moved beyond it, so the sender's
// version no longer matches.
Date nextVersion(std::optional<Date> previous, const Clock& clock) {
    const Date now = clock.now();
    if (previous && now <= *previous) return previous->addingSeconds(kVersionStepSeconds);
    return now;
}

// The row with that id. A remembered row key finds it through the context's
// own record (read again only when the store changed since); anything but a
// live record with that id falls back to the search by id.
std::shared_ptr<PendingSyncMutation> rowWithID(ModelContext& context, const QString& rowID,
                                               const PendingChangeQueueClaims* known) {
    if (const qint64 key = known ? known->rowKey(rowID) : 0; key > 0) {
        auto held = std::dynamic_pointer_cast<PendingSyncMutation>(
            context.model(PersistentIdentifier{PendingSyncMutation::entitySchema().name, key}));
        if (held && !held->isDeleted() && held->id() == rowID) return held;
        known->forgetRowKey(rowID);
    }
    auto rows = context.fetch<PendingSyncMutation>(FetchDescriptor{P::field("id") == rowID});
    if (rows.empty()) return nullptr;
    if (known) known->rememberRowKey(rowID, rows.front()->persistentIdentifier().rowKey);
    return rows.front();
}

std::shared_ptr<PendingSyncMutation> unchangedRow(ModelContext& context, const QString& rowID, Date version,
                                                  const PendingChangeQueueClaims* known) {
    auto row = rowWithID(context, rowID, known);
    return row && row->updatedAt() == version ? row : nullptr;
}

// The payload a row's text stands for. A send reads its row's payload
// twice with nothing in between (when its turn comes, and when it claims the
// row): the text decoded last on this thread is remembered with its payload.
PendingMutationPayload decodedPayload(const QString& text) {
    struct Decoded {
        QString text;
        PendingMutationPayload payload;
    };
    thread_local std::optional<Decoded> last;
    if (last && last->text == text) return last->payload;
    PendingMutationPayload payload = PendingMutationPayload::fromJsonText(text);
    last = Decoded{text, payload};
    return payload;
}

// The changed fields a row keeps after one more recording: the row's own
// joined by the new ones while both say what changed, else none (the whole
// event).
std::optional<QString> changedFieldsAfter(const PendingSyncMutation* existing,
                                          const std::optional<PendingEventFields>& recorded) {
    if (!recorded || recorded->isEmpty()) return std::nullopt;
    if (!existing) return recorded->jsonText();
    std::optional<PendingEventFields> kept = PendingEventFields::fromJsonText(existing->changedFieldsJSON());
    if (!kept) return std::nullopt;
    kept->add(*recorded);
    return kept->jsonText();
}

}  // namespace

PendingChange PendingChange::of(const PendingSyncMutation& row) {
    return PendingChange{
        row.id(),        row.calendarID(), row.accountEmail(),
        row.eventID(),   row.operation(),  decodedPayload(row.payloadJSON()),
        row.baseETag(),  row.state(),      row.retryCount(),
        row.createdAt(), row.updatedAt(),  PendingEventFields::fromJsonText(row.changedFieldsJSON())};
}

std::chrono::seconds PendingChangeQueue::retryDelay(qint64 retryCount) {
    if (retryCount <= 0) return std::chrono::seconds(0);
    std::chrono::minutes delay = kFirstRetryDelay;
    for (qint64 step = 1; step < retryCount && delay < kLongestRetryDelay; ++step) delay *= 2;
    return std::min(delay, kLongestRetryDelay);
}

Date PendingChangeQueue::nextAttemptAt(qint64 retryCount, Date updatedAt) {
    return updatedAt.addingSeconds(static_cast<double>(retryDelay(retryCount).count()));
}

bool PendingChangeQueue::isSendable(qint64 retryCount, Date updatedAt, Date now,
                                    std::optional<Date> backOffWaivedThrough) {
    if (backOffWaivedThrough && updatedAt <= *backOffWaivedThrough) return true;
    return nextAttemptAt(retryCount, updatedAt) <= now;
}

std::shared_ptr<PendingSyncMutation> PendingChangeQueue::record(
    ModelContext& context, const Event& event, const QString& accountEmail, const QString& operation,
    PendingMutationPayload payload, const Clock& clock,
    const std::optional<PendingEventFields>& changedFields) {
    return rollingBackOnFailure(context, [&] {
        if (operation == QLatin1String(kUpdate) && !payload.organizerCalendarID)
            payload.organizerCalendarID = event.guestEditOrganizerCalendarID(accountEmail);
        const QString payloadJSON = payload.encodedJsonText();

        const auto rows = context.fetch<PendingSyncMutation>(
            FetchDescriptor{P::field("eventID") == event.id() && P::field("accountEmail") == accountEmail &&
                            P::field("operation") == operation});
        if (!rows.empty()) {
            const auto& row = rows.front();
            row->setCalendarID(event.calendarID());
            row->setPayloadJSON(payloadJSON);
            row->setBaseETag(event.etag());
            row->setChangedFieldsJSON(changedFieldsAfter(row.get(), changedFields));
            row->setState(kInFlight);
            row->setUpdatedAt(nextVersion(row->updatedAt(), clock));
            return row;
        }
        const Date now = clock.now();
        auto row = std::make_shared<PendingSyncMutation>(
            QUuid::createUuid().toString(QUuid::WithoutBraces), event.calendarID(), accountEmail, event.id(),
            operation, payloadJSON, event.etag(), kInFlight, 0, now, now);
        row->setChangedFieldsJSON(changedFieldsAfter(nullptr, changedFields));
        context.insert(row);
        return row;
    });
}

std::vector<std::shared_ptr<PendingSyncMutation>> PendingChangeQueue::recordAll(
    ModelContext& context, const QString& operation, std::vector<Recording> recordings, const Clock& clock) {
    return rollingBackOnFailure(context, [&] {
        QList<Value> eventIDs;
        QSet<QString> listed;
        for (const Recording& recording : recordings)
            if (!listed.contains(recording.event->id())) {
                listed.insert(recording.event->id());
                eventIDs.append(Value(recording.event->id()));
            }
        // The first stored row of each (event, account), as record() reads it;
        // read in slices that stay far below the store's parameter limit.
        std::map<std::pair<QString, QString>, std::shared_ptr<PendingSyncMutation>> existing;
        for (qsizetype first = 0; first < eventIDs.size(); first += kRecordAllSlice)
            for (auto& row : context.fetch<PendingSyncMutation>(
                     FetchDescriptor{P::field("eventID").in(eventIDs.mid(first, kRecordAllSlice)) &&
                                     P::field("operation") == operation}))
                existing.try_emplace({row->eventID(), row->accountEmail()}, std::move(row));

        std::vector<std::shared_ptr<PendingSyncMutation>> recorded;
        recorded.reserve(recordings.size());
        for (Recording& recording : recordings) {
            const Event& event = *recording.event;
            PendingMutationPayload& payload = recording.payload;
            if (operation == QLatin1String(kUpdate) && !payload.organizerCalendarID)
                payload.organizerCalendarID = event.guestEditOrganizerCalendarID(recording.accountEmail);
            const QString payloadJSON = payload.encodedJsonText();
            auto& row = existing[{event.id(), recording.accountEmail}];
            if (row) {
                row->setCalendarID(event.calendarID());
                row->setPayloadJSON(payloadJSON);
                row->setBaseETag(event.etag());
                row->setChangedFieldsJSON(changedFieldsAfter(row.get(), recording.changedFields));
                row->setState(kInFlight);
                row->setUpdatedAt(nextVersion(row->updatedAt(), clock));
            } else {
                const Date now = clock.now();
                row = std::make_shared<PendingSyncMutation>(
                    QUuid::createUuid().toString(QUuid::WithoutBraces), event.calendarID(),
                    recording.accountEmail, event.id(), operation, payloadJSON, event.etag(), kInFlight, 0,
                    now, now);
                row->setChangedFieldsJSON(changedFieldsAfter(nullptr, recording.changedFields));
                context.insert(row);
            }
            recorded.push_back(row);
        }
        return recorded;
    });
}

std::shared_ptr<PendingSyncMutation> PendingChangeQueue::recordCreate(
    ModelContext& context, const Event& event, const QString& accountEmail,
    const std::optional<QMap<QString, QString>>& privateProperties, const Clock& clock) {
    PendingMutationPayload payload;
    payload.privateProperties = privateProperties;
    return record(context, event, accountEmail, kCreate, std::move(payload), clock);
}

std::optional<PendingChange> PendingChangeQueue::find(ModelContext& context, const QString& rowID,
                                                      const PendingChangeQueueClaims* known) {
    const auto row = rollingBackOnFailure(context, [&] { return rowWithID(context, rowID, known); });
    return row ? std::optional<PendingChange>(PendingChange::of(*row)) : std::nullopt;
}

std::shared_ptr<PendingSyncMutation> PendingChangeQueue::row(ModelContext& context, const QString& rowID,
                                                             const PendingChangeQueueClaims& known) {
    return rollingBackOnFailure(context, [&] { return rowWithID(context, rowID, &known); });
}

std::vector<QString> PendingChangeQueue::dueRowIDs(ModelContext& context,
                                                   const PendingChangeQueueClaims& claims, const Clock& clock,
                                                   std::optional<Date> backOffWaivedThrough) {
    struct Due {
        QString id;
        Date createdAt;
    };
    std::vector<Due> due;
    const Date now = clock.now();
    const QSet<QString> claimed = claims.claimedRowIDs();
    rollingBackOnFailure(context, [&] {
        context.fetchValues<PendingSyncMutation>(
            FetchDescriptor{P::field("state").in({Value(QString(kQueued)), Value(QString(kInFlight))})},
            {QStringLiteral("id"), QStringLiteral("retryCount"), QStringLiteral("updatedAt"),
             QStringLiteral("createdAt")},
            [&](std::vector<Value>& row) {
                QString id = row[0].toText();
                if (claimed.contains(id)) return;
                if (!isSendable(row[1].toInteger(), row[2].toDate(), now, backOffWaivedThrough)) return;
                due.push_back({std::move(id), row[3].toDate()});
            });
    });
    std::stable_sort(due.begin(), due.end(),
                     [](const Due& a, const Due& b) { return a.createdAt < b.createdAt; });
    std::vector<QString> ids;
    ids.reserve(due.size());
    for (Due& row : due) ids.push_back(std::move(row.id));
    return ids;
}

std::vector<std::shared_ptr<PendingSyncMutation>> PendingChangeQueue::rows(
    ModelContext& context, const std::vector<QString>& rowIDs, const PendingChangeQueueClaims& claims) {
    QHash<QString, std::shared_ptr<PendingSyncMutation>> byID;
    rollingBackOnFailure(context, [&] {
        for (size_t first = 0; first < rowIDs.size(); first += size_t(kRecordAllSlice)) {
            QList<Value> ids;
            for (size_t i = first; i < std::min(rowIDs.size(), first + size_t(kRecordAllSlice)); ++i)
                ids.append(Value(rowIDs[i]));
            for (auto& row : context.fetch<PendingSyncMutation>(FetchDescriptor{P::field("id").in(ids)})) {
                claims.rememberRowKey(row->id(), row->persistentIdentifier().rowKey);
                byID.insert(row->id(), std::move(row));
            }
        }
    });
    std::vector<std::shared_ptr<PendingSyncMutation>> found;
    found.reserve(rowIDs.size());
    for (const QString& id : rowIDs) found.push_back(byID.value(id));
    return found;
}

std::vector<std::shared_ptr<PendingSyncMutation>> PendingChangeQueue::dueRows(
    ModelContext& context, const PendingChangeQueueClaims& claims, const Clock& clock,
    std::optional<Date> backOffWaivedThrough) {
    return rows(context, dueRowIDs(context, claims, clock, backOffWaivedThrough), claims);
}

qint64 PendingChangeQueue::waitingCount(ModelContext& context) {
    return rollingBackOnFailure(context, [&] {
        return context.fetchCount<PendingSyncMutation>(P::field("state") == QString(kQueued));
    });
}

std::vector<PendingChange> PendingChangeQueue::dueChanges(ModelContext& context,
                                                          const PendingChangeQueueClaims& claims,
                                                          const Clock& clock) {
    std::vector<PendingChange> due;
    for (const auto& row : dueRows(context, claims, clock)) due.push_back(PendingChange::of(*row));
    return due;
}

std::optional<PendingChangeSend> PendingChangeQueue::claim(
    ModelContext& context, PendingChangeQueueClaims& claims, const QString& rowID, const Clock& clock,
    const std::function<bool(const PendingSyncMutation&)>& admit) {
    if (!claims.claim(rowID)) return std::nullopt;
    std::optional<PendingChangeSend> send;
    try {
        rollingBackOnFailure(context, [&] {
            context.writeTransaction([&] {
                const auto row = rowWithID(context, rowID, &claims);
                if (!row) return;
                if (admit && !admit(*row)) return;
                row->setState(kInFlight);
                row->setUpdatedAt(clock.now());
                context.save();
                send = PendingChangeSend{PendingChange::of(*row), row->updatedAt()};
            });
        });
    } catch (...) {
        claims.release(rowID);
        throw;
    }
    if (!send) claims.release(rowID);
    return send;
}

std::optional<PendingChangeSend> PendingChangeQueue::current(ModelContext& context, const QString& rowID,
                                                             const PendingChangeQueueClaims& claims) {
    const auto row = rollingBackOnFailure(context, [&] { return rowWithID(context, rowID, &claims); });
    if (!row) return std::nullopt;
    return PendingChangeSend{PendingChange::of(*row), row->updatedAt()};
}

bool PendingChangeQueue::isUnchanged(ModelContext& context, const QString& rowID, Date version,
                                     const PendingChangeQueueClaims* known) {
    return rollingBackOnFailure(context,
                                [&] { return unchangedRow(context, rowID, version, known) != nullptr; });
}

bool PendingChangeQueue::completeIfUnchanged(ModelContext& context, const QString& rowID, Date version,
                                             const std::function<void()>& alongside,
                                             const PendingChangeQueueClaims* known) {
    bool completed = false;
    rollingBackOnFailure(context, [&] {
        context.writeTransaction([&] {
            const auto row = unchangedRow(context, rowID, version, known);
            if (!row) return;
            if (alongside) alongside();
            context.remove(row);
            context.save();
            completed = true;
        });
    });
    if (completed && known) known->forgetRowKey(rowID);
    return completed;
}

PendingChangeFailure PendingChangeQueue::failIfUnchanged(ModelContext& context, const QString& rowID,
                                                         Date version, const Clock& clock,
                                                         const std::function<void()>& alongside,
                                                         const PendingChangeQueueClaims* known) {
    PendingChangeFailure failure;
    rollingBackOnFailure(context, [&] {
        context.writeTransaction([&] {
            const auto row = unchangedRow(context, rowID, version, known);
            if (!row) return;
            row->setState(kQueued);
            row->setRetryCount(row->retryCount() + 1);
            row->setUpdatedAt(clock.now());
            if (alongside) alongside();
            context.save();
            failure = PendingChangeFailure{true, row->retryCount(),
                                           nextAttemptAt(row->retryCount(), row->updatedAt()),
                                           row->retryCount() == kFailureNoticeAttempt};
        });
    });
    if (failure.noticeDue)
        qCWarning(queueLog()) << "Pending change" << rowID << "failed" << failure.retryCount
                              << "times; it stays queued";
    return failure;
}

void PendingChangeQueue::rekey(ModelContext& context, const QString& fromEventID, const QString& toEventID,
                               const Clock& clock) {
    if (fromEventID == toEventID) return;
    rollingBackOnFailure(context, [&] {
        const auto moving =
            context.fetch<PendingSyncMutation>(FetchDescriptor{P::field("eventID") == fromEventID});
        if (moving.empty()) return;
        auto staying = context.fetch<PendingSyncMutation>(FetchDescriptor{P::field("eventID") == toEventID});
        for (const auto& row : moving) {
            if (row->operation() == QLatin1String(kCreate)) continue;
            const auto twin = std::find_if(staying.begin(), staying.end(), [&](const auto& other) {
                return !other->isDeleted() && other->accountEmail() == row->accountEmail() &&
                       other->operation() == row->operation();
            });
            if (twin != staying.end()) {
                // The later row's values win where both name a field.
                const bool rowIsLater = (*twin)->updatedAt() <= row->updatedAt();
                const PendingSyncMutation& earlier = rowIsLater ? **twin : *row;
                const PendingSyncMutation& later = rowIsLater ? *row : **twin;
                std::optional<PendingEventFields> joined =
                    PendingEventFields::fromJsonText(earlier.changedFieldsJSON());
                const std::optional<PendingEventFields> added =
                    PendingEventFields::fromJsonText(later.changedFieldsJSON());
                if (joined && added)
                    joined->add(*added);
                else
                    joined.reset();
                row->setChangedFieldsJSON(joined ? joined->jsonText() : std::nullopt);
                if (!rowIsLater) row->setPayloadJSON((*twin)->payloadJSON());
                row->setCreatedAt(std::min(row->createdAt(), (*twin)->createdAt()));
                context.remove(*twin);
            }
            row->setEventID(toEventID);
            // A row on its way keeps its version: its sender waits for this
            // id and sends under it, so its answer completes the row. (A new
            // version would read as a newer edit and send the change again.)
            if (row->state() != QLatin1String(kInFlight)) {
                row->setUpdatedAt(nextVersion(row->updatedAt(), clock));
                row->setRetryCount(0);
            }
        }
    });
}

int PendingChangeQueue::releaseInterruptedSends(ModelContext& context,
                                                const PendingChangeQueueClaims& claims) {
    int released = 0;
    rollingBackOnFailure(context, [&] {
        context.writeTransaction([&] {
            const QSet<QString> claimed = claims.claimedRowIDs();
            for (const auto& row : context.fetch<PendingSyncMutation>(
                     FetchDescriptor{P::field("state") == QString(kInFlight)})) {
                if (claimed.contains(row->id())) continue;
                row->setState(kQueued);
                ++released;
            }
            if (released > 0) context.save();
        });
    });
    if (released > 0) qCInfo(queueLog()) << "Released" << released << "pending changes left mid-send";
    return released;
}

}  // namespace orvu
