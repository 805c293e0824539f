/*
 * Builds the short texts, colours and identifiers shown for an event from its dates, attendees,
 * reminder offsets and meeting link. Wording goes through phrase() or counted(), which look up the
 * translation and put the numbers in. Link helpers come in two kinds: colour and provider search
 * the whole lowercased link for known hosts, while codes, IDs and passcodes are read only after
 * parsedWithHost() yields a URL whose host belongs to the service. The formatting helpers regroup
 * digits for display. Nothing is kept between calls.
 */
#include "OrvuCore/EventHelpers/EventDisplayHelpers.h"

#include <QtCore/QUrlQuery>
#include <algorithm>
#include <climits>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/ConferenceHosts.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Time/DateFormat.h"

namespace orvu {

namespace {

namespace hosts = conference_hosts;

// The translated text of `key` with each "%lld" replaced by the next number.
QString phrase(const char* key, std::initializer_list<qint64> numbers = {}) {
    // Numbers fill the placeholders from left to right, so a translation has to keep them in the
    // order of the key: {1, 30} turns "%lldh %lldmin" into "1h 30min". Numbers left over once no
    // placeholder remains are dropped.
    QString text = localized("OrvuCore", QString::fromUtf8(key));
    for (const qint64 number : numbers) {
        const qsizetype at = text.indexOf(QLatin1String("%lld"));
        if (at < 0) break;
        text.replace(at, 4, QString::number(number));
    }
    return text;
}

// The translated text of `key`, written with "%n", about `count` things.
QString counted(const char* key, qint64 count) {
    // The clamp comes before the cast to int, so a huge count stays at the int limit instead of
    // wrapping to an unrelated number.
    return localizedCount("OrvuCore", QString::fromUtf8(key),
                          int(std::clamp<qint64>(count, INT_MIN, INT_MAX)));
}

// The search is case-sensitive, so callers must pass lowercased text. It accepts the domain at any
// position, which also covers subdomains.
bool containsZoom(const QString& lower) {
    return lower.contains(hosts::kZoomPrimaryDomain) || lower.contains(hosts::kZoomSecondaryDomain);
}
bool containsTeams(const QString& lower) {
    return lower.contains(hosts::kWorkTeamsHost) || lower.contains(hosts::kPersonalTeamsHost);
}

// Keeps decimal digits and drops everything else, so "123-456 789" becomes "123456789". Text
// without digits gives an empty string.
QString digitsOf(const QString& text) {
    QString digits;
    for (const QChar c : text)
        if (c.isDigit()) digits.append(c);
    return digits;
}

// Cuts `digits` into groups of the given sizes and into threes once the sizes run out. With {3, 4,
// 4}, "12345678901" becomes "123 4567 8901"; with no sizes, "1234567890" becomes "123 456 789 0",
// the last group taking what is left. Sizes must be positive or the loop would not advance.
QString groups(const QString& digits, const QList<int>& sizes) {
    QStringList parts;
    qsizetype at = 0;
    for (int i = 0; at < digits.size(); ++i) {
        const int size = i < sizes.size() ? sizes.at(i) : 3;
        parts << digits.mid(at, size);
        at += size;
    }
    return parts.join(u' ');
}

// A host for the link helpers: the parsed URL's host, or none.
std::optional<QUrl> parsedWithHost(const QString& link) {
    // Trimming matters because strict parsing does not repair stray whitespace. A link written
    // without a scheme, such as "example.com/x", parses as a bare path with an empty host and
    // therefore gives none.
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    return url;
}

}  // namespace

QColor conferenceAccentColor(const QString& link) {
    // Lowercased once for all the tests below. The first service found wins, so the order decides
    // for a link that mentions two of them.
    const QString lower = link.toLower();
    if (containsZoom(lower)) return QColor::fromRgbF(0.043f, 0.388f, 0.839f);
    if (containsTeams(lower)) return QColor::fromRgbF(0.357f, 0.373f, 0.78f);
    if (lower.contains(hosts::kWebexDomain)) return QColor::fromRgbF(0.f, 0.478f, 0.557f);
    return QColor::fromRgbF(0.094f, 0.502f, 0.22f);
}

QString eventTimeRangeText(Date start, Date end, bool presentsAsAllDay, const GregorianCalendar& calendar,
                           TimeDisplayMode mode) {
    // Returns before the dates or the clock preference are looked at, so neither affects an
    // all-day event.
    if (presentsAsAllDay) return phrase("All-day");
    const DateFormat style = DateFormat::fromStyles(DateFormat::Style::None, DateFormat::Style::Short,
                                                    calendar.locale(), calendar.timeZone());
    const auto time = [&](Date date) {
        return mode == TimeDisplayMode::system ? style.format(date)
                                               : TimeFormat::clockTime(date, calendar.timeZone(), mode);
    };
    // Days are compared in the calendar's time zone, so the same two instants can fall on one day
    // in one zone and on two in another. An event from 22:00 to midnight takes the longer form
    // below, because midnight already starts the next day.
    if (calendar.startOfDay(start) == calendar.startOfDay(end))
        return time(start) + QStringLiteral("  \u2192  ") + time(end);
    const DateFormat day =
        DateFormat::fromTemplate(QStringLiteral("EEEdMMM"), calendar.locale(), calendar.timeZone());
    return time(start) + QStringLiteral(" \u2013 ") + day.format(end) + u' ' + time(end);
}

QString eventTimeRangeText(const Event& event, const GregorianCalendar& calendar, TimeDisplayMode mode) {
    return eventTimeRangeText(event.startDate(), event.endDate(), event.presentsAsAllDay(), calendar, mode);
}

QString eventDurationText(Date start, Date end) {
    const double seconds = end.secondsSinceReferenceDate() - start.secondsSinceReferenceDate();
    // Seconds are cut to whole minutes toward zero, so 119 seconds count as 1 minute. The clamp
    // keeps the value within what qint64 holds, since converting a larger double would be
    // undefined, and an infinite or NaN difference counts as 0.
    const qint64 minutes =
        std::isfinite(seconds) ? static_cast<qint64>(std::trunc(std::clamp(seconds / 60.0, -1e15, 1e15))) : 0;
    if (minutes < 60) return phrase("%lldmin", {minutes});
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes % 60;
    // The minutes are left out on a full hour: 120 gives 2 and 0, shown as "2h", while 90 gives 1
    // and 30, shown as "1h 30min".
    return rest != 0 ? phrase("%lldh %lldmin", {hours, rest}) : phrase("%lldh", {hours});
}

QString eventDurationText(const Event& event) {
    return eventDurationText(event.startDate(), event.endDate());
}

QString guestSummaryText(const QList<EventAttendee>& attendees) {
    QStringList parts;
    parts << counted("%n guests", attendees.size());
    qint64 yes = 0;
    qint64 no = 0;
    // Only accepted and declined answers are counted apart. Tentative or unanswered guests show up
    // in the total alone, so the parts need not add up to it.
    for (const EventAttendee& attendee : attendees) {
        if (attendee.responseStatus == QStringLiteral("accepted")) ++yes;
        if (attendee.responseStatus == QStringLiteral("declined")) ++no;
    }
    if (yes > 0) parts << phrase("%lld yes", {yes});
    if (no > 0) parts << phrase("%lld no", {no});
    return parts.join(QStringLiteral(", "));
}

QString responseStatusText(const std::optional<QString>& status) {
    // Comparing an empty optional with a string is false, so a missing status passes all three
    // tests and ends at "Awaiting", as an unknown word does.
    if (status == QStringLiteral("accepted")) return phrase("Yes");
    if (status == QStringLiteral("declined")) return phrase("No");
    if (status == QStringLiteral("tentative")) return phrase("Maybe");
    return phrase("Awaiting");
}

QString reminderText(int minutes) {
    if (minutes <= 0) return phrase("At time of event");
    if (minutes < 60) return counted("%n min before", minutes);
    // Mixed hours and minutes are handled first, so the next line sees only full hours: 90 becomes
    // "1h 30m before" and 120 goes on to be counted as 2 hours.
    if (minutes < 1440 && minutes % 60 != 0)
        return phrase("%lldh %lldm before", {minutes / 60, minutes % 60});
    if (minutes < 1440) return counted("%n hours before", minutes / 60);
    // One week has to be tested before the general day count, which would word 10080 minutes as 7
    // days.
    if (minutes == 10080) return phrase("1 week before");
    if (minutes == 2880) return phrase("2 days before");
    // Integer division drops a part day, so 4000 minutes are worded as 2 days.
    return counted("%n days before", minutes / 1440);
}

ConferenceProviderInfo conferenceProviderInfo(const QString& link,
                                              const std::optional<QString>& providerName) {
    const QString symbol = QStringLiteral("video.fill");
    const QString lower = link.toLower();
    // A service recognised from the link takes precedence over `providerName`, which is consulted
    // only when none of these four tests match.
    if (containsZoom(lower)) return {QStringLiteral("Zoom"), symbol, ConferenceTint::blue};
    if (containsTeams(lower)) return {QStringLiteral("Microsoft Teams"), symbol, ConferenceTint::indigo};
    if (lower.contains(hosts::kMeetHost))
        return {QStringLiteral("Google Meet"), symbol, ConferenceTint::green};
    if (lower.contains(hosts::kWebexDomain)) return {QStringLiteral("Webex"), symbol, ConferenceTint::teal};

    QString name;
    // A given name is used as it stands, even an empty one; the host is tried only when there is
    // no name at all.
    if (providerName) {
        name = *providerName;
    } else if (const auto url = parsedWithHost(link)) {
        name = url->host();
    } else {
        name = phrase("Video Call");
    }
    // The link gave no known service, but the chosen name still may: a `providerName` of exactly
    // "Zoom" gets the blue tint although the link points elsewhere. The comparison is
    // case-sensitive.
    ConferenceTint tint = ConferenceTint::green;
    if (name == u"Zoom")
        tint = ConferenceTint::blue;
    else if (name == u"Microsoft Teams")
        tint = ConferenceTint::indigo;
    else if (name == u"Webex")
        tint = ConferenceTint::teal;
    return {name, symbol, tint};
}

std::optional<QString> googleMeetCode(const QString& link) {
    const auto url = parsedWithHost(link);
    if (!url || !url->host().contains(hosts::kMeetHost)) return std::nullopt;
    // Empty parts are skipped so that a trailing slash does not hide the last component. The path
    // excludes the query, so parameters after "?" never end up in the code.
    const QStringList components = url->path().split(u'/', Qt::SkipEmptyParts);
    const QString last = components.isEmpty() ? QString() : components.last();
    // The hyphen and the length tell a code from an ordinary page name: "abc-defg-hij" passes,
    // "landing" has no hyphen and "a-bcd" is too short with 5 characters.
    if (!last.contains(u'-') || last.size() <= 5) return std::nullopt;
    return last;
}

std::optional<QString> zoomMeetingID(const QString& link) {
    const auto url = parsedWithHost(link);
    if (!url || !containsZoom(url->host().toLower())) return std::nullopt;
    const QStringList components = url->path().split(u'/', Qt::SkipEmptyParts);
    // Walks from the end because words may follow the ID: in "/wc/12345678901/join" the part
    // "join" has no digits, so the component before it supplies the 11 digits.
    for (auto it = components.crbegin(); it != components.crend(); ++it) {
        const QString digits = digitsOf(*it);
        if (digits.size() > 8) return digits;
    }
    return std::nullopt;
}

std::optional<QString> queryValue(const QStringList& names, const QUrl& url) {
    if (!url.hasQuery()) return std::nullopt;
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const auto& item : items) {
        // Position in the URL decides, not position in `names`. The first item with a listed name
        // ends the search, even if a later one would have a value.
        if (!names.contains(item.first)) continue;
        // An item written "pwd=" yields an empty string, while a bare "pwd" yields none. Trimming
        // comes first, so "pwd=%20" counts as empty too.
        const QString value = item.second.trimmed();
        // An item written without "=" has no value.
        if (value.isEmpty() && !url.query(QUrl::FullyEncoded).contains(item.first + u'='))
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

bool isPlausibleTeamsMeetingID(const QString& candidate) {
    // Lowercased so that the markers below are found however the link spells them.
    const QString text = candidate.trimmed().toLower();
    if (text.isEmpty() || text.startsWith(QLatin1String("19:")) || text.contains(QLatin1String("@thread")) ||
        text.contains(QLatin1String("meeting_")))
        return false;
    // More than 8 digits are required, with separators ignored: "123 456 789" passes with 9 digits
    // and "1234 5678" fails with 8.
    return digitsOf(text).size() > 8;
}

std::optional<QString> teamsMeetingID(const QString& link) {
    const auto url = parsedWithHost(link);
    if (!url || !containsTeams(url->host().toLower())) return std::nullopt;
    // Names are compared exactly, hence the three spellings. The value comes back trimmed but
    // otherwise as written; formattedTeamsMeetingID() does the grouping.
    const auto value = queryValue(
        {QStringLiteral("meetingId"), QStringLiteral("meetingID"), QStringLiteral("meetingid")}, *url);
    if (!value || !isPlausibleTeamsMeetingID(*value)) return std::nullopt;
    return value;
}

std::optional<QString> teamsPasscode(const QString& link) {
    const auto url = parsedWithHost(link);
    if (!url || !containsTeams(url->host().toLower())) return std::nullopt;
    // The result can be an empty string when the link carries the parameter with nothing after
    // "=", so callers must tell that apart from none.
    return queryValue({QStringLiteral("passcode"), QStringLiteral("Passcode"), QStringLiteral("pwd")}, *url);
}

QString formattedTeamsMeetingID(const QString& meetingID) {
    const QString digits = digitsOf(meetingID);
    // Short input is returned untouched, separators included. From 9 digits on, only the digits
    // survive: "123-456-789-012" becomes "123 456 789 012".
    return digits.size() < 9 ? meetingID : groups(digits, {});
}

QString formattedZoomMeetingID(const QString& meetingID) {
    const QString digits = digitsOf(meetingID);
    // The limit is one digit higher than in zoomMeetingID(), so a 9-digit ID found there is shown
    // without grouping.
    if (digits.size() < 10) return meetingID;
    return digits.size() == 11 ? groups(digits, {3, 4, 4}) : groups(digits, {});
}

}  // namespace orvu
