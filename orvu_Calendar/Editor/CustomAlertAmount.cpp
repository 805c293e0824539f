#include "orvu_Calendar/Editor/CustomAlertAmount.h"

#include <charconv>

namespace orvu {

std::optional<qint64> CustomAlertAmount::count(const QString& text) {
    // Only ASCII can read, so anything else fails before the conversion.
    QByteArray ascii;
    ascii.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() > 0x7F) return std::nullopt;
        ascii.append(static_cast<char>(c.unicode()));
    }
    const char* begin = ascii.constData();
    const char* end = begin + ascii.size();
    // from_chars takes a "-" but no "+"; a "+" must still be followed by a digit.
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin == end || *begin < '0' || *begin > '9') return std::nullopt;
    }
    if (begin == end) return std::nullopt;
    qint64 value = 0;
    const auto [last, error] = std::from_chars(begin, end, value, 10);
    if (error != std::errc() || last != end) return std::nullopt;
    return value;
}

std::optional<qint64> CustomAlertAmount::minutes(const QString& text, ReminderIntervalUnit unit) {
    const std::optional<qint64> amount = count(text);
    if (!amount) return std::nullopt;
    return unit.minutesFor(*amount);
}

}  // namespace orvu
