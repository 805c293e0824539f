#include "OrvuIntents/Intents/FreeTimeOutcome.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <algorithm>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Store/GoogleCalendarSyncPolicy.h"
#include "OrvuCore/WidgetContract/WidgetCalendar.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuGoogleAPI/FreeBusyService.h"
#include "OrvuIntents/Loaders/WidgetCalendarsLoader.h"
#include "OrvuIntents/Registries/IntentAuthRegistry.h"
#include "OrvuIntents/Snippets/IntentDialog.h"
#include "OrvuIntents/Snippets/SnippetFormat.h"
#include "OrvuIntents/Snippets/SnippetFormatJson.h"

namespace orvu {

namespace {

constexpr const char* kAccountSymbol = "person.crop.circle.badge.exclamationmark";
constexpr const char* kCalendarSymbol = "calendar.badge.exclamationmark";
constexpr const char* kWarningSymbol = "exclamationmark.triangle";

// Account addresses compare ignoring letter case: Google treats them so, and
// the sign-in and the calendar list may spell one address differently.
QString accountKey(const QString& address) {
    return address.toCaseFolded();
}

FreeTimeOutcome message(IntentDialog dialog, QString statusText, const char* symbol) {
    FreeTimeOutcome outcome;
    outcome.dialog = std::move(dialog);
    outcome.statusText = std::move(statusText);
    outcome.systemImage = QString::fromLatin1(symbol);
    return outcome;
}

FreeTimeOutcome failedRequest(const FreeBusyService::AccountQueryError& error,
                              const std::vector<WidgetCalendar>& calendars) {
    std::vector<const WidgetCalendar*> named;
    for (const WidgetCalendar& calendar : calendars)
        if (error.calendarIDs().contains(calendar.googleID) &&
            accountKey(calendar.accountEmail) == accountKey(error.account()))
            named.push_back(&calendar);
    const IntentDialog dialog =
        named.size() == 1
            ? snippetDialog(QT_TRANSLATE_NOOP("OrvuIntents",
                                              "Couldn't access %1. Open Orvu and reconnect "
                                              "%2 or turn this calendar off."),
                            {named.front()->name, error.account()})
            : snippetDialog(QT_TRANSLATE_NOOP("OrvuIntents",
                                              "Couldn't include %1. Open Orvu and reconnect this Google "
                                              "account."),
                            {error.account()});
    return message(dialog,
                   intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Couldn't fetch complete availability.")),
                   kWarningSymbol);
}

FreeTimeOutcome failedOtherwise(const QString& description) {
    return message(
        snippetDialog(QT_TRANSLATE_NOOP("OrvuIntents", "Couldn't fetch availability: %1"), {description}),
        intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Couldn\u2019t fetch availability.")), kWarningSymbol);
}

}  // namespace

FreeTimeOutcome FreeTimeOutcome::accountProblem(const char* dialog, const char* detail) {
    return message(snippetDialog(dialog), intentText(detail ? detail : dialog), kAccountSymbol);
}

FreeTimeOutcome FreeTimeOutcome::found(std::vector<Slot> slots, int workStartHour, int workEndHour, Date now,
                                       const SnippetFormat& format) {
    FreeTimeOutcome outcome;
    outcome.kind = Kind::slots;
    const Slot& first = slots.front();
    outcome.dialog = {intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Next free slot: %1, %2 to %3."),
                                 {format.dayLabel(first.start, now), format.clockTime(first.start),
                                  format.clockTime(first.end)}),
                      SnippetFormat::slotCountText(qsizetype(slots.size()))};
    outcome.slots = std::move(slots);
    outcome.workStartHour = workStartHour;
    outcome.workEndHour = workEndHour;
    outcome.computedAt = now;
    outcome.format = format;
    return outcome;
}

QCoro::Task<FreeTimeOutcome> FreeTimeOutcome::make(Parameters parameters, Environment environment) {
    const std::shared_ptr<IntentAuthProviding> provider = IntentAuthRegistry::shared().provider();
    if (!provider) co_return accountProblem(QT_TRANSLATE_NOOP("OrvuIntents", "Open Orvu to sign in first."));
    const QStringList accounts = provider->accounts();
    if (accounts.isEmpty())
        co_return accountProblem(
            QT_TRANSLATE_NOOP("OrvuIntents", "No Google account connected. Open Orvu to sign in."));

    const std::vector<WidgetCalendar> calendars =
        environment.snapshotDirectory.isEmpty() ? WidgetCalendarsLoader::load()
                                                : WidgetCalendarsLoader::load(environment.snapshotDirectory);
    // The queried calendars by account, in file order; holiday calendars
    // never take part.
    QHash<QString, QStringList> byAccount;
    QSet<QString> signedIn;
    for (const QString& account : accounts) signedIn.insert(accountKey(account));
    bool disconnected = false;
    for (const WidgetCalendar& calendar : calendars) {
        if (GoogleCalendarSyncPolicy::isHolidayCalendar(calendar.googleID)) continue;
        const QString key = accountKey(calendar.accountEmail);
        if (key.isEmpty() || !signedIn.contains(key)) disconnected = true;
        byAccount[key].append(calendar.googleID);
    }
    if (disconnected)
        co_return accountProblem(
            QT_TRANSLATE_NOOP("OrvuIntents",
                              "An enabled calendar belongs to an account that is no longer connected. "
                              "Open Orvu and reconnect it."),
            QT_TRANSLATE_NOOP("OrvuIntents", "Reconnect the calendar's Google account in Orvu."));

    std::vector<FreeBusyService::AccountCalendarQuery> queries;
    QSet<QString> queried;
    for (const QString& account : accounts) {
        const QString key = accountKey(account);
        if (queried.contains(key)) continue;
        queried.insert(key);
        const QStringList ids = byAccount.value(key);
        if (!ids.isEmpty()) queries.push_back({account, ids});
    }
    if (queries.empty()) {
        const char* text = QT_TRANSLATE_NOOP(
            "OrvuIntents", "No visible calendars found. Open Orvu to pick which calendars to include.");
        co_return message(snippetDialog(text), intentText(text), kCalendarSymbol);
    }

    const GregorianCalendar calendar = GregorianCalendar::current();
    const Date rangeStart = calendar.startOfDay(parameters.startDate.value_or(environment.clock->now()));
    const Date rangeEnd =
        calendar.adding(CalendarComponent::Day, std::max(1, parameters.daysAhead), rangeStart)
            .value_or(rangeStart);
    const double minimumSeconds = std::max(parameters.durationMinutes, 5) * 60.0;
    const int workStart = std::clamp(parameters.workStart, 0, 23);
    const int workEnd = std::max(std::min(parameters.workEnd, 24), workStart + 1);

    GoogleRestRequester::Environment google = environment.google;
    if (!google.clock) google.clock = environment.clock;
    const FreeBusyService freeBusy(provider->makeTokenProvider(), environment.session,
                                   GoogleRequestTimeoutPolicy::foreground, google);
    std::optional<FreeBusyService::AvailabilityResult> availability;
    std::optional<FreeTimeOutcome> failure;
    try {
        availability = co_await freeBusy.fetchAvailability(queries, rangeStart, rangeEnd);
    } catch (const FreeBusyService::AccountQueryError& error) {
        failure = failedRequest(error, calendars);
    } catch (const CancelledError&) {
        throw;
    } catch (const AppError& error) {
        failure = failedOtherwise(error.errorDescription());
    } catch (const std::exception&) {
        failure = failedOtherwise(intentText(QT_TRANSLATE_NOOP("OrvuIntents", "the request failed")));
    }
    if (failure) co_return *failure;

    const Date now = environment.clock->now();
    const auto free =
        FreeBusyService::slots(minimumSeconds, freeBusy.freeSlots(*availability, workStart, workEnd, now));
    if (free.empty()) {
        co_return message(
            IntentDialog{intentCount(QT_TRANSLATE_N_NOOP("OrvuIntents",
                                                         "No %1-minute slots found in the next %n days."),
                                     parameters.daysAhead, {QString::number(parameters.durationMinutes)}),
                         QString()},
            intentText(QT_TRANSLATE_NOOP("OrvuIntents", "No matching free slots found.")), kCalendarSymbol);
    }
    std::vector<Slot> slots;
    slots.reserve(free.size());
    for (const auto& slot : free) slots.push_back({slot.start, std::max(slot.start, slot.end)});
    const SnippetFormat format = environment.snapshotDirectory.isEmpty()
                                     ? SnippetFormat::current()
                                     : SnippetFormat::current(environment.snapshotDirectory);
    co_return found(std::move(slots), workStart, workEnd, environment.clock->now(), format);
}

IntentOutcome FreeTimeOutcome::toIntentOutcome() const {
    IntentOutcome outcome;
    outcome.dialog = dialog;
    if (kind == Kind::message) {
        outcome.status = StatusSnippetContent{statusText, systemImage, false};
        return outcome;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const Slot& slot : slots)
        list.push_back(
            {{"start", slot.start.iso8601().toStdString()}, {"end", slot.end.iso8601().toStdString()}});
    outcome.snippet = {{"kind", "freeSlots"},
                       {"workStartHour", workStartHour},
                       {"workEndHour", workEndHour},
                       {"now", computedAt.iso8601().toStdString()},
                       {"slots", list},
                       {"showsActions", false}};
    writeSnippetFormat(format.value_or(SnippetFormat{}), outcome.snippet);
    outcome.value = list;
    return outcome;
}

}  // namespace orvu
