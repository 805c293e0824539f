#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

#include "OrvuFoundation/Async/ManualClock.h"
#include "QuickAdd/Facts/FakeFactsHost.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddFactsEngine.h"

using namespace std::chrono_literals;

namespace orvu {
namespace {

EventDraft draftTitled(const QString& title) {
    return EventDraft(title, QString(), QString(), false, std::nullopt, {}, {}, {}, std::nullopt, false);
}

// A place search that answers after `delay` of the manual clock.
QuickAddFactsEngine::FindPlace placeAfter(std::shared_ptr<ManualClock> clock, Clock::Duration delay,
                                          std::optional<QuickAddPlace> place) {
    return [clock, delay, place](QString, CancellationToken token) -> QCoro::Task<std::optional<QuickAddPlace>> {
        co_await clock->sleep(delay, token);
        co_return place;
    };
}

const QuickAddPlace kLuna{"Cafe Luna", "1 Main Street, Springfield", 52.5, 13.4};

struct Engine {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    test::FakeFactsHost host;
    std::unique_ptr<QuickAddFactsEngine> engine;

    using Setup = std::function<void(QuickAddFactsEngine::Services&, const std::shared_ptr<ManualClock>&)>;
    explicit Engine(const Setup& setup = {}) {
        QuickAddFactsEngine::Services services;
        services.clock = clock;
        if (setup) setup(services, clock);
        engine = std::make_unique<QuickAddFactsEngine>(std::move(services));
        engine->setHost(&host);
    }
};

QuickAddPatch locationPatch(const QString& location) {
    QuickAddPatch patch;
    patch.location = location;
    return patch;
}

TEST(QuickAddFactsEngine, APlaceChipTakesTheLocationBackOnlyWhileTheFieldHoldsIt) {
    Engine e([](auto& services, const auto& clock) { services.findPlace = placeAfter(clock, 1s, kLuna); });
    const auto& clock = e.clock;
    e.host.facts.location = "luna";
    e.engine->update(draftTitled("Coffee"), locationPatch("luna"), "coffee at luna");
    EXPECT_TRUE(e.engine->isWorking());
    clock->advance(1s);
    EXPECT_FALSE(e.engine->isWorking());
    ASSERT_EQ(e.engine->chips().size(), 1);
    const QuickAddChip chip = e.engine->chips().first();
    EXPECT_EQ(chip.id, "place");
    EXPECT_EQ(chip.text, "Cafe Luna");
    EXPECT_EQ(e.host.facts.location, "Cafe Luna, 1 Main Street, Springfield");
    ASSERT_EQ(e.host.writes.size(), 1);
    EXPECT_EQ(e.host.writes.first().place, kLuna);

    // The user edits the location: the undo drops the chip, keeps the text.
    e.host.facts.location = "Luna, upstairs";
    e.engine->undoChip("place");
    EXPECT_TRUE(e.engine->chips().isEmpty());
    EXPECT_EQ(e.host.facts.location, "Luna, upstairs");

    // Untouched, the undo puts the typed text back.
    e.host.facts.location = "luna";
    e.engine->update(draftTitled("Coffee"), locationPatch("luna"), "coffee at luna");
    clock->advance(1s);
    e.engine->undoChip("place");
    EXPECT_EQ(e.host.facts.location, "luna");
}

TEST(QuickAddFactsEngine, ANewUpdateOrAResetDropsTheRunningRun) {
    Engine e([](auto& services, const auto& clock) { services.findPlace = placeAfter(clock, 1s, kLuna); });
    const auto& clock = e.clock;
    e.host.facts.location = "luna";
    e.engine->update(draftTitled("Coffee"), locationPatch("luna"), "coffee at luna");
    e.engine->addNotice("busy", "Kim busy then");
    ASSERT_EQ(e.engine->chips().size(), 1);

    // A second sentence empties the chips at once and keeps working.
    e.engine->update(draftTitled("Tea"), locationPatch("luna"), "tea at luna");
    EXPECT_TRUE(e.engine->chips().isEmpty());
    EXPECT_TRUE(e.engine->isWorking());
    clock->advance(500ms);
    EXPECT_TRUE(e.engine->isWorking());
    clock->advance(500ms);
    EXPECT_FALSE(e.engine->isWorking());
    ASSERT_EQ(e.engine->chips().size(), 1) << "one place chip, of the second run";
    EXPECT_EQ(e.engine->input(), QString("tea at luna"));

    // A reset during a run: no chip comes, not working afterwards.
    e.host.facts.location = "luna";
    e.engine->update(draftTitled("Coffee"), locationPatch("luna"), "coffee at luna");
    e.engine->reset();
    clock->advance(2s);
    EXPECT_TRUE(e.engine->chips().isEmpty());
    EXPECT_FALSE(e.engine->isWorking());
    EXPECT_EQ(e.engine->input(), std::nullopt);
    EXPECT_EQ(e.host.facts.location, "luna");
}

TEST(QuickAddFactsEngine, ALocationRetypedDuringTheSearchGetsNoChip) {
    Engine e([](auto& services, const auto& clock) { services.findPlace = placeAfter(clock, 1s, kLuna); });
    const auto& clock = e.clock;
    e.host.facts.location = "luna";
    e.engine->update(draftTitled("Coffee"), locationPatch("luna"), "coffee at luna");
    e.host.facts.location = "Luna Bar";
    clock->advance(1s);
    EXPECT_TRUE(e.engine->chips().isEmpty());
    EXPECT_EQ(e.host.facts.location, "Luna Bar");
    EXPECT_TRUE(e.host.writes.isEmpty());
    EXPECT_FALSE(e.engine->isWorking());
}

TEST(QuickAddFactsEngine, NoticesReplaceTheirIdAndUndoOnlyDropsThem) {
    Engine e;
    e.host.facts = {"Office", "work", {"ada@example.com"}};
    e.engine->addNotice("busy", "Kim busy then");
    e.engine->addNotice("busy", "Kim and Bo busy then");
    ASSERT_EQ(e.engine->chips().size(), 1);
    EXPECT_EQ(e.engine->chips().first().text, "Kim and Bo busy then");
    EXPECT_EQ(e.engine->chips().first().symbol, QuickAddChip::Symbol::conflict);
    e.engine->undoChip("busy");
    e.engine->undoChip("nothing-like-it");
    EXPECT_TRUE(e.engine->chips().isEmpty());
    EXPECT_EQ(e.host.facts, (QuickAddFacts{"Office", "work", {"ada@example.com"}}));

    e.engine->setHost(nullptr);
    e.engine->addNotice("busy", "x");
    EXPECT_TRUE(e.engine->chips().isEmpty()) << "no host, no chips";
}

}  // namespace
}  // namespace orvu
