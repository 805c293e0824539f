// The card's content column alone, for a person to check its look: a Zoom
// meeting with nine guests, a read-only birthday, an unanswered invitation
// and a booking from Gmail, light and dark. The PNGs land in a temporary folder, or in
// ORVU_COLUMN_SCREENSHOT_DIR when it is set:
//   ORVU_COLUMN_SCREENSHOT_DIR=/tmp/column build/ci/tests/orvu_app_tests
//   --gtest_filter='EventDetailContentColumnScreenshots*'
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QVBoxLayout>

#include "EventDetailContentColumnTestSupport.h"
#include "OrvuCore/Event/Event.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {
namespace {

class EventDetailContentColumnScreenshots : public ::testing::Test, public test::ContentColumnFixture {
protected:
    QString folder() {
        const QByteArray target = qgetenv("ORVU_COLUMN_SCREENSHOT_DIR");
        const QString path = target.isEmpty() ? m_temporary.path() : QString::fromLocal8Bit(target);
        QDir().mkpath(path);
        return path;
    }

    // The column on the card's surface, 16 points of padding around it.
    void shoot(std::shared_ptr<Event> event, std::optional<EventDetailCalendarContext> calendar,
               const char* name) {
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            const AppTheme theme =
                AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
            QWidget card;
            card.setAutoFillBackground(true);
            card.setPalette(themedPalette(card.palette(), theme, theme.palette.surface));
            auto* layout = new QVBoxLayout(&card);
            layout->setContentsMargins(16, 16, 16, 16);
            auto inputs = inputsFor(event);
            inputs.theme = theme;
            inputs.calendarContext = calendar;
            inputs.context = context.get();
            auto* content = new EventDetailContentColumn(inputs, &card);
            layout->addWidget(content);
            card.setFixedWidth(320);
            card.show();
            settle();
            card.setFixedHeight(card.heightForWidth(320));
            settle();
            QImage image(card.size() * 2, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
            image.fill(Qt::transparent);
            card.render(&image);
            const QString file = QDir(folder()).filePath(
                QStringLiteral("%1-%2.png")
                    .arg(QString::fromLatin1(name),
                         scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light")));
            ASSERT_TRUE(image.save(file)) << file.toStdString();
        }
    }

    static EventAttendee person(const char* email, const char* name, const char* status) {
        return EventAttendee(QString::fromLatin1(email), std::nullopt,
                             name ? std::optional(QString::fromUtf8(name)) : std::nullopt,
                             QString::fromLatin1(status), false, false, false, false);
    }

    QTemporaryDir m_temporary;
};

TEST_F(EventDetailContentColumnScreenshots, ZoomMeetingWithNineGuests) {
    auto event =
        makeEvent(QStringLiteral("zoom"), test::at("2027-03-10T15:00:00Z"), test::at("2027-03-10T15:45:00Z"));
    event->setConferenceLink(QStringLiteral("https://us02web.zoom.us/j/84512345678?pwd=abc"));
    event->setZoomPasscode(QStringLiteral("428913"));
    event->setCreatorEmail(QStringLiteral("ines@example.com"));
    event->setCreatorDisplayName(QStringLiteral("Ines Albrecht"));
    event->setAttendees({person("ines@example.com", "Ines Albrecht", "accepted"),
                         person("tom@example.com", "Tomasz Wieczorek", "accepted"),
                         person("ada@example.com", "Ada Okafor", "tentative"),
                         person("lee@partner.example", nullptr, "needsAction"),
                         person("maria@example.com", "María José", "declined"),
                         person("kenji@example.com", "Kenji Sato", "accepted"),
                         person("sam@example.com", "Sam Rivera", "needsAction"),
                         person("noor@example.com", "Noor Haddad", "accepted"),
                         person("olu@example.com", "Olu Bello", "accepted")});
    event->setEventDescription(
        QStringLiteral("<p>Weekly planning for the spring release.</p><ul><li>Review the open "
                       "bugs</li><li>Agree the freeze date</li>"
                       "<li>Demo: <a href=\"https://docs.example.com/release\">release notes</a></li></ul>"
                       "<p>Dial-in numbers: https://zoom.us/u/abc</p><p>Please come prepared with your "
                       "team's status and any "
                       "blockers you want to raise, so that we can keep the meeting short.</p>"));
    event->setReminderMinutes(QList<int>{30, 10});
    shoot(event,
          EventDetailCalendarContext{QStringLiteral("Work"),
                                     QStringLiteral("me@example.com"),
                                     QStringLiteral("owner"),
                                     {QStringLiteral("Personal")},
                                     {}},
          "column-zoom-9-guests");
}

TEST_F(EventDetailContentColumnScreenshots, ReadOnlyBirthday) {
    auto event =
        makeEvent(QStringLiteral("bday"), test::at("2027-03-12T00:00:00Z"), test::at("2027-03-13T00:00:00Z"));
    event->setIsAllDay(true);
    event->setEventType(QStringLiteral("birthday"));
    event->setRecurrenceLines(QStringList{QStringLiteral("RRULE:FREQ=YEARLY")});
    shoot(
        event,
        EventDetailCalendarContext{
            QStringLiteral("Birthdays"), QStringLiteral("me@example.com"), QStringLiteral("reader"), {}, {}},
        "column-birthday");
}

TEST_F(EventDetailContentColumnScreenshots, UnansweredInvitation) {
    auto event = makeEvent(QStringLiteral("invite"), test::at("2027-03-11T23:00:00Z"),
                           test::at("2027-03-12T01:00:00Z"));
    event->setOrganizerEmail(QStringLiteral("dana@partner.example"));
    event->setOrganizerDisplayName(QStringLiteral("Dana Whitfield"));
    event->setAttendees({person("dana@partner.example", "Dana Whitfield", "accepted"),
                         person("me@example.com", nullptr, "needsAction"),
                         EventAttendee(QStringLiteral("c_1@resource.calendar.google.com"), std::nullopt,
                                       QStringLiteral("Harbour Room"), QStringLiteral("accepted"), false,
                                       false, true, false)});
    event->setLocation(QStringLiteral("Harbour Room"));
    event->setConferenceLink(QStringLiteral("https://meet.google.com/abc-defg-hij"));
    event->setEventDescription(QStringLiteral("Launch night check-in.\nBring the run book."));
    event->setReminderMinutes(QList<int>{15});
    shoot(event,
          EventDetailCalendarContext{QStringLiteral("me@example.com"),
                                     QStringLiteral("me@example.com"),
                                     QStringLiteral("owner"),
                                     {},
                                     {QStringLiteral("Team Launch")}},
          "column-invitation");
}

TEST_F(EventDetailContentColumnScreenshots, FromGmailWithAPlace) {
    auto event = makeEvent(QStringLiteral("gmail"), test::at("2027-03-14T08:30:00Z"),
                           test::at("2027-03-14T11:05:00Z"));
    event->setEventType(QStringLiteral("fromGmail"));
    event->setSourceTitle(QStringLiteral("Your flight to Lisbon"));
    event->setSourceURL(QStringLiteral("https://mail.google.com/mail/u/0/#inbox/abc"));
    event->setLocation(QStringLiteral("Terminal 2, Munich Airport"));
    event->setEventDescription(QStringLiteral("Booking reference K7Q2ZP. Seat 14A."));
    event->setReminderMinutes(QList<int>{120});
    shoot(event,
          EventDetailCalendarContext{QStringLiteral("me@example.com"),
                                     QStringLiteral("me@example.com"),
                                     QStringLiteral("owner"),
                                     {},
                                     {QStringLiteral("Travel")}},
          "column-gmail");
}

}  // namespace
}  // namespace orvu
