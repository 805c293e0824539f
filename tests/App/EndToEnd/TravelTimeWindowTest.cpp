// Travel time in the composed application: the desktop's location service
// (a GeoClue stand-in on a private bus), the geocoder and the routing server
// the user names (stand-ins on 127.0.0.1) and the desktop notification
// server (a stand-in on the same bus). An event with a place gets its travel
// block in the window's grid and its "Time to leave" at the minute the block
// begins, also on the day the clocks go forward.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkAccessManager>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "App/AppComposition.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/TravelTimePreferences.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuDesktop/DesktopLocation.h"
#include "OrvuDesktop/Notifications/DesktopNotificationCenter.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "Support/Coro.h"
#include "Support/FakeGeoClue/FakeGeoClue.h"
#include "Support/FakeGeocoder/FakeGeocoder.h"
#include "Support/FakeNotificationServer.h"
#include "Support/FakeRouting/FakeRoutingServer.h"
#include "Support/PrivateSessionBus.h"
#include "orvu_Calendar/Editor/EditorSectionRows.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Notifications/AppNotifications.h"
#include "orvu_Calendar/Notifications/NotificationService.h"
#include "orvu_Calendar/Notifications/Travel/DesktopLocationProvider.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceSearch.h"
#include "orvu_Calendar/QuickAdd/TravelTime/RouteProvider.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

// The account appears in three places that have to agree: the "accounts" default, the
// AccountProvider and the calendar's compound id. The place text likewise serves as both the
// event's location and the address registered with the geocoder, so the lookup finds a match.
const QString kAccount = QStringLiteral("me@example.com");
const QString kPlace = QStringLiteral("Marszałkowska 10, Warsaw");
// The geocoder answers with this point, and the first test registers its drive to the same point.
// If the two drifted apart, the route request would no longer be for the registered destination.
constexpr double kOfficeLatitude = 52.2319;
constexpr double kOfficeLongitude = 21.0067;

// Dereferences the parse result unchecked, so it is for literals that parse. The literals carry
// their own UTC offset, which makes them fixed instants whatever zone the test sets.
Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

class OneAccount : public AccountProvider {
public:
    QStringList accounts() const override { return {kAccount}; }
};

// A test names the servers if it needs them, calls launch(), then waits with spinUntil for the
// effect. AppComposition is a base class, so its parts would be destroyed after the members below.
// TearDown therefore calls release() while the bus, the clock and the notifications still exist. A
// test that launches more than once has to do the same between launches.
class TravelTimeWindowTest : public ::testing::Test, public test::AppComposition {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus.isRunning());
        ASSERT_TRUE(folder.isValid());
        // Set before any launch, because the second case of the first test depends on Warsaw's
        // change to summer time.
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        ASSERT_TRUE(server.start(bus.connect()));
        ASSERT_TRUE(geoClue.start(bus.connect()));
        // The signed-in account, as the window reads it.
        defaults->set(QStringLiteral("accounts"), QVariantList{kAccount});
        // The desktop's position. The last test expects its search box to be centred on exactly
        // this point.
        geoClue.moveTo(52.2297, 21.0122, 20);
        // "Office" is the name the geocoder gives the address, and it comes back in the
        // notification's body: "25 min to Office — Dentist".
        geocoder.addAddress(kPlace.toStdString(), "Office", kOfficeLatitude, kOfficeLongitude,
                            "Marszałkowska", "10", "Warsaw");
    }
    void TearDown() override {
        release();
        notifications.reset();
        // Clears the override so that Warsaw time does not carry over into the next test.
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // The names stay in the shared defaults until the test ends, and nothing here removes them. A
    // case that needs the servers unnamed has to run before the first call.
    void nameServers() {
        defaults->set(PlaceSearch::kGeocodingServerURLKey, geocoder.baseURL().toString());
        defaults->set(RouteProvider::kRoutingServerURLKey, routing.baseURL().toString());
    }

    // A store with the account's notifying calendar and one event at `start`
    // with the place, and the application launched over it at `now`.
    void launch(Date now, Date start) {
        // The clock moves first, so the seeded store and the application start from the same
        // `now`.
        clock->setNow(now);
        {
            // The store is seeded through a container of its own, confined to this block. The
            // application later opens the same path with a second container, so the rows must be
            // saved to disk before the block ends.
            auto container = OrvuModelContainerFactory::makePersistentContainer(storePath, now);
            auto context = container->makeContext();
            auto calendar = std::make_shared<Calendar>(Calendar::compoundID(QStringLiteral("work"), kAccount),
                                                       QStringLiteral("work"), QStringLiteral("Work"),
                                                       QStringLiteral("#3366cc"), true, false,
                                                       QStringLiteral("owner"), 0, kAccount);
            calendar->setIsPrimary(true);
            calendar->setNotificationsEnabled(true);
            context->insert(calendar);
            Event::Init init;
            init.calendarID = QStringLiteral("work");
            init.googleEventID = QStringLiteral("dentist");
            // The id combines the calendar and the Google id. It is kept in eventID because the
            // tests derive both the travel block's id and the notification's identifier from it.
            init.id = Event::compoundID(init.calendarID, QStringLiteral("dentist"));
            init.title = QStringLiteral("Dentist");
            init.startDate = start;
            init.endDate = start.addingSeconds(3600);
            init.location = kPlace;
            init.eventType = QStringLiteral("default");
            init.lastModified = now;
            context->insert(std::make_shared<Event>(init));
            eventID = init.id;
            context->save();
        }
        const auto accounts = std::make_shared<OneAccount>();
        AppNotifications::Environment alerts;
        alerts.clock = clock;
        alerts.defaults = defaults;
        alerts.posts = &center;
        alerts.accounts = accounts;
        alerts.storePath = storePath;
        // Looks startup up at each call instead of capturing its present value, since the
        // notifications are built before compose() runs.
        alerts.startup = [this] { return startup.get(); };
        // Kept in a member so that the tests can read its state. The backend is fixed to GeoClue,
        // and the id given here is the one the first test expects the service to have received.
        location = std::make_shared<DesktopLocation>(bus.connect(), DesktopLocation::Backend::geoClue,
                                                     QStringLiteral("app.quillet.orvu"));
        alerts.location = std::make_shared<DesktopLocationProvider>(location);
        alerts.mapTransport = transport;
        alerts.bus = bus.connect();
        // The centre's database lies beside the store. A case with its own folder thus starts
        // without the pending or delivered notifications of the case before it.
        alerts.centerDatabasePath = QFileInfo(storePath).dir().filePath(QStringLiteral("notifications.db"));
        notifications = std::make_unique<AppNotifications>(std::move(alerts));
        notifications->start();

        ServiceStartupEnvironment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.tokens = std::make_shared<test::NoTokens>();
        environment.accounts = accounts;
        environment.storePath = storePath;
        environment.isApplicationActive = [] { return true; };
        // The hooks, the notification service and the travel-time service are all filled in before
        // compose(), so the window works with the same instances that the notifications use.
        notifications->fillHooks(environment.hooks, {});
        notificationService = notifications->service();
        travelTime = notifications->sharedTravelTime();
        // Copied by value because storePath is a member that the looping tests reassign for each
        // case, while the closure has to keep naming this launch's store.
        const QString path = storePath;
        compose([path, now] { return OrvuModelContainerFactory::makePersistentContainer(path, now); },
                environment);
        window().resize(1440, 864);
        window().show();
        QApplication::setActiveWindow(&window());
        window().showCalendar();
    }

    // Null means either that the application has no main context yet or that the store holds no
    // block. A test expecting no block must therefore wait for the main context first, or the
    // check passes before anything has run.
    std::shared_ptr<Event> travelBlock() const {
        if (!startup || !startup->mainContext()) return nullptr;
        return startup->mainContext()->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) ==
                                                         Value(Event::travelBlockID(eventID)));
    }
    // Whether the week page's data, which its grid draws, holds the travel block `id`.
    bool gridShows(const QString& id) const {
        // The week page and its data can still be missing while the window loads. That counts as
        // "not shown", which lets spinUntil poll this from the start.
        WeekView* week = window().contentHost() ? window().contentHost()->weekView() : nullptr;
        if (!week || !week->renderData()) return false;
        for (const CalendarRenderEvent& event : week->renderData()->events)
            if (event.id == id && event.isTravelBlock) return true;
        return false;
    }
    bool isPending(const QString& identifier) const {
        for (const auto& request : notifications->center()->pendingRequests())
            if (request.identifier == identifier) return true;
        return false;
    }
    // Whether the centre has handed the desktop the notification of that identifier.
    bool delivered(const QString& identifier) const {
        for (const auto& notification : notifications->center()->deliveredNotifications())
            if (notification.request.identifier == identifier) return true;
        return false;
    }
    // The calls the desktop's server received, as opposed to the centre's own record in
    // delivered(). They add up over all launches of one test, so a looping test compares counts or
    // reads the newest call.
    QList<test::FakeNotificationServer::NotifyCall> shown(const QString& summary) const {
        QList<test::FakeNotificationServer::NotifyCall> calls;
        for (const auto& call : server.notifications())
            if (call.summary == summary) calls.append(call);
        return calls;
    }
    // Moves the manual clock by the difference to `when`, which must not lie before the clock's
    // present time, then runs the events this made due. From 11:00 to 12:04, for example, it
    // advances 3840 seconds in one step.
    void advanceTo(Date when) {
        clock->advance(std::chrono::duration_cast<Clock::Duration>(
            std::chrono::duration<double>(when.secondsSince(clock->now()))));
        QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order, so the bus declared first outlasts the fakes and
    // services connected to it.
    test::PrivateSessionBus bus{test::PrivateSessionBus::Activation::none};
    test::FakeNotificationServer server;
    test::FakeGeoClue geoClue;
    test::FakeGeocoder geocoder;
    test::FakeRoutingServer routing;
    QTemporaryDir folder;
    // Initialised from `folder`, which therefore has to be declared above it. The same holds for
    // `manager` and the transport that takes its address.
    QString storePath = folder.filePath(QStringLiteral("default.store"));
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at("2027-04-01T09:00:00+02:00"));
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    QNetworkAccessManager manager;
    std::shared_ptr<HttpTransport> transport = makeNetworkTransport(&manager);
    std::unique_ptr<AppNotifications> notifications;
    std::shared_ptr<DesktopLocation> location;
    QString eventID;
};

TEST_F(TravelTimeWindowTest, AnEventWithAPlaceGetsItsBlockInTheGridAndItsTimeToLeave) {
    struct Case {
        const char* name;
        const char* now;
        const char* start;
        // The block starts this many seconds before the event. 1500 is 25 minutes, so 12:30 gives
        // 12:05. On the day of the change, 03:30+02:00 is 01:30 UTC, and 2700 seconds earlier is
        // 00:45 UTC, or 01:45+01:00. Subtracting on the wall clock would give 02:45, a time that
        // day does not have.
        double travelSeconds;
        const char* leave;  // the wall-clock minute the block starts
        const char* body;
    };
    const Case cases[] = {
        {"an ordinary day", "2027-04-01T11:00:00+02:00", "2027-04-01T12:30:00+02:00", 1500,
         "2027-04-01T12:05:00+02:00", "25 min to Office — Dentist"},
        // 02:00 CET becomes 03:00 CEST: 45 minutes before 03:30 is 01:45 by the clock.
        {"the day the clocks go forward", "2027-03-28T00:10:00+01:00", "2027-03-28T03:30:00+02:00", 2700,
         "2027-03-28T01:45:00+01:00", "45 min to Office — Dentist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed at the end of each pass, so the application and the notifications using files in
        // it have to be gone by then.
        QTemporaryDir caseFolder;
        storePath = caseFolder.filePath(QStringLiteral("default.store"));
        const auto leavesBefore = shown(QStringLiteral("Time to leave")).size();
        // Registered before the launch, because the application works out travel time on its own
        // once it runs.
        routing.addDrive(kOfficeLatitude, kOfficeLongitude, c.travelSeconds, 8200);
        nameServers();
        launch(at(c.now), at(c.start));

        ASSERT_TRUE(test::spinUntil([&] { return travelBlock() && gridShows(travelBlock()->id()); }));
        const auto block = travelBlock();
        EXPECT_EQ(block->startDate(), at(c.leave));
        EXPECT_EQ(block->endDate(), at(c.start));
        EXPECT_EQ(block->title(), QStringLiteral("Travel to Dentist"));
        EXPECT_EQ(geoClue.desktopId(), QStringLiteral("app.quillet.orvu"));

        // The "Time to leave" notification carries the travel block's id as its identifier.
        const QString identifier = Event::travelBlockID(eventID);
        ASSERT_TRUE(test::spinUntil([&] { return isPending(identifier); }));
        advanceTo(at(c.leave).addingSeconds(-60));
        EXPECT_TRUE(isPending(identifier)) << "not before the minute it is due";
        advanceTo(at(c.leave));
        // Checked without spinning: the request leaves the pending list as soon as the clock
        // reaches the minute. The call to the desktop crosses the bus, so the next check has to
        // wait for it.
        EXPECT_FALSE(isPending(identifier));
        ASSERT_TRUE(test::spinUntil([&] {
            return delivered(identifier) && shown(QStringLiteral("Time to leave")).size() > leavesBefore;
        }));
        EXPECT_EQ(shown(QStringLiteral("Time to leave")).constLast().body, QString::fromUtf8(c.body));

        release();
        notifications.reset();
    }
}

// The position is asked for only while travel time is on and both servers
// are named; a refusal is said in plain words, and nothing is sent anywhere.
TEST_F(TravelTimeWindowTest, ThePositionIsAskedOnlyWhenTravelTimeNeedsItAndARefusalIsSaidInWords) {
    struct Case {
        const char* name;
        bool named;
        bool travelTimeOn;
        bool deny;
    };
    // The order matters: server names persist once set, so the unnamed case comes first, and the
    // refusal comes last because nothing here lifts it.
    const Case cases[] = {
        {"no server named", false, true, false},
        {"travel time off", true, false, false},
        {"the user says no", true, true, true},
    };
    const QString travelTimeKey = QString::fromLatin1(TravelTimePreferences::enabledDefaultsKey);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir caseFolder;
        storePath = caseFolder.filePath(QStringLiteral("default.store"));
        if (c.named) nameServers();
        defaults->set(travelTimeKey, c.travelTimeOn);
        if (c.deny) geoClue.denyStart();
        // The fake's counter runs on across the cases, so each case measures against its own
        // starting value.
        const int clientsBefore = geoClue.getClientCalls();
        launch(at("2027-04-01T09:00:00+02:00"), at("2027-04-01T14:00:00+02:00"));
        // Waits until both the window and the notification service have their store. Otherwise the
        // checks that nothing was asked for could pass merely because nothing had started.
        ASSERT_TRUE(
            test::spinUntil([&] { return startup->mainContext() && notifications->service()->container(); }));
        if (c.deny) {
            ASSERT_TRUE(test::spinUntil([&] {
                // The manual clock stands still by itself, so any delay before the message passes
                // only if each poll moves the time on.
                clock->advance(std::chrono::seconds(1));
                return !shown(QStringLiteral("Travel time is unavailable")).isEmpty();
            }));
            EXPECT_FALSE(
                shown(QStringLiteral("Travel time is unavailable")).constFirst().body.contains("GeoClue"));
        } else {
            EXPECT_EQ(location->state(), DesktopLocation::State::idle) << "the position is not asked for";
            EXPECT_EQ(geoClue.getClientCalls(), clientsBefore);
        }
        EXPECT_EQ(travelBlock(), nullptr);
        EXPECT_TRUE(geocoder.server().requests().empty());
        EXPECT_TRUE(routing.server().requests().empty());
        if (!c.travelTimeOn) {
            // Turned on, travel time asks at once.
            defaults->set(travelTimeKey, true);
            EXPECT_TRUE(
                test::spinUntil([&] { return location->state() == DesktopLocation::State::located; }));
            // Exactly one more client: turning the setting on asks once, not once for each part
            // that uses travel time.
            EXPECT_EQ(geoClue.getClientCalls(), clientsBefore + 1);
        }
        release();
        notifications.reset();
        // Turning travel time on in the second case can send lookups of its own. They are dropped
        // here so the next case's check for empty requests sees only its own traffic.
        geocoder.server().clearRequests();
        routing.server().clearRequests();
    }
}

// The editor's leave-time prompt asks the desktop's location service
// through the application's one travel-time service, and hides once allowed.
TEST_F(TravelTimeWindowTest, TheEditorsLeaveTimePromptAsksTheDesktopsLocationService) {
    nameServers();
    // Off, travel time does not ask by itself at the start.
    defaults->set(QString::fromLatin1(TravelTimePreferences::enabledDefaultsKey), false);
    const int clientsBefore = geoClue.getClientCalls();
    launch(at("2027-04-01T09:00:00+02:00"), at("2027-04-01T14:00:00+02:00"));
    ASSERT_TRUE(
        test::spinUntil([&] { return startup->mainContext() && !window().model().allCalendars().empty(); }));
    // A null event makes this a new item. Setting it on the model is what opens the sheet, once
    // the events have been processed.
    window().model().setEditorItem(
        EventEditorItem(nullptr, clock->now(), std::nullopt, false, EventEditorEventType::event, QString()));
    QApplication::processEvents();
    EventEditorSheet* sheet = window().editorSheet()->sheet();
    ASSERT_NE(sheet, nullptr);
    auto* field = sheet->findChild<QLineEdit*>(QStringLiteral("location-field"));
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, QStringLiteral("Office"));
    QApplication::processEvents();
    auto* prompt = sheet->findChild<EditorPermissionPromptRow*>(QStringLiteral("location-prompt"));
    ASSERT_NE(prompt, nullptr);
    ASSERT_TRUE(prompt->isVisible()) << "a place and access not yet asked for";
    EXPECT_EQ(prompt->button()->text(), QStringLiteral("Continue"));
    // Showing the prompt must not ask for the position by itself; the click below does that.
    EXPECT_EQ(location->state(), DesktopLocation::State::idle);
    prompt->button()->click();
    ASSERT_TRUE(test::spinUntil([&] { return location->state() == DesktopLocation::State::located; }));
    EXPECT_EQ(geoClue.getClientCalls(), clientsBefore + 1);
    EXPECT_TRUE(test::spinUntil([&] { return !prompt->isVisible(); })) << "allowed: no prompt";
    sheet->reject();
    QApplication::processEvents();

    // Allowed, a typed sentence's place is searched around the desktop's fix
    // (52.2297, 21.0122): 15 km each way.
    geocoder.addPlaces("Cafe Luna", {{"Cafe Luna", "Nowy Swiat 1, Warsaw", 52.23, 21.02}});
    window().model().setEditorItem(
        EventEditorItem(nullptr, clock->now(), std::nullopt, false, EventEditorEventType::event, QString()));
    QApplication::processEvents();
    // Fetched again, because the first sheet was rejected and its pointer must not be used for the
    // new one.
    sheet = window().editorSheet()->sheet();
    ASSERT_NE(sheet, nullptr);
    auto* title = sheet->findChild<QLineEdit*>(QStringLiteral("editorTitleField"));
    ASSERT_NE(title, nullptr);
    QTest::keyClicks(title, QStringLiteral("Lunch tomorrow at noon at Cafe Luna"));
    QTest::keyClick(title, Qt::Key_Return);
    // The editor's map preview looks the typed place up too, on its own
    // (one answer, no region): the sentence's search is the one asking for
    // a search's worth of answers.
    std::optional<std::string> viewbox;
    // Requests from earlier in the test are still listed, so the query text and the limit together
    // pick out the right one. The wait goes on until such a request carries a viewbox.
    ASSERT_TRUE(test::spinUntil([&] {
        for (const auto& request : geocoder.server().requests())
            if (request.queryItem("q") == "Cafe Luna" &&
                request.queryItem("limit") == std::to_string(NominatimPlaceSearch::kSearchLimit))
                viewbox = request.queryItem("viewbox");
        return viewbox.has_value();
    }));
    // Left, top, right, bottom. 15 km is about 0.134747 degrees of latitude, so 52.2297 gives
    // 52.364447 and 52.094953. A degree of longitude is shorter here by the cosine of the
    // latitude, about 0.6125, which widens the offset to about 0.219996 degrees on each side of
    // 21.0122.
    EXPECT_EQ(*viewbox, "20.792204,52.364447,21.232196,52.094953");
    // The location becomes the found place's name and address joined, replacing the bare "Cafe
    // Luna" of the sentence.
    EXPECT_TRUE(test::spinUntil(
        [&] { return sheet->model().location() == QStringLiteral("Cafe Luna, Nowy Swiat 1, Warsaw"); }));
    sheet->reject();
    QApplication::processEvents();
}

}  // namespace
}  // namespace orvu
