#pragma once

#include <QtCore/QStringList>
#include <memory>
#include <optional>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu::test {

// Calendars and invitations in a real store, for the invitation count and
// list: an organizer who accepted and the given guests still to answer.
class InvitationStoreSeeds {
public:
    static constexpr double kHour = 3600.0;
    static constexpr double kDay = 86400.0;

    explicit InvitationStoreSeeds(ModelContext& context) : m_context(context) {}

    std::shared_ptr<Calendar> calendar(const QString& googleID, const QString& account,
                                       const QString& role = QStringLiteral("owner"), bool isVisible = true,
                                       bool showEvents = true, qint64 sortOrder = 0,
                                       const QString& colorHex = QStringLiteral("#3366FF")) {
        auto calendar =
            std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID, googleID, colorHex,
                                       isVisible, false, role, sortOrder, account);
        calendar->setShowEvents(showEvents);
        m_context.insert(calendar);
        return calendar;
    }

    // Guests of an invitation: the organizer, then each address awaiting a
    // reply ("@self" stands for the entry Google marks as the calendar's own).
    static QList<EventAttendee> awaiting(const QStringList& addresses) {
        QList<EventAttendee> guests{EventAttendee(QStringLiteral("boss@corp.com"), std::nullopt,
                                                  QStringLiteral("Boss"), QStringLiteral("accepted"), true,
                                                  std::nullopt, std::nullopt, std::nullopt)};
        for (const QString& address : addresses) {
            const bool self = address == QLatin1String("@self");
            guests.append(EventAttendee(self ? QStringLiteral("cal@group.calendar.google.com") : address,
                                        std::nullopt, std::nullopt, QStringLiteral("needsAction"),
                                        std::nullopt, std::nullopt, std::nullopt,
                                        self ? std::optional<bool>(true) : std::nullopt));
        }
        return guests;
    }

    std::shared_ptr<Event> invitation(const QString& id, const std::shared_ptr<Calendar>& calendar,
                                      Date start, const QList<EventAttendee>& guests,
                                      std::optional<QString> series = std::nullopt,
                                      const QString& title = QStringLiteral("Review"),
                                      bool isAllDay = false) {
        Event::Init init;
        init.id = id;
        init.calendarID = calendar->googleID();
        init.title = title;
        init.startDate = start;
        init.endDate = start.addingSeconds(isAllDay ? kDay : kHour);
        init.isAllDay = isAllDay;
        init.recurringEventID = std::move(series);
        auto event = std::make_shared<Event>(init);
        event->setAttendees(guests);
        event->setCalendar(calendar);
        m_context.insert(event);
        return event;
    }

private:
    ModelContext& m_context;
};

}  // namespace orvu::test
