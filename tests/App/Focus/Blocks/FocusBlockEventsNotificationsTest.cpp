// Reconciling the pending focus-block notifications with a new plan, through
// the desktop adapter over a recording centre that also holds the calendar's
// and the pomodoro's requests.
#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <algorithm>
#include <memory>

#include "OrvuFoundation/Async/ManualClock.h"
#include "Support/RecordingNotificationCenter.h"
#include "orvu_Calendar/Focus/FocusBlockEvents.h"
#include "orvu_Calendar/Focus/SystemFocusBlockNotificationCenter.h"

namespace orvu {
namespace {

using Call = test::RecordingNotificationCenter::Call;
using Request = FocusBlockNotificationRequest;

QString startID(const char* id) {
    return QStringLiteral("orvu-focus-block-start-") + QString::fromLatin1(id);
}
QString endID(const char* id) {
    return QStringLiteral("orvu-focus-block-end-") + QString::fromLatin1(id);
}

class FocusBlockEventsNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* id : {"orvu-event-e1-0", "orvu-pomodoro-phase"}) {
            NotificationRequest other;
            other.identifier = QString::fromLatin1(id);
            other.title = QStringLiteral("Standup");
            other.trigger = NotificationTrigger::after(600);
            center.add(other);
        }
    }

    Request request(const QString& identifier, double secondsAhead,
                    const QString& title = "Focus block over") {
        Request r;
        r.identifier = identifier;
        r.title = title;
        r.fireDate = clock->now().addingSeconds(secondsAhead);
        r.eventID = identifier.section(QLatin1Char('-'), -1);
        return r;
    }
    QString pendingTitle(const QString& identifier) const {
        for (const NotificationRequest& r : center.pendingRequests())
            if (r.identifier == identifier) return r.title;
        return {};
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    test::RecordingNotificationCenter center{clock};
    SystemFocusBlockNotificationCenter blocks{center, clock};
};

TEST_F(FocusBlockEventsNotificationsTest, PlanAfterPlanTheCentreHoldsExactlyTheLatestBesideOthers) {
    const struct {
        const char* name;
        QList<Request> plan;
        QStringList removed;  // the one removal, in the centre's order; empty: no call
    } steps[] = {
        {"two blocks",
         {request(startID("a"), 600), request(endID("a"), 3600), request(startID("b"), 7200),
          request(endID("b"), 9000)},
         {}},
        {"a started, b renamed and moved",
         {request(endID("a"), 3600), request(startID("b"), 8000, "Focus: Write · until 11:00"),
          request(endID("b"), 9800)},
         {startID("a")}},
        {"b deleted", {request(endID("a"), 3600)}, {startID("b"), endID("b")}},
        {"empty plan", {}, {endID("a")}},
        {"empty again", {}, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        center.clearCalls();
        FocusBlockEvents::reconcileNotifications(step.plan, blocks);

        QList<Call> removes, adds;
        for (const Call& call : center.calls()) {
            if (call.kind == Call::Kind::removePending) removes.append(call);
            if (call.kind == Call::Kind::add) adds.append(call);
        }
        ASSERT_EQ(removes.size(), step.removed.isEmpty() ? 0 : 1);
        if (!removes.isEmpty()) {
            EXPECT_EQ(removes[0].identifiers, step.removed);
        }
        ASSERT_EQ(adds.size(), step.plan.size()) << "every request is added again, none skipped";
        QStringList expected = {QStringLiteral("orvu-event-e1-0"), QStringLiteral("orvu-pomodoro-phase")};
        for (const Request& r : step.plan) {
            expected.append(r.identifier);
            EXPECT_EQ(center.fireDate(r.identifier), r.fireDate) << r.identifier.toStdString();
            EXPECT_EQ(pendingTitle(r.identifier), r.title) << r.identifier.toStdString();
        }
        QStringList pending = center.pendingIdentifiers();
        std::sort(pending.begin(), pending.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(pending, expected);
    }
}

}  // namespace
}  // namespace orvu
