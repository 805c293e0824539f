#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace orvu {

struct GoogleAttendee;

// One guest of an event (a person, a room or another resource), as kept in the
// event's `attendeesJSON`. A plain value; flags are three-valued and only a
// present `true` counts wherever one is tested.
class EventAttendee {
public:
    // Google issues the addresses of rooms and equipment under this domain.
    static constexpr const char* resourceEmailDomain = "resource.calendar.google.com";

    EventAttendee(QString email, std::optional<QString> googleProfileID, std::optional<QString> displayName,
                  std::optional<QString> responseStatus, std::optional<bool> isOrganizer,
                  std::optional<bool> optional, std::optional<bool> isResource, std::optional<bool> isSelf);
    explicit EventAttendee(const GoogleAttendee& wire);

    const QString& email() const { return m_email; }

    std::optional<QString> googleProfileID;
    std::optional<QString> displayName;
    std::optional<QString> responseStatus;
    std::optional<bool> isOrganizer;
    std::optional<bool> optional;
    std::optional<bool> isResource;
    std::optional<bool> isSelf;

    // Flagged a resource, or addressed under the resource domain (any case).
    bool isRoom() const;
    // The display name when present (even empty), else the address.
    QString roomName() const;

    // The room guests a location text names: one room whose whole name
    // matches, else one room per comma-separated piece (all pieces must match,
    // or nothing is returned). Names compare trimmed, ignoring case and accents.
    static QList<EventAttendee> rooms(const QString& location, const QList<EventAttendee>& attendees);

    // The user's own guest entry: the calendar account's address first, then
    // any own address or alias of `myAccounts` (read from the standard
    // preferences), then, when the user owns the calendar, the entry marked
    // self.
    static std::optional<EventAttendee> matchingSelf(const QList<EventAttendee>& attendees,
                                                     const QStringList& myAccounts,
                                                     const std::optional<QString>& calendarAccountEmail,
                                                     bool ownsCalendar);

private:
    QString m_email;
};

}  // namespace orvu
