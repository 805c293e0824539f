/*
 * Drives day moves, time changes and resizes through their questions and checks the event's times,
 * the stored rows and the mode sent to Google. A request on a plain event saves at once; otherwise
 * the model holds one pending question, and only the answer that fits it moves it on, saves or
 * cancels. A time change previews its new times on the event while it asks, whereas a day move
 * leaves the event alone until answered. Whatever depends on the sync, such as sent modes or a
 * master fetched from Google, is read after settle().
 */
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>
#include <cmath>
#include <limits>

#include "EventActionsFixture.h"
#include "Support/SyncDriver.h"
#include "orvu_Calendar/MainWindow/EventConfirmationDialogs.h"
#include "orvu_Calendar/MainWindow/EventMoveConfirmations.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"

namespace orvu::test {
namespace {

// Thursday 1 April 2027, 10:00 in Warsaw (CEST).
const Date kTen = at("2027-04-01T08:00:00Z");

class EventMoveConfirmationsTest : public EventActionsTest {
protected:
    // Looks the row up again by its local id, so a check made through it concerns what the store
    // holds. The result is null when no row matches; tests that dereference it directly count on
    // the row being there.
    std::shared_ptr<Event> stored(const QString& id) {
        const auto found = mainContext->fetch<Event>(FetchDescriptor{Predicate::field("id") == id});
        return found.empty() ? nullptr : found.front();
    }
    // The stored master of the series with Google id `series`, if any.
    std::shared_ptr<Event> storedMaster(const QString& series) {
        // An occurrence such as s1_0401 has a Google id of its own and does not match s1, so null
        // here means that the master itself has not been stored yet.
        const auto found =
            mainContext->fetch<Event>(FetchDescriptor{Predicate::field("googleEventID") == series});
        return found.empty() ? nullptr : found.front();
    }
    // A daily "Review" series of five from 30 March, 10:00 in Warsaw, whose
    // master only Google holds, and its occurrence of 1 April as stored.
    std::shared_ptr<Event> reviewSeriesShownOnAprilFirst(const QString& series) {
        // This writes to the fake Google only, so storedMaster() stays null until something
        // fetches the series. 08:00Z is 10:00 in Warsaw, and five daily events from 30 March run
        // to 3 April, which makes 1 April the third of them.
        calendars.putEvent(
            "primary",
            {{"id", series.toStdString()},
             {"summary", "Review"},
             {"eventType", "default"},
             {"recurrence", {"RRULE:FREQ=DAILY;COUNT=5"}},
             {"start",
              {{"dateTime", FakeGoogle::rfc3339(at("2027-03-30T08:00:00Z"))}, {"timeZone", "Europe/Warsaw"}}},
             {"end",
              {{"dateTime", FakeGoogle::rfc3339(at("2027-03-30T09:00:00Z"))},
               {"timeZone", "Europe/Warsaw"}}}});
        // The suffix gives the occurrence its own Google id, while the last argument ties it to
        // its series.
        return addEvent(series + QStringLiteral("_0401"), Shape::occurrence, kTen, QStringLiteral("Review"),
                        series);
    }
};

// Chooses the request a table row makes. The three kinds of time change share the moveInTime
// questions; a move to another day has its own.
enum class Request { moveToDay, timeChange, resizeEnd, resizeStart };

TEST_F(EventMoveConfirmationsTest, APlainEventChangesAtOnceWithoutNotifyingAndOthersAskTheirFirstQuestion) {
    struct Case {
        Request request;
        Shape shape;
        Kind asked;
    };
    // A recurring event is asked about its scope first even when it has guests; the notification
    // question follows that answer and is covered by the next test.
    const Case cases[] = {
        {Request::moveToDay, Shape::plain, Kind::none},
        {Request::moveToDay, Shape::guests, Kind::moveAskNotify},
        {Request::moveToDay, Shape::occurrence, Kind::moveAskScope},
        {Request::moveToDay, Shape::occurrenceWithGuests, Kind::moveAskScope},
        {Request::timeChange, Shape::plain, Kind::none},
        {Request::timeChange, Shape::guests, Kind::moveInTimeAskNotify},
        {Request::timeChange, Shape::occurrence, Kind::moveInTimeAskScope},
        {Request::resizeEnd, Shape::plain, Kind::none},
        {Request::resizeEnd, Shape::guests, Kind::moveInTimeAskNotify},
        {Request::resizeEnd, Shape::occurrence, Kind::moveInTimeAskScope},
        {Request::resizeStart, Shape::plain, Kind::none},
        {Request::resizeStart, Shape::occurrenceWithGuests, Kind::moveInTimeAskScope},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        const QString id = QStringLiteral("m%1").arg(++n);
        const auto event = addEvent(id, c.shape, kTen);
        // These are the times of an untouched event: addEvent makes it one hour long, here 08:00Z
        // to 09:00Z. Each case below changes only what its request should alter.
        Date expectedStart = kTen, expectedEnd = kTen.addingSeconds(3600);
        switch (c.request) {
            case Request::moveToDay:
                // Only the day of the target counts, not its time: 12:00Z on 5 April puts the
                // event at 08:00Z that day, its own time of day. The expected times change only
                // when nothing is asked, because an open day question shows no preview.
                moves->requestMoveToDay(event, at("2027-04-05T12:00:00Z"));
                if (c.asked == Kind::none)
                    expectedStart = at("2027-04-05T08:00:00Z"), expectedEnd = at("2027-04-05T09:00:00Z");
                break;
            case Request::timeChange:
                // Moves both ends by half an hour, to 08:30Z and 09:30Z. The new times are
                // expected whether or not a question is open.
                moves->requestTimeChange(event, kTen.addingSeconds(1800), kTen.addingSeconds(5400));
                expectedStart = kTen.addingSeconds(1800), expectedEnd = kTen.addingSeconds(5400);
                break;
            case Request::resizeEnd:
                // Only the end moves, giving 08:00Z to 10:00Z; the start must stay where it was.
                moves->requestEndChange(event, kTen.addingSeconds(7200));
                expectedEnd = kTen.addingSeconds(7200);
                break;
            case Request::resizeStart:
                moves->requestStartChange(event, kTen.addingSeconds(-1800));
                expectedStart = kTen.addingSeconds(-1800);
                break;
        }
        EXPECT_EQ(pendingKind(), c.asked);
        // The changed times show at once: saved, or previewed while asking.
        EXPECT_EQ(event->startDate(), expectedStart);
        EXPECT_EQ(event->endDate(), expectedEnd);
        if (c.asked == Kind::none) {
            // With no question to wait for, the change must already be saved when the request
            // returns, not left pending in the context.
            EXPECT_FALSE(mainContext->hasChanges());
            settle();
            EXPECT_EQ(sentModes(id.toStdString()), std::vector<std::string>{"none"});
        } else {
            EXPECT_TRUE(sentModes(id.toStdString()).empty());
        }
        // Clears the question this case left open. Otherwise the next request would have to
        // replace it, which also puts the earlier event's times back and would mix the cases.
        model->setPendingOp(PendingOp::None{});
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(EventMoveConfirmationsTest, ARecurringEventWithGuestsAsksScopeThenNotificationAndSendsTheAnswer) {
    const auto event = addEvent(QStringLiteral("o1"), Shape::occurrenceWithGuests, kTen);
    moves->requestTimeChange(event, kTen.addingSeconds(3600), kTen.addingSeconds(7200));
    ASSERT_EQ(pendingKind(), Kind::moveInTimeAskScope);
    moves->onMoveInTimeScope(RecurrentScope::thisEvent);
    // After a scope answer the time flow uses a separate scoped notification question with its own
    // answer method. The day flow further down goes on to the same moveAskNotify that an event
    // outside a series gets.
    ASSERT_EQ(pendingKind(), Kind::moveInTimeAskNotifyScoped);
    EXPECT_TRUE(sentModes("o1").empty());
    moves->onMoveInTimeScopedNotify(QStringLiteral("all"));
    EXPECT_EQ(pendingKind(), Kind::none);
    settle();
    EXPECT_EQ(sentModes("o1"), std::vector<std::string>{"all"});
    // Read from the store by id, so this checks the saved start and not just the preview on the
    // event.
    EXPECT_EQ(stored(event->id())->startDate(), kTen.addingSeconds(3600));

    const auto other = addEvent(QStringLiteral("o2"), Shape::occurrenceWithGuests, kTen);
    // 10:00Z on 2 April again names only the day, so the start expected below is 08:00Z on that
    // day.
    moves->requestMoveToDay(other, at("2027-04-02T10:00:00Z"));
    ASSERT_EQ(pendingKind(), Kind::moveAskScope);
    moves->onMoveScope(RecurrentScope::thisEvent);
    ASSERT_EQ(pendingKind(), Kind::moveAskNotify);
    // An explicit "none" is still an answer: the move is saved and sent, with that mode.
    moves->onMoveNotify(QStringLiteral("none"));
    EXPECT_EQ(pendingKind(), Kind::none);
    settle();
    EXPECT_EQ(sentModes("o2"), std::vector<std::string>{"none"});
    EXPECT_EQ(other->startDate(), at("2027-04-02T08:00:00Z"));

    // Undo puts the occurrence back on its own day.
    ASSERT_TRUE(shared->undoManager().canUndo());
    // The move of o2 was the latest change, so one Undo takes back that move and leaves the time
    // change of o1 alone.
    shared->undoManager().undo();
    settle();
    EXPECT_EQ(stored(other->id())->startDate(), kTen);
}

TEST_F(EventMoveConfirmationsTest, CancellingATimeQuestionPutsTheOldTimesBackOnceAndADayQuestionOnlyClears) {
    const auto event = addEvent(QStringLiteral("o1"), Shape::occurrence, kTen);
    int previews = 0;
    const auto token =
        center.addObserver(QString::fromLatin1(CalendarRenderEvent::kTimingPreviewNotification),
                           [&](const Notification&) { ++previews; });
    moves->requestTimeChange(event, kTen.addingSeconds(3600), kTen.addingSeconds(7200));
    // The request posts one preview notification. Cancelling must post exactly one more, for the
    // old times, which makes the two counted below.
    EXPECT_EQ(previews, 1);
    moves->onMoveInTimeCancel();
    EXPECT_EQ(pendingKind(), Kind::none);
    EXPECT_EQ(event->startDate(), kTen);
    EXPECT_EQ(event->endDate(), kTen.addingSeconds(3600));
    EXPECT_EQ(previews, 2);

    moves->requestMoveToDay(event, at("2027-04-03T10:00:00Z"));
    // Nothing was previewed for the day move, so cancelling has no times to restore and only
    // clears the question.
    moves->onMoveCancel();
    EXPECT_EQ(pendingKind(), Kind::none);
    EXPECT_EQ(event->startDate(), kTen);
    settle();
    EXPECT_TRUE(sentModes("o1").empty());
}

TEST_F(EventMoveConfirmationsTest, EscapeOnTheScopeDialogCancelsOnceAndTheAnswersOfTheDialogsSave) {
    QWidget window;
    window.show();
    int cancels = 0;
    auto callbacks = EventConfirmationDialogs::answeredBy(*moves, *deletes);
    // The original callback is copied into the capture before the assignment replaces it, so the
    // wrapper counts the call and still runs the real cancel. This is done before the dialogs are
    // given the callbacks.
    callbacks.onMoveInTimeCancel = [&, cancel = callbacks.onMoveInTimeCancel] {
        ++cancels;
        cancel();
    };
    EventConfirmationDialogs dialogs(*model, &window, callbacks);
    const auto event = addEvent(QStringLiteral("o1"), Shape::occurrenceWithGuests, kTen);

    moves->requestTimeChange(event, kTen.addingSeconds(3600), kTen.addingSeconds(7200));
    ASSERT_NE(dialogs.openDialog(), nullptr);
    // Escape both closes the dialog and counts as an answer, so a cancel could be reported twice;
    // the count of one rules that out.
    QTest::keyClick(dialogs.openDialog(), Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(pendingKind(), Kind::none);
    EXPECT_EQ(dialogs.openDialog(), nullptr);
    EXPECT_EQ(event->startDate(), kTen);

    // Finds the button by its exact text and returns straight after the click, since the click can
    // close the dialog whose buttons are being walked. FAIL leaves only this lambda, not the test.
    // A dialog must be open when it is called.
    auto click = [&](const QString& text) {
        for (QAbstractButton* button : dialogs.openDialog()->buttons())
            if (button->text() == text) return button->click();
        FAIL() << text.toStdString();
    };
    // The same change is asked again on the same event, which shows that the cancel left it ready
    // for a new question.
    moves->requestTimeChange(event, kTen.addingSeconds(3600), kTen.addingSeconds(7200));
    click(QStringLiteral("This event only"));
    // The first answer leads to a second dialog, so one must be open before the next click looks
    // for its button.
    ASSERT_NE(dialogs.openDialog(), nullptr);
    EXPECT_EQ(pendingKind(), Kind::moveInTimeAskNotifyScoped);
    click(QStringLiteral("Don't notify"));
    EXPECT_EQ(dialogs.openDialog(), nullptr);
    // Still one, from the Escape above: a dialog that closes because a button answered it must not
    // also report a cancel.
    EXPECT_EQ(cancels, 1);
    settle();
    EXPECT_EQ(sentModes("o1"), std::vector<std::string>{"none"});
    EXPECT_EQ(stored(event->id())->startDate(), kTen.addingSeconds(3600));
}

TEST_F(EventMoveConfirmationsTest, ANewRequestReplacingAnOpenTimeQuestionPutsItsEventBack) {
    const auto asked = addEvent(QStringLiteral("g1"), Shape::guests, kTen);
    const auto other = addEvent(QStringLiteral("g2"), Shape::occurrence, kTen);
    moves->requestTimeChange(asked, kTen.addingSeconds(3600), kTen.addingSeconds(7200));
    ASSERT_EQ(pendingKind(), Kind::moveInTimeAskNotify);
    // The model holds a single pending operation, so this request for another event pushes out the
    // open time question. The event that was showing 09:00Z to 10:00Z must go back to 08:00Z to
    // 09:00Z, or it would keep times nobody confirmed.
    deletes->requestDelete(other);
    EXPECT_EQ(pendingKind(), Kind::deleteAskScope);
    EXPECT_EQ(asked->startDate(), kTen);
    EXPECT_EQ(asked->endDate(), kTen.addingSeconds(3600));

    // Asking again for the same event starts from its stored times.
    moves->requestTimeChange(asked, kTen.addingSeconds(3600), kTen.addingSeconds(7200));
    // The first request has the event previewing 09:00Z to 10:00Z. This one replaces it and sets
    // only the end, to 09:30Z, and must pair it with the stored start of 08:00Z rather than the
    // previewed 09:00Z.
    moves->requestEndChange(asked, kTen.addingSeconds(5400));
    ASSERT_EQ(pendingKind(), Kind::moveInTimeAskNotify);
    // std::get throws when the variant holds another alternative, so the kind is asserted first.
    // The old times kept in the question are what a cancel restores, so they have to be the stored
    // ones and not the earlier preview.
    const auto& question = std::get<PendingOp::MoveInTimeAskNotify>(model->pendingOp());
    EXPECT_EQ(question.oldStart, kTen);
    EXPECT_EQ(question.oldEnd, kTen.addingSeconds(3600));
    EXPECT_EQ(asked->startDate(), kTen);
    EXPECT_EQ(asked->endDate(), kTen.addingSeconds(5400));
}

TEST_F(EventMoveConfirmationsTest, AnAnswerToAnotherQuestionChangesNothing) {
    const auto event = addEvent(QStringLiteral("o1"), Shape::occurrenceWithGuests, kTen);
    moves->requestTimeChange(event, kTen.addingSeconds(3600), kTen.addingSeconds(7200));
    ASSERT_EQ(pendingKind(), Kind::moveInTimeAskScope);
    // Each of these nine answers belongs to a question other than the open moveInTimeAskScope.
    // None may save, delete, open a mail or move the question on.
    moves->onMoveScope(RecurrentScope::allEvents);
    moves->onMoveNotify(QStringLiteral("all"));
    moves->onMoveNotifyWithMessage();
    moves->onMoveInTimeNotify(QStringLiteral("all"));
    moves->onMoveInTimeNotifyWithMessage();
    moves->onMoveInTimeScopedNotify(QStringLiteral("all"));
    moves->onMoveInTimeScopedNotifyWithMessage();
    deletes->onDeleteScope(RecurrentScope::allEvents);
    deletes->onDeleteNotify(QStringLiteral("all"));
    EXPECT_EQ(pendingKind(), Kind::moveInTimeAskScope);
    // The preview stays as well: a stray answer neither confirms the new times nor puts the old
    // ones back.
    EXPECT_EQ(event->startDate(), kTen.addingSeconds(3600));
    EXPECT_TRUE(mails.empty());
    settle();
    EXPECT_TRUE(sentModes("o1").empty());
}

TEST_F(EventMoveConfirmationsTest, ALockedTimingIsRefusedWithItsReasonAndLeavesTheEventAsStored) {
    struct Case {
        const char* type;
        std::optional<QString> contact;
        const char* accessRole;
        const char* message;
    };
    // The first two rows are locked by the event's type although the calendar is the user's own;
    // the last is an ordinary event locked by the calendar's access role alone.
    const Case cases[] = {
        {"fromGmail", std::nullopt, "owner", "This event's time is managed by Gmail."},
        {"birthday", QStringLiteral("people/c1"), "owner",
         "This birthday's date is managed by Google Contacts."},
        {"default", std::nullopt, "reader", "You don't have permission to edit this event."},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // An event with guests would normally raise a question for each request below, so the
        // absence of a pending question shows that the lock is tested first.
        const auto event = addEvent(QStringLiteral("l%1").arg(++n), Shape::guests, kTen);
        event->setEventType(QString::fromLatin1(c.type));
        event->setBirthdayContact(c.contact);
        primary->setAccessRole(QString::fromLatin1(c.accessRole));
        // Saved before the requests, so that the later hasChanges() check sees only what the
        // requests themselves did.
        mainContext->save();
        // Drops the failures of the previous row, so that the count of three below belongs to this
        // row's three requests.
        failures.clear();
        moves->requestTimeChange(event, kTen.addingSeconds(3600), kTen.addingSeconds(7200));
        moves->requestEndChange(event, kTen.addingSeconds(7200));
        moves->requestMoveToDay(event, at("2027-04-03T10:00:00Z"));
        EXPECT_EQ(pendingKind(), Kind::none);
        EXPECT_EQ(event->startDate(), kTen);
        EXPECT_EQ(event->endDate(), kTen.addingSeconds(3600));
        EXPECT_FALSE(mainContext->hasChanges());
        ASSERT_EQ(failures.size(), 3u);
        for (const auto& failure : failures) {
            EXPECT_EQ(failure.value("message").toString(), QString::fromLatin1(c.message));
            EXPECT_EQ(failure.value("title").toString(), QStringLiteral("Review"));
        }
        // The calendar is shared by all rows, so its role is set back before another event is
        // added to it.
        primary->setAccessRole(QStringLiteral("owner"));
    }
}

TEST_F(EventMoveConfirmationsTest, SendWithMessageOpensTheMailOnlyAfterTheSaveWasAccepted) {
    const auto event = addEvent(QStringLiteral("g1"), Shape::guests, kTen);
    moves->requestTimeChange(event, kTen.addingSeconds(3600), kTen.addingSeconds(7200));
    moves->onMoveInTimeNotifyWithMessage();
    // The mail is expected without any settle(), so it follows the local save and does not wait
    // for Google's reply.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].scheme(), QStringLiteral("mailto"));
    // A mailto link carries its recipients in the path, which is where the guest's address must
    // appear.
    EXPECT_TRUE(mails[0].path().contains(QStringLiteral("guest@y.example")));

    // The calendar turned read-only while the question was open: refused, no mail.
    const auto refused = addEvent(QStringLiteral("g2"), Shape::guests, kTen);
    moves->requestTimeChange(refused, kTen.addingSeconds(3600), kTen.addingSeconds(7200));
    // The role changes after the question was put, so permission has to be tested again when the
    // answer arrives. The refusal opens no second mail, reports one failure and takes the preview
    // back to the stored start.
    primary->setAccessRole(QStringLiteral("reader"));
    moves->onMoveInTimeNotifyWithMessage();
    EXPECT_EQ(mails.size(), 1u);
    EXPECT_EQ(refused->startDate(), kTen);
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(EventMoveConfirmationsTest,
       AllEventsGiveEveryOccurrenceTheNewTimeOfDayAndTheWarsawGapTakesTheNextTime) {
    // A daily series at 10:00 across the spring change (Sunday 28 March 2027).
    auto master = addEvent(QStringLiteral("s1"), Shape::plain, at("2027-03-26T09:00:00Z"));
    // The series, its first occurrences and the drag are all given in UTC: 09:00Z on the 26th and
    // 27th and 08:00Z on the 28th are each 10:00 in Warsaw, which goes from UTC+1 to UTC+2 on the
    // 28th.
    master->setRecurrenceLines(QStringList{QStringLiteral("RRULE:FREQ=DAILY")});
    // Despite the variable's name, this is the occurrence of Saturday 27 March, the one that is
    // dragged.
    const auto friday = addEvent(QStringLiteral("s1_0327"), Shape::occurrence, at("2027-03-27T09:00:00Z"));
    const auto sunday = addEvent(QStringLiteral("s1_0328"), Shape::occurrence, at("2027-03-28T08:00:00Z"));
    mainContext->save();
    // 10:00 CET on Saturday dragged to 02:30.
    moves->requestTimeChange(friday, at("2027-03-27T01:30:00Z"), at("2027-03-27T02:30:00Z"));
    // Each event takes the new time of day on its own date. The master gets 02:30 on 26 March,
    // which is 01:30Z at UTC+1.
    moves->onMoveInTimeScope(RecurrentScope::allEvents);
    EXPECT_EQ(pendingKind(), Kind::none);
    EXPECT_EQ(master->startDate(), at("2027-03-26T01:30:00Z"));
    // 02:30 does not exist in Warsaw on the 28th: 03:00 CEST.
    EXPECT_EQ(sunday->startDate(), at("2027-03-28T01:00:00Z"));
    // The end keeps the one-hour length counted from the shifted start: 03:00 to 04:00 summer
    // time, or 01:00Z to 02:00Z.
    EXPECT_EQ(sunday->endDate(), at("2027-03-28T02:00:00Z"));
    EXPECT_EQ(friday->startDate(), at("2027-03-27T01:30:00Z"));
    EXPECT_TRUE(failures.empty());
}

TEST_F(EventMoveConfirmationsTest, AllEventsOfADayMoveFetchTheMissingMasterFirstAndStopWhenTheWindowIsGone) {
    // The first pass lets the fetched master be moved; the second takes the window's actions away
    // while the fetch is still under way.
    for (const bool windowStays : {true, false}) {
        SCOPED_TRACE(windowStays);
        // Only Google holds the master: the move waits for it.
        const QString series = windowStays ? QStringLiteral("s1") : QStringLiteral("s2");
        const auto occurrence = reviewSeriesShownOnAprilFirst(series);
        moves->requestMoveToDay(occurrence, at("2027-04-02T10:00:00Z"));
        moves->onMoveScope(RecurrentScope::allEvents);
        EXPECT_EQ(pendingKind(), Kind::none);
        // The question closes as soon as it is answered, although the master has not arrived and
        // nothing has moved yet.
        EXPECT_EQ(storedMaster(series), nullptr);
        // Building the actions anew here, before settle(), stands for the window going away while
        // its move is still waiting.
        if (!windowStays) makeActions(false);
        settle();
        // The fetch itself finishes in both passes and stores the master; only the move that was
        // to follow is dropped in the second.
        ASSERT_NE(storedMaster(series), nullptr);
        // Dragging 1 April to 2 April is a shift of one day, so the master goes from 30 to 31
        // March at the same 08:00Z. With the window gone it keeps Google's start.
        EXPECT_EQ(storedMaster(series)->startDate(),
                  windowStays ? at("2027-03-31T08:00:00Z") : at("2027-03-30T08:00:00Z"));
        if (!windowStays) {
            EXPECT_EQ(occurrence->startDate(), kTen);
        }
    }
    EXPECT_TRUE(failures.empty());
}

// A series whose master neither the store nor Google holds: all its events
// moved by days move the one shown, and Undo puts it back.
TEST_F(EventMoveConfirmationsTest, AllEventsOfASeriesWithoutAMasterMoveTheOneShownAndUndoPutsItBack) {
    // No master is put on the fake Google for this series, so looking it up there finds nothing.
    const auto occurrence = addEvent(QStringLiteral("gone_0401"), Shape::occurrence, kTen,
                                     QStringLiteral("Review"), QStringLiteral("gone"));
    // Copied before the move, because the occurrence object itself changes and could not serve as
    // the reference later.
    const Date end = occurrence->endDate();
    moves->requestMoveToDay(occurrence, at("2027-04-02T10:00:00Z"));
    moves->onMoveScope(RecurrentScope::allEvents);
    // The fallback comes only once the search for the master has ended without a result, so the
    // sync must run before the start is read.
    settle();
    EXPECT_EQ(stored(occurrence->id())->startDate(), at("2027-04-02T08:00:00Z"));
    ASSERT_TRUE(shared->undoManager().canUndo());
    shared->undoManager().undo();
    settle();
    EXPECT_EQ(stored(occurrence->id())->startDate(), kTen);
    EXPECT_EQ(stored(occurrence->id())->endDate(), end);
}

TEST_F(EventMoveConfirmationsTest, ABirthdayNeitherMovesNorChangesTimeForThisAndFutureOccurrences) {
    const auto birthday = addEvent(QStringLiteral("b1"), Shape::occurrence, kTen, QStringLiteral("Ada"));
    birthday->setEventType(QStringLiteral("birthday"));
    mainContext->save();
    moves->requestMoveToDay(birthday, at("2027-04-03T10:00:00Z"));
    // The birthday is still asked about like other recurring events; the refusal comes with the
    // answer for this and future occurrences.
    ASSERT_EQ(pendingKind(), Kind::moveAskScope);
    moves->onMoveScope(RecurrentScope::thisAndFuture);
    EXPECT_EQ(birthday->startDate(), kTen);

    moves->requestTimeChange(birthday, kTen.addingSeconds(3600), kTen.addingSeconds(7200));
    ASSERT_EQ(pendingKind(), Kind::moveInTimeAskScope);
    moves->onMoveInTimeScope(RecurrentScope::thisAndFuture);
    // The refused answer must close the question and undo the preview, which had shown the
    // birthday one hour later.
    EXPECT_EQ(pendingKind(), Kind::none);
    EXPECT_EQ(birthday->startDate(), kTen);
    EXPECT_EQ(birthday->endDate(), kTen.addingSeconds(3600));
    settle();
    EXPECT_TRUE(sentModes("b1").empty());
}

TEST_F(EventMoveConfirmationsTest, InDemoModeDragsAndResizesChangeOnlyTheLocalStore) {
    // Switches to demo mode before the first request, so that each change below goes through the
    // demo actions.
    makeActions(true);
    const auto event = addEvent(QStringLiteral("d1"), Shape::plain, kTen);
    moves->requestEndChange(event, kTen.addingSeconds(7200));
    // Follows a resize that was already saved to 10:00Z and replaces both ends, leaving 08:10Z to
    // 10:10Z in the row.
    moves->requestTimeChange(event, kTen.addingSeconds(600), kTen.addingSeconds(7800));
    const auto row = stored(event->id());
    EXPECT_EQ(row->startDate(), kTen.addingSeconds(600));
    EXPECT_EQ(row->endDate(), kTen.addingSeconds(7800));
    EXPECT_EQ(row->syncState(), SyncState::synced) << "a demo change waits for no one";
    EXPECT_FALSE(mainContext->hasChanges());
    // No queued mutation may exist either, since one would be sent to Google by a later sync.
    EXPECT_TRUE(mainContext->fetch<PendingSyncMutation>().empty());
    settle();
    EXPECT_TRUE(sentModes("d1").empty());
}

TEST_F(EventMoveConfirmationsTest, NonFiniteTimesChangeNothing) {
    // Every ordered comparison with NaN is false, so a check that start comes before end does not
    // reliably catch it; both NaN and the infinities are tried.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const auto event = addEvent(QStringLiteral("n1"), Shape::plain, kTen);
    moves->requestTimeChange(event, Date(nan), kTen);
    moves->requestEndChange(event, Date(inf));
    moves->requestStartChange(event, Date(-inf));
    moves->requestMoveToDay(event, Date(nan));
    // These three calls skip the question step and apply the change directly, so the test for
    // finite dates has to hold here too and not just in the request methods.
    moves->moveSingleEventToDay(event, Date(inf), QStringLiteral("none"));
    moves->moveEventToDay(event, Date(nan), RecurrentScope::thisEvent, QStringLiteral("none"));
    moves->moveEventInTime(event, Date(nan), kTen, RecurrentScope::thisEvent, QStringLiteral("none"));
    EXPECT_EQ(event->startDate(), kTen);
    EXPECT_EQ(event->endDate(), kTen.addingSeconds(3600));
    EXPECT_FALSE(mainContext->hasChanges());
    EXPECT_EQ(pendingKind(), Kind::none);
}

// A series whose master Google holds: all its events moved by days or to
// another time of day move the master, and one Undo puts the series back.
TEST_F(EventMoveConfirmationsTest, AllEventsOfASeriesMovedComeBackWithOneUndo) {
    struct Case {
        const char* series;
        // Performs one kind of move, including its scope answer, so both kinds share the same undo
        // checks below.
        std::function<void(const std::shared_ptr<Event>&)> move;
        Date movedMasterStart;
    };
    const Case cases[] = {
        {"s3",
         [&](const std::shared_ptr<Event>& shown) {
             // One day later for the occurrence of 1 April means one day later for the master: 30
             // March becomes 31 March.
             moves->requestMoveToDay(shown, at("2027-04-02T10:00:00Z"));
             moves->onMoveScope(RecurrentScope::allEvents);
         },
         at("2027-03-31T08:00:00Z")},
        {"s4",
         [&](const std::shared_ptr<Event>& shown) {
             // Moves the occurrence one hour on, to 09:00Z to 10:00Z. The end is worked out before
             // the call, so the preview cannot shift it twice; the master follows to 09:00Z on its
             // own day.
             moves->requestTimeChange(shown, kTen.addingSeconds(3600), shown->endDate().addingSeconds(3600));
             moves->onMoveInTimeScope(RecurrentScope::allEvents);
         },
         at("2027-03-30T09:00:00Z")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.series);
        const QString series = QString::fromLatin1(c.series);
        const auto occurrence = reviewSeriesShownOnAprilFirst(series);
        const Date end = occurrence->endDate();
        // Looks the master up on each call, because it is not in the store until settle() has
        // fetched it.
        const auto master = [&] { return storedMaster(series); };
        c.move(occurrence);
        settle();
        ASSERT_NE(master(), nullptr);
        // Asserted so that the undo has a real move to take back; otherwise the checks after it
        // would pass on a master that had stayed put.
        ASSERT_EQ(master()->startDate(), c.movedMasterStart);
        ASSERT_TRUE(shared->undoManager().canUndo());
        // A single Undo has to restore the master and the shown occurrence together.
        shared->undoManager().undo();
        settle();
        EXPECT_EQ(master()->startDate(), at("2027-03-30T08:00:00Z"));
        EXPECT_EQ(stored(occurrence->id())->startDate(), kTen);
        EXPECT_EQ(stored(occurrence->id())->endDate(), end);
    }
    EXPECT_TRUE(failures.empty());
}

}  // namespace
}  // namespace orvu::test
