// Moving an occurrence of a recurring event to another calendar, signed in
// to the fake Google: Google moves a recurring event between calendars only
// as its whole series, so a drop of the occurrence on a calendar of the
// sidebar is refused in words and sends nothing, and the event menu's
// Move to Calendar offers the whole series, which Google then holds in the
// other calendar.
#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include "App/ProfileWindow.h"
#include "OrvuSync/CalendarRepository.h"
#include "Support/ScreenGeometry.h"
#include "Support/SettleEvents.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListContent.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListSidebar.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineList.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineView.h"

namespace orvu {
namespace {

using test::ProfileWindow;

constexpr const char* kSeries = "weekly-sync";
constexpr const char* kFamily = "family@group.example";

// The action titled `title` among `menu`'s, or null.
QAction* titled(const QMenu& menu, const QString& title) {
    for (QAction* action : menu.actions())
        if (action->text().remove(u'&') == title) return action;
    return nullptr;
}

class RecurringCalendarMoveWindowTest : public ::testing::Test {
protected:
    test::ScreenGeometry screen{QRect(0, 0, 1920, 1080)};
    ProfileWindow shown{test::WindowProfile::signedIn};
    std::string account = ProfileWindow::user().email;

    void SetUp() override {
        ASSERT_TRUE(shown.showsEvent()) << "the week never showed Design review";
        // A weekly series on the primary calendar, starting on the shown day.
        const Date start = *CalendarDemoFixtures::demoCalendar().dateBySettingHour(
            15, 0, 0, CalendarDemoFixtures::demoAnchor());
        shown.calendars.putEvent(
            account, {{"id", kSeries},
                      {"summary", "Weekly sync"},
                      {"eventType", "default"},
                      {"organizer", {{"email", account}, {"self", true}}},
                      {"recurrence", {"RRULE:FREQ=WEEKLY"}},
                      {"start", {{"dateTime", test::FakeGoogle::rfc3339(start)}}},
                      {"end", {{"dateTime", test::FakeGoogle::rfc3339(start.addingSeconds(1800))}}}});
        static_cast<void>(shown.app.syncManager->forceSync());
        ASSERT_TRUE(test::spinUntil([&] {
            occurrence = shownOccurrence();
            return !occurrence.isEmpty() && !shown.app.syncManager->isSyncing();
        })) << "the series never showed on the week";
    }

    // The id of the series' occurrence the week shows.
    QString shownOccurrence() const {
        for (const auto& event : shown.storedWithTitle(QStringLiteral("Weekly sync")))
            if (event->recurringEventID() == QLatin1String(kSeries) && shown.tileCentre(event->id()))
                return event->id();
        return {};
    }

    // Whether the fake Google holds the series in `calendar`.
    bool googleHoldsSeriesIn(const char* calendar) {
        const auto event = shown.calendars.event(calendar, kSeries);
        return event && event->value("status", std::string()) != "cancelled";
    }

    std::size_t moveRequests() {
        std::size_t count = 0;
        for (const auto& request : shown.auth.google.server().requests())
            if (request.method == "POST" && request.path.find("/move") != std::string::npos) ++count;
        return count;
    }

    QString occurrence;
};

TEST_F(RecurringCalendarMoveWindowTest, ADroppedOccurrenceIsRefusedAndTheMenuMovesTheWholeSeriesOnGoogle) {
    MainWindow& window = shown.window();
    CalendarOutlineView* outline = window.calendarListSidebar()->outline();
    QRect family;
    for (const char* role : {"owned", "other"}) {
        const QRect rect = outline->rectForNode(CalendarListContent::rowID(
            CalendarListContent::scope(QString::fromStdString(account), QString::fromLatin1(role)),
            QString::fromLatin1(kFamily)));
        if (rect.isValid()) family = rect;
    }
    ASSERT_TRUE(family.isValid()) << "the sidebar does not list Family";

    // Dropped on Family in the sidebar: refused, nothing sent.
    QMimeData dropped;
    dropped.setText(occurrence);
    EXPECT_TRUE(outline->performDrop(dropped, false, family.center()));
    ASSERT_TRUE(test::spinUntil([&] { return window.model().actionErrorMessage().has_value(); }))
        << "the drop said nothing";
    EXPECT_EQ(*window.model().actionErrorMessage(),
              QStringLiteral("Google Calendar can only move the entire recurring series between calendars."));
    window.dismissActionError();
    ASSERT_TRUE(test::settleEvents());
    EXPECT_EQ(moveRequests(), 0u);
    EXPECT_TRUE(googleHoldsSeriesIn(account.c_str()));
    EXPECT_EQ(shown.stored(occurrence)->calendarID(), QString::fromStdString(account));

    // The event menu: Move to Calendar › Family holds only All Events.
    QMenu* menu = shown.openEventMenu(occurrence);
    ASSERT_NE(menu, nullptr);
    QAction* move = titled(*menu, QStringLiteral("Move to Calendar"));
    ASSERT_TRUE(move && move->menu()) << "no Move to Calendar";
    QAction* target = titled(*move->menu(), QStringLiteral("Family"));
    ASSERT_TRUE(target && target->menu()) << "Family asks no scope";
    QStringList scopes;
    for (QAction* scope : target->menu()->actions()) scopes.append(scope->text().remove(u'&'));
    EXPECT_EQ(scopes, QStringList{QStringLiteral("All Events")});
    titled(*target->menu(), QStringLiteral("All Events"))->trigger();
    menu->close();
    ASSERT_TRUE(test::spinUntil([&] { return googleHoldsSeriesIn(kFamily); }))
        << "Google never held the series in Family";
    EXPECT_FALSE(googleHoldsSeriesIn(account.c_str()));
    EXPECT_EQ(moveRequests(), 1u);
    EXPECT_FALSE(window.model().actionErrorMessage()) << window.model().actionErrorMessage()->toStdString();
}

}  // namespace
}  // namespace orvu
