/*
 * Checks the push channels of the fake calendar against a local HTTP server that plays the
 * webhook. A test opens a channel with watch(), changes events through the API or directly in the
 * fake, and then calls deliver(), which posts the waiting messages and returns them with their
 * results. Nothing is expected at the receiver until deliver() runs, so the order of watch,
 * change, clock step and deliver decides what each test sees. Channel lifetimes follow the
 * fixture's clock, which tests move by hand.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "OrvuGoogleAPI/FakeGoogleConformance/CalendarConformance.h"
#include "Support/TestHttpServer.h"

namespace orvu::test {
namespace {

using Json = nlohmann::ordered_json;

// Adds the webhook's end to the calendar fixture: a server whose /hook accepts a POST with an
// empty 200.
class CalendarPushConformance : public CalendarConformance {
protected:
    CalendarPushConformance() { receiver.route("POST", "/hook").respond(Reply::empty(200)); }

    // The receiver's address is plain HTTP, so a channel to it is accepted only after
    // allowLoopbackHttp(true).
    std::string hook() const { return receiver.url(QStringLiteral("/hook")).toString().toStdString(); }

    // Opens a channel on the events of the calendar behind eventsPath(). The ttl travels as a
    // string of seconds inside params, and an empty token yields a channel whose answer has no
    // token field.
    CalendarAnswer watch(const std::string& channelID, const std::string& address, const std::string& ttl,
                         const std::string& token = "target=calendar") {
        const Json channel = {{"id", channelID},
                              {"type", "web_hook"},
                              {"address", address},
                              {"token", token},
                              {"params", {{"ttl", ttl}}}};
        return send("POST", eventsPath() + "/watch", {}, channel.dump());
    }

    TestHttpServer receiver;
};

TEST_F(CalendarPushConformance, AWebhookMustBeHttpsUnlessTheTestAllowsLoopbackHttp) {
    cite(
        "Calendar API push guide: the receiving URL (address) is an HTTPS server; a non-HTTPS callback is "
        "refused (\"WebHook callback must be HTTPS\")");
    const CalendarAnswer refused = watch("chan-1", hook(), "3600");
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.reason(), "push.webhookUrlNotHttps");
    EXPECT_EQ(watch("chan-2", "http://hooks.example/cal", "3600").status, 400);

    // The switch relaxes the rule for loopback addresses only: the same foreign HTTP address is
    // refused before and after it, while hook() changes from 400 to 200.
    calendar.push().allowLoopbackHttp(true);
    EXPECT_EQ(watch("chan-3", "http://hooks.example/cal", "3600").status, 400);
    EXPECT_EQ(watch("chan-4", hook(), "3600").status, 200);
    EXPECT_EQ(watch("chan-5", "https://hooks.example/cal", "3600").status, 200);
    // Only chan-4 and chan-5 were accepted, so the three refused requests left no channel behind.
    EXPECT_EQ(calendar.channels().size(), 2u);
}

TEST_F(CalendarPushConformance, AChannelSendsItsSyncMessageThenOneExistsMessagePerChangeWithGooglesHeaders) {
    cite(
        "Calendar API push guide: a new channel first receives a \"sync\" message, then \"exists\" messages "
        "on changes, with X-Goog-Channel-ID, -Token, -Expiration, X-Goog-Resource-ID, -URI, -State and "
        "X-Goog-Message-Number headers");
    calendar.push().allowLoopbackHttp(true);
    const CalendarAnswer channel = watch("chan-1", hook(), "3600");
    ASSERT_EQ(channel.status, 200);
    EXPECT_EQ(channel.body["id"], "chan-1");
    EXPECT_EQ(channel.body["token"], "target=calendar");
    // The expiration is a string of milliseconds since the epoch: the clock's present time plus
    // 3600 s, which is 3600000 ms.
    EXPECT_EQ(channel.body["expiration"],
              std::to_string(std::llround(clock->now().unixSeconds() * 1000.0) + 3600000));

    // One change arrives through the API and one is put straight into the fake; both must raise a
    // message.
    send("POST", eventsPath(), {}, timed("iiiii1", "2026-01-06T10:00:00Z", "2026-01-06T11:00:00Z").dump());
    calendar.putEvent("primary", timed("iiiii2", "2026-01-06T12:00:00Z", "2026-01-06T13:00:00Z"));
    const auto deliveries = calendar.push().deliver();

    ASSERT_EQ(deliveries.size(), 3u);
    const auto posts = receiver.requests("POST", "/hook");
    // These sizes are asserted because the loop indexes both lists and the three states by the
    // same position.
    ASSERT_EQ(posts.size(), 3u);
    const char* states[] = {"sync", "exists", "exists"};
    for (std::size_t i = 0; i < posts.size(); ++i) {
        EXPECT_EQ(deliveries[i].status, 200);
        EXPECT_EQ(posts[i].header("X-Goog-Resource-State"), states[i]);
        // Numbering starts at 1 with the sync message, so the two changes carry 2 and 3.
        EXPECT_EQ(posts[i].header("X-Goog-Message-Number"), std::to_string(i + 1));
        EXPECT_EQ(posts[i].header("X-Goog-Channel-ID"), "chan-1");
        EXPECT_EQ(posts[i].header("X-Goog-Channel-Token"), "target=calendar");
        EXPECT_EQ(posts[i].header("X-Goog-Resource-ID"), channel.body["resourceId"]);
        EXPECT_EQ(posts[i].header("X-Goog-Resource-URI"), channel.body["resourceUri"]);
        // The header gives the expiry as an HTTP date, unlike the milliseconds in the answer. With
        // a ttl of one hour it means the channel was opened at 09:00:00 GMT on the fixture's
        // clock.
        EXPECT_EQ(posts[i].header("X-Goog-Channel-Expiration"), "Mon, 05 Jan 2026 10:00:00 GMT");
        EXPECT_TRUE(posts[i].body.empty());
    }
    // Messages already delivered are not sent again.
    EXPECT_TRUE(calendar.push().deliver().empty());
}

TEST_F(CalendarPushConformance, AChannelEndsAtItsTtlOnTheServersClock) {
    cite(
        "Calendar API push guide: params.ttl sets the channel's time-to-live in seconds; an expired channel "
        "sends nothing more and cannot be stopped");
    calendar.push().allowLoopbackHttp(true);
    const CalendarAnswer channel = watch("chan-1", hook(), "60", "");
    ASSERT_EQ(channel.status, 200);
    EXPECT_FALSE(channel.body.contains("token"));
    // Takes the sync message out of the queue, so that the later counts cover changes alone.
    ASSERT_EQ(calendar.push().deliver().size(), 1u);

    // At 59 of 60 seconds the channel still lives and the change is delivered.
    clock->advance(std::chrono::seconds(59));
    calendar.putEvent("primary", timed("jjjjj1", "2026-01-06T10:00:00Z", "2026-01-06T11:00:00Z"));
    const auto beforeExpiry = calendar.push().deliver();
    ASSERT_EQ(beforeExpiry.size(), 1u);
    EXPECT_TRUE(beforeExpiry[0].message.header("X-Goog-Channel-Token").empty());

    // This second brings the age to exactly 60, which already counts as expired: the change raises
    // no message and the channel is gone from the list.
    clock->advance(std::chrono::seconds(1));
    calendar.putEvent("primary", timed("jjjjj2", "2026-01-06T10:00:00Z", "2026-01-06T11:00:00Z"));
    EXPECT_TRUE(calendar.push().deliver().empty());
    EXPECT_TRUE(calendar.channels().empty());
    const Json stop = {{"id", "chan-1"}, {"resourceId", channel.body["resourceId"]}};
    EXPECT_EQ(send("POST", "channels/stop", {}, stop.dump()).status, 404);
}

TEST_F(CalendarPushConformance, AStoppedChannelSendsNothingMore) {
    cite(
        "Calendar API push guide, stopping notifications: channels.stop with the channel id and resourceId "
        "ends the notifications");
    calendar.push().allowLoopbackHttp(true);
    const CalendarAnswer channel = watch("chan-1", hook(), "3600");
    // Stopping takes the channel's id together with the resourceId that the watch answer handed
    // out.
    const Json stop = {{"id", "chan-1"}, {"resourceId", channel.body["resourceId"]}};
    EXPECT_EQ(send("POST", "channels/stop", {}, stop.dump()).status, 204);
    calendar.putEvent("primary", timed("kkkkk1", "2026-01-06T10:00:00Z", "2026-01-06T11:00:00Z"));
    const auto deliveries = calendar.push().deliver();
    // The sync message was waiting before the stop and is still delivered; the change made
    // afterwards adds nothing.
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].message.header("X-Goog-Resource-State"), "sync");
    EXPECT_EQ(send("POST", "channels/stop", {}, stop.dump()).status, 404);
}

}  // namespace
}  // namespace orvu::test
