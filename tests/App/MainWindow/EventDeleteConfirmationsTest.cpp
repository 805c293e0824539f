/*
 * Takes events of several shapes through a delete request and its questions, checking which
 * question is pending, whether the row is still stored and which notification mode Google was
 * given. A request either deletes at once or leaves one pending question; a scope answer deletes
 * or leads on to the notification question, whose answer deletes. The local row goes with the last
 * answer, but the sent modes are read only after settle() has let the sync run.
 */
#include "EventActionsFixture.h"
#include "Support/SyncDriver.h"
#include "orvu_Calendar/MainWindow/EventDeleteConfirmations.h"

namespace orvu::test {
namespace {

const Date kTen = at("2027-04-01T08:00:00Z");

class EventDeleteConfirmationsTest : public EventActionsTest {
protected:
    bool isStored(const QString& id) {
        // Expects the store's own id, event->id(), whereas sentModes() takes the Google id that
        // was given to addEvent.
        return !mainContext->fetch<Event>(FetchDescriptor{Predicate::field("id") == id}).empty();
    }
};

TEST_F(EventDeleteConfirmationsTest, QuestionsFollowTheEventAndEachPathDeletesWithItsNotificationMode) {
    struct Case {
        Shape shape;
        Kind firstQuestion;
        std::optional<RecurrentScope> scopeAnswer;
        std::optional<QString> notifyAnswer;
        const char* sent;  // the mode Google was given
    };
    const Case cases[] = {
        {Shape::plain, Kind::none, std::nullopt, std::nullopt, "none"},
        {Shape::guests, Kind::deleteAskNotify, std::nullopt, QStringLiteral("all"), "all"},
        {Shape::occurrence, Kind::deleteAskScope, RecurrentScope::thisEvent, std::nullopt, "none"},
        {Shape::occurrenceWithGuests, Kind::deleteAskScope, RecurrentScope::thisEvent, QStringLiteral("all"),
         "all"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        // The trace above reads n before this increment, so a failure traced as 0 belongs to event
        // d1.
        const QString id = QStringLiteral("d%1").arg(++n);
        const auto event = addEvent(id, c.shape, kTen);
        deletes->requestDelete(event);
        EXPECT_EQ(pendingKind(), c.firstQuestion);
        if (c.scopeAnswer) {
            deletes->onDeleteScope(*c.scopeAnswer);
            // With guests the scope answer must not delete yet: it only moves on to the
            // notification question.
            EXPECT_EQ(pendingKind(), c.notifyAnswer ? Kind::deleteAskNotify : Kind::none);
        }
        if (c.notifyAnswer) {
            EXPECT_TRUE(isStored(event->id()));
            deletes->onDeleteNotify(*c.notifyAnswer);
        }
        EXPECT_EQ(pendingKind(), Kind::none);
        EXPECT_FALSE(isStored(event->id()));
        settle();
        EXPECT_EQ(sentModes(id.toStdString()), std::vector<std::string>{c.sent});
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(EventDeleteConfirmationsTest, CancelOrAnAnswerToAnotherQuestionDeletesNothing) {
    const auto event = addEvent(QStringLiteral("d1"), Shape::occurrenceWithGuests, kTen);
    deletes->requestDelete(event);
    ASSERT_EQ(pendingKind(), Kind::deleteAskScope);
    // The pending question is the delete scope, so these three answers, meant for other questions,
    // must leave it open.
    deletes->onDeleteNotify(QStringLiteral("all"));
    moves->onMoveScope(RecurrentScope::allEvents);
    moves->onMoveInTimeScope(RecurrentScope::allEvents);
    EXPECT_EQ(pendingKind(), Kind::deleteAskScope);
    deletes->onDeleteCancel();
    EXPECT_EQ(pendingKind(), Kind::none);
    EXPECT_TRUE(isStored(event->id()));
    settle();
    EXPECT_TRUE(sentModes("d1").empty());
}

TEST_F(EventDeleteConfirmationsTest, WithoutARepositoryNothingIsDeleted) {
    const auto event = addEvent(QStringLiteral("d1"), Shape::plain, kTen);
    model->setRepository(nullptr);
    deletes->requestDelete(event);
    EXPECT_TRUE(isStored(event->id()));
    // No unsaved deletion may stay behind in the context, where a later save would carry it out.
    EXPECT_FALSE(mainContext->hasChanges());
}

}  // namespace
}  // namespace orvu::test
