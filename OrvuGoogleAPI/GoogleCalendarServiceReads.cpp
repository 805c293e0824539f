#include <QtCore/QDateTime>
#include <QtCore/QSet>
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

// Where a listing stands between its pages: the token of the next page to
// ask for, and whether the listing was cut (see GoogleCalendarService).
class ListingCursor {
public:
    // Takes a page: its next page token and the items the listing holds with
    // it (which it trims to the item cap). Whether to ask for another page.
    template <typename List>
    bool advance(const std::optional<QString>& nextPageToken, List& items) {
        ++m_pages;
        m_pageToken.reset();
        if (items.size() > GoogleCalendarService::kMaxListingItems) {
            items.resize(GoogleCalendarService::kMaxListingItems);
            m_isCut = true;
        }
        if (!nextPageToken) return false;
        if (m_pages >= GoogleCalendarService::kMaxListingPages ||
            items.size() >= GoogleCalendarService::kMaxListingItems ||
            m_seenTokens.contains(*nextPageToken)) {
            m_isCut = true;
            return false;
        }
        m_seenTokens.insert(*nextPageToken);
        m_pageToken = nextPageToken;
        return true;
    }
    const std::optional<QString>& pageToken() const { return m_pageToken; }
    bool isCut() const { return m_isCut; }

private:
    int m_pages = 0;
    QSet<QString> m_seenTokens;
    std::optional<QString> m_pageToken;
    bool m_isCut = false;
};

// The pages of an events read, one after another: all pages' items, and the
// last page's sync token (else `fallbackSyncToken`).
QCoro::Task<GoogleCalendarService::EventListing> eventPages(GoogleCalendarService* service,
                                                            GoogleCalendarQuery first,
                                                            std::optional<QString> fallbackSyncToken,
                                                            CancellationToken cancellation) {
    const QString recordName = QStringLiteral("GoogleEventsResponse");
    QList<GoogleEvent> items;
    ListingCursor cursor;
    std::optional<QString> syncToken;
    do {
        GoogleCalendarQuery query = withPageToken(first, cursor.pageToken());
        QCoro::Task<GoogleEventsResponse> pageTask = service->fetchDecoded<GoogleEventsResponse>(
            std::move(query), recordName, RetryPolicy::defaultPolicies(), &decodeEventsPage, cancellation);
        GoogleEventsResponse page = co_await std::move(pageTask);
        if (page.items) items.append(std::move(*page.items));
        syncToken = page.nextSyncToken ? page.nextSyncToken : fallbackSyncToken;
        if (!cursor.advance(page.nextPageToken, items)) break;
    } while (true);
    if (cursor.isCut()) syncToken = fallbackSyncToken;
    co_return GoogleCalendarService::EventListing{
        GoogleEventsResponse{std::move(items), std::nullopt, syncToken}, cursor.isCut()};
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
    CalendarListing listing = co_await self.fetchCalendarListing(std::move(cancellation));
    co_return std::move(listing.calendars);
}

QCoro::Task<GoogleCalendarService::CalendarListing> GoogleCalendarService::fetchCalendarListing(
    CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    GoogleCalendarQuery first{
        QStringLiteral("calendarList.list"),
        "GET",
        {QStringLiteral("users"), QStringLiteral("me"), QStringLiteral("calendarList")}};
    first.addQueryItem(QStringLiteral("maxResults"), QString::number(kCalendarListPageSize))
        .addQueryItem(QStringLiteral("showHidden"), flag(true));
    QList<GoogleCalendar> calendars;
    ListingCursor cursor;
    do {
        const GoogleCalendarListResponse page = co_await self.fetchDecoded<GoogleCalendarListResponse>(
            withPageToken(first, cursor.pageToken()), QStringLiteral("GoogleCalendarListResponse"),
            RetryPolicy::defaultPolicies(), &GoogleCalendarListResponse::decodeText, cancellation);
        calendars.append(page.items);
        if (!cursor.advance(page.nextPageToken, calendars)) break;
    } while (true);
    co_return CalendarListing{std::move(calendars), cursor.isCut()};
}

QCoro::Task<GoogleCalendarSettings> GoogleCalendarService::fetchCalendarSettings(
    CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    SettingsListing listing = co_await self.fetchSettingsListing(std::move(cancellation));
    co_return std::move(listing.settings);
}

QCoro::Task<GoogleCalendarService::SettingsListing> GoogleCalendarService::fetchSettingsListing(
    CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    GoogleCalendarQuery first{QStringLiteral("settings.list"),
                              "GET",
                              {QStringLiteral("users"), QStringLiteral("me"), QStringLiteral("settings")}};
    first.addQueryItem(QStringLiteral("maxResults"), QString::number(kSettingsPageSize));
    QList<GoogleSetting> entries;
    ListingCursor cursor;
    do {
        GoogleSettingsResponse page = co_await self.fetchDecoded<GoogleSettingsResponse>(
            withPageToken(first, cursor.pageToken()), QStringLiteral("GoogleSettingsResponse"),
            RetryPolicy::defaultPolicies(), &GoogleSettingsResponse::decodeText, cancellation);
        if (page.items) entries.append(std::move(*page.items));
        if (!cursor.advance(page.nextPageToken, entries)) break;
    } while (true);
    std::map<QString, QString> values;
    for (const GoogleSetting& setting : entries) {
        if (setting.value)
            values[setting.id] = *setting.value;
        else
            values.erase(setting.id);
    }
    co_return SettingsListing{GoogleCalendarSettings(values), cursor.isCut()};
}

QCoro::Task<GoogleEventsResponse> GoogleCalendarService::fetchEvents(QString calendarID,
                                                                     std::optional<Date> timeMin,
                                                                     std::optional<Date> timeMax,
                                                                     CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    EventListing listing =
        co_await self.fetchEventListing(std::move(calendarID), timeMin, timeMax, std::move(cancellation));
    co_return std::move(listing.response);
}

QCoro::Task<GoogleCalendarService::EventListing> GoogleCalendarService::fetchEventListing(
    QString calendarID, std::optional<Date> timeMin, std::optional<Date> timeMax,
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
    QCoro::Task<EventListing> pages = eventPages(&self, std::move(first), std::nullopt, cancellation);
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
    QCoro::Task<EventListing> pages = eventPages(&self, std::move(first), std::nullopt, cancellation);
    EventListing listing = co_await std::move(pages);
    co_return std::move(listing.response);
}

QCoro::Task<GoogleEventsResponse> GoogleCalendarService::fetchChanges(QString calendarID, QString syncToken,
                                                                      CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    EventListing listing = co_await self.fetchChangeListing(std::move(calendarID), std::move(syncToken),
                                                            std::move(cancellation));
    co_return std::move(listing.response);
}

QCoro::Task<GoogleCalendarService::EventListing> GoogleCalendarService::fetchChangeListing(
    QString calendarID, QString syncToken, CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    GoogleCalendarQuery first = eventsListQuery(calendarID);
    first.addQueryItem(QStringLiteral("syncToken"), syncToken)
        .addQueryItem(QStringLiteral("singleEvents"), flag(true))
        .addQueryItem(QStringLiteral("maxResults"), QString::number(kEventsPageSize));
    QCoro::Task<EventListing> pages = eventPages(&self, std::move(first), syncToken, cancellation);
    co_return co_await std::move(pages);
}

}  // namespace orvu
