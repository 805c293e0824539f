// The computer's time zone changes while the main window shows the week: the
// time service on the system bus (a stand-in for systemd's timedated on a
// private bus) announces the new zone, the application's zone follows, the
// change is told once, and the week grid draws each event at its clock time
// in the new zone, also on the days whose clocks change.
#include <gtest/gtest.h>

#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <optional>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuDesktop/SystemTimeZoneWatcher.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/Coro.h"
#include "Support/PrivateSessionBus.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/MainWindowDateHeader.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

const QString kTimedatePath = QStringLiteral("/org/freedesktop/timedate1");
const QString kTimedateInterface = QStringLiteral("org.freedesktop.timedate1");

// timedated as far as a client that follows the zone sees it.
class FakeTimedate : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.timedate1")
    Q_PROPERTY(QString Timezone READ timezone)
public:
    QString zone;
    QString timezone() const { return zone; }
};

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

class SystemTimeZoneWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_bus.isRunning());
        m_savedTZ = qgetenv("TZ");
        m_hadTZ = qEnvironmentVariableIsSet("TZ");
        qunsetenv("TZ");
        TimeZone::setCurrentForTesting(std::nullopt);
        m_service = m_bus.connect();
        m_client = m_bus.connect();
        ASSERT_TRUE(m_service.isConnected() && m_client.isConnected());
        ASSERT_TRUE(m_service.registerObject(kTimedatePath, &m_timedate, QDBusConnection::ExportAllProperties));
        ASSERT_TRUE(m_service.registerService(SystemTimeZoneWatcher::kTimedateService));
    }
    void TearDown() override {
        m_watcher.reset();
        m_posts = {};
        m_shown.reset();
        if (m_hadTZ) qputenv("TZ", m_savedTZ);
        TimeZone::resetSystemZone();
    }

    // The window, and the watcher as the application starts it: posting on
    // the window's centre (the application has one, the default centre), on
    // the private bus as its system bus, and its subscription held by the
    // bus daemon (the match rule went out before this blocking round trip).
    void showWindowAndWatch() {
        m_shown = std::make_unique<test::DemoWindow>(ColorScheme::light);
        m_posts = m_shown->center.addObserver(QString::fromLatin1(TimeZone::kSystemTimeZoneDidChange),
                                              [this](const Notification&) { ++m_posted; });
        m_watcher = std::make_unique<SystemTimeZoneWatcher>(&m_shown->center, m_client, QString());
        m_watcher->start();
        ASSERT_TRUE(
            m_client.interface()->isServiceRegistered(SystemTimeZoneWatcher::kTimedateService).value());
    }

    // The service sets its zone and says so, with the new value or (as a
    // service may) only that the value is out of date.
    void announce(const char* zone, bool withValue) {
        m_timedate.zone = QString::fromLatin1(zone);
        QDBusMessage signal = QDBusMessage::createSignal(
            kTimedatePath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
        QVariantMap changed;
        QStringList invalidated;
        if (withValue)
            changed.insert(QStringLiteral("Timezone"), m_timedate.zone);
        else
            invalidated.append(QStringLiteral("Timezone"));
        signal << kTimedateInterface << changed << invalidated;
        ASSERT_TRUE(m_service.send(signal));
    }

    std::shared_ptr<Event> addEvent(const char* googleID, Date start) {
        const QString calendarID = QStringLiteral("wren-primary");
        Event::Init init;
        init.googleEventID = QString::fromLatin1(googleID);
        init.id = Event::compoundID(calendarID, *init.googleEventID);
        init.calendarID = calendarID;
        init.title = QStringLiteral("Call across the ocean");
        init.startDate = start;
        init.endDate = *GregorianCalendar(TimeZone::utc()).adding(CalendarComponent::Minute, 30, start);
        init.timeZone = QStringLiteral("UTC");
        init.syncState = SyncState::synced;
        auto event = std::make_shared<Event>(init);
        m_shown->context->insert(event);
        m_shown->context->save();
        m_shown->center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
        return event;
    }

    std::optional<QRectF> tileOf(const QString& id) const {
        const WeekTimedGridView& grid = *m_shown->window->contentHost()->weekView()->timedGrid();
        for (const GridElement& element : grid.scene().elements)
            if (element.id == id && element.kind == GridElementKind::timedTile) return element.frame;
        return std::nullopt;
    }

    // The top of the event's tile sits at its clock time in `zone`: y runs
    // down the day column by the wall clock, an hour per hour height.
    void expectTileAtClockTimeIn(const Event& event, const char* zone) {
        const WeekTimedGridView& grid = *m_shown->window->contentHost()->weekView()->timedGrid();
        const GregorianCalendar calendar(*TimeZone::named(QString::fromLatin1(zone)));
        const DateComponents clock =
            calendar.components(CalendarComponent::Hour | CalendarComponent::Minute, event.startDate());
        const double hours = *clock.hour + *clock.minute / 60.0;
        EXPECT_EQ(grid.calendar().timeZone().identifier(), QString::fromLatin1(zone));
        // Tiles are drawn only in the rows scrolled into view.
        WeekView& week = *m_shown->window->contentHost()->weekView();
        week.timelineScrollArea()->verticalScrollBar()->setValue(
            int((hours - 1) * grid.data().inputs.hourHeight));
        ASSERT_TRUE(test::spinUntil([&] { return tileOf(event.id()).has_value(); })) << zone;
        EXPECT_NEAR(tileOf(event.id())->top(), hours * grid.data().inputs.hourHeight, 1.0)
            << zone << " " << hours;
    }

    test::PrivateSessionBus m_bus;
    QDBusConnection m_service{QString()};
    QDBusConnection m_client{QString()};
    FakeTimedate m_timedate;
    std::unique_ptr<SystemTimeZoneWatcher> m_watcher;
    std::unique_ptr<test::DemoWindow> m_shown;
    NotificationCenter::Token m_posts;
    int m_posted = 0;
    QByteArray m_savedTZ;
    bool m_hadTZ = false;
};

TEST_F(SystemTimeZoneWindowTest, TheWeekGridFollowsTheZoneTheTimeServiceSets) {
    showWindowAndWatch();
    announce("Europe/Berlin", true);
    ASSERT_TRUE(test::spinUntil([] { return TimeZone::current().identifier() == "Europe/Berlin"; }));

    // The two Sundays of 2027 whose clocks go forward, in New York and then
    // in Berlin: on each the two zones stand an hour closer or farther apart
    // than on the days around it.
    struct Case {
        const char* name;
        const char* start;
        const char* to;
        bool withValue;
    };
    const Case cases[] = {
        {"New York's clocks went forward that morning", "2027-03-14T17:00:00Z", "America/New_York", true},
        {"back in Berlin, the same day", "2027-03-14T17:00:00Z", "Europe/Berlin", false},
        {"Berlin's clocks went forward that night", "2027-03-28T12:00:00Z", "America/New_York", false},
        {"back in Berlin, the same day", "2027-03-28T12:00:00Z", "Europe/Berlin", true},
    };
    const char* zone = "Europe/Berlin";
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto event = addEvent(QStringLiteral("ocean%1").arg(serial++).toLatin1().constData(), at(c.start));
        m_shown->window->model().setSelectedDate(event->startDate());
        expectTileAtClockTimeIn(*event, zone);

        const int postedBefore = m_posted;
        announce(c.to, c.withValue);
        ASSERT_TRUE(test::spinUntil([&] { return m_posted > postedBefore; }));
        ASSERT_TRUE(m_bus.settle());
        EXPECT_EQ(TimeZone::current().identifier(), QString::fromLatin1(c.to));
        EXPECT_EQ(m_posted, postedBefore + 1) << "one change, one notice";
        expectTileAtClockTimeIn(*event, c.to);
        zone = c.to;

        // The service repeating the zone it has is no change.
        announce(c.to, !c.withValue);
        ASSERT_TRUE(m_client.interface()->isServiceRegistered(SystemTimeZoneWatcher::kTimedateService).value());
        ASSERT_TRUE(m_bus.settle());
        EXPECT_EQ(m_posted, postedBefore + 1);
    }
}

TEST_F(SystemTimeZoneWindowTest, TheHeaderNamesTheMonthOfTheNewZone) {
    showWindowAndWatch();
    announce("Europe/Berlin", true);
    ASSERT_TRUE(test::spinUntil([] { return TimeZone::current().identifier() == "Europe/Berlin"; }));
    m_shown->window->model().setViewMode(CalendarViewMode::day);
    // 04:00 on 1 April in Berlin is 22:00 on 31 March in New York.
    m_shown->window->model().setSelectedDate(at("2027-04-01T02:00:00Z"));
    QLabel* month = m_shown->window->dateHeader()->monthLabel();
    ASSERT_TRUE(test::spinUntil([&] { return month->text() == QStringLiteral("April"); })) << month->text().toStdString();

    announce("America/New_York", true);
    ASSERT_TRUE(test::spinUntil([&] { return month->text() == QStringLiteral("March"); })) << month->text().toStdString();
    announce("Europe/Berlin", false);
    ASSERT_TRUE(test::spinUntil([&] { return month->text() == QStringLiteral("April"); })) << month->text().toStdString();
}

}  // namespace
}  // namespace orvu

#include "SystemTimeZoneWindowTest.moc"
