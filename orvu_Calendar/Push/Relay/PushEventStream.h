#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <functional>
#include <optional>
#include <string_view>

namespace orvu {

// Reads the relay's "/google/stream" as server-sent events (the WHATWG
// event-stream format): lines ending in LF, CR LF or CR; "event:", "data:"
// (several join with LF) and "id:" fields; comments (":" lines) are
// heartbeats; a blank line ends an event. Bytes may arrive in pieces of any
// size. An event's data is capped at kMaxEventBytes: a longer event is
// dropped whole (its lines are skipped without being kept), and so is a line
// longer than that. Not thread-safe; one per connection.
//
//   PushEventStream stream;
//   stream.feed(reply->readAll(), [&](const PushEventStream::Event& event) { ... });
class PushEventStream {
public:
    static constexpr qsizetype kMaxEventBytes = 4096;

    struct Event {
        QByteArray type;  // "message" when the event named none
        QByteArray data;
    };
    using EventHandler = std::function<void(const Event&)>;

    // Reads `bytes`, calling `handler` for each complete event in order.
    void feed(std::string_view bytes, const EventHandler& handler);
    // Forgets a partial line or event (a new connection starts clean).
    void reset();
    // Events that were dropped for their size since the last reset.
    int droppedEvents() const { return m_dropped; }

private:
    void line(std::string_view text, const EventHandler& handler);
    void dispatch(const EventHandler& handler);

    QByteArray m_partialLine;
    bool m_lineTooLong = false;
    bool m_sawCR = false;
    QByteArray m_type;
    QByteArray m_data;
    bool m_hasData = false;
    bool m_eventTooLong = false;
    int m_dropped = 0;
};

// The calendar a "push" event's data names: a JSON object of at most
// PushEventStream::kMaxEventBytes whose "calendarId" is a string of 1 to
// 1,024 characters (other members are ignored). nullopt for anything else:
// the push is dropped (and logged without its content by the caller).
std::optional<QString> pushCalendarId(std::string_view data);

}  // namespace orvu
