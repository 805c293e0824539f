/*
 * Builds the demo events that happen once, from dates written as month and day of 2027. Each row
 * goes through makeEvent or makeMeeting, which set its id, times and sync state; absence settings
 * and the reminder are added afterwards with setters. The pending invitation is the exception: its
 * day comes from the demo anchor, so changing the anchor moves it while the other rows stay where
 * they are.
 */
#include <stdexcept>

#include "OrvuCore/Event/FocusTimeAutoDeclineMode.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"

// The one-off demo events on fixed days of 2027 around the demo anchor: three
// family birthdays, a team offsite, a week and a day out of office, a dentist
// visit with a reminder and an invitation still awaiting the demo user's
// answer. All-day rows start at a Warsaw midnight and last whole days.

namespace orvu::CalendarDemoFixtures {

namespace {

constexpr int kYear = 2027;
constexpr int kMinutesPerDay = 1440;

// `name` is used twice: as written in the title, and in lower case in the event key and contact
// id. "Lotte" gives the key "birthday-lotte" and the contact "people/demo-lotte", so two birthdays
// on one day need different names.
struct Birthday {
    int month;
    int day;
    const char* name;
};
constexpr Birthday kBirthdays[] = {{4, 2, "Lotte"}, {3, 26, "Milan"}, {5, 14, "Freya"}};

// Midnight of a day of the demo year in the demo calendar.
std::optional<Date> dayOfYear(int month, int day) {
    DateComponents parts;
    parts.year = kYear;
    parts.month = month;
    parts.day = day;
    return demoCalendar().date(parts);
}

// For rows the demo cannot do without: a date that does not exist throws here, whereas the
// birthday loop skips such a row and carries on.
Date fixedDay(int month, int day) {
    const auto date = dayOfYear(month, day);
    if (!date) throw std::logic_error("a fixed demo day has no date");
    return *date;
}

}  // namespace

std::vector<std::shared_ptr<Event>> fixedDateEvents() {
    const QString primary = QStringLiteral("wren-primary");
    std::vector<std::shared_ptr<Event>> events;
    // Three birthdays and five single rows.
    events.reserve(8);

    for (const Birthday& birthday : kBirthdays) {
        const auto date = dayOfYear(birthday.month, birthday.day);
        if (!date) continue;
        const QString name = QString::fromLatin1(birthday.name);
        const QString lowerName = name.toLower();
        DemoEventExtras extras;
        extras.eventType = QStringLiteral("birthday");
        extras.birthdayType = QStringLiteral("birthday");
        extras.birthdayContact = QStringLiteral("people/demo-") + lowerName;
        events.push_back(makeEvent(QStringLiteral("birthday-") + lowerName, *date,
                                   QStringLiteral("wren-family"),
                                   demoText(QStringLiteral("%1's birthday"), name), 0, 0, kMinutesPerDay,
                                   true, std::nullopt, QStringLiteral("4"), extras));
    }

    // Three days of 1440 minutes from midnight on 12 April end at midnight on 15 April, so the end
    // is exclusive and the last day shown is the 14th. No all-day row here spans the clock change
    // of 28 March 2027, so counting minutes and counting whole days agree.
    events.push_back(makeEvent(QStringLiteral("offsite"), fixedDay(4, 12), primary,
                               demoText(QStringLiteral("Team offsite \u00b7 Copenhagen")), 0, 0,
                               3 * kMinutesPerDay, true, demoText(QStringLiteral("Copenhagen, Denmark")),
                               QStringLiteral("9")));

    // Shared by both absences, which differ in key, length and message: the week sets a decline
    // message, the single day on 30 March leaves it unset.
    DemoEventExtras absence;
    absence.eventType = QStringLiteral("outOfOffice");
    absence.googleStatusPropertiesHydrated = true;
    auto lisbon = makeEvent(QStringLiteral("out-of-office"), fixedDay(4, 19), primary,
                            demoText(QStringLiteral("Out of office \u00b7 Lisbon")), 0, 0, 5 * kMinutesPerDay,
                            true, std::nullopt, std::nullopt, absence);
    lisbon->setOutOfOfficeAutoDeclineMode(QString::fromLatin1(FocusTimeAutoDeclineModes::kDeclineAll));
    lisbon->setOutOfOfficeDeclineMessage(demoText(QStringLiteral("I'm away and will reply when I'm back.")));
    events.push_back(std::move(lisbon));

    auto dayOff = makeEvent(QStringLiteral("out-of-office-day"), fixedDay(3, 30), primary,
                            demoText(QStringLiteral("Out of office")), 0, 0, kMinutesPerDay, true,
                            std::nullopt, std::nullopt, absence);
    dayOff->setOutOfOfficeAutoDeclineMode(QString::fromLatin1(FocusTimeAutoDeclineModes::kDeclineAll));
    events.push_back(std::move(dayOff));

    auto dentist = makeEvent(QStringLiteral("dentist"), fixedDay(4, 2), QStringLiteral("wren-personal"),
                             demoText(QStringLiteral("Dentist appointment")), 16, 30, 60, false,
                             demoText(QStringLiteral("Smilewell Clinic, Sadowa 7, Warsaw")));
    dentist->setReminderMinutesJSON(QStringLiteral("[30]"));
    events.push_back(std::move(dentist));

    events.push_back(makePendingInvite(demoCalendar().startOfDay(demoAnchor())));
    return events;
}

// The demo user's "needsAction" is what keeps the invitation open. The other guest carries the
// organiser flag, and applyMeeting takes the organiser's address from it.
std::shared_ptr<Event> makePendingInvite(Date day) {
    const QList<EventAttendee> attendees{
        demoAttendee(workEmail(), QStringLiteral("Wren Halloway"), QStringLiteral("needsAction"), false),
        demoAttendee(peopleEmail(QStringLiteral("bastian")), QStringLiteral("Bastian Kerr"),
                     QStringLiteral("accepted"), true),
    };
    return makeMeeting(QStringLiteral("pending-invite"), day, QStringLiteral("wren-primary"),
                       demoText(QStringLiteral("Partner roadmap review")), 12, 0, 60,
                       DemoConferenceKind::zoom, std::nullopt, attendees);
}

}  // namespace orvu::CalendarDemoFixtures
