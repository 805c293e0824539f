#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <thread>
#include <vector>

#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuIntents/Registries/IntentAuthRegistry.h"
#include "OrvuIntents/Registries/IntentFocusRegistry.h"

namespace orvu {
namespace {

// A provider whose every answer names the same account, so a reader can tell
// a whole provider from a mixture of two.
class NamedProvider : public IntentAuthProviding {
public:
    explicit NamedProvider(QString account) : m_account(std::move(account)) {}
    QStringList accounts() const override { return {m_account, m_account}; }
    std::shared_ptr<TokenProvider> makeTokenProvider() override { return nullptr; }

private:
    QString m_account;
};

class IntentRegistriesTest : public ::testing::Test {
protected:
    void TearDown() override {
        IntentAuthRegistry::shared().setProvider(nullptr);
        IntentFocusRegistry::shared().setStartManualFocus({});
    }
};

TEST_F(IntentRegistriesTest, SlotsStartEmptyHoldOneValueAndEmptyAgain) {
    auto& auth = IntentAuthRegistry::shared();
    auto& focus = IntentFocusRegistry::shared();
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(auth.provider(), nullptr);
        EXPECT_FALSE(focus.startManualFocus());
    }
    EXPECT_EQ(&auth, &IntentAuthRegistry::shared());

    auto provider = std::make_shared<NamedProvider>(QStringLiteral("ada@example.com"));
    auth.setProvider(provider);
    EXPECT_EQ(auth.provider(), provider);
    EXPECT_EQ(auth.provider(), auth.provider()) << "two reads give the same instance";
    focus.setStartManualFocus([] { return std::optional<int>(25); });
    ASSERT_TRUE(focus.startManualFocus());
    EXPECT_EQ(focus.startManualFocus()(), 25);

    const std::weak_ptr<IntentAuthProviding> released = provider;
    provider.reset();
    EXPECT_FALSE(released.expired()) << "the registry holds its provider";
    auth.setProvider(nullptr);
    focus.setStartManualFocus({});
    EXPECT_TRUE(released.expired()) << "emptying the slot releases it";
    EXPECT_EQ(auth.provider(), nullptr);
    EXPECT_FALSE(focus.startManualFocus());
}

// Eight readers copy both slots while one writer keeps replacing them; every
// copy is one whole value that was stored (or the empty slot), never a mix.
TEST_F(IntentRegistriesTest, ReadsDuringWritesAreNeverTorn) {
    const std::array<std::shared_ptr<IntentAuthProviding>, 3> providers{
        std::make_shared<NamedProvider>(QStringLiteral("a@example.com")),
        std::make_shared<NamedProvider>(QStringLiteral("b@example.com")), nullptr};
    // A starter captures 32 copies of its number: a torn copy would mix them.
    auto starter = [](int number) {
        std::array<int, 32> values;
        values.fill(number);
        return IntentFocusRegistry::StartManualFocus([values]() -> std::optional<int> {
            for (const int value : values)
                if (value != values.front()) return -1;
            return values.front();
        });
    };

    constexpr int kReaders = 8;
    std::atomic<bool> writing{true};
    std::atomic<int> running{0};
    std::atomic<int> torn{0};
    std::array<std::atomic<long>, kReaders> reads{};
    std::vector<std::thread> readers;
    for (int reader = 0; reader < kReaders; ++reader)
        readers.emplace_back([&, reader] {
            ++running;
            while (writing.load()) {
                if (const auto provider = IntentAuthRegistry::shared().provider()) {
                    const QStringList accounts = provider->accounts();
                    if (accounts.size() != 2 || accounts[0] != accounts[1]) ++torn;
                }
                if (const auto start = IntentFocusRegistry::shared().startManualFocus()) {
                    const auto minutes = start();
                    if (!minutes || *minutes < 1 || *minutes > 2) ++torn;
                }
                ++reads[reader];
            }
        });
    // The writes start once every reader is in its loop, and go on until each
    // reader has read a good number of times while they ran.
    while (running.load() < kReaders) std::this_thread::yield();
    std::array<long, kReaders> before{};
    for (int reader = 0; reader < kReaders; ++reader) before[reader] = reads[reader].load();
    constexpr long kReadsDuringWrites = 200;
    auto fewestReadsDuringWrites = [&] {
        long fewest = std::numeric_limits<long>::max();
        for (int reader = 0; reader < kReaders; ++reader)
            fewest = std::min(fewest, reads[reader].load() - before[reader]);
        return fewest;
    };
    long writes = 0;
    for (; writes < 20000 || (fewestReadsDuringWrites() < kReadsDuringWrites && writes < 20000000);
         ++writes) {
        IntentAuthRegistry::shared().setProvider(providers[writes % 3]);
        IntentFocusRegistry::shared().setStartManualFocus(writes % 3 == 2 ? nullptr
                                                                          : starter(int(writes % 3) + 1));
    }
    const long fewest = fewestReadsDuringWrites();
    writing = false;
    for (auto& reader : readers) reader.join();
    EXPECT_GE(fewest, kReadsDuringWrites) << "every reader read while the " << writes << " writes ran";
    EXPECT_EQ(torn.load(), 0);
}

}  // namespace
}  // namespace orvu
