/*
 * Exercises the Zoom sign-in and token refresh against a fake Zoom server, an in-memory keychain
 * and a clock the tests move by hand. A connect hands the browser a challenge and a state, polls
 * the broker with the matching verifier, looks up the user for the label and saves a session under
 * the account. A token request loads that session, returns its access token while it lasts, and
 * otherwise refreshes and saves again. The fixture holds the server and the services that both
 * paths share, so whatever one step stores the next one reads. Scripted replies and keychain
 * failures are consumed in turn, so they must be set up after any seeding and before the call
 * under test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Json/Json.h"
#include "Support/FakeOAuth/FakeZoom.h"
#include "orvu_Calendar/Accounts/OAuthPkce.h"
#include "orvu_Calendar/Accounts/ZoomOAuth.h"
#include "tests/Accounts/MeetingTestSupport.h"

namespace orvu {
namespace {

using test::FakeZoom;
using test::Reply;

const QString kAccount = QStringLiteral("ada@example.com");

// Recomputes the challenge from a verifier, so that the verifier sent to the broker can be matched
// with the challenge the browser carried earlier.
std::string s256(const std::string& verifier) {
    return pkce::codeChallenge(QString::fromStdString(verifier)).toStdString();
}

// A new fixture is built per test, so tokens, requests and stored items don't leak between tests.
// Within a test they do add up, and the table-driven loops clear or reseed what they count.
class ZoomOAuthTest : public ::testing::Test {
protected:
    ZoomOAuthSettings settings() const { return test::fakeZoomSettings(zoom); }

    // Builds a flow over the rig's shared services, so two flows made in one test see the same
    // clock, keychain and refresh state. The default browser approves; a test passes its own to
    // refuse to open or to leave the user's decision out.
    ZoomOAuth oauth(ZoomOAuthSettings settings, OpenInBrowser browser = test::approveInBrowser) const {
        return ZoomOAuth(std::move(settings),
                         ZoomOAuth::Services{rig.transport, rig.clock, rig.sessions, rig.refreshes, browser});
    }
    ZoomOAuth oauth() const { return oauth(settings()); }

    // Puts the tokens into both places that must agree: the fake server, which has to recognise
    // them, and the session store. The expiry counts from the rig's clock, so 0 means expiring
    // right now and a negative value means already expired.
    void storeSession(const std::string& access, const std::string& refresh, double secondsLeft) {
        zoom.seedTokens(access, refresh);
        ZoomSession session{QString::fromStdString(access),    QString::fromStdString(refresh),
                            QStringLiteral("bearer"),          rig.clock->now().addingSeconds(secondsLeft),
                            QStringLiteral("meeting:write"),   QStringLiteral("zu_KdYw2"),
                            QStringLiteral("ada@zoom.example")};
        test::run(rig.sessions->saveZoomSession(session, kAccount));
    }

    // Reads the session back through the store instead of the raw keychain item. The result is
    // empty both when nothing is saved and when the saved item can't be decoded.
    std::optional<ZoomSession> stored() const { return test::run(rig.sessions->loadZoomSession(kAccount)); }

    FakeZoom zoom;
    test::MeetingRig rig;
};

TEST_F(ZoomOAuthTest, ConnectSendsS256AndStateThenPollsTheBrokerWithTheVerifierAndStoresTheSession) {
    // The connect sleeps on the rig's clock between polls, so the clock has to be moved while the
    // task runs; waiting for the task alone would not finish it.
    const ZoomConnection connection = test::runAdvancing(oauth().connect(kAccount), *rig.clock);

    EXPECT_EQ(connection.label, QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(connection.avatarURL, QStringLiteral("https://zoom.example/p/ada.png"));
    const std::vector<FakeZoom::Authorization> authorizations = zoom.authorizations();
    ASSERT_EQ(authorizations.size(), 1u);
    const FakeZoom::Authorization& authorization = authorizations.front();
    test::expectS256AndState(authorization);
    EXPECT_EQ(authorization.redirectURI, settings().redirectURI.toStdString());

    const auto polls = zoom.server().requests("POST", FakeZoom::kPollPath);
    // Stops the test here if no poll was sent, because back() on an empty list is undefined.
    ASSERT_FALSE(polls.empty());
    const nlohmann::json poll = nlohmann::json::parse(polls.back().body);
    EXPECT_EQ(poll.at("state"), authorization.state);
    // Proof that both legs belong to one attempt: hashing the verifier from the poll must give the
    // challenge that went through the browser.
    EXPECT_EQ(s256(poll.at("code_verifier")), authorization.challenge);
    EXPECT_EQ(polls.back().header("Content-Type"), "application/json");

    const std::optional<ZoomSession> session = stored();
    ASSERT_TRUE(session);
    EXPECT_TRUE(zoom.isAccessTokenValid(session->accessToken.toStdString()));
    EXPECT_TRUE(zoom.isRefreshTokenValid(session->refreshToken.toStdString()));
    EXPECT_EQ(session->tokenType, QStringLiteral("bearer"));
    // An exact match works because the clock is moved by hand: the expiry is the moment of the
    // answer plus its 3600 seconds, with no real time slipping in between.
    EXPECT_EQ(session->expiresAt, rig.clock->now().addingSeconds(3600));
    EXPECT_EQ(session->zoomUserID, QStringLiteral("zu_KdYw2"));
    EXPECT_EQ(session->zoomEmail, QStringLiteral("ada@zoom.example"));
    // The broker takes each state once.
    EXPECT_EQ(zoom.server().requests("GET", FakeZoom::kCallbackPath).size(), 1u);
}

TEST_F(ZoomOAuthTest, BrokerPollAnswersDecideTheConnect) {
    // An unfinished JSON object that ends in a comma. The cases below append a status and the
    // closing brace, so they differ in the status alone.
    const std::string approved =
        R"({"access_token":"zoom-access-scripted","refresh_token":"zoom-refresh-scripted","expires_in":3600,)";
    // 400 characters with a line break at index 3. The expected text is 3 letters, a space for the
    // break and 295 letters, which makes 299, and the ellipsis brings it to 300.
    std::string longMessage(400, 'x');
    longMessage[3] = '\n';
    struct Case {
        const char* name;
        std::vector<Reply> replies;
        std::optional<QString> failure;  // nullopt: connected
    };
    // A status of true or "approved" connects, and the match is exact in case. 204, 404 and
    // "pending" mean ask again, while a 500 ends the connect at once. For a refused status the
    // trimmed message comes first, then the error word, and the code is shown only beside such a
    // text: code 7 alone gives the general sentence.
    const std::vector<Case> cases = {
        {"204, 404 and pending keep waiting; true approves",
         {Reply::empty(204), Reply::empty(404), Reply::json(200, R"({"status":"pending"})"),
          Reply::json(200, approved + R"("status":true})")},
         std::nullopt},
        {"approved text", {Reply::json(200, approved + R"("status":"approved"})")}, std::nullopt},
        {"a status differing only in case is unknown and fails",
         {Reply::json(200, approved + R"("status":"Approved"})")},
         QStringLiteral("Zoom OAuth authorization failed")},
        {"false fails",
         {Reply::json(200, R"({"status":false})")},
         QStringLiteral("Zoom OAuth authorization failed")},
        {"500 with an OAuth error word",
         {Reply::json(500, R"({"error":"server_error"})")},
         QStringLiteral("Hosted Zoom OAuth polling failed (HTTP 500): server_error")},
        {"500 without JSON",
         {Reply::text(500, "Internal Server Error")},
         QStringLiteral("Hosted Zoom OAuth polling failed (HTTP 500)")},
        {"blank message falls back to error, with the code",
         {Reply::json(200,
                      R"({"status":"denied","errorMessage":"  ","error":"access_denied","errorCode":7})")},
         QStringLiteral("Zoom OAuth failed (7): access_denied")},
        {"message alone",
         {Reply::json(200, R"({"status":"error","errorMessage":" Consent revoked "})")},
         QStringLiteral("Consent revoked")},
        {"a code without messages",
         {Reply::json(200, R"({"status":"failed","errorCode":7})")},
         QStringLiteral("Zoom OAuth authorization failed")},
        {"a long message is cut and cleaned",
         {Reply::json(200, nlohmann::json{{"status", "failed"}, {"errorMessage", longMessage}}.dump())},
         QString::fromStdString(std::string(3, 'x') + " " + std::string(295, 'x')) + QChar(0x2026)},
    };
    // The scripted answers name tokens that the fake didn't issue itself, so they are registered
    // with it up front.
    zoom.seedTokens("zoom-access-scripted", "zoom-refresh-scripted");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both resets keep the cases independent: the poll count below must cover this case alone,
        // and a session left by an approved case would break the check that a failed one stores
        // nothing.
        zoom.server().clearRequests();
        test::run(rig.keychainManager->deleteToken(meetingsession::zoomSessionKey(kAccount)));
        zoom.server().route("POST", FakeZoom::kPollPath).enqueue(c.replies);
        // This browser reports success without visiting the page, so the queued replies alone
        // decide the outcome.
        const ZoomOAuth flow = oauth(settings(), [](const QUrl&) { return true; });
        if (!c.failure) {
            const ZoomConnection connection = test::runAdvancing(flow.connect(kAccount), *rig.clock);
            EXPECT_EQ(connection.label, QStringLiteral("Ada Lovelace"));
            EXPECT_EQ(stored()->accessToken, QStringLiteral("zoom-access-scripted"));
            // Equal counts show that the waiting replies were each followed by another poll and
            // that polling ended at the approval: the first case has four replies and takes four
            // polls.
            EXPECT_EQ(zoom.server().requests("POST", FakeZoom::kPollPath).size(), c.replies.size());
        } else {
            const AppError error =
                test::errorOf<AppError>([&] { test::runAdvancing(flow.connect(kAccount), *rig.clock); });
            EXPECT_EQ(error.kind(), AppError::Case::authentication);
            EXPECT_EQ(error.message(), *c.failure);
            // A failed connect must leave no session behind, even where the answer carried usable
            // tokens, as in the "Approved" case.
            EXPECT_FALSE(stored());
        }
    }
}

TEST_F(ZoomOAuthTest, PollingStopsAfter180SecondsFromOpeningTheBrowser) {
    const Clock::Duration opened = rig.clock->monotonicNow();
    // The browser opens but nobody approves, so the broker has nothing to hand out and the connect
    // runs into its time limit.
    const ZoomOAuth flow = oauth(settings(), [](const QUrl&) { return true; });
    const AppError error =
        test::errorOf<AppError>([&] { test::runAdvancing(flow.connect(kAccount), *rig.clock); });
    EXPECT_EQ(error.message(), QStringLiteral("Timed out waiting for Zoom authorization"));
    // The limit is exact on the hand-moved clock. Polls start at 0 s and go out in steps of 2 s,
    // so 0 to 178 makes 90, and at 180 s the wait ends without another one.
    EXPECT_EQ(rig.clock->monotonicNow() - opened, std::chrono::seconds(180));
    // One poll every 2 s, the last one sent at 178 s.
    EXPECT_EQ(zoom.server().requests("POST", FakeZoom::kPollPath).size(), 90u);
    EXPECT_FALSE(stored());
}

TEST_F(ZoomOAuthTest, CancellingTheWaitEndsTheConnectAndStoresNothing) {
    const CancellationToken cancellation = CancellationToken::create();
    const ZoomOAuth flow = oauth(settings(), [](const QUrl&) { return true; });
    auto connecting = flow.connect(kAccount, cancellation);
    // Waits until the flow is really asleep on the clock. Moving the clock earlier could pass
    // before the sleep is registered, and the cancellation would then not hit a waiting flow.
    ASSERT_TRUE(test::spinUntil([&] { return rig.clock->pendingSleepCount() > 0; }));
    rig.clock->advance(std::chrono::seconds(10));
    cancellation.cancel();
    // Cancellation surfaces as its own error type and not as an AppError, so a caller can tell it
    // from a failed sign-in.
    EXPECT_THROW(test::run(std::move(connecting)), CancelledError);
    // Counted after the task has ended. A poll loop still alive would add to this number during
    // the next ten seconds, which span several 2 s intervals.
    const std::size_t polls = zoom.server().requests("POST", FakeZoom::kPollPath).size();
    rig.clock->advance(std::chrono::seconds(10));
    EXPECT_EQ(zoom.server().requests("POST", FakeZoom::kPollPath).size(), polls);
    EXPECT_FALSE(stored());
}

TEST_F(ZoomOAuthTest, ConnectRefusalsBeforeAnythingIsSent) {
    struct Case {
        const char* name;
        // Edits a fresh copy of the valid settings, so a case breaks one thing and leaves the rest
        // usable.
        std::function<void(ZoomOAuthSettings&)> change;
        bool browserOpens;
        QString failure;
    };
    // The first two cases have a browser that would open, so their failures come from the
    // settings. The last has valid settings and fails on the browser's answer alone.
    const std::vector<Case> cases = {
        {"no client id", [](ZoomOAuthSettings& s) { s.clientID.clear(); }, true,
         QStringLiteral("Zoom integration is disabled. Set Zoom OAuth secrets first.")},
        {"plain http redirect off loopback",
         [](ZoomOAuthSettings& s) {
             s.redirectURI = QStringLiteral("http://broker.example/oauth/zoom/callback");
         },
         true, QStringLiteral("Zoom requires an HTTPS redirect URI")},
        {"no browser", [](ZoomOAuthSettings&) {}, false,
         QStringLiteral("Failed to open Zoom authorization in browser")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoomOAuthSettings changed = settings();
        c.change(changed);
        const bool opens = c.browserOpens;
        const ZoomOAuth flow = oauth(changed, [opens](const QUrl&) { return opens; });
        const AppError error =
            test::errorOf<AppError>([&] { test::runAdvancing(flow.connect(kAccount), *rig.clock); });
        EXPECT_EQ(error.message(), c.failure);
    }
    // No request list is cleared in the loop, so this covers all three cases together. It also
    // shows that polling starts only after the browser has opened.
    EXPECT_TRUE(zoom.server().requests().empty());
    EXPECT_FALSE(stored());
}

TEST_F(ZoomOAuthTest, UserDeniesInTheBrowserAndNothingIsStored) {
    // The browser still follows the page as in an approved run; the fake turns the next
    // authorization down, so the refusal reaches the flow through the broker's poll answer.
    zoom.denyNext();
    const AppError error =
        test::errorOf<AppError>([&] { test::runAdvancing(oauth().connect(kAccount), *rig.clock); });
    EXPECT_EQ(error.message(),
              QStringLiteral("Zoom OAuth failed (4700): The user denied the authorization."));
    EXPECT_FALSE(stored());
}

TEST_F(ZoomOAuthTest, AFailedSessionSaveFailsTheConnectAndKeepsTheEarlierSession) {
    storeSession("zoom-access-old", "zoom-refresh-old", 3600);
    // Kept as the raw keychain item, so the comparison at the end also notices a rewrite that
    // would decode to the same session.
    const std::string before = *rig.storedItem(meetingsession::zoomSessionKey(kAccount));
    // Armed after the seeding, whose own save would otherwise use the failures up. Both operations
    // fail, so the save can't succeed by falling back from updating the item to adding it.
    rig.keychain->failNext(InMemoryKeychain::Operation::Update, KeychainError::Kind::Unavailable);
    rig.keychain->failNext(InMemoryKeychain::Operation::Add, KeychainError::Kind::Unavailable);
    const AppError error =
        test::errorOf<AppError>([&] { test::runAdvancing(oauth().connect(kAccount), *rig.clock); });
    EXPECT_EQ(error.kind(), AppError::Case::authentication);
    EXPECT_EQ(*rig.storedItem(meetingsession::zoomSessionKey(kAccount)), before);
}

TEST_F(ZoomOAuthTest, LabelIsTheFirstUsableNameThenEmailThenID) {
    struct Case {
        std::string user;
        QString label;
    };
    // Names are trimmed and blank ones are skipped. In the second case the blank display name
    // gives way to the first name, and the blank last name adds no trailing space. Without a name
    // the email is used, and the ID is the last resort.
    const std::vector<Case> cases = {
        {R"({"id":"u1","display_name":"  Ada L.  ","first_name":"Ada"})", QStringLiteral("Ada L.")},
        {R"({"id":"u1","display_name":"   ","first_name":" Ada ","last_name":"   "})", QStringLiteral("Ada")},
        {R"({"id":"u1","first_name":"Ada","last_name":"Lovelace"})", QStringLiteral("Ada Lovelace")},
        {R"({"id":"u1","email":"ada@zoom.example"})", QStringLiteral("ada@zoom.example")},
        {R"({"id":"u1"})", QStringLiteral("u1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        zoom.setUser(c.user);
        // The cases connect one after another over the same account, so from the second on the new
        // session replaces an existing one.
        EXPECT_EQ(test::runAdvancing(oauth().connect(kAccount), *rig.clock).label, c.label);
    }
}

TEST_F(ZoomOAuthTest, TokenIsRefreshedWhenItExpiresWithin30Seconds) {
    struct Case {
        double secondsLeft;
        bool refreshes;
    };
    // The limit itself counts as expiring: with 31 seconds left the stored token is returned, with
    // 30 it is refreshed.
    for (const Case c : {Case{31, false}, Case{30, true}, Case{-3600, true}}) {
        SCOPED_TRACE(c.secondsLeft);
        // Gives the token pair of each case its own name, such as zoom-access-seed-3600, because a
        // refresh token used in one case is no longer valid in the next.
        const std::string serial = std::to_string(static_cast<int>(c.secondsLeft));
        storeSession("zoom-access-seed" + serial, "zoom-refresh-seed" + serial, c.secondsLeft);
        // The fake's counter runs on through the loop, so the checks compare with its value before
        // the call.
        const int refreshesBefore = zoom.refreshCount();
        const QString token = test::run(oauth().validAccessToken(kAccount));
        const std::optional<ZoomSession> session = stored();
        if (!c.refreshes) {
            EXPECT_EQ(token.toStdString(), "zoom-access-seed" + serial);
            EXPECT_EQ(zoom.refreshCount(), refreshesBefore);
            continue;
        }
        EXPECT_EQ(zoom.refreshCount(), refreshesBefore + 1);
        EXPECT_EQ(token, session->accessToken);
        EXPECT_TRUE(zoom.isAccessTokenValid(token.toStdString()));
        EXPECT_TRUE(zoom.isRefreshTokenValid(session->refreshToken.toStdString()));
        // The refresh token is replaced along with the access token. Keeping the old one in the
        // session would make the following refresh fail.
        EXPECT_FALSE(zoom.isRefreshTokenValid("zoom-refresh-seed" + serial));
        EXPECT_EQ(session->expiresAt, rig.clock->now().addingSeconds(3600));
        // The user's identity is carried over from the earlier session, since a refresh renews the
        // tokens and not the user.
        EXPECT_EQ(session->zoomUserID, QStringLiteral("zu_KdYw2"));
    }
}

TEST_F(ZoomOAuthTest, RefreshAnswersShapeTheStoredSession) {
    struct Case {
        const char* name;
        std::string answer;
        std::optional<QString> tokenType;  // expected; nullopt: the call fails, nothing changes
        std::optional<QString> scope;
    };
    // The two optional fields behave differently when absent: the stored "bearer" type stays, but
    // the stored "meeting:write" scope is cleared. A type that is sent is kept as written, capital
    // letter included. The refresh token is required.
    const std::vector<Case> cases = {
        {"without token_type keeps the stored type; without scope clears it",
         R"({"access_token":"a2","refresh_token":"r2","expires_in":60})", QStringLiteral("bearer"),
         std::nullopt},
        {"with both",
         R"({"access_token":"a2","refresh_token":"r2","expires_in":60,"token_type":"Bearer","scope":"s"})",
         QStringLiteral("Bearer"), QStringLiteral("s")},
        {"without refresh_token is undecodable", R"({"access_token":"a2","expires_in":60})", std::nullopt,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reseeded for every case with no time left, so the call must refresh and starts from the
        // same type and scope.
        storeSession("zoom-access-old", "zoom-refresh-old", 0);
        const ZoomSession before = *stored();
        zoom.server().route("POST", FakeZoom::kRefreshPath).enqueue(Reply::json(200, c.answer));
        if (!c.tokenType) {
            // An answer with status 200 but the wrong shape raises the decoding error itself,
            // unlike an HTTP failure, which becomes an AppError.
            EXPECT_THROW(test::run(oauth().validAccessToken(kAccount)), json::DecodeError);
            EXPECT_EQ(*stored(), before);
            continue;
        }
        EXPECT_EQ(test::run(oauth().validAccessToken(kAccount)), QStringLiteral("a2"));
        EXPECT_EQ(stored()->tokenType, *c.tokenType);
        EXPECT_EQ(stored()->scope, c.scope);
        EXPECT_EQ(stored()->refreshToken, QStringLiteral("r2"));
    }
}

TEST_F(ZoomOAuthTest, RefreshFailuresCarryTheBoundedBodyAndKeepTheSession) {
    struct Case {
        Reply reply;
        QString message;
    };
    // The body is quoted after a fixed prefix. An empty body leaves the prefix with its trailing
    // space, bytes that aren't valid UTF-8 become "unknown", and a CR LF pair turns into one
    // space.
    const std::vector<Case> cases = {
        {Reply::json(400, R"({"reason":"Invalid Token!","error":"invalid_grant"})"),
         QStringLiteral(R"(Zoom token refresh failed: {"reason":"Invalid Token!","error":"invalid_grant"})")},
        {Reply::empty(500), QStringLiteral("Zoom token refresh failed: ")},
        {Reply::text(502, std::string("bad\xff\xfe", 5)),
         QStringLiteral("Zoom token refresh failed: unknown")},
        {Reply::text(502, "line one\r\nline two"),
         QStringLiteral("Zoom token refresh failed: line one line two")},
    };
    // Seeding once is enough: a failed refresh leaves the expired session as it was, so the next
    // case refreshes from the same state.
    storeSession("zoom-access-old", "zoom-refresh-old", 0);
    const ZoomSession before = *stored();
    for (const Case& c : cases) {
        zoom.server().route("POST", FakeZoom::kRefreshPath).enqueue(c.reply);
        const AppError error =
            test::errorOf<AppError>([&] { test::run(oauth().validAccessToken(kAccount)); });
        EXPECT_EQ(error.message(), c.message);
        EXPECT_EQ(*stored(), before);
    }
}

TEST_F(ZoomOAuthTest, MissingOrUnreadableSessionIsNotConnected) {
    const QString key = meetingsession::zoomSessionKey(kAccount);
    // In order: no item, text that isn't JSON, a session without zoomUserID, and one whose
    // expiresAt is text instead of a number. All of them must look like an account that was never
    // connected.
    const std::vector<std::optional<QString>> items = {
        std::nullopt,
        QStringLiteral("not json"),
        QStringLiteral(R"({"accessToken":"a","refreshToken":"r","tokenType":"bearer","expiresAt":1})"),
        QStringLiteral(R"({"accessToken":"a","refreshToken":"r","tokenType":"bearer","expiresAt":"soon",)"
                       R"("zoomUserID":"u"})"),
    };
    for (const std::optional<QString>& item : items) {
        SCOPED_TRACE(item.value_or(QStringLiteral("<none>")).toStdString());
        test::run(rig.keychainManager->deleteToken(key));
        // Written through the keychain manager, past the session store, because the store would
        // encode a proper session and couldn't produce these items.
        if (item) test::run(rig.keychainManager->saveToken(*item, key));
        EXPECT_FALSE(stored());
        const AppError error =
            test::errorOf<AppError>([&] { test::run(oauth().validAccessToken(kAccount)); });
        EXPECT_EQ(error.message(), QStringLiteral("Zoom account is not connected for ada@example.com"));
    }
    // The session is judged before any refresh is tried, so an unreadable one causes no traffic.
    EXPECT_TRUE(zoom.server().requests().empty());
}

TEST_F(ZoomOAuthTest, ARefreshWhoseSaveFailsStillReturnsTheNewTokenAndLogsNoSecret) {
    storeSession("zoom-access-old", "zoom-refresh-old", 0);
    // Failing the update is enough here, because the session already exists and its save replaces
    // the item.
    rig.keychain->failNext(InMemoryKeychain::Operation::Update, KeychainError::Kind::Unavailable);
    // Must exist before the call, or the warning about the failed save would be missed.
    test::MeetingLogCapture logs;
    const QString token = test::run(oauth().validAccessToken(kAccount));
    // The caller gets a working token although it couldn't be saved; the store still holds the old
    // refresh token, as the next check shows.
    EXPECT_TRUE(zoom.isAccessTokenValid(token.toStdString()));
    EXPECT_EQ(stored()->refreshToken, QStringLiteral("zoom-refresh-old"));
    EXPECT_NE(logs.text.find("could not be saved"), std::string::npos);
    // The log must report the failed save without quoting any token the fake has seen, and without
    // naming the account.
    for (const std::string& secret : zoom.secretsSeen())
        EXPECT_EQ(logs.text.find(secret), std::string::npos) << secret;
    EXPECT_EQ(logs.text.find("ada@example.com"), std::string::npos);
}

TEST_F(ZoomOAuthTest, ParallelCallersShareOneRefreshAndItsFailure) {
    // Five seconds left is inside the 30 second limit, so all three callers need a refresh.
    storeSession("zoom-access-old", "zoom-refresh-old", 5);
    // One failure is queued. If a caller sent a refresh of its own, it would get the fake's normal
    // answer and succeed, and the loop below would notice.
    zoom.server()
        .route("POST", FakeZoom::kRefreshPath)
        .enqueue(Reply::json(400, R"({"error":"invalid_grant"})"));
    const ZoomOAuth flow = oauth();
    std::vector<QCoro::Task<QString>> calls;
    // QCoro tasks start running when they are called, so all three are under way before the first
    // one is awaited. Awaiting them inside this loop would run them one after another and share
    // nothing.
    for (int index = 0; index < 3; ++index) calls.push_back(flow.validAccessToken(kAccount));
    for (QCoro::Task<QString>& call : calls) {
        const AppError error = test::errorOf<AppError>([&] { test::run(std::move(call)); });
        EXPECT_EQ(error.message(), QStringLiteral(R"(Zoom token refresh failed: {"error":"invalid_grant"})"));
    }
    EXPECT_EQ(zoom.server().requests("POST", FakeZoom::kRefreshPath).size(), 1u);
    // The next call tries again and gets through.
    EXPECT_TRUE(zoom.isAccessTokenValid(test::run(flow.validAccessToken(kAccount)).toStdString()));
}

TEST_F(ZoomOAuthTest, TheBearerGoesOnlyToZoomHosts) {
    test::TestHttpServer elsewhere;
    // Answers any GET with a valid user, so a request that did get out would succeed and not pass
    // for a refusal.
    elsewhere.route("GET", "/.*").respond(Reply::json(200, R"({"id":"x"})"));
    // The token is valid at the fake, so the refusals come from the target address and not from
    // the token.
    zoom.seedTokens("zoom-access-1", "zoom-refresh-1");
    struct Case {
        const char* name;
        QUrl userURL;
        BearerTokenScope scope;
    };
    // The scope is compared by port, scheme and whole domain: the first case has the right host on
    // another port, the second lacks HTTPS, and the third merely contains zoom.us, since its name
    // ends in another domain.
    const std::vector<Case> cases = {
        {"another loopback port", elsewhere.url(QStringLiteral("/v2/users/me")),
         BearerTokenScope{QStringLiteral("127.0.0.1"), zoom.server().port(), true}},
        {"plain http to the Zoom domain", QUrl(QStringLiteral("http://api.zoom.us/v2/users/me")),
         BearerTokenScope{QStringLiteral("zoom.us")}},
        {"a look-alike host", QUrl(QStringLiteral("https://api.zoom.us.example/v2/users/me")),
         BearerTokenScope{QStringLiteral("zoom.us")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoomOAuthSettings changed = settings();
        changed.currentUserURL = c.userURL;
        changed.bearerScope = c.scope;
        // Calls the lookup directly, without a connect, so the address check is the first thing
        // that can fail.
        EXPECT_THROW(test::run(oauth(changed).fetchUser(QStringLiteral("zoom-access-1"))), AppError);
    }
    EXPECT_TRUE(elsewhere.requests().empty());
}

}  // namespace
}  // namespace orvu
