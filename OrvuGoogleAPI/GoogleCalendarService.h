#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Event/EventAttendee.h"
#include "OrvuCore/GoogleWire/GoogleCalendar.h"
#include "OrvuCore/GoogleWire/GoogleColorsResponse.h"
#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "OrvuCore/GoogleWire/GoogleEventsResponse.h"
#include "OrvuCore/Preferences/GoogleCalendarSettings.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuGoogleAPI/AccountRateLimiter.h"
#include "OrvuGoogleAPI/GoogleCalendarQuery.h"
#include "OrvuGoogleAPI/GoogleRequestTimeoutPolicy.h"
#include "OrvuGoogleAPI/GoogleWatchResponse.h"
#include "OrvuGoogleAPI/RetryPolicy.h"
#include "OrvuGoogleAPI/TokenProvider.h"

namespace orvu {

class Event;
class UserDefaults;

// The Google Calendar v3 client of one account.
//
// Every request runs one path: the endpoint name picks the time limits (a
// client made with GoogleRequestTimeoutPolicy::defaultPolicy gets each
// method's own limits, any other policy applies to every call); a retry loop
// with the caller's policies runs under the total deadline, each attempt
// under a hard deadline of the time that is left, and ended sooner when its
// connection stays idle for the request timeout, except for an event write
// (events.insert, patch, update, delete, move) and a calendar insert
// (calendars.insert, sent once), whose answer is awaited as
// long as the deadline lets it: Google acts on a write as it receives it
// and may answer late, so it is not sent again while its answer may still
// come, and when the deadline ends the call the durable queue's next send
// of the change is the retry; an attempt takes the
// cached access token (asking the provider only when none is cached), waits
// for the account's rate-limiter permit, and sends the request with
// "Authorization: Bearer <token>". A failure is mapped by mapGoogleAPIError.
// An expired token (HTTP 401) drops the cached token, invalidates it at the
// provider once and runs the loop again with the same start; a second one
// ends the call with "Access token expired and refresh failed". Every
// request fetches exactly one page; the list reads page one after another.
//
// Writes log one "google_operation" line each (GoogleCalendarOperationLog);
// reads log nothing. A write that fails for a missing scope marks the
// account's granted scopes stale.
//
// Refusals made before any request (AppError::api 0): an identifier that is
// empty, "." or "..", which would turn the path into one of another
// resource, and an origin that may not receive the access token (see
// Environment::allowsLoopbackHttp).
//
// Calls run on the clock's (and transport's) thread; several may run at
// once. The token cache is the only mutable state. Every call keeps the
// client's shared state alive for its whole run, so the client may be
// dropped while calls run: they finish as if it were still there. Every call
// takes an optional cancellation token: cancelling it aborts the transfer in
// flight and ends the call with CancelledError.
//
//   GoogleCalendarService calendar(account, tokens, transport, GoogleRequestTimeoutPolicy::defaultPolicy);
//   const GoogleEventsResponse window = co_await calendar.fetchEvents("primary", from, to);
class GoogleCalendarService {
public:
    // Where the client's collaborators come from; every absent one has a
    // process default: the system clock, GoogleCalendarAccountRateLimiter::shared(),
    // the calendar origin of the standard settings (GoogleServiceHosts), and
    // the standard settings for the granted-scope store.
    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<AccountRateLimiter> limiter;
        std::optional<QUrl> origin;
        std::shared_ptr<UserDefaults> defaults;
        // The access token goes only over https to Google's API domain. Test
        // configurations that serve the API from a loopback host over plain
        // http switch this on; it admits that loopback origin and nothing else.
        bool allowsLoopbackHttp = false;
    };

    GoogleCalendarService(QString accountEmail, std::shared_ptr<TokenProvider> tokenProvider,
                          std::shared_ptr<HttpTransport> session, GoogleRequestTimeoutPolicy timeoutPolicy,
                          Environment environment);
    // Every collaborator from its process default.
    GoogleCalendarService(QString accountEmail, std::shared_ptr<TokenProvider> tokenProvider,
                          std::shared_ptr<HttpTransport> session, GoogleRequestTimeoutPolicy timeoutPolicy);

    const QString& accountEmail() const;

    // Whether a 403 message from Google marks a rate limit (exact-case
    // markers "rateLimitExceeded", "userRateLimitExceeded", "quotaExceeded",
    // "Quota exceeded"). Shared by every client of the module.
    static bool isRateLimitMessage(const QString& message);

    // The name that picks a query's time limits: "events.changes" for an
    // events.list with a "syncToken", the API method for the methods the
    // client knows by name, else `fallback`.
    static QString endpointName(const GoogleCalendarQuery& query, const QString& fallback);
    // The limits a query runs under for a client made with `clientPolicy`.
    static GoogleRequestTimeoutPolicy effectivePolicy(const GoogleRequestTimeoutPolicy& clientPolicy,
                                                      const QString& endpoint);

    // ---- Reads (RetryPolicy::defaultPolicies(), no log line) ----

    // Every listing reads its pages one after another and stops early, cut,
    // after kMaxListingPages pages, once it holds kMaxListingItems items (it
    // keeps no more than that), or when Google names a page token it already
    // gave in the same listing. Google's real listings end far below both
    // caps. A cut listing is not all of it: a caller must not take an item's
    // absence from it for a deletion. The *Listing reads say whether the
    // listing was cut; the others hand on what was read.
    static constexpr int kMaxListingPages = 100;
    static constexpr qsizetype kMaxListingItems = 100'000;

    struct EventListing {
        // Every page's items; the last page's sync token (a change listing
        // cut short keeps the caller's token).
        GoogleEventsResponse response;
        bool isCut = false;
    };
    struct CalendarListing {
        QList<GoogleCalendar> calendars;
        bool isCut = false;
    };
    struct SettingsListing {
        GoogleCalendarSettings settings;
        bool isCut = false;
    };

    QCoro::Task<GoogleColorsResponse> fetchColors(CancellationToken cancellation = {});
    // Every calendar-list entry, hidden ones included, over all pages.
    QCoro::Task<QList<GoogleCalendar>> fetchCalendars(CancellationToken cancellation = {});
    QCoro::Task<CalendarListing> fetchCalendarListing(CancellationToken cancellation = {});
    // The merged settings pages; a later entry replaces an earlier one, an
    // entry without a value removes it.
    QCoro::Task<GoogleCalendarSettings> fetchCalendarSettings(CancellationToken cancellation = {});
    QCoro::Task<SettingsListing> fetchSettingsListing(CancellationToken cancellation = {});
    // Expanded events from `timeMin` (default 30 days before now) to
    // `timeMax` (default 60 days after now), days counted in the current
    // calendar. The result holds every page's items and the last page's
    // nextSyncToken.
    QCoro::Task<GoogleEventsResponse> fetchEvents(QString calendarID, std::optional<Date> timeMin,
                                                  std::optional<Date> timeMax,
                                                  CancellationToken cancellation = {});
    QCoro::Task<EventListing> fetchEventListing(QString calendarID, std::optional<Date> timeMin,
                                                std::optional<Date> timeMax,
                                                CancellationToken cancellation = {});
    QCoro::Task<GoogleEventsResponse> fetchAllEvents(QString calendarID, CancellationToken cancellation = {});
    // The instances of a recurring event; `maxResults` limits each page.
    QCoro::Task<GoogleEventsResponse> fetchInstances(QString eventID, QString calendarID,
                                                     std::optional<Date> timeMin, int maxResults,
                                                     bool showDeleted, CancellationToken cancellation = {});
    // The changes since `syncToken`; the result always carries a sync token
    // (Google's new one, else the caller's). An expired or invalid token
    // fails with AppError::api 410 "Sync token expired. Full sync required.".
    QCoro::Task<GoogleEventsResponse> fetchChanges(QString calendarID, QString syncToken,
                                                   CancellationToken cancellation = {});
    QCoro::Task<EventListing> fetchChangeListing(QString calendarID, QString syncToken,
                                                 CancellationToken cancellation = {});

    // ---- Event writes (one log line each) ----

    // Inserts the event into its calendar. An event whose id is still the
    // temporary id of a pending create is sent with the durable id derived
    // from it, so a repeated insert answered 409 returns the event fetched by
    // that id instead of failing. `privateProperties` become the event's
    // private extended properties. Guests are mailed ("all") unless
    // `sendUpdates` names another mode.
    QCoro::Task<GoogleEvent> createEvent(std::shared_ptr<Event> event,
                                         std::optional<QMap<QString, QString>> privateProperties,
                                         CancellationToken cancellation = {},
                                         std::optional<QString> sendUpdates = std::nullopt);
    QCoro::Task<GoogleEvent> fetchEvent(QString id, QString calendarID, CancellationToken cancellation = {});
    // Fetches the event and copies its type metadata onto `event` when the
    // event lacks it; nothing (and no request) when it has it.
    QCoro::Task<std::optional<GoogleEvent>> hydrateEventTypeMetadataIfNeeded(
        std::shared_ptr<Event> event, CancellationToken cancellation = {});
    // A patch (a full update for a working location). With an organizer
    // calendar, a default event is patched in the organizer's copy first
    // (throwing OrganizerCopyRejection on 403/404) and then in the user's own.
    // With `changedFields` (Event field names) the patch carries only the
    // keys those fields stand for (googleEventPatchBody), so what another
    // device changed elsewhere in the event stays; a working location, and
    // fields the body cannot tell apart, are sent whole.
    QCoro::Task<GoogleEvent> updateEvent(std::shared_ptr<Event> event, QString sendUpdates,
                                         std::optional<QString> organizerCalendarID,
                                         std::optional<QStringList> changedFields = std::nullopt,
                                         CancellationToken cancellation = {});
    QCoro::Task<GoogleEvent> respondToEvent(QString id, QString calendarID, QString email,
                                            QString responseStatus, QList<EventAttendee> existingAttendees,
                                            CancellationToken cancellation = {});
    // A move is not idempotent: once the request may have reached Google (a
    // timeout, a lost connection, a 5xx) it is not sent again; a 429 and a
    // failure before sending are retried.
    QCoro::Task<GoogleEvent> moveEvent(QString id, QString fromCalendarID, QString toCalendarID,
                                       QString sendUpdates, std::optional<QString> eventType,
                                       CancellationToken cancellation = {});
    // An event that is already gone (404, 410) counts as deleted.
    QCoro::Task<void> deleteEvent(QString id, QString calendarID, QString sendUpdates,
                                  CancellationToken cancellation = {});

    // ---- Calendar writes (one log line each) ----

    QCoro::Task<GoogleCalendar> renameCalendar(QString calendarID, QString newName,
                                               CancellationToken cancellation = {});
    // Sends only the fields given; "colorRgbFormat=false" when a colour is sent.
    QCoro::Task<GoogleCalendar> updateCalendarListEntry(QString calendarID, std::optional<QString> colorId,
                                                        std::optional<QString> summaryOverride,
                                                        std::optional<bool> hidden,
                                                        std::optional<bool> selected,
                                                        std::vector<RetryPolicy> transientRetryPolicies,
                                                        CancellationToken cancellation = {});
    // Never retried.
    QCoro::Task<GoogleCalendar> createCalendar(QString summary, QString timeZone,
                                               CancellationToken cancellation = {});
    // A calendar that is already gone (404, 410) counts as deleted.
    QCoro::Task<void> deleteCalendar(QString calendarID, CancellationToken cancellation = {});

    // ---- Push channels (one log line each) ----

    // Opens a web-hook channel on the calendar's events; never retried.
    QCoro::Task<GoogleWatchResponse> watch(QString calendarID, QString channelId, QUrl address, QString token,
                                           qint64 ttlSeconds, CancellationToken cancellation = {});
    // A channel that is already gone (404, 410) counts as stopped.
    QCoro::Task<void> stopChannel(QString id, QString resourceId, CancellationToken cancellation = {});

    // ---- The request path, for the reads and writes above ----

    // Whether a failed attempt may be sent again. NotAfterSending: only when
    // Google cannot have acted on it (a 429, or a failure before the request
    // went out).
    enum class Replay { Retryable, NotAfterSending };

    // Runs a query; the answer body, or nothing for an empty answer (only
    // when `allowsEmptyResponse`; otherwise an empty answer or one that is
    // not a JSON object fails with AppError::api 0).
    QCoro::Task<std::optional<QByteArray>> runQuery(GoogleCalendarQuery query, QString fallbackEndpoint,
                                                    bool allowsEmptyResponse,
                                                    std::vector<RetryPolicy> retryPolicies,
                                                    CancellationToken cancellation = {},
                                                    Replay replay = Replay::Retryable);

    // Runs a query and decodes its answer; a decoding failure is the
    // decoder's json::DecodeError, not an AppError.
    template <typename T>
    QCoro::Task<T> fetchDecoded(GoogleCalendarQuery query, QString recordName,
                                std::vector<RetryPolicy> policies, std::function<T(const QByteArray&)> decode,
                                CancellationToken cancellation = {}, Replay replay = Replay::Retryable) {
        const std::optional<QByteArray> body =
            co_await runQuery(std::move(query), std::move(recordName), false, std::move(policies),
                              std::move(cancellation), replay);
        co_return decode(*body);
    }

    struct Shared;  // the client's constants and token cache; internal

private:
    // What one logged operation came to: the answer, or the failure that was
    // logged for it.
    template <typename T>
    struct LoggedRun {
        std::optional<T> value;
        std::exception_ptr failure;
    };

    // Runs one write under the log: starts the clock, sends the request
    // (`request` is called once), and logs success or failure under
    // `operation` and `endpoint`. A failure is handed back rather than
    // thrown, so the caller decides what it means.
    template <typename T>
    QCoro::Task<LoggedRun<T>> runLogged(QString operation, QString endpoint,
                                        std::function<QCoro::Task<T>()> request) {
        const Clock::Duration startedAt = now();
        LoggedRun<T> run;
        try {
            QCoro::Task<T> task = request();
            run.value.emplace(co_await std::move(task));
        } catch (...) {
            run.failure = std::current_exception();
        }
        reportOutcome(operation, endpoint, run.failure, startedAt);
        co_return run;
    }

    // Runs one event write under the log, as runLogged, and decodes the event
    // Google answers with (a decoding failure is the write's logged failure).
    QCoro::Task<LoggedRun<GoogleEvent>> runLoggedEventWrite(QString operation, QString endpoint,
                                                            GoogleCalendarQuery query,
                                                            CancellationToken cancellation, Replay replay);

    QCoro::Task<GoogleEvent> patchEvent(std::shared_ptr<Event> event, QString calendarID, json::Value body,
                                        QString sendUpdates, QString operation,
                                        CancellationToken cancellation);
    void reportFailure(const QString& operation, const QString& endpoint, const std::exception_ptr& error,
                       Clock::Duration startedAt) const;
    void reportSuccess(const QString& operation, const QString& endpoint, Clock::Duration startedAt) const;
    // The failure's report when there is one, else the success's.
    void reportOutcome(const QString& operation, const QString& endpoint, const std::exception_ptr& failure,
                       Clock::Duration startedAt) const {
        if (failure)
            reportFailure(operation, endpoint, failure, startedAt);
        else
            reportSuccess(operation, endpoint, startedAt);
    }
    Clock::Duration now() const;
    Date wallNow() const;

    std::shared_ptr<Shared> m_shared;
};

}  // namespace orvu
