/*
 * Drives the availability sheet through its buttons and setters and checks the text, errors and
 * visible parts it ends up with. The searches run the real AvailabilityFinder, fed either by a
 * free/busy service over a fake Google transport or by events held in memory; one test wraps such
 * a search to make it fail on demand. Time comes from the base fixture's manual clock, so a polish
 * or the "Copied!" label ends only when a test moves that clock. The generate helper presses the
 * button, lets travelling requests land, and steps the clock until loading ends. Zone and locale
 * are pinned because the expected texts contain formatted days and hours.
 */
#include <gtest/gtest.h>

#include <QtCore/QDate>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <stdexcept>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuGoogleAPI/GoogleRestTestHarness.h"
#include "Support/FakeGoogle/FakeGoogleFreeBusy.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/MainWindow/OverlayDialogs.h"
#include "orvu_Calendar/Popovers/AvailabilitySheet.h"
#include "orvu_Calendar/Services/AvailabilityFinder.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using Slots = std::vector<AvailabilitySheet::TimeSlot>;
using Choice = AvailabilityFinder::CalendarChoice;
using namespace std::chrono_literals;

// This wording is an ordinary result: it appears in the result box and in rawText(), while
// errorMessage() stays empty.
const QString kNoSlots = QStringLiteral("No free slots found in the selected range.");
// Serves both as a connected account and as the owner of calendars; the cases for missing and
// removed accounts break one side of that pairing.
const QString kAda = QStringLiteral("ada@example.com");

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

QDate shownDay(QDateEdit* edit) {
    return edit->date();
}

// The user's calendar is UTC; "now" is Wednesday 10 March 2027, 08:00.
class AvailabilitySheetTest : public test::GoogleRestTest {
protected:
    // The fake and the limiter are built from m_google and m_clock, which the base fixture has
    // already constructed. The clock is set here, before any test builds a sheet, because a sheet
    // takes its opening range from it.
    AvailabilitySheetTest()
        : m_freeBusy(m_google), m_limiter(std::make_shared<GoogleCalendarAccountRateLimiter>(m_clock)) {
        TimeZone::setCurrentForTesting(TimeZone::utc());
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
        m_clock->setNow(at("2027-03-10T08:00:00Z"));
    }
    // Also clears the Warsaw zone that the demo-mode test sets over UTC.
    ~AvailabilitySheetTest() override {
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }

    // The finder over the fake for these calendars and accounts.
    AvailabilitySheet::Search googleSearch(std::vector<Choice> calendars, QStringList accounts) {
        // Requests and the limiter both run on the manual clock, so any pacing delay ends only
        // when the clock is moved; generate() does that.
        auto service = std::make_shared<FreeBusyService>(
            m_tokens, m_transport, GoogleRequestTimeoutPolicy::foreground,
            GoogleRestRequester::Environment{m_clock, m_limiter, m_google.origin(), true});
        // The connected accounts are passed apart from the calendars, so a test can name a
        // calendar whose owner is not connected.
        AvailabilityFinder::Environment env{std::move(accounts), service, m_clock};
        // The lambda owns the calendars and the environment, including the shared service, so the
        // search stays usable after this function returns.
        return [calendars = std::move(calendars), env](Date from, Date to, int ws, int we, int minimum) {
            return AvailabilityFinder::findFreeSlots(calendars, env, from, to, ws, we, minimum);
        };
    }

    // The finder's demo path over these stored events of "team@group".
    AvailabilitySheet::Search demoSearch(std::vector<std::pair<const char*, const char*>> events) {
        // An empty account list and a null service are enough here, because the last field sends
        // the finder to localEvents.
        AvailabilityFinder::Environment env{{}, nullptr, m_clock, true};
        // The events are captured as pointers to text, which is sound for string literals as they
        // live for the whole program. They become dates only when the search runs. The requested
        // range is ignored: clipping to days and working hours is left to the finder.
        env.localEvents = [events](Date, Date) -> QCoro::Task<std::vector<AvailabilityFinder::LocalEvent>> {
            std::vector<AvailabilityFinder::LocalEvent> stored;
            for (const auto& [start, end] : events) stored.push_back({"team@group", at(start), at(end)});
            co_return stored;
        };
        return [env](Date from, Date to, int ws, int we, int minimum) {
            return AvailabilityFinder::findFreeSlots({Choice{"team@group", "Team", ""}}, env, from, to, ws,
                                                     we, minimum);
        };
    }

    // The demo path over stored events whose read fails with the store's own words.
    AvailabilitySheet::Search unreadableStoreSearch() {
        AvailabilityFinder::Environment env{{}, nullptr, m_clock, true};
        env.localEvents = [](Date, Date) -> QCoro::Task<std::vector<AvailabilityFinder::LocalEvent>> {
            // A plain runtime_error, not an AvailabilityFinder::Failure. The sheet shows a
            // Failure's text as it is, but answers this one with a general message, so the path in
            // it must not reach the error row.
            throw std::runtime_error("database disk image is malformed: /home/ada/.local/share/orvu/store");
            // Never reached, but the co_return makes this lambda a coroutine. The exception is
            // therefore kept in the task and surfaces where the task is awaited, not at the call.
            co_return {};
        };
        return [env](Date from, Date to, int ws, int we, int minimum) {
            return AvailabilityFinder::findFreeSlots({Choice{"team@group", "Team", ""}}, env, from, to, ws,
                                                     we, minimum);
        };
    }

    std::unique_ptr<AvailabilitySheet> sheet(AvailabilitySheet::Search search,
                                             AvailabilitySheet::Rewrite rewrite = {}) {
        // The fields are filled by position, so this list must follow the order in which
        // Dependencies declares them.
        AvailabilitySheet::Dependencies dependencies{std::move(search), m_clock, [this] { ++m_closes; },
                                                     GregorianCalendar::current(), std::move(rewrite)};
        // The texts below read in the 24-hour form.
        dependencies.timeMode = [] { return TimeDisplayMode::twentyFourHour; };
        return std::make_unique<AvailabilitySheet>(std::move(dependencies));
    }

    // Presses "Generate availability" and drives the search to its end,
    // moving the clock only while no request travels.
    void generate(AvailabilitySheet& sheet) {
        QTest::mouseClick(sheet.generateButton(), Qt::LeftButton);
        // Each pass first waits until the search has ended or nothing is in flight. If it is still
        // loading with nothing in flight, it must be waiting on a timer, so the clock jumps to the
        // next deadline and the loop goes round again.
        while (sheet.isLoading()) {
            ASSERT_TRUE(test::spinUntil([&] { return !sheet.isLoading() || m_transport->inFlight() == 0; }));
            if (sheet.isLoading()) {
                // False means there is no deadline to reach. Failing here keeps a stuck search
                // from looping for ever.
                ASSERT_TRUE(m_clock->advanceToNextDeadline()) << "the search waits on nothing";
            }
        }
    }

    // Tests script the fake's answers through this: addBusy for a busy block, failCalendar for a
    // refusal.
    test::FakeGoogleFreeBusy m_freeBusy;
    std::shared_ptr<GoogleCalendarAccountRateLimiter> m_limiter;
    int m_closes = 0;
};

TEST_F(AvailabilitySheetTest, OpensOnTodayToFiveDaysLaterNineToFiveAndThirtyMinutes) {
    auto s = sheet(demoSearch({}));
    // The range keeps the clock's time of day, 08:00, rather than midnight; the date editors show
    // only the day.
    EXPECT_EQ(s->startDate(), at("2027-03-10T08:00:00Z"));
    EXPECT_EQ(s->endDate(), at("2027-03-15T08:00:00Z"));
    // The editors are told apart by their order among the sheet's children, so the start editor
    // has to come before the end editor.
    EXPECT_EQ(shownDay(s->findChildren<QDateEdit*>().at(0)), QDate(2027, 3, 10));
    EXPECT_EQ(shownDay(s->findChildren<QDateEdit*>().at(1)), QDate(2027, 3, 15));
    EXPECT_EQ(s->workStart(), 9);
    EXPECT_EQ(s->workEnd(), 17);
    EXPECT_EQ(s->minimumSlotMinutes(), 30);
    // The sheet is never shown in this test, so isVisible() would be false for every part.
    // isVisibleTo() asks whether the part would show if the sheet did.
    EXPECT_FALSE(s->resultBox()->isVisibleTo(s.get()));
    EXPECT_FALSE(s->polishButton()->isVisibleTo(s.get()));
    EXPECT_EQ(s->generateButton()->objectName(), "availability-generate");
}

TEST_F(AvailabilitySheetTest, InDemoModeTheRangeIsTheFirstToTheSixthOfApril) {
    // Replaces the fixture's UTC before the sheet is built, since the sheet turns the clock's
    // instant into a local day.
    TimeZone::setCurrentForTesting(TimeZone::named("Europe/Warsaw"));
    // Built by hand because sheet() would pass m_clock itself, which stands at 10 March. The April
    // dates come from the demo clock wrapped around it.
    AvailabilitySheet s(AvailabilitySheet::Dependencies{
        demoSearch({}), DemoMode::makeClock(m_clock, true), {}, GregorianCalendar::current()});
    EXPECT_EQ(shownDay(s.findChildren<QDateEdit*>().at(0)), QDate(2027, 4, 1));
    EXPECT_EQ(shownDay(s.findChildren<QDateEdit*>().at(1)), QDate(2027, 4, 6));
}

TEST_F(AvailabilitySheetTest, RangesWithoutWorkingTimeSayNoFreeSlotsAndTheMinimumKeepsAnExactFit) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        int workStart;
        int workEnd;
        int minimum;
        QString text;
    };
    // 13 and 14 March 2027 are a Saturday and a Sunday. The second case ends work at 9, before it
    // starts at 18. In the third, the stored events leave 09:00 to 10:00 (60 minutes), 12:01 to
    // 13:00 (59) and 14:00 to 15:00 (60); with a minimum of 60 the first and last stay.
    const std::vector<Case> cases{
        {"a weekend", "2027-03-13T00:00:00Z", "2027-03-14T00:00:00Z", 9, 17, 30, kNoSlots},
        {"an end before the start", "2027-03-11T00:00:00Z", "2027-03-11T00:00:00Z", 18, 9, 30, kNoSlots},
        {"59 minutes dropped, 60 kept", "2027-03-11T00:00:00Z", "2027-03-11T00:00:00Z", 9, 17, 60,
         "My availability (GMT):\n\nThursday, Mar 11\n  09:00 \u2013 10:00\n  14:00 \u2013 15:00"},
    };
    for (const Case& c : cases) {
        auto s = sheet(demoSearch({{"2027-03-11T10:00:00Z", "2027-03-11T12:01:00Z"},
                                   {"2027-03-11T13:00:00Z", "2027-03-11T14:00:00Z"},
                                   {"2027-03-11T15:00:00Z", "2027-03-11T17:00:00Z"}}));
        // Both ends of the range count as whole days, so the same date twice means that one day,
        // as the third case shows.
        s->setRange(at(c.from), at(c.to));
        s->setWorkingHours(c.workStart, c.workEnd);
        s->setMinimumSlotMinutes(c.minimum);
        generate(*s);
        EXPECT_FALSE(s->errorMessage()) << c.name;
        EXPECT_EQ(s->rawText(), c.text) << c.name;
        EXPECT_EQ(s->resultBox()->toPlainText(), c.text) << c.name;
        EXPECT_TRUE(s->resultBox()->isVisibleTo(s.get())) << c.name;
    }
}

TEST_F(AvailabilitySheetTest, EachFinderMessageShowsInTheErrorRow) {
    // Only the calendar in the "refused" case has this ID; the other cases never meet the refusal.
    m_freeBusy.failCalendar("broken@group", "notFound");
    struct Case {
        const char* name;
        AvailabilitySheet::Search search;
        QString message;
    };
    // In the account cases the calendar's owner is absent from the connected list: the first has
    // no accounts at all, the second has a different one. The trailing false in the third hides
    // its only calendar.
    const std::vector<Case> cases{
        {"no account", googleSearch({Choice{"team@group", "Team", kAda}}, {}), "No Google account connected"},
        {"a removed account", googleSearch({Choice{"team@group", "Team", "old@example.com"}}, {kAda}),
         "A selected calendar belongs to an account that is no longer connected. Reconnect it and try "
         "again."},
        {"no visible calendar", googleSearch({Choice{"team@group", "Team", kAda, false}}, {kAda}),
         "No visible calendars"},
        {"a refused calendar", googleSearch({Choice{"broken@group", "Broken", kAda}}, {kAda}),
         "Couldn't access Broken. Reconnect ada@example.com or turn this calendar off in the sidebar."},
        // The store's own words stay in the log.
        {"a store that cannot be read", unreadableStoreSearch(),
         "Couldn't fetch availability. Something went wrong. Try again."},
    };
    for (const Case& c : cases) {
        auto s = sheet(c.search);
        generate(*s);
        // value_or makes a missing message fail the comparison instead of dereferencing an empty
        // optional.
        EXPECT_EQ(s->errorMessage().value_or(QString()), c.message) << c.name;
        EXPECT_TRUE(s->errorLabel()->isVisibleTo(s.get())) << c.name;
        EXPECT_TRUE(s->errorLabel()->text().contains(c.message)) << c.name;
        EXPECT_FALSE(s->resultBox()->isVisibleTo(s.get())) << c.name;
    }
    // The demo path asks no account, so the same sheet finds time.
    auto demo = sheet(demoSearch({}));
    demo->setRange(at("2027-03-11T00:00:00Z"), at("2027-03-11T00:00:00Z"));
    generate(*demo);
    EXPECT_FALSE(demo->errorMessage());
    // With no events the whole working day, 09:00 to 17:00, is one slot.
    EXPECT_EQ(demo->freeSlots().size(), 1u);
}

TEST_F(AvailabilitySheetTest, AFailedSearchAfterAGoodOneShowsOnlyTheError) {
    m_freeBusy.addBusy("team@group", "2027-03-11T10:00:00Z", "2027-03-11T11:00:00Z");
    // Captured by reference below, so one sheet can have a search that succeeds and then one that
    // fails. The flag and the good search are declared before the sheet and so outlive it.
    bool fail = false;
    auto good = googleSearch({Choice{"team@group", "Team", kAda}}, {kAda});
    auto s = sheet([&](Date from, Date to, int ws, int we, int minimum) -> QCoro::Task<Slots> {
        if (fail) throw AvailabilityFinder::Failure("No visible calendars");
        co_return co_await good(from, to, ws, we, minimum);
    });
    s->setRange(at("2027-03-11T00:00:00Z"), at("2027-03-11T00:00:00Z"));
    generate(*s);
    // The busy hour from 10:00 to 11:00 splits the day into 09:00 to 10:00 and 11:00 to 17:00.
    ASSERT_EQ(s->freeSlots().size(), 2u);
    EXPECT_TRUE(s->rawText().contains("11:00 \u2013 17:00"));
    fail = true;
    generate(*s);
    EXPECT_EQ(s->errorMessage().value_or(QString()), "No visible calendars");
    // The old result must be emptied, not just hidden, or a copy or polish could still act on
    // slots the last search did not find.
    EXPECT_TRUE(s->rawText().isEmpty());
    EXPECT_TRUE(s->freeSlots().empty());
    EXPECT_FALSE(s->resultBox()->isVisibleTo(s.get()));
    EXPECT_FALSE(s->copyButton()->isVisibleTo(s.get()));
}

// A polish that ends after a newer search started says nothing of the new
// result; one that ends after the sheet is gone writes nowhere.
TEST_F(AvailabilitySheetTest, ALatePolishIsDroppedAndADeletedSheetIsNotWritten) {
    int polishes = 0;
    // Counts on entry, before the sleep, so the number tells how many polishes were started, not
    // how many finished. After the sleep it uses none of its captures, which matters in the last
    // part, where the sheet and its copy of this lambda are gone by then.
    auto rewrite = [&](QString, Slots) -> QCoro::Task<std::optional<QString>> {
        ++polishes;
        co_await m_clock->sleep(10s);
        co_return QStringLiteral("Free Thursday morning.");
    };
    auto s = sheet(demoSearch({}), rewrite);
    s->setRange(at("2027-03-11T00:00:00Z"), at("2027-03-11T00:00:00Z"));
    generate(*s);
    ASSERT_TRUE(s->polishButton()->isVisibleTo(s.get()));
    QTest::mouseClick(s->polishButton(), Qt::LeftButton);
    EXPECT_TRUE(s->isHumanizing());
    // Starts a new search while the polish of the first result still sleeps, so that polish now
    // belongs to a replaced text.
    generate(*s);
    // The old polish is due here. Its text must not appear, and it must not count as a failed
    // polish either.
    m_clock->advance(10s);
    EXPECT_EQ(polishes, 1);
    EXPECT_FALSE(s->isHumanizing());
    EXPECT_FALSE(s->humanizedText());
    EXPECT_FALSE(s->humanizeFailed());
    EXPECT_FALSE(s->showingHumanized());

    // An on-time polish shows, and the switch flips back to the raw list.
    QTest::mouseClick(s->polishButton(), Qt::LeftButton);
    m_clock->advance(10s);
    // A finished polish switches the display by itself; no call to setShowingHumanized(true) is
    // needed.
    EXPECT_EQ(s->displayedText(), "Free Thursday morning.");
    EXPECT_FALSE(s->polishButton()->isEnabled());
    s->setShowingHumanized(false);
    EXPECT_EQ(s->displayedText(), s->rawText());

    // A new result makes the polish button usable again after the finished polish had disabled it;
    // without this the next click would start nothing.
    generate(*s);
    QTest::mouseClick(s->polishButton(), Qt::LeftButton);
    // Destroys the sheet while its polish still sleeps, then moves the clock past the wake-up. The
    // count reached 3 at the click, so the point of this step is that the late ending touches no
    // freed sheet.
    s.reset();
    m_clock->advance(10s);
    EXPECT_EQ(polishes, 3);
}

TEST_F(AvailabilitySheetTest, CopiedShowsForTwoSecondsOfTheClock) {
    auto s = sheet(demoSearch({}));
    s->setRange(at("2027-03-11T00:00:00Z"), at("2027-03-11T00:00:00Z"));
    generate(*s);
    QTest::mouseClick(s->copyButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), s->rawText());
    EXPECT_TRUE(s->copied());
    EXPECT_TRUE(s->copyButton()->text().contains("Copied!"));
    // One millisecond short of two seconds the label must still stand; the next step lands exactly
    // on 2000 ms, where it goes.
    m_clock->advance(1999ms);
    EXPECT_TRUE(s->copied());
    m_clock->advance(1ms);
    EXPECT_FALSE(s->copied());
    EXPECT_EQ(s->copyButton()->text(), "Copy");
}

TEST_F(AvailabilitySheetTest, EscapeClosesAndEachOpeningStartsFresh) {
    MainWindowModel model({UserDefaults::inMemory(), m_clock, false, {}});
    NotificationCenter center;
    QWidget host;
    host.resize(900, 700);
    host.show();
    OverlayDialogs::Dependencies deps{&model, &center, GregorianCalendar::current()};
    deps.availability.search = demoSearch({});
    deps.availability.clock = m_clock;
    OverlayDialogs dialogs(&host, deps);

    model.setShowAvailabilitySheet(true);
    AvailabilitySheet* first = dialogs.availabilitySheet();
    // This sheet was made by the dialogs, not by sheet(), so its dependencies are those in
    // deps.availability.
    ASSERT_TRUE(first);
    first->setRange(at("2027-03-11T00:00:00Z"), at("2027-03-11T00:00:00Z"));
    generate(*first);
    EXPECT_FALSE(first->rawText().isEmpty());
    QTest::keyClick(first, Qt::Key_Escape);
    // Closing shows in the model's flag, the same one that opened the sheet, so setting it again
    // below counts as a change.
    EXPECT_FALSE(model.showAvailabilitySheet());

    model.setShowAvailabilitySheet(true);
    // The pointer is fetched again because the first sheet is not to be used after closing.
    AvailabilitySheet* second = dialogs.availabilitySheet();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->rawText().isEmpty());
    // The range set on the first sheet, 11 March, is not carried over.
    EXPECT_EQ(second->startDate(), m_clock->now());
}

}  // namespace
}  // namespace orvu
