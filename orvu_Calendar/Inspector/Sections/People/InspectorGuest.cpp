/*
 * Turns an event's raw attendees into the ordered, named guests the inspector lists, and derives
 * the answer line and glyph of each. makeList first settles the order, with the organizer in
 * front, and then picks a name per entry, dropping those for which none is found. The attendee is
 * carried along unchanged, so the status and glyph methods read the stored answer and not the
 * shown name.
 */
#include "orvu_Calendar/Inspector/Sections/People/InspectorGuest.h"

#include <QtCore/QCoreApplication>

namespace orvu {

namespace {

// Google's ids of secondary ("group.") and subscribed ("import.") calendars.
bool isCalendarAddress(const QString& lowerCasedEmail) {
    const qsizetype at = lowerCasedEmail.lastIndexOf(u'@');
    if (at < 0) return false;
    const QStringView host = QStringView(lowerCasedEmail).mid(at + 1);
    return host == u"group.calendar.google.com" || host == u"import.calendar.google.com";
}

// InspectorGuest is no QObject and has no tr of its own; this one looks its texts up in the
// "Inspector" context.
QString tr(const char* text) {
    return QCoreApplication::translate("Inspector", text);
}

}  // namespace

QList<InspectorGuest> InspectorGuest::makeList(const QList<EventAttendee>& attendees,
                                               const std::optional<QString>& organizerEmail,
                                               const std::optional<QString>& organizerDisplayName,
                                               const std::optional<QString>& calendarName,
                                               const QSet<QString>& ownAddresses, const QString& selfName) {
    if (attendees.isEmpty()) return {};
    QList<EventAttendee> ordered = attendees;
    // -1 stands for no flagged organizer, 0 for one already in front, which needs neither the move
    // nor the added entry below.
    qsizetype organizerAt = -1;
    for (qsizetype i = 0; i < ordered.size(); ++i)
        if (ordered[i].isOrganizer.value_or(false)) {
            organizerAt = i;
            break;
        }
    if (organizerAt > 0) {
        // A move keeps the others in their order: with B the organizer, A, B, C becomes B, A, C.
        ordered.move(organizerAt, 0);
    } else if (organizerAt < 0 && organizerEmail) {
        const QString trimmed = organizerEmail->trimmed();
        bool listed = false;
        // An attendee with the organizer's address but without the flag only prevents a second
        // entry. It keeps its place and is not marked as organizer.
        for (const EventAttendee& attendee : ordered)
            if (attendee.email().compare(trimmed, Qt::CaseInsensitive) == 0) listed = true;
        if (!trimmed.isEmpty() && !listed)
            ordered.prepend(EventAttendee(trimmed, std::nullopt, organizerDisplayName,
                                          QStringLiteral("accepted"), true, std::nullopt, std::nullopt,
                                          std::nullopt));
    }

    QList<InspectorGuest> guests;
    guests.reserve(ordered.size());
    for (const EventAttendee& attendee : ordered) {
        const QString shown = attendee.displayName.value_or(QString()).trimmed();
        const QString lower = attendee.email().toLower();
        const bool own = !ownAddresses.isEmpty() && ownAddresses.contains(lower);
        const bool calendarAddress = isCalendarAddress(lower);
        QString name;
        // The user's own entry keeps a real display name, except on a calendar address, where the
        // display name is passed over for selfName.
        if (own && (shown.isEmpty() || calendarAddress))
            name = selfName;
        else if (!shown.isEmpty())
            name = shown;
        else if (!calendarAddress)
            name = attendee.email();
        else if (calendarName && !calendarName->isEmpty())
            name = *calendarName;
        else
            continue;
        guests.append({attendee, name});
    }
    return guests;
}

// The organizer test comes first, so an organizer who declined reads "Organizer" here while the
// glyph still shows the x. A missing answer counts as awaiting, like any unknown one.
std::optional<QString> InspectorGuest::statusText() const {
    if (attendee.isOrganizer.value_or(false)) return tr("Organizer");
    const QString status = attendee.responseStatus.value_or(QString());
    if (status == u"accepted") return std::nullopt;
    if (status == u"declined") return tr("Declined");
    if (status == u"tentative") return tr("Maybe");
    return tr("Awaiting response");
}

InspectorGuest::Glyph InspectorGuest::responseGlyph() const {
    const QString status = attendee.responseStatus.value_or(QString());
    if (status == u"accepted") return Glyph::checkmark;
    if (status == u"declined") return Glyph::xmark;
    return Glyph::questionmark;
}

}  // namespace orvu
