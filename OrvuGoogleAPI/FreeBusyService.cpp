/*
 * Asks Google Calendar when calendars are busy and returns the answers as merged time slots. The
 * public methods build one requester per account and hand it to coroutines, which sort the
 * identifiers, split them into chunks and send one request after another. The combined queries
 * fail as a whole if any calendar cannot be read, whereas the per-calendar query flags such
 * calendars in its result. All of them finish with the same merging of overlapping slots.
 */
#include "OrvuGoogleAPI/FreeBusyService.h"

#include <QtCore/QStringDecoder>
#include <algorithm>
#include <optional>
#include <utility>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuGoogleAPI/FreeBusyResponse.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"
#include "OrvuGoogleAPI/GoogleServiceHosts.h"

namespace orvu {

namespace {

constexpr const char* kStringContext = "OrvuGoogleAPI";

// Turns a free/busy response into its body, or the error for its status:
// rate limits (429, or a 403 that says so) as 429 with the rate-limit text,
// every other status as AppError::api with the body text.
QByteArray freeBusyAnswer(const HttpResponse& response) {
    const int status = response.status;
    if (status >= 200 && status <= 299) return response.body;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(response.body);
    // A body that is not valid UTF-8 is replaced before the status checks, so a 403 with such a
    // body is judged by the replacement text.
    if (decoder.hasError()) text = localized(kStringContext, QStringLiteral("Unknown error"));
    if (status == 429 || (status == 403 && GoogleCalendarService::isRateLimitMessage(text)))
        throw AppError::api(
            429, localized(kStringContext, QStringLiteral("Rate limit exceeded. Try again later.")));
    throw AppError::api(status, text);
}

// Distinct identifiers in ascending order.
QStringList preparedIDs(QStringList calendarIDs) {
    // Sorting comes first because std::unique removes only neighbouring duplicates: b, a, b
    // becomes a, b, b and then a, b. It also makes the chunks independent of the caller's order.
    std::sort(calendarIDs.begin(), calendarIDs.end());
    calendarIDs.erase(std::unique(calendarIDs.begin(), calendarIDs.end()), calendarIDs.end());
    return calendarIDs;
}

std::vector<QStringList> chunked(const QStringList& sortedIDs) {
    std::vector<QStringList> chunks;
    // The last chunk holds whatever remains, and an empty list gives no chunk and therefore no
    // request.
    for (qsizetype first = 0; first < sortedIDs.size(); first += FreeBusyService::kMaxCalendarsPerRequest)
        chunks.push_back(sortedIDs.mid(first, FreeBusyService::kMaxCalendarsPerRequest));
    return chunks;
}

QStringList sorted(QStringList ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The user-facing description of an account's failure.
QString reasonOf(const std::exception_ptr& failure) {
    // An exception_ptr can be inspected only by rethrowing it. Handlers are tried from top to
    // bottom, so the general ones have to stay below the specific ones.
    try {
        std::rethrow_exception(failure);
    } catch (const AppError& error) {
        return error.errorDescription();
    } catch (const json::DecodeError&) {
        return QStringLiteral("The data couldn't be read because it isn't in the correct format.");
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return localized(kStringContext, QStringLiteral("Unknown error"));
    }
}

}  // namespace

// The description is built from the account and the reason, so the class must declare both before
// m_what; members are initialised in declaration order.
FreeBusyService::AccountQueryError::AccountQueryError(QString account, QString reason,
                                                      QStringList calendarIDs)
    : m_account(std::move(account)),
      m_reason(std::move(reason)),
      m_calendarIDs(std::move(calendarIDs)),
      m_what(errorDescription().toUtf8()) {}

QString FreeBusyService::AccountQueryError::errorDescription() const {
    return QStringLiteral("Couldn't fetch availability for ") + m_account + QStringLiteral(": ") + m_reason;
}

FreeBusyService::FreeBusyService(std::shared_ptr<TokenProvider> tokenProvider,
                                 std::shared_ptr<HttpTransport> session,
                                 GoogleRequestTimeoutPolicy timeoutPolicy,
                                 GoogleRestRequester::Environment environment)
    : m_tokenProvider(std::move(tokenProvider)),
      m_session(std::move(session)),
      m_timeoutPolicy(timeoutPolicy),
      m_clock(environment.clockOrSystem()),
      m_limiter(environment.limiterOr(GoogleCalendarAccountRateLimiter::shared())),
      m_baseURL(GoogleRestRequester::url(environment.originOr(&GoogleServiceHosts::calendar),
                                         QStringLiteral("/calendar/v3/freeBusy"))),
      m_tokenScope(environment.tokenScopeFor(m_baseURL)) {}

GoogleRestRequester FreeBusyService::requester(const QString& account) const {
    return GoogleRestRequester(account, m_tokenProvider, m_session, m_timeoutPolicy, m_clock, m_limiter,
                               m_tokenScope);
}

QCoro::Task<FreeBusyService::AvailabilityResult> FreeBusyService::fetchAvailability(
    QString account, QStringList calendarIDs, Date from, Date to, CancellationToken cancellation) const {
    // The coroutine receives everything by value and reads no member of this service, here and in
    // the two methods below.
    return fetchAccount(requester(account), m_baseURL, std::move(calendarIDs), from, to,
                        std::move(cancellation));
}

QCoro::Task<FreeBusyService::AvailabilityResult> FreeBusyService::fetchAvailability(
    std::vector<AccountCalendarQuery> queries, Date from, Date to, CancellationToken cancellation) const {
    std::vector<GoogleRestRequester> requesters;
    requesters.reserve(queries.size());
    // fetchAccounts() pairs requesters and queries by index, so this loop must add one for every
    // query, including those without calendars.
    for (const AccountCalendarQuery& query : queries) requesters.push_back(requester(query.account));
    return fetchAccounts(std::move(requesters), m_baseURL, std::move(queries), from, to,
                         std::move(cancellation));
}

QCoro::Task<std::vector<FreeBusyService::CalendarAvailability>> FreeBusyService::fetchPerCalendarAvailability(
    QString account, QStringList calendarIDs, Date from, Date to, CancellationToken cancellation) const {
    return fetchPerCalendar(requester(account), m_baseURL, std::move(calendarIDs), from, to,
                            std::move(cancellation));
}

// Every awaited call below takes named arguments and is awaited as a named
// task: g++ 12 destroys some temporaries of a co_await expression twice.
QCoro::Task<QByteArray> FreeBusyService::queryFreeBusy(GoogleRestRequester requester, QUrl url,
                                                       QStringList calendarIDs, Date from, Date to,
                                                       CancellationToken cancellation) {
    GoogleRestRequester::Request request{"POST", std::move(url),
                                         FreeBusyResponse::requestBody(calendarIDs, from, to)};
    GoogleRestRequester::AnswerCheck check = &freeBusyAnswer;
    // A free/busy query changes nothing on Google, so every attempt may be replayed.
    QCoro::Task<QByteArray> sending =
        requester.send(std::move(request), GoogleRestRequester::Replay::Retryable, std::move(check),
                       std::move(cancellation));
    QByteArray body = co_await std::move(sending);
    co_return body;
}

QCoro::Task<std::vector<FreeBusyService::TimeSlot>> FreeBusyService::fetchBusyChunk(
    GoogleRestRequester requester, QUrl url, QStringList calendarIDs, Date from, Date to,
    CancellationToken cancellation) {
    // The identifiers are copied, not moved, because parsing and the check for missing calendars
    // need them after the request.
    QCoro::Task<QByteArray> query =
        queryFreeBusy(requester, std::move(url), calendarIDs, from, to, cancellation);
    const QByteArray body = co_await std::move(query);
    const auto parsed = FreeBusyResponse::parse(body, calendarIDs);

    // One unreadable calendar fails the whole chunk, since leaving it out would make busy time
    // look free. Unavailable calendars are reported before missing ones: if a has errors and c is
    // absent, the exception names only a.
    QStringList unavailable;
    for (const auto& [id, calendar] : parsed)
        if (calendar.isUnavailable) unavailable.append(id);
    if (!unavailable.isEmpty()) throw CalendarQueryError(sorted(unavailable));

    QStringList missing;
    for (const QString& id : calendarIDs)
        if (!parsed.contains(id)) missing.append(id);
    if (!missing.isEmpty()) throw CalendarQueryError(sorted(missing));

    std::vector<TimeSlot> busy;
    for (const auto& [id, calendar] : parsed)
        busy.insert(busy.end(), calendar.busy.begin(), calendar.busy.end());
    co_return busy;
}

QCoro::Task<FreeBusyService::AvailabilityResult> FreeBusyService::fetchAccount(
    GoogleRestRequester requester, QUrl url, QStringList calendarIDs, Date from, Date to,
    CancellationToken cancellation) {
    std::vector<TimeSlot> busy;
    // Without identifiers the loop does not run and the result is an empty list of busy slots,
    // with no request sent.
    const std::vector<QStringList> chunks = chunked(preparedIDs(std::move(calendarIDs)));
    for (const QStringList& chunk : chunks) {
        // The requester, URL and token are copied for each chunk because the next one needs them
        // again. Chunks run in sequence, and the first that throws ends the query and drops the
        // slots gathered so far.
        QCoro::Task<std::vector<TimeSlot>> fetch =
            fetchBusyChunk(requester, url, chunk, from, to, cancellation);
        const std::vector<TimeSlot> slots = co_await std::move(fetch);
        busy.insert(busy.end(), slots.begin(), slots.end());
    }
    // Merging waits for the last chunk because slots from different chunks can overlap.
    co_return AvailabilityResult{mergeOverlappingSlots(std::move(busy)), from, to};
}

QCoro::Task<FreeBusyService::AvailabilityResult> FreeBusyService::fetchAccounts(
    std::vector<GoogleRestRequester> requesters, QUrl url, std::vector<AccountCalendarQuery> queries,
    Date from, Date to, CancellationToken cancellation) {
    std::vector<TimeSlot> busy;
    for (std::size_t index = 0; index < queries.size(); ++index) {
        // The reference stays valid across the co_await because the vector is a by-value parameter
        // and lives in the coroutine's frame.
        const AccountCalendarQuery& query = queries[index];
        if (query.calendarIDs.isEmpty()) continue;
        std::exception_ptr failure;
        try {
            QCoro::Task<AvailabilityResult> fetch =
                fetchAccount(requesters[index], url, query.calendarIDs, from, to, cancellation);
            const AvailabilityResult account = co_await std::move(fetch);
            busy.insert(busy.end(), account.busySlots.begin(), account.busySlots.end());
        } catch (...) {
            failure = std::current_exception();
        }
        // Every branch below throws, so the first account to fail ends the query: the slots
        // already gathered are discarded and later accounts are not asked.
        if (!failure) continue;
        try {
            std::rethrow_exception(failure);
        } catch (const AccountQueryError&) {
            throw;
        } catch (const CancelledError&) {
            // Cancellation passes through unwrapped, so callers can tell it from an account's
            // failure.
            throw;
        } catch (const CalendarQueryError& error) {
            // Only this kind of failure knows which calendars are to blame; the general branch
            // below passes an empty list.
            throw AccountQueryError(query.account, error.errorDescription(), error.calendarIDs());
        } catch (...) {
            throw AccountQueryError(query.account, reasonOf(failure), {});
        }
    }
    co_return AvailabilityResult{mergeOverlappingSlots(std::move(busy)), from, to};
}

// Calendars with errors, or absent from the answer, are flagged and do not stop the others. A
// failed request or an unreadable answer still throws and ends the whole call.
QCoro::Task<std::vector<FreeBusyService::CalendarAvailability>> FreeBusyService::fetchPerCalendar(
    GoogleRestRequester requester, QUrl url, QStringList calendarIDs, Date from, Date to,
    CancellationToken cancellation) {
    const QStringList ids = preparedIDs(std::move(calendarIDs));
    std::map<QString, FreeBusyResponse::ParsedCalendar> merged;
    const std::vector<QStringList> chunks = chunked(ids);
    for (const QStringList& chunk : chunks) {
        QCoro::Task<QByteArray> query = queryFreeBusy(requester, url, chunk, from, to, cancellation);
        const QByteArray body = co_await std::move(query);
        // The loop keeps the returned map alive until it ends, so its entries can be moved out
        // instead of copied.
        for (auto& [id, calendar] : FreeBusyResponse::parse(body, chunk)) merged[id] = std::move(calendar);
    }
    std::vector<CalendarAvailability> result;
    result.reserve(ids.size());
    // The result follows the requested identifiers and not the answer: asking for b, a, b gives a
    // and b once each, and calendars nobody asked for are left out.
    for (const QString& id : ids) {
        const auto found = merged.find(id);
        if (found == merged.end()) {
            // An absent calendar is marked unavailable, so its empty slot list is not mistaken for
            // free time.
            result.push_back({id, {}, true});
            continue;
        }
        result.push_back(
            {id, mergeOverlappingSlots(std::move(found->second.busy)), found->second.isUnavailable});
    }
    co_return result;
}

// The limit is inclusive: with a minimum of 1800 seconds, a slot of 1800 is kept and one of 1799
// is dropped.
std::vector<FreeBusyService::TimeSlot> FreeBusyService::slots(double minimumSeconds,
                                                              const std::vector<TimeSlot>& from) {
    std::vector<TimeSlot> kept;
    for (const TimeSlot& slot : from)
        if (slot.durationSeconds() >= minimumSeconds) kept.push_back(slot);
    return kept;
}

std::vector<FreeBusyService::TimeSlot> FreeBusyService::mergeOverlappingSlots(std::vector<TimeSlot> slots) {
    // Once the slots are in order of start, a slot can only join the last merged one, so a single
    // pass is enough.
    std::stable_sort(slots.begin(), slots.end(),
                     [](const TimeSlot& a, const TimeSlot& b) { return a.start < b.start; });
    std::vector<TimeSlot> merged;
    merged.reserve(slots.size());
    for (TimeSlot& slot : slots) {
        // Slots that merely touch are joined too: 9:00 to 10:00 and 10:00 to 11:00 become 9:00 to
        // 11:00.
        if (!merged.empty() && slot.start <= merged.back().end) {
            const TimeSlot last = merged.back();
            // The later end is taken because a slot may lie inside the previous one: 9:00 to 12:00
            // followed by 10:00 to 11:00 must still end at 12:00. The joined slot is newly built
            // and so has a new identifier.
            merged.back() = TimeSlot(last.start, std::max(last.end, slot.end));
            continue;
        }
        merged.push_back(std::move(slot));
    }
    return merged;
}

}  // namespace orvu
