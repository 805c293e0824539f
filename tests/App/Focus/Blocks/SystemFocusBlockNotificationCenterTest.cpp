#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <memory>

#include "OrvuFoundation/Async/ManualClock.h"
#include "Support/RecordingNotificationCenter.h"
#include "orvu_Calendar/Focus/SystemFocusBlockNotificationCenter.h"

namespace orvu {
namespace {

using Call = test::RecordingNotificationCenter::Call;
using Request = FocusBlockNotificationRequest;

Request request(const QString& identifier, const QString& eventID, double secondsAhead, Date now) {
    Request r;
    r.identifier = identifier;
    r.title = QStringLiteral("Focus block over");
    r.body = QStringLiteral("Deep work");
    r.categoryIdentifier = QStringLiteral("ORVU_FOCUS_BLOCK_END_NO_TASK");
    r.fireDate = now.addingSeconds(secondsAhead);
    r.eventID = eventID;
    return r;
}

NotificationRequest otherRequest(const char* identifier) {
    NotificationRequest r;
    r.identifier = QString::fromLatin1(identifier);
    r.title = QStringLiteral("Standup");
    r.trigger = NotificationTrigger::after(600);
    return r;
}

class SystemFocusBlockNotificationCenterTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    test::RecordingNotificationCenter center{clock};
    SystemFocusBlockNotificationCenter blocks{center, clock};

    Date now() const { return clock->now(); }

    // The calendar's and the pomodoro's requests beside the blocks' own.
    void addOthers() {
        center.add(otherRequest("orvu-event-e1-0"));
        center.add(otherRequest("orvu-pomodoro-phase"));
        center.add(otherRequest("orvu-invitation-e2"));
    }

    // What the reconciliation after an evaluation does through the
    // interface: drop the pending focus-block requests the plan no longer
    // has, in one call, then add the whole plan.
    void apply(const QList<Request>& plan) {
        QSet<QString> wanted;
        for (const Request& r : plan) wanted.insert(r.identifier);
        QStringList stale;
        for (const QString& identifier : blocks.pendingIdentifiers())
            if (!wanted.contains(identifier)) stale.append(identifier);
        if (!stale.isEmpty()) blocks.removePending(stale);
        for (const Request& r : plan) blocks.add(r);
    }

    QList<Call> removeCalls() const {
        QList<Call> removes;
        for (const Call& call : center.calls())
            if (call.kind == Call::Kind::removePending) removes.append(call);
        return removes;
    }
};

TEST_F(SystemFocusBlockNotificationCenterTest, AddedRequestFiresAtItsDateWithTheEventIDForTheButtons) {
    blocks.add(request(QStringLiteral("orvu-focus-block-end-e1"), QStringLiteral("e1"), 5400, now()));

    const auto pending = center.pendingRequest(QStringLiteral("orvu-focus-block-end-e1"));
    ASSERT_TRUE(pending);
    EXPECT_EQ(center.fireDate(QStringLiteral("orvu-focus-block-end-e1")), now().addingSeconds(5400));
    EXPECT_EQ(pending->userInfo.value(QStringLiteral("focusBlockEventID")), QStringLiteral("e1"));
    EXPECT_EQ(pending->category, QStringLiteral("ORVU_FOCUS_BLOCK_END_NO_TASK"));
    EXPECT_EQ(pending->body, QStringLiteral("Deep work"));
    // The buttons come back through NotificationService: no handler, no categories of ours here.
    EXPECT_EQ(center.responseHandlerSetCount(), 0);
    EXPECT_TRUE(center.categorySets().isEmpty());
}

// Requests the centre must not take: one due by the time it is added (the
// plan was made a moment earlier), one the centre refuses, one that is not
// a focus block's. None throws, none is pending, and a later add works.
TEST_F(SystemFocusBlockNotificationCenterTest, SkipsDueRefusedAndForeignRequestsWithoutThrowing) {
    const Request due = request(QStringLiteral("orvu-focus-block-start-e1"), QStringLiteral("e1"), 30, now());
    const Request dueNow =
        request(QStringLiteral("orvu-focus-block-start-e2"), QStringLiteral("e2"), 60, now());
    clock->advance(std::chrono::seconds(60));
    const Request refused =
        request(QStringLiteral("orvu-focus-block-end-e3"), QStringLiteral("e3"), 600, now());
    const Request foreign = request(QStringLiteral("orvu-event-e4-0"), QStringLiteral("e4"), 600, now());

    center.failNextAdd();
    EXPECT_NO_THROW(blocks.add(refused));
    EXPECT_NO_THROW(blocks.add(due));
    EXPECT_NO_THROW(blocks.add(dueNow));
    EXPECT_NO_THROW(blocks.add(foreign));
    EXPECT_TRUE(center.pendingIdentifiers().isEmpty());

    blocks.add(refused);
    EXPECT_EQ(center.pendingIdentifiers(), QStringList{QStringLiteral("orvu-focus-block-end-e3")});
}

TEST_F(SystemFocusBlockNotificationCenterTest, ListsAndRemovesOnlyFocusBlockRequests) {
    addOthers();
    blocks.add(request(QStringLiteral("orvu-focus-block-start-e1"), QStringLiteral("e1"), 600, now()));
    blocks.add(request(QStringLiteral("orvu-focus-block-end-e1"), QStringLiteral("e1"), 1200, now()));
    EXPECT_EQ(blocks.pendingIdentifiers(), (QStringList{QStringLiteral("orvu-focus-block-start-e1"),
                                                        QStringLiteral("orvu-focus-block-end-e1")}));

    center.clearCalls();
    blocks.removePending({QStringLiteral("orvu-event-e1-0"), QStringLiteral("orvu-pomodoro-phase")});
    EXPECT_TRUE(removeCalls().isEmpty()) << "nothing of ours to remove: no call";

    blocks.removePending({QStringLiteral("orvu-event-e1-0"), QStringLiteral("orvu-focus-block-end-e1")});
    ASSERT_EQ(removeCalls().size(), 1);
    EXPECT_EQ(removeCalls()[0].identifiers, QStringList{QStringLiteral("orvu-focus-block-end-e1")});
    EXPECT_EQ(
        center.pendingIdentifiers(),
        (QStringList{QStringLiteral("orvu-event-e1-0"), QStringLiteral("orvu-pomodoro-phase"),
                     QStringLiteral("orvu-invitation-e2"), QStringLiteral("orvu-focus-block-start-e1")}));
}

// Plan after plan, the centre holds exactly the latest plan beside the
// others' requests: moved blocks fire at their new time, dropped ones go in
// one removal, and an empty plan clears every focus-block request.
TEST_F(SystemFocusBlockNotificationCenterTest, ApplyingPlansLeavesExactlyTheLatestPlanPending) {
    addOthers();
    const QStringList others = center.pendingIdentifiers();
    const auto s = [](const char* id) -> QString {
        return QStringLiteral("orvu-focus-block-start-") + QString::fromLatin1(id);
    };
    const auto e = [](const char* id) -> QString {
        return QStringLiteral("orvu-focus-block-end-") + QString::fromLatin1(id);
    };
    const Date t = now();
    const struct {
        const char* name;
        QList<Request> plan;
        QStringList removed;  // in the one removal call; empty: no call
    } steps[] = {
        {"two blocks",
         {request(s("a"), "a", 600, t), request(e("a"), "a", 3600, t), request(s("b"), "b", 7200, t),
          request(e("b"), "b", 9000, t)},
         {}},
        {"a started, b moved",
         {request(e("a"), "a", 3600, t), request(s("b"), "b", 8000, t), request(e("b"), "b", 9800, t)},
         {s("a")}},
        {"b deleted, c added",
         {request(e("a"), "a", 3600, t), request(s("c"), "c", 20000, t), request(e("c"), "c", 21000, t)},
         {s("b"), e("b")}},
        {"empty plan", {}, {e("a"), s("c"), e("c")}},
        {"empty again", {}, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        center.clearCalls();
        apply(step.plan);

        const QList<Call> removes = removeCalls();
        ASSERT_EQ(removes.size(), step.removed.isEmpty() ? 0 : 1);
        if (!removes.isEmpty()) {
            EXPECT_EQ(removes[0].identifiers, step.removed);
        }

        EXPECT_EQ(center.pendingIdentifiers().mid(0, others.size()), others);
        QSet<QString> wanted;
        for (const Request& r : step.plan) {
            wanted.insert(r.identifier);
            EXPECT_EQ(center.fireDate(r.identifier), r.fireDate) << r.identifier.toStdString();
        }
        const QStringList ours = blocks.pendingIdentifiers();
        EXPECT_EQ(QSet<QString>(ours.begin(), ours.end()), wanted);
        EXPECT_EQ(ours.size(), step.plan.size());
    }
}

}  // namespace
}  // namespace orvu
