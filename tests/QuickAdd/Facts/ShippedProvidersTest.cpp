// Everything quick add and travel time use, over the providers Orvu ships
// (no position service, no map service, no model): a facts run ends with
// only the calendar and conflict facts, and no request leaves the machine.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "QuickAdd/Facts/FakeFactsHost.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddFactsServices.h"
#include "orvu_Calendar/QuickAdd/TravelTime/PlaceHelpers.h"
#include "orvu_Calendar/QuickAdd/TravelTime/TravelTimeService.h"
#include "tests/OrvuCore/Event/EventTestSupport.h"

using namespace std::chrono_literals;

namespace orvu {
namespace {

// Counts every request handed to it and answers none.
class NetworkGuard : public HttpTransport {
public:
    // Counted before the throw, because a caller may catch the exception. The count still shows
    // that a request was made.
    int requests = 0;
    QCoro::Task<HttpResponse> send(HttpRequest, CancellationToken) override {
        ++requests;
        throw std::runtime_error("a request left the machine");
        // Not reached, but it makes this function a coroutine, so the exception arrives through
        // the awaited task like that of a real transport, not at the call itself.
        co_return HttpResponse{};
    }
};

class ShippedProvidersTest : public event_test::EventRulesTest {
protected:
    void SetUp() override {
        EventRulesTest::SetUp();
        container = OrvuModelContainerFactory::makePersistentContainer(dir.filePath("default.store"), now);
        context = container->makeContext();
    }
    void TearDown() override {
        context.reset();
        container.reset();
        EventRulesTest::TearDown();
    }
    // The title equals that of the draft in the test, so a past event added here votes for its
    // calendar. The caller has to save.
    void add(const QString& id, const QString& calendarID, Date start) {
        auto init = event_test::baseInit(id);
        init.calendarID = calendarID;
        init.title = "Design review";
        init.startDate = start;
        init.endDate = start.addingSeconds(3600);
        context->insert(std::make_shared<Event>(init));
    }

    // The clock's own start time, so that "past" and "future" mean the same for the stored events
    // and for the services.
    Date now = ManualClock::kDefaultStart;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<NetworkGuard> guard = std::make_shared<NetworkGuard>();
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;
    std::unique_ptr<ModelContext> context;
};

TEST_F(ShippedProvidersTest, ARunEndsWithOnlyCalendarAndConflictFactsAndNoRequest) {
    // Three past events are the fewest that can suggest a calendar. The one on "primary" lies a
    // day ahead, so it casts no vote and serves only as the conflict.
    for (int day = 1; day <= 3; ++day) add(QString("team__r%1").arg(day), "team", now.addingSeconds(-86400.0 * day));
    const Date start = now.addingSeconds(86400);
    add("primary__busy", "primary", start);
    context->save();

    // Empty defaults choose no map service. The guard is the transport, so a request made all the
    // same would be counted.
    auto places = PlaceSearch::fromDefaults(*UserDefaults::inMemory(), guard);
    EXPECT_FALSE(places->isAvailable());
    auto travel = std::make_shared<TravelTimeService>(clock);
    test::FakeFactsHost host;
    // The draft starts on "primary", so the change to "team" is visible in the host.
    host.facts = {"Cafe Luna", "primary", {}};
    host.calendarIDs = {"primary", "team"};
    host.calendarNames = {{"primary", "Me"}, {"team", "Team"}};
    host.context = context.get();
    host.model = true;  // even a host that would take model facts gets none: there is no model
    // Declared after the host it points to, so it is destroyed first.
    QuickAddFactsEngine engine(makeQuickAddFactsServices(clock, places, travel));
    engine.setHost(&host);

    QuickAddPatch patch;
    // The draft covers the first half of the hour that "primary__busy" takes, which gives the
    // conflict.
    patch.startDate = start;
    patch.endDate = start.addingSeconds(1800);
    patch.isAllDay = false;
    patch.location = "Cafe Luna";
    engine.update(EventDraft("Design review", {}, {}, false, QString("Cafe Luna"), {}, {}, {}, std::nullopt, false),
                  patch, "Design review tomorrow at Cafe Luna");
    // Longer than the 1.5 s a place lookup may take, so a lookup still waiting would have ended by
    // now.
    clock->advance(2s);
    EXPECT_FALSE(engine.isWorking());
    QStringList ids;
    for (const QuickAddChip& chip : engine.chips()) ids << chip.id;
    EXPECT_EQ(ids, (QStringList{"calendar", "conflict"}));
    EXPECT_EQ(host.facts.location, "Cafe Luna") << "no place found";
    EXPECT_EQ(host.facts.calendarID, "team");
    // The user picks another calendar: the chip's undo leaves that choice.
    host.facts.calendarID = "home";
    // The chip goes, but the calendar is no longer the one it set, so the field is left alone. The
    // conflict chip remains.
    engine.undoChip("calendar");
    EXPECT_EQ(host.facts.calendarID, "home");
    EXPECT_EQ(engine.chips().size(), 1);

    // Travel time: "restricted", nothing asked, no estimate.
    EXPECT_EQ(travel->authorizationStatus(), LocationAuthorization::restricted);
    auto status = std::make_shared<std::optional<LocationAuthorization>>();
    auto estimate = std::make_shared<std::optional<std::optional<TravelTimeService::Estimate>>>();
    auto resolvable = std::make_shared<std::optional<bool>>();
    // Everything is passed as a parameter and nothing is captured. Parameters are copied into the
    // coroutine and live as long as it does, while captures would vanish with this temporary
    // lambda at the end of the statement.
    [](auto travel, auto status, auto estimate, auto resolvable) -> QCoro::Task<void> {
        *status = co_await travel->requestAuthorizationIfNeeded();
        *estimate = co_await travel->estimate(QStringLiteral("Main Street 1"));
        *resolvable = co_await travel->canResolveDestination(QStringLiteral("Main Street 1"));
    }(travel, status, estimate, resolvable);
    clock->advance(10s);
    EXPECT_EQ(*status, LocationAuthorization::restricted);
    // The outer value shows that the call came back; the empty inner one is its answer, no
    // estimate.
    ASSERT_TRUE(estimate->has_value());
    EXPECT_EQ(**estimate, std::nullopt);
    EXPECT_EQ(*resolvable, false);

    // No suggestions as the user types a location.
    LocationSearchService suggestions(places);
    suggestions.setSearchQuery("Main Str");
    // Gives a delayed search time to run, so the empty list is not merely an early look.
    clock->advance(1s);
    EXPECT_TRUE(suggestions.suggestions().isEmpty());

    // Checked last, so it covers the facts run, the travel time calls and the suggestions
    // together.
    EXPECT_EQ(guard->requests, 0) << "nothing leaves the machine";
}

}  // namespace
}  // namespace orvu
