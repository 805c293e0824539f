// One clock form in the places that wrote the locale's own beside a grid in
// the chosen one: the Share Availability sheet of the composed window, the
// inspector's task time rows, an event reminder's body and an invitation
// notification's body, each over the same stored "timeFormat" in a 12-hour
// and a 24-hour locale.
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include "App/Inspector/Shell/InspectorWindowFixture.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/TaskTimeRows.h"
#include "orvu_Calendar/MainWindow/OverlayDialogs.h"
#include "orvu_Calendar/Notifications/Invitations/InvitationAlerts.h"
#include "orvu_Calendar/Notifications/UpcomingNotifications.h"
#include "orvu_Calendar/Popovers/AvailabilitySheet.h"

namespace orvu::test {
namespace {

class ClockFormPlacesWindowTest : public InspectorWindowTest {
protected:
    void TearDown() override {
        setCurrentLocaleForTesting(std::nullopt);
        InspectorWindowTest::TearDown();
    }

    // The start hour list's entry for 14:00 in the composed window's sheet.
    QString availabilityHour() {
        window->model().setShowAvailabilitySheet(true);
        pump();
        AvailabilitySheet* sheet = window->overlays()->availabilitySheet();
        if (!sheet) return QStringLiteral("no sheet");
        QString text;
        for (QComboBox* hours : sheet->findChildren<QComboBox*>())
            if (const int at = hours->findData(14); at >= 0 && text.isEmpty()) text = hours->itemText(at);
        window->model().setShowAvailabilitySheet(false);
        pump();
        return text;
    }

    QString taskRow(Date start) {
        QWidget host;
        auto* rows = new TaskTimeRows(clock, m_defaults, {}, &host);
        rows->setValues(start, 30, std::nullopt, false);
        return rows->findChild<QLabel*>(QStringLiteral("taskTimeText"))->text();
    }

    // The body of the reminder of `event`, planned as the notification
    // service plans it from the stored preferences.
    QString reminderBody(const Event& event) {
        UpcomingNotifications::Input input;
        input.now = clock->now();
        input.accountEmails = {QStringLiteral("a@x")};
        input.preferences = NotificationPreferenceSnapshot::load(*m_defaults);
        input.calendar = GregorianCalendar::current();
        for (const ScheduledNotification& request :
             UpcomingNotifications::makeNotificationPlan(*m_container, input).requests)
            if (request.identifier.contains(event.id())) return request.body;
        return QStringLiteral("no reminder");
    }

    QString invitationBody(const Event& event) {
        InvitationAlerts::Dependencies deps;
        deps.clock = clock;
        deps.defaults = m_defaults;
        const InvitationAlerts alerts(std::move(deps));
        return InvitationAlerts::invitationRequest(event, GregorianCalendar::current(),
                                                   alerts.readInputs().timeMode)
            .body;
    }
};

TEST_F(ClockFormPlacesWindowTest, EveryPlaceWritesTimesInTheClockFormOfThePreference) {
    struct Case {
        const char* name;
        const char* locale;
        const char* timeFormat;  // "" follows the locale
        bool twelveHour;
    };
    const Case cases[] = {
        {"en_US as the locale says", "en_US", "", true},
        {"en_US with the 24-hour clock chosen", "en_US", "24h", false},
        {"de_DE as the locale says", "de_DE", "", false},
        {"de_DE with the 12-hour clock chosen", "de_DE", "12h", true},
    };
    auto init = timed("twoPM", warsaw("2026-03-02T14:00:00"), warsaw("2026-03-02T15:00:00"));
    init.title = QStringLiteral("Planning");
    const std::shared_ptr<Event> meeting = storeEvent(init);
    meeting->setReminderMinutes(QList<int>{300});
    mainContext->save();
    makeWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCurrentLocaleForTesting(QString::fromLatin1(c.locale));
        m_defaults->set(QString::fromLatin1(TimeDisplayModes::storageKey), QString::fromLatin1(c.timeFormat));
        const struct {
            const char* place;
            QString text;
        } places[] = {
            {"Share Availability's hours", availabilityHour()},
            {"the inspector's task time", taskRow(meeting->startDate())},
            {"a reminder's body", reminderBody(*meeting)},
            {"an invitation's notification", invitationBody(*meeting)},
        };
        for (const auto& [place, text] : places) {
            QString plain = text;
            plain.replace(QChar(0x202F), u' ');
            const bool showsTwelveHour = plain.contains(QStringLiteral("PM"));
            EXPECT_EQ(showsTwelveHour, c.twelveHour) << place << ": " << plain.toStdString();
            if (!c.twelveHour) {
                EXPECT_TRUE(plain.contains(QStringLiteral("14"))) << place << ": " << plain.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace orvu::test
