#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <memory>
#include <optional>

#include "OrvuCore/GoogleWire/GoogleTask.h"
#include "OrvuCore/GoogleWire/GoogleTaskList.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/GoogleRequestTimeoutPolicy.h"
#include "OrvuGoogleAPI/GoogleRestRequester.h"
#include "OrvuGoogleAPI/TokenProvider.h"

namespace orvu {

// The Google Tasks v1 client of one account: task lists and the tasks of a
// list, and single-task insert, patch, delete and move. Every call goes to
// Google (nothing is cached) through GoogleRestRequester: default retry
// presets within the timeout policy's total deadline, attempts ended by an
// idle connection or the time left, the account's Tasks rate-limiter permit, and one
// re-authorisation after a 401. Task insert is a non-idempotent POST: it is
// not sent again once it may have reached Google, and its answer is awaited
// for all the time the total deadline leaves.
//
// Failures: AppError::api 429 "Rate limit exceeded. Try again later." for a
// 429 or a rate-limited 403; AppError::authentication for a 403 naming
// missing permissions; AppError::api <status> with the body text for other
// statuses; the transport's error; AppError::network timed-out for a
// deadline; json::DecodeError for an answer that does not decode;
// CancelledError.
//
//   GoogleTasksService tasks(account, tokenProvider, transport, GoogleRequestTimeoutPolicy::foreground);
//   const QList<GoogleTask> changed = co_await tasks.fetchTasks(listID, lastSync);
//
// Every failure, a refusal before any request included, reaches the caller
// when it awaits the call. A call takes what it needs of the client before it
// first suspends, so the client may be dropped while calls run. Holds only
// constants; calls may overlap and run on the clock's thread.
class GoogleTasksService {
public:
    // A field of a patch: left as it is, cleared (sent as JSON null), or set.
    template <typename T>
    struct FieldChange {
        enum class Kind { unchanged, clear, set };
        Kind kind = Kind::unchanged;
        T value{};

        static FieldChange unchanged() { return {}; }
        static FieldChange clear() { return {Kind::clear, T{}}; }
        static FieldChange to(T newValue) { return {Kind::set, std::move(newValue)}; }
    };

    // Listings read at most this many pages of 100 records.
    static constexpr int kMaxPages = 100;

    // The tasks of one listing, and whether it stopped at kMaxPages while
    // Google still offered a next page (the tasks are then not all of them).
    struct TaskListing {
        QList<GoogleTask> tasks;
        bool reachedPageCap = false;
    };

    // The service origin comes from environment.origin, else from the
    // "google.host.tasks" setting of the standard settings.
    GoogleTasksService(QString accountEmail, std::shared_ptr<TokenProvider> tokenProvider,
                       std::shared_ptr<HttpTransport> session, GoogleRequestTimeoutPolicy timeoutPolicy,
                       GoogleRestRequester::Environment environment = {});

    const QString& accountEmail() const { return m_requester.account(); }
    // The origin followed by "/tasks/v1".
    const QUrl& baseURL() const { return m_baseURL; }

    // Every task list of the account, all pages (at most kMaxPages).
    QCoro::Task<QList<GoogleTaskList>> fetchTaskLists(CancellationToken cancellation = {}) const;
    // The tasks of a list, completed, hidden and deleted ones included; with
    // `updatedMin`, only those changed since then. All pages (at most kMaxPages).
    QCoro::Task<QList<GoogleTask>> fetchTasks(QString listID, std::optional<Date> updatedMin,
                                              CancellationToken cancellation = {}) const;
    // fetchTasks that also tells whether the page cap cut the listing.
    QCoro::Task<TaskListing> fetchTaskListing(QString listID, std::optional<Date> updatedMin,
                                              CancellationToken cancellation = {}) const;
    // Creates a task at the top of the list (under `parentID` when given and
    // not empty). Empty notes are not sent; `due` is sent as its local day.
    QCoro::Task<GoogleTask> insertTask(QString listID, QString title, std::optional<QString> notes,
                                       std::optional<Date> due, std::optional<QString> parentID,
                                       CancellationToken cancellation = {}) const;
    // Changes the given fields. A status other than "completed" also clears
    // the completion time. Nothing to change: AppError::api 400 "No task
    // fields to patch", and nothing is sent. An identifier that is empty, "."
    // or ".." in any call: AppError::api 0, nothing sent.
    QCoro::Task<GoogleTask> patchTask(QString listID, QString taskID, std::optional<QString> title,
                                      FieldChange<QString> notes, std::optional<QString> status,
                                      FieldChange<Date> due, CancellationToken cancellation = {}) const;
    QCoro::Task<void> deleteTask(QString listID, QString taskID, CancellationToken cancellation = {}) const;
    // Moves a task under a parent, after a sibling and/or to another list;
    // each is sent only when given and not empty.
    QCoro::Task<GoogleTask> moveTask(QString listID, QString taskID, std::optional<QString> parentID,
                                     std::optional<QString> previousID,
                                     std::optional<QString> destinationListID,
                                     CancellationToken cancellation = {}) const;

    // A Google Tasks time stamp ("2025-03-04T09:15:00Z", with or without
    // fractional seconds); nullopt for absent or empty text, a bare date or
    // anything else.
    static std::optional<Date> date(const std::optional<QString>& text);
    // The "due" text of an instant: its calendar day in the current time zone,
    // written as midnight UTC ("2025-03-04T00:00:00Z").
    static QString dueString(Date due);
    // The task's due day as the instant that starts it in `zone`: the day
    // Google meant (GoogleTask::dueDay), shown as that day in the reader's
    // zone. Reading "due" with date() instead gives midnight UTC, which a
    // zone behind UTC shows as the day before. nullopt without a due day.
    static std::optional<Date> dueDate(const GoogleTask& task, const TimeZone& zone);

private:
    GoogleRestRequester m_requester;
    QUrl m_baseURL;
};

}  // namespace orvu
