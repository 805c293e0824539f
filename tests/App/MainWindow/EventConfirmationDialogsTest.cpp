/*
 * Checks the message boxes that EventConfirmationDialogs shows for the model's pending operation.
 * Each test sets a question on the model, which opens the matching dialog at once, then clicks a
 * button, presses Escape, closes the box or clears the question. The fixture's callbacks write
 * each answer into a list and clear the question, so the tests can compare the exact answers and
 * see that the dialog has gone. The main rule throughout is that one question gives one answer,
 * and that a cancel is reported only when the user backs out.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/MainWindow/EventConfirmationDialogs.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using Kind = PendingOperationKind;

// Ends in the single ellipsis character, not three dots; button() compares texts exactly.
const QString kSendWithMessage = QStringLiteral("Send + message\u2026");

// Without a type the event is an ordinary one; the birthday test passes "birthday". It lasts 3600
// seconds.
std::shared_ptr<Event> makeEvent(const QString& title, std::optional<QString> type = std::nullopt) {
    Event::Init init;
    init.id = QStringLiteral("e1");
    init.calendarID = QStringLiteral("primary");
    init.title = title;
    init.startDate = Date(800000000);
    init.endDate = Date(800003600);
    init.eventType = std::move(type);
    return std::make_shared<Event>(init);
}

// Builds a pending operation of the given kind. The dates and scopes are only fillers, with the
// same day for start and end, because these tests look at which question is asked and not at what
// it would change.
PendingOperation question(Kind kind, const std::shared_ptr<Event>& event) {
    const Date day(800000000);
    // There is no default label, so a compiler that checks enum switches can point out a kind
    // added later. Kind::none leaves the switch and gives the empty operation.
    switch (kind) {
        case Kind::moveAskScope:
            return PendingOp::MoveAskScope{event, day};
        case Kind::moveAskNotify:
            return PendingOp::MoveAskNotify{event, day, RecurrentScope::thisEvent};
        case Kind::deleteAskScope:
            return PendingOp::DeleteAskScope{event};
        case Kind::moveInTimeAskNotify:
            return PendingOp::MoveInTimeAskNotify{event, day, day};
        case Kind::moveInTimeAskScope:
            return PendingOp::MoveInTimeAskScope{event, day, day};
        case Kind::moveInTimeAskNotifyScoped:
            return PendingOp::MoveInTimeAskNotifyScoped{event, day, day, RecurrentScope::allEvents};
        case Kind::deleteAskNotify:
            return PendingOp::DeleteAskNotify{event, RecurrentScope::thisEvent};
        case Kind::none:
            break;
    }
    return PendingOp::None{};
}

// The dialogs over a real model in an offscreen window. Every callback is
// recorded as "<name>" or "<name>:<value>" and, as the window's answers do,
// clears the question.
class EventConfirmationDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(800, 600);
        // The dialogs get this window as their parent and are window-modal to it, so it is shown
        // before any of them opens.
        window.show();
        // Each of the three helpers returns a callback that keeps the name pointer itself, so
        // names must be string literals, which live as long as the program. The helpers differ
        // only in the argument they log: none, a scope or a mode.
        auto record = [this](const char* name) {
            return [this, name] {
                calls.append(QString::fromLatin1(name));
                // Clears the question while the button's click is still being handled, so the
                // dialog has to cope with its question vanishing in the middle of an answer.
                model.setPendingOp(PendingOp::None{});
            };
        };
        auto recordScope = [this](const char* name) {
            return [this, name](RecurrentScope scope) {
                // The scope is logged as its number, in button order: "moveScope:0" for this event
                // only, 1 for this and future events, 2 for all events.
                calls.append(QString::fromLatin1(name) + QLatin1Char(':') + QString::number(int(scope)));
                model.setPendingOp(PendingOp::None{});
            };
        };
        auto recordMode = [this](const char* name) {
            return [this, name](const QString& mode) {
                calls.append(QString::fromLatin1(name) + QLatin1Char(':') + mode);
                model.setPendingOp(PendingOp::None{});
            };
        };
        dialogs = std::make_unique<EventConfirmationDialogs>(
            model, &window,
            EventConfirmationDialogs::Callbacks{
                .onMoveScope = recordScope("moveScope"),
                .onMoveNotify = recordMode("moveNotify"),
                .onMoveNotifyWithMessage = record("moveNotifyWithMessage"),
                .onMoveCancel = record("moveCancel"),
                .onMoveInTimeNotify = recordMode("moveInTimeNotify"),
                .onMoveInTimeNotifyWithMessage = record("moveInTimeNotifyWithMessage"),
                .onMoveInTimeCancel = record("moveInTimeCancel"),
                .onMoveInTimeScope = recordScope("moveInTimeScope"),
                .onMoveInTimeScopedNotify = recordMode("moveInTimeScopedNotify"),
                .onMoveInTimeScopedNotifyWithMessage = record("moveInTimeScopedNotifyWithMessage"),
                .onDeleteScope = recordScope("deleteScope"),
                .onDeleteNotify = recordMode("deleteNotify"),
                .onDeleteCancel = record("deleteCancel"),
            });
    }

    // Finds a button by its exact text, or gives nullptr. A dialog must be open, since
    // openDialog() is dereferenced unchecked.
    QAbstractButton* button(const QString& text) {
        for (QAbstractButton* candidate : dialogs->openDialog()->buttons())
            if (candidate->text() == text) return candidate;
        return nullptr;
    }

    QWidget window;
    MainWindowModel model{MainWindowModel::Dependencies{.defaults = UserDefaults::inMemory(),
                                                        .clock = std::make_shared<ManualClock>()}};
    // Declared after window and model, so it is destroyed before them; it is built on both.
    std::unique_ptr<EventConfirmationDialogs> dialogs;
    QStringList calls;
    std::shared_ptr<Event> event = makeEvent(QStringLiteral("Review"));
};

TEST_F(EventConfirmationDialogsTest, EachQuestionShowsItsTitleAndButtonsAndEachButtonAnswersOnce) {
    struct Case {
        Kind kind;
        QString title;
        QStringList buttons;
        QStringList answers;  // one per button, in order
    };
    const QStringList notify{QStringLiteral("Send notifications"), kSendWithMessage,
                             QStringLiteral("Don't notify")};
    const QStringList scopes{QStringLiteral("This event only"), QStringLiteral("This and future events"),
                             QStringLiteral("All events")};
    // buttons and answers run in parallel: the text at index i must produce the answer at index i.
    // Scope questions offer no Cancel button, and the deletion notice has Cancel in the place
    // where the others offer a message.
    const Case cases[] = {
        {Kind::moveAskScope,
         "This is a recurring event",
         scopes,
         {"moveScope:0", "moveScope:1", "moveScope:2"}},
        {Kind::moveAskNotify,
         "Notify attendees about this change?",
         notify,
         {"moveNotify:all", "moveNotifyWithMessage", "moveNotify:none"}},
        {Kind::deleteAskScope,
         "This is a recurring event",
         scopes,
         {"deleteScope:0", "deleteScope:1", "deleteScope:2"}},
        {Kind::moveInTimeAskNotify,
         "Notify attendees about the time change?",
         notify,
         {"moveInTimeNotify:all", "moveInTimeNotifyWithMessage", "moveInTimeNotify:none"}},
        {Kind::moveInTimeAskScope,
         "This is a recurring event",
         scopes,
         {"moveInTimeScope:0", "moveInTimeScope:1", "moveInTimeScope:2"}},
        {Kind::moveInTimeAskNotifyScoped,
         "Notify attendees about the time change?",
         notify,
         {"moveInTimeScopedNotify:all", "moveInTimeScopedNotifyWithMessage", "moveInTimeScopedNotify:none"}},
        {Kind::deleteAskNotify,
         "Notify attendees about this deletion?",
         {"Send notifications", "Don't notify", "Cancel"},
         {"deleteNotify:all", "deleteNotify:none", "deleteCancel"}},
    };
    for (const auto& c : cases) {
        // The question is set again for every button, because each answer closes the dialog. Seven
        // kinds with three buttons each make 21 rounds.
        for (qsizetype i = 0; i < c.buttons.size(); ++i) {
            SCOPED_TRACE(c.title.toStdString() + " / " + c.buttons[i].toStdString());
            calls.clear();
            model.setPendingOp(question(c.kind, event));
            QMessageBox* box = dialogs->openDialog();
            // ASSERT rather than EXPECT, because the lines below dereference the pointer.
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), c.title);
            EXPECT_TRUE(box->informativeText().isEmpty());
            EXPECT_EQ(box->windowModality(), Qt::WindowModal);
            EXPECT_EQ(dialogs->openButtonTexts(), c.buttons);
            QAbstractButton* answer = button(c.buttons[i]);
            ASSERT_NE(answer, nullptr);
            answer->click();
            // The whole list is compared, not just its last entry. If closing the box after a
            // click also reported a cancel, there would be two entries and the check would fail.
            EXPECT_EQ(calls, QStringList{c.answers[i]});
            EXPECT_EQ(dialogs->openDialog(), nullptr);
        }
    }
}

TEST_F(EventConfirmationDialogsTest, OnlyTheDeletionQuestionsMarkTheirAnswersDestructive) {
    const Kind kinds[] = {Kind::moveAskScope,       Kind::moveAskNotify,
                          Kind::deleteAskScope,     Kind::moveInTimeAskNotify,
                          Kind::moveInTimeAskScope, Kind::moveInTimeAskNotifyScoped,
                          Kind::deleteAskNotify};
    for (const Kind kind : kinds) {
        model.setPendingOp(question(kind, event));
        // Both deletion kinds count, the scope question as well as the notice. For them every
        // button but Cancel must be destructive, and for the other five kinds none may be.
        const bool deletion = kind == Kind::deleteAskScope || kind == Kind::deleteAskNotify;
        for (QAbstractButton* candidate : dialogs->openDialog()->buttons()) {
            const auto role = dialogs->openDialog()->buttonRole(candidate);
            if (candidate->text() == QStringLiteral("Cancel"))
                EXPECT_EQ(role, QMessageBox::RejectRole);
            else
                EXPECT_EQ(role == QMessageBox::DestructiveRole, deletion) << candidate->text().toStdString();
        }
        // Takes the question back without answering it, so the callbacks stay silent and calls is
        // still empty at the end.
        model.setPendingOp(PendingOp::None{});
    }
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(EventConfirmationDialogsTest, EscapeOrClosingWhileTheQuestionIsOpenCancelsExactlyOnce) {
    struct Case {
        Kind kind;
        const char* cancel;
    };
    // Seven kinds share three cancel callbacks: the scope and notify steps of one gesture end in
    // the same one, and moveInTimeAskNotifyScoped uses moveInTimeCancel too.
    const Case cases[] = {{Kind::moveAskScope, "moveCancel"},
                          {Kind::moveAskNotify, "moveCancel"},
                          {Kind::moveInTimeAskScope, "moveInTimeCancel"},
                          {Kind::moveInTimeAskNotify, "moveInTimeCancel"},
                          {Kind::moveInTimeAskNotifyScoped, "moveInTimeCancel"},
                          {Kind::deleteAskScope, "deleteCancel"},
                          {Kind::deleteAskNotify, "deleteCancel"}};
    for (const auto& c : cases) {
        // A QMessageBox ignores both Escape and closing when it can find no escape button. The
        // scope questions show no Cancel, so both ways out have to be tried for every kind.
        for (const bool escape : {true, false}) {
            SCOPED_TRACE(std::string(c.cancel) + (escape ? " escape" : " close"));
            calls.clear();
            model.setPendingOp(question(c.kind, event));
            QMessageBox* box = dialogs->openDialog();
            ASSERT_NE(box, nullptr);
            if (escape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
            // box is not touched after the key press or the close, since the dialog may already be
            // gone. One entry means that the cancel was reported, and not a second time as the box
            // closed.
            EXPECT_EQ(calls, QStringList{QString::fromLatin1(c.cancel)});
            EXPECT_EQ(dialogs->openDialog(), nullptr);
        }
    }
}

TEST_F(EventConfirmationDialogsTest, AnAnswerThatAsksTheNextQuestionIsNoCancelAndOpensTheNextDialog) {
    // make_unique builds the new object before the assignment destroys the old one, so without
    // this reset two sets of dialogs would exist on the same model at once.
    dialogs.reset();
    QStringList seen;
    dialogs = std::make_unique<EventConfirmationDialogs>(
        model, &window,
        EventConfirmationDialogs::Callbacks{
            .onMoveScope =
                [&](RecurrentScope scope) {
                    seen.append(QStringLiteral("scope"));
                    // Replaces the question instead of clearing it, still inside the click on the
                    // first dialog. That dialog must close without taking this for a cancel, and
                    // the one for the next question must stay open.
                    model.setPendingOp(PendingOp::MoveAskNotify{event, Date(800000000), scope});
                },
            .onMoveCancel = [&] { seen.append(QStringLiteral("cancel")); }});
    model.setPendingOp(question(Kind::moveAskScope, event));
    button(QStringLiteral("This event only"))->click();
    // Just "scope": a "cancel" after it would mean that closing the answered dialog was mistaken
    // for the user backing out.
    EXPECT_EQ(seen, QStringList{QStringLiteral("scope")});
    ASSERT_NE(dialogs->openDialog(), nullptr);
    EXPECT_EQ(dialogs->openDialog()->text(), QStringLiteral("Notify attendees about this change?"));
}

TEST_F(EventConfirmationDialogsTest, ClearingTheQuestionClosesItsDialogWithoutACancel) {
    model.setPendingOp(question(Kind::moveInTimeAskScope, event));
    ASSERT_NE(dialogs->openDialog(), nullptr);
    // Here the model drops the question, not the user, so the dialog goes away and no callback
    // runs.
    model.setPendingOp(PendingOp::None{});
    EXPECT_EQ(dialogs->openDialog(), nullptr);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(EventConfirmationDialogsTest, ABirthdayIsOfferedNoThisAndFutureScope) {
    // The type alone makes the difference: an event without one gets three scope buttons for the
    // same kinds, a birthday two, with the middle one left out.
    const auto birthday = makeEvent(QStringLiteral("Ada"), QStringLiteral("birthday"));
    for (const Kind kind : {Kind::moveAskScope, Kind::moveInTimeAskScope, Kind::deleteAskScope}) {
        model.setPendingOp(question(kind, birthday));
        EXPECT_EQ(dialogs->openButtonTexts(),
                  (QStringList{QStringLiteral("This event only"), QStringLiteral("All events")}));
        // Ends each question before the next kind is set, so that every round starts with no
        // dialog open.
        model.setPendingOp(PendingOp::None{});
    }
}

}  // namespace
}  // namespace orvu
