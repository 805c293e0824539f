#include "orvu_Calendar/Services/AvailabilityFinder.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <algorithm>
#include <optional>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/GoogleCalendarSyncPolicy.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("AvailabilityFinder", text);
}

bool counts(const AvailabilityFinder::CalendarChoice& calendar) {
    return calendar.isVisible && calendar.showEvents;
}

// Google treats an address's letter case as insignificant.
bool sameAccount(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isHoliday(const AvailabilityFinder::CalendarChoice& calendar) {
    return GoogleCalendarSyncPolicy::isHolidayCalendar(calendar.googleID);
}

// GregorianCalendar::current(), built again only when the current zone or
// locale has changed since this thread's last search: a calendar is a
// function of those two, and building one loads the locale's week data.
GregorianCalendar currentCalendar() {
    thread_local std::optional<GregorianCalendar> cached;
    TimeZone zone = TimeZone::current();
    QString locale = currentLocaleIdentifier();
    if (!cached || !(cached->timeZone() == zone) || cached->locale() != locale)
        cached.emplace(std::move(zone), locale);
    return *cached;
}

}  // namespace

QString AvailabilityFinder::describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        return appError.errorDescription();
    } catch (const FreeBusyService::AccountQueryError& accountError) {
        return accountError.errorDescription();
    } catch (const std::exception& other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return tr("Unknown error");
    }
}

AvailabilityFinder::Failure::Failure(QString errorDescription)
    : m_description(std::move(errorDescription)), m_what(m_description.toUtf8()) {}

AvailabilityFinder::CalendarChoice AvailabilityFinder::CalendarChoice::from(const Calendar& calendar) {
    return {calendar.googleID(), calendar.name(), calendar.accountEmail(), calendar.isVisible(),
            calendar.showEvents()};
}

std::map<QString, std::vector<AvailabilityFinder::CalendarChoice>> AvailabilityFinder::calendarsByAccount(
    const std::vector<CalendarChoice>& calendars) {
    std::map<QString, std::vector<CalendarChoice>> groups;
    for (const CalendarChoice& calendar : calendars) groups[calendar.accountEmail].push_back(calendar);
    return groups;
}

QString AvailabilityFinder::failureMessage(std::exception_ptr error,
                                           const std::vector<CalendarChoice>& visible) {
    try {
        std::rethrow_exception(error);
    } catch (const FreeBusyService::AccountQueryError& accountError) {
        std::vector<const CalendarChoice*> affected;
        for (const CalendarChoice& calendar : visible)
            if (sameAccount(calendar.accountEmail, accountError.account()) &&
                accountError.calendarIDs().contains(calendar.googleID))
                affected.push_back(&calendar);
        const QString& account = accountError.account();
        if (affected.size() == 1)
            return tr("Couldn't access %1. Reconnect %2 or turn this calendar off in the sidebar.")
                .arg(affected.front()->name, account);
        if (affected.size() > 1)
            return QCoreApplication::translate(
                       "AvailabilityFinder",
                       "Couldn't access %n calendars in %1. Reconnect this Google account "
                       "or turn those calendars off in the sidebar.",
                       nullptr, int(affected.size()))
                .arg(account);
        return tr("Couldn't include %1. Reconnect this Google account and try again.").arg(account);
    } catch (const Failure& failure) {
        return failure.errorDescription();
    } catch (...) {
        qCWarning(log::category("Availability")).noquote()
            << "Fetching availability failed:" << log::privateValue(describe(std::current_exception()));
        return tr("Couldn't fetch availability. %1").arg(AppError::userSentence(std::current_exception()));
    }
}

QCoro::Task<std::vector<AvailabilityFinder::TimeSlot>> AvailabilityFinder::findFreeSlots(
    std::vector<CalendarChoice> calendars, Environment environment, Date startDate, Date endDate,
    int workStart, int workEnd, int minimumSlotMinutes) {
    const GregorianCalendar calendar = currentCalendar();
    std::vector<CalendarChoice> visible;
    for (const CalendarChoice& choice : calendars)
        if (counts(choice)) visible.push_back(choice);

    const Date windowStart = calendar.startOfDay(startDate);
    const Date windowEnd =
        calendar.adding(CalendarComponent::Day, 1, calendar.startOfDay(endDate)).value_or(endDate);
    const double minimumSeconds = double(std::max(minimumSlotMinutes, 0)) * 60.0;
    const Date now = environment.clock ? environment.clock->now() : Date::distantPast();

    if (environment.demo) {
        QSet<QString> calendarIDs;
        for (const CalendarChoice& choice : visible)
            if (!isHoliday(choice)) calendarIDs.insert(choice.googleID);
        std::vector<LocalEvent> events;
        if (environment.localEvents) events = co_await environment.localEvents(windowStart, windowEnd);
        co_return LocalFreeSlots::compute(events, calendarIDs, std::max(now, windowStart), windowEnd,
                                          workStart, workEnd, calendar, minimumSeconds);
    }

    if (environment.accounts.isEmpty()) throw Failure(tr("No Google account connected"));

    std::vector<CalendarChoice> queried;
    for (const CalendarChoice& choice : visible)
        if (!isHoliday(choice)) queried.push_back(choice);
    const auto groups = calendarsByAccount(queried);
    for (const auto& [account, members] : groups)
        if (account.isEmpty() || !environment.accounts.contains(account, Qt::CaseInsensitive))
            throw Failure(
                tr("A selected calendar belongs to an account that is no longer connected. "
                   "Reconnect it and try again."));

    // Groups whose keys differ only in case join the query of their account,
    // in input order.
    std::vector<FreeBusyService::AccountCalendarQuery> queries;
    for (const QString& account : environment.accounts) {
        FreeBusyService::AccountCalendarQuery query{account, {}};
        for (const CalendarChoice& choice : queried)
            if (sameAccount(choice.accountEmail, account)) query.calendarIDs.append(choice.googleID);
        if (!query.calendarIDs.isEmpty()) queries.push_back(std::move(query));
    }
    if (queries.empty()) throw Failure(tr("No visible calendars"));
    if (!environment.freeBusy) {
        qCWarning(log::category("Availability")) << "Fetching availability failed: no free/busy service";
        throw Failure(tr("Couldn't fetch availability. %1").arg(AppError::userSentence(std::exception_ptr())));
    }

    std::exception_ptr failure;
    FreeBusyService::AvailabilityResult result;
    try {
        result = co_await environment.freeBusy->fetchAvailability(std::move(queries), windowStart, windowEnd);
    } catch (const CancelledError&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) throw Failure(failureMessage(failure, visible));
    co_return FreeBusyService::slots(minimumSeconds,
                                     environment.freeBusy->freeSlots(result, workStart, workEnd, now));
}

}  // namespace orvu
