#include "OrvuSync/PendingTaskChanges.h"

#include <QtCore/QUuid>
#include <exception>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/TaskDueLabel.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/GoogleTasksService.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"
#include "OrvuSync/PendingChangeQueue.h"
#include "OrvuSync/PendingChangeQueueClaims.h"
#include "OrvuSync/RollingBack.h"

namespace orvu {

namespace {

using P = Predicate;

constexpr double kVersionStepSeconds = 0.001;

const QLoggingCategory& taskWritesLog() {
    return log::category("TaskSync", "com.kestroan.orvu");
}

Predicate ofTask(const PendingTaskChanges::Key& key) {
    return P::field("accountEmail") == key.accountEmail && P::field("calendarID") == key.listGoogleID &&
           P::field("eventID") == key.taskGoogleID && PendingTaskChanges::isTaskRow();
}

QString payloadText(const PendingTaskChanges::Write& write) {
    json::Value object = json::Value::object();
    object["title"] = json::fromString(write.title);
    if (!write.isDelete) {
        if (write.status) object["status"] = json::fromString(*write.status);
        if (write.due)
            object["due"] = *write.due ? json::fromString((*write.due)->iso8601()) : json::Value(nullptr);
    }
    return QString::fromUtf8(json::encode(object));
}

PendingTaskChanges::Write writeOf(const QString& operation, const QString& payload) {
    PendingTaskChanges::Write write;
    write.isDelete = operation == QLatin1String(PendingTaskChanges::kDelete);
    const std::optional<json::Value> object = json::tryParse(payload.toUtf8());
    if (!object || !object->is_object()) return write;
    write.title = json::lenientString(*object, "title").value_or(QString());
    if (write.isDelete) return write;
    write.status = json::lenientString(*object, "status");
    if (const auto due = object->find("due"); due != object->end()) {
        if (due->is_null()) {
            write.due = std::optional<Date>();
        } else if (due->is_string()) {
            if (const auto instant = Date::fromIso8601(json::toQString(*due)))
                write.due = std::optional<Date>(*instant);
        }
    }
    return write;
}

// A new version past the row's previous one, so that a sender holding that
// version no longer matches.
Date nextVersion(Date previous, const Clock& clock) {
    const Date now = clock.now();
    return now <= previous ? previous.addingSeconds(kVersionStepSeconds) : now;
}

std::shared_ptr<PendingSyncMutation> record(
    ModelContext& context, const PendingTaskChanges::Key& key,
    const std::function<PendingTaskChanges::Write(const std::optional<PendingTaskChanges::Write>&)>& joined,
    const Clock& clock) {
    return rollingBackOnFailure(context, [&]() -> std::shared_ptr<PendingSyncMutation> {
        const auto rows = context.fetch<PendingSyncMutation>(FetchDescriptor{ofTask(key)});
        if (!rows.empty()) {
            const auto& row = rows.front();
            const PendingTaskChanges::Write write = joined(PendingTaskChanges::Write::of(*row));
            row->setOperation(QString::fromLatin1(write.isDelete ? PendingTaskChanges::kDelete
                                                                 : PendingTaskChanges::kPatch));
            row->setPayloadJSON(payloadText(write));
            row->setState(QString::fromLatin1(PendingChangeQueue::kQueued));
            row->setUpdatedAt(nextVersion(row->updatedAt(), clock));
            return row;
        }
        const PendingTaskChanges::Write write = joined(std::nullopt);
        const Date now = clock.now();
        auto row = std::make_shared<PendingSyncMutation>(
            QUuid::createUuid().toString(QUuid::WithoutBraces), key.listGoogleID, key.accountEmail,
            key.taskGoogleID,
            QString::fromLatin1(write.isDelete ? PendingTaskChanges::kDelete : PendingTaskChanges::kPatch),
            payloadText(write), std::nullopt, QString::fromLatin1(PendingChangeQueue::kQueued), 0, now, now);
        context.insert(row);
        return row;
    });
}

}  // namespace

PendingTaskChanges::Write PendingTaskChanges::Write::of(const PendingSyncMutation& row) {
    return writeOf(row.operation(), row.payloadJSON());
}

Predicate PendingTaskChanges::isTaskRow() {
    return P::field("operation")
        .in({Value(QString::fromLatin1(kPatch)), Value(QString::fromLatin1(kDelete))});
}

bool PendingTaskChanges::isTaskOperation(const QString& operation) {
    return operation == QLatin1String(kPatch) || operation == QLatin1String(kDelete);
}

std::shared_ptr<PendingSyncMutation> PendingTaskChanges::recordPatch(ModelContext& context, const Key& key,
                                                                     const QString& title,
                                                                     std::optional<QString> status,
                                                                     std::optional<std::optional<Date>> due,
                                                                     const Clock& clock) {
    return record(
        context, key,
        [&](const std::optional<Write>& earlier) {
            if (earlier && earlier->isDelete) return *earlier;
            Write write = earlier.value_or(Write{});
            write.title = title;
            if (status) write.status = status;
            if (due) write.due = due;
            return write;
        },
        clock);
}

std::shared_ptr<PendingSyncMutation> PendingTaskChanges::recordDelete(ModelContext& context, const Key& key,
                                                                      const QString& title,
                                                                      const Clock& clock) {
    return record(
        context, key,
        [&](const std::optional<Write>&) {
            return Write{true, title, std::nullopt, std::nullopt};
        },
        clock);
}

QHash<QString, PendingTaskChanges::Write> PendingTaskChanges::pendingWrites(ModelContext& context,
                                                                            const QString& accountEmail,
                                                                            const QString& listGoogleID) {
    QHash<QString, Write> writes;
    for (const auto& row : context.fetch<PendingSyncMutation>(
             FetchDescriptor{P::field("accountEmail") == accountEmail &&
                             P::field("calendarID") == listGoogleID && PendingTaskChanges::isTaskRow()}))
        if (!writes.contains(row->eventID())) writes.insert(row->eventID(), Write::of(*row));
    return writes;
}

// ---- Sending ----

struct PendingTaskChangeSender::State {
    explicit State(Dependencies given) : dependencies(std::move(given)) {}
    Dependencies dependencies;
    bool detached = false;
    CancellationToken lifetime = CancellationToken::create();
};

namespace {

using SenderState = PendingTaskChangeSender::State;

enum class Outcome { accepted, refusedForGood, retry, abandoned };

Outcome outcomeOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const CancelledError&) {
        return Outcome::abandoned;
    } catch (const HttpTransportError& error) {
        return error.kind() == HttpTransportError::Kind::Cancelled ? Outcome::abandoned : Outcome::retry;
    } catch (const AppError& error) {
        if (error.kind() == AppError::Case::api) {
            const qint64 status = error.statusCode();
            if (status == 400 || status == 404 || status == 410) return Outcome::refusedForGood;
        }
        return Outcome::retry;
    } catch (...) {
        return Outcome::retry;
    }
}

// The claim of one send, released on every way out.
struct HeldClaim {
    std::shared_ptr<PendingChangeQueueClaims> claims;
    QString rowID;
    ~HeldClaim() { claims->release(rowID); }
};

QCoro::Task<void> callGoogle(std::shared_ptr<GoogleTasksService> service, PendingChange change,
                             PendingTaskChanges::Write write, CancellationToken cancellation) {
    if (write.isDelete) {
        QCoro::Task<void> removal = service->deleteTask(change.calendarID, change.eventID, cancellation);
        co_await std::move(removal);
        co_return;
    }
    auto due = GoogleTasksService::FieldChange<Date>::unchanged();
    if (write.due) {
        // The stored due date is the day at midnight UTC; the client writes
        // the local day of the instant it is given.
        due = *write.due ? GoogleTasksService::FieldChange<Date>::to(
                               TaskDueLabel::localDay(**write.due, GregorianCalendar(TimeZone::current())))
                         : GoogleTasksService::FieldChange<Date>::clear();
    }
    QCoro::Task<GoogleTask> patch = service->patchTask(change.calendarID, change.eventID, std::nullopt,
                                                       GoogleTasksService::FieldChange<QString>::unchanged(),
                                                       write.status, due, cancellation);
    co_await std::move(patch);
}

// One claimed send; true when the row was recorded again meanwhile and is
// to be sent once more.
QCoro::Task<bool> sendOnce(std::shared_ptr<SenderState> state, QString rowID) {
    const PendingTaskChangeSender::Dependencies& deps = state->dependencies;
    ModelContext& context = *deps.context;
    std::optional<PendingChangeSend> send;
    PendingTaskChanges::Write write;
    try {
        send = PendingChangeQueue::claim(context, *deps.claims, rowID, *deps.clock,
                                         [&write](const PendingSyncMutation& row) {
                                             if (!PendingTaskChanges::isTaskOperation(row.operation()))
                                                 return false;
                                             write = PendingTaskChanges::Write::of(row);
                                             return true;
                                         });
    } catch (const std::exception& error) {
        qCWarning(taskWritesLog()) << "A task change could not be claimed:" << error.what();
        co_return false;
    }
    if (!send) co_return false;
    const HeldClaim held{deps.claims, rowID};

    std::exception_ptr failure;
    try {
        const std::shared_ptr<GoogleTasksService> service =
            deps.tasksService ? deps.tasksService(send->change.accountEmail) : nullptr;
        if (!service) throw AppError::sync(QStringLiteral("No Google Tasks client for the account"));
        QCoro::Task<void> call = callGoogle(service, send->change, write, state->lifetime);
        co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (state->detached) co_return false;

    const Outcome outcome = failure ? outcomeOf(failure) : Outcome::accepted;
    if (outcome == Outcome::abandoned) co_return false;
    try {
        if (outcome == Outcome::retry) {
            const PendingChangeFailure failed = PendingChangeQueue::failIfUnchanged(
                context, rowID, send->version, *deps.clock, {}, deps.claims.get());
            if (failed.noticeDue && deps.notificationCenter) {
                const QString& title = write.title;
                deps.notificationCenter->post(
                    QString::fromLatin1(PendingTaskChangeSender::kActionFailedNotification),
                    {{QStringLiteral("title"), title},
                     {QStringLiteral("message"),
                      QStringLiteral("%1 could not be sent to Google after %2 attempts. "
                                     "orvu Calendar keeps trying.")
                          .arg(title.isEmpty() ? QStringLiteral("A task change")
                                               : QStringLiteral("\u201C%1\u201D").arg(title))
                          .arg(failed.retryCount)}});
            }
            // A newer write recorded meanwhile goes out now.
            co_return !failed.requeued && PendingChangeQueue::find(context, rowID, deps.claims.get());
        }
        if (outcome == Outcome::refusedForGood)
            qCInfo(taskWritesLog()) << "Google refused a task change for good; it is dropped";
        const bool completed =
            PendingChangeQueue::completeIfUnchanged(context, rowID, send->version, {}, deps.claims.get());
        co_return !completed && PendingChangeQueue::find(context, rowID, deps.claims.get());
    } catch (const std::exception& error) {
        qCWarning(taskWritesLog()) << "The answer to a task change could not be saved:" << error.what();
        co_return false;
    }
}

}  // namespace

PendingTaskChangeSender::PendingTaskChangeSender(Dependencies dependencies)
    : m_state(std::make_shared<State>(std::move(dependencies))) {}

PendingTaskChangeSender::~PendingTaskChangeSender() {
    m_state->detached = true;
    m_state->lifetime.cancel();
}

QCoro::Task<void> PendingTaskChangeSender::send(QString rowID) {
    const std::shared_ptr<State> state = m_state;
    for (;;) {
        QCoro::Task<bool> once = sendOnce(state, rowID);
        if (!co_await std::move(once)) co_return;
    }
}

}  // namespace orvu
