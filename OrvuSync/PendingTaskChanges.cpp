#include "OrvuSync/PendingTaskChanges.h"

#include <QtCore/QUuid>
#include <exception>
#include <string_view>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/TaskDueLabel.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Json/JsonEventReader.h"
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
#include "OrvuSync/SyncManager.h"
#include "OrvuSync/TaskStore.h"

namespace orvu {

namespace {

using P = Predicate;

constexpr double kVersionStepSeconds = 0.001;

const QLoggingCategory& taskWritesLog() {
    return log::category("TaskSync");
}

Predicate ofTask(const PendingTaskChanges::Key& key) {
    return P::field("accountEmail") == key.accountEmail && P::field("calendarID") == key.listGoogleID &&
           P::field("eventID") == key.taskGoogleID && PendingTaskChanges::isTaskRow();
}

json::Value dueValue(const std::optional<Date>& due) {
    return due ? json::fromString(due->iso8601()) : json::Value(nullptr);
}

json::Value stateObject(const PendingTaskChanges::TaskState& state) {
    json::Value object = json::Value::object();
    object["title"] = json::fromString(state.title);
    object["notes"] = json::fromString(state.notes);
    object["status"] = json::fromString(state.status);
    object["due"] = dueValue(state.due);
    object["list"] = json::fromString(state.listID);
    return object;
}

QString payloadText(const PendingTaskChanges::Write& write) {
    json::Value object = json::Value::object();
    object["title"] = json::fromString(write.title);
    if (!write.isDelete) {
        if (write.status) object["status"] = json::fromString(*write.status);
        if (write.due) object["due"] = dueValue(*write.due);
        if (write.newTitle) object["newTitle"] = json::fromString(*write.newTitle);
        if (write.notes) object["notes"] = json::fromString(*write.notes);
        if (write.listID) object["list"] = json::fromString(*write.listID);
        if (write.confirmed) object["confirmed"] = stateObject(*write.confirmed);
    }
    return QString::fromUtf8(json::encode(object));
}

// The members of a payload object, or of its "confirmed" object, as read:
// a text member that is not text, and a "due" that is neither null nor a
// readable instant, read as absent; of a repeated name the last counts.
struct PayloadMembers {
    std::optional<QString> title;
    std::optional<QString> status;
    std::optional<QString> newTitle;
    std::optional<QString> notes;
    std::optional<QString> list;
    std::optional<std::optional<Date>> due;  // absent; present and null; an instant
};

// Reads a stored payload from the JSON reader's events, without building a
// document: the members of the top-level object and of its "confirmed"
// object; every other value, at any depth, passes by. The payloads are read
// back whole on every poll and restart, so this is the cheap way to read them.
class PayloadReader {
public:
    enum class Confirmed { absent, notObject, object };

    bool isObject() const { return m_isObject; }
    const PayloadMembers& members() const { return m_top; }
    Confirmed confirmed() const { return m_confirmed; }
    const PayloadMembers& confirmedMembers() const { return m_inner; }

    void null() { value(Kind::null, nullptr); }
    void boolean(bool) { value(Kind::other, nullptr); }
    void integer(std::int64_t) { value(Kind::other, nullptr); }
    void unsignedInteger(std::uint64_t) { value(Kind::other, nullptr); }
    void floating(double) { value(Kind::other, nullptr); }
    void string(std::string& text) { value(Kind::text, &text); }
    void key(std::string& name) {
        if (m_depth == 1)
            m_key = std::move(name);
        else if (m_depth == 2 && m_inConfirmed)
            m_innerKey = std::move(name);
    }
    void startObject() {
        if (m_depth == 0) {
            m_isObject = true;
        } else if (m_depth == 1 && std::string_view(m_key) == "confirmed") {
            m_confirmed = Confirmed::object;
            m_inner = {};
            m_inConfirmed = true;
        } else {
            value(Kind::other, nullptr);
        }
        ++m_depth;
    }
    void endObject() {
        --m_depth;
        if (m_depth == 1) m_inConfirmed = false;
    }
    void startArray() {
        value(Kind::other, nullptr);
        ++m_depth;
    }
    void endArray() { --m_depth; }

private:
    enum class Kind { null, text, other };

    // A value that starts at the current place: a member of the top-level
    // object or of "confirmed" when it sits right inside one.
    void value(Kind kind, std::string* text) {
        if (m_depth == 1 && m_isObject) {
            if (std::string_view(m_key) == "confirmed") {
                m_confirmed = Confirmed::notObject;
                return;
            }
            assign(m_top, m_key, kind, text);
        } else if (m_depth == 2 && m_inConfirmed) {
            assign(m_inner, m_innerKey, kind, text);
        }
    }

    static void assign(PayloadMembers& members, std::string_view name, Kind kind, std::string* text) {
        const auto textValue = [&]() -> std::optional<QString> {
            if (kind != Kind::text) return std::nullopt;
            return QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()));
        };
        if (name == "title")
            members.title = textValue();
        else if (name == "status")
            members.status = textValue();
        else if (name == "newTitle")
            members.newTitle = textValue();
        else if (name == "notes")
            members.notes = textValue();
        else if (name == "list")
            members.list = textValue();
        else if (name == "due") {
            if (kind == Kind::null) {
                members.due = std::optional<Date>();
            } else if (const auto instant =
                           kind == Kind::text ? Date::fromIso8601(*textValue()) : std::nullopt) {
                members.due = std::optional<Date>(*instant);
            } else {
                members.due.reset();
            }
        }
    }

    int m_depth = 0;
    bool m_isObject = false;
    bool m_inConfirmed = false;
    std::string m_key;
    std::string m_innerKey;
    PayloadMembers m_top;
    PayloadMembers m_inner;
    Confirmed m_confirmed = Confirmed::absent;
};

PendingTaskChanges::Write writeOf(const QString& operation, const QString& payload) {
    PendingTaskChanges::Write write;
    write.isDelete = operation == QLatin1String(PendingTaskChanges::kDelete);
    const QByteArray utf8 = payload.toUtf8();
    PayloadReader reader;
    if (json::readEvents(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), reader) ||
        !reader.isObject())
        return write;
    const PayloadMembers& members = reader.members();
    write.title = members.title.value_or(QString());
    if (write.isDelete) return write;
    write.status = members.status;
    write.due = members.due;
    write.newTitle = members.newTitle;
    write.notes = members.notes;
    write.listID = members.list;
    if (reader.confirmed() == PayloadReader::Confirmed::object) {
        const PayloadMembers& confirmed = reader.confirmedMembers();
        PendingTaskChanges::TaskState state;
        state.title = confirmed.title.value_or(QString());
        state.notes = confirmed.notes.value_or(QString());
        state.status = confirmed.status.value_or(QString());
        if (confirmed.due) state.due = *confirmed.due;
        state.listID = confirmed.list.value_or(QString());
        write.confirmed = state;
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

PendingTaskChanges::TaskState PendingTaskChanges::Write::appliedTo(TaskState state) const {
    if (newTitle) state.title = *newTitle;
    if (notes) state.notes = *notes;
    if (status) state.status = *status;
    if (due) state.due = *due;
    if (listID) state.listID = *listID;
    return state;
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

std::shared_ptr<PendingSyncMutation> PendingTaskChanges::recordEdit(ModelContext& context, const Key& key,
                                                                    const TaskState& from,
                                                                    const TaskState& wanted,
                                                                    const TaskState& confirmed,
                                                                    const Clock& clock) {
    return record(
        context, key,
        [&](const std::optional<Write>& earlier) {
            if (earlier && earlier->isDelete) return *earlier;
            Write write = earlier.value_or(Write{});
            write.title = wanted.title;
            if (wanted.title != from.title) write.newTitle = wanted.title;
            if (wanted.notes != from.notes) write.notes = wanted.notes;
            if (wanted.status != from.status) write.status = wanted.status;
            if (wanted.due != from.due) write.due = wanted.due;
            if (wanted.listID != from.listID) write.listID = wanted.listID;
            // A row whose fields were recorded without what Google held
            // keeps sending them all: `confirmed` may already hold them.
            if (!earlier) write.confirmed = confirmed;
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
    FetchDescriptor descriptor{P::field("accountEmail") == accountEmail &&
                               P::field("calendarID") == listGoogleID && PendingTaskChanges::isTaskRow()};
    // A write is made of these; the rest of a row stays unread.
    descriptor.propertiesToFetch = {QStringLiteral("eventID"), QStringLiteral("operation"),
                                    QStringLiteral("payloadJSON")};
    QHash<QString, Write> writes;
    for (const auto& row : context.fetch<PendingSyncMutation>(descriptor))
        if (!writes.contains(row->eventID())) writes.insert(row->eventID(), Write::of(*row));
    return writes;
}

std::shared_ptr<PendingSyncMutation> PendingTaskChanges::pendingRow(ModelContext& context, const Key& key) {
    const auto rows = context.fetch<PendingSyncMutation>(FetchDescriptor{ofTask(key)});
    return rows.empty() ? nullptr : rows.front();
}

std::optional<QString> PendingTaskChanges::adoptMovedTask(ModelContext& context, const Key& from,
                                                          const GoogleTask& moved, const QString& toListID) {
    return rollingBackOnFailure(context, [&]() -> std::optional<QString> {
        const QString& account = from.accountEmail;
        const QString oldID = TaskItem::makeID(from.taskGoogleID, from.listGoogleID, account);
        const QString newID = TaskItem::makeID(moved.id, toListID, account);
        const QString newScheduleID = TaskSchedule::makeID(moved.id, toListID, account);
        const auto items = context.fetch<TaskItem>(FetchDescriptor{P::field("id") == oldID});
        const auto schedules = context.fetch<TaskSchedule>(TaskSchedule::lookupDescriptor(
            TaskSchedule::makeID(from.taskGoogleID, from.listGoogleID, account)));
        const std::shared_ptr<TaskSchedule> schedule = schedules.empty() ? nullptr : schedules.front();

        // What already stands under the new identifiers (an earlier poll of
        // the destination list) is the same task: it goes.
        if (newID != oldID) {
            for (const auto& duplicate : context.fetch<TaskItem>(FetchDescriptor{P::field("id") == newID}))
                context.remove(duplicate);
            for (const auto& duplicate :
                 context.fetch<TaskSchedule>(FetchDescriptor{P::field("scheduleID") == newScheduleID}))
                if (duplicate != schedule) context.remove(duplicate);
            context.save();
        }
        if (schedule) {
            schedule->setTaskListGoogleID(toListID);
            schedule->setTaskGoogleID(moved.id);
            schedule->setScheduleID(newScheduleID);
        }
        for (const auto& row : context.fetch<PendingSyncMutation>(FetchDescriptor{ofTask(from)})) {
            row->setCalendarID(toListID);
            row->setEventID(moved.id);
        }
        if (items.empty()) return std::nullopt;
        const std::shared_ptr<TaskItem>& item = items.front();
        item->setTaskListGoogleID(toListID);
        item->setGoogleID(moved.id);
        item->setId(newID);
        applyGoogleTask(moved, *item);
        return newID;
    });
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

enum class Outcome { accepted, gone, passing, waitsForAccount, refused, abandoned };

Outcome outcomeOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const CancelledError&) {
        return Outcome::abandoned;
    } catch (const HttpTransportError& error) {
        return error.kind() == HttpTransportError::Kind::Cancelled ? Outcome::abandoned : Outcome::passing;
    } catch (const AppError& error) {
        if (error.kind() == AppError::Case::authentication || error.needsReauthorization())
            return Outcome::waitsForAccount;
        if (error.kind() != AppError::Case::api) return Outcome::passing;
        const qint64 status = error.statusCode();
        if (status == 404 || status == 410) return Outcome::gone;
        if (status == 401) return Outcome::waitsForAccount;
        if (status == 403 || status == 408 || status == 429 || status >= 500) return Outcome::passing;
        return Outcome::refused;
    } catch (...) {
        return Outcome::passing;
    }
}

// The claim of one send, released on every way out.
struct HeldClaim {
    std::shared_ptr<PendingChangeQueueClaims> claims;
    QString rowID;
    ~HeldClaim() { claims->release(rowID); }
};

// The fields of a patch: those the write gives that differ from what Google
// confirmed (all it gives, without a confirmed state).
struct PatchFields {
    std::optional<QString> title;
    GoogleTasksService::FieldChange<QString> notes = GoogleTasksService::FieldChange<QString>::unchanged();
    std::optional<QString> status;
    GoogleTasksService::FieldChange<Date> due = GoogleTasksService::FieldChange<Date>::unchanged();

    bool isEmpty() const {
        using Kind = GoogleTasksService::FieldChange<Date>::Kind;
        return !title && notes.kind == GoogleTasksService::FieldChange<QString>::Kind::unchanged && !status &&
               due.kind == Kind::unchanged;
    }
};

PatchFields patchOf(const PendingTaskChanges::Write& write) {
    const auto& confirmed = write.confirmed;
    PatchFields patch;
    if (write.newTitle && (!confirmed || *write.newTitle != confirmed->title)) patch.title = write.newTitle;
    if (write.notes && (!confirmed || *write.notes != confirmed->notes))
        patch.notes = write.notes->isEmpty() ? GoogleTasksService::FieldChange<QString>::clear()
                                             : GoogleTasksService::FieldChange<QString>::to(*write.notes);
    if (write.status && (!confirmed || *write.status != confirmed->status)) patch.status = write.status;
    if (write.due && (!confirmed || *write.due != confirmed->due)) {
        // The stored due date is the day at midnight UTC; the client writes
        // the local day of the instant it is given.
        patch.due = *write.due ? GoogleTasksService::FieldChange<Date>::to(TaskDueLabel::localDay(
                                     **write.due, GregorianCalendar(TimeZone::current())))
                               : GoogleTasksService::FieldChange<Date>::clear();
    }
    return patch;
}

// The list a write still moves the task to, when it is another than the
// row's own.
std::optional<QString> moveOf(const PendingTaskChanges::Write& write, const PendingChange& change) {
    if (write.isDelete || !write.listID || write.listID->isEmpty() || *write.listID == change.calendarID)
        return std::nullopt;
    return write.listID;
}

// What Google now holds after the patch of `write` went through.
PendingTaskChanges::TaskState confirmedAfterPatch(const PendingTaskChanges::Write& write,
                                                  const PendingChange& change) {
    PendingTaskChanges::TaskState state = write.confirmed.value_or(PendingTaskChanges::TaskState{});
    if (write.newTitle) state.title = *write.newTitle;
    if (write.notes) state.notes = *write.notes;
    if (write.status) state.status = *write.status;
    if (write.due) state.due = *write.due;
    state.listID = change.calendarID;
    return state;
}

void postNotice(NotificationCenter* center, const QString& title, const QString& message) {
    if (!center) return;
    center->post(QString::fromLatin1(PendingTaskChangeSender::kActionFailedNotification),
                 {{QStringLiteral("title"), title}, {QStringLiteral("message"), message}});
}

QString named(const QString& title) {
    return title.isEmpty() ? QStringLiteral("A task change") : QStringLiteral("\u201C%1\u201D").arg(title);
}

// One claimed send: `again` when the row was recorded again meanwhile and
// is to be sent once more; `unreachable` when Google could not be reached.
struct SendPass {
    bool again = false;
    bool unreachable = false;
};

QCoro::Task<SendPass> sendOnce(std::shared_ptr<SenderState> state, QString rowID) {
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
        co_return SendPass{};
    }
    if (!send) co_return SendPass{};
    const HeldClaim held{deps.claims, rowID};
    const PendingChange& change = send->change;
    const PendingTaskChanges::Key key{change.accountEmail, change.calendarID, change.eventID};

    std::exception_ptr failure;
    bool patched = false;
    std::optional<GoogleTask> moved;
    const std::optional<QString> destination = moveOf(write, change);
    try {
        const std::shared_ptr<GoogleTasksService> service =
            deps.tasksService ? deps.tasksService(change.accountEmail) : nullptr;
        if (!service) throw AppError::sync(QStringLiteral("No Google Tasks client for the account"));
        if (write.isDelete) {
            QCoro::Task<void> removal =
                service->deleteTask(change.calendarID, change.eventID, state->lifetime);
            co_await std::move(removal);
        } else {
            const PatchFields patch = patchOf(write);
            if (!patch.isEmpty()) {
                QCoro::Task<GoogleTask> call =
                    service->patchTask(change.calendarID, change.eventID, patch.title, patch.notes,
                                       patch.status, patch.due, state->lifetime);
                co_await std::move(call);
                patched = true;
            }
            if (destination) {
                if (patched && !state->detached) {
                    // Google holds the patch now: a failed move is tried
                    // again alone.
                    const auto row = PendingChangeQueue::row(context, rowID, *deps.claims);
                    if (row) {
                        PendingTaskChanges::Write kept = PendingTaskChanges::Write::of(*row);
                        kept.confirmed = confirmedAfterPatch(write, change);
                        rollingBackOnFailure(context, [&] {
                            row->setPayloadJSON(payloadText(kept));
                            context.save();
                        });
                    }
                }
                QCoro::Task<GoogleTask> call =
                    service->moveTask(change.calendarID, change.eventID, std::nullopt, std::nullopt,
                                      *destination, state->lifetime);
                moved = co_await std::move(call);
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (state->detached) co_return SendPass{};

    const Outcome outcome = failure ? outcomeOf(failure) : Outcome::accepted;
    if (outcome == Outcome::abandoned) co_return SendPass{};
    try {
        if (moved) {
            // The task lives in the other list now, under the id Google gave
            // it there: the store follows whatever the row holds meanwhile.
            PendingTaskChanges::adoptMovedTask(context, key, *moved, *destination);
            context.save();
            if (auto row = PendingChangeQueue::row(context, rowID, *deps.claims)) {
                PendingTaskChanges::Write kept = PendingTaskChanges::Write::of(*row);
                PendingTaskChanges::TaskState confirmed = confirmedAfterPatch(write, change);
                confirmed.listID = *destination;
                kept.confirmed = confirmed;
                rollingBackOnFailure(context, [&] {
                    row->setPayloadJSON(payloadText(kept));
                    context.save();
                });
            }
            if (deps.notificationCenter)
                deps.notificationCenter->post(
                    QString::fromLatin1(PendingTaskChangeSender::kTasksDidChangeNotification));
        }
        if (outcome == Outcome::passing || outcome == Outcome::waitsForAccount ||
            outcome == Outcome::refused) {
            const PendingChangeFailure failed = PendingChangeQueue::failIfUnchanged(
                context, rowID, send->version, *deps.clock,
                [&] {
                    const auto row = PendingChangeQueue::row(context, rowID, *deps.claims);
                    if (!row) return;
                    if (outcome == Outcome::waitsForAccount) row->setRetryCount(row->retryCount() - 1);
                    if (outcome == Outcome::refused)
                        row->setState(QString::fromLatin1(PendingTaskChanges::kFailed));
                },
                deps.claims.get());
            if (failed.requeued && outcome == Outcome::refused)
                postNotice(
                    deps.notificationCenter, write.title,
                    QStringLiteral("Google did not accept the change of %1. Open the task to try again.")
                        .arg(named(write.title)));
            else if (failed.noticeDue && outcome == Outcome::passing)
                postNotice(deps.notificationCenter, write.title,
                           QStringLiteral("%1 could not be sent to Google after %2 attempts. "
                                          "Orvu keeps trying.")
                               .arg(named(write.title))
                               .arg(failed.retryCount));
            // A newer write recorded meanwhile goes out now.
            co_return SendPass{
                !failed.requeued && PendingChangeQueue::find(context, rowID, deps.claims.get()),
                SyncManager::waitsForConnection(failure)};
        }
        if (outcome == Outcome::gone)
            qCInfo(taskWritesLog()) << "The task is gone on Google; its change is dropped";
        const bool completed =
            PendingChangeQueue::completeIfUnchanged(context, rowID, send->version, {}, deps.claims.get());
        co_return SendPass{!completed && PendingChangeQueue::find(context, rowID, deps.claims.get())};
    } catch (const std::exception& error) {
        qCWarning(taskWritesLog()) << "The answer to a task change could not be saved:" << error.what();
        co_return SendPass{};
    }
}

}  // namespace

PendingTaskChangeSender::PendingTaskChangeSender(Dependencies dependencies)
    : m_state(std::make_shared<State>(std::move(dependencies))) {}

PendingTaskChangeSender::~PendingTaskChangeSender() {
    m_state->detached = true;
    m_state->lifetime.cancel();
}

QCoro::Task<PendingTaskChangeSender::Outcome> PendingTaskChangeSender::send(QString rowID) {
    const std::shared_ptr<State> state = m_state;
    SendPass pass;
    do {
        QCoro::Task<SendPass> once = sendOnce(state, rowID);
        pass = co_await std::move(once);
    } while (pass.again);
    if (state->detached) co_return Outcome::elsewhere;
    try {
        const std::optional<PendingChange> row =
            PendingChangeQueue::find(*state->dependencies.context, rowID, state->dependencies.claims.get());
        if (!row) co_return Outcome::delivered;
        if (row->state == QLatin1String(PendingTaskChanges::kFailed)) co_return Outcome::refused;
        if (row->state == QLatin1String(PendingChangeQueue::kInFlight)) co_return Outcome::elsewhere;
        co_return pass.unreachable ? Outcome::unreachable : Outcome::waiting;
    } catch (const std::exception&) {
        co_return Outcome::elsewhere;
    }
}

}  // namespace orvu
