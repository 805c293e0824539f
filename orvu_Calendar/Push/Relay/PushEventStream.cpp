/*
 * Cuts a byte stream into lines, gathers their fields into an event and hands it to the handler at
 * a blank line. feed() finds the line ends and passes lines to line(), which collects type and
 * data or, for an empty line, calls dispatch(). The members carry state between calls, so a line,
 * an event or a CR LF pair may be split over two feeds. pushCalendarId() uses none of that state;
 * it checks the data of one event by itself.
 */
#include "orvu_Calendar/Push/Relay/PushEventStream.h"

#include "OrvuFoundation/Json/JsonEventReader.h"

namespace orvu {

namespace {

constexpr qsizetype kMaxCalendarIdLength = 1024;

// Picks the top-level "calendarId" string out of a JSON object; anything
// below the top level is only walked over.
struct CalendarIdHandler {
    // A key is reported before its value, so key() arms nextIsCalendarId and whatever value comes
    // next disarms it; only a string is kept.
    int depth = 0;
    bool topIsObject = false;
    bool started = false;
    bool nextIsCalendarId = false;
    bool calendarIdIsText = false;
    bool sawCalendarId = false;
    std::string calendarId;

    void scalar() { nextIsCalendarId = false; }
    void null() { scalar(); }
    void boolean(bool) { scalar(); }
    void integer(std::int64_t) { scalar(); }
    void unsignedInteger(std::uint64_t) { scalar(); }
    void floating(double) { scalar(); }
    void string(std::string& value) {
        if (nextIsCalendarId) {
            calendarId = std::move(value);
            calendarIdIsText = true;
        }
        nextIsCalendarId = false;
    }
    // Depth 1 is the top object: in {"a":{"calendarId":"x"}} the inner key sits at depth 2 and is
    // passed over. A repeated key starts over, so "x" followed by a second calendarId of 5 leaves
    // calendarIdIsText false and the push is refused.
    void key(std::string& name) {
        if (depth == 1 && name == "calendarId") {
            nextIsCalendarId = true;
            sawCalendarId = true;
            calendarIdIsText = false;
        }
    }
    void open(bool object) {
        if (!started) {
            started = true;
            topIsObject = object;
        }
        // A nested value uses up the key; without this, {"calendarId":["x"]} would yield x.
        nextIsCalendarId = false;
        ++depth;
    }
    void startObject() { open(true); }
    void startArray() { open(false); }
    void endObject() { --depth; }
    void endArray() { --depth; }
};

}  // namespace

void PushEventStream::reset() {
    m_partialLine.clear();
    m_lineTooLong = false;
    m_sawCR = false;
    m_type.clear();
    m_data.clear();
    m_hasData = false;
    m_eventTooLong = false;
}

void PushEventStream::feed(std::string_view bytes, const EventHandler& handler) {
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\n' && c != '\r') continue;
        // Holds also when the LF opens the next feed. Read as a line end of its own, it would be
        // an empty line and end the event too early.
        if (c == '\n' && m_sawCR && i == start && m_partialLine.isEmpty()) {
            // The LF of a CR LF pair whose CR ended the line before.
            m_sawCR = false;
            start = i + 1;
            continue;
        }
        std::string_view piece = bytes.substr(start, i - start);
        if (m_partialLine.isEmpty()) {
            if (!m_lineTooLong) line(piece, handler);
        } else {
            if (!m_lineTooLong && m_partialLine.size() + qsizetype(piece.size()) <= kMaxEventBytes + 16) {
                m_partialLine.append(piece.data(), qsizetype(piece.size()));
                line(std::string_view(m_partialLine.constData(), size_t(m_partialLine.size())), handler);
            }
            m_partialLine.clear();
        }
        // The overlong line ends here: lines are read again from the next one on, but the event
        // around it is marked for dropping.
        if (m_lineTooLong) {
            m_lineTooLong = false;
            m_eventTooLong = true;
        }
        m_sawCR = (c == '\r');
        start = i + 1;
    }
    if (start < bytes.size()) {
        m_sawCR = false;
        // The 16 bytes of slack leave room for the field name: 4096 bytes of data after "data: "
        // make a line of 4102, within the limit of 4112.
        const std::string_view rest = bytes.substr(start);
        // A line longer than any event may be is skipped to its end.
        if (m_lineTooLong || m_partialLine.size() + qsizetype(rest.size()) > kMaxEventBytes + 16) {
            m_partialLine.clear();
            m_lineTooLong = true;
        } else {
            m_partialLine.append(rest.data(), qsizetype(rest.size()));
        }
    }
}

void PushEventStream::line(std::string_view text, const EventHandler& handler) {
    if (text.empty()) {
        dispatch(handler);
        return;
    }
    if (text.front() == ':') return;  // a comment: the relay's heartbeat
    const size_t colon = text.find(':');
    std::string_view field = text.substr(0, colon);
    std::string_view value;
    // Without a colon the whole line is the field name and the value is empty, so a bare "data"
    // still sets m_hasData.
    if (colon != std::string_view::npos) {
        value = text.substr(colon + 1);
        if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    }
    if (field == "event") {
        m_type = QByteArray(value.data(), qsizetype(value.size()));
    } else if (field == "data") {
        if (m_eventTooLong) return;
        // The joining LF counts too: two data lines of 2048 bytes come to 4097 and the event is
        // dropped.
        const qsizetype grown = m_data.size() + (m_hasData ? 1 : 0) + qsizetype(value.size());
        if (grown > kMaxEventBytes) {
            m_eventTooLong = true;
            m_data.clear();
            return;
        }
        if (m_hasData) m_data.append('\n');
        m_data.append(value.data(), qsizetype(value.size()));
        m_hasData = true;
    }
    // "id", "retry" and unknown fields are ignored.
}

void PushEventStream::dispatch(const EventHandler& handler) {
    if (m_eventTooLong) {
        ++m_dropped;
    } else if (m_hasData) {
        // An event that has a type but no data is not reported, and its type is cleared below so
        // that it cannot pass to the next event.
        handler(Event{m_type.isEmpty() ? QByteArrayLiteral("message") : m_type, m_data});
    }
    m_type.clear();
    m_data.clear();
    m_hasData = false;
    m_eventTooLong = false;
}

std::optional<QString> pushCalendarId(std::string_view data) {
    if (data.empty() || qsizetype(data.size()) > PushEventStream::kMaxEventBytes) return std::nullopt;
    CalendarIdHandler handler;
    if (json::readEvents(data, handler)) return std::nullopt;
    if (!handler.topIsObject || !handler.sawCalendarId || !handler.calendarIdIsText) return std::nullopt;
    const QString calendarId = QString::fromStdString(handler.calendarId);
    if (calendarId.isEmpty() || calendarId.size() > kMaxCalendarIdLength) return std::nullopt;
    return calendarId;
}

}  // namespace orvu
