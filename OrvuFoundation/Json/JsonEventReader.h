#pragma once

#include <locale.h>
#include <stdlib.h>

#include <QtCore/QString>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace orvu::json {

// Nesting deeper than this is refused as malformed, so that no reader or
// writer of outside text can exhaust the stack.
inline constexpr int kMaxNestingDepth = 512;

// Where a text stops being JSON: 1-based line and column (counted in bytes)
// and what is wrong there.
struct SyntaxError {
    qsizetype line = 1;
    qsizetype column = 1;
    QString message;

    // "syntax error at line 2, column 7: <message>"
    QString describe() const {
        return QStringLiteral("syntax error at line %1, column %2: %3").arg(line).arg(column).arg(message);
    }
};

// Reads UTF-8 JSON text (RFC 8259: one value, white space around it, an
// optional byte-order mark first) and reports it to a handler as a stream of
// events in document order, without building a document:
//
//   struct Handler {
//       void null();
//       void boolean(bool);
//       void integer(std::int64_t);            // a negative integral number
//       void unsignedInteger(std::uint64_t);   // a non-negative integral number
//       void floating(double);                 // fraction, exponent or beyond 64 bits
//       void string(std::string&);             // decoded UTF-8; may be moved from
//       void key(std::string&);                // an object member's name; may be moved from
//       void startObject();  void endObject();
//       void startArray();   void endArray();
//   };
//
// Numbers are classified by their text: "12", "-0" and "-7" are integral and
// "12.0" and "1e2" are not; an integral number outside 64 bits is reported as
// a double, a double beyond the finite range is an error. Strings must be
// well-formed UTF-8 with control characters escaped; escaped surrogates must
// pair. Nesting deeper than kMaxNestingDepth is an error, so no input can
// exhaust memory or the stack. An exception thrown by the handler ends the
// read and propagates.
template <typename Handler>
std::optional<SyntaxError> readEvents(std::string_view text, Handler& handler);

namespace detail {

// Bytes that a string may hold as they stand: printable ASCII other than the
// quote and the backslash.
inline constexpr std::array<bool, 256> kPlainStringByte = [] {
    std::array<bool, 256> table{};
    for (int c = 0x20; c < 0x80; ++c) table[static_cast<size_t>(c)] = c != '"' && c != '\\';
    return table;
}();

// Whether all eight bytes at `p` are plain string bytes, tested at once: none
// has its high bit set, none is below 0x20, none is a quote or a backslash.
inline bool plainEightBytes(const char* p) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    // A byte of x is zero exactly when the matching high bit is set here
    // (x's own high bits are cleared first, so no byte borrows).
    const auto zeroBytes = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
    const std::uint64_t nonAscii = word & kHighs;
    const std::uint64_t control = (word - kOnes * 0x20) & ~word & kHighs;
    const std::uint64_t quote = zeroBytes(word ^ (kOnes * '"'));
    const std::uint64_t backslash = zeroBytes(word ^ (kOnes * '\\'));
    return (nonAscii | control | quote | backslash) == 0;
}

// The length of the well-formed UTF-8 sequence that starts at `p` with a byte
// of 0x80 or more, or 0 when it is malformed (overlong forms, encoded
// surrogates and code points past U+10FFFF included).
inline int utf8SequenceLength(const unsigned char* p, const unsigned char* end) {
    const auto continuation = [&](std::ptrdiff_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return p + i < end && p[i] >= low && p[i] <= high;
    };
    const unsigned lead = p[0];
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    if (lead == 0xE0) return continuation(1, 0xA0) && continuation(2) ? 3 : 0;
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF)
        return continuation(1) && continuation(2) ? 3 : 0;
    if (lead == 0xED) return continuation(1, 0x80, 0x9F) && continuation(2) ? 3 : 0;
    if (lead == 0xF0) return continuation(1, 0x90) && continuation(2) && continuation(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
    if (lead == 0xF4) return continuation(1, 0x80, 0x8F) && continuation(2) && continuation(3) ? 4 : 0;
    return 0;
}

inline void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

// Reads a double from number text outside the current C locale. The text is
// well-formed JSON number text; nullopt when it lies beyond the finite range.
inline std::optional<double> numberTextToDouble(const char* begin, const char* end) {
    double value = 0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec == std::errc()) return value;
    // Out of range: an overflow has no JSON value, an underflow reads as the
    // nearest representable value, as strtod gives it.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const std::string copy(begin, end);
    value = strtod_l(copy.c_str(), nullptr, cLocale);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

struct SyntaxFailure {
    const char* at;
    const char* message;
};

template <typename Handler>
class EventReader {
public:
    EventReader(std::string_view text, Handler& handler)
        : m_begin(text.data()), m_p(text.data()), m_end(text.data() + text.size()), m_handler(handler) {}

    std::optional<SyntaxError> run() {
        try {
            readDocument();
            return std::nullopt;
        } catch (const SyntaxFailure& failure) {
            return errorAt(failure.at, failure.message);
        }
    }

private:
    enum class Container : char { Object, Array };

    [[noreturn]] void fail(const char* at, const char* message) const { throw SyntaxFailure{at, message}; }

    SyntaxError errorAt(const char* at, const char* message) const {
        SyntaxError error;
        for (const char* c = m_begin; c < at; ++c) {
            if (*c == '\n') {
                ++error.line;
                error.column = 1;
            } else {
                ++error.column;
            }
        }
        error.message = QString::fromUtf8(message);
        return error;
    }

    void skipSpace() {
        while (m_p != m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t')) ++m_p;
    }

    void expect(char c, const char* message) {
        if (m_p == m_end || *m_p != c) fail(m_p, message);
        ++m_p;
    }

    void readDocument() {
        if (m_end - m_p >= 3 && std::memcmp(m_p, "\xEF\xBB\xBF", 3) == 0) m_p += 3;
        skipSpace();
        for (;;) {
            readValueOrOpen();
            // After a complete value: close containers, or move to the next member.
            for (;;) {
                if (m_depth == 0) {
                    skipSpace();
                    if (m_p != m_end) fail(m_p, "unexpected text after the value");
                    return;
                }
                skipSpace();
                if (m_p == m_end) fail(m_p, "unexpected end of text inside a container");
                const Container container = m_stack[static_cast<size_t>(m_depth - 1)];
                const char c = *m_p;
                if (c == ',') {
                    ++m_p;
                    skipSpace();
                    if (container == Container::Object) readKey();
                    break;
                }
                if (container == Container::Object && c == '}') {
                    ++m_p;
                    --m_depth;
                    m_handler.endObject();
                } else if (container == Container::Array && c == ']') {
                    ++m_p;
                    --m_depth;
                    m_handler.endArray();
                } else {
                    fail(m_p, container == Container::Object ? "expected ',' or '}'" : "expected ',' or ']'");
                }
            }
        }
    }

    void open(Container container) {
        static_assert(kMaxNestingDepth == 512, "the message below names the limit");
        if (m_depth == kMaxNestingDepth) fail(m_p, "nesting deeper than 512 levels");
        m_stack[static_cast<size_t>(m_depth++)] = container;
        ++m_p;
        skipSpace();
    }

    // Reads one scalar value, or opens containers until a scalar, an empty
    // container or the first value of a non-empty one has been read.
    void readValueOrOpen() {
        for (;;) {
            if (m_p == m_end) fail(m_p, "unexpected end of text where a value belongs");
            switch (*m_p) {
                case '{':
                    m_handler.startObject();
                    open(Container::Object);
                    if (m_p != m_end && *m_p == '}') {
                        ++m_p;
                        --m_depth;
                        m_handler.endObject();
                        return;
                    }
                    readKey();
                    continue;
                case '[':
                    m_handler.startArray();
                    open(Container::Array);
                    if (m_p != m_end && *m_p == ']') {
                        ++m_p;
                        --m_depth;
                        m_handler.endArray();
                        return;
                    }
                    continue;
                case '"':
                    readString();
                    m_handler.string(m_text);
                    return;
                case 't':
                    readLiteral("true", 4);
                    m_handler.boolean(true);
                    return;
                case 'f':
                    readLiteral("false", 5);
                    m_handler.boolean(false);
                    return;
                case 'n':
                    readLiteral("null", 4);
                    m_handler.null();
                    return;
                default:
                    if (*m_p == '-' || (*m_p >= '0' && *m_p <= '9')) {
                        readNumber();
                        return;
                    }
                    fail(m_p, "unexpected character where a value belongs");
            }
        }
    }

    // Reads `"name" :` and reports the key; leaves m_p at the member's value.
    void readKey() {
        if (m_p == m_end || *m_p != '"') fail(m_p, "expected a member name in double quotes");
        readString();
        m_handler.key(m_text);
        skipSpace();
        expect(':', "expected ':' after a member name");
        skipSpace();
    }

    void readLiteral(const char* literal, std::ptrdiff_t length) {
        if (m_end - m_p < length || std::memcmp(m_p, literal, static_cast<size_t>(length)) != 0)
            fail(m_p, "invalid literal");
        m_p += length;
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    void readNumber() {
        const char* const start = m_p;
        const bool negative = *m_p == '-';
        if (negative) ++m_p;
        if (m_p == m_end || !isDigit(*m_p)) fail(m_p, "expected a digit");
        const char* const digits = m_p;
        if (*m_p == '0') {
            ++m_p;
        } else {
            while (m_p != m_end && isDigit(*m_p)) ++m_p;
        }
        const char* const digitsEnd = m_p;
        bool integral = true;
        if (m_p != m_end && *m_p == '.') {
            ++m_p;
            if (m_p == m_end || !isDigit(*m_p)) fail(m_p, "expected a digit after the decimal point");
            while (m_p != m_end && isDigit(*m_p)) ++m_p;
            integral = false;
        }
        if (m_p != m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p != m_end && (*m_p == '+' || *m_p == '-')) ++m_p;
            if (m_p == m_end || !isDigit(*m_p)) fail(m_p, "expected a digit in the exponent");
            while (m_p != m_end && isDigit(*m_p)) ++m_p;
            integral = false;
        }
        if (integral) {
            std::uint64_t magnitude = 0;
            bool fits = true;
            for (const char* d = digits; d != digitsEnd && fits; ++d) {
                const auto digit = static_cast<std::uint64_t>(*d - '0');
                if (magnitude > (UINT64_MAX - digit) / 10)
                    fits = false;
                else
                    magnitude = magnitude * 10 + digit;
            }
            if (fits && !negative) {
                m_handler.unsignedInteger(magnitude);
                return;
            }
            constexpr std::uint64_t kMinMagnitude = std::uint64_t(INT64_MAX) + 1;
            if (fits && magnitude <= kMinMagnitude) {
                m_handler.integer(magnitude == kMinMagnitude ? INT64_MIN
                                                             : -static_cast<std::int64_t>(magnitude));
                return;
            }
        }
        const std::optional<double> value = numberTextToDouble(start, m_p);
        if (!value) fail(start, "number beyond the range of a double");
        m_handler.floating(*value);
    }

    unsigned readHexQuad() {
        if (m_end - m_p < 4) fail(m_p, "expected four hex digits after \\u");
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *m_p++;
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= unsigned(c - 'A' + 10);
            else
                fail(m_p - 1, "expected four hex digits after \\u");
        }
        return value;
    }

    void readEscape() {
        const char* const escape = m_p++;  // at the backslash
        if (m_p == m_end) fail(escape, "unterminated string");
        switch (*m_p++) {
            case '"':
                m_text.push_back('"');
                return;
            case '\\':
                m_text.push_back('\\');
                return;
            case '/':
                m_text.push_back('/');
                return;
            case 'b':
                m_text.push_back('\b');
                return;
            case 'f':
                m_text.push_back('\f');
                return;
            case 'n':
                m_text.push_back('\n');
                return;
            case 'r':
                m_text.push_back('\r');
                return;
            case 't':
                m_text.push_back('\t');
                return;
            case 'u':
                break;
            default:
                fail(escape, "invalid escape in a string");
        }
        char32_t codePoint = readHexQuad();
        if (codePoint >= 0xDC00 && codePoint <= 0xDFFF)
            fail(escape, "a low surrogate without a high surrogate");
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u')
                fail(escape, "a high surrogate without a low surrogate");
            m_p += 2;
            const unsigned low = readHexQuad();
            if (low < 0xDC00 || low > 0xDFFF) fail(escape, "a high surrogate without a low surrogate");
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(m_text, codePoint);
    }

    // Reads the string that starts at the quote under m_p into m_text.
    void readString() {
        const char* const opening = m_p++;
        m_text.clear();
        const char* run = m_p;
        for (;;) {
            while (m_end - m_p >= 8 && plainEightBytes(m_p)) m_p += 8;
            while (m_p != m_end && kPlainStringByte[static_cast<unsigned char>(*m_p)]) ++m_p;
            if (m_p == m_end) fail(opening, "unterminated string");
            const auto c = static_cast<unsigned char>(*m_p);
            if (c >= 0x80) {
                const int length = utf8SequenceLength(reinterpret_cast<const unsigned char*>(m_p),
                                                      reinterpret_cast<const unsigned char*>(m_end));
                if (length == 0) fail(m_p, "invalid UTF-8 in a string");
                m_p += length;
                continue;
            }
            m_text.append(run, static_cast<size_t>(m_p - run));
            if (c == '"') {
                ++m_p;
                return;
            }
            if (c == '\\') {
                readEscape();
                run = m_p;
                continue;
            }
            fail(m_p, "a control character must be escaped in a string");
        }
    }

    const char* const m_begin;
    const char* m_p;
    const char* const m_end;
    Handler& m_handler;
    int m_depth = 0;
    std::array<Container, kMaxNestingDepth> m_stack{};
    std::string m_text;
};

}  // namespace detail

template <typename Handler>
std::optional<SyntaxError> readEvents(std::string_view text, Handler& handler) {
    return detail::EventReader<Handler>(text, handler).run();
}

}  // namespace orvu::json
