/*
 * Reads a day index back out of a chip's element id, refusing loose spellings before the number is
 * converted.
 */
#include "orvu_Calendar/Grids/WeekDayHeader.h"

namespace orvu {

std::optional<qsizetype> WeekDayHeader::chipIndex(const QString& elementID, qsizetype dayCount) {
    static const QString prefix = QStringLiteral("chip-");
    if (!elementID.startsWith(prefix)) return std::nullopt;
    const QStringView number = QStringView(elementID).mid(prefix.size());
    const qsizetype digitsFrom =
        !number.isEmpty() && (number.front() == u'+' || number.front() == u'-') ? 1 : 0;
    // A bare "chip-" or a lone sign has no digits to read; "chip--1" gets past this test but fails
    // the range check below.
    if (number.size() == digitsFrom) return std::nullopt;
    for (qsizetype i = digitsFrom; i < number.size(); ++i)
        if (number[i] < u'0' || number[i] > u'9') return std::nullopt;
    bool ok = false;
    const qlonglong index = number.toLongLong(&ok, 10);
    if (!ok || index < 0 || index >= dayCount) return std::nullopt;
    return static_cast<qsizetype>(index);
}

}  // namespace orvu
