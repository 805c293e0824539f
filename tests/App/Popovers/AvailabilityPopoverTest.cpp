/*
 * Checks the availability popover: which addresses it asks about, how it lays out their lanes,
 * which times it suggests and what it says when loading fails. The first fixture gives it a loader
 * that answers from a fixed list and records the question, so lanes and suggestions can be tested
 * without requests. The second puts the real FreeBusyService behind it, talking to a fake Google
 * server on a test clock, to check batching, deadlines and cancelling. In both, showing the
 * popover starts the load, and its results are read once loading ends.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <stdexcept>

#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuGoogleAPI/GoogleRestTestHarness.h"
#include "Support/FakeGoogle/FakeGoogleFreeBusy.h"
#include "orvu_Calendar/Popovers/AvailabilityPopover.h"

namespace orvu {
namespace {

using Availability = FreeBusyService::CalendarAvailability;
using test::FakeGoogleFreeBusy;
using test::Reply;

// Passed as the organizer unless a test gives another; its lane comes first and is labelled "You".
const QString kMe = QStringLiteral("me@example.com");

// The parsed value is dereferenced without a check, so the text must be a valid ISO 8601 time.
Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

EventAttendee guest(const QString& email, std::optional<QString> name = std::nullopt, bool optional = false,
                    bool room = false) {
    return EventAttendee(email, std::nullopt, std::move(name), QStringLiteral("accepted"), false, optional,
                         room, false);
}

// Each slot is a pair of start and end texts. An entry with no slots is a calendar that answered
// and is free, which differs from having no entry at all.
Availability busy(const QString& id, std::vector<std::pair<const char*, const char*>> slots,
                  bool unknown = false) {
    Availability entry{id, {}, unknown};
    for (const auto& [start, end] : slots) entry.busy.emplace_back(at(start), at(end));
    return entry;
}

// The event's zone is UTC; the event is Wednesday 10 March 2027, 10:00 to 11:00.
class AvailabilityPopoverTest : public ::testing::Test {
protected:
    // The locale is an override outside the fixture, so the destructor clears it to keep it from
    // reaching later tests.
    AvailabilityPopoverTest() { setCurrentLocaleForTesting(QStringLiteral("en_GB")); }
    ~AvailabilityPopoverTest() override { setCurrentLocaleForTesting(std::nullopt); }

    // A loader that answers `answer` and records what it was asked.
    AvailabilityPopover::Loader fake(std::vector<Availability> answer) {
        // The parameters are taken by value so that the coroutine has its own copies. The captured
        // answer lives in the closure, so the loader must outlive the task it returns.
        return [this, answer](QString account, QStringList ids, Date from, Date to,
                              CancellationToken) -> QCoro::Task<std::vector<Availability>> {
            m_asked.push_back({account, ids, from, to});
            co_return answer;
        };
    }

    // Returns a popover whose load has already ended, with lanes or with an error. Its callbacks
    // point into the fixture, so it must not outlive the test.
    std::unique_ptr<AvailabilityPopover> load(QList<EventAttendee> guests, AvailabilityPopover::Loader loader,
                                              const char* start = "2027-03-10T10:00:00Z",
                                              const char* end = "2027-03-10T11:00:00Z",
                                              QString organizer = kMe) {
        AvailabilityPopover::Inputs inputs{std::move(guests), organizer, at(start), at(end), TimeZone::utc()};
        inputs.loader = std::move(loader);
        inputs.onPick = [this](Date s, Date e) { m_picked.emplace_back(s, e); };
        inputs.timeMode = TimeDisplayMode::twentyFourHour;
        auto popover = std::make_unique<AvailabilityPopover>(std::move(inputs));
        popover->show();
        // A function that returns a value can't use ASSERT_TRUE, so a load that doesn't end is
        // recorded as a failure and the popover is still returned.
        EXPECT_TRUE(test::spinUntil([&] { return !popover->isLoading(); }));
        return popover;
    }

    struct Asked {
        QString account;
        QStringList ids;
        Date from;
        Date to;
    };
    std::vector<Asked> m_asked;
    std::vector<std::pair<Date, Date>> m_picked;
};

TEST_F(AvailabilityPopoverTest, LanesNameEachAddressOnceWithYouFirstAndRoomsTakeNoPaletteSlot) {
    // Addresses are compared without regard to case. The organizer and ten guests make eleven
    // entries; "ME@" repeats the organizer and "ANA@" repeats Ana, so nine lanes remain, and the
    // first spelling and name are the ones kept.
    QList<EventAttendee> guests{
        guest("ME@example.com", QStringLiteral("Me again")), guest("ana@example.com", QStringLiteral("Ana")),
        guest("ANA@example.com", QStringLiteral("Ana twice")),
        guest("room@resource.calendar.google.com", QStringLiteral("Boardroom"), false, true)};
    for (int i = 2; i <= 7; ++i) guests.append(guest(QStringLiteral("g%1@example.com").arg(i)));
    auto popover = load(guests, fake({}));
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0].ids, (QStringList{kMe, "ana@example.com", "room@resource.calendar.google.com",
                                           "g2@example.com", "g3@example.com", "g4@example.com",
                                           "g5@example.com", "g6@example.com", "g7@example.com"}));
    // The question covers 08:00 to 19:00 on the event's day, not just the hour of the event, so
    // that other times can be suggested.
    EXPECT_EQ(m_asked[0].from, at("2027-03-10T08:00:00Z"));
    EXPECT_EQ(m_asked[0].to, at("2027-03-10T19:00:00Z"));
    const auto& lanes = popover->lanes();
    ASSERT_EQ(lanes.size(), 9u);
    EXPECT_EQ(lanes[0].label, "You");
    EXPECT_EQ(lanes[0].color, popover->theme().palette.accent);
    EXPECT_EQ(lanes[1].label, "Ana");
    EXPECT_EQ(lanes[2].label, "Boardroom");
    EXPECT_TRUE(lanes[2].isResource);
    EXPECT_EQ(lanes[2].color, AvailabilityPopover::roomColor());
    const auto& palette = AvailabilityPopover::lanePalette();
    EXPECT_EQ(lanes[1].color, palette[0]);
    EXPECT_EQ(lanes[3].color, palette[1]);  // the room used no colour
    EXPECT_EQ(lanes[3].label, "g2@example.com");
    // Ana has colour 0 and g2 to g6 have 1 to 5, so g7 in the last lane starts the palette again.
    EXPECT_EQ(lanes[7].color, palette[5]);
    EXPECT_EQ(lanes[8].color, palette[0]);  // the seventh guest is blue again
}

TEST_F(AvailabilityPopoverTest, AnOptionalGuestNeverRemovesASlotAndIsNamedInTheSummary) {
    const QList<EventAttendee> guests{guest("ana@example.com", QStringLiteral("Ana")),
                                      guest("bo@example.com", QStringLiteral("Bo"), true)};
    auto popover =
        load(guests,
             fake({busy(kMe, {{"2027-03-10T08:00:00Z", "2027-03-10T09:00:00Z"}}), busy("ana@example.com", {}),
                   busy("bo@example.com", {{"2027-03-10T08:00:00Z", "2027-03-10T19:00:00Z"}})}));
    ASSERT_EQ(popover->suggestions().size(), 5u);
    for (const auto& suggestion : popover->suggestions()) {
        // The organizer is busy from 08:00 to 09:00, so nothing may start before 09:00. Bo is busy
        // for the whole window: if he counted as required there would be no suggestion, and as an
        // optional guest he is listed as a conflict on each one.
        EXPECT_GE(suggestion.start, at("2027-03-10T09:00:00Z"));
        EXPECT_EQ(suggestion.conflictingParticipantIDs, QStringList{"bo@example.com"});
    }
    EXPECT_EQ(popover->conflictLine(), "optional guests busy: Bo");
    ASSERT_FALSE(popover->suggestionChips().isEmpty());
    EXPECT_EQ(popover->suggestionChips()[0]->toolTip(), "optional guests busy: Bo");
    // The chips stand in the order of the suggestions, so clicking the first must pass on the
    // first suggestion's start and end.
    QTest::mouseClick(popover->suggestionChips()[0], Qt::LeftButton);
    ASSERT_EQ(m_picked.size(), 1u);
    EXPECT_EQ(m_picked[0].first, popover->suggestions()[0].start);
    EXPECT_EQ(m_picked[0].second, popover->suggestions()[0].end);
}

TEST_F(AvailabilityPopoverTest, ATenMinuteEventIsSearchedAsFifteen) {
    auto popover = load({}, fake({busy(kMe, {})}), "2027-03-10T10:00:00Z", "2027-03-10T10:10:00Z");
    // Without this check an empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(popover->suggestions().empty());
    for (const auto& suggestion : popover->suggestions())
        EXPECT_EQ(suggestion.end.secondsSince(suggestion.start), 900);
}

TEST_F(AvailabilityPopoverTest, AnUnansweredIdentifierIsUnknownAndShowsTheLegend) {
    // The answer has an entry for the organizer only. Ana was asked about and got none, so her
    // lane must be unknown and not free.
    auto popover = load({guest("ana@example.com")},
                        fake({busy(kMe, {{"2027-03-10T06:00:00Z", "2027-03-10T07:00:00Z"},
                                         {"2027-03-10T20:00:00Z", "2027-03-10T21:00:00Z"}})}));
    ASSERT_EQ(popover->lanes().size(), 2u);
    EXPECT_FALSE(popover->lanes()[0].isUnknown);
    EXPECT_TRUE(popover->lanes()[1].isUnknown);
    EXPECT_TRUE(popover->showsLegend());
    EXPECT_TRUE(popover->findChild<QLabel*>("availability-legend"));
    // Busy time outside the window is a 2-point mark at the nearer edge.
    const double track = 300;
    const auto& early = popover->lanes()[0].busy[0];
    const auto& late = popover->lanes()[0].busy[1];
    // The window starts at 08:00 and ends at 19:00. The slot from 06:00 to 07:00 is held at the
    // left edge, and the one from 20:00 to 21:00 ends at the right edge of the 300 track, so it
    // starts at 298.
    EXPECT_EQ(popover->blockGeometry(early.start, early.end, track), (std::pair<double, double>{0, 2}));
    EXPECT_EQ(popover->blockGeometry(late.start, late.end, track), (std::pair<double, double>{298, 2}));
}

TEST_F(AvailabilityPopoverTest, FailuresShowTheirMessage) {
    // The guest's address and the organizer are both empty, so no address is left to ask about and
    // the loader must not be called.
    auto none = load({guest("")}, fake({}), "2027-03-10T10:00:00Z", "2027-03-10T11:00:00Z", QString());
    EXPECT_EQ(none->errorMessage().value_or(QString()), "Add a guest to see availability.");
    EXPECT_TRUE(m_asked.empty());

    auto throwing = load(
        {guest("ana@example.com")},
        [](QString, QStringList, Date, Date, CancellationToken) -> QCoro::Task<std::vector<Availability>> {
            // The co_return after this line is never reached, but it makes the lambda a coroutine.
            // The exception is therefore kept in the task and appears where the task is awaited,
            // instead of leaving the call itself.
            throw std::runtime_error("Directory offline");
            co_return std::vector<Availability>{};
        });
    // The error's own text stays in the log.
    const QString shown = "Couldn't fetch availability. Something went wrong. Try again.";
    EXPECT_EQ(throwing->errorMessage().value_or(QString()), shown);
    EXPECT_TRUE(throwing->findChild<QLabel*>("availability-error")->text().contains(shown));
}

// The same popover over the fake free/busy route.
class AvailabilityPopoverGoogleTest : public test::GoogleRestTest {
protected:
    // The limiter runs on the fixture's clock, so any wait it imposes passes only when a test
    // advances that clock.
    AvailabilityPopoverGoogleTest()
        : m_freeBusy(m_google), m_limiter(std::make_shared<GoogleCalendarAccountRateLimiter>(m_clock)) {
        setCurrentLocaleForTesting(QStringLiteral("en_GB"));
    }
    ~AvailabilityPopoverGoogleTest() override { setCurrentLocaleForTesting(std::nullopt); }

    // The popover is returned unshown, so the load begins when the test calls show. The service
    // uses the fixture's clock and the fake server's origin, which keeps its deadlines under the
    // test's control.
    std::unique_ptr<AvailabilityPopover> popover(QList<EventAttendee> guests) {
        auto service = std::make_shared<FreeBusyService>(
            m_tokens, m_transport, GoogleRequestTimeoutPolicy::foreground,
            GoogleRestRequester::Environment{m_clock, m_limiter, m_google.origin(), true});
        AvailabilityPopover::Inputs inputs{std::move(guests), kMe, at("2027-03-10T10:00:00Z"),
                                           at("2027-03-10T11:00:00Z"), TimeZone::utc()};
        inputs.loader = AvailabilityPopover::freeBusyLoader(service);
        return std::make_unique<AvailabilityPopover>(std::move(inputs));
    }

    // Drives the popover's load, moving the clock only while nothing travels.
    void drive(AvailabilityPopover& p, test::HeldRequests held = test::HeldRequests::Answered) {
        // Each round waits until the load ends or no request is in flight, then moves the clock to
        // the next deadline. A hung request stays in flight, so with MayHang it is enough that the
        // server has received every request the transport started. Advancing earlier could time
        // out a request that was about to be answered.
        while (p.isLoading()) {
            ASSERT_TRUE(test::spinUntil([&] {
                if (!p.isLoading() || m_transport->inFlight() == 0) return true;
                return held == test::HeldRequests::MayHang &&
                       m_google.server().requests().size() >= m_transport->started();
            }));
            // The load may have ended during the wait above, and then the clock must stay where it
            // is.
            if (p.isLoading()) {
                // With no deadline left, nothing could end the load, so this fails instead of
                // looping forever.
                ASSERT_TRUE(m_clock->advanceToNextDeadline()) << "the load waits on nothing";
            }
        }
    }

    FakeGoogleFreeBusy m_freeBusy;
    std::shared_ptr<GoogleCalendarAccountRateLimiter> m_limiter;
};

TEST_F(AvailabilityPopoverGoogleTest, SixtyGuestsGoInBatchesOfFiftyAndAHiddenCalendarIsGrey) {
    QList<EventAttendee> guests;
    for (int i = 0; i < 60; ++i)
        guests.append(guest(QStringLiteral("g%1@example.com").arg(i, 2, 10, QChar('0'))));
    // One calendar's failure must stay with its own lane: g07 turns unknown while the load as a
    // whole reports no error.
    m_freeBusy.failCalendar("g07@example.com", "notFound");
    m_freeBusy.addBusy("g03@example.com", "2027-03-10T09:00:00Z", "2027-03-10T10:00:00Z");
    auto p = popover(guests);
    p->show();
    drive(*p);
    ASSERT_FALSE(p->errorMessage()) << p->errorMessage()->toStdString();
    const auto lists = m_freeBusy.requestedCalendarLists();
    // The organizer is asked about too, so 61 addresses split into 50 and 11.
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].size(), 50u);
    EXPECT_EQ(lists[1].size(), 11u);
    ASSERT_EQ(p->lanes().size(), 61u);
    EXPECT_TRUE(p->lanes()[8].isUnknown);  // g07, after "You"
    // Lane 0 is the organizer, so guest number n has lane n + 1, and the busy hour of g03 is in
    // lane 4.
    EXPECT_FALSE(p->lanes()[4].isUnknown);
    EXPECT_EQ(p->lanes()[4].busy.size(), 1u);
    EXPECT_TRUE(p->showsLegend());
}

TEST_F(AvailabilityPopoverGoogleTest, AHungRequestEndsAtTheForegroundDeadlines) {
    // Three replies are queued because the service tries again after a timeout, and each try must
    // hang for the overall deadline to end the load.
    m_google.server()
        .route("POST", FakeGoogleFreeBusy::kPath)
        .enqueue({Reply::hang(), Reply::hang(), Reply::hang()});
    auto p = popover({guest("ana@example.com")});
    const auto start = m_clock->monotonicNow();
    p->show();
    drive(*p, test::HeldRequests::MayHang);
    ASSERT_TRUE(p->errorMessage());
    EXPECT_EQ(*p->errorMessage(),
              "Couldn't fetch availability. Google didn't answer in time. Try again in a moment.");
    // The time is read from the test clock, so the 45 seconds need no real waiting.
    EXPECT_NEAR(test::elapsedSeconds(*m_clock, start), 45, 0.001);
    EXPECT_EQ(m_google.server().requests().size(), 3u);  // 20 s, 20 s, and the 5 s left
}

TEST_F(AvailabilityPopoverGoogleTest, ClosingCancelsTheRequest) {
    m_google.server().route("POST", FakeGoogleFreeBusy::kPath).enqueue(Reply::hang());
    auto p = popover({guest("ana@example.com")});
    p->show();
    // The request must have reached the server before the popover is hidden, or there would be no
    // open connection to see closed.
    ASSERT_TRUE(test::spinUntil([&] { return m_google.server().requests().size() == 1; }));
    p->hide();
    EXPECT_TRUE(m_google.server().waitForClientClosed(1));
    // The connection closing and the transport letting go of the request are separate events, so
    // both are awaited. drive can't be used here, since it loops until isLoading is false and a
    // cancelled load leaves it true.
    EXPECT_TRUE(test::spinUntil([&] { return m_transport->inFlight() == 0; }));
    EXPECT_TRUE(p->isLoading());  // a cancelled load writes nothing
    EXPECT_FALSE(p->errorMessage());
}

}  // namespace
}  // namespace orvu
