#include <gtest/gtest.h>

#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Focus/FocusBlockEndedStore.h"

namespace orvu {
namespace {

const QString kKey = QString::fromLatin1(FocusBlockEndedStore::kKey);
const Date kNow = Date::fromUnixSeconds(1'775'000'000);

FocusBlockSnapshot block(const QString& id, double startUnix, double endUnix) {
    return FocusBlockSnapshot{.eventID = id,
                              .accountEmail = QStringLiteral("ada@example.com"),
                              .title = QStringLiteral("Focus"),
                              .start = Date::fromUnixSeconds(startUnix),
                              .end = Date::fromUnixSeconds(endUnix)};
}

class FocusBlockEndedStoreTest : public ::testing::Test {
protected:
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
    FocusBlockEndedStore m_store{m_defaults};
};

TEST_F(FocusBlockEndedStoreTest, RecordsTheWindowInUnixSecondsUnderTheEventID) {
    m_store.record(QStringLiteral("g1"), Date::fromUnixSeconds(1000), Date::fromUnixSeconds(4000),
                   Date::fromUnixSeconds(5000));
    EXPECT_EQ(m_defaults->dictionary(kKey),
              (QVariantMap{{QStringLiteral("g1"), QVariantList{1000.0, 4000.0}}}));
    EXPECT_TRUE(m_store.contains(block(QStringLiteral("g1"), 0, 1)));
    EXPECT_FALSE(m_store.contains(block(QStringLiteral("g2"), 1000, 4000)));
}

TEST_F(FocusBlockEndedStoreTest, ATemporaryEntryEndsOnlyTheBlockWithItsWholeWindow) {
    const double start = kNow.unixSeconds() - 3600;
    const double end = kNow.unixSeconds() - 600;
    m_store.record(QStringLiteral("orvu-temp-ABC"), Date::fromUnixSeconds(start), Date::fromUnixSeconds(end),
                   kNow);
    const struct {
        const char* name;
        FocusBlockSnapshot block;
        bool ended;
    } cases[] = {
        {"same block under its Google id", block(QStringLiteral("google-1"), start, end), true},
        {"another block with that start", block(QStringLiteral("google-2"), start, end + 1800), false},
        {"another block with that end", block(QStringLiteral("google-3"), start - 60, end), false},
        {"a block a moment later", block(QStringLiteral("google-4"), start + 0.5, end), false},
    };
    for (const auto& c : cases) EXPECT_EQ(m_store.contains(c.block), c.ended) << c.name;

    // A Google id entry does not stand for another block of the same window.
    m_store.record(QStringLiteral("google-9"), Date::fromUnixSeconds(start + 7200),
                   Date::fromUnixSeconds(end + 7200), kNow);
    EXPECT_FALSE(m_store.contains(block(QStringLiteral("google-10"), start + 7200, end + 7200)));
}

TEST_F(FocusBlockEndedStoreTest, RecordingDropsEntriesThatEndedADayOfSecondsAgo) {
    const double now = kNow.unixSeconds();
    m_defaults->set(kKey, QVariantMap{
                              {QStringLiteral("old"), QVariantList{now - 90'000, now - 86'400}},
                              {QStringLiteral("recent"), QVariantList{now - 90'000, now - 86'399.5}},
                              {QStringLiteral("empty"), QVariantList{}},
                              {QStringLiteral("integers"), QVariantList{qint64(now - 100), qint64(now - 50)}},
                          });
    m_store.record(QStringLiteral("new"), Date::fromUnixSeconds(now - 60), Date::fromUnixSeconds(now), kNow);
    const QVariantMap stored = m_defaults->dictionary(kKey).value_or(QVariantMap());
    EXPECT_EQ(stored.keys(),
              (QStringList{QStringLiteral("integers"), QStringLiteral("new"), QStringLiteral("recent")}));
}

// Europe/Warsaw's clocks jump from 02:00 to 03:00 on 2026-03-29: from noon
// on the 28th to noon on the 29th only 23 hours pass, so an entry that ended
// at noon the day before is kept, and one that ended at 11:00 (24 hours) goes.
TEST_F(FocusBlockEndedStoreTest, PruningCountsElapsedSecondsAcrossAClockChange) {
    const GregorianCalendar warsaw(*TimeZone::named(QStringLiteral("Europe/Warsaw")));
    const auto local = [&](int day, int hour) {
        return *warsaw.date(DateComponents{.year = 2026, .month = 3, .day = day, .hour = hour});
    };
    m_store.record(QStringLiteral("noon"), local(28, 11), local(28, 12), local(28, 12));
    m_store.record(QStringLiteral("eleven"), local(28, 10), local(28, 11), local(28, 12));
    m_store.record(QStringLiteral("today"), local(29, 11), local(29, 12), local(29, 12));
    const QVariantMap stored = m_defaults->dictionary(kKey).value_or(QVariantMap());
    EXPECT_EQ(stored.keys(), (QStringList{QStringLiteral("noon"), QStringLiteral("today")}));
}

TEST_F(FocusBlockEndedStoreTest, ReadingNeverPrunesAndOtherShapesReadAsEmpty) {
    const double now = kNow.unixSeconds();
    const QVariantMap old{{QStringLiteral("old"), QVariantList{now - 300'000, now - 200'000}}};
    m_defaults->set(kKey, old);
    EXPECT_TRUE(m_store.contains(block(QStringLiteral("old"), 0, 1)));
    EXPECT_EQ(m_defaults->dictionary(kKey), old);

    const QVariant shapes[] = {
        QVariant(QStringLiteral("text")),
        QVariant(QVariantList{1.0, 2.0}),
        QVariant(QVariantMap{{QStringLiteral("a"), QStringLiteral("b")}}),
        QVariant(QVariantMap{{QStringLiteral("a"), QVariantList{1.0, QStringLiteral("x")}}}),
    };
    for (const QVariant& shape : shapes) {
        m_defaults->set(kKey, shape);
        EXPECT_FALSE(m_store.contains(block(QStringLiteral("a"), 1, 2)));
        m_store.record(QStringLiteral("b"), Date::fromUnixSeconds(now), Date::fromUnixSeconds(now + 60),
                       kNow);
        EXPECT_EQ(m_defaults->dictionary(kKey),
                  (QVariantMap{{QStringLiteral("b"), QVariantList{now, now + 60}}}));
    }
}

}  // namespace
}  // namespace orvu
