#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Support/FakeGoogle/FakeGoogle.h"

namespace orvu::test {

// Google Calendar's push notification channels ("Push notifications" guide)
// for a FakeGoogleCalendar: events.watch opens a channel on one calendar's
// events, channels.stop closes it, and every change of that calendar's
// events queues a notification for each live channel.
//
// A channel lives until its expiration: now() plus "params.ttl" seconds
// (604800 when absent), or the caller's earlier "expiration". Its address
// must be https; plain http is accepted only for a loopback host and only
// after allowLoopbackHttp(). The first message of a channel is Google's
// "sync" message; each change then adds an "exists" message. Messages carry
// Google's headers: X-Goog-Channel-ID, X-Goog-Channel-Token (when the channel
// has one), X-Goog-Channel-Expiration, X-Goog-Resource-ID,
// X-Goog-Resource-URI, X-Goog-Resource-State and X-Goog-Message-Number, and
// an empty body.
//
// Messages are not sent from the fake's server threads: deliver() POSTs the
// queued ones from the caller's thread, one after another, and returns what
// each answered, so a test needs neither sleeps nor a running event loop
// (its receiver must serve on threads of its own, as TestHttpServer does).
// Messages for an https address are kept in the outbox, never sent.
//
// Called by FakeGoogleCalendar with FakeGoogle::mutex() held, except
// deliver(), which takes it itself.
class FakeGooglePush {
public:
    using Json = nlohmann::ordered_json;

    struct Message {
        std::string address;
        HeaderList headers;
        std::string header(const std::string& name) const;
    };
    struct Delivery {
        Message message;
        int status = 0;  // the receiver's answer; 0 when it could not be reached or not sent
    };

    static constexpr long long kDefaultTtlSeconds = 604800;

    explicit FakeGooglePush(FakeGoogle& google);
    // Its handlers read this fake's state: the server stops (a request
    // being answered ends first) before that state goes.
    ~FakeGooglePush();

    void allowLoopbackHttp(bool allow);

    // events.watch on `calendarID`: the channel resource, or Google's 400.
    Reply watch(const std::string& calendarID, const std::string& requestBody);
    // channels.stop: 204, or 404 for a channel that is unknown or expired.
    Reply stop(const std::string& requestBody);
    // Queues an "exists" message on every live channel of the calendar.
    void calendarChanged(const std::string& calendarID);

    std::vector<Json> channels() const;  // live ones, as events.watch answered them
    std::vector<Message> outbox() const;
    std::vector<Delivery> deliver();

private:
    struct Channel {
        Json resource;
        std::string calendarID;
        std::string address;
        long long expirationMs = 0;
        long long messageNumber = 0;
    };

    bool isLive(const Channel& channel) const;
    void queue(Channel& channel, const char* state);
    std::string resourceIDFor(const std::string& calendarID);

    FakeGoogle& m_google;
    bool m_allowLoopbackHttp = false;
    std::vector<Channel> m_channels;
    std::map<std::string, std::string> m_resourceIDs;
    std::vector<Message> m_outbox;
};

}  // namespace orvu::test
