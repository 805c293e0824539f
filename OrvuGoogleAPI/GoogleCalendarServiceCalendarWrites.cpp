/*
 * Sends the Google Calendar requests that change calendars, calendar-list entries and push
 * channels. Every call copies the service into its coroutine frame, builds a query, wraps it in a
 * closure and hands that to runLogged with an operation name and an endpoint name. The awaited run
 * carries either a value or a captured exception, so the failure is tested before the value is
 * touched. Deleting a calendar and stopping a channel count a target that no longer exists as
 * success. Retry policies differ by call, because repeating an insert is not as harmless as
 * repeating a patch.
 */
#include <exception>
#include <functional>
#include <vector>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"

namespace orvu {

namespace {

GoogleCalendar decodeCalendar(const QByteArray& utf8) {
    return GoogleCalendar::decode(json::parse(utf8));
}

// Rethrows the stored exception because an exception_ptr can be inspected only by catching it. The
// pointer must not be null, so callers test run.failure first. Both the kind and the status must
// match: a 404 of kind api gives true, while a 500 or an exception of another type gives false.
bool isGone(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        return appError.kind() == AppError::Case::api &&
               (appError.statusCode() == 404 || appError.statusCode() == 410);
    } catch (...) {
    }
    return false;
}

// A write answered by the calendar it wrote.
std::function<QCoro::Task<GoogleCalendar>()> calendarRequest(GoogleCalendarService* service,
                                                             GoogleCalendarQuery query,
                                                             std::vector<RetryPolicy> policies,
                                                             CancellationToken cancellation) {
    // The closure is good for one call: it moves the query and the policies out of itself, which
    // is also why it is mutable. It keeps a bare pointer to the service, so that object has to
    // outlive the task the closure returns.
    return [service, query = std::move(query), policies = std::move(policies), cancellation]() mutable {
        return service->fetchDecoded<GoogleCalendar>(std::move(query), QStringLiteral("GoogleCalendar"),
                                                     std::move(policies), &decodeCalendar, cancellation);
    };
}

// A write answered with nothing, or with a body nobody reads.
std::function<QCoro::Task<std::optional<QByteArray>>()> emptyAnswerRequest(GoogleCalendarService* service,
                                                                           GoogleCalendarQuery query,
                                                                           CancellationToken cancellation) {
    // Asks runQuery directly instead of fetchDecoded, as there is no answer to decode; the caller
    // gets the raw optional bytes and looks only at whether the run failed.
    return [service, query = std::move(query), cancellation]() mutable {
        return service->runQuery(std::move(query), QStringLiteral("void"), true,
                                 RetryPolicy::defaultPolicies(), cancellation);
    };
}

}  // namespace

QCoro::Task<GoogleCalendar> GoogleCalendarService::renameCalendar(QString calendarID, QString newName,
                                                                  CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    // An empty ID would leave the last path segment blank, so it is refused before a request is
    // built. Status 0 is no HTTP status and marks the error as raised here. As this is a
    // coroutine, the caller meets the exception when it awaits the task.
    if (calendarID.isEmpty())
        throw AppError::api(0, QStringLiteral("renameCalendar called with empty calendarID"));
    GoogleCalendarQuery query{
        QStringLiteral("calendars.patch"), "PATCH", {QStringLiteral("calendars"), calendarID}};
    // The patch names the summary alone, so the calendar's other properties keep their values.
    query.body = json::Value{{"summary", newName.toStdString()}};

    // The request points at self, which lives in this coroutine's frame until the co_return. The
    // caller's service object may therefore go away while the task is suspended.
    std::function<QCoro::Task<GoogleCalendar>()> request =
        calendarRequest(&self, std::move(query), RetryPolicy::defaultPolicies(), cancellation);
    auto task = self.runLogged(QStringLiteral("rename_calendar"), QStringLiteral("calendars.patch"),
                               std::move(request));
    LoggedRun<GoogleCalendar> run = co_await std::move(task);
    // The run hands its failure back as data. It has to be rethrown before the value is
    // dereferenced, because a failed run has no value.
    if (run.failure) std::rethrow_exception(run.failure);
    co_return std::move(*run.value);
}

// Patches the user's own list entry for a calendar, not the calendar itself. An unset optional
// means "leave as it is", whereas a set one is sent even when it is false or empty: hidden = false
// with the rest unset gives the body {"hidden": false}. The caller chooses the retry policies.
QCoro::Task<GoogleCalendar> GoogleCalendarService::updateCalendarListEntry(
    QString calendarID, std::optional<QString> colorId, std::optional<QString> summaryOverride,
    std::optional<bool> hidden, std::optional<bool> selected, std::vector<RetryPolicy> transientRetryPolicies,
    CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    if (calendarID.isEmpty())
        throw AppError::api(0, QStringLiteral("updateCalendarListEntry called with empty calendarID"));
    json::Value body = json::Value::object();
    if (colorId) body["colorId"] = colorId->toStdString();
    if (summaryOverride) body["summaryOverride"] = summaryOverride->toStdString();
    if (hidden) body["hidden"] = *hidden;
    if (selected) body["selected"] = *selected;
    // With every optional unset there is nothing to change, so the call fails here instead of
    // sending an empty patch.
    if (body.empty())
        throw AppError::api(0, QStringLiteral("updateCalendarListEntry called with no fields to patch"));

    GoogleCalendarQuery query{
        QStringLiteral("calendarList.patch"),
        "PATCH",
        {QStringLiteral("users"), QStringLiteral("me"), QStringLiteral("calendarList"), calendarID}};
    // The colour is given as a palette ID, so the query says that RGB colour fields are not in
    // use. The parameter is left out when no colour is patched.
    if (colorId) query.addQueryItem(QStringLiteral("colorRgbFormat"), QStringLiteral("false"));
    query.body = std::move(body);

    std::function<QCoro::Task<GoogleCalendar>()> request =
        calendarRequest(&self, std::move(query), std::move(transientRetryPolicies), cancellation);
    auto task = self.runLogged(QStringLiteral("update_calendar_list_entry"),
                               QStringLiteral("calendarList.patch"), std::move(request));
    LoggedRun<GoogleCalendar> run = co_await std::move(task);
    if (run.failure) std::rethrow_exception(run.failure);
    co_return std::move(*run.value);
}

QCoro::Task<GoogleCalendar> GoogleCalendarService::createCalendar(QString summary, QString timeZone,
                                                                  CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    if (summary.isEmpty()) throw AppError::api(0, QStringLiteral("createCalendar called with empty summary"));
    GoogleCalendarQuery query{QStringLiteral("calendars.insert"), "POST", {QStringLiteral("calendars")}};
    query.body = json::Value{{"summary", summary.toStdString()}, {"timeZone", timeZone.toStdString()}};

    // Passes no retry policies, unlike the rename. The body holds just a name and a time zone,
    // with no identifier by which Google could recognise a repeat, so a second insert would make a
    // second calendar.
    std::function<QCoro::Task<GoogleCalendar>()> request =
        calendarRequest(&self, std::move(query), {}, cancellation);
    auto task = self.runLogged(QStringLiteral("create_calendar"), QStringLiteral("calendars.insert"),
                               std::move(request));
    LoggedRun<GoogleCalendar> run = co_await std::move(task);
    if (run.failure) std::rethrow_exception(run.failure);
    co_return std::move(*run.value);
}

QCoro::Task<void> GoogleCalendarService::deleteCalendar(QString calendarID, CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    if (calendarID.isEmpty())
        throw AppError::api(0, QStringLiteral("deleteCalendar called with empty calendarID"));
    GoogleCalendarQuery query{
        QStringLiteral("calendars.delete"), "DELETE", {QStringLiteral("calendars"), calendarID}};

    std::function<QCoro::Task<std::optional<QByteArray>>()> request =
        emptyAnswerRequest(&self, std::move(query), cancellation);
    auto task = self.runLogged(QStringLiteral("delete_calendar"), QStringLiteral("calendars.delete"),
                               std::move(request));
    LoggedRun<std::optional<QByteArray>> run = co_await std::move(task);
    // The order matters: isGone rethrows the pointer, which must not be null, so the success test
    // comes first. A 404 or 410 means the calendar is already absent, which is what the caller
    // wanted.
    if (!run.failure || isGone(run.failure)) co_return;
    std::rethrow_exception(run.failure);
}

QCoro::Task<GoogleWatchResponse> GoogleCalendarService::watch(QString calendarID, QString channelId,
                                                              QUrl address, QString token, qint64 ttlSeconds,
                                                              CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    GoogleCalendarQuery query{
        QStringLiteral("events.watch"),
        "POST",
        {QStringLiteral("calendars"), calendarID, QStringLiteral("events"), QStringLiteral("watch")}};
    // The channel's lifetime travels as a decimal string inside params, so ttlSeconds = 3600
    // becomes {"ttl": "3600"}. The address is written fully percent-encoded, so special characters
    // in the URL survive as sent.
    query.body = json::Value{{"id", channelId.toStdString()},
                             {"type", "web_hook"},
                             {"address", address.toString(QUrl::FullyEncoded).toStdString()},
                             {"token", token.toStdString()},
                             {"params", json::Value{{"ttl", std::to_string(ttlSeconds)}}}};

    // Written out here because calendarRequest is tied to GoogleCalendar answers. As in
    // createCalendar, no retry policies are passed. The query is moved out when the closure runs,
    // so it can be called once.
    std::function<QCoro::Task<GoogleWatchResponse>()> request = [service = &self, query = std::move(query),
                                                                 cancellation]() mutable {
        return service->fetchDecoded<GoogleWatchResponse>(std::move(query),
                                                          QStringLiteral("GoogleWatchResponse"), {},
                                                          &GoogleWatchResponse::decodeText, cancellation);
    };
    auto task =
        self.runLogged(QStringLiteral("watch_events"), QStringLiteral("events.watch"), std::move(request));
    LoggedRun<GoogleWatchResponse> run = co_await std::move(task);
    if (run.failure) std::rethrow_exception(run.failure);
    co_return std::move(*run.value);
}

QCoro::Task<void> GoogleCalendarService::stopChannel(QString id, QString resourceId,
                                                     CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    GoogleCalendarQuery query{
        QStringLiteral("channels.stop"), "POST", {QStringLiteral("channels"), QStringLiteral("stop")}};
    // A channel is named by both values together: the ID the client chose when it began watching
    // and the resource ID from Google's answer.
    query.body = json::Value{{"id", id.toStdString()}, {"resourceId", resourceId.toStdString()}};

    std::function<QCoro::Task<std::optional<QByteArray>>()> request =
        emptyAnswerRequest(&self, std::move(query), cancellation);
    auto task =
        self.runLogged(QStringLiteral("stop_channel"), QStringLiteral("channels.stop"), std::move(request));
    LoggedRun<std::optional<QByteArray>> run = co_await std::move(task);
    // A channel that has expired or was stopped before may answer 404 or 410; either way it no
    // longer delivers, so the call ends normally.
    if (!run.failure || isGone(run.failure)) co_return;
    std::rethrow_exception(run.failure);
}

}  // namespace orvu
