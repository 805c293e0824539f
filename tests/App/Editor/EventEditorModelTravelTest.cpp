// The travel alert planned again after a save: only regular saves start it,
// and it reaches the notification service only with location access always
// granted and a place written out.

#include <QtNetwork/QNetworkAccessManager>

#include "EditorModelFixture.h"
#include "OrvuCore/Preferences/TravelTimePreferences.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "Support/Coro.h"
#include "Support/FakeGeocoder/FakeGeocoder.h"
#include "Support/FakeLocationProvider.h"
#include "orvu_Calendar/Notifications/LocationAccess.h"
#include "orvu_Calendar/Notifications/NotificationService.h"
#include "orvu_Calendar/Notifications/TravelLocationAccess.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceSearch.h"
#include "orvu_Calendar/QuickAdd/TravelTime/TravelTimeService.h"

namespace orvu::test {
namespace {

// Records refreshes in place of real notifications. The coroutine never suspends and a QCoro task
// starts running when it is called, so the id is in the list before refreshTravel returns. That is
// why the first two tests can count right after a save.
class RecordingNotifications : public NotificationService {
public:
    std::vector<QString> refreshed;  // the Google ids of the events, in order
    QCoro::Task<void> refreshTravel(std::shared_ptr<Event> event,
                                    std::shared_ptr<ModelContext> context) override {
        EXPECT_NE(context, nullptr);
        refreshed.push_back(event->googleEventID());
        co_return;
    }
};

// The fixture and the model's environment share this one object, so a case changes what the model
// reads by writing value, with no new environment.
class GrantedLocation : public LocationAccess {
public:
    Status value = Status::authorizedAlways;
    Status status() const override { return value; }
};

class EditorModelTravel : public EditorModelTest {
protected:
    // Starts from the base fixture's environment and replaces two services. The travel time
    // service stays as the base leaves it; the last test adds its own.
    EventEditorModel::Environment travelEnvironment() {
        EventEditorModel::Environment env = environment();
        env.notifications = notifications;
        env.location = location;
        return env;
    }

    // Needs a stored event, since it reads the event's start; a new item is built by hand with a
    // null event instead. No sheet is involved here, so the helper calls load itself.
    std::unique_ptr<EventEditorModel> editorFor(const std::shared_ptr<Event>& event) {
        auto model = std::make_unique<EventEditorModel>(event, event->startDate(), std::nullopt, false,
                                                        EventEditorEventType::event, QString(),
                                                        calendarList(), shared, travelEnvironment());
        model->load();
        return model;
    }

    std::shared_ptr<RecordingNotifications> notifications = std::make_shared<RecordingNotifications>();
    std::shared_ptr<GrantedLocation> location = std::make_shared<GrantedLocation>();
};

TEST_F(EditorModelTravel, OnlyAGrantedAccessAndAWrittenPlaceReachTheService) {
    using L = LocationAccess::Status;
    struct Case {
        const char* name;
        const char* location;
        L access;
        const char* storedType;  // the kind of the saved event
        bool refreshes;
    };
    // The first row meets every condition and each later row changes one thing, so a failure
    // points at one condition. The blank place holds two spaces and a tab: a test for an empty
    // string alone would let it through.
    const Case cases[] = {
        {"granted, a place", "Office", L::authorizedAlways, "default", true},
        {"blank place", "  \t", L::authorizedAlways, "default", false},
        {"no place", "", L::authorizedAlways, "default", false},
        {"only while in use", "Office", L::authorizedWhenInUse, "default", false},
        {"denied", "Office", L::denied, "default", false},
        {"not asked", "Office", L::notDetermined, "default", false},
        {"restricted, as on this desktop", "Office", L::restricted, "default", false},
        {"focus time", "Office", L::authorizedAlways, "focusTime", false},
        {"from Gmail", "Office", L::authorizedAlways, "fromGmail", false},
    };
    for (const auto& c : cases) {
        // The recorder lives as long as the test, so without this the refresh of the first row
        // would be counted again in the rows that expect none.
        notifications->refreshed.clear();
        location->value = c.access;
        auto init = timed(c.name, warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"));
        init.eventType = text(c.storedType);
        init.googleStatusPropertiesHydrated = true;
        auto model = editorFor(storeEvent(init, false));
        model->setLocation(text(c.location));
        model->save();
        // Stops here if the save did not finish, because zero refreshes would otherwise look like
        // a pass in the rows that expect none.
        ASSERT_TRUE(model->didFinish()) << c.name;
        EXPECT_EQ(notifications->refreshed.size(), c.refreshes ? 1u : 0u) << c.name;
    }
}

TEST_F(EditorModelTravel, EachRegularSavePathStartsTheRefresh) {
    // A new event.
    auto created = std::make_unique<EventEditorModel>(nullptr, warsaw("2026-03-02T10:00:00"), std::nullopt,
                                                      false, EventEditorEventType::event, QString(),
                                                      calendarList(), shared, travelEnvironment());
    created->load();
    created->setTitle(text("Lunch"));
    created->setLocation(text("Cafe"));
    created->save();
    // The list is not cleared in this test: the counts run 1, 2, 3 over the three saves, and
    // back() is the refresh of the latest one.
    ASSERT_EQ(notifications->refreshed.size(), 1u);

    // One occurrence of a series, then the whole series (the master).
    auto occurrence = storeWeeklyOccurrence();
    auto one = editorFor(occurrence);
    one->setLocation(text("Room 4"));
    one->saveThisOccurrence();
    ASSERT_EQ(notifications->refreshed.size(), 2u);
    EXPECT_EQ(notifications->refreshed.back(), text("s1_a"));

    auto all = editorFor(occurrence);
    all->setLocation(text("Room 5"));
    // Unlike the save of one occurrence, a series save works on the master and may have to load
    // it, so the result is read only after settleSeriesLoad.
    all->saveRecurringSeries(occurrence);
    settleSeriesLoad(*all);
    ASSERT_TRUE(all->didFinish());
    ASSERT_EQ(notifications->refreshed.size(), 3u);
    EXPECT_EQ(notifications->refreshed.back(), text("s1")) << "a series refreshes its master";
}

TEST_F(EditorModelTravel, WithTheApplicationsTravelServiceOnlyAPlaceThatResolvesReachesTheService) {
    FakeGeocoder geocoder;
    geocoder.addAddress("Marszalkowska 10", "Office", 52.23, 21.0, "Marszalkowska", "10", "Warsaw");
    geocoder.addPlace("Warsaw", "Warsaw", 52.2, 21.0);  // a whole town: no one place to drive to
    // The transport keeps a pointer to this manager, so it is declared before the service and is
    // destroyed after it.
    QNetworkAccessManager manager;
    auto position = std::make_shared<FakeLocationProvider>();
    auto travel = std::make_shared<TravelTimeService>(
        clock, position,
        std::make_shared<NominatimPlaceSearch>(geocoder.baseURL(), makeNetworkTransport(&manager)));
    struct Case {
        const char* name;
        const char* place;
        LocationAuthorization access;
        bool travelTimeOn;
        bool refreshes;
    };
    const Case cases[] = {
        {"a street address", "Marszalkowska 10", LocationAuthorization::authorizedAlways, true, true},
        {"a town", "Warsaw", LocationAuthorization::authorizedAlways, true, false},
        {"not found", "Atlantis", LocationAuthorization::authorizedAlways, true, false},
        {"access not asked", "Marszalkowska 10", LocationAuthorization::notDetermined, true, false},
        {"travel time off", "Marszalkowska 10", LocationAuthorization::authorizedAlways, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notifications->refreshed.clear();
        position->currentStatus = c.access;
        m_defaults->set(QString::fromLatin1(TravelTimePreferences::enabledDefaultsKey), c.travelTimeOn);
        auto env = travelEnvironment();
        env.location = std::make_shared<TravelLocationAccess>(travel);
        env.travelTime = travel;
        // Three rows ask for the same street address and the geocoder counts over the whole test,
        // so a new search is told by a count above this one.
        const int asked = geocoder.searchesFor(c.place);
        // Holding the answer makes the order certain: the save finishes, the list is still empty,
        // and only release lets the place resolve. Otherwise a quick answer could arrive before
        // the check for an early refresh.
        geocoder.hold(c.place);  // no answer before the check below
        auto model = std::make_unique<EventEditorModel>(
            storeEvent(timed(c.name, warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00")), false),
            warsaw("2026-03-02T10:00:00"), std::nullopt, false, EventEditorEventType::event, QString(),
            calendarList(), shared, env);
        model->load();
        model->setLocation(text(c.place));
        model->save();
        ASSERT_TRUE(model->didFinish());
        QCoreApplication::processEvents();
        ASSERT_TRUE(notifications->refreshed.empty()) << "refreshed before its place was resolved";
        geocoder.release(c.place);
        // A town and an unknown place are looked up and then turned down, so the test waits until
        // the search was really made before it expects no refresh. With access not asked or travel
        // time off there is no search to wait for, and a turn of the event loop has to do.
        const bool asks = c.access == LocationAuthorization::authorizedAlways && c.travelTimeOn;
        if (asks && !c.refreshes) {
            ASSERT_TRUE(spinUntil([&] { return geocoder.searchesFor(c.place) > asked; }));
        }
        if (c.refreshes) {
            ASSERT_TRUE(spinUntil([&] { return !notifications->refreshed.empty(); }));
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(notifications->refreshed.size(), c.refreshes ? 1u : 0u);
    }
}

}  // namespace
}  // namespace orvu::test
