// Draws the status and today snippets in each state, light and dark, at
// scale 1 and 2. With ORVU_SCREENSHOT_DIR set (scripts/screenshots) the
// images go to its automation/ folder for a person to look at.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <functional>

#include "OrvuFoundation/Files/ScopedEnvironment.h"
#include "OrvuIntents/SnippetViews/CreatedEventSnippet.h"
#include "OrvuIntents/SnippetViews/FreeSlotsSnippet.h"
#include "OrvuIntents/SnippetViews/StartFocusSnippet.h"
#include "OrvuIntents/SnippetViews/StatusSnippet.h"
#include "OrvuIntents/SnippetViews/TodayResultView.h"
#include "Support/Screenshots.h"

namespace orvu {
namespace {

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

WidgetEvent event(const char* id, const char* title, const char* start, const char* end, const char* color) {
    WidgetEvent e;
    e.id = QString::fromLatin1(id);
    e.title = QString::fromUtf8(title);
    e.startDate = at(start);
    e.endDate = at(end);
    e.calendarID = QString::fromLatin1(color);
    e.calendarColorHex = QString::fromLatin1(color);
    return e;
}

WidgetEvent allDay(const char* id, const char* title, const char* color) {
    WidgetEvent e = event(id, title, "2026-04-03T00:00:00+02:00", "2026-04-04T00:00:00+02:00", color);
    e.isAllDay = true;
    return e;
}

WidgetTask untimed(const char* id, const char* title) {
    return WidgetTask{
        QString::fromLatin1(id), QString::fromUtf8(title), at("2026-04-03T00:00:00+02:00"), {}, {}};
}

struct State {
    const char* name;
    std::vector<WidgetEvent> events;
    std::vector<WidgetTask> tasks;
    std::optional<WidgetFocusPayload::Running> running;
    double exportedSecondsAgo = 600;
    bool showsActions = false;
};

std::vector<State> states() {
    WidgetEvent standup =
        event("e1", "Design review", "2026-04-03T10:00:00+02:00", "2026-04-03T11:00:00+02:00", "#1A73E8");
    standup.conferenceLink = QStringLiteral("https://meet.google.com/abc-defg-hij");
    standup.location = QStringLiteral("Room 4, Floor 2");
    WidgetEvent shared = event("e2", "Quarterly planning", "2026-04-03T11:30:00+02:00",
                               "2026-04-03T12:30:00+02:00", "#D50000");
    WidgetEvent sharedCopy = shared;
    sharedCopy.id = QStringLiteral("e3");
    sharedCopy.calendarID = QStringLiteral("team");
    sharedCopy.calendarColorHex = QStringLiteral("#0B8043");
    shared.responseStatus = QStringLiteral("needsAction");
    WidgetEvent focus =
        event("e4", "Write the report", "2026-04-03T13:00:00+02:00", "2026-04-03T14:30:00+02:00", "#8E24AA");
    focus.kind = QStringLiteral("focus");
    WidgetEvent zoom =
        event("e5", "Call with Kasia", "2026-04-03T15:00:00+02:00", "2026-04-03T15:30:00+02:00", "#F4511E");
    zoom.conferenceLink = QStringLiteral("https://zoom.us/j/123456");
    const WidgetEvent dinner = event("e6", "Dinner at Pod Aniołami", "2026-04-03T19:00:00+02:00",
                                     "2026-04-03T21:00:00+02:00", "#F6BF26");
    const WidgetEvent gym =
        event("e7", "Gym", "2026-04-03T07:00:00+02:00", "2026-04-03T08:00:00+02:00", "#33B679");
    const WidgetEvent coffee =
        event("e8", "Coffee with Ola", "2026-04-03T08:30:00+02:00", "2026-04-03T09:00:00+02:00", "#33B679");
    const WidgetEvent flight =
        event("e9", "Flight to Lisbon", "2026-04-03T22:00:00+02:00", "2026-04-04T01:30:00+02:00", "#039BE5");
    const WidgetEvent tomorrow =
        event("e10", "Standup", "2026-04-04T09:00:00+02:00", "2026-04-04T09:15:00+02:00", "#1A73E8");
    WidgetFocusPayload::Running running;
    running.title = QStringLiteral("Write the report");
    running.endsAt = at("2026-04-03T11:15:00+02:00");
    running.remainingSeconds = 2700;

    const std::vector<WidgetEvent> fullDay = {
        gym,   coffee, standup, shared, sharedCopy,
        focus, zoom,   dinner,  flight, allDay("a1", "Company offsite", "#7986CB")};
    return {
        {"full-day",
         fullDay,
         {untimed("t1", "Send the invoice"), untimed("t2", "Book a table")},
         {},
         600,
         false},
        {"full-day-actions", fullDay, {untimed("t1", "Send the invoice")}, {}, 600, true},
        {"all-day-chips",
         {allDay("a1", "Company offsite", "#7986CB"), allDay("a2", "Ola’s birthday", "#E67C73"),
          allDay("a3", "Public holiday", "#33B679"), zoom, tomorrow},
         {},
         {},
         600,
         true},
        {"task-line",
         {zoom},
         {untimed("t1", "Send the invoice"),
          WidgetTask{QStringLiteral("t3"), QStringLiteral("Call the plumber"),
                     at("2026-04-03T00:00:00+02:00"), at("2026-04-03T16:00:00+02:00"),
                     at("2026-04-03T16:30:00+02:00")}},
         {},
         600,
         false},
        {"empty-day", {tomorrow}, {}, {}, 600, false},
        {"done", {gym, coffee, tomorrow}, {}, {}, 600, true},
        {"focus", {standup, zoom}, {}, running, 600, true},
        {"stale", {standup, zoom, dinner}, {}, {}, 7 * 3600.0 + 120, false},
    };
}

class SnippetScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        m_environment.set("LC_ALL", "en_US.UTF-8");
        m_folder = test::screenshotFolder(m_temporary, QStringLiteral("automation"));
    }

    // Writes `<name>-{light,dark}@{1,2}x.png` and checks each is as tall as
    // its layout and fully covered.
    void save(const QString& name, const std::function<SnippetPicture(double, ColorScheme)>& paint) const {
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            for (const int scale : {1, 2}) {
                const SnippetPicture picture = paint(scale, scheme);
                ASSERT_FALSE(picture.image.isNull()) << name.toStdString();
                EXPECT_EQ(picture.image.width(), 380 * scale);
                EXPECT_EQ(picture.image.height(), int(picture.size.height()) * scale);
                const QString path =
                    QStringLiteral("%1/%2-%3@%4x.png")
                        .arg(m_folder, name,
                             scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light"))
                        .arg(scale);
                EXPECT_TRUE(picture.image.save(path)) << path.toStdString();
            }
        }
    }

    ScopedEnvironment m_environment;
    QTemporaryDir m_temporary;
    QString m_folder;
    Date m_now = at("2026-04-03T10:30:00+02:00");
    SnippetFormat m_format{
        TimeDisplayMode::twelveHour,
        GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US"))};
};

TEST_F(SnippetScreenshots, StatusAndTodaySnippetsInEveryState) {
    for (const bool actions : {false, true}) {
        save(actions ? QStringLiteral("status-not-loaded-actions") : QStringLiteral("status-not-loaded"),
             [&](double scale, ColorScheme scheme) {
                 return renderSnippet(TodayResultView{std::nullopt, actions}, 380, scale, scheme);
             });
    }
    for (const State& state : states()) {
        const TodayContent content{
            TodaySnippetModel::build(state.events, state.tasks, state.running, m_now,
                                     m_now.addingSeconds(-state.exportedSecondsAgo), m_format.calendar),
            m_format, m_now};
        save(QStringLiteral("today-") + QString::fromLatin1(state.name),
             [&](double scale, ColorScheme scheme) {
                 return renderSnippet(TodayResultView{content, state.showsActions}, 380, scale, scheme);
             });
    }
}

TEST_F(SnippetScreenshots, CreatedEventStartFocusAndFreeSlots) {
    const auto paint = [](const auto& view) {
        return [view](double scale, ColorScheme scheme) { return renderSnippet(view, 380, scale, scheme); };
    };
    const CreatedEventSnippet created{QStringLiteral("Quarterly planning with the design team"),
                                      at("2026-04-03T14:00:00+02:00"), at("2026-04-03T15:30:00+02:00"),
                                      QStringLiteral("Work"), m_format.calendar};
    save(QStringLiteral("created-event-calendar"), paint(created));
    CreatedEventSnippet noCalendar = created;
    noCalendar.title = QStringLiteral("Review");
    noCalendar.calendarName.reset();
    save(QStringLiteral("created-event-no-calendar"), paint(noCalendar));

    save(QStringLiteral("start-focus-started"),
         paint(StartFocusSnippet{StartFocusSnippet::State::started, 90, at("2026-04-03T12:00:00+02:00"),
                                 m_format}));
    save(QStringLiteral("start-focus-already-running"),
         paint(StartFocusSnippet{StartFocusSnippet::State::alreadyRunning, 0, Date(), m_format}));
    save(QStringLiteral("start-focus-unavailable"),
         paint(StartFocusSnippet{StartFocusSnippet::State::unavailable, 0, Date(), m_format}));

    const std::vector<FreeSlotsSnippet::Slot> slots = {
        {at("2026-04-03T11:00:00+02:00"), at("2026-04-03T12:00:00+02:00")},
        {at("2026-04-03T13:30:00+02:00"), at("2026-04-03T14:00:00+02:00")},
        {at("2026-04-03T15:00:00+02:00"), at("2026-04-03T17:00:00+02:00")},
        {at("2026-04-03T16:00:00+02:00"), at("2026-04-03T16:30:00+02:00")},
        {at("2026-04-04T09:00:00+02:00"), at("2026-04-04T10:30:00+02:00")},
        {at("2026-04-06T09:30:00+02:00"), at("2026-04-06T12:00:00+02:00")},
        {at("2026-04-06T14:00:00+02:00"), at("2026-04-06T14:30:00+02:00")},
        {at("2026-04-07T10:00:00+02:00"), at("2026-04-07T11:00:00+02:00")},
    };
    save(QStringLiteral("free-slots-three-days-actions"),
         paint(FreeSlotsSnippet{slots, 9, 17, m_now, m_format, true}));
    save(QStringLiteral("free-slots-one-day"),
         paint(FreeSlotsSnippet{{slots[0], slots[1]}, 9, 17, m_now, m_format, false}));
}

}  // namespace
}  // namespace orvu
