// Cost of the calendar client's request path over the transport itself:
// BM_RequestPath sends its requests through GoogleCalendarService (endpoint
// limits, retry loop, hard deadline, cached token, rate-limiter permit, URL
// building, answer check and decoding of a small answer) to an in-process
// transport that answers at once; BM_TransportOnly sends the same requests
// to that transport directly and decodes the same answer. The difference per
// request is what the path adds. Requests rotate over 50 accounts whose
// limiter buckets are large enough never to make a request wait.

#include <benchmark/benchmark.h>

#include <QtCore/QString>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "OrvuCore/GoogleWire/GoogleColorsResponse.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/AccountRateLimiter.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"

namespace {

using namespace orvu;

constexpr int kAccounts = 50;

const QByteArray kColorsAnswer =
    QByteArrayLiteral(R"({"kind":"calendar#colors","updated":"2026-01-01T00:00:00.000Z",)"
                      R"("calendar":{"1":{"background":"#ac725e","foreground":"#1d1d1d"}},)"
                      R"("event":{"1":{"background":"#a4bdfc","foreground":"#1d1d1d"}}})");

class InstantTransport : public HttpTransport {
public:
    QCoro::Task<HttpResponse> send(HttpRequest request, CancellationToken) override {
        benchmark::DoNotOptimize(request.url);
        co_return HttpResponse{200, {}, kColorsAnswer};
    }
};

class FixedTokens : public TokenProvider {
public:
    QCoro::Task<QString> accessToken(QString account) override {
        co_return QStringLiteral("token-") + account;
    }
};

// Runs a task that never suspends (nothing here waits) and returns its value.
template <typename T>
struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
};

template <typename T>
QCoro::Task<void> collect(QCoro::Task<T> task, Outcome<T>* outcome) {
    try {
        outcome->value.emplace(co_await std::move(task));
    } catch (...) {
        outcome->error = std::current_exception();
    }
}

template <typename T>
T finish(QCoro::Task<T> task) {
    Outcome<T> outcome;
    QCoro::Task<void> driver = collect(std::move(task), &outcome);
    if (outcome.error) std::rethrow_exception(outcome.error);
    if (!outcome.value) throw std::logic_error("the request waited although nothing should make it wait");
    return std::move(*outcome.value);
}

void BM_RequestPath(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    auto transport = std::make_shared<InstantTransport>();
    auto tokens = std::make_shared<FixedTokens>();
    auto limiter = std::make_shared<AccountRateLimiter>(1e12, 1e12, clock);
    std::vector<std::unique_ptr<GoogleCalendarService>> clients;
    for (int i = 0; i < kAccounts; ++i)
        clients.push_back(std::make_unique<GoogleCalendarService>(
            QStringLiteral("user%1@example.com").arg(i), tokens, transport,
            GoogleRequestTimeoutPolicy::defaultPolicy,
            GoogleCalendarService::Environment{clock, limiter, QUrl("https://www.googleapis.com"),
                                               UserDefaults::inMemory()}));
    const int requests = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < requests; ++i) {
            GoogleColorsResponse colors =
                finish(clients[static_cast<std::size_t>(i % kAccounts)]->fetchColors());
            benchmark::DoNotOptimize(colors);
        }
    }
    state.SetItemsProcessed(state.iterations() * requests);
}

void BM_TransportOnly(benchmark::State& state) {
    const std::shared_ptr<HttpTransport> transport = std::make_shared<InstantTransport>();
    const int requests = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < requests; ++i) {
            HttpRequest request;
            request.url = QUrl(QStringLiteral("https://www.googleapis.com/calendar/v3/colors"));
            request.headers.append(
                {"Authorization", "Bearer token-user" + QByteArray::number(i % kAccounts)});
            HttpResponse response = finish(transport->send(std::move(request)));
            GoogleColorsResponse colors = GoogleColorsResponse::decodeText(response.body);
            benchmark::DoNotOptimize(colors);
        }
    }
    state.SetItemsProcessed(state.iterations() * requests);
}

BENCHMARK(BM_RequestPath)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransportOnly)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
