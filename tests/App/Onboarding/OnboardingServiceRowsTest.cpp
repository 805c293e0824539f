#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "App/RecordingAnalyticsClient.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Diagnostics/ConsentWriters.h"
#include "orvu_Calendar/Diagnostics/Diagnostics.h"
#include "orvu_Calendar/Diagnostics/ProductAnalytics.h"
#include "orvu_Calendar/Onboarding/OnboardingServiceRows.h"
#include "tests/App/FakeCrashReporterClient.h"

namespace orvu {
namespace {

const QString kPushKey = QStringLiteral("mervikPushConsentStatus");
const QString kCrashKey = QStringLiteral("mervikTelemetryConsentStatus");
const QString kUsageKey = QStringLiteral("anonymousUsageCountsEnabled");

// The consent rows over the real writers: a fake crash-reporting client, the
// usage counters with a recording client, and push hooks that count.
struct Consents {
    Consents() {
        Diagnostics::Settings settings;
        settings.applicationID = QStringLiteral("app.quillet.orvu");
        settings.isTestRun = [] { return false; };
        diagnostics = std::make_unique<Diagnostics>(crashClient, defaults, settings);
        ConsentWriters::Services services;
        services.startPushChannels = [this] { ++pushStarts; };
        services.stopPushChannels = [this] { ++pushStops; };
        services.startUsageCounts = [this] { analytics.start(); };
        services.stopUsageCounts = [this] { analytics.stop(); };
        writers = std::make_unique<ConsentWriters>(defaults, *diagnostics, services);
        environment.defaults = defaults;
    }
    std::unique_ptr<OnboardingExtraConsentControls> controls(OnboardingConsentAvailability availability = {
                                                                 true, true}) {
        return std::make_unique<OnboardingExtraConsentControls>(*writers, environment, nullptr, availability);
    }

    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<test::FakeCrashReporterClient> crashClient =
        std::make_shared<test::FakeCrashReporterClient>();
    std::unique_ptr<Diagnostics> diagnostics;
    std::shared_ptr<test::RecordingAnalyticsClient> client =
        std::make_shared<test::RecordingAnalyticsClient>();
    ProductAnalytics analytics{defaults, client, test::analyticsSettings()};
    QList<CounterEvent> sent() const { return client->counterEvents(); }
    std::unique_ptr<ConsentWriters> writers;
    OnboardingPageEnvironment environment;
    int pushStarts = 0;
    int pushStops = 0;
};

void click(OnboardingServiceRow* row) {
    QTest::mouseClick(row->switchButton(), Qt::LeftButton);
}

TEST(OnboardingExtraConsentControls, SwitchesStoreOneOrTrueWhenOnAndTwoOrFalseWhenOffNeverZero) {
    Consents consents;
    auto controls = consents.controls();
    controls->show();
    using C = OnboardingExtraConsentControls::Consent;
    for (const C consent : {C::liveUpdates, C::crashReports, C::usageCounts})
        EXPECT_FALSE(controls->row(consent)->isOn());

    for (const C consent : {C::liveUpdates, C::crashReports, C::usageCounts}) click(controls->row(consent));
    EXPECT_EQ(consents.defaults->object(kPushKey), QVariant(qint64(1)));
    EXPECT_EQ(consents.defaults->object(kCrashKey), QVariant(qint64(1)));
    EXPECT_EQ(consents.defaults->object(kUsageKey), QVariant(true));
    EXPECT_EQ(consents.pushStarts, 1);
    EXPECT_TRUE(consents.crashClient->isRunning());
    for (const C consent : {C::liveUpdates, C::crashReports, C::usageCounts})
        EXPECT_TRUE(controls->row(consent)->isOn());

    for (const C consent : {C::liveUpdates, C::crashReports, C::usageCounts}) click(controls->row(consent));
    EXPECT_EQ(consents.defaults->object(kPushKey), QVariant(qint64(2)));
    EXPECT_EQ(consents.defaults->object(kCrashKey), QVariant(qint64(2)));
    EXPECT_EQ(consents.defaults->object(kUsageKey), QVariant(false));
    EXPECT_EQ(consents.pushStops, 1);
    EXPECT_FALSE(consents.crashClient->isRunning());
    EXPECT_EQ(consents.crashClient->closes, 1);
}

TEST(OnboardingExtraConsentControls, OnlyAStoredOneShowsOnAndChangesMadeElsewhereShow) {
    const QVariant stored[] = {QVariant(qint64(0)), QVariant(qint64(2)), QVariant(qint64(7)),
                               QVariant(QStringLiteral("1"))};
    using C = OnboardingExtraConsentControls::Consent;
    for (const QVariant& value : stored) {
        Consents consents;
        consents.defaults->set(kPushKey, value);
        consents.defaults->set(kCrashKey, value);
        auto controls = consents.controls();
        EXPECT_FALSE(controls->row(C::liveUpdates)->isOn()) << value.toString().toStdString();
        EXPECT_FALSE(controls->row(C::crashReports)->isOn()) << value.toString().toStdString();
        consents.defaults->set(kPushKey, qint64(1));
        EXPECT_TRUE(controls->row(C::liveUpdates)->isOn());
    }
}

TEST(OnboardingExtraConsentControls, UsageCountsOnOffOnStartsClosesAndStartsTheClient) {
    Consents consents;
    auto controls = consents.controls();
    controls->show();
    OnboardingServiceRow* row = controls->row(OnboardingExtraConsentControls::Consent::usageCounts);
    const CounterEvent event =
        CounterEvent::onboardingStep(QStringLiteral("welcome"), 5, CounterEvent::OnboardingOutcome::viewed);
    QList<bool> running;
    for (int i = 0; i < 3; ++i) {
        click(row);
        running.append(consents.analytics.isRunning());
        consents.analytics.record(event);
    }
    EXPECT_EQ(running, (QList<bool>{true, false, true}));
    EXPECT_EQ(consents.sent(), (QList<CounterEvent>{event, event}));
    EXPECT_EQ(consents.client->setUps.size(), 2);
    EXPECT_EQ(consents.client->closes, 1);
}

TEST(OnboardingExtraConsentControls, TheInfoPopoverNeverChangesASwitch) {
    Consents consents;
    auto controls = consents.controls();
    controls->show();
    OnboardingServiceRow* row = controls->row(OnboardingExtraConsentControls::Consent::liveUpdates);
    ASSERT_NE(row->infoButton(), nullptr);
    QTest::mouseClick(row->infoButton(), Qt::LeftButton);
    EXPECT_TRUE(row->isShowingInfo());
    ASSERT_NE(row->infoPopover(), nullptr);
    row->setShowingInfo(false);
    EXPECT_FALSE(row->isShowingInfo());
    EXPECT_FALSE(row->isOn());
    EXPECT_FALSE(consents.defaults->contains(kPushKey));
    EXPECT_EQ(consents.pushStarts + consents.pushStops, 0);
}

TEST(OnboardingExtraConsentControls, RowsWithoutAClientStayHiddenAndThePushRowShows) {
    Consents consents;
    auto controls = consents.controls({});
    controls->show();
    using C = OnboardingExtraConsentControls::Consent;
    EXPECT_TRUE(controls->row(C::liveUpdates)->isVisible());
    EXPECT_FALSE(controls->row(C::crashReports)->isVisible());
    EXPECT_FALSE(controls->row(C::usageCounts)->isVisible());
}

TEST(OnboardingServiceRow, ARowWithoutInfoHasNoButtonAndKeepsItsSwitch) {
    OnboardingPageEnvironment environment;
    OnboardingServiceRow row(OnboardingServiceIcon::contacts, QStringLiteral("Contacts"),
                             QStringLiteral("Find people."), true, false, environment);
    EXPECT_EQ(row.infoButton(), nullptr);
    EXPECT_TRUE(row.isOn());
    EXPECT_EQ(row.toolTip(), QStringLiteral("Find people."));
    EXPECT_EQ(row.switchButton()->accessibleName(), QStringLiteral("Contacts"));
    int toggles = 0;
    QObject::connect(&row, &OnboardingServiceRow::toggled, [&] { ++toggles; });
    row.setOn(false);  // the caller's value: no echo
    EXPECT_EQ(toggles, 0);
}

}  // namespace
}  // namespace orvu
