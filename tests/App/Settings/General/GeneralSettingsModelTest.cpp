#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <cstdio>

#include "App/FakeCrashReporterClient.h"
#include "App/RecordingAnalyticsClient.h"
#include "App/Settings/General/CoveringTranslations.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Diagnostics/ConsentWriters.h"
#include "orvu_Calendar/Diagnostics/Diagnostics.h"
#include "orvu_Calendar/Diagnostics/ProductAnalytics.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsModel.h"

namespace orvu::test {
namespace {

// The pane's model over the application's consent writers, with the real
// crash-report rules over a fake client, the real usage counters over a
// recording client and a push hook that notes what the stored consent was.
struct Consents {
    Consents() {
        Diagnostics::Settings settings;
        settings.applicationID = QStringLiteral("app.quillet.orvu");
        settings.isTestRun = [] { return false; };
        diagnostics = std::make_unique<Diagnostics>(crashClient, defaults, settings);
        ProductAnalytics::Settings counting = analyticsSettings(std::make_shared<ManualClock>());
        counting.projectKey = QStringLiteral("tkeyGENERAL");
        counting.dataHome = dataHome.path();
        analytics = std::make_unique<ProductAnalytics>(defaults, analyticsClient, counting);
        ConsentWriters::Services services;
        services.startUsageCounts = [this] { analytics->start(); };
        services.stopUsageCounts = [this] { analytics->stop(); };
        services.startPushChannels = [this] {
            push.append(QStringLiteral("start at %1").arg(stored(kPushConsentStatusKey)));
        };
        services.stopPushChannels = [this] {
            push.append(QStringLiteral("stop at %1").arg(stored(kPushConsentStatusKey)));
        };
        writers = std::make_unique<ConsentWriters>(defaults, *diagnostics, services);
        GeneralSettingsModel::Environment environment;
        environment.defaults = defaults;
        environment.consents = writers.get();
        model = std::make_unique<GeneralSettingsModel>(environment);
    }
    QString stored(const char* key) const { return defaults->object(QString::fromLatin1(key)).toString(); }

    QTemporaryDir dataHome;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<FakeCrashReporterClient> crashClient = std::make_shared<FakeCrashReporterClient>();
    std::shared_ptr<RecordingAnalyticsClient> analyticsClient = std::make_shared<RecordingAnalyticsClient>();
    std::unique_ptr<Diagnostics> diagnostics;
    std::unique_ptr<ProductAnalytics> analytics;
    std::unique_ptr<ConsentWriters> writers;
    std::unique_ptr<GeneralSettingsModel> model;
    QStringList push;
};

TEST(GeneralSettingsModel, CrashReportsOnStoreOneAndStartTheClientOffStoreTwoAndCloseIt) {
    Consents consents;
    GeneralSettingsModel& model = *consents.model;
    EXPECT_FALSE(model.showsCrashReports()) << "no client in this build: the row is hidden";
    EXPECT_FALSE(model.crashReportsEnabled()) << "absent reads off";

    model.setCrashReportsEnabled(true);
    EXPECT_EQ(consents.defaults->integer(QStringLiteral("mervikTelemetryConsentStatus")), 1);
    EXPECT_EQ(consents.crashClient->starts.size(), 1);
    EXPECT_TRUE(consents.diagnostics->isRunning());
    EXPECT_TRUE(model.crashReportsEnabled());

    model.setCrashReportsEnabled(false);
    EXPECT_EQ(consents.defaults->integer(QStringLiteral("mervikTelemetryConsentStatus")), 2);
    EXPECT_EQ(consents.crashClient->closes, 1);
    EXPECT_FALSE(consents.diagnostics->isRunning());

    // Switching off what is already off stores nothing new: never 0, never a second write.
    consents.defaults->remove(QStringLiteral("mervikTelemetryConsentStatus"));
    model.setCrashReportsEnabled(false);
    EXPECT_FALSE(consents.defaults->contains(QStringLiteral("mervikTelemetryConsentStatus")));
}

TEST(GeneralSettingsModel, UsageCountsStartTheClientAndCloseItEachTimeTheyAreSwitched) {
    Consents consents;
    GeneralSettingsModel& model = *consents.model;
    EXPECT_FALSE(model.showsUsageCounts());

    // Off while never started: only the preference changes.
    consents.defaults->set(QStringLiteral("anonymousUsageCountsEnabled"), true);
    model.setUsageCountsEnabled(false);
    EXPECT_EQ(consents.defaults->boolean(QStringLiteral("anonymousUsageCountsEnabled")),
              std::optional<bool>(false));
    EXPECT_TRUE(consents.analyticsClient->setUps.isEmpty());
    EXPECT_EQ(consents.analyticsClient->closes, 0);

    model.setUsageCountsEnabled(true);
    EXPECT_EQ(consents.analyticsClient->setUps.size(), 1);
    EXPECT_TRUE(consents.analytics->isRunning());
    model.setUsageCountsEnabled(false);
    EXPECT_EQ(consents.analyticsClient->closes, 1);
    EXPECT_FALSE(consents.analytics->isRunning());
    model.setUsageCountsEnabled(true);
    EXPECT_EQ(consents.analyticsClient->setUps.size(), 2) << "a third switch starts it again";
}

TEST(GeneralSettingsModel, LiveUpdatesFromDeclinedStoreOneBeforeThePushChannelsStart) {
    Consents consents;
    consents.defaults->set(QStringLiteral("mervikPushConsentStatus"), 2);
    GeneralSettingsModel& model = *consents.model;
    EXPECT_FALSE(model.liveUpdatesEnabled());
    model.setLiveUpdatesEnabled(true);
    EXPECT_EQ(pushConsentStatus(*consents.defaults), ConsentStatus::granted);
    model.setLiveUpdatesEnabled(false);
    EXPECT_EQ(pushConsentStatus(*consents.defaults), ConsentStatus::declined);
    EXPECT_EQ(consents.push, (QStringList{"start at 1", "stop at 2"}));
}

// The pane offers System, English and each language of its list whose
// tables cover the interface (the build's measure beside them), in the
// list's order, named as its speakers write it; not a table of another name
// or of a language the list lacks, a file that is no table, a language its
// tables translate too little of, nor English twice. Codes match exactly,
// and only offered ones are stored.
TEST(GeneralSettingsModel, ALanguageIsOfferedOnlyWhenItsTablesCoverTheInterface) {
    const QString built = builtTranslations();
    const QString table = built + QStringLiteral("/orvu_pt_BR.qm");
    ASSERT_TRUE(QFileInfo(table).isFile());
    using Option = GeneralSettingsModel::LanguageOption;
    const Option system{QString(), QStringLiteral("System")};
    const Option english{QStringLiteral("en"), QStringLiteral("English")};
    // The build's tables against its measure of them: each listed language
    // is offered exactly when its table's share reaches the threshold.
    std::vector<Option> expected;
    for (const Option& listed : InterfaceLanguage::listedLanguages()) {
        const bool translated =
            QFileInfo(built + QStringLiteral("/orvu_%1.qm").arg(QString(listed.code).replace(u'-', u'_')))
                .isFile();
        if (listed.code.isEmpty() || listed.code == u"en" ||
            (translated && InterfaceLanguage::coverage(listed.code, built).value_or(0) >=
                               InterfaceLanguage::kOfferedCoverage))
            expected.push_back(listed);
    }
    EXPECT_EQ(GeneralSettingsModel::languageOptions(built), expected);

    QTemporaryDir folder;
    for (const char* name : {"orvu_de.qm", "orvu_pt_BR.qm", "orvu_en.qm", "orvucore_fr.qm", "orvu_it.qm.bak",
                             "orvu_nl.qm", "orvu_da.qm", "orvu_ja.qm", "orvu_sv.qm"})
        ASSERT_TRUE(QFile::copy(table, folder.filePath(QString::fromLatin1(name)))) << name;
    QFile broken(folder.filePath(QStringLiteral("orvu_fr.qm")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a table");
    broken.close();
    QFile measure(folder.filePath(QString::fromLatin1(InterfaceLanguage::kCoverageFileName)));
    ASSERT_TRUE(measure.open(QIODevice::WriteOnly));
    // German whole, Portuguese at the threshold, Dutch just under it, Danish
    // and Japanese measured wrongly; French's table is broken; Italian
    // unmeasured; Swedish whole but not a language of the list.
    measure.write(
        "de\t1000\t1000\npt-BR\t900\t1000\nnl\t899\t1000\nda\t1001\t1000\nja\tmany\t1000\n"
        "fr\t1000\t1000\nit\t1000\t1000\nsv\t1000\t1000\n");
    measure.close();
    EXPECT_EQ(GeneralSettingsModel::languageOptions(folder.path()),
              (std::vector<Option>{system,
                                   english,
                                   {QStringLiteral("de"), QStringLiteral("Deutsch")},
                                   {QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)")}}));
    EXPECT_EQ(InterfaceLanguage::coverage(QStringLiteral("nl"), folder.path()), std::optional<double>(0.899));
    EXPECT_FALSE(InterfaceLanguage::coverage(QStringLiteral("da"), folder.path()).has_value());
    EXPECT_FALSE(InterfaceLanguage::coverage(QStringLiteral("fi"), folder.path()).has_value());
    EXPECT_EQ(GeneralSettingsModel::languageOptions(QString()), (std::vector<Option>{system, english}));

    EXPECT_TRUE(GeneralSettingsModel::languageOption(QStringLiteral("de"), folder.path()).has_value());
    for (const QString& code : {QStringLiteral("pt-br"), QStringLiteral("en-US"), QStringLiteral(" de"),
                                QStringLiteral("fr"), QStringLiteral("nl"), QStringLiteral("zh-Hant"),
                                QStringLiteral("sv"), QStringLiteral("../../etc/passwd")})
        EXPECT_FALSE(GeneralSettingsModel::languageOption(code, folder.path()).has_value())
            << code.toStdString();

    GeneralSettingsModel::Environment environment;
    environment.defaults = UserDefaults::inMemory();
    environment.translationsDirectory = folder.path();
    GeneralSettingsModel model(environment);
    model.setLanguage(QStringLiteral("fr"));
    model.setLanguage(QStringLiteral("nl"));
    model.setLanguage(QStringLiteral("../../etc/passwd"));
    EXPECT_EQ(environment.defaults->snapshot(), QVariantMap()) << "a code of no option is refused";
    EXPECT_FALSE(model.showsRestartHint());
}

}  // namespace
}  // namespace orvu::test
