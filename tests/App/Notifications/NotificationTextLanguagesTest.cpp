// The texts of the notifications the planner makes, in each language of the
// General pane's list: a reminder, the call about to start, the meeting
// ending, an all-day event and a schedule conflict read the chosen table's
// texts where the table has them.
#include <gtest/gtest.h>

#include "App/Languages/InEachLanguage.h"
#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Notifications/UpcomingNotifications.h"

namespace orvu::test {
namespace {

class NotificationTextInEachLanguage : public InEachLanguage, public RenderStore {
protected:
    NotificationTextInEachLanguage() : InEachLanguage(ORVU_SOURCE_DIR) {}

    const Date now = at("2027-04-01T08:00:00Z");  // 10:00 in Warsaw
    const QString me = QStringLiteral("me@example.com");

    Date in(double minutes) const { return now.addingSeconds(minutes * 60); }

    void addEvent(const QString& id, Date start, Date end, bool allDay = false,
                  const std::optional<QString>& link = std::nullopt, QList<EventAttendee> attendees = {}) {
        auto writer = container->makeContext();
        Event::Init init = eventInit(id, QStringLiteral("work"), id, start, end);
        init.isAllDay = allDay;
        auto event = std::make_shared<Event>(init);
        event->setReminderMinutes(QList<int>{10});
        event->setConferenceLink(link);
        if (!attendees.isEmpty()) event->setAttendees(attendees, Event::AttendeeWrite::replaceDamagedList);
        writer->insert(event);
        writer->save();
    }
};

TEST_P(NotificationTextInEachLanguage, EveryKindOfNotificationReadsTheTablesTexts) {
    {
        auto writer = container->makeContext();
        auto calendar = std::make_shared<Calendar>(
            Calendar::compoundID(QStringLiteral("work"), me), QStringLiteral("work"), QStringLiteral("work"),
            QStringLiteral("#3366cc"), true, false, QStringLiteral("owner"), 0, me);
        writer->insert(calendar);
        writer->save();
    }
    const EventAttendee ann(QStringLiteral("ann@example.com"), std::nullopt, QStringLiteral("Ann"),
                            QStringLiteral("accepted"), false, false, false, false);
    // A call with a guest, overlapping the next meeting, and an all-day event tomorrow.
    addEvent(QStringLiteral("call"), in(60), in(120), false,
             QStringLiteral("https://meet.google.com/abc-defg-hij"), {ann});
    addEvent(QStringLiteral("review"), in(90), in(150), false, std::nullopt, {ann});
    const GregorianCalendar calendar = warsawCalendar();
    const Date tomorrow = *calendar.adding(CalendarComponent::Day, 1, calendar.startOfDay(now));
    addEvent(QStringLiteral("offsite"), tomorrow, *calendar.adding(CalendarComponent::Day, 1, tomorrow),
             true);

    NotificationPreferenceSnapshot preferences;
    preferences.timeMode = TimeDisplayMode::twentyFourHour;
    preferences.meetingEndingAlert = true;
    preferences.allDayAlertMinutesBefore = 60;
    const ScheduledNotificationPlan plan = UpcomingNotifications::makeNotificationPlan(
        *container, UpcomingNotifications::Input{now, {me}, preferences, calendar, {}});

    QStringList kinds;
    QStringList left;
    for (const ScheduledNotification& request : plan.requests) {
        kinds << request.identifier.section(u'-', 0, 1);
        // A body's parts are joined by dashes: each is a text of its own.
        QStringList texts{request.title, request.body};
        texts << request.body.split(QStringLiteral(" \u2014 "));
        for (const QString& text : texts)
            if (english.isLeftBehind(text)) left << request.identifier + u": " + text;
    }
    kinds.removeDuplicates();
    left.removeDuplicates();
    EXPECT_EQ(kinds, (QStringList{"orvu-event", "orvu-call", "orvu-ending", "orvu-allday", "orvu-conflict"}));
    EXPECT_TRUE(left.isEmpty()) << "English left:\n" << left.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, NotificationTextInEachLanguage, ::testing::ValuesIn(kInterfaceLanguages),
                         languageName);

}  // namespace
}  // namespace orvu::test
