#include <gtest/gtest.h>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Diagnostics/ConsentWriters.h"
#include "orvu_Calendar/Diagnostics/Diagnostics.h"
#include "App/FakeCrashReporterClient.h"

namespace orvu {
namespace {

using test::FakeCrashReporterClient;

const QString kPushKey = QStringLiteral("mervikPushConsentStatus");
const QString kCrashKey = QStringLiteral("mervikTelemetryConsentStatus");
const QString kUsageKey = QStringLiteral("anonymousUsageCountsEnabled");

// The app's consent writers over an in-memory suite, a fake crash-reporting
// client and service hooks that note what the stored value was when they ran.
struct Harness {
    explicit Harness(bool testRun = false) {
        Diagnostics::Settings settings;
        settings.applicationID = QStringLiteral("app.quillet.orvu");
        settings.isTestRun = [testRun] { return testRun; };
        diagnostics = std::make_unique<Diagnostics>(client, defaults, settings);
        ConsentWriters::Services services;
        services.startPushChannels = [this] { calls.append("push start, stored " + stored(kPushKey)); };
        services.stopPushChannels = [this] { calls.append("push stop, stored " + stored(kPushKey)); };
        services.startUsageCounts = [this] { calls.append("counts start, stored " + stored(kUsageKey)); };
        services.stopUsageCounts = [this] { calls.append("counts stop, stored " + stored(kUsageKey)); };
        writers = std::make_unique<ConsentWriters>(defaults, *diagnostics, services);
    }
    QString stored(const QString& key) const { return defaults->object(key).toString(); }

    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<FakeCrashReporterClient> client = std::make_shared<FakeCrashReporterClient>();
    std::unique_ptr<Diagnostics> diagnostics;
    std::unique_ptr<ConsentWriters> writers;
    QStringList calls;
};

TEST(ConsentWriters, SwitchesShowOnOnlyForOneAndStoreOneOrTwoNeverZero) {
    struct Case {
        const char* name;
        std::optional<QVariant> stored;
        bool shownOn;
    };
    const Case cases[] = {
        {"absent", std::nullopt, false},
        {"not asked", QVariant(qint64(0)), false},
        {"granted", QVariant(qint64(1)), true},
        {"declined", QVariant(qint64(2)), false},
        {"unknown number", QVariant(qint64(7)), false},
        {"text", QVariant(QStringLiteral("yes")), false},
    };
    for (const Case& c : cases) {
        for (const QString& key : {kPushKey, kCrashKey}) {
            Harness h;
            if (c.stored) h.defaults->set(key, *c.stored);
            const auto shown = [&] {
                return key == kPushKey ? h.writers->liveUpdatesEnabled() : h.writers->crashReportsEnabled();
            };
            const auto flip = [&](bool on) {
                if (key == kPushKey)
                    h.writers->setLiveUpdatesEnabled(on);
                else
                    h.writers->setDiagnosticsConsent(on);
            };
            EXPECT_EQ(shown(), c.shownOn) << c.name << " " << key.toStdString();
            flip(true);
            EXPECT_EQ(h.defaults->integer(key), 1) << c.name << " " << key.toStdString();
            EXPECT_TRUE(shown());
            flip(false);
            EXPECT_EQ(h.defaults->integer(key), 2) << c.name << " " << key.toStdString();
            EXPECT_FALSE(shown());
        }
    }

    Harness h;
    EXPECT_FALSE(h.writers->usageCountsEnabled());
    h.writers->setUsageCountsEnabled(true);
    EXPECT_EQ(h.defaults->boolean(kUsageKey), true);
    EXPECT_TRUE(h.writers->usageCountsEnabled());
}

TEST(ConsentWriters, EachServiceRunsAfterItsValueIsStored) {
    Harness h;
    h.writers->setLiveUpdatesEnabled(true);
    h.writers->setLiveUpdatesEnabled(false);
    h.writers->setPushConsentStatus(ConsentStatus::notAsked);
    h.writers->setUsageCountsEnabled(true);
    h.writers->setUsageCountsEnabled(false);
    EXPECT_EQ(h.calls, (QStringList{"push start, stored 1", "push stop, stored 2", "push stop, stored 0",
                                    "counts start, stored true", "counts stop, stored false"}));

    // Crash reporting's start reads the consent itself, so it comes up only
    // because the writer stored the grant first.
    h.writers->setDiagnosticsConsent(true);
    EXPECT_TRUE(h.diagnostics->isRunning());
    EXPECT_EQ(h.client->starts.size(), 1);
}

TEST(ConsentWriters, CrashReportsOffClosesOnlyARunningClientAndOnStartsItAgain) {
    Harness h;
    h.writers->setDiagnosticsConsent(false);
    EXPECT_EQ(h.client->closes, 0);
    EXPECT_EQ(h.defaults->integer(kCrashKey), 2);

    h.writers->setDiagnosticsConsent(true);
    h.writers->setDiagnosticsConsent(false);
    EXPECT_FALSE(h.diagnostics->isRunning());
    EXPECT_EQ(h.client->closes, 1);

    h.writers->setDiagnosticsConsent(true);
    EXPECT_TRUE(h.diagnostics->isRunning());
    EXPECT_EQ(h.client->starts.size(), 2);
    // Each start during the launch opens its own launch transaction; the
    // bootstrap ends only the live one.
    h.diagnostics->finishLaunch(Diagnostics::LaunchOutcome::storeOpened);
    ASSERT_EQ(h.client->transactions.size(), 2);
    EXPECT_FALSE(h.client->transactions.at(0)->finishedAs);
    EXPECT_EQ(h.client->transactions.at(1)->finishedAs, CrashReporterSpan::Status::ok);
}

TEST(ConsentWriters, CrashReportsGrantedInATestRunStoreTheValueButStartNothing) {
    Harness h(true);
    h.writers->setDiagnosticsConsent(true);
    EXPECT_EQ(h.defaults->integer(kCrashKey), 1);
    EXPECT_TRUE(h.client->starts.isEmpty());
}

TEST(ConsentWriters, LiveUpdatesTurnedOffStayOffThroughTheEarlierUserGrant) {
    const QVariantList accounts{QStringLiteral("ada@example.com")};

    Harness declined;
    declined.defaults->set(QStringLiteral("accounts"), accounts);
    declined.writers->setLiveUpdatesEnabled(false);
    migrateLiveUpdatesConsent(*declined.defaults);
    EXPECT_FALSE(declined.writers->liveUpdatesEnabled());
    EXPECT_EQ(declined.defaults->integer(kPushKey), 2);

    Harness earlier;
    earlier.defaults->set(QStringLiteral("accounts"), accounts);
    migrateLiveUpdatesConsent(*earlier.defaults);
    EXPECT_TRUE(earlier.writers->liveUpdatesEnabled());
}

}  // namespace
}  // namespace orvu
