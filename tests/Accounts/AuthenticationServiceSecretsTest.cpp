#include <gtest/gtest.h>

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Logging/Log.h"
#include "tests/Accounts/GoogleAuthHarness.h"

namespace orvu {
namespace {

QStringList& capturedLog() {
    static QStringList lines;
    return lines;
}

void captureMessage(QtMsgType, const QMessageLogContext& context, const QString& message) {
    capturedLog().append(QString::fromUtf8(context.category ? context.category : "") + ' ' + message);
}

// Every Google flow, the failing ones included, with private log values
// shown: no token, code, verifier or secret of the fake may reach the
// defaults file, the log or the cache folder, nor an error message.
TEST(AuthenticationServiceSecrets, NoSecretReachesDefaultsLogsCacheOrMessages) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString cacheFolder = folder.filePath("cache");
    const QByteArray previousCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cacheFolder.toUtf8());
    log::setShowsPrivateValuesForTesting(true);
    capturedLog().clear();
    const QtMessageHandler previousHandler = qInstallMessageHandler(captureMessage);

    QStringList messages;
    const auto expectFailure = [&messages](auto task) {
        try {
            test::run(std::move(task));
            ADD_FAILURE() << "expected a failure";
        } catch (const AppError& error) {
            messages.append(error.message());
            messages.append(error.errorDescription());
        } catch (const std::exception& error) {
            messages.append(QString::fromUtf8(error.what()));
        }
    };
    {
        test::GoogleAuthHarness world;
        world.defaults = UserDefaults::atPath(folder.filePath("standard.json"));
        auto service = world.makeService();
        const QString ada = "ada@example.com";

        const Credentials credentials = test::run(service->signIn());
        test::run(service->accessToken(ada));
        service->refreshCoordinator().invalidate(ada);
        test::run(service->accessToken(ada));

        // A token endpoint that echoes what it was sent.
        const std::string echoed = R"({"error":"invalid_grant","error_description":")" +
                                   credentials.refreshToken.toStdString() + " " +
                                   test::FakeGoogleOAuth::kClientSecret + R"("})";
        world.oauth.tokenRoute().enqueue(test::Reply::json(400, echoed));
        service->refreshCoordinator().invalidate(ada);
        expectFailure(service->accessToken(ada));

        // Sign-in whose code exchange is refused with an echo.
        world.oauth.tokenRoute().enqueue(test::Reply::json(400, echoed));
        expectFailure(service->signIn());

        // Unreadable session: recovery succeeds once, then fails on a revoked token.
        test::run(
            world.keychain->update(KeychainManager::kService, OAuthSessionStore::currentItemName(ada), "{"));
        service->refreshCoordinator().invalidate(ada);
        test::run(service->accessToken(ada));
        world.oauth.revoke(credentials.refreshToken.toStdString());
        world.clock->advance(std::chrono::seconds(11));
        service->refreshCoordinator().invalidate(ada);
        expectFailure(service->accessToken(ada));

        expectFailure(service->revokeGoogleAccess(ada));  // already revoked above
        test::run(service->removeAccount(ada));

        QStringList haystacks = capturedLog() + messages;
        QFile defaultsFile(folder.filePath("standard.json"));
        ASSERT_TRUE(defaultsFile.open(QIODevice::ReadOnly));
        haystacks.append(QString::fromUtf8(defaultsFile.readAll()));
        QDirIterator cached(cacheFolder, QDir::Files, QDirIterator::Subdirectories);
        while (cached.hasNext()) {
            QFile file(cached.next());
            if (file.open(QIODevice::ReadOnly)) haystacks.append(QString::fromUtf8(file.readAll()));
        }
        EXPECT_FALSE(messages.isEmpty());
        for (const std::string& secret : world.oauth.secrets()) {
            ASSERT_FALSE(secret.empty());
            for (const QString& haystack : haystacks)
                EXPECT_FALSE(haystack.contains(QString::fromStdString(secret))) << secret;
        }
    }

    qInstallMessageHandler(previousHandler);
    log::setShowsPrivateValuesForTesting(false);
    if (previousCache.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", previousCache);
}

}  // namespace
}  // namespace orvu
