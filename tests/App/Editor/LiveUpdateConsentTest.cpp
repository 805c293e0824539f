/*
 * Checks how LiveUpdateConsent turns a stored number into an answer, and how a new answer reaches
 * both the defaults and the push channel. The defaults live in memory and the channel is a
 * recording double, so the tests can compare the exact sequence of switches as well as the final
 * state. Reading must leave the channel alone. Writing must store the answer before the keep-alive
 * callback runs, and must switch the channel only when its state has to change.
 */
#include <gtest/gtest.h>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Runtime/RunModes.h"
#include "orvu_Calendar/Editor/LiveUpdateConsent.h"

namespace orvu {
namespace {

// Records every call in order, as "enable", "disable" or "start".
class RecordingPushChannel : public PushChannel {
public:
    QStringList calls;
    bool enabled = false;
    // Logs the call even when the state stays the same, so a needless second switch shows up in
    // the comparison.
    void setEnabled(bool on) override {
        calls << (on ? "enable" : "disable");
        enabled = on;
    }
    bool isEnabled() const override { return enabled; }
    void setRepository(std::shared_ptr<CalendarRepository>) override {}
    void setSyncCoordinator(SyncManager*) override {}
    QCoro::Task<void> catchUpRegistrations() override { co_return; }
    // Logged too, so a start that no case expects makes the comparison of calls fail.
    void start() override { calls << "start"; }
    bool hasRelayEndpoint() const override { return true; }
};

TEST(LiveUpdateConsent, ReadsOnlyOneAndTwoAsAnswers) {
    auto defaults = UserDefaults::inMemory();
    RecordingPushChannel channel;
    LiveUpdateConsent consent(defaults, channel);
    struct Case {
        QVariant stored;
        ConsentStatus expected;
    };
    const Case cases[] = {
        {QVariant(), ConsentStatus::notAsked},           {QVariant(qint64(7)), ConsentStatus::notAsked},
        {QVariant(qint64(-1)), ConsentStatus::notAsked}, {QVariant(qint64(1)), ConsentStatus::granted},
        {QVariant(qint64(2)), ConsentStatus::declined},  {QVariant(qint64(0)), ConsentStatus::notAsked},
    };
    // One consent object serves every row while the stored value changes beneath it, so status()
    // has to read the defaults afresh: an answer kept from the first row would fail at the row
    // storing 1.
    for (const Case& c : cases) {
        defaults->set("mervikPushConsentStatus", c.stored);
        EXPECT_EQ(consent.status(), c.expected) << c.stored.toString().toStdString();
    }
    EXPECT_TRUE(channel.calls.isEmpty()) << "reading switches nothing";
}

TEST(LiveUpdateConsent, EachAnswerIsStoredThenSwitchesTheChannel) {
    using S = ConsentStatus;
    struct Case {
        const char* name;
        bool enabledBefore;
        QList<S> answers;
        QStringList calls;
        bool enabledAfter;
    };
    const Case cases[] = {
        {"granting enables", false, {S::granted}, {"enable"}, true},
        {"granting while enabled enables nothing twice", true, {S::granted}, {}, true},
        {"declining disables at once", true, {S::declined}, {"disable"}, false},
        {"not asked counts as declined", true, {S::notAsked}, {"disable"}, false},
        {"declining then granting quickly ends enabled",
         true,
         {S::declined, S::granted},
         {"disable", "enable"},
         true},
        {"granting twice", false, {S::granted, S::granted}, {"enable"}, true},
    };
    for (const Case& c : cases) {
        auto defaults = UserDefaults::inMemory();
        RecordingPushChannel channel;
        // Set on the field directly, so the starting state leaves no entry in calls.
        channel.enabled = c.enabledBefore;
        QList<qint64> storedAtKeepAlive;
        // Runs inside setStatus and notes what is stored at that moment; -1 would mean that
        // nothing had been stored yet.
        LiveUpdateConsent consent(defaults, channel, [&] {
            storedAtKeepAlive << defaults->integer("mervikPushConsentStatus").value_or(-1);
        });
        for (S answer : c.answers) consent.setStatus(answer);
        EXPECT_EQ(channel.calls, c.calls) << c.name;
        EXPECT_EQ(channel.enabled, c.enabledAfter) << c.name;
        EXPECT_EQ(consent.status(), c.answers.last()) << c.name;
        // The callback is expected once per answer, even when the channel does not move: granting
        // twice gives one "enable" but two stored values.
        QList<qint64> expectedStored;
        for (S answer : c.answers) expectedStored << static_cast<qint64>(answer);
        EXPECT_EQ(storedAtKeepAlive, expectedStored) << c.name << ": the keep-alive rule sees the new answer";
    }
}

}  // namespace
}  // namespace orvu
