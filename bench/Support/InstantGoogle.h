#pragma once

// A Google that answers at once, in process, without sockets: the transport
// of the benchmarks that time the store's side of a write. Each answer comes
// on the next turn of the event loop, as one from the network would.
//
// Calendar events: an insert or an edit comes back as the event with an id,
// an etag and a stamp, a delete as 204. Tasks: a patch comes back as the
// task with its id and a stamp, a delete as 204. Counts what it answered.

#include <QtCore/QByteArray>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <coroutine>
#include <nlohmann/json.hpp>
#include <string>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Net/HttpTransport.h"

namespace orvu::bench {

struct NextTurn {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const {
        QTimer::singleShot(0, [handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}
};

class InstantGoogle : public HttpTransport {
public:
    QCoro::Task<HttpResponse> send(HttpRequest request, CancellationToken) override {
        ++requests;
        co_await NextTurn{};
        const QStringList parts = request.url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        HttpResponse response;
        response.status = 200;
        response.headers = {{"Content-Type", "application/json"}};
        if (request.method == "DELETE") {
            response.status = 204;
            co_return response;
        }
        // .../lists/<list>/tasks/<task>: the patched task as sent, with the
        // server's fields after it (a repeated name reads as its last value).
        const qsizetype tasks = parts.indexOf(QStringLiteral("tasks"));
        if (parts.contains(QStringLiteral("lists")) && tasks >= 0 && tasks + 1 < parts.size() &&
            request.body.startsWith('{') && request.body.endsWith('}')) {
            ++taskWrites;
            QByteArray body = request.body;
            body.chop(1);
            if (body.size() > 1) body += ',';
            body += R"("kind":"tasks#task","id":")" + parts[tasks + 1].toUtf8() +
                    R"(","updated":"2026-01-01T00:00:00.000Z"})";
            response.body = std::move(body);
            co_return response;
        }
        // An event edit's answer is the edited event as sent, with the
        // server's fields after it, so the fake spends no time re-encoding
        // what the client wrote.
        if (request.method == "PATCH" && request.body.startsWith('{') && request.body.endsWith('}')) {
            const qsizetype events = parts.indexOf(QStringLiteral("events"));
            if (events >= 0 && events + 1 < parts.size()) {
                QByteArray body = request.body;
                body.chop(1);
                if (body.size() > 1) body += ',';
                body += R"("id":")" + parts[events + 1].toUtf8() + R"(","etag":"\")" +
                        QByteArray::number(requests) +
                        R"(\"","status":"confirmed","updated":"2026-01-01T00:00:00.000Z")";
                if (!body.contains(R"("eventType":)")) body += R"(,"eventType":"default")";
                if (!body.contains(R"("start":)"))
                    body +=
                        R"(,"start":{"dateTime":"2026-01-05T09:00:00Z"},"end":{"dateTime":"2026-01-05T10:00:00Z"})";
                body += '}';
                response.body = std::move(body);
                co_return response;
            }
        }
        using Json = nlohmann::ordered_json;
        Json event = Json::object();
        if (!request.body.isEmpty()) {
            event = Json::parse(request.body.toStdString(), nullptr, false);
            if (!event.is_object()) event = Json::object();
        }
        // .../calendars/<calendar>/events[/<id>[/move]]
        const qsizetype events = parts.indexOf(QStringLiteral("events"));
        if (events >= 0 && events + 1 < parts.size()) event["id"] = parts[events + 1].toStdString();
        if (!event.contains("id")) event["id"] = "g" + std::to_string(requests);
        event["etag"] = "\"" + std::to_string(requests) + "\"";
        event["status"] = "confirmed";
        if (!event.contains("eventType")) event["eventType"] = "default";
        event["updated"] = "2026-01-01T00:00:00.000Z";
        if (!event.contains("start")) {
            event["start"] = {{"dateTime", "2026-01-05T09:00:00Z"}};
            event["end"] = {{"dateTime", "2026-01-05T10:00:00Z"}};
        }
        response.body = QByteArray::fromStdString(event.dump());
        co_return response;
    }
    qint64 requests = 0;
    qint64 taskWrites = 0;
};

}  // namespace orvu::bench
