#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

#include "OrvuDesktop/SystemWakeMonitor.h"
#include "OrvuFoundation/Async/WallClockTimer.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"

namespace orvu {
namespace {

// A presence whose state the test sets.
class SetPresence : public SessionPresenceSource {
public:
    State state() const override { return current; }
    void requestIdleTime(IdleTimeReply reply) override { reply(std::nullopt); }
    void set(State value) {
        current = value;
        Q_EMIT stateChanged();
    }
    State current;
};

TEST(SystemWakeMonitor, OnlyTheEndOfASleepIsAWake) {
    SetPresence presence;
    NotificationCenter center;
    int posts = 0;
    const auto token = center.addObserver(QString::fromLatin1(WallClockTimer::kSystemDidWake),
                                          [&](const Notification&) { ++posts; });
    SystemWakeMonitor monitor(presence, &center);
    QSignalSpy woke(&monitor, &SystemWakeMonitor::woke);

    struct Step {
        SessionPresenceSource::State state;
        int wakes;
    };
    const Step steps[] = {
        {{.screenLocked = true}, 0},  // locking is no sleep
        {{}, 0},                      // nor is unlocking
        {{.systemAsleep = true}, 0},  // going to sleep
        {{.screenLocked = true, .systemAsleep = true}, 0},
        {{.screenLocked = true}, 1},  // back: the one wake
        {{}, 1},
        {{.systemAsleep = true, .sessionInactive = true}, 1},
        {{.sessionInactive = true}, 2},
    };
    for (const Step& step : steps) {
        presence.set(step.state);
        EXPECT_EQ(woke.count(), step.wakes);
        EXPECT_EQ(posts, step.wakes);
    }
}

TEST(SystemWakeMonitor, ASourceAsleepAtTheStartWakesOnce) {
    SetPresence presence;
    presence.current.systemAsleep = true;
    SystemWakeMonitor monitor(presence, nullptr);
    QSignalSpy woke(&monitor, &SystemWakeMonitor::woke);
    presence.set({});
    presence.set({});
    EXPECT_EQ(woke.count(), 1);
}

}  // namespace
}  // namespace orvu
