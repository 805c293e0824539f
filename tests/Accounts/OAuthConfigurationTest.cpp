#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <mutex>

#include "OrvuCore/Preferences/AppError.h"
#include "orvu_Calendar/Accounts/OAuthClientSettings.h"
#include "orvu_Calendar/Accounts/OAuthConfiguration.h"

namespace orvu {
namespace {

QProcessEnvironment environmentWith(std::initializer_list<std::pair<const char*, QString>> values) {
    QProcessEnvironment environment;
    for (const auto& [name, value] : values) environment.insert(QLatin1String(name), value);
    return environment;
}

TEST(OAuthConfiguration, OriginOverridesCountOnlyWhenHttpsOrLoopbackHttp) {
    struct Case {
        QString value;
        QString expectedTokenURL;
    };
    const QString publicToken = QStringLiteral("https://oauth2.googleapis.com/token");
    const Case cases[] = {
        {QStringLiteral("   \n"), publicToken},
        {QStringLiteral("http://oauth.example.com"), publicToken},
        {QStringLiteral("http://127.0.0.1.evil.example:80"), publicToken},
        {QStringLiteral("ftp://127.0.0.1"), publicToken},
        {QStringLiteral("https://user:secret@staging.example"), publicToken},
        {QStringLiteral("https://staging.example?x=1"), publicToken},
        {QStringLiteral("https://staging.example#x"), publicToken},
        {QStringLiteral("not a url"), publicToken},
        {QStringLiteral("https://staging.example/oauth/"),
         QStringLiteral("https://staging.example/oauth/token")},
        {QStringLiteral(" http://127.0.0.1:8123 "), QStringLiteral("http://127.0.0.1:8123/token")},
        {QStringLiteral("http://localhost:8123"), QStringLiteral("http://localhost:8123/token")},
        {QStringLiteral("http://[::1]:8123"), QStringLiteral("http://[::1]:8123/token")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        const auto environment =
            environmentWith({{OAuthConfiguration::kGoogleOAuth2OriginVariable, c.value}});
        EXPECT_EQ(OAuthConfiguration::googleTokenURL(environment).toString(), c.expectedTokenURL);
    }
}

TEST(OAuthConfiguration, BrokerAddressesComeFromTheOverrideElseTheConfiguredBrokerElseNothing) {
    const QUrl broker(QStringLiteral("https://broker.example"));
    const QProcessEnvironment none;
    EXPECT_FALSE(OAuthConfiguration::zoomResultURL(QUrl(), none));
    EXPECT_FALSE(OAuthConfiguration::zoomRedirectURI(QUrl(), none));
    EXPECT_FALSE(OAuthConfiguration::microsoftResultURL(QUrl(), none));
    EXPECT_FALSE(OAuthConfiguration::zoomResultURL(QUrl(QStringLiteral("http://broker.example")), none));

    EXPECT_EQ(OAuthConfiguration::zoomRedirectURI(broker, none),
              QUrl(QStringLiteral("https://broker.example/oauth/zoom/callback")));
    EXPECT_EQ(OAuthConfiguration::zoomHostedURL(QStringLiteral("/api/oauth/zoom/refresh"), broker, none),
              QUrl(QStringLiteral("https://broker.example/api/oauth/zoom/refresh")));
    EXPECT_EQ(OAuthConfiguration::microsoftResultURL(broker, none),
              QUrl(QStringLiteral("https://broker.example/api/oauth/microsoft/result")));

    const auto overridden =
        environmentWith({{"ZOOM_OAUTH_RESULT_URL", QStringLiteral("http://127.0.0.1:9/r")},
                         {"MICROSOFT_OAUTH_RESULT_URL", QStringLiteral("http://elsewhere/r")}});
    EXPECT_EQ(OAuthConfiguration::zoomHostedURL(QStringLiteral("/api/oauth/zoom/token"), QUrl(), overridden),
              QUrl(QStringLiteral("http://127.0.0.1:9/api/oauth/zoom/token")));
    EXPECT_EQ(OAuthConfiguration::microsoftResultURL(broker, overridden),
              QUrl(QStringLiteral("https://broker.example/api/oauth/microsoft/result")));

    EXPECT_FALSE(OAuthConfiguration::microsoftRedirectURI(none));
    EXPECT_FALSE(OAuthConfiguration::microsoftRedirectURI(
        environmentWith({{"MICROSOFT_REDIRECT_URI", QStringLiteral("msauth.example://auth")}})));
    EXPECT_EQ(OAuthConfiguration::microsoftRedirectURI(
                  environmentWith({{"MICROSOFT_REDIRECT_URI", QStringLiteral("https://broker.example/ms")}})),
              QUrl(QStringLiteral("https://broker.example/ms")));
}

TEST(OAuthConfiguration, EnvironmentOverrideIsTrimmedAndBlankCountsAsMissing) {
    const auto environment = environmentWith(
        {{"A", QStringLiteral("  value\n")}, {"BLANK", QStringLiteral(" \t\r\n")}, {"EMPTY", QString()}});
    EXPECT_EQ(OAuthConfiguration::environmentOverride(QStringLiteral("A"), environment),
              QStringLiteral("value"));
    EXPECT_FALSE(OAuthConfiguration::environmentOverride(QStringLiteral("BLANK"), environment));
    EXPECT_FALSE(OAuthConfiguration::environmentOverride(QStringLiteral("EMPTY"), environment));
    EXPECT_FALSE(OAuthConfiguration::environmentOverride(QStringLiteral("MISSING"), environment));
}

TEST(OAuthConfiguration, TestRunDetectionMatchesWholeArgumentsAndExactValues) {
    struct Case {
        const char* name;
        QStringList arguments;
        QProcessEnvironment environment;
        bool expected;
    };
    const Case cases[] = {
        {"nothing", {QStringLiteral("orvu")}, {}, false},
        {"unit testing 1", {}, environmentWith({{"ORVU_UNIT_TESTING", QStringLiteral("1")}}), true},
        {"unit testing true", {}, environmentWith({{"ORVU_UNIT_TESTING", QStringLiteral("true")}}), false},
        {"xctest path, empty", {}, environmentWith({{"XCTestConfigurationFilePath", QString()}}), true},
        {"xctest bundle", {}, environmentWith({{"XCTestBundlePath", QStringLiteral("x")}}), true},
        {"inject bundle", {}, environmentWith({{"XCInjectBundleInto", QStringLiteral("x")}}), true},
        {"-uiTesting", {QStringLiteral("orvu"), QStringLiteral("-uiTesting")}, {}, true},
        {"--uitesting", {QStringLiteral("--uitesting")}, {}, true},
        {"--disable-telemetry-for-testing", {QStringLiteral("--disable-telemetry-for-testing")}, {}, true},
        {"flag with more text", {QStringLiteral("--uitesting=1")}, {}, false},
        {"flag prefix of another", {QStringLiteral("-uiTestingX")}, {}, false},
        {"flag case", {QStringLiteral("--UITESTING")}, {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OAuthConfiguration::isTelemetryDisabledForTesting(c.arguments, c.environment), c.expected)
            << c.name;
}

class OAuthClientSettingsTest : public ::testing::Test {
protected:
    QString userFile() const { return folder.path() + QStringLiteral("/home/orvu/oauth-clients.json"); }
    QString systemFile(int index) const {
        return folder.path() + QStringLiteral("/system") + QString::number(index) +
               QStringLiteral("/orvu/oauth-clients.json");
    }
    QProcessEnvironment environment(
        std::initializer_list<std::pair<const char*, QString>> values = {}) const {
        auto result = environmentWith(values);
        result.insert(QStringLiteral("HOME"), folder.path());
        result.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path() + QStringLiteral("/home"));
        result.insert(QStringLiteral("XDG_CONFIG_DIRS"), folder.path() + QStringLiteral("/system1:") +
                                                             folder.path() + QStringLiteral("/system2"));
        return result;
    }
    static void write(const QString& path, const QByteArray& json, mode_t mode = 0600) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
        file.close();
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    }

    QTemporaryDir folder;
};

TEST_F(OAuthClientSettingsTest, EachValueComesFromTheEnvironmentElseTheUserFileElseTheSystemFiles) {
    write(userFile(), R"({"googleClientID": " user-google-id ", "zoomClientID": "user-zoom"})");
    write(systemFile(1), R"({"googleClientID": "system-google-id", "googleClientSecret": "system-secret",
                             "microsoftClientID": "  "})");
    write(systemFile(2),
          R"({"microsoftClientID": "system2-microsoft", "oauthBrokerURL": "https://broker.example"})", 0644);

    const auto settings =
        OAuthClientSettings::load(environment({{"ORVU_ZOOM_CLIENT_ID", QStringLiteral("env-zoom")}}));
    EXPECT_EQ(settings.googleClientID, QStringLiteral("user-google-id"));
    EXPECT_EQ(settings.googleClientSecret, QStringLiteral("system-secret"));
    EXPECT_EQ(settings.microsoftClientID, QStringLiteral("system2-microsoft"));
    EXPECT_EQ(settings.zoomClientID, QStringLiteral("env-zoom"));
    EXPECT_EQ(settings.brokerOrigin, QUrl(QStringLiteral("https://broker.example")));
    EXPECT_NO_THROW(settings.requireGoogle());
    EXPECT_NO_THROW(settings.requireMicrosoft());
    EXPECT_NO_THROW(settings.requireZoom());
}

TEST_F(OAuthClientSettingsTest, UnsafeOrMalformedFilesAreRefused) {
    struct Case {
        const char* name;
        QByteArray json;
        mode_t mode;
        bool accepted;
    };
    const QByteArray valid = R"({"googleClientID": "id", "googleClientSecret": "secret"})";
    const Case cases[] = {
        {"private", valid, 0600, true},
        {"readable by all", valid, 0644, true},
        {"group-writable", valid, 0660, false},
        {"others-writable", valid, 0606, false},
        {"not an object", R"(["id", "secret"])", 0600, false},
        {"not JSON", "googleClientID=id", 0600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(userFile(), c.json, c.mode);
        EXPECT_EQ(OAuthClientSettings::load(environment()).hasGoogle(), c.accepted);
    }

    // A file of another user (only a privileged test run can make one).
    write(userFile(), valid, 0600);
    if (::chown(QFile::encodeName(userFile()).constData(), 65534, 65534) == 0) {
        EXPECT_FALSE(OAuthClientSettings::load(environment()).hasGoogle());
    }

    // A symbolic link is not followed, even to a safe file.
    write(folder.path() + QStringLiteral("/elsewhere.json"), valid);
    QFile::remove(userFile());
    ASSERT_TRUE(QFile::link(folder.path() + QStringLiteral("/elsewhere.json"), userFile()));
    EXPECT_FALSE(OAuthClientSettings::load(environment()).hasGoogle());
}

TEST_F(OAuthClientSettingsTest, MissingValuesFailNamingTheVariablesAndTheFile) {
    const auto settings = OAuthClientSettings::load(
        environment({{"ORVU_OAUTH_BROKER_URL", QStringLiteral("http://broker.example")}}));
    EXPECT_TRUE(settings.brokerOrigin.isEmpty());

    struct Case {
        const char* flow;
        std::function<void()> require;
        QStringList named;
    };
    const Case cases[] = {
        {"Google",
         [&] { settings.requireGoogle(); },
         {QStringLiteral("ORVU_GOOGLE_CLIENT_ID"), QStringLiteral("ORVU_GOOGLE_CLIENT_SECRET")}},
        {"Microsoft", [&] { settings.requireMicrosoft(); }, {QStringLiteral("ORVU_MICROSOFT_CLIENT_ID")}},
        {"Zoom",
         [&] { settings.requireZoom(); },
         {QStringLiteral("ORVU_ZOOM_CLIENT_ID"), QStringLiteral("ORVU_OAUTH_BROKER_URL")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flow);
        try {
            c.require();
            ADD_FAILURE() << "no error";
        } catch (const AppError& error) {
            EXPECT_EQ(error.kind(), AppError::Case::authentication);
            for (const QString& name : c.named)
                EXPECT_TRUE(error.message().contains(name)) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(userFile())) << error.message().toStdString();
        }
    }
}

std::mutex capturedMutex;
QStringList captured;
void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    const std::lock_guard lock(capturedMutex);
    captured.append(message);
}

TEST_F(OAuthClientSettingsTest, TheSecretAndRefusedValuesNeverReachTheLog) {
    const QString secret = QStringLiteral("GOCSPX-never-in-a-log");
    write(userFile(), R"({"googleClientSecret": ")" + secret.toUtf8() + R"("})", 0666);
    write(systemFile(1), R"({"googleClientSecret": ")" + secret.toUtf8() + R"(", "googleClientID": )" +
                             R"("id", "oauthBrokerURL": "http://broker.example/?token=)" + secret.toUtf8() +
                             R"("})");
    const auto overrides =
        environment({{"ORVU_GOOGLE_OAUTH2_ORIGIN", QStringLiteral("http://x.example/?k=") + secret},
                     {"ORVU_GOOGLE_CLIENT_SECRET", secret}});
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    const auto settings = OAuthClientSettings::load(overrides);
    OAuthConfiguration::googleTokenURL(overrides);
    qInstallMessageHandler(previous);

    EXPECT_EQ(settings.googleClientSecret, secret);
    EXPECT_FALSE(captured.isEmpty());
    for (const QString& line : captured) EXPECT_FALSE(line.contains(secret)) << line.toStdString();
}

}  // namespace
}  // namespace orvu
