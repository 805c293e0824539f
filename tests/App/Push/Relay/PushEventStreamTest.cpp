/*
 * Feeds raw event-stream bytes to the parser and JSON bodies to the calendar id reader, and
 * compares what comes out. The stream tests cut the same text into pieces of several sizes,
 * because network reads can end anywhere, even inside a line end. The parser keeps its state
 * between feeds and hands finished events to a callback.
 */
#include <gtest/gtest.h>

#include "orvu_Calendar/Push/Relay/PushEventStream.h"

namespace orvu {
namespace {

using Events = std::vector<std::pair<std::string, std::string>>;

// One stream takes all the pieces, so half a line from one feed must be completed by the next. The
// last piece may be shorter, as substr stops at the end. A piece size of 0 would never end the
// loop.
Events feedInPieces(const std::string& bytes, size_t piece) {
    PushEventStream stream;
    Events events;
    for (size_t at = 0; at < bytes.size(); at += piece)
        stream.feed(std::string_view(bytes).substr(at, piece), [&](const PushEventStream::Event& event) {
            events.emplace_back(event.type.toStdString(), event.data.toStdString());
        });
    return events;
}

TEST(PushEventStream, ReadsEventsWhateverTheLineEndsAndPieces) {
    // Covers LF, CRLF and bare CR. In pieces of one byte the CR and LF of a pair arrive in
    // separate feeds and must still count as one line end, or a blank line would appear and end
    // the event early.
    const std::string text =
        ": heartbeat\n\n"
        "event: push\ndata: {\"calendarId\":\"a\"}\n\n"
        "event: push\r\ndata:{\"calendarId\":\"b\"}\r\n\r\n"
        "event: push\rdata: one\rdata: two\r\r"
        "id: 7\nretry: 10\ndata: plain\n\n"
        "event: ignored-without-data\n\n";
    // The heartbeat comment and the event without data yield nothing. Two data lines are joined by
    // a newline, the space after the colon is optional, and an event without a type becomes
    // "message".
    const Events expected{{"push", R"({"calendarId":"a"})"},
                          {"push", R"({"calendarId":"b"})"},
                          {"push", "one\ntwo"},
                          {"message", "plain"}};
    for (const size_t piece : {text.size(), size_t(1), size_t(2), size_t(3), size_t(7)})
        EXPECT_EQ(feedInPieces(text, piece), expected) << "pieces of " << piece;
}

TEST(PushEventStream, DropsAnEventLongerThanFourKilobytesWhole) {
    const std::string longData(PushEventStream::kMaxEventBytes + 1, 'x');
    // In the second event each line fits, but 3000 + 3000 bytes together do not, so the limit must
    // cover the event's data as a whole. The short third event shows that reading resumes after
    // the blank line.
    const std::string text = "event: push\ndata: " + longData + "\n\n" +                 // one line too long
                             "event: push\ndata: " + std::string(3000, 'y') + "\ndata: " +  // two lines too long
                             std::string(3000, 'z') + "\n\n" + "event: push\ndata: ok\n\n";
    for (const size_t piece : {text.size(), size_t(1), size_t(100)}) {
        PushEventStream stream;
        Events events;
        for (size_t at = 0; at < text.size(); at += piece)
            stream.feed(std::string_view(text).substr(at, piece), [&](const PushEventStream::Event& event) {
                events.emplace_back(event.type.toStdString(), event.data.toStdString());
            });
        EXPECT_EQ(events, (Events{{"push", "ok"}})) << piece;
        // Each overlong event counts once, however many pieces it came in.
        EXPECT_EQ(stream.droppedEvents(), 2) << piece;
    }
}

TEST(PushCalendarId, TakesOnlyATopLevelCalendarIdString) {
    struct Case {
        std::string data;
        std::optional<QString> expected;
    };
    // An id of 1024 characters is taken and one of 1025 is not. The padded case has a good id, but
    // its body of 4123 bytes is over the limit for the whole text. Text after the closing brace
    // fails the body even though the object before it is complete.
    const Case cases[] = {
        {R"({"calendarId":"primary"})", QString("primary")},
        {R"({"other":{"calendarId":"deep"},"calendarId":"top"})", QString("top")},
        {R"({"other":{"calendarId":"deep"}})", std::nullopt},
        {R"({"calendarId":"\u00e9t\u00e9@group"})", QString::fromUtf8("été@group")},
        {R"({"calendarId":null})", std::nullopt},
        {R"({"calendarId":["a"]})", std::nullopt},
        {R"(["calendarId","a"])", std::nullopt},
        {R"("calendarId")", std::nullopt},
        {R"({"calendarId":"a"} trailing)", std::nullopt},
        {"{\"calendarId\":\"" + std::string(1024, 'c') + "\"}", QString(1024, 'c')},
        {"{\"calendarId\":\"" + std::string(1025, 'c') + "\"}", std::nullopt},
        {"{\"calendarId\":\"a\",\"pad\":\"" + std::string(4096, 'p') + "\"}", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(pushCalendarId(c.data), c.expected) << c.data.substr(0, 60);
}

}  // namespace
}  // namespace orvu
