#include <QtCore/QDateTime>
#include <map>

#include "OrvuCore/GoogleWire/GoogleCalendarListResponse.h"
#include "OrvuCore/GoogleWire/GoogleSettingsResponse.h"
#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"

namespace orvu {

namespace {

constexpr int kCalendarListPageSize = 250;
constexpr int kSettingsPageSize = 250;
constexpr int kEventsPageSize = 2500;
constexpr int kDefaultWindowDaysBefore = 30;
constexpr int kDefaultWindowDaysAfter = 60;

QString rfc3339(Date date) {
    const QDateTime utc = date.toQDateTime().toUTC();
    return utc.toString(utc.time().msec() == 0 ? Qt::ISODate : Qt::ISODateWithMs);
}

QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

GoogleCalendarQuery eventsListQuery(const QString& calendarID) {
    return GoogleCalendarQuery{QStringLiteral("events.list"),
                               "GET",
                               {QStringLiteral("calendars"), calendarID, QStringLiteral("events")}};
}

GoogleCalendarQuery withPageToken(GoogleCalendarQuery query, const std::optional<QString>& pageToken) {
    if (pageToken) query.addQueryItem(QStringLiteral("pageToken"), *pageToken);
    return query;
}

// Every page of an events read, one after another: all pages' items, and the
// last page's sync token (else `fallbackSyncToken`).
QCoro::Task<GoogleEventsResponse> eventPages(GoogleCalendarService* service, GoogleCalendarQuery first,
                                             std::optional<QString> fallbackSyncToken,
                                             CancellationToken cancellation) {
    const QString recordName = QStringLiteral("GoogleEventsResponse");
    QList<GoogleEvent> items;
    std::optional<QString> pageToken;
    std::optional<QString> syncToken;
    do {
        GoogleCalendarQuery query = withPageToken(first, pageToken);
        QCoro::Task<GoogleEventsResponse> pageTask = service->fetchDecoded<GoogleEventsResponse>(
            std::move(query), recordName, RetryPolicy::defaultPolicies(), &decodeEventsPage, cancellation);
        GoogleEventsResponse page = co_await std::move(pageTask);
        if (page.items) items.append(std::move(*page.items));
        pageToken = page.nextPageToken;
        syncToken = page.nextSyncToken ? page.nextSyncToken : fallbackSyncToken;
    } while (pageToken);
    co_return GoogleEventsResponse{std::move(items), std::nullopt, syncToken};
}

}  // namespace

QCoro::Task<GoogleColorsResponse> GoogleCalendarService::fetchColors(CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    GoogleCalendarQuery query{QStringLiteral("colors.get"), "GET", {QStringLiteral("colors")}};
    const QString recordName = QStringLiteral("GoogleColorsResponse");
    co_return co_await self.fetchDecoded<GoogleColorsResponse>(
        std::move(query), recordName, RetryPolicy::defaultPolicies(), &GoogleColorsResponse::decodeText,
        cancellation);
}

QCoro::Task<QList<GoogleCalendar>> GoogleCalendarService::fetchCalendars(CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    GoogleCalendarQuery first{
        QStringLiteral("calendarList.list"),
        "GET",
        {QStringLiteral("users"), QStringLiteral("me"), QStringLiteral("calendarList")}};
    first.addQueryItem(QStringLiteral("maxResults"), QString::number(kCalendarListPageSize))
        .addQueryItem(QStringLiteral("showHidden"), flag(true));
    QList<GoogleCalendar> calendars;
    std::optional<QString> pageToken;
    do {
        const GoogleCalendarListResponse page = co_await self.fetchDecoded<GoogleCalendarListResponse>(
            withPageToken(first, pageToken), QStringLiteral("GoogleCalendarListResponse"),
            RetryPolicy::defaultPolicies(), &GoogleCalendarListResponse::decodeText, cancellation);
        calendars.append(page.items);
        pageToken = page.nextPageToken;
    } while (pageToken);
    co_return calendars;
}

QCoro::Task<GoogleCalendarSettings> GoogleCalendarService::fetchCalendarSettings(
    CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    GoogleCalendarQuery first{QStringLiteral("settings.list"),
                              "GET",
                              {QStringLiteral("users"), QStringLiteral("me"), QStringLiteral("settings")}};
    first.addQueryItem(QStringLiteral("maxResults"), QString::number(kSettingsPageSize));
    std::map<QString, QString> values;
    std::optional<QString> pageToken;
    do {
        const GoogleSettingsResponse page = co_await self.fetchDecoded<GoogleSettingsResponse>(
            withPageToken(first, pageToken), QStringLiteral("GoogleSettingsResponse"),
            RetryPolicy::defaultPolicies(), &GoogleSettingsResponse::decodeText, cancellation);
        for (const GoogleSetting& setting : page.items.value_or(QList<GoogleSetting>())) {
            if (setting.value)
                values[setting.id] = *setting.value;
            else
                values.erase(setting.id);
        }
        pageToken = page.nextPageToken;
    } while (pageToken);
    co_return GoogleCalendarSettings(values);
}

QCoro::Task<GoogleEventsResponse> GoogleCalendarService::fetchEvents(QString calendarID,
                                                                     std::optional<Date> timeMin,
                                                                     std::optional<Date> timeMax,
                                                                     CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    const Date nowDate = wallNow();
    const GregorianCalendar calendar = GregorianCalendar::current();
    const Date windowStart =
        timeMin
            ? *timeMin
            : calendar.adding(CalendarComponent::Day, -kDefaultWindowDaysBefore, nowDate).value_or(nowDate);
    const Date windowEnd =
        timeMax ? *timeMax
                : calendar.adding(CalendarComponent::Day, kDefaultWindowDaysAfter, nowDate).value_or(nowDate);

    GoogleCalendarQuery first = eventsListQuery(calendarID);
    first.addQueryItem(QStringLiteral("timeMin"), rfc3339(windowStart))
        .addQueryItem(QStringLiteral("timeMax"), rfc3339(windowEnd))
        .addQueryItem(QStringLiteral("singleEvents"), flag(true))
        .addQueryItem(QStringLiteral("maxResults"), QString::number(kEventsPageSize));
    QCoro::Task<GoogleEventsResponse> pages = eventPages(&self, std::move(first), std::nullopt, cancellation);
    co_return co_await std::move(pages);
}

QCoro::Task<GoogleEventsResponse> GoogleCalendarService::fetchAllEvents(QString calendarID,
                                                                        CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    co_return co_await self.fetchEvents(std::move(calendarID), std::nullopt, std::nullopt,
                                        std::move(cancellation));
}

QCoro::Task<GoogleEventsResponse> GoogleCalendarService::fetchInstances(QString eventID, QString calendarID,
                                                                        std::optional<Date> timeMin,
                                                                        int maxResults, bool showDeleted,
                                                                        CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    if (eventID.isEmpty() || calendarID.isEmpty())
        throw AppError::api(0, QStringLiteral("fetchInstances called with empty id or calendarID"));
    GoogleCalendarQuery first{QStringLiteral("events.instances"),
                              "GET",
                              {QStringLiteral("calendars"), calendarID, QStringLiteral("events"), eventID,
                               QStringLiteral("instances")}};
    first.addQueryItem(QStringLiteral("maxResults"), QString::number(maxResults))
        .addQueryItem(QStringLiteral("showDeleted"), flag(showDeleted));
    if (timeMin) first.addQueryItem(QStringLiteral("timeMin"), rfc3339(*timeMin));
    QCoro::Task<GoogleEventsResponse> pages = eventPages(&self, std::move(first), std::nullopt, cancellation);
    co_return co_await std::move(pages);
}

QCoro::Task<GoogleEventsResponse> GoogleCalendarService::fetchChanges(QString calendarID, QString syncToken,
                                                                      CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    GoogleCalendarQuery first = eventsListQuery(calendarID);
    first.addQueryItem(QStringLiteral("syncToken"), syncToken)
        .addQueryItem(QStringLiteral("singleEvents"), flag(true))
        .addQueryItem(QStringLiteral("maxResults"), QString::number(kEventsPageSize));
    QCoro::Task<GoogleEventsResponse> pages = eventPages(&self, std::move(first), syncToken, cancellation);
    co_return co_await std::move(pages);
}

}  // namespace orvu
