/*
 * Drives QuickAddFactsEngine with a fake host and scripted services, and checks its chips, the
 * fields it writes to the host and when it counts as working. An update starts a run; what the
 * services find is written to the host and shown as a chip, and undoChip takes the write back if
 * the field still holds it. A newer update or a reset drops the run in progress. Delayed services
 * wait on a ManualClock, so a test can stop in the middle of a run, change the host and then let
 * the run finish.
 */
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
    // The code after the wait reads `place` from the lambda object, not from a copy in the
    // coroutine, so whoever stores this function must keep it until the search has ended. The
    // token goes into the sleep, so that cancelling a run can reach a search that is still
    // waiting.
    return [clock, delay, place](QString, CancellationToken token) -> QCoro::Task<std::optional<QuickAddPlace>> {
        co_await clock->sleep(delay, token);
        co_return place;
    };
}

// Name and address are both filled, so the text written as the location is the two joined: "Cafe
// Luna, 1 Main Street, Springfield".
const QuickAddPlace kLuna{"Cafe Luna", "1 Main Street, Springfield", 52.5, 13.4};

// An engine with its clock and host. The engine gets a plain pointer to `host`, so the order of
// the members matters: the engine is declared last and is destroyed first, while the host still
// exists. For the same reason an Engine must stay where it was built.
struct Engine {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    test::FakeFactsHost host;
    std::unique_ptr<QuickAddFactsEngine> engine;

    using Setup = std::function<void(QuickAddFactsEngine::Services&, const std::shared_ptr<ManualClock>&)>;
    explicit Engine(const Setup& setup = {}) {
        QuickAddFactsEngine::Services services;
        services.clock = clock;
        // The setup has to run before the services are moved into the engine; a change to this
        // local object afterwards would not reach it.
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
    // The field holds the same text as the patch, because a found place is written only while the
    // location is still what was typed.
    e.host.facts.location = "luna";
    e.engine->update(draftTitled("Coffee"), locationPatch("luna"), "coffee at luna");
    EXPECT_TRUE(e.engine->isWorking());
    // Moving the clock resumes the search and finishes the run within this call, so the results
    // can be checked on the next lines without an event loop.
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
    // The same sentence again: after an undo, an equal update must start a new search instead of
    // being taken as already answered.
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
    // Added while the place search is still waiting, so the next update has a chip to clear.
    e.engine->addNotice("busy", "Kim busy then");
    ASSERT_EQ(e.engine->chips().size(), 1);

    // A second sentence empties the chips at once and keeps working.
    e.engine->update(draftTitled("Tea"), locationPatch("luna"), "tea at luna");
    EXPECT_TRUE(e.engine->chips().isEmpty());
    EXPECT_TRUE(e.engine->isWorking());
    clock->advance(500ms);
    EXPECT_TRUE(e.engine->isWorking());
    // Both updates came at the same clock time, so the first search would be due now as well. The
    // single chip and the kept input must belong to the second run.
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
    // Changed while the search waits. When the answer comes after 1 s, the field no longer holds
    // "luna", so the user's text wins and nothing is written.
    e.host.facts.location = "Luna Bar";
    clock->advance(1s);
    EXPECT_TRUE(e.engine->chips().isEmpty());
    EXPECT_EQ(e.host.facts.location, "Luna Bar");
    EXPECT_TRUE(e.host.writes.isEmpty());
    EXPECT_FALSE(e.engine->isWorking());
}

TEST(QuickAddFactsEngine, NoticesReplaceTheirIdAndUndoOnlyDropsThem) {
    Engine e;
    // The fields are filled so that the comparison below would show it if undoing a notice changed
    // any of them: a notice wrote nothing, so there is nothing to take back.
    e.host.facts = {"Office", "work", {"ada@example.com"}};
    e.engine->addNotice("busy", "Kim busy then");
    e.engine->addNotice("busy", "Kim and Bo busy then");
    ASSERT_EQ(e.engine->chips().size(), 1);
    EXPECT_EQ(e.engine->chips().first().text, "Kim and Bo busy then");
    EXPECT_EQ(e.engine->chips().first().symbol, QuickAddChip::Symbol::conflict);
    e.engine->undoChip("busy");
    // An id without a chip is ignored.
    e.engine->undoChip("nothing-like-it");
    EXPECT_TRUE(e.engine->chips().isEmpty());
    EXPECT_EQ(e.host.facts, (QuickAddFacts{"Office", "work", {"ada@example.com"}}));

    e.engine->setHost(nullptr);
    e.engine->addNotice("busy", "x");
    EXPECT_TRUE(e.engine->chips().isEmpty()) << "no host, no chips";
}


// A model that names `place` and `person`, and contacts that know Kim.
void scriptModel(QuickAddFactsEngine::Services& services, std::optional<QString> place,
                 std::optional<QString> person, QStringList* resolvedNames, QStringList* searchedPlaces) {
    services.candidates = [place, person](QString, bool wantPlace, bool wantPerson,
                                          CancellationToken) -> QCoro::Task<std::optional<QuickAddCandidates>> {
        // Answers only what it is asked for: a scripted name stays out when the engine does not
        // want that kind of fact.
        co_return QuickAddCandidates{wantPlace ? place : std::nullopt, wantPerson ? person : std::nullopt};
    };
    services.resolvePerson = [resolvedNames](QString name,
                                             CancellationToken) -> QCoro::Task<std::optional<QuickAddPerson>> {
        // The lists are held by plain pointer, so a test must declare them before its Engine; they
        // then outlive the functions that append to them.
        resolvedNames->append(name);
        if (name.compare("kim", Qt::CaseInsensitive) != 0) co_return std::nullopt;
        // The address has mixed case on purpose: the tests compare it with other spellings of the
        // same address.
        co_return QuickAddPerson{"Kim Lee", "Kim@Example.com"};
    };
    services.findPlace = [searchedPlaces](QString text,
                                          CancellationToken) -> QCoro::Task<std::optional<QuickAddPlace>> {
        searchedPlaces->append(text);
        co_return kLuna;
    };
}

TEST(QuickAddFactsEngine, ModelCandidatesCountOnlyWhenTypedAndAGuestUndoesInAnyCase) {
    struct Case {
        const char* name;
        std::optional<QString> place;
        std::optional<QString> person;
        QStringList resolved;
        QStringList searched;
        QStringList chips;
    };
    // A candidate is trimmed and then has to occur in the sentence as a whole, in any letter case.
    // " Kim\n" becomes "Kim" and matches the typed "kim"; "Kim Park" fails although its first word
    // was typed. A candidate that fails reaches neither the contacts nor the place search, which
    // the two empty lists show.
    const Case cases[] = {
        {"typed person and place", QString("luna"), QString(" Kim\n"), {"Kim"}, {"luna"}, {"place", "guest"}},
        {"a word not typed", QString("luna bar"), QString("Kim Park"), {}, {}, {}},
        {"None and null", QString("None"), QString("null"), {}, {}, {}},
    };
    for (const Case& c : cases) {
        QStringList resolved;
        QStringList searched;
        Engine e([&](auto& services, const auto&) { scriptModel(services, c.place, c.person, &resolved, &searched); });
        e.host.model = true;
        // None of these services waits, so the run is over when update returns and the clock need
        // not move.
        e.engine->update(draftTitled("Coffee"), {}, "coffee with kim at luna");
        EXPECT_EQ(resolved, c.resolved) << c.name;
        EXPECT_EQ(searched, c.searched) << c.name;
        QStringList chips;
        for (const auto& chip : e.engine->chips()) {
            chips << chip.id;
            EXPECT_TRUE(chip.isAI) << c.name;
        }
        EXPECT_EQ(chips, c.chips) << c.name;
        EXPECT_EQ(e.host.revealed, c.resolved.isEmpty() ? 0 : 1) << c.name;
        if (c.chips.contains("guest")) {
            // The display name is stored under the address exactly as the contacts spell it.
            EXPECT_EQ(e.host.writes.last().names.value("Kim@Example.com"), "Kim Lee");
            e.host.facts.attendeeEmails = {"ada@example.com", "KIM@EXAMPLE.COM"};
            e.engine->undoChip("guest");
            EXPECT_EQ(e.host.facts.attendeeEmails, QStringList{"ada@example.com"}) << "in any letter case";
        }
    }

    // A person already among the guests: no chip, the permissions still shown.
    QStringList resolved;
    QStringList searched;
    Engine e([&](auto& services, const auto&) { scriptModel(services, std::nullopt, QString("Kim"), &resolved, &searched); });
    e.host.model = true;
    // Differs from the contact's address only in letter case, and must still count as the same
    // guest.
    e.host.facts.attendeeEmails = {"kim@example.com"};
    e.engine->update(draftTitled("Coffee"), {}, "coffee with kim");
    EXPECT_TRUE(e.engine->chips().isEmpty());
    EXPECT_EQ(e.host.revealed, 1);

    // Without the model the derivation asks nothing.
    QStringList none;
    // Both recorders share one list, so a single check covers the contacts and the place search.
    Engine off([&](auto& services, const auto&) { scriptModel(services, QString("luna"), QString("Kim"), &none, &none); });
    off.engine->update(draftTitled("Coffee"), {}, "coffee with kim at luna");
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(off.engine->chips().isEmpty());
}

TEST(QuickAddFactsEngine, TheCalendarWaitsForTheGuestMatchAndATimelessSentenceHasNoConflict) {
    Engine e;
    // Holds the guest match open until the test finishes it, which makes the waiting state
    // visible.
    e.host.guestResolution = std::make_shared<OneShotCompletion>();
    QuickAddPatch timeless;
    timeless.location = "luna";
    e.engine->update(draftTitled("Coffee"), timeless, "coffee at luna");
    EXPECT_TRUE(e.engine->isWorking()) << "the calendar derivation waits for the guest match";
    e.host.guestResolution->finish();
    EXPECT_FALSE(e.engine->isWorking());
    EXPECT_TRUE(e.engine->chips().isEmpty()) << "no store, no calendar; no time, no conflict";

    // A reset while it waits: nothing comes afterwards.
    e.host.guestResolution = std::make_shared<OneShotCompletion>();
    e.engine->update(draftTitled("Coffee"), timeless, "coffee at luna");
    e.engine->reset();
    // Finished only after the reset, so the waiter belongs to a dropped run and must not start
    // working again.
    e.host.guestResolution->finish();
    EXPECT_FALSE(e.engine->isWorking());
}

}  // namespace
}  // namespace orvu
