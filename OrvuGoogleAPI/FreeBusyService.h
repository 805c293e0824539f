#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <exception>
#include <memory>
#include <vector>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/FreeBusyTimeSlot.h"
#include "OrvuGoogleAPI/GoogleRequestTimeoutPolicy.h"
#include "OrvuGoogleAPI/GoogleRestRequester.h"
#include "OrvuGoogleAPI/TokenProvider.h"

namespace orvu {

// When the calendars of the connected Google accounts are busy between two
// instants, through the Calendar v3 free/busy query ("POST
// /calendar/v3/freeBusy" on the calendar host), and the free time left inside
// weekday working hours.
//
// Calendar lists are de-duplicated, sorted and sent in chunks of at most 50
// per request, one request after another; each request goes through the
// shared request path (default retry presets within the timeout policy's
// total deadline, attempts ended by an idle connection or the time left, the account's Calendar
// rate-limiter permit, one token refresh after a 401). Nothing is cached
// between calls.
//
//   FreeBusyService freeBusy(tokens, transport, GoogleRequestTimeoutPolicy::foreground);
//   const auto result = co_await freeBusy.fetchAvailability("me@example.com", {"primary"}, from, to);
//   const auto free = FreeBusyService::slots(1800, freeBusy.freeSlots(result, 9, 17, clock->now()));
//
// Holds only values fixed at construction; queries may overlap and keep what
// they need, so the service may be dropped while one runs. Queries run on the
// clock's (and the transport's) thread.
class FreeBusyService {
public:
    using TimeSlot = FreeBusyTimeSlot;

    // The busy slots of every queried calendar, sorted by start and merged
    // (no two overlap or touch), and the range as the caller gave it.
    struct AvailabilityResult {
        std::vector<TimeSlot> busySlots;
        Date queryStart;
        Date queryEnd;
    };

    // One calendar's busy slots, sorted and merged; isUnavailable when Google
    // answered with errors for it, gave it unreadably or left it out.
    struct CalendarAvailability {
        QString calendarID;
        std::vector<TimeSlot> busy;
        bool isUnavailable = false;
    };

    // The calendars of one account (its e-mail, as the token provider and the
    // rate limiter take it).
    struct AccountCalendarQuery {
        QString account;
        QStringList calendarIDs;
    };

    // The query of one account failed. `calendarIDs` names the calendars
    // Google could not answer for; empty when the failure was not about
    // particular calendars. Description: "Couldn't fetch availability for
    // <account>: <reason>".
    class AccountQueryError : public std::exception {
    public:
        AccountQueryError(QString account, QString reason, QStringList calendarIDs);
        const QString& account() const { return m_account; }
        const QString& reason() const { return m_reason; }
        const QStringList& calendarIDs() const { return m_calendarIDs; }
        QString errorDescription() const;
        const char* what() const noexcept override { return m_what.constData(); }

    private:
        QString m_account;
        QString m_reason;
        QStringList m_calendarIDs;
        QByteArray m_what;
    };

    // Calendars per request: the API's free/busy limit.
    static constexpr int kMaxCalendarsPerRequest = 50;

    // `environment` supplies the clock (default: the system clock), the
    // limiter (default: the process-wide Calendar limiter) and the calendar
    // origin (default: the "google.host.calendar" setting).
    FreeBusyService(std::shared_ptr<TokenProvider> tokenProvider, std::shared_ptr<HttpTransport> session,
                    GoogleRequestTimeoutPolicy timeoutPolicy,
                    GoogleRestRequester::Environment environment = {});

    // ".../calendar/v3/freeBusy"
    const QUrl& baseURL() const { return m_baseURL; }
    const GoogleRequestTimeoutPolicy& timeoutPolicy() const { return m_timeoutPolicy; }

    // The merged busy slots of the calendars of one account. Fails with the
    // first failure of any request unchanged: AppError (api for HTTP failures,
    // 429 "Rate limit exceeded. Try again later." for rate limits, network
    // timed-out for a deadline), HttpTransportError for a transport failure
    // the retries did not overcome, json::DecodeError for an answer
    // that is not JSON, CalendarQueryError when Google answered some
    // calendars with errors or left them out, CancelledError. An empty list
    // makes no request.
    QCoro::Task<AvailabilityResult> fetchAvailability(QString account, QStringList calendarIDs, Date from,
                                                      Date to, CancellationToken cancellation = {}) const;

    // The merged busy slots of several accounts, queried one after another
    // (queries without calendars are skipped). The first account that fails
    // ends the call with AccountQueryError for it; later accounts are not
    // queried and nothing partial is returned. CancelledError passes through.
    QCoro::Task<AvailabilityResult> fetchAvailability(std::vector<AccountCalendarQuery> queries, Date from,
                                                      Date to, CancellationToken cancellation = {}) const;

    // One entry per distinct calendar, in ascending identifier order; a
    // calendar Google answered with errors or left out is marked unavailable
    // instead of failing the call. Request failures pass through unchanged.
    QCoro::Task<std::vector<CalendarAvailability>> fetchPerCalendarAvailability(
        QString account, QStringList calendarIDs, Date from, Date to,
        CancellationToken cancellation = {}) const;

    // The slots at least `minimumSeconds` long, in the given order, ids kept.
    static std::vector<TimeSlot> slots(double minimumSeconds, const std::vector<TimeSlot>& from);

    // Sorts by start (stable) and merges slots that overlap or touch; a merged
    // slot gets a new id, a slot that merged with nothing keeps its own.
    static std::vector<TimeSlot> mergeOverlappingSlots(std::vector<TimeSlot> slots);

    // The free slots inside each weekday's working hours (whole hours of the
    // day, in the user's current calendar and zone) between the days of the
    // result's range, none before `notBefore`, in chronological order. The
    // window of a day is cut only by `notBefore` and the busy slots, never
    // by the range's own bounds. An end hour of 24 is the midnight that ends
    // the day; other hours outside 0...23 yield nothing for the days they
    // cannot be placed on.
    std::vector<TimeSlot> freeSlots(const AvailabilityResult& result, int workingHoursStart,
                                    int workingHoursEnd, Date notBefore) const;

    // The slots as a text to paste into a message, in the given order:
    //   My availability (GMT+1):
    //
    //   Monday, 5 Jan
    //     09:00 – 10:00
    // Days are grouped by the user's calendar day of each start; headings and
    // times are shown in `timeZone`, the times in the clock form `timeMode`
    // ("9:00 AM – 10:00 AM" in the 12-hour form), the zone by its short name
    // at the first start (TimeZoneLabel::shortName). Empty text for no slots.
    QString formatAsText(const std::vector<TimeSlot>& slots, const TimeZone& timeZone,
                         TimeDisplayMode timeMode) const;

private:
    GoogleRestRequester requester(const QString& account) const;
    // One request for one chunk; the answer body.
    static QCoro::Task<QByteArray> queryFreeBusy(GoogleRestRequester requester, QUrl url,
                                                 QStringList calendarIDs, Date from, Date to,
                                                 CancellationToken cancellation);
    static QCoro::Task<std::vector<TimeSlot>> fetchBusyChunk(GoogleRestRequester requester, QUrl url,
                                                             QStringList calendarIDs, Date from, Date to,
                                                             CancellationToken cancellation);
    static QCoro::Task<AvailabilityResult> fetchAccount(GoogleRestRequester requester, QUrl url,
                                                        QStringList calendarIDs, Date from, Date to,
                                                        CancellationToken cancellation);
    static QCoro::Task<AvailabilityResult> fetchAccounts(std::vector<GoogleRestRequester> requesters,
                                                         QUrl url, std::vector<AccountCalendarQuery> queries,
                                                         Date from, Date to, CancellationToken cancellation);
    static QCoro::Task<std::vector<CalendarAvailability>> fetchPerCalendar(GoogleRestRequester requester,
                                                                           QUrl url, QStringList calendarIDs,
                                                                           Date from, Date to,
                                                                           CancellationToken cancellation);

    std::shared_ptr<TokenProvider> m_tokenProvider;
    std::shared_ptr<HttpTransport> m_session;
    GoogleRequestTimeoutPolicy m_timeoutPolicy;
    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<AccountRateLimiter> m_limiter;
    QUrl m_baseURL;
    BearerTokenScope m_tokenScope;
};

}  // namespace orvu
