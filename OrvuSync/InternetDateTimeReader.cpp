#include "OrvuSync/InternetDateTimeReader.h"

namespace orvu {

namespace {

// "yyyy-MM-ddTHH:mm:ss" is 19 characters; a fraction starts right after it.
constexpr qsizetype kFractionPosition = 19;

bool hasFractionalSeconds(const QString& text) {
    return text.size() > kFractionPosition && text.at(kFractionPosition) == u'.';
}

}  // namespace

std::optional<Date> InternetDateTimeReader::read(const QString& text) const {
    const bool wantsFraction = m_fractionalSeconds == FractionalSeconds::required;
    if (hasFractionalSeconds(text) != wantsFraction) return std::nullopt;
    return Date::fromIso8601(text);
}

}  // namespace orvu
