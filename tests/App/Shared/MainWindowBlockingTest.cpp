/*
 * Runs MainWindowBlocking against the fixture's store and reads the target calendar back to see
 * which copies a scope, a mode and an answer produce. The fixture's question callback replies at
 * once from answerYes, and a second callback records the ids of followed-up copies. Tests that
 * block several times remove the copies between rounds, since the counts would otherwise add up.
 * The last two tests leave the fixture's blocking object aside: one confirms a sheet through a
 * model, the other operates a real message box.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "orvu_Calendar/Shared/MainWindowBlocking.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

// Questions are answered inside the callback, so tests can read the copies as soon as blockEvent()
// returns. Both records only grow; a test with several rounds has to clear them itself.
class MainWindowBlockingTest : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        blocking = std::make_unique<MainWindowBlocking>(
            [this] { return sharedRepository(); }, clock,
            [this](const BlockQuestion& question, std::function<void(bool)> answer) {
                asked.push_back(question.kind);
                answer(answerYes);
            },
            [this](const std::shared_ptr<Event>& e) { followedUp.push_back(e->id()); });
    }
    void TearDown() override {
        // Goes before the base teardown, because its callbacks capture this fixture and reach for
        // sharedRepository().
        blocking.reset();
        MainWindowStoreTest::TearDown();
    }

    // Stores a 15-minute event of a series. Equal ids make it the master with a daily rule;
    // otherwise it becomes an occurrence that names its master. So ("s1", "s1") gives the master
    // and ("s1_20270402", "s1") one of its occurrences. The second save is needed because the
    // series fields are set after storeEvent() has returned.
    std::shared_ptr<Event> recurring(const QString& googleID, const QString& seriesID, Date start) {
        auto event = storeEvent(googleID, QStringLiteral("work"), QStringLiteral("Standup"), start,
                                start.addingSeconds(900));
        if (googleID == seriesID)
            event->setRecurrenceLines(QStringList{QStringLiteral("RRULE:FREQ=DAILY")});
        else
            event->setRecurringEventID(seriesID);
        mainContext->save();
        return event;
    }

    std::unique_ptr<MainWindowBlocking> blocking;
    std::vector<BlockQuestion::Kind> asked;
    // The reply to the next question; set it before calling blockEvent().
    bool answerYes = true;
    QStringList followedUp;
};

TEST_F(MainWindowBlockingTest, BusyCopyHidesDetailsAndDetailsCopyCarriesThem) {
    const auto source = storeEvent(QStringLiteral("e1"), QStringLiteral("work"), QStringLiteral("Dentist"),
                                   at("2027-04-02T10:00:00+02:00"), at("2027-04-02T11:00:00+02:00"));
    source->setLocation(QStringLiteral("Main St 1"));
    source->setEventDescription(QStringLiteral("Bring card"));
    source->setTimeZone(QStringLiteral("Europe/Warsaw"));
    mainContext->save();

    struct Case {
        BlockMode mode;
        QString title;
        // std::nullopt expects the field to be unset on the copy, which is not the same as an
        // empty string.
        std::optional<QString> location, description;
    };
    const Case cases[] = {
        {BlockMode::busy, "Busy", std::nullopt, std::nullopt},
        {BlockMode::details, "Dentist", QStringLiteral("Main St 1"), QStringLiteral("Bring card")},
    };
    for (const Case& c : cases) {
        blocking->blockEvent(source, team, BlockScope::thisEvent, c.mode);
        const auto copies = eventsOf(QStringLiteral("team"));
        ASSERT_EQ(copies.size(), 1u);
        const Event& copy = *copies.front();
        EXPECT_TRUE(isPlainUuid(copy.id())) << copy.id().toStdString();
        EXPECT_EQ(copy.title(), c.title);
        EXPECT_EQ(copy.location(), c.location);
        EXPECT_EQ(copy.eventDescription(), c.description);
        EXPECT_EQ(copy.startDate(), source->startDate());
        EXPECT_EQ(copy.endDate(), source->endDate());
        EXPECT_EQ(copy.timeZone(), QStringLiteral("Europe/Warsaw"));
        EXPECT_EQ(copy.blockedFromCalendarID(), QStringLiteral("work"));
        EXPECT_EQ(copy.syncState(), SyncState::pending);
        // Exactly one id is expected, which holds in the second round only because the list is
        // cleared at the end of the first.
        EXPECT_EQ(followedUp, QStringList{copy.id()});
        EXPECT_TRUE(asked.empty()) << "a copy within the same account asks nothing";
        settleWrites();
        mainContext->remove(copies.front());
        mainContext->save();
        followedUp.clear();
    }
}

// The master carries the series id as its own Google id, while an occurrence carries it as its
// recurring event id. Starting once from each covers both ways to the same three events.
TEST_F(MainWindowBlockingTest, AllInSeriesFindsTheMasterAndItsOccurrencesByGoogleIds) {
    const auto master =
        recurring(QStringLiteral("s1"), QStringLiteral("s1"), at("2027-04-01T09:00:00+02:00"));
    recurring(QStringLiteral("s1_20270402"), QStringLiteral("s1"), at("2027-04-02T09:00:00+02:00"));
    const auto occurrence =
        recurring(QStringLiteral("s1_20270403"), QStringLiteral("s1"), at("2027-04-03T09:00:00+02:00"));
    // Belongs to another series in the same calendar; if it were matched by calendar alone, there
    // would be four copies instead of three.
    recurring(QStringLiteral("other_1"), QStringLiteral("other"), at("2027-04-03T12:00:00+02:00"));
    const auto single = storeEvent(QStringLiteral("lone"), QStringLiteral("work"), QStringLiteral("Lone"),
                                   at("2027-04-04T09:00:00+02:00"), at("2027-04-04T10:00:00+02:00"));

    for (const auto& clicked : {occurrence, master}) {
        blocking->blockEvent(clicked, team, BlockScope::allInSeries, BlockMode::busy);
        const auto copies = eventsOf(QStringLiteral("team"));
        ASSERT_EQ(copies.size(), 3u) << clicked->googleEventID().toStdString();
        // The indexes rely on eventsOf() returning the copies in order of their start.
        EXPECT_EQ(copies[0]->startDate(), at("2027-04-01T09:00:00+02:00")) << "the master is blocked too";
        EXPECT_EQ(copies[2]->startDate(), at("2027-04-03T09:00:00+02:00"));
        settleWrites();
        for (const auto& copy : copies) mainContext->remove(copy);
        mainContext->save();
    }

    // This event has no recurrence lines and no recurring event id, so the series scope has
    // nothing to widen to.
    blocking->blockEvent(single, team, BlockScope::allInSeries, BlockMode::busy);
    const auto copies = eventsOf(QStringLiteral("team"));
    ASSERT_EQ(copies.size(), 1u) << "an event of no series blocks only itself";
    EXPECT_EQ(copies.front()->startDate(), single->startDate());
}

// The all-day event ends at the midnight that opens 1 April and the early one at 09:00, both
// before now, while the running one lasts until 10:00 and still counts. Running plus 19 later
// events make 20 copies, the largest number created without a question. One more event makes 21
// and brings the question up.
TEST_F(MainWindowBlockingTest, AllFromCalendarSkipsEndedEventsAndAsksAboveTwentyCopies) {
    // now is 2027-04-01 09:41
    storeEvent(QStringLiteral("yesterday"), QStringLiteral("work"), QStringLiteral("All day"),
               at("2027-03-31T00:00:00+02:00"), at("2027-04-01T00:00:00+02:00"), true);
    storeEvent(QStringLiteral("ended"), QStringLiteral("work"), QStringLiteral("Early"),
               at("2027-04-01T08:00:00+02:00"), at("2027-04-01T09:00:00+02:00"));
    const auto running = storeEvent(QStringLiteral("running"), QStringLiteral("work"), QStringLiteral("Now"),
                                    at("2027-04-01T09:30:00+02:00"), at("2027-04-01T10:00:00+02:00"));
    // One event a day, from 2 April for i = 0 to 20 April for i = 18.
    for (int i = 0; i < 19; ++i)
        storeEvent(QStringLiteral("later%1").arg(i), QStringLiteral("work"), QStringLiteral("Later"),
                   at("2027-04-02T09:00:00+02:00").addingSeconds(86400.0 * i),
                   at("2027-04-02T10:00:00+02:00").addingSeconds(86400.0 * i));

    blocking->blockEvent(running, team, BlockScope::allFromCalendar, BlockMode::busy);
    EXPECT_TRUE(asked.empty()) << "20 copies are made without asking";
    EXPECT_EQ(eventsOf(QStringLiteral("team")).size(), 20u);
    EXPECT_EQ(eventsOf(QStringLiteral("team")).front()->startDate(), running->startDate());
    settleWrites();
    // The target has to be empty again, because the next round expects a no to leave no copies at
    // all.
    for (const auto& copy : eventsOf(QStringLiteral("team"))) mainContext->remove(copy);
    mainContext->save();

    storeEvent(QStringLiteral("later19"), QStringLiteral("work"), QStringLiteral("Later"),
               at("2027-05-01T09:00:00+02:00"), at("2027-05-01T10:00:00+02:00"));
    answerYes = false;
    blocking->blockEvent(running, team, BlockScope::allFromCalendar, BlockMode::busy);
    // The first round asked nothing, so this single entry also shows that the question is put once
    // for the whole batch and not once per event.
    EXPECT_EQ(asked, std::vector{BlockQuestion::Kind::manyCopies});
    EXPECT_TRUE(eventsOf(QStringLiteral("team")).empty()) << "a no to 21 copies creates none";

    answerYes = true;
    blocking->blockEvent(running, team, BlockScope::allFromCalendar, BlockMode::busy);
    // The running event, the 19 later ones and later19.
    EXPECT_EQ(eventsOf(QStringLiteral("team")).size(), 21u);
}

TEST_F(MainWindowBlockingTest, DetailsIntoAnotherAccountAskFirst) {
    const auto source = storeEvent(QStringLiteral("e1"), QStringLiteral("work"), QStringLiteral("Therapy"),
                                   at("2027-04-02T10:00:00+02:00"), at("2027-04-02T11:00:00+02:00"));
    struct Case {
        BlockMode mode;
        bool yes;
        std::vector<BlockQuestion::Kind> asked;
        size_t copies;
    };
    // A question comes up only when details cross into another account. A busy copy carries no
    // title, location or description of its source, so it goes through unasked even here. A no
    // leaves the target calendar empty.
    const Case cases[] = {
        {BlockMode::busy, true, {}, 1},
        {BlockMode::details, false, {BlockQuestion::Kind::detailsToOtherAccount}, 0},
        {BlockMode::details, true, {BlockQuestion::Kind::detailsToOtherAccount}, 1},
    };
    for (const Case& c : cases) {
        // The list keeps growing across rounds, so without this the third case would also see the
        // question of the second.
        asked.clear();
        answerYes = c.yes;
        blocking->blockEvent(source, home, BlockScope::thisEvent, c.mode);
        EXPECT_EQ(asked, c.asked);
        const auto copies = eventsOf(QStringLiteral("home"));
        EXPECT_EQ(copies.size(), c.copies);
        // The refused case has no copies, and front() on an empty vector is undefined.
        if (!copies.empty() && c.mode == BlockMode::details) {
            EXPECT_EQ(copies.front()->title(), "Therapy");
        }
        settleWrites();
        for (const auto& copy : copies) mainContext->remove(copy);
        mainContext->save();
    }
}

TEST_F(MainWindowBlockingTest, ConfirmedBlockSheetBlocksItsItemAndCloses) {
    MainWindowModel model({m_defaults, clock, false, {}});
    model.setRepository(sharedRepository());
    // This object gets the model and an asker but no repository argument; the repository is set on
    // the model instead, before the first confirm.
    MainWindowBlocking sheetBlocking(
        model, [](const BlockQuestion&, std::function<void(bool)> answer) { answer(true); });
    const auto source = storeEvent(QStringLiteral("e1"), QStringLiteral("work"), QStringLiteral("Review"),
                                   at("2027-04-02T10:00:00+02:00"), at("2027-04-02T11:00:00+02:00"));

    sheetBlocking.confirmBlockSheet(BlockScope::thisEvent, BlockMode::busy);  // no item: nothing
    EXPECT_TRUE(eventsOf(QStringLiteral("team")).empty());

    // The item names the source event and the target calendar. Scope and mode are passed only on
    // confirming.
    model.setBlockSheetItem(BlockSheetItem(source, team, QStringLiteral("Work")));
    sheetBlocking.confirmBlockSheet(BlockScope::thisEvent, BlockMode::details);
    // Confirming clears the item, so a repeated confirm would be the no-item case above and add no
    // second copy.
    EXPECT_FALSE(model.blockSheetItem());
    const auto copies = eventsOf(QStringLiteral("team"));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies.front()->title(), QStringLiteral("Review"));
}

TEST(MainWindowBlockingQuestion, MessageBoxAnswersYesOnlyThroughItsConfirmButton) {
    QWidget window;
    const auto asker = MainWindowBlocking::messageBoxAsker(&window);
    const BlockQuestion question{BlockQuestion::Kind::manyCopies, "Block 21 events?",
                                 "This creates 21 new events.", "Block All"};
    struct Case {
        const char* name;
        bool confirm;
        bool answer;
    };
    for (const Case& c : {Case{"confirm", true, true}, Case{"closed", false, false}}) {
        // Stays unset until the callback runs, so the check at the end tells an answer of no from
        // no answer at all. Closing the box must still report false.
        std::optional<bool> answer;
        // Returns while the box is still open, so the test can find the box as a child of the
        // window and operate it. The answer arrives through the callback.
        asker(question, [&](bool yes) { answer = yes; });
        auto* box = window.findChild<QMessageBox*>();
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_EQ(box->text(), question.message);
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        if (c.confirm) {
            QPushButton* confirm = nullptr;
            // Found by its label, so the test does not depend on the order or role of the buttons.
            for (auto* button : box->findChildren<QPushButton*>())
                if (button->text() == question.confirmLabel) confirm = button;
            ASSERT_NE(confirm, nullptr);
            QTest::mouseClick(confirm, Qt::LeftButton);
        } else {
            box->close();
        }
        EXPECT_EQ(answer, c.answer) << c.name;
        // No event loop runs here, so deferred deletes have to be sent by hand. A box left over
        // from the first round could otherwise be the one findChild() returns in the second.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace orvu
