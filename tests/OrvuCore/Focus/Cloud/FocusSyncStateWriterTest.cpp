/*
 * Checks that FocusSyncStateWriter runs saves one at a time, in the order asked, away from the
 * calling thread. save() returns at once and reports failure through a callback on the queue,
 * while saveAndWait() queues behind earlier work and returns or throws the outcome to its caller.
 * The tests use that order as a barrier: a waiting save to another path returns once the earlier
 * writes and their callbacks are done. hold() and release() block the queue where a test needs a
 * write to be still pending.
 */
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <atomic>
#include <future>
#include <limits>
#include <memory>
#include <stdexcept>

#include "OrvuCore/Focus/Cloud/FocusSyncStateWriter.h"

namespace orvu {
namespace {

const Date kAt = *Date::fromIso8601(QStringLiteral("2026-03-02T10:00:00Z"));

// The id goes into both the lease and the pending change, so states for different ids never
// compare equal.
FocusSyncState stateWithDevice(const char* deviceID) {
    FocusSyncState state;
    state.presence[deviceID] = PresenceLease::active(deviceID, "linux", kAt);
    state.engineState = FocusSyncEngineState{std::nullopt, {FocusPendingChange::saveRecord(deviceID)}};
    return state;
}

// NaN cannot be encoded, so saving this state fails whatever the path.
FocusSyncState unwritable() {
    FocusSyncState state;
    state.clearedAt = Date(std::numeric_limits<double>::quiet_NaN());
    return state;
}

class FocusSyncStateWriterTest : public ::testing::Test {
protected:
    QString path(const char* name = "FocusSync/state.json") const { return m_dir.filePath(name); }

    // Holds the writer's queue until release(): a failing write whose error
    // callback waits. Writes asked for meanwhile queue behind it.
    void hold() {
        // Use it once per test: a promise hands out its future a single time. The callback holds
        // its own shared_ptr to the promise, so it does not depend on the fixture for it.
        m_held = true;
        m_writer.save(unwritable(), path("held/state.json"),
                      [release = m_release](const FocusSyncStateError&) { release->get_future().wait(); });
    }
    void release() {
        // Cleared first, so TearDown() does not set the promise a second time, which would throw.
        m_held = false;
        m_release->set_value();
    }
    // A test that stopped early must not leave the queue held.
    void TearDown() override {
        if (m_held) release();
    }

    QTemporaryDir m_dir;
    bool m_held = false;
    std::shared_ptr<std::promise<void>> m_release = std::make_shared<std::promise<void>>();
    // Declared last and so destroyed first: its destructor still carries out queued writes, and
    // those need m_dir to exist.
    FocusSyncStateWriter m_writer;
};

TEST_F(FocusSyncStateWriterTest, WritesLandInTheOrderAskedAndAWaitingSaveReturnsAfterTheEarlierOnes) {
    // Atomic because the callbacks run on the writer's queue while the test thread goes on.
    std::atomic<int> errors = 0;
    const auto countError = [&](const FocusSyncStateError&) { ++errors; };
    m_writer.save(stateWithDevice("A"), path(), countError);
    m_writer.save(stateWithDevice("B"), path(), countError);
    // A waiting save elsewhere returns only after both.
    EXPECT_TRUE(m_writer.saveAndWait(stateWithDevice("X"), path("other/state.json")));
    // Both saves went to the same path, so finding B shows that A was not written after it.
    EXPECT_EQ(FocusSyncState::load(path()), stateWithDevice("B"));

    EXPECT_TRUE(m_writer.saveAndWait(stateWithDevice("C"), path()));
    EXPECT_EQ(FocusSyncState::load(path()), stateWithDevice("C"));
    EXPECT_EQ(errors, 0);
}

TEST_F(FocusSyncStateWriterTest, AFailedBackgroundWriteIsReportedOnceAndKeepsThePreviousFile) {
    ASSERT_TRUE(m_writer.saveAndWait(stateWithDevice("A"), path()));
    const QByteArray before = [&] {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    std::atomic<int> errors = 0;
    std::atomic<bool> explained = false;
    m_writer.save(unwritable(), path(), [&](const FocusSyncStateError& error) {
        ++errors;
        explained = !error.reason().isEmpty();
    });
    // Waits until the failed write and its callback are over; the counters are read only after
    // that.
    ASSERT_TRUE(m_writer.saveAndWait(stateWithDevice("X"), path("other/state.json")));
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(explained);
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);

    // A waiting save has no callback, so the same failure reaches the caller as an exception.
    EXPECT_THROW(m_writer.saveAndWait(unwritable(), path()), FocusSyncStateError);
    EXPECT_EQ(FocusSyncState::load(path()), stateWithDevice("A"));
}

TEST_F(FocusSyncStateWriterTest, AWaitingSaveGivesUpAtItsTimeoutAndItsStateIsStillWritten) {
    hold();
    // With the queue held, a timeout of zero always runs out. False means not finished yet, not
    // cancelled.
    EXPECT_FALSE(m_writer.saveAndWait(stateWithDevice("C"), path(), std::chrono::milliseconds(0)));
    EXPECT_EQ(FocusSyncState::load(path()), FocusSyncState());
    release();
    EXPECT_TRUE(m_writer.saveAndWait(stateWithDevice("X"), path("other/state.json")));
    EXPECT_EQ(FocusSyncState::load(path()), stateWithDevice("C"));
}

TEST_F(FocusSyncStateWriterTest, AWriteTakesTheStateAsItWasWhenAskedFor) {
    hold();
    FocusSyncState state = stateWithDevice("A");
    m_writer.save(state, path(), {});
    // The queue is still held, so these changes come before the write starts; a writer that kept a
    // reference would save them.
    state.presence.clear();
    state.systemFields["NAME-1"] = "later";
    release();
    ASSERT_TRUE(m_writer.saveAndWait(stateWithDevice("X"), path("other/state.json")));
    EXPECT_EQ(FocusSyncState::load(path()), stateWithDevice("A"));
}

TEST_F(FocusSyncStateWriterTest, WaitingOnTheWritersOwnQueueIsRefused) {
    std::promise<bool> refused;
    // The callback runs on the queue itself. Waiting there for a save queued behind it would never
    // end, so saveAndWait() throws std::logic_error instead.
    m_writer.save(unwritable(), path(), [&](const FocusSyncStateError&) {
        try {
            m_writer.saveAndWait(stateWithDevice("A"), path());
            refused.set_value(false);
        } catch (const std::logic_error&) {
            refused.set_value(true);
        }
    });
    EXPECT_TRUE(refused.get_future().get());
}

TEST_F(FocusSyncStateWriterTest, WritesAskedForBeforeTheWriterGoesAwayStillHappen) {
    {
        FocusSyncStateWriter writer;
        writer.save(stateWithDevice("A"), path(), {});
        writer.save(stateWithDevice("B"), path(), {});
    }
    // Nothing waits explicitly here, so the destructor must have finished both writes before the
    // block ended.
    EXPECT_EQ(FocusSyncState::load(path()), stateWithDevice("B"));
}

}  // namespace
}  // namespace orvu
