/*
 * Supplies the fixture and helpers for running the calendar client against a fake Google server in
 * manual time. The fixture shares one clock among server, transport and rate limiter, and
 * makeService() joins them with the token provider and in-memory settings. result() and failure()
 * wrap a call in a Pending and pass it to runToEnd(), which alternates between letting the event
 * loop work and moving the clock. Errors are turned into fixed text by describe(), so tests can
 * compare them as strings.
 */
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QLoggingCategory>
#include <QtCore/QStringList>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/GoogleApiTestTasks.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"

namespace orvu::test {

// Hands out the scripted tokens in turn (the last one from then on) and
// counts the provider calls.
class ScriptedTokenProvider : public TokenProvider {
public:
    // Needs at least one token, since accessToken() picks an entry on every call.
    explicit ScriptedTokenProvider(QStringList tokens) : m_tokens(std::move(tokens)) {}

    QCoro::Task<QString> accessToken(QString) override {
        // With two tokens, successive calls read index 0, 1, 1 and so on. The account is ignored.
        const int index = std::min<int>(accessCalls, static_cast<int>(m_tokens.size()) - 1);
        ++accessCalls;
        co_return m_tokens.at(index);
    }
    // Only counts. The next token comes from the next accessToken() call, whether or not anything
    // was invalidated.
    QCoro::Task<void> invalidateToken(QString) override {
        ++invalidateCalls;
        co_return;
    }

    // Also the position in the script, so setting it back to 0 starts the tokens over.
    int accessCalls = 0;
    int invalidateCalls = 0;

private:
    QStringList m_tokens;
};

// Collects the "google_operation" lines of the calendar client while alive.
class OperationLogCapture {
public:
    OperationLogCapture() {
        std::lock_guard lock(mutex());
        // Qt takes a plain function as handler, so the handler finds its object through this
        // static pointer. There is room for one capture at a time.
        current() = this;
        m_previous = qInstallMessageHandler(&OperationLogCapture::handle);
    }
    ~OperationLogCapture() {
        std::lock_guard lock(mutex());
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    std::vector<std::string> lines() const {
        // Messages may be logged on other threads, so the copy is made under the lock and callers
        // can read it without one.
        std::lock_guard lock(mutex());
        return m_lines;
    }
    // Lines holding `fragment` ("outcome=failure", ...).
    int count(const std::string& fragment) const {
        int n = 0;
        // lines() takes the mutex, which is not recursive, so this method must not hold it. A line
        // counts once, however often the fragment occurs in it.
        for (const std::string& line : lines()) n += line.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
        std::lock_guard lock(mutex());
        // The category may be null and is tested before it becomes a string. Messages that do not
        // match are dropped, not passed on to the previous handler.
        if (current() && context.category &&
            std::string(context.category) == "app.quillet.orvu.GoogleCalendarService" &&
            message.startsWith(QLatin1String("google_operation")))
            current()->m_lines.push_back(message.toStdString());
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static OperationLogCapture*& current() {
        static OperationLogCapture* capture = nullptr;
        return capture;
    }

    QtMessageHandler m_previous = nullptr;
    std::vector<std::string> m_lines;
};

// The specific types are caught before std::exception, whose handler would take those derived from
// it. Tests compare the result literally or by its start, such as "AppError(1, 0, ", so the format
// is part of what they rely on.
inline std::string describe(const std::exception_ptr& error) {
    if (!error) return "no error";
    try {
        std::rethrow_exception(error);
    } catch (const AppError& e) {
        return "AppError(" + std::to_string(e.code()) + ", " + std::to_string(e.statusCode()) + ", " +
               e.message().toStdString() + ", network " + std::to_string(e.networkFailure().code) + ")";
    } catch (const CancelledError&) {
        return "cancelled";
    } catch (const std::exception& e) {
        return std::string("exception: ") + e.what();
    }
}

// A calendar client of account "a@x" talking to a FakeGoogle with the manual
// clock, its own rate limiter and in-memory settings.
class CalendarServiceTest : public ::testing::Test {
protected:
    CalendarServiceTest() {
        // The server must run on the same clock as the client, or the two would disagree about
        // time.
        google.useClock(clock);
        fake.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        UserDefaults::setStandardForTesting(defaults);
    }
    // The standard settings outlive the test, so they are reset to keep these out of the next one.
    ~CalendarServiceTest() override { UserDefaults::setStandardForTesting(nullptr); }

    std::unique_ptr<GoogleCalendarService> makeService(
        QString account = QStringLiteral("a@x"),
        GoogleRequestTimeoutPolicy policy = GoogleRequestTimeoutPolicy::defaultPolicy) {
        // Reads the members at the time of the call, so a test that swaps tokens must do it first.
        // Services made in one test share the limiter. The final true permits the fake's plain
        // http origin.
        return std::make_unique<GoogleCalendarService>(
            std::move(account), tokens, transport, policy,
            GoogleCalendarService::Environment{clock, limiter, google.origin(), defaults, true});
    }

    double elapsed() const { return std::chrono::duration<double>(clock->monotonicNow() - start).count(); }

    // Runs the call to its end: lets the event loop carry the requests to the
    // fake, and moves the clock to the next wait whenever the client sleeps
    // (back-off or rate limit). Notes the clock reading at which each request
    // reached the fake in requestTimes.
    template <typename T>
    void runToEnd(Pending<T>& call) {
        for (;;) {
            const bool settled = spinUntil([&] { return call.done() || clock->pendingSleepCount() > 0; });
            // Must come before the clock moves, so that requests get the reading at which they
            // arrived, and before the return, so that the last ones are noted too.
            noteRequests();
            if (!settled) {
                ADD_FAILURE() << "the call neither ended nor waited on the clock";
                return;
            }
            if (call.done()) return;
            clock->advanceToNextDeadline();
        }
    }

    template <typename T>
    T result(QCoro::Task<T> task) {
        Pending<T> call(std::move(task));
        runToEnd(call);
        if (call.error()) std::rethrow_exception(call.error());
        // A void task has no value to return, so this branch is left out for it.
        if constexpr (!std::is_void_v<T>) return *call.value();
    }

    template <typename T>
    std::exception_ptr failure(QCoro::Task<T> task) {
        Pending<T> call(std::move(task));
        runToEnd(call);
        return call.error();
    }

    void noteRequests() {
        // Requests that arrived since the last call all get the same reading. After
        // clearRequests() a test that reads the times must clear requestTimes as well.
        const std::size_t seen = google.server().requests().size();
        while (requestTimes.size() < seen) requestTimes.push_back(elapsed());
    }

    // The order of these members matters: fake is built on google, and transport, limiter and
    // start all use clock.
    FakeGoogle google;
    FakeGoogleCalendar fake{google};
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<HttpTransport> transport = makeNetworkTransport(nullptr, clock);
    std::shared_ptr<AccountRateLimiter> limiter = std::make_shared<GoogleCalendarAccountRateLimiter>(clock);
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<ScriptedTokenProvider> tokens =
        std::make_shared<ScriptedTokenProvider>(QStringList{QString::fromLatin1(FakeGoogle::kDefaultToken)});
    Clock::Duration start = clock->monotonicNow();
    std::vector<double> requestTimes;
};

// A one-hour "Planning" event of `calendarID` on 4 March 2026 at 09:00 UTC.
inline std::shared_ptr<Event> eventIn(const QString& calendarID, const QString& googleEventID) {
    Event::Init init;
    // "primary" and "e1" give "primary__e1"; the same event in another calendar gets a different
    // id.
    init.id = calendarID + "__" + googleEventID;
    init.googleEventID = googleEventID;
    init.calendarID = calendarID;
    init.title = "Planning";
    init.startDate = *Date::fromIso8601("2026-03-04T09:00:00Z");
    init.endDate = *Date::fromIso8601("2026-03-04T10:00:00Z");
    init.eventType = "default";
    return std::make_shared<Event>(init);
}

}  // namespace orvu::test
