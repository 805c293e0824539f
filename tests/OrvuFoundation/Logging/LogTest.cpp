#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <thread>

#include "OrvuFoundation/Logging/Log.h"

namespace orvu::log {
namespace {

TEST(Log, CategoriesCarryTheSubsystemAndAreCreatedOnce) {
    struct Case {
        const QLoggingCategory& category;
        const char* expected;
    };
    const Case cases[] = {
        {category("CalendarSync"), "app.quillet.orvu.CalendarSync"},
        {category("CalendarRepository.CRUD"), "app.quillet.orvu.CalendarRepository.CRUD"},
        {category("GoogleDirectory", "com.kestroan.orvu"), "com.kestroan.orvu.GoogleDirectory"},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.category.categoryName(), c.expected);

    EXPECT_EQ(&category("CalendarSync"), &cases[0].category);
    EXPECT_NE(&category("GoogleDirectory"), &cases[2].category);

    const QLoggingCategory* fromThreads[4] = {};
    std::vector<std::thread> threads;
    for (auto& slot : fromThreads) threads.emplace_back([&slot] { slot = &category("Threaded"); });
    for (auto& thread : threads) thread.join();
    for (const auto* seen : fromThreads) EXPECT_EQ(seen, fromThreads[0]);
}

TEST(Log, PrivateValuesShowOnlyWhenAllowed) {
    const bool original = showsPrivateValues();
    setShowsPrivateValuesForTesting(false);
    EXPECT_EQ(privateValue(QStringLiteral("ada@example.com")), QStringLiteral("<private>"));
    setShowsPrivateValuesForTesting(true);
    EXPECT_EQ(privateValue(QStringLiteral("ada@example.com")), QStringLiteral("ada@example.com"));
    setShowsPrivateValuesForTesting(original);
}

TEST(Log, TitlesAppearOnlyAsStableMaskedHashes) {
    struct Case {
        QString title;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("abc"), QStringLiteral("title#ba7816bf")},  // SHA-256("abc") = ba7816bf...
        {QString(), QStringLiteral("title#empty")},
    };
    for (const auto& c : cases) EXPECT_EQ(maskedTitle(c.title), c.expected);
    const QString masked = maskedTitle(QStringLiteral("Doctor appointment"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^title#[0-9a-f]{8}$")).match(masked).hasMatch())
        << masked.toStdString();
    EXPECT_NE(maskedTitle(QStringLiteral("Doctor appointment")),
              maskedTitle(QStringLiteral("doctor appointment")));
    EXPECT_EQ(maskedHash(QStringLiteral("abc")), QStringLiteral("ba7816bf"));
}

}  // namespace
}  // namespace orvu::log
