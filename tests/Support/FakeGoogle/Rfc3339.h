#pragma once

#include <cstdint>
#include <optional>
#include <string>

// RFC 3339 date-times as the fake Google reads and writes them, apart from
// the program's own date code so the fake stays an independent judge.
namespace orvu::test::rfc3339 {

struct CivilDate {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

// An RFC 3339 date-time: the instant in milliseconds since 1970 and the date
// as written (before its offset is applied).
struct Timestamp {
    std::int64_t epochMs;
    CivilDate writtenDate;
};

// Reads "YYYY-MM-DDTHH:MM:SS[.fraction](Z|+HH:MM|-HH:MM)" (RFC 3339 section
// 5.6; "t" and "z" in either case). Anything else gives nothing.
std::optional<Timestamp> parseRfc3339(const std::string& text);

// Google's own form of an instant: "2025-03-04T09:15:00.000Z".
std::string formatInstant(std::int64_t epochMs);

// Midnight UTC of the date written in `timestamp`, in milliseconds since 1970.
std::int64_t midnightOfWrittenDate(const Timestamp& timestamp);

}  // namespace orvu::test::rfc3339
