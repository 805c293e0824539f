#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <atomic>
#include <thread>
#include <vector>

#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuIntents/Intents/IntentEventBuffer.h"

namespace orvu {
namespace {

TEST(IntentEventBuffer, DrainGivesEveryPayloadOnceInQueueOrderWithItsID) {
    IntentEventBuffer buffer;
    NotificationCenter center;
    std::vector<QVariantMap> posted;
    const auto observer =
        center.addObserver(AppNotificationNames::createEventFromIntent,
                           [&](const Notification& notice) { posted.push_back(notice.userInfo); });

    const QVariantMap first = buffer.enqueue({{"title", "One"}});
    buffer.submit({{"title", "Two"}, {"intentID", "kept"}}, center);
    buffer.enqueue({{"title", "Three"}});
    EXPECT_FALSE(IntentEventBuffer::intentID(first).isEmpty());
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].value("intentID"), "kept");

    buffer.remove(QStringLiteral("kept"));
    const auto drained = buffer.drain();
    ASSERT_EQ(drained.size(), 2);
    EXPECT_EQ(drained[0], first);
    EXPECT_EQ(drained[1].value("title"), "Three");
    EXPECT_TRUE(buffer.drain().isEmpty());
    EXPECT_TRUE(buffer.isEmpty());
}

// Producers on four threads and a drainer on a fifth: every payload comes out
// of exactly one drain.
TEST(IntentEventBuffer, PayloadsQueuedDuringDrainsAreNeitherLostNorRepeated) {
    IntentEventBuffer buffer;
    constexpr int kProducers = 4;
    constexpr int kEach = 2000;
    std::atomic<int> running{kProducers};
    std::vector<std::thread> producers;
    for (int producer = 0; producer < kProducers; ++producer)
        producers.emplace_back([&, producer] {
            for (int i = 0; i < kEach; ++i)
                buffer.enqueue({{"intentID", QStringLiteral("%1-%2").arg(producer).arg(i)}});
            --running;
        });
    QSet<QString> seen;
    int duplicates = 0;
    auto take = [&] {
        for (const QVariantMap& payload : buffer.drain()) {
            const QString id = IntentEventBuffer::intentID(payload);
            if (seen.contains(id)) ++duplicates;
            seen.insert(id);
        }
    };
    while (running.load() > 0) take();
    for (auto& producer : producers) producer.join();
    take();
    EXPECT_EQ(duplicates, 0);
    EXPECT_EQ(seen.size(), kProducers * kEach);
}

}  // namespace
}  // namespace orvu
