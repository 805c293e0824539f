/*
 * Tests the event card inside its popover, from a click on a button to the call, store row or
 * request that follows. The first fixture shows the card over a real store and records its
 * callbacks as strings in one log, so a test can compare both what happened and in which order.
 * Scripted loads let a test decide when calendar facts arrive, and the manual clock steps through
 * delays. The second fixture puts the card behind the popover controller and the repository, with
 * a fake Google at the far end. Calendar facts load after the card is shown, so tests that depend
 * on them wait first.
 */
#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/OneShotCompletion.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/Popovers/EventDetailContentColumn.h"
#include "orvu_Calendar/Popovers/EventDetailFooter.h"
#include "orvu_Calendar/Popovers/EventDetailPopover.h"
#include "orvu_Calendar/Popovers/EventDetailResponseRow.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Popovers/PopoverRegistry.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// Calendar facts the test hands out by hand: every load waits on a gate of
// its own until the test opens it with an answer.
struct ScriptedLoads {
    // One load, shared by the test and the waiting coroutine, so that either may outlast the
    // other. The cancellation token is kept so the test can see whether the card gave the load up.
    struct Call {
        QString eventID;
        CancellationToken cancellation;
        std::shared_ptr<OneShotCompletion> gate = std::make_shared<OneShotCompletion>();
        std::optional<EventDetailCalendarContext> answer;
        // The answer must be stored before the gate opens, because opening it can resume wait() at
        // once, and wait() then reads the answer.
        void finish(std::optional<EventDetailCalendarContext> value) {
            answer = std::move(value);
            gate->finish();
        }
    };
    // In the order in which the card asked, so calls[0] is the first load and the last entry the
    // newest.
    std::vector<std::shared_ptr<Call>> calls;

    // The loader keeps a pointer to this object, so the object must outlive the cards that may
    // still ask for a load.
    EventDetailContextLoader loader() {
        return [this](QString eventID, QString, CancellationToken cancellation) {
            auto call = std::make_shared<Call>();
            call->eventID = std::move(eventID);
            call->cancellation = cancellation;
            // Recorded before waiting begins, so the test finds the call as soon as the card has
            // started the load.
            calls.push_back(call);
            return wait(call);
        };
    }
    // Static, with the call taken by value: the suspended coroutine then holds its own share of
    // the call and needs nothing else from this object.
    static QCoro::Task<std::optional<EventDetailCalendarContext>> wait(std::shared_ptr<Call> call) {
        OneShotCompletion::Awaiter opened{call->gate};  // a named awaiter: g++ 12 frees a temporary one twice
        co_await opened;
        co_return call->answer;
    }
};

// Only the name varies; the account "a@x" and the role "owner" stay the same, so tests can tell
// loads apart by name.
EventDetailCalendarContext namedContext(const char* name) {
    return {QString::fromLatin1(name), QStringLiteral("a@x"), QStringLiteral("owner"), {}, {}};
}

// The card over the app's real store in a temp dir, with the repository
// talking to the fake Google on 127.0.0.1 and the manual clock. The user is
// "a@x" (and "b@y"); events are invited ones on "a@x"'s "work" calendar
// unless a test says otherwise.
class EventDetailPopoverTest : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        // The base fixture comes first, since the card environment draws on the store, clock and
        // accounts it provides.
        MainWindowStoreTest::SetUp();
        window.resize(600, 500);
        window.show();
        actions.setDuplicateEvent([this](Event& e) { calls.push_back("duplicate " + e.title().toStdString()); });
    }
    void TearDown() override {
        // The host goes before the base fixture is torn down, because its card holds pointers into
        // that fixture. A test that has already deleted the host leaves a null pointer here, and
        // deleting null does nothing.
        delete host.data();
        MainWindowStoreTest::TearDown();
    }

    // An event of `calendarID` on the fake and in the store, "a@x" a guest
    // still to answer.
    std::shared_ptr<Event> invitation(const QString& googleID, std::optional<QString> series = std::nullopt,
                                      const std::shared_ptr<Calendar>& calendar = nullptr) {
        // Without a calendar argument the event goes to "work".
        const std::shared_ptr<Calendar> owner = calendar ? calendar : work;
        const Date start = at("2027-04-02T10:00:00+02:00");
        // The fake server gets the same id, times and answers as the local event built below, so a
        // later answer sent by the card has something to change there.
        calendars.putEvent(owner->googleID().toStdString(),
                           {{"id", googleID.toStdString()},
                            {"summary", "Review"},
                            {"eventType", "default"},
                            {"attendees",
                             Json::array({{{"email", "boss@corp.com"}, {"responseStatus", "accepted"},
                                           {"organizer", true}},
                                          {{"email", "a@x"}, {"responseStatus", "needsAction"}}})},
                            {"start", {{"dateTime", test::FakeGoogle::rfc3339(start)}}},
                            {"end", {{"dateTime", test::FakeGoogle::rfc3339(start.addingSeconds(1800))}}}});
        Event::Init init;
        init.id = Event::compoundID(owner->googleID(), googleID);
        init.googleEventID = googleID;
        init.calendarID = owner->googleID();
        init.title = QStringLiteral("Review");
        init.startDate = start;
        init.endDate = start.addingSeconds(1800);
        init.eventType = QStringLiteral("default");
        // A series id makes the event an occurrence of that series; nullopt leaves it a single
        // event. The tests use this to choose whether the card asks for a scope.
        init.recurringEventID = series;
        auto event = std::make_shared<Event>(init);
        event->setOrganizerEmail(QStringLiteral("boss@corp.com"));
        event->setAttendees(
            {EventAttendee("boss@corp.com", std::nullopt, QStringLiteral("Boss"), QStringLiteral("accepted"), true,
                           std::nullopt, std::nullopt, std::nullopt),
             EventAttendee("a@x", std::nullopt, QStringLiteral("Ann"), QStringLiteral("needsAction"), std::nullopt,
                           std::nullopt, std::nullopt, std::nullopt)});
        event->setCalendar(owner);
        mainContext->insert(event);
        mainContext->save();
        // Forgets the requests made so far, so that later counts cover just what the test itself
        // sets off.
        google.server().clearRequests();
        return event;
    }

    // Leaves loadCalendarContext unset, so the card reads its facts from the store; tests that
    // script the loads set it afterwards.
    EventDetailCardEnvironment environment() {
        EventDetailCardEnvironment env;
        env.context = mainContext.get();
        env.container = m_container;
        env.clock = clock;
        env.center = &center;
        env.actions = &actions;
        env.defaults = m_defaults;
        // Reads the list when the card asks, so later changes to the accounts are seen.
        env.accounts = [this] { return accounts->list; };
        env.windowMetrics = [] { return EventDetailWindowMetrics{800, 900}; };
        env.systemDismiss = [this] { calls.push_back("system dismiss"); };
        return env;
    }
    // Leaves the closer unset; present() adds it. The three handlers write to the log, an answer
    // for example as "rsvp tentative thisEvent".
    EventDetailPopover::Inputs inputsFor(const std::shared_ptr<Event>& event) {
        EventDetailPopover::Inputs in;
        in.event = event;
        in.calendarColor = QColor(0x33, 0x66, 0xff);
        in.onEdit = [this] { calls.push_back("edit"); };
        in.onDelete = [this] { calls.push_back("delete"); };
        in.onRSVP = [this](const QString& status, RecurrentScope scope) {
            calls.push_back("rsvp " + status.toStdString() + " " +
                            (scope == RecurrentScope::thisEvent ? "thisEvent" : "allEvents"));
        };
        return in;
    }
    // The card in a shown popover; its closer closes that popover.
    EventDetailPopover* present(EventDetailPopover::Inputs in, EventDetailCardEnvironment env) {
        host = new PopoverHost(&registry, &window);
        // The host stays alive after closing so that tests can still ask isOpen(); in return they
        // or TearDown() must delete it.
        host->setDeleteOnClose(false);
        // The closer belongs to the inputs, so it has to be taken from the host before the card is
        // built.
        in.closer = host->closer();
        auto* card = new EventDetailPopover(std::move(in), std::move(env));
        host->setContent(card);
        host->showFor(QRect(window.mapToGlobal(QPoint(20, 20)), QSize(200, 30)), PopoverEdge::leading);
        return card;
    }
    // The card with the real facts of the store, once they have loaded.
    EventDetailPopover* presentLoaded(const std::shared_ptr<Event>& event) {
        // A separate step from present(), because tests with scripted loads would wait here for an
        // answer they have not given yet.
        auto* card = present(inputsFor(event), environment());
        EXPECT_TRUE(test::spinUntil([card] { return !card->isLoadingCalendarContext(); }));
        return card;
    }
    // Finds a child by its object name and type and gives null when there is none, so a renamed
    // widget shows up as a failing or crashing test rather than a skipped one.
    template <typename T>
    static T* part(QWidget* card, const char* name) {
        return card->findChild<T*>(QString::fromLatin1(name));
    }

    QWidget window;
    PopoverRegistry registry;
    // Turns null when the host is deleted, which lets tests delete it early and lets the log
    // handlers ask whether a popover exists.
    QPointer<PopoverHost> host;
    EventActionHandler actions;
    // The shared log of callbacks. Tests that run several steps clear it in between, so each
    // comparison covers one step.
    std::vector<std::string> calls;
};

// Each case clicks one response pill. A single event must report its answer at once; an occurrence
// must first open a question, keep the answer pending and report nothing until a scope is chosen.
// Cancel and Escape both drop the answer.
TEST_F(EventDetailPopoverTest, ASingleEventAnswersAtOnceAndASeriesAsksForTheScopeFirst) {
    struct Case {
        const char* name;
        bool series;
        bool withAnswerHandler;
        const char* pill;
        const char* promptButton;  // null: no question expected
        std::vector<std::string> expected;
    };
    // In the last two cases nothing receives the answer, so the log stays empty; the occurrence
    // must still ask its question and clear the pending answer without a handler.
    const Case cases[] = {
        {"single event, Maybe", false, true, "tentative", nullptr, {"rsvp tentative thisEvent"}},
        {"occurrence, No, whole series", true, true, "declined", "eventDetailRespondAllEvents",
         {"rsvp declined allEvents"}},
        {"occurrence, Yes, this event only", true, true, "accepted", "eventDetailRespondThisEvent",
         {"rsvp accepted thisEvent"}},
        {"occurrence, Cancel", true, true, "accepted", "eventDetailRespondCancel", {}},
        {"occurrence, Escape", true, true, "declined", "Escape", {}},
        {"invitations list (no handler), this event only", true, false, "accepted",
         "eventDetailRespondThisEvent", {}},
        {"invitations list (no handler), single event", false, false, "accepted", nullptr, {}},
    };
    int index = 0;
    for (const Case& c : cases) {
        calls.clear();
        // A new id for each case ("ev0", "ev1" and so on) keeps the events apart in the store they
        // share.
        const QString id = QStringLiteral("ev%1").arg(index++);
        auto event = invitation(id, c.series ? std::optional<QString>(QStringLiteral("w1")) : std::nullopt);
        auto in = inputsFor(event);
        if (!c.withAnswerHandler) in.onRSVP = nullptr;
        EventDetailPopover* card = present(in, environment());
        ASSERT_TRUE(test::spinUntil([card] { return !card->isLoadingCalendarContext(); })) << c.name;

        // The pill's object name ends in the status it sends, so "tentative" leads to
        // "eventDetailResponse-tentative".
        auto* pill = part<EventDetailResponsePill>(card, (std::string("eventDetailResponse-") + c.pill).c_str());
        ASSERT_TRUE(pill && pill->isVisible()) << c.name;
        pill->click();
        if (!c.promptButton) {
            // No question means that the click has already been dealt with; the log is compared at
            // the end of the case.
            EXPECT_FALSE(card->respondPrompt()) << c.name;
        } else {
            QMessageBox* prompt = card->respondPrompt();
            ASSERT_TRUE(prompt) << c.name;
            EXPECT_TRUE(prompt->isVisible()) << c.name;
            EXPECT_EQ(prompt->windowTitle(), "Respond to recurring event");
            QStringList buttons;
            for (QAbstractButton* b : prompt->buttons()) buttons.append(b->text());
            EXPECT_EQ(buttons.size(), 3) << c.name;
            EXPECT_TRUE(buttons.contains("This event only") && buttons.contains("All events in the series") &&
                        buttons.contains("Cancel"))
                << c.name;
            EXPECT_EQ(card->pendingRSVP(), QString::fromLatin1(c.pill)) << c.name;
            EXPECT_TRUE(calls.empty()) << c.name << ": nothing is sent before the choice";
            EXPECT_TRUE(host->isOpen()) << c.name << ": the question keeps the card open";
            // Escape is a key press, not a button in the box, so it is sent to the question
            // itself.
            if (std::string(c.promptButton) == "Escape")
                QTest::keyClick(prompt, Qt::Key_Escape);
            else
                part<QPushButton>(prompt, c.promptButton)->click();
            // Lets the question finish closing before the card is asked whether it is gone.
            QApplication::processEvents();
            EXPECT_FALSE(card->respondPrompt()) << c.name;
            EXPECT_TRUE(host->isOpen()) << c.name << ": answering or not leaves closing to the presenter";
        }
        // Checked for all cases: whichever way the click ended, no answer may stay pending.
        EXPECT_EQ(card->pendingRSVP(), std::nullopt) << c.name;
        EXPECT_EQ(calls, c.expected) << c.name;
        // Removes the popover and its card, so that the next case starts with its own host.
        delete host.data();
    }
}

TEST_F(EventDetailPopoverTest, TheRowsMayTakeTheBudgetLessHeaderFooterAndPaddingButNeverUnder120) {
    struct Case {
        const char* name;
        std::optional<EventDetailWindowMetrics> window;
        double header, footer;
        double budget, rows;
    };
    // The first case leaves 752 - 60 - 80 - 32 = 580 for the rows, where 32 is the padding. With a
    // header of 700 the same sum is -60 and the minimum of 120 applies. The window of 200 gets a
    // budget of 240, which leaves 68 and so 120 again. A missing window and a window without a
    // screen give the same budget as the first case.
    const Case cases[] = {
        {"900 screen, 800 window", EventDetailWindowMetrics{800, 900}, 60, 80, 752, 580},
        {"a very tall header", EventDetailWindowMetrics{800, 900}, 700, 80, 752, 120},
        {"a 200-point window", EventDetailWindowMetrics{200, 900}, 60, 80, 240, 120},
        {"no window", std::nullopt, 60, 80, 752, 580},
        {"a window without a screen", EventDetailWindowMetrics{1000, std::nullopt}, 60, 80, 752, 580},
    };
    for (const Case& c : cases) {
        const double budget = eventDetailHeightBudget(c.window);
        EXPECT_EQ(budget, c.budget) << c.name;
        EXPECT_EQ(eventDetailScrollAreaMaximum(budget, c.header, c.footer), c.rows) << c.name;
    }

    // The card measures its own header and footer against its window.
    auto event = storeEvent("long", "work", QStringLiteral("Quarterly planning review ").repeated(12),
                            at("2027-04-02T10:00:00+02:00"), at("2027-04-02T11:00:00+02:00"));
    auto env = environment();
    // A window of 300 gives a budget of 252, as the card must report below.
    env.windowMetrics = [] { return EventDetailWindowMetrics{300, 900}; };
    EventDetailPopover* card = present(inputsFor(event), env);
    QApplication::processEvents();
    const int header = part<QWidget>(card, "eventDetailHeader")->height();
    // Two extra pixels are allowed on top of three line heights, so small differences in label
    // size do not fail the check.
    EXPECT_LE(part<QLabel>(card, "eventDetailTitle")->height(),
              3 * QFontMetrics(part<QLabel>(card, "eventDetailTitle")->font()).lineSpacing() + 2)
        << "the title is clamped to three lines";
    EXPECT_EQ(card->maximumContentHeight(), 252);
    // Works out the expected height from the card's own header and footer, since their real sizes
    // depend on the font, and applies the same padding of 32 and minimum of 120 as above.
    EXPECT_EQ(card->scrollAreaMaximumHeight(),
              std::max(120.0, 252.0 - header - card->footer()->sizeHint().height() - 32));
    EXPECT_LE(card->scrollArea()->height(), card->scrollAreaMaximumHeight());
    EXPECT_EQ(card->width(), 320);
}

TEST_F(EventDetailPopoverTest, EditIsOfferedOnlyWithEditRightsWhileDeleteAndMoreAlwaysAre) {
    auto readOnly = insertCalendar(QStringLiteral("holidays"), QStringLiteral("a@x"), QStringLiteral("Holidays"));
    // The role "reader" is what makes this calendar read-only; the account is still the user's
    // own.
    readOnly->setAccessRole(QStringLiteral("reader"));
    mainContext->save();
    struct Case {
        const char* name;
        std::shared_ptr<Event> event;
        bool edit;
    };
    const Case cases[] = {
        {"own calendar", storeEvent("mine", "work", "Planning", at("2027-04-02T10:00:00+02:00"),
                                    at("2027-04-02T11:00:00+02:00")),
         true},
        {"a calendar the user may only read",
         storeEvent("public", "holidays", "Easter Monday", at("2027-04-05T00:00:00+02:00"),
                    at("2027-04-06T00:00:00+02:00"), true),
         false},
    };
    for (const Case& c : cases) {
        EventDetailPopover* card = presentLoaded(c.event);
        // The facts must have arrived first; otherwise a hidden Edit button could just mean that
        // the role was not known yet.
        ASSERT_TRUE(card->calendarContext()) << c.name;
        EXPECT_EQ(part<QToolButton>(card, "eventDetailEdit")->isVisible(), c.edit) << c.name;
        EXPECT_TRUE(part<QToolButton>(card, "eventDetailDelete")->isVisible()) << c.name;
        EXPECT_TRUE(part<QToolButton>(card, "eventDetailMore")->isVisible()) << c.name;
        EXPECT_FALSE(part<QWidget>(card, "eventDetailResponseRow")->isVisible()) << c.name << ": no guest";
        delete host.data();
    }
}

// Covers the copy button from click to reset, then an event whose id is local and so has no link
// to copy.
TEST_F(EventDetailPopoverTest, CopyLinkShowsACheckForOneAndAHalfSecondsAndIsAbsentForALocalID) {
    auto event = storeEvent("g1", "work", "Standup", at("2027-04-02T10:00:00+02:00"),
                            at("2027-04-02T10:30:00+02:00"));
    EventDetailPopover* card = presentLoaded(event);
    auto* copy = part<QToolButton>(card, "eventDetailCopyLink");
    ASSERT_TRUE(copy->isVisible());
    EXPECT_EQ(copy->property("symbol").toString(), "link");
    copy->click();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("https://calendar.google.com/calendar/event?eid=")) << copied.toStdString();
    // The account "a@x" appears with its @ percent-encoded as %40, so the link names the account
    // it is meant to open in.
    EXPECT_TRUE(copied.endsWith("&authuser=a%40x")) << copied.toStdString();
    EXPECT_TRUE(card->linkCopied());
    EXPECT_EQ(copy->property("symbol").toString(), "checkmark");
    // Tests both sides of the limit: after 1499 ms the check mark is still there, and one more
    // millisecond makes 1500 and brings the link symbol back.
    clock->advance(1499ms);
    EXPECT_TRUE(card->linkCopied());
    clock->advance(1ms);
    EXPECT_FALSE(card->linkCopied());
    EXPECT_EQ(copy->property("symbol").toString(), "link");
    EXPECT_TRUE(host->isOpen()) << "copying leaves the card open";
    delete host.data();

    auto local = storeEvent("orvu-temp-1234", "work", "Draft", at("2027-04-02T12:00:00+02:00"),
                            at("2027-04-02T12:30:00+02:00"));
    // A known text on the clipboard shows whether the next copy writes anything.
    QGuiApplication::clipboard()->setText("before");
    card = presentLoaded(local);
    EXPECT_FALSE(part<QToolButton>(card, "eventDetailCopyLink")->isVisible());
    // The button is hidden, so the method is called directly: it must refuse by itself and not
    // rely on the button being out of reach.
    card->copyEventLink();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    EXPECT_FALSE(card->linkCopied());
}

TEST_F(EventDetailPopoverTest, TheFactsLoadWhileShownAndOnlyTheNewestLoadOfQuickStoreChangesApplies) {
    auto event = storeEvent("g1", "work", "Standup", at("2027-04-02T10:00:00+02:00"),
                            at("2027-04-02T10:30:00+02:00"));
    ScriptedLoads loads;
    auto env = environment();
    env.loadCalendarContext = loads.loader();
    auto in = inputsFor(event);
    // Sets up the popover by hand instead of through present(), because the test needs to look
    // between building the card and showing it.
    host = new PopoverHost(&registry, &window);
    host->setDeleteOnClose(false);
    in.closer = host->closer();
    auto* card = new EventDetailPopover(in, env);
    EXPECT_TRUE(loads.calls.empty()) << "nothing loads before the card is shown";
    host->setContent(card);
    host->showFor(QRect(window.mapToGlobal(QPoint(20, 20)), QSize(200, 30)), PopoverEdge::leading);
    // Showing the card starts the load within the same call, so no events have to be processed
    // first.
    ASSERT_EQ(loads.calls.size(), 1u);
    EXPECT_EQ(loads.calls[0]->eventID, event->id());
    // Opening the gate resumes the waiting load, and the card has taken in the facts by the time
    // this returns.
    loads.calls[0]->finish(namedContext("First"));
    ASSERT_TRUE(card->calendarContext());
    EXPECT_EQ(part<QLabel>(card, "eventDetailCalendarName")->text(), "First");

    center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    EXPECT_EQ(card->calendarContext(), std::nullopt) << "a store change blanks the facts at once";
    EXPECT_FALSE(part<QWidget>(card, "eventDetailCalendarRow")->isVisible());
    // The second change arrives while the load from the first one is still waiting. Together with
    // the load on showing that makes three, and the middle one must be cancelled in favour of the
    // last.
    center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    ASSERT_EQ(loads.calls.size(), 3u);
    EXPECT_TRUE(loads.calls[1]->cancellation.isCancelled());
    EXPECT_FALSE(loads.calls[2]->cancellation.isCancelled());

    // The loads finish in reverse order on purpose: the older one ends last and would overwrite
    // the newer name if the card simply took whatever came in.
    loads.calls[2]->finish(namedContext("Second"));
    loads.calls[1]->finish(namedContext("Stale"));  // late, and superseded
    ASSERT_TRUE(card->calendarContext());
    EXPECT_EQ(card->calendarContext()->name, "Second");
    EXPECT_EQ(part<QLabel>(card, "eventDetailCalendarName")->text(), "Second");
    // The match ignores outer spaces, case and accents, but needs the whole name: "Seconds" does
    // not match "Second".
    EXPECT_TRUE(card->matchesCalendarName("  sécond "));
    EXPECT_FALSE(card->matchesCalendarName("Seconds"));
}

TEST_F(EventDetailPopoverTest, ClosingMidLoadWritesNothingWhetherTheCardStaysOrGoes) {
    auto event = storeEvent("g1", "work", "Standup", at("2027-04-02T10:00:00+02:00"),
                            at("2027-04-02T10:30:00+02:00"));
    ScriptedLoads loads;
    auto env = environment();
    env.loadCalendarContext = loads.loader();
    EventDetailPopover* card = present(inputsFor(event), env);
    // Attached while the load is still waiting, so it would catch any change caused by the late
    // answer.
    QSignalSpy changes(card, &EventDetailPopover::calendarContextChanged);
    ASSERT_EQ(loads.calls.size(), 1u);
    // Closing cancels the load although the card lives on, since the host is kept after closing.
    host->closeAs(PopoverCloseReason::user);
    EXPECT_TRUE(loads.calls[0]->cancellation.isCancelled());
    // The load still ends with an answer in spite of the cancellation, so it is the card that has
    // to discard it.
    loads.calls[0]->finish(namedContext("Late"));
    EXPECT_EQ(card->calendarContext(), std::nullopt);
    EXPECT_EQ(changes.count(), 0);
    delete host.data();

    // The card deleted while its load runs: the load's end finds nothing.
    card = present(inputsFor(event), env);
    // The same environment is used again, so its loader adds to the same list and the new card's
    // load is the second entry.
    ASSERT_EQ(loads.calls.size(), 2u);
    delete host.data();
    // The test's share of the call keeps it valid after the card is gone, so the gate can still be
    // opened. Getting through this line without a crash is part of the check.
    loads.calls[1]->finish(namedContext("Late"));
    EXPECT_TRUE(loads.calls[1]->cancellation.isCancelled());
}

TEST_F(EventDetailPopoverTest, AGoneEventLeavesEveryActionOfTheCardDoingNothing) {
    auto event = invitation("g1");
    EventDetailPopover* card = presentLoaded(event);
    ASSERT_TRUE(part<QToolButton>(card, "eventDetailDuplicate")->isVisible());
    // The event is removed and saved before the change is announced, so the card finds it gone
    // when it looks again.
    mainContext->remove(event);
    mainContext->save();
    center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    ASSERT_TRUE(test::spinUntil([card] { return !card->isLoadingCalendarContext(); }));

    EXPECT_EQ(card->currentEvent(), nullptr);
    // click() on a button works whether or not it is visible, so the handlers themselves are
    // tested and not just the hiding of the buttons.
    part<QToolButton>(card, "eventDetailDuplicate")->click();
    part<QToolButton>(card, "eventDetailEdit")->click();
    part<QToolButton>(card, "eventDetailDelete")->click();
    card->requestRSVP(QStringLiteral("accepted"));
    card->copyEventLink();
    // The menu has no entries to offer once there is no event to act on.
    EXPECT_TRUE(card->moreMenuEntries().isEmpty());
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(card->linkCopied());
    EXPECT_TRUE(host->isOpen());
}

TEST_F(EventDetailPopoverTest, ActionsThatLeaveTheCardCloseItFirstThroughItsCloserElseTheSystemDismiss) {
    auto event = storeEvent("g1", "work", "Standup", at("2027-04-02T10:00:00+02:00"),
                            at("2027-04-02T10:30:00+02:00"));
    EventDetailPopover* card = presentLoaded(event);
    // Replaces the handler from SetUp() with one that also notes whether the popover is open at
    // that moment, which is how the log proves that closing came first.
    actions.setDuplicateEvent([this](Event& e) {
        calls.push_back(std::string("duplicate ") + e.title().toStdString() + ", popover " +
                        (host && host->isOpen() ? "open" : "closed"));
    });
    part<QToolButton>(card, "eventDetailDuplicate")->click();
    EXPECT_EQ(calls, (std::vector<std::string>{"duplicate Standup, popover closed"}));
    delete host.data();

    // No closer (the card in a dialog of its own): the system dismiss closes it.
    calls.clear();
    // This card is built without a host, and inputsFor() sets no closer, so it has to fall back on
    // the environment's system dismiss. The host pointer is null by now, so the log reads "popover
    // closed" here too.
    EventDetailPopover direct(inputsFor(event), environment());
    direct.duplicateAndClose();
    EXPECT_EQ(calls, (std::vector<std::string>{"system dismiss", "duplicate Standup, popover closed"}));
}

// The card as the controller's content, over the real repository: a click
// shows it, its answers reach Google, its Delete closes then deletes.
class EventDetailCardControllerTest : public EventDetailPopoverTest {
protected:
    void TearDown() override {
        // The controller goes first, since its environment points at the registry, actions and
        // store of the fixtures below. For a test that has reset it to null this does nothing.
        delete controller;
        EventDetailPopoverTest::TearDown();
    }
    void attach(const std::shared_ptr<Event>& event) {
        // The row is the widget the controller is attached to. It is a child of the window, so the
        // window deletes it unless a test does so earlier.
        row = new QWidget(&window);
        row->setGeometry(20, 20, 200, 30);
        row->show();
        EventPopoverController::Environment env;
        env.context = mainContext.get();
        env.defaults = m_defaults;
        env.clock = clock;
        env.center = &center;
        env.actions = &actions;
        env.popovers = &registry;
        // Makes the controller build its content with the same card and environment as the other
        // tests.
        env.content = makeEventDetailCardFactory(environment());
        EventPopoverController::Options opts;
        opts.repository = sharedRepository();
        opts.onEdit = [this](Event& e) { calls.push_back("edit " + e.title().toStdString()); };
        // Notes whether the popover is still shown when the delete callback runs, so the order of
        // closing and deleting can be read from the log.
        opts.onDelete = [this](Event&) {
            calls.push_back(std::string("delete, popover ") + (controller->isPopoverShown() ? "shown" : "closed"));
        };
        opts.onDismiss = [this] { calls.push_back("dismiss"); };
        controller = new EventPopoverController(row, CalendarEventSource::of(*event), env, opts);
    }
    // Clicks as a user would and waits for the facts. Gives null when the click opened nothing or
    // the content is not an event card, so callers check the result first.
    EventDetailPopover* open() {
        controller->handleClick();
        if (!controller->isPopoverShown()) return nullptr;
        auto* card = qobject_cast<EventDetailPopover*>(controller->popover()->content());
        if (card) {
            EXPECT_TRUE(test::spinUntil([card] { return !card->isLoadingCalendarContext(); }));
        }
        return card;
    }
    // The changes still waiting to be sent. A row appears when an answer is given and is gone once
    // the fake has accepted it.
    std::vector<std::shared_ptr<PendingSyncMutation>> rows() {
        return mainContext->fetch<PendingSyncMutation>();
    }
    // Reads the user's answer as the fake Google now holds it; empty text means that "a@x" is not
    // among the guests.
    std::string googleStatus(const std::string& googleID) {
        for (const Json& a : calendars.event("work", googleID)->value("attendees", Json::array()))
            if (a.value("email", "") == "a@x") return a.value("responseStatus", "");
        return "";
    }

    QWidget* row = nullptr;
    EventPopoverController* controller = nullptr;
};

TEST_F(EventDetailCardControllerTest, AnAnswerFromTheCardReachesGoogleOnceWithItsScopeAndClosesTheCard) {
    struct Case {
        const char* name;
        std::optional<QString> series;
        const char* pill;
        const char* promptButton;
        std::optional<QString> remoteEventID;  // what the answer is sent against
        std::string answeredOnGoogle;
    };
    // The series itself has to exist on the fake, because an answer for all events is sent to "w1"
    // and not to the occurrence that was clicked.
    calendars.putEvent("work", {{"id", "w1"},
                                {"summary", "Weekly"},
                                {"recurrence", Json::array({"RRULE:FREQ=WEEKLY"})},
                                {"attendees", Json::array({{{"email", "a@x"}, {"responseStatus", "needsAction"}}})},
                                {"start", {{"dateTime", "2027-04-02T08:00:00Z"}}},
                                {"end", {{"dateTime", "2027-04-02T09:00:00Z"}}}});
    const Case cases[] = {
        {"single event, Maybe", std::nullopt, "tentative", nullptr, std::nullopt, "single"},
        {"occurrence, No for the whole series", QStringLiteral("w1"), "declined", "eventDetailRespondAllEvents",
         QStringLiteral("w1"), "w1"},
    };
    for (const Case& c : cases) {
        calls.clear();
        auto event = invitation(c.series ? QStringLiteral("w1_20270402") : QStringLiteral("single"), c.series);
        attach(event);
        EventDetailPopover* card = open();
        ASSERT_TRUE(card) << c.name;
        part<EventDetailResponsePill>(card, (std::string("eventDetailResponse-") + c.pill).c_str())->click();
        if (c.promptButton) {
            ASSERT_TRUE(card->respondPrompt()) << c.name;
            // While the question is open nothing may be queued, not merely nothing sent.
            EXPECT_TRUE(rows().empty()) << c.name;
            part<QPushButton>(card->respondPrompt(), c.promptButton)->click();
        }
        // Read straight after the click, before any writes are let through, so the queued row can
        // be inspected. It must be the only one.
        const auto queued = rows();
        ASSERT_EQ(queued.size(), 1u) << c.name;
        EXPECT_EQ(queued[0]->operation(), "rsvp") << c.name;
        EXPECT_EQ(queued[0]->payload().responseStatus, QString::fromLatin1(c.pill)) << c.name;
        // Empty for the single event, which is answered under its own id; for the whole series it
        // names "w1" as the target.
        EXPECT_EQ(queued[0]->payload().remoteEventID, c.remoteEventID) << c.name;
        EXPECT_FALSE(controller->isPopoverShown()) << c.name;
        // Just the dismissal is logged: the controller sends the answer through the repository, so
        // the "rsvp" entry of the first fixture does not appear.
        EXPECT_EQ(calls, (std::vector<std::string>{"dismiss"})) << c.name;
        // Lets the queued write reach the fake; the checks after it look at the far end and at the
        // emptied queue.
        settleWrites();
        EXPECT_EQ(google.server()
                      .requests("PATCH", "/calendar/v3/calendars/work/events/" + c.answeredOnGoogle)
                      .size(),
                  1u)
            << c.name;
        EXPECT_EQ(googleStatus(c.answeredOnGoogle), c.pill) << c.name;
        EXPECT_TRUE(rows().empty()) << c.name;
        delete controller;
        // Reset to null so that TearDown() does not delete the controller a second time. The next
        // attach() makes a new one, and a new row with it.
        controller = nullptr;
        delete row;
    }
}

TEST_F(EventDetailCardControllerTest, TheCardsEditAndDeleteGoThroughThePresenterInItsOrder) {
    auto event = storeEvent("g1", "work", "Standup", at("2027-04-02T10:00:00+02:00"),
                            at("2027-04-02T10:30:00+02:00"));
    attach(event);
    EventDetailPopover* card = open();
    ASSERT_TRUE(card);
    part<QToolButton>(card, "eventDetailEdit")->click();
    EXPECT_FALSE(controller->isPopoverShown());
    // Editing starts after a delay measured on the manual clock. One millisecond before it ends
    // the log holds just the dismissal, and the last millisecond adds the edit.
    clock->advance(EventPopoverController::kEditDelay - 1ms);
    EXPECT_EQ(calls, (std::vector<std::string>{"dismiss"}));
    clock->advance(1ms);
    EXPECT_EQ(calls, (std::vector<std::string>{"dismiss", "edit Standup"}));

    calls.clear();
    card = open();
    ASSERT_TRUE(card);
    part<QToolButton>(card, "eventDetailDelete")->click();
    // Delete has no such delay: by the time its callback runs the popover is closed, and the
    // dismissal follows it, while for Edit the dismissal comes first.
    EXPECT_EQ(calls, (std::vector<std::string>{"delete, popover closed", "dismiss"}));
}

}  // namespace
}  // namespace orvu
