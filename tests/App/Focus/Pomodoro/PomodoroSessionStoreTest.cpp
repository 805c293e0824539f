#include <gtest/gtest.h>

#include <limits>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroSessionStore.h"

namespace orvu {
namespace {

const QString kKey = QString::fromLatin1(PomodoroSessionStore::kKey);

class PomodoroSessionStoreTest : public ::testing::Test {
protected:
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
    PomodoroSessionStore m_store{m_defaults};
};

TEST_F(PomodoroSessionStoreTest, KeepsEveryClockButTheDefaultOneAcrossARestart) {
    PomodoroClock running;
    running.start(Date(800'000'000));
    EXPECT_TRUE(m_store.save(running));
    EXPECT_EQ(m_defaults->data(kKey), running.encode());
    EXPECT_EQ(PomodoroSessionStore(m_defaults).load(), running);

    PomodoroClock checkIn;
    checkIn.checkIn = PomodoroCheckIn{Date(800'000'000), true};
    ASSERT_FALSE(checkIn.isDefault());
    EXPECT_TRUE(m_store.save(checkIn));
    EXPECT_EQ(m_store.load(), checkIn);

    EXPECT_TRUE(m_store.save(PomodoroClock()));
    EXPECT_FALSE(m_defaults->contains(kKey));
    EXPECT_EQ(m_store.load(), std::nullopt);
}

TEST_F(PomodoroSessionStoreTest, StoredValuesThatAreNoClockReadAsNoneAndStayUntilTheNextSave) {
    const QVariant cases[] = {
        QVariant(QByteArray(R"({"mode":"30\/5","isBreak":false,"frozenRemaining":1500})")),
        QVariant(QByteArray(R"({"mode":"25\/5","isBreak":false})")),
        QVariant(QByteArray("not json")),
        QVariant(QStringLiteral(R"({"mode":"25\/5","isBreak":false,"frozenRemaining":1500})")),
        QVariant(qint64(7)),
    };
    for (const QVariant& stored : cases) {
        m_defaults->set(kKey, stored);
        EXPECT_EQ(m_store.load(), std::nullopt) << stored.toString().toStdString();
        EXPECT_EQ(m_defaults->object(kKey), stored);
    }
    PomodoroClock paused;
    paused.frozenRemaining = 100;
    paused.pausedAt = Date(800'000'000);
    m_store.save(paused);
    EXPECT_EQ(m_store.load(), paused);
}

TEST_F(PomodoroSessionStoreTest, AClockThatDoesNotEncodeLeavesTheStoredOne) {
    PomodoroClock kept;
    kept.frozenRemaining = 100;
    kept.pausedAt = Date(800'000'000);
    ASSERT_TRUE(m_store.save(kept));
    PomodoroClock broken;
    broken.deadline = Date(std::numeric_limits<double>::infinity());
    EXPECT_FALSE(m_store.save(broken));
    EXPECT_EQ(m_store.load(), kept);
}

TEST_F(PomodoroSessionStoreTest, ReadsTheEscapedAndThePlainSlash) {
    for (const char* text : {R"({"mode":"15\/3","isBreak":true,"frozenRemaining":180})",
                             R"({"mode":"15/3","isBreak":true,"frozenRemaining":180})"}) {
        m_defaults->set(kKey, QByteArray(text));
        PomodoroClock expected;
        expected.mode = PomodoroMode::shortMode;
        expected.isBreak = true;
        expected.frozenRemaining = 180;
        EXPECT_EQ(m_store.load(), expected) << text;
    }
}

}  // namespace
}  // namespace orvu
