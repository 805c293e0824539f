#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Store/OrvuStoreOpenError.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "orvu_Calendar/Accounts/AuthenticationFlowError.h"
#include "orvu_Calendar/Accounts/OAuthConfiguration.h"
#include "orvu_Calendar/Diagnostics/Diagnostics.h"
#include "App/FakeCrashReporterClient.h"

namespace orvu {
namespace {

using test::FakeCrashReporterClient;
using Tags = QMap<QString, QString>;

Diagnostics::Settings fixedSettings(bool testRun = false) {
    Diagnostics::Settings settings;
    settings.applicationID = QStringLiteral("app.quillet.orvu");
    settings.version = QStringLiteral("1.4.2");
    settings.osVersion = QStringLiteral("6.1.0");
    settings.homeDirectory = QStringLiteral("/srv/people/ada");
    settings.isTestRun = [testRun] { return testRun; };
    return settings;
}

struct Harness {
    explicit Harness(std::optional<qint64> consent = 1, Diagnostics::Settings settings = fixedSettings()) {
        if (consent) defaults->set(QString::fromLatin1(Diagnostics::kConsentKey), *consent);
        diagnostics = std::make_unique<Diagnostics>(client, defaults, std::move(settings));
    }
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<FakeCrashReporterClient> client = std::make_shared<FakeCrashReporterClient>();
    std::unique_ptr<Diagnostics> diagnostics;
};

CrashReportFrame frame(const char* function, const char* image, bool inApp = false,
                       std::optional<QString> sourceFile = std::nullopt) {
    CrashReportFrame f;
    if (function) f.function = QString::fromLatin1(function);
    if (image) f.imagePath = QString::fromLatin1(image);
    f.inApp = inApp;
    f.sourceFile = std::move(sourceFile);
    return f;
}

CrashReportEvent crashWithStack(QList<CrashReportFrame> frames) {
    CrashReportEvent event;
    CrashReportThread thread;
    thread.crashed = true;
    thread.stacktrace = CrashReportStack{std::move(frames)};
    event.threads.append(thread);
    return event;
}

TEST(Diagnostics, ClientStartsOnlyWithGrantedConsentOutsideTestRuns) {
    QProcessEnvironment unitTestEnvironment;
    unitTestEnvironment.insert(QStringLiteral("ORVU_UNIT_TESTING"), QStringLiteral("1"));
    struct Case {
        const char* name;
        std::optional<QVariant> consent;
        std::function<bool()> testRun;
        bool starts;
    };
    const auto notTestRun = [] { return false; };
    const Case cases[] = {
        {"consent absent", std::nullopt, notTestRun, false},
        {"consent not asked", QVariant(qint64(0)), notTestRun, false},
        {"consent declined", QVariant(qint64(2)), notTestRun, false},
        {"consent of unknown value", QVariant(qint64(3)), notTestRun, false},
        {"consent stored as text", QVariant(QStringLiteral("1")), notTestRun, false},
        {"consent granted", QVariant(qint64(1)), notTestRun, true},
        {"granted in a unit-test run", QVariant(qint64(1)),
         [=] { return OAuthConfiguration::isTelemetryDisabledForTesting({}, unitTestEnvironment); }, false},
        {"granted in a UI-test run", QVariant(qint64(1)),
         [] {
             return OAuthConfiguration::isTelemetryDisabledForTesting(
                 {QStringLiteral("orvu"), QStringLiteral("--disable-telemetry-for-testing")}, {});
         },
         false},
    };
    for (const Case& c : cases) {
        Diagnostics::Settings settings = fixedSettings();
        settings.isTestRun = c.testRun;
        Harness h(std::nullopt, settings);
        if (c.consent) h.defaults->set(QString::fromLatin1(Diagnostics::kConsentKey), *c.consent);

        h.diagnostics->start();
        h.diagnostics->capture(AppError::api(500, QStringLiteral("boom")), Diagnostics::kAreaStoreOpen);

        EXPECT_EQ(h.client->starts.size(), c.starts ? 1 : 0) << c.name;
        EXPECT_EQ(h.client->captures.size(), c.starts ? 1 : 0) << c.name;
        EXPECT_EQ(h.client->transactions.size(), c.starts ? 1 : 0) << c.name;
    }
}

TEST(Diagnostics, LinuxClientNeverComesUp) {
    auto defaults = UserDefaults::inMemory();
    defaults->set(QString::fromLatin1(Diagnostics::kConsentKey), qint64(1));
    Diagnostics diagnostics(std::make_shared<UnavailableCrashReporterClient>(), defaults, fixedSettings());

    diagnostics.start();
    diagnostics.capture(AppError::api(500, QStringLiteral("boom")), Diagnostics::kAreaStoreOpen);
    diagnostics.finishLaunch(Diagnostics::LaunchOutcome::storeOpened);

    EXPECT_FALSE(diagnostics.isRunning());
}

TEST(Diagnostics, SecondStartWhileRunningChangesNothing) {
    Harness h;
    h.diagnostics->start();
    h.diagnostics->start();
    ASSERT_EQ(h.client->starts.size(), 1);
    ASSERT_EQ(h.client->transactions.size(), 1);
    EXPECT_EQ(h.client->transactions.first()->name, QStringLiteral("app.launch"));
    EXPECT_EQ(h.client->transactions.first()->operation, QStringLiteral("app.launch"));
    EXPECT_FALSE(h.client->transactions.first()->finishedAs);
}

TEST(Diagnostics, BootstrapEndsTheLaunchTransactionOnceWithTheStoreOutcome) {
    struct Case {
        Diagnostics::LaunchOutcome outcome;
        CrashReporterSpan::Status status;
    };
    const Case cases[] = {
        {Diagnostics::LaunchOutcome::storeOpened, CrashReporterSpan::Status::ok},
        {Diagnostics::LaunchOutcome::storeFailed, CrashReporterSpan::Status::internalError},
    };
    for (const Case& c : cases) {
        Harness h;
        h.diagnostics->start();
        EXPECT_FALSE(h.diagnostics->isLaunchFinished());
        h.diagnostics->finishLaunch(c.outcome);
        h.diagnostics->finishLaunch(Diagnostics::LaunchOutcome::storeOpened);

        ASSERT_EQ(h.client->transactions.size(), 1);
        EXPECT_EQ(h.client->transactions.first()->finishedAs, c.status);
        EXPECT_EQ(h.client->transactions.first()->finishCount, 1);
        EXPECT_TRUE(h.diagnostics->isLaunchFinished());
    }
}

TEST(Diagnostics, ErrorEventsSayLaunchingUntilTheBootstrapFinishes) {
    Harness h;
    h.diagnostics->start();
    EXPECT_EQ(h.diagnostics->prepareEvent({}).tags.value("launch_phase"), QStringLiteral("launching"));
    h.diagnostics->finishLaunch(Diagnostics::LaunchOutcome::storeOpened);
    EXPECT_EQ(h.diagnostics->prepareEvent({}).tags.value("launch_phase"), QStringLiteral("running"));
}

TEST(Diagnostics, ConsentGrantedAfterTheLaunchOpensNoLaunchTransaction) {
    Harness h(2);
    h.diagnostics->start();
    h.diagnostics->finishLaunch(Diagnostics::LaunchOutcome::storeOpened);
    h.defaults->set(QString::fromLatin1(Diagnostics::kConsentKey), qint64(1));
    h.diagnostics->start();

    EXPECT_TRUE(h.diagnostics->isRunning());
    EXPECT_TRUE(h.client->transactions.isEmpty());
    EXPECT_EQ(h.diagnostics->prepareEvent({}).tags.value("launch_phase"), QStringLiteral("running"));
}

TEST(Diagnostics, ConfigurationSendsNoPersonalDataAndNamesTheRelease) {
    Harness h;
    h.diagnostics->start();
    ASSERT_EQ(h.client->starts.size(), 1);
    const CrashReporterConfiguration& c = h.client->starts.first();

    EXPECT_EQ(c.environment, QStringLiteral("direct"));
    EXPECT_EQ(c.releaseName, QStringLiteral("app.quillet.orvu@1.4.2+0"));
    EXPECT_EQ(c.distribution, QStringLiteral("0"));
    EXPECT_EQ(c.tags, (Tags{{"platform", "Linux"}, {"os.version", "6.1.0"}}));
    EXPECT_EQ(c.userID, h.defaults->string(QString::fromLatin1(Diagnostics::kUserIDKey)));
    EXPECT_FALSE(c.sendDefaultPersonalInformation);
    EXPECT_FALSE(c.automaticBreadcrumbs);
    EXPECT_FALSE(c.networkBreadcrumbs);
    EXPECT_FALSE(c.networkRequestTracking);
    EXPECT_FALSE(c.captureFailedHttpRequests);
    EXPECT_FALSE(c.captureLogMessages);
    EXPECT_FALSE(c.automaticPerformanceTracing);
    EXPECT_EQ(c.maximumBreadcrumbs, 10);
    EXPECT_DOUBLE_EQ(c.tracesSampleRate, 0.1);
    ASSERT_TRUE(c.prepareEvent);
    CrashReportEvent event;
    event.serverName = QStringLiteral("ada-laptop");
    EXPECT_FALSE(c.prepareEvent(event).serverName);

    Diagnostics::Settings bare = fixedSettings();
    bare.applicationID.clear();
    bare.version.reset();
    bare.build = QStringLiteral("77");
    Harness unnamed(1, bare);
    EXPECT_EQ(unnamed.diagnostics->configuration().releaseName, QStringLiteral("unknown@unknown+77"));
    EXPECT_EQ(unnamed.diagnostics->configuration().distribution, QStringLiteral("77"));
}

TEST(Diagnostics, PreparedEventKeepsOnlyTheUserIdentifierAndRedactedTexts) {
    Harness h;
    CrashReportEvent event;
    event.user = CrashReportUser{QStringLiteral("x"), QStringLiteral("ada@example.com"),
                                 QStringLiteral("10.0.0.7"), QStringLiteral("ada")};
    event.serverName = QStringLiteral("ada-laptop");
    event.request = QVariantMap{{"url", "https://example.com/?token=abc"}};
    event.breadcrumbs = {QVariantMap{{"message", "opened calendar of ada@example.com"}}};
    event.exceptions = {CrashReportException{QStringLiteral("NSInvalidArgumentException"),
                                             QStringLiteral("no calendar for ada@example.com"), std::nullopt},
                        CrashReportException{QStringLiteral("Other"), std::nullopt, std::nullopt}};
    event.message = CrashReportMessage{QStringLiteral("Duplicate values for key: 'ada@example.com'"),
                                       QStringLiteral("Duplicate values for key: '%@'"),
                                       {QStringLiteral("ada@example.com")}};
    event.tags.insert(QStringLiteral("custom"), QStringLiteral("kept"));

    const CrashReportEvent prepared = h.diagnostics->prepareEvent(event);

    const QString userID = h.diagnostics->userID();
    EXPECT_EQ(userID.size(), 36);
    EXPECT_EQ(h.diagnostics->userID(), userID);
    ASSERT_TRUE(prepared.user);
    EXPECT_EQ(prepared.user->id, userID);
    EXPECT_FALSE(prepared.user->email);
    EXPECT_FALSE(prepared.user->ipAddress);
    EXPECT_FALSE(prepared.user->username);
    EXPECT_FALSE(prepared.serverName);
    EXPECT_FALSE(prepared.request);
    EXPECT_TRUE(prepared.breadcrumbs.isEmpty());
    EXPECT_EQ(prepared.exceptions.at(0).value, QStringLiteral("no calendar for <email>"));
    EXPECT_FALSE(prepared.exceptions.at(1).value);
    ASSERT_TRUE(prepared.message);
    EXPECT_EQ(prepared.message->formatted, QStringLiteral("Duplicate values for key: '<key>'"));
    EXPECT_FALSE(prepared.message->templateText);
    EXPECT_TRUE(prepared.message->parameters.isEmpty());
    EXPECT_EQ(prepared.tags.value("custom"), QStringLiteral("kept"));

    CrashReportEvent plain;
    plain.message =
        CrashReportMessage{QStringLiteral("Index out of range"), QStringLiteral("Index %@"), {"x"}};
    EXPECT_EQ(h.diagnostics->prepareEvent(plain).message->templateText, QStringLiteral("Index %@"));
}

TEST(Diagnostics, EventsPreparedOnManyThreadsShareOneUserIdentifier) {
    constexpr int kRounds = 25;
    constexpr int kThreads = 8;
    for (int round = 0; round < kRounds; ++round) {
        Harness h;
        std::vector<QString> ids(kThreads);
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([&h, &ids, i] { ids[i] = h.diagnostics->prepareEvent({}).user->id; });
        h.diagnostics->finishLaunch(Diagnostics::LaunchOutcome::storeOpened);
        for (std::thread& thread : threads) thread.join();
        const std::optional<QString> stored =
            h.defaults->string(QString::fromLatin1(Diagnostics::kUserIDKey));
        for (const QString& id : ids) ASSERT_EQ(id, stored) << "round " << round;
    }
}

TEST(Diagnostics, TransactionLosesExtraDataAndSpansAndGetsNoTags) {
    Harness h;
    CrashReportEvent transaction = crashWithStack({frame("main", "/usr/bin/orvu")});
    transaction.type = CrashReportEvent::Type::transaction;
    transaction.extra = QVariantMap{{"account", "ada@example.com"}};
    transaction.spans = {QVariantMap{{"op", "db.query"}}};

    const CrashReportEvent prepared = h.diagnostics->prepareEvent(transaction);

    EXPECT_TRUE(prepared.extra.isEmpty());
    EXPECT_TRUE(prepared.spans.isEmpty());
    EXPECT_FALSE(prepared.tags.contains("launch_phase"));
    EXPECT_FALSE(prepared.tags.contains("code_origin"));
}

TEST(Diagnostics, RedactionHidesSecretLookingValuesAndKeepsPlainText) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"Index out of range", "Index out of range"},
        {"Duplicate values for key: 'primary'", "Duplicate values for key: '<key>'"},
        {"Duplicate values for key: 'a' and 'b' here", "Duplicate values for key: '<key>' here"},
        {"no calendar for ada.l+work@mail.example.co.uk", "no calendar for <email>"},
        {"GET https://www.googleapis.com/calendar/v3/calendars/primary/events?syncToken=CPDA&maxResults=250 "
         "failed",
         "GET https://www.googleapis.com/calendar/v3/calendars/primary/events?<query> failed"},
        {"redirect http://127.0.0.1:5555/oauth2redirect?code=4/0Ab&state=xyz",
         "redirect http://127.0.0.1:5555/oauth2redirect?<query>"},
        {"callback orvu://auth#access_token=abc&expires_in=3599", "callback orvu://auth#<query>"},
        {"proxy https://ada:hunter2@proxy.example.com:8080/",
         "proxy https://<userinfo>@proxy.example.com:8080/"},
        {"Authorization: Bearer ya29.a0AfH6SMBx-long_token", "Authorization: Bearer <token>"},
        {R"({"refresh_token": "1//0gAbCdEf", "expires_in": 3599})",
         R"({"refresh_token": "<token>", "expires_in": 3599})"},
        {"client_secret=GOCSPX-abc123 rejected", "client_secret=<token> rejected"},
        {"token ya29.a0AfH6SMBxyz expired", "token <token> expired"},
        {"jwt eyJhbGciOiJSUzI1NiJ9.eyJzdWIiOiIxMjMifQ.c2lnbmF0dXJl", "jwt <token>"},
        {"key 0123456789abcdef0123456789abcdef01 leaked", "key <token> leaked"},
        {"cannot open /srv/people/ada/Documents/team.ics", "cannot open <path>"},
        {"cannot open /srv/people/adam/team.ics", "cannot open /srv/people/adam/team.ics"},
        {"cannot open file:///home/bob/Downloads/x.ics: denied", "cannot open file://<path> denied"},
        {"store at /var/lib/orvu/default.store is busy", "store at /var/lib/orvu/default.store is busy"},
        {"HTTP status code: 500", "HTTP status code: 500"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Diagnostics::redact(QString::fromUtf8(c.text), QStringLiteral("/srv/people/ada")),
                  QString::fromUtf8(c.expected))
            << c.text;

    const QString huge = QString(70000, QLatin1Char('x')) + QStringLiteral(" ada@example.com");
    EXPECT_EQ(Diagnostics::redact(huge, {}), QStringLiteral("<redacted>"));
    EXPECT_EQ(Diagnostics::redact(QStringLiteral("open /etc/orvu.conf"), QStringLiteral("/")),
              QStringLiteral("open /etc/orvu.conf"));
}

TEST(Diagnostics, CodeOriginFollowsTheAppFramesOfTheChosenStack) {
    const CrashReportFrame dyldStart = frame("start", "/usr/lib/dyld");
    const CrashReportFrame appMain = frame("main", "/Applications/orvu.app/Contents/MacOS/orvu");
    const CrashReportFrame appDotMain = frame("OrvuApp.$main", "/Applications/orvu.app/Contents/MacOS/orvu");
    const CrashReportFrame appWork = frame("CalendarRepository::save", "/usr/bin/orvu");
    const CrashReportFrame unnamedApp = frame(nullptr, "/usr/bin/orvu");
    const CrashReportFrame qt = frame("QCoreApplication::exec", "/usr/lib/x86_64-linux-gnu/libQt6Core.so.6");
    const CrashReportFrame libc = frame("__libc_start_main", "/usr/lib/x86_64-linux-gnu/libc.so.6");
    const CrashReportFrame elfStart = frame("_start", "/usr/bin/orvu");
    const CrashReportFrame markedInApp = frame("helper", "/usr/lib/libthing.so", true);

    struct Case {
        const char* name;
        CrashReportEvent event;
        std::optional<QString> expected;
    };
    CrashReportEvent exceptionFirst = crashWithStack({qt});
    exceptionFirst.exceptions = {
        CrashReportException{"E", std::nullopt, CrashReportStack{{dyldStart, appWork}}}};
    CrashReportEvent currentThread;
    currentThread.threads = {CrashReportThread{false, false, CrashReportStack{{appWork}}},
                             CrashReportThread{false, true, CrashReportStack{{qt}}}};
    CrashReportEvent crashedWithoutTrace;
    crashedWithoutTrace.threads = {CrashReportThread{true, false, std::nullopt},
                                   CrashReportThread{false, true, CrashReportStack{{dyldStart, appMain}}}};
    const Case cases[] = {
        {"no stack", CrashReportEvent{}, std::nullopt},
        {"empty stack", crashWithStack({}), std::nullopt},
        {"only the program entry", crashWithStack({dyldStart, appMain, appDotMain, qt}), "entry_only"},
        {"unnamed app frame inside the entry range", crashWithStack({dyldStart, unnamedApp, appMain, qt}),
         "entry_only"},
        {"ELF entry, libc, then main", crashWithStack({elfStart, libc, appMain, qt}), "entry_only"},
        {"no app frame", crashWithStack({dyldStart, qt}), "framework"},
        {"a named app frame", crashWithStack({dyldStart, appMain, qt, appWork}), "app"},
        {"an unnamed app frame after a framework frame", crashWithStack({dyldStart, appMain, qt, unnamedApp}),
         "app"},
        {"main without the system entry before it", crashWithStack({appWork, appMain}), "app"},
        {"a frame the client marks in-app", crashWithStack({qt, markedInApp}), "app"},
        {"the first exception's stack wins", exceptionFirst, "app"},
        {"the current thread when none crashed", currentThread, "framework"},
        {"the current thread when the crashed one has no trace", crashedWithoutTrace, "entry_only"},
    };
    for (const Case& c : cases) EXPECT_EQ(Diagnostics::codeOrigin(c.event, false), c.expected) << c.name;

    Harness h;
    EXPECT_EQ(h.diagnostics->prepareEvent(crashWithStack({dyldStart, qt})).tags.value("code_origin"),
              QStringLiteral("framework"));
    EXPECT_FALSE(h.diagnostics->prepareEvent({}).tags.contains("code_origin"));
}

TEST(Diagnostics, StoreEditionHangRuleNeedsItsEnvironmentAndAnUnfinishedLaunch) {
    const CrashReportFrame dyldStart = frame("start", "/usr/lib/dyld");
    const CrashReportFrame inAppNoSource = frame("closure #1", "/Applications/orvu.app/orvu", true);
    const CrashReportFrame inAppWithSource =
        frame("closure #1", "/Applications/orvu.app/orvu", true, "App.swift");
    const CrashReportFrame wait = frame("_dispatch_semaphore_wait_slow", "/usr/lib/system/libdispatch.dylib");
    const CrashReportFrame security = frame("SecCodeCheckValidity", "/System/Library/Security");

    struct Case {
        const char* name;
        const char* environment;
        bool launchFinished;
        QList<CrashReportFrame> frames;
        const char* expected;
    };
    const Case cases[] = {
        {"hang in a semaphore wait", "mervik", false, {dyldStart, inAppNoSource, wait}, "mervik"},
        {"hang in a code-signing check", "mervik", false, {dyldStart, inAppNoSource, security}, "mervik"},
        {"the environment this build sends", "direct", false, {dyldStart, inAppNoSource, wait}, "app"},
        {"after the launch", "mervik", true, {dyldStart, inAppNoSource, wait}, "app"},
        {"a candidate with a source file", "mervik", false, {dyldStart, inAppWithSource, wait}, "app"},
        {"nothing deeper than the candidate", "mervik", false, {dyldStart, wait, inAppNoSource}, "app"},
    };
    for (const Case& c : cases) {
        CrashReportEvent event = crashWithStack(c.frames);
        event.environment = QString::fromLatin1(c.environment);
        EXPECT_EQ(Diagnostics::codeOrigin(event, c.launchFinished), QString::fromLatin1(c.expected))
            << c.name;
    }
}

TEST(Diagnostics, ExpectedErrorsAreNeverReported) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        bool expected;
    };
    const auto network = [](qint64 code) { return AppError::network(AppError::NetworkFailure{code, "x"}); };
    const Case cases[] = {
        {"cancellation", std::make_exception_ptr(CancelledError()), true},
        {"cancelled sign-in", std::make_exception_ptr(AuthenticationFlowError::canceled()), true},
        {"cancelled request", std::make_exception_ptr(network(-999)), true},
        {"offline", std::make_exception_ptr(network(-1009)), true},
        {"connection lost", std::make_exception_ptr(network(-1005)), true},
        {"transport offline",
         std::make_exception_ptr(HttpTransportError(HttpTransportError::Kind::NotConnected, "host")), true},
        {"unknown wrapping a cancellation",
         std::make_exception_ptr(AppError::unknown(std::make_exception_ptr(CancelledError()), "c")), true},
        {"timeout", std::make_exception_ptr(network(-1001)), false},
        {"rate limited", std::make_exception_ptr(AppError::api(429, "slow down")), false},
        {"authentication", std::make_exception_ptr(AppError::authentication("expired")), false},
        {"sync", std::make_exception_ptr(AppError::sync("stuck")), false},
        {"parsing", std::make_exception_ptr(AppError::parsing("bad")), false},
        {"unknown wrapping nothing", std::make_exception_ptr(AppError::unknown(nullptr, "?")), false},
        {"any other error", std::make_exception_ptr(std::runtime_error("disk")), false},
    };
    for (const Case& c : cases) {
        Harness h;
        h.diagnostics->start();
        EXPECT_EQ(Diagnostics::isExpected(c.error), c.expected) << c.name;
        h.diagnostics->capture(c.error, Diagnostics::kAreaOnboardingFirstSync);
        EXPECT_EQ(h.client->captures.size(), c.expected ? 0 : 1) << c.name;
    }
}

TEST(Diagnostics, HandledErrorsLeaveAsDomainCodeAndTagsOnly) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        CapturedError sent;
        Tags tags;
    };
    const Case cases[] = {
        {"rate limited",
         std::make_exception_ptr(AppError::api(429, "quota of ada@example.com")),
         {"orvu.AppError", 1},
         {{"area", "onboarding_first_sync"}, {"app_error", "api"}, {"http_status", "429"}}},
        {"network timeout",
         std::make_exception_ptr(AppError::network(AppError::NetworkFailure{-1001, "timed out"})),
         {"orvu.AppError", 0},
         {{"area", "onboarding_first_sync"}, {"app_error", "network"}, {"url_error", "-1001"}}},
        {"unknown wrapping a network error",
         std::make_exception_ptr(AppError::unknown(
             std::make_exception_ptr(AppError::network(AppError::NetworkFailure{-1001, "t"})), "wrapped")),
         {"orvu.AppError", 5},
         {{"area", "onboarding_first_sync"}, {"app_error", "unknown"}, {"url_error", "-1001"}}},
        {"unknown wrapping a transport failure",
         std::make_exception_ptr(AppError::unknown(
             std::make_exception_ptr(HttpTransportError(HttpTransportError::Kind::Tls, "h")), "w")),
         {"orvu.AppError", 5},
         {{"area", "onboarding_first_sync"}, {"app_error", "unknown"}, {"url_error", "-1200"}}},
        {"authentication",
         std::make_exception_ptr(AppError::authentication("token of ada@example.com")),
         {"orvu.AppError", 2},
         {{"area", "onboarding_first_sync"}, {"app_error", "authentication"}}},
        {"transport failure",
         std::make_exception_ptr(HttpTransportError(HttpTransportError::Kind::TimedOut, "h")),
         {"NSURLErrorDomain", -1001},
         {{"area", "onboarding_first_sync"}, {"url_error", "-1001"}}},
        {"any other error",
         std::make_exception_ptr(std::runtime_error("cannot read /home/ada/secret.ics")),
         {"std::runtime_error", 0},
         {{"area", "onboarding_first_sync"}}},
    };
    for (const Case& c : cases) {
        Harness h;
        h.diagnostics->start();
        h.diagnostics->capture(c.error, Diagnostics::kAreaOnboardingFirstSync);
        ASSERT_EQ(h.client->captures.size(), 1) << c.name;
        EXPECT_EQ(h.client->captures.first().error, c.sent) << c.name;
        EXPECT_EQ(h.client->captures.first().tags, c.tags) << c.name;
    }
}

TEST(Diagnostics, FailedStoreOpenIsCapturedWithStageKindAndCauses) {
    using Kind = OrvuStoreOpenError::Kind;
    using Stage = OrvuStoreOpenError::Stage;
    struct Case {
        const char* name;
        OrvuStoreOpenError error;
        Tags tags;
    };
    const Case cases[] = {
        {"busy store",
         OrvuStoreOpenError(Kind::busy, "SQLite", 5, Stage::open),
         {{"area", "store_open"},
          {"stage", "open"},
          {"kind", "busy"},
          {"cause_domain", "SQLite"},
          {"cause_code", "5"}}},
        {"failed migration and fallback",
         OrvuStoreOpenError(Kind::migration, "Persistence", 134110, Stage::migrate, QString("SQLite"), 11),
         {{"area", "store_open"},
          {"stage", "migrate"},
          {"kind", "migration"},
          {"cause_domain", "Persistence"},
          {"cause_code", "134110"},
          {"failed_at", "fallback"},
          {"fallback_cause_domain", "SQLite"},
          {"fallback_cause_code", "11"}}},
        {"fallback domain without a code",
         OrvuStoreOpenError(Kind::diskFull, "SQLite", 13, Stage::snapshot, QString("SQLite"), std::nullopt),
         {{"area", "store_open"},
          {"stage", "snapshot"},
          {"kind", "diskFull"},
          {"cause_domain", "SQLite"},
          {"cause_code", "13"}}},
    };
    for (const Case& c : cases) {
        Harness h;
        h.diagnostics->start();
        h.diagnostics->capture(c.error, Diagnostics::kAreaStoreOpen);
        ASSERT_EQ(h.client->captures.size(), 1) << c.name;
        EXPECT_EQ(h.client->captures.first().error.domain, QStringLiteral("orvu.OrvuStoreOpenError"))
            << c.name;
        EXPECT_EQ(h.client->captures.first().error.code, static_cast<qint64>(c.error.kind())) << c.name;
        EXPECT_EQ(h.client->captures.first().tags, c.tags) << c.name;
    }
}

}  // namespace
}  // namespace orvu
