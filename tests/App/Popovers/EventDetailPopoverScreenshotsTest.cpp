// The event card in its popover for a Zoom meeting with nine guests, a
// read-only birthday and an invitation still to answer, light and dark, at
// scales 1 and 2. With ORVU_SCREENSHOT_DIR set the PNGs land there:
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='EventDetailPopoverScreenshots*'
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Popovers/EventDetailPopover.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "Support/Screenshots.h"

namespace orvu {
namespace {

// The text must be a valid ISO 8601 time, since the parsed result is dereferenced without a check.
Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// The name is read as UTF-8 because guests such as "Zoë Laurent" go beyond Latin-1 source bytes;
// the address and status are plain ASCII.
EventAttendee guest(const char* email, const char* name, const char* status, bool organizer = false) {
    return EventAttendee(QString::fromLatin1(email), std::nullopt, QString::fromUtf8(name),
                         QString::fromLatin1(status), organizer, std::nullopt, std::nullopt, std::nullopt);
}

// An event of `calendarID` with the Google id `googleID`, not in a store.
Event::Init eventInit(const char* calendarID, const char* googleID, const char* title, const char* start,
                      const char* end, const char* type = "default") {
    Event::Init init;
    init.calendarID = QString::fromLatin1(calendarID);
    init.googleEventID = QString::fromLatin1(googleID);
    // The id is built from the two fields set just above, so both must be filled in first.
    init.id = Event::compoundID(init.calendarID, *init.googleEventID);
    init.title = QString::fromUtf8(title);
    init.startDate = at(start);
    init.endDate = at(end);
    init.eventType = QString::fromLatin1(type);
    return init;
}

// The busiest of the three cards: an HTML description with a link and a bare address, a conference
// with a passcode, two reminders and nine guests. Their answers cover all four states: five
// accepted, one tentative, one declined and two still to answer.
std::shared_ptr<Event> zoomMeeting() {
    Event::Init init = eventInit("work", "zoom1", "Quarterly roadmap review", "2027-04-01T14:00:00+02:00",
                                 "2027-04-01T15:00:00+02:00");
    init.eventDescription = QStringLiteral(
        "<p>Agenda: <b>Q2 priorities</b>, hiring plan and the launch checklist.</p>"
        "<p>Notes in <a href=\"https://docs.example.com/roadmap-q2\">the roadmap doc</a>, "
        "questions at https://forms.example.com/q2</p>");
    auto event = std::make_shared<Event>(init);
    event->setConferenceLink(QStringLiteral("https://us02web.zoom.us/j/84512345678?pwd=Qm9hdA"));
    event->setConferenceName(QStringLiteral("Zoom"));
    event->setZoomPasscode(QStringLiteral("481516"));
    event->setOrganizerEmail(QStringLiteral("ines@example.com"));
    event->setReminderMinutes(QList<int>{30, 10});
    event->setAttendees({guest("ines@example.com", "Ines Albrecht", "accepted", true),
                         guest("me@example.com", "Me", "accepted"),
                         guest("tom@example.com", "Tomasz Wieczorek", "accepted"),
                         guest("lee@partner.example", "Lee Park", "tentative"),
                         guest("ana@example.com", "Ana Sousa", "declined"),
                         guest("raj@example.com", "Raj Mehta", "accepted"),
                         guest("zoe@example.com", "Zoë Laurent", "needsAction"),
                         guest("kai@example.com", "Kai Nakamura", "accepted"),
                         guest("olu@example.com", "Olu Adeyemi", "needsAction")});
    return event;
}

// A one-day all-day event runs from midnight to the next midnight, so the end of 4 April still
// means 3 April alone.
std::shared_ptr<Event> birthday() {
    Event::Init init = eventInit("addressbook#contacts@group.v.calendar.google.com", "bday1",
                                 "Marta Kowalska's birthday", "2027-04-03T00:00:00+02:00",
                                 "2027-04-04T00:00:00+02:00", "birthday");
    init.isAllDay = true;
    init.birthdayType = QStringLiteral("birthday");
    auto event = std::make_shared<Event>(init);
    // Sets an empty list of reminders explicitly, rather than leaving the field untouched as
    // invitation() does.
    event->setReminderMinutes(QList<int>{});
    return event;
}

// The user's own entry is "needsAction" while the organizer and the other guest have accepted,
// which makes this the card with an open answer. It is also the one event here with a location.
std::shared_ptr<Event> invitation() {
    Event::Init init = eventInit("work", "inv1", "Design critique: onboarding flow", "2027-04-02T11:30:00+02:00",
                                 "2027-04-02T12:15:00+02:00");
    init.location = QStringLiteral("Harbour House, Room 4");
    auto event = std::make_shared<Event>(init);
    event->setOrganizerEmail(QStringLiteral("tom@example.com"));
    event->setConferenceLink(QStringLiteral("https://meet.google.com/abc-defg-hij"));
    event->setAttendees({guest("tom@example.com", "Tomasz Wieczorek", "accepted", true),
                         guest("me@example.com", "Me", "needsAction"),
                         guest("ines@example.com", "Ines Albrecht", "accepted")});
    return event;
}

class EventDetailPopoverScreenshots : public ::testing::Test {
protected:
    // The zone and locale are fixed so that times and dates in the pictures do not depend on the
    // machine. Warsaw is at +02:00 in April, the offset used in the event times, so 14:00 in the
    // source is also 14:00 on the card.
    EventDetailPopoverScreenshots() {
        TimeZone::setCurrentForTesting(TimeZone::named("Europe/Warsaw"));
        setCurrentLocaleForTesting(QStringLiteral("en_GB"));
    }
    // Both overrides are global to the process, so they are undone here; otherwise tests that run
    // later in the same program would inherit them.
    ~EventDetailPopoverScreenshots() override {
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }
    // Lives as long as the fixture, so a folder inside it stays valid until the test has written
    // its pictures.
    QTemporaryDir m_temporary;
};

TEST_F(EventDetailPopoverScreenshots, ZoomMeetingBirthdayAndInvitationInBothSchemesAtBothScales) {
    const QString out = test::screenshotFolder(m_temporary);
    struct Case {
        const char* name;
        std::shared_ptr<Event> event;
        QColor color;
        EventDetailCalendarContext context;
    };
    const Case cases[] = {
        {"zoom", zoomMeeting(), QColor(0x3f, 0x51, 0xb5),
         {QStringLiteral("Work"), QStringLiteral("me@example.com"), QStringLiteral("owner"), {}, {}}},
        {"birthday", birthday(), QColor(0x33, 0xb6, 0x79),
         {QStringLiteral("Birthdays"), QStringLiteral("me@example.com"), QStringLiteral("reader"), {}, {}}},
        {"invitation", invitation(), QColor(0xe6, 0x7c, 0x73),
         {QStringLiteral("Work"), QStringLiteral("me@example.com"), QStringLiteral("owner"), {}, {}}},
    };
    // The clock stands still at 09:41 on the day of the Zoom meeting, a few hours before it
    // starts, so that any text that depends on the current time comes out the same in each run.
    auto clock = std::make_shared<ManualClock>(at("2027-04-01T09:41:00+02:00"));
    for (const Case& c : cases) {
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            const AppTheme theme =
                AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
            EventDetailCardEnvironment env;
            env.clock = clock;
            // The theme is captured by value because the environment is handed on to the card and
            // may be asked for it later.
            env.theme = [theme] { return theme; };
            env.accounts = [] { return QStringList{QStringLiteral("me@example.com")}; };
            env.windowMetrics = [] { return EventDetailWindowMetrics{864, 1000}; };
            const EventDetailCalendarContext context = c.context;
            // The loader answers without suspending, so the calendar facts are there as soon as
            // the card is shown. The check after showFor() relies on this and does not wait.
            env.loadCalendarContext = [context](QString, QString, CancellationToken)
                -> QCoro::Task<std::optional<EventDetailCalendarContext>> { co_return context; };
            EventDetailPopover::Inputs inputs;
            inputs.event = c.event;
            inputs.calendarColor = c.color;
            inputs.onEdit = [] {};
            inputs.onDelete = [] {};
            inputs.onRSVP = [](const QString&, RecurrentScope) {};

            PopoverHost host;
            // The host is a local variable, so it must not delete itself on close; its scope ends
            // its life.
            host.setDeleteOnClose(false);
            host.setTheme(theme);
            auto* card = new EventDetailPopover(inputs, env);
            host.setContent(card);
            host.showFor(QRect(40, 200, 10, 40), PopoverEdge::leading);
            // Stops the test before a picture is taken of a card that still lacks its calendar
            // facts.
            ASSERT_EQ(card->calendarContext(), context) << c.name;
            QApplication::processEvents();
            // The first round of events lets the layout take in the loaded facts, then the host is
            // fitted to the card, and the second round applies the new size. Rendering earlier
            // could catch the card at an old size.
            host.adjustSize();
            QApplication::processEvents();
            const QString suffix = scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
            for (const int scale : {1, 2}) {
                const QString path = out + QStringLiteral("/event-card-%1-%2@%3x.png")
                                               .arg(QString::fromLatin1(c.name), suffix)
                                               .arg(scale);
                ASSERT_TRUE(test::renderAtScale(host, scale).save(path)) << path.toStdString();
            }
            host.closeAs(PopoverCloseReason::program);
        }
    }
}

}  // namespace
}  // namespace orvu
