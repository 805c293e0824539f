/*
 * Exercises KeychainManager against an in-memory keychain that records each call and can be told
 * to fail the next one of a given operation. Tokens live under a current service name, with a
 * legacy name still read as a fallback and copied forward. Writing calls report trouble by
 * throwing an AppError, whereas reading calls log it and answer as if there were no token or
 * account. The tests therefore look at three things: the recorded calls, the stored bytes and the
 * captured log lines.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "OrvuGoogleAPI/GoogleRestTestHarness.h"
#include "OrvuGoogleAPI/KeychainManager.h"
#include "Support/Coro.h"

namespace orvu {
namespace {

using Operation = InMemoryKeychain::Operation;
using Call = InMemoryKeychain::Call;
using Kind = KeychainError::Kind;

const QString kAccount = QStringLiteral("ada@example.com");
const QString kCurrent = QString::fromLatin1(KeychainManager::kService);
const QString kLegacy = QString::fromLatin1(KeychainManager::kLegacyService);
constexpr const char* kSecret = "tok-SECRET-7731";

// Log lines as a release build writes them: private values masked.
class PrivateValuesHidden {
public:
    // The setting is global to the process, so the old value is kept and put back by the
    // destructor, even when an assertion leaves the test early.
    PrivateValuesHidden() : m_previous(log::showsPrivateValues()) {
        log::setShowsPrivateValuesForTesting(false);
    }
    ~PrivateValuesHidden() { log::setShowsPrivateValuesForTesting(m_previous); }

private:
    bool m_previous;
};

class KeychainManagerTest : public ::testing::Test {
protected:
    // Both members share one keychain, so a test can inspect and disturb what the manager works
    // on. m_keychain must be declared before m_manager, which is built from it.
    KeychainManagerTest() : m_keychain(makeInMemoryKeychain()), m_manager(m_keychain) {}

    void putItem(const QString& service, const QString& account, const QByteArray& secret) {
        test::run(m_keychain->add(service, account, secret));
        // Forgets the add made here, so that calls() later lists just what the manager did.
        m_keychain->clearCalls();
    }

    // The AppError a writing call ends with.
    template <typename T>
    std::optional<AppError> failure(QCoro::Task<T> task) {
        try {
            test::run(std::move(task));
        } catch (const AppError& error) {
            // Another exception type isn't caught and fails the test by escaping; a call that
            // succeeds is reported below and gives nullopt.
            return error;
        }
        ADD_FAILURE() << "the call did not fail";
        return std::nullopt;
    }

    std::shared_ptr<InMemoryKeychain> m_keychain;
    KeychainManager m_manager;
};

TEST_F(KeychainManagerTest, SavingANewAccountAddsAnItemAndSavingAgainOnlyUpdatesIt) {
    test::run(m_manager.saveToken("first", kAccount));
    // Saving tries an update first and adds only when no item exists. A second save therefore
    // needs one call and can't leave two items for the same account.
    EXPECT_EQ(m_keychain->calls(), (std::vector<Call>{{Operation::Update, kCurrent, kAccount},
                                                      {Operation::Add, kCurrent, kAccount}}));
    EXPECT_EQ(m_keychain->peek(kCurrent, kAccount), QByteArray("first"));

    m_keychain->clearCalls();
    test::run(m_manager.saveToken(QString::fromUtf8("sécond"), kAccount));
    EXPECT_EQ(m_keychain->calls(), (std::vector<Call>{{Operation::Update, kCurrent, kAccount}}));
    // The accented letter takes two bytes in UTF-8, which shows that the token is stored as UTF-8
    // and read back the same way.
    EXPECT_EQ(m_keychain->peek(kCurrent, kAccount), QString::fromUtf8("sécond").toUtf8());
    EXPECT_EQ(m_keychain->itemCount(), 1u);
    EXPECT_EQ(test::run(m_manager.loadToken(kAccount)), QString::fromUtf8("sécond"));
    EXPECT_EQ(test::run(m_manager.loadToken(" ada@example.com")), std::nullopt) << "names are not trimmed";
}

TEST_F(KeychainManagerTest, ALegacyItemIsReadAndCopiedToACurrentItemOnce) {
    putItem(kLegacy, kAccount, "legacy-token");
    EXPECT_TRUE(test::run(m_manager.hasToken(kAccount)));

    EXPECT_EQ(test::run(m_manager.loadToken(kAccount)), QString("legacy-token"));
    EXPECT_EQ(m_keychain->peek(kCurrent, kAccount), QByteArray("legacy-token"));
    EXPECT_EQ(m_keychain->peek(kLegacy, kAccount), QByteArray("legacy-token")) << "the old item stays";

    m_keychain->clearCalls();
    EXPECT_EQ(test::run(m_manager.loadToken(kAccount)), QString("legacy-token"));
    // One read of the current service is enough now: the copy made by the first load spares the
    // legacy lookup and another write.
    EXPECT_EQ(m_keychain->calls(), (std::vector<Call>{{Operation::Read, kCurrent, kAccount}}));
    EXPECT_TRUE(test::run(m_manager.hasToken(kAccount)));

    test::run(m_manager.deleteToken(kAccount));
    EXPECT_EQ(m_keychain->itemCount(), 0u) << "both items are removed";
    EXPECT_FALSE(test::run(m_manager.hasToken(kAccount)));
    test::run(m_manager.deleteToken(kAccount));  // nothing left: still no failure
}

TEST_F(KeychainManagerTest, WritingFailuresNameTheOperationAndTheKeychainStatus) {
    struct Case {
        const char* name;
        std::vector<std::pair<Operation, Kind>> failures;
        bool deletes;
        QString message;
        std::size_t calls;
    };
    // Failures are used up in the order they are queued. Deletion tries both services even if the
    // first refuses, hence two calls, and reports the first real failure: AccessDenied then
    // Unavailable gives -25293, not -25291. NotFound doesn't count as a failure, so in the last
    // case the second status, -2070, is the one reported. On saving, NotFound from the update
    // leads on to the add, while any other refusal stops after one call.
    const Case cases[] = {
        {"update refused",
         {{Operation::Update, Kind::AccessDenied}},
         false,
         "Failed to update token in Keychain (status: -25293)",
         1},
        {"add refused",
         {{Operation::Update, Kind::NotFound}, {Operation::Add, Kind::Unavailable}},
         false,
         "Failed to save token to Keychain (status: -25291)",
         2},
        {"both deletions refused",
         {{Operation::Remove, Kind::AccessDenied}, {Operation::Remove, Kind::Unavailable}},
         true,
         "Failed to delete token from Keychain (status: -25293)",
         2},
        {"legacy deletion refused",
         {{Operation::Remove, Kind::NotFound}, {Operation::Remove, Kind::Other}},
         true,
         "Failed to delete token from Keychain (status: -2070)",
         2},
    };
    for (const Case& c : cases) {
        m_keychain->clearCalls();
        for (const auto& [operation, kind] : c.failures) m_keychain->failNext(operation, kind);
        const auto error = c.deletes ? failure(m_manager.deleteToken(kAccount))
                                     : failure(m_manager.saveToken(kSecret, kAccount));
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->kind(), AppError::Case::authentication) << c.name;
        EXPECT_EQ(error->message(), c.message) << c.name;
        EXPECT_EQ(m_keychain->calls().size(), c.calls) << c.name;
        EXPECT_FALSE(error->message().contains(kSecret));
    }
    EXPECT_EQ(m_keychain->itemCount(), 0u);

    m_keychain->clearCalls();
    // 0xD800 is a high surrogate without its partner, so the string has no valid UTF-8 form.
    // Saving must refuse it before making a keychain call, or a damaged token would replace a good
    // one.
    const QString unpaired = QString("tok") + QChar(0xD800);
    const auto encoding = failure(m_manager.saveToken(unpaired, kAccount));
    ASSERT_TRUE(encoding);
    EXPECT_EQ(encoding->message(), "Failed to encode token");
    EXPECT_TRUE(m_keychain->calls().empty()) << "nothing reaches the keychain";
}

TEST_F(KeychainManagerTest, ReadingFailuresAreLoggedByStatusAndAnsweredAsNoTokenWithoutShowingSecrets) {
    const PrivateValuesHidden hidden;
    test::LogCapture log;
    putItem(kCurrent, kAccount, kSecret);

    m_keychain->failNext(Operation::Read, Kind::Unavailable);
    EXPECT_EQ(test::run(m_manager.loadToken(kAccount)), std::nullopt);
    EXPECT_TRUE(log.mentions("Token lookup failed with Keychain status -25291"));

    // hasToken also consults the legacy service, so a refusal is queued for a second read as well.
    m_keychain->failNext(Operation::Read, Kind::AccessDenied);
    m_keychain->failNext(Operation::Read, Kind::AccessDenied);
    EXPECT_FALSE(test::run(m_manager.hasToken(kAccount)));
    EXPECT_TRUE(log.mentions("Token availability check failed with Keychain status -25293"));

    m_keychain->failNext(Operation::Accounts, Kind::Unavailable);
    EXPECT_TRUE(test::run(m_manager.discoverGoogleAccounts()).isEmpty());
    EXPECT_TRUE(log.mentions("Account discovery failed with Keychain status -25291"));

    putItem(kLegacy, "bob@example.com", kSecret);
    // The legacy read succeeds and only the copy to the current service is refused. The caller
    // still gets the token, and the logged reason is masked because private values are hidden.
    m_keychain->failNext(Operation::Update, Kind::AccessDenied);
    EXPECT_EQ(test::run(m_manager.loadToken("bob@example.com")), QString(kSecret))
        << "a failed copy keeps the load";
    EXPECT_TRUE(log.mentions("Legacy token migration failed: <private>"));

    // These two bytes can't be decoded as UTF-8, so loading finds no token. hasToken still says
    // yes, since it asks whether an item exists and not whether its content is readable.
    putItem(kCurrent, "cy@example.com", QByteArray("\xff\xfe", 2));
    EXPECT_EQ(test::run(m_manager.loadToken("cy@example.com")), std::nullopt) << "not UTF-8";
    EXPECT_TRUE(test::run(m_manager.hasToken("cy@example.com")));

    // Goes over all captured lines, so a secret leaking from one of the failures above would be
    // caught here.
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.text.find(kSecret), std::string::npos) << line.text;
        EXPECT_EQ(line.category, "app.quillet.orvu.Keychain");
        EXPECT_EQ(line.level, QtCriticalMsg);
    }
}

TEST_F(KeychainManagerTest, DiscoveryReturnsEachGoogleAddressOnceSkippingTheAppsOwnItems) {
    // The two prefixed accounts contain an at sign too, so looking for one isn't enough to drop
    // them. The account stored under both services must come out once, and the item of an
    // unrelated service not at all.
    putItem(kCurrent, "zed@example.com", "a");
    putItem(kCurrent, "com.kestrowan.orvu.zoom.oauth.ada@example.com", "b");
    putItem(kCurrent, "com.kestroan.orvu.teams.ada@example.com", "c");
    putItem(kCurrent, "no-at-sign", "d");
    putItem(kCurrent, kAccount, "e");
    putItem(kLegacy, kAccount, "f");
    putItem("another.service", "other@example.com", "g");

    // The result is in alphabetical order although zed was stored first.
    EXPECT_EQ(test::run(m_manager.discoverGoogleAccounts()),
              QStringList({"ada@example.com", "zed@example.com"}));
    EXPECT_TRUE(test::run(KeychainManager(makeInMemoryKeychain()).discoverGoogleAccounts()).isEmpty());
}

}  // namespace
}  // namespace orvu
