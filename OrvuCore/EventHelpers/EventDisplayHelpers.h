#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtGui/QColor>
#include <optional>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

class Event;
class EventAttendee;

// Stateless helpers that turn an event's stored values into what the event
// card, the inspector, the agenda and the menu-bar panel show: time and
// duration lines, guest and answer words, reminder wording, the meeting's
// provider, colours, codes and identifiers read from its link. Texts a person
// reads are looked up in the "OrvuCore" translations (English as key). Pure;
// callable from any thread.

// The named colour a provider's icon is tinted with (the theme resolves it).
enum class ConferenceTint { blue, indigo, green, teal };

struct ConferenceProviderInfo {
    QString name;
    QString symbol;  // always "video.fill"
    ConferenceTint tint = ConferenceTint::green;
    bool operator==(const ConferenceProviderInfo&) const = default;
};

// The brand colour of a meeting link's service: Zoom, Teams and Webex have
// their own, every other link (Google Meet included) a green.
QColor conferenceAccentColor(const QString& link);

// "All-day"; else the start and end times in `calendar`'s zone, joined by
// "  →  " on one day, or by " – " and the end's abbreviated weekday, day and
// month before its time. The times take the locale's short time style, or
// TimeFormat's form when the clock preference `mode` names 12 or 24 hours.
QString eventTimeRangeText(Date start, Date end, bool presentsAsAllDay,
                           const GregorianCalendar& calendar = GregorianCalendar::current(),
                           TimeDisplayMode mode = TimeDisplayMode::system);
QString eventTimeRangeText(const Event& event,
                           const GregorianCalendar& calendar = GregorianCalendar::current(),
                           TimeDisplayMode mode = TimeDisplayMode::system);
// "45min", "1h 30min", "2h" from the whole minutes between start and end.
QString eventDurationText(Date start, Date end);
QString eventDurationText(const Event& event);
// "4 guests, 2 yes, 1 no"; "1 guest"; "0 guests".
QString guestSummaryText(const QList<EventAttendee>& attendees);
// "Yes", "No", "Maybe", else "Awaiting".
QString responseStatusText(const std::optional<QString>& status);
// "At time of event", "15 min before", "1h 30m before", "2 days before", ...
// for a non-negative offset in whole minutes.
QString reminderText(int minutes);

// Name, symbol and tint of a meeting link's provider; an unknown service is
// named by `providerName`, else the link's host, else "Video Call".
ConferenceProviderInfo conferenceProviderInfo(const QString& link,
                                              const std::optional<QString>& providerName = std::nullopt);

// The Meet code ("abc-defg-hij") of a Google Meet link.
std::optional<QString> googleMeetCode(const QString& link);
// The digits of the last path component with more than 8 digits of a Zoom link.
std::optional<QString> zoomMeetingID(const QString& link);
// The "meetingId" of a Teams link when it is a dial-in meeting ID.
std::optional<QString> teamsMeetingID(const QString& link);
// The "passcode" (or "pwd") of a Teams link.
std::optional<QString> teamsPasscode(const QString& link);
// Digits in groups of three for 9 or more digits; else unchanged.
QString formattedTeamsMeetingID(const QString& meetingID);
// 3-4-4 for 11 digits, groups of three for 10 or 12 and more; else unchanged.
QString formattedZoomMeetingID(const QString& meetingID);
// The trimmed value of the first query item, in URL order, whose name is one
// of `names` (exact); none when that item has no value or there is none.
std::optional<QString> queryValue(const QStringList& names, const QUrl& url);
// False for chat-thread identifiers ("19:...", "...@thread...", "meeting_...")
// and for text with 8 digits or fewer.
bool isPlausibleTeamsMeetingID(const QString& candidate);

}  // namespace orvu
