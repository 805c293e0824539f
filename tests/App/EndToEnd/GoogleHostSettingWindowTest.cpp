// The Google hosts of the settings, as the application reads them, in the
// real window over a signed-in account: a plain-http host is refused when it
// is read (the first sync goes to Google's own host, the log says why), and a
// call the clients refuse says why in the log.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <algorithm>

#include "Accounts/GoogleAuthHarness.h"
#include "App/AppComposition.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/GoogleServiceHosts.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/SyncManager.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"
#include "orvu_Calendar/Accounts/AuthTokenProvider.h"
#include "orvu_Calendar/Runtime/ServiceStartup.h"

namespace orvu {
namespace {

// Wednesday 10 March 2027, 08:00 UTC.
const Date kMorning = Date::fromUnixSeconds(1804665600);

// Every log line of the process while it lives; lines may come from any thread.
class LogLines {
public:
    LogLines() {
        // Set before the handler is installed, so that the first line to arrive already finds its
        // collector.
        current() = this;
        m_previous = qInstallMessageHandler(&LogLines::handle);
    }
    ~LogLines() {
        // The reverse of the constructor: the earlier handler comes back first, and then the
        // pointer is cleared.
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    // The static pointer refers to this very object, so a copy would not collect anything and
    // would reset the handler a second time when destroyed.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    bool mention(const QString& text) const {
        const QMutexLocker locker(&m_mutex);
        return std::any_of(m_lines.begin(), m_lines.end(),
                           [&](const QString& line) { return line.contains(text); });
    }
    QString all() const {
        const QMutexLocker locker(&m_mutex);
        return m_lines.join(QLatin1Char('\n'));
    }

private:
    // Qt takes a plain function as its handler, with no room for an object, so the handler finds
    // its collector here. There is one slot: collectors must live one at a time.
    static LogLines*& current() {
        static LogLines* lines = nullptr;
        return lines;
    }
    // Lines are kept and not passed on to the earlier handler, so while a collector lives they
    // appear in the test's output only where a failure prints all().
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (LogLines* lines = current()) {
            const QMutexLocker locker(&lines->m_mutex);
            // The category can be null and then counts as empty. A message "x" in the category
            // "default" is stored as "default: x", which is why mention() looks for a part of a
            // line.
            lines->m_lines.append(QString::fromLatin1(context.category ? context.category : "") +
                                  QStringLiteral(": ") + message);
        }
    }

    // Mutable so that the const readers can lock it too.
    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// The network as this test may use it: requests to 127.0.0.1 go out, any
// other host is noted and answered as a name that does not resolve.
class LoopbackOnlyTransport : public HttpTransport {
public:
    explicit LoopbackOnlyTransport(std::shared_ptr<HttpTransport> inner) : m_inner(std::move(inner)) {}

    // Not a coroutine itself: an outside host is noted during the call, before the returned task
    // is awaited.
    QCoro::Task<HttpResponse> send(HttpRequest request, CancellationToken cancellation = {}) override {
        // Compares the host without its port, so whichever port the fake listens on is let
        // through. The match is on the text: "localhost" would count as outside.
        if (request.url.host() != QLatin1String("127.0.0.1")) {
            const QMutexLocker locker(&m_mutex);
            m_outside.append(request.url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery));
        }
        return sendVia(m_inner, std::move(request), std::move(cancellation));
    }

    QList<QUrl> outside() const {
        // Returns a copy made under the lock, so the caller can go through it while requests still
        // arrive.
        const QMutexLocker locker(&m_mutex);
        return m_outside;
    }

private:
    // Static, with its parameters by value: the coroutine keeps its own hold on the inner
    // transport and the request, and does not depend on this object while it is suspended.
    static QCoro::Task<HttpResponse> sendVia(std::shared_ptr<HttpTransport> inner, HttpRequest request,
                                             CancellationToken cancellation) {
        // Thrown inside the coroutine, so the caller meets it on awaiting the task, as it would a
        // real lookup failure.
        if (request.url.host() != QLatin1String("127.0.0.1"))
            throw HttpTransportError(HttpTransportError::Kind::CannotFindHost, request.url.host());
        auto send = inner->send(std::move(request), std::move(cancellation));
        co_return co_await std::move(send);
    }

    std::shared_ptr<HttpTransport> m_inner;
    mutable QMutex m_mutex;
    QList<QUrl> m_outside;
};

// The application's composition with its Google clients as the application
// makes them: hosts from the standard settings, no plain-http allowance.
struct HostRun : test::AppComposition {
    // Builds and starts the whole application in order: accounts, environment, composition,
    // window, and then the clock.
    explicit HostRun(test::GoogleAuthHarness& auth, std::shared_ptr<UserDefaults> defaults,
                     std::shared_ptr<HttpTransport> session, const QString& storePath) {
        authentication = auth.makeService();
        // Accounts are restored before anything is composed, so that the first sync already finds
        // the seeded account.
        test::run(authentication->restoreAccountsFromKeychain());
        ServiceStartupEnvironment environment;
        environment.clock = auth.clock;
        environment.defaults = defaults;
        environment.tokens = std::make_shared<AuthTokenProvider>(authentication);
        environment.accounts = std::make_shared<AuthAccountProvider>(authentication);
        // These locals let the lambda below capture what it needs by value instead of holding on
        // to this object. The notification centre is a plain pointer, so the repository must be
        // gone before the centre is.
        NotificationCenter* notifications = &center;
        std::shared_ptr<AuthenticationService> signedIn = authentication;
        std::shared_ptr<ManualClock> clock = auth.clock;
        environment.makeRepository = [clock, defaults, session, signedIn, notifications](
                                         std::shared_ptr<ModelContext> mainContext,
                                         std::shared_ptr<ModelContainer> container) {
            CalendarRepository::Environment google;
            google.notificationCenter = notifications;
            google.clock = clock;
            google.defaults = defaults;
            // Puts the loopback-only transport under the repository, so its requests pass the
            // check on the host.
            google.session = session;
            google.calendarService.clock = clock;
            google.calendarService.defaults = defaults;
            google.tasksService.clock = clock;
            return std::make_shared<CalendarRepository>(
                std::move(mainContext), std::move(container), std::make_shared<AuthTokenProvider>(signedIn),
                std::make_shared<AuthAccountProvider>(signedIn), nullptr, nullptr, google);
        };
        environment.storePath = storePath;
        environment.isApplicationActive = [] { return true; };
        compose(
            [storePath, clock] {
                // The store lies in a subfolder of the temporary folder that does not exist yet,
                // so it is created before the store is opened.
                QDir().mkpath(QFileInfo(storePath).absolutePath());
                return OrvuModelContainerFactory::makePersistentContainer(storePath, clock->now());
            },
            environment, authentication, true);
        window().resize(1200, 800);
        window().show();
        // Moves the manual clock past the settle delay, so the startup work waiting for it can go
        // on without the test waiting in real time.
        auth.clock->advance(ServiceStartup::kSettleDelay);
        QApplication::processEvents();
    }
    // Runs while the authentication service and the base's members are still alive; after this
    // body the service's pointer goes first, then the base.
    ~HostRun() { release(); }

    std::shared_ptr<AuthenticationService> authentication;
};

class GoogleHostSettingWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
    }
    void TearDown() override {
        // Both overrides are process-wide, so they are taken back even when a case stopped at a
        // failed ASSERT.
        UserDefaults::setStandardForTesting(nullptr);
        TimeZone::setCurrentForTesting(std::nullopt);
    }
};

// Runs a full first sync for each case, then checks where its requests went and what the log says.
TEST_F(GoogleHostSettingWindowTest, APlainHttpHostIsRefusedWhenReadAndARefusedCallSaysWhyInTheLog) {
    struct Case {
        const char* name;
        // The fake's address is known only once its server runs, so it cannot be written into the
        // table.
        bool fakesOwnOrigin;  // else `host`
        QString host;
        // The origin the first sync reaches outside 127.0.0.1, if any.
        QString reached;
        // Has to be part of a single log line; the category in front of it need not be given.
        QString logged;
    };
    // The two cases are stopped at different points. The first host is refused when the setting is
    // read, so the sync falls back to Google's host. The second is a loopback address and passes
    // the reading, but the call is refused before it is sent, so nothing goes outside.
    const Case cases[] = {
        {"plain http to another host", false, QStringLiteral("http://calendar.example.test"),
         QStringLiteral("https://www.googleapis.com"),
         QStringLiteral("Setting google.host.calendar = \"http://calendar.example.test\" refused: plain http "
                        "is used only for a loopback address")},
        {"plain http to the loopback fake, which the application's clients do not allow", true, QString(),
         QString(),
         QStringLiteral("(calendarList.list refused: the configured host may not receive the "
                        "account's access token)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared first and so destroyed last: it collects from before the settings are read
        // until the run has been torn down.
        LogLines log;
        QTemporaryDir folder;
        test::GoogleAuthHarness auth;
        test::FakeGoogleCalendar calendars{auth.google};
        auth.clock->setNow(kMorning);
        const test::FakeGoogleOAuth::User user{"1090000424242", "hosts@example.com", "Hosts", "", ""};
        auth.oauth.setUser(user);
        auth.seedAccount(user, 3600);
        calendars.addCalendar(user.email, {{"summary", "Hosts"}, {"primary", true}, {"accessRole", "owner"}});
        const std::shared_ptr<UserDefaults> defaults = auth.defaults;
        // The same store serves as the process's standard settings and as the defaults given to
        // the run, so a client sees the same hosts through either.
        UserDefaults::setStandardForTesting(defaults);
        // The other services at the fake, which the clients refuse to send a token to.
        auth.google.pointHostsAt(*defaults);
        // Written after the hosts above, so that the case's own calendar host is the one that
        // stands.
        defaults->set(QString::fromLatin1(GoogleServiceHosts::kCalendarKey),
                      c.fakesOwnOrigin ? auth.google.origin().toString() : c.host);
        auto session = std::make_shared<LoopbackOnlyTransport>(auth.transport);

        HostRun run(auth, defaults, session, folder.filePath(QStringLiteral("orvu/default.store")));
        // A sync that fails sets this date as well: both cases are expected to end with an error,
        // asserted at the end. Running out of time prints the log collected so far.
        ASSERT_TRUE(test::spinUntil([&] { return run.syncManager->lastSyncDate().has_value(); }))
            << log.all().toStdString();
        // Waits for the sync to end completely, so that no request or log line is added after the
        // checks begin.
        ASSERT_TRUE(test::spinUntil([&] { return !run.syncManager->isSyncing(); }));

        const QList<QUrl> outside = session->outside();
        if (c.reached.isEmpty()) {
            // Reading with value(0) gives an empty URL for an empty list, where indexing would be
            // out of range.
            EXPECT_TRUE(outside.isEmpty()) << outside.value(0).toString().toStdString();
        } else {
            // Checked first because the loop below would pass on an empty list without comparing
            // anything.
            ASSERT_FALSE(outside.isEmpty()) << "the first sync sent nothing:\n" << log.all().toStdString();
            // Looks at each request, not just the first, so a single one sent to
            // calendar.example.test fails the case.
            for (const QUrl& origin : outside) EXPECT_EQ(origin.toString(), c.reached);
        }
        EXPECT_TRUE(log.mention(c.logged)) << log.all().toStdString();
        // Neither case can sync: in the first Google's host does not resolve here, in the second
        // the client refuses the call. The error has to reach the sync manager and not just the
        // log.
        ASSERT_TRUE(run.syncManager->lastSyncError().has_value());
    }
}

}  // namespace
}  // namespace orvu
