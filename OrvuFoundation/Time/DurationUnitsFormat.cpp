#include "OrvuFoundation/Time/DurationUnitsFormat.h"

#include <unicode/fieldpos.h>
#include <unicode/locid.h>
#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <mutex>

#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

namespace {

UMeasureFormatWidth icuWidth(DurationUnitsFormat::Width width) {
    switch (width) {
        case DurationUnitsFormat::Width::Wide:
            return UMEASFMT_WIDTH_WIDE;
        case DurationUnitsFormat::Width::Short:
            return UMEASFMT_WIDTH_SHORT;
        case DurationUnitsFormat::Width::Narrow:
            break;
    }
    return UMEASFMT_WIDTH_NARROW;
}

icu::MeasureUnit icuUnit(DurationUnitsFormat::Unit unit) {
    switch (unit) {
        case DurationUnitsFormat::Unit::Hour:
            return icu::MeasureUnit::getHour();
        case DurationUnitsFormat::Unit::Minute:
            return icu::MeasureUnit::getMinute();
        case DurationUnitsFormat::Unit::Day:
            return icu::MeasureUnit::getDay();
        case DurationUnitsFormat::Unit::Second:
            break;
    }
    return icu::MeasureUnit::getSecond();
}

// Measure formats are costly to build; one per locale and width, kept for the
// process, and used under the same lock.
std::mutex& formatsMutex() {
    static std::mutex mutex;
    return mutex;
}

icu::MeasureFormat* formatFor(const QString& locale, DurationUnitsFormat::Width width) {
    static std::map<std::pair<QString, int>, std::unique_ptr<icu::MeasureFormat>> formats;
    auto& slot = formats[{locale, static_cast<int>(width)}];
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        auto format = std::make_unique<icu::MeasureFormat>(icu::Locale(locale.toUtf8().constData()),
                                                           icuWidth(width), status);
        if (U_FAILURE(status)) return nullptr;
        slot = std::move(format);
    }
    return slot.get();
}

}  // namespace

QString DurationUnitsFormat::format(const std::vector<Part>& parts, Width width, const QString& locale) {
    if (parts.empty()) return {};
    const QString localeID = locale.isEmpty() ? currentLocaleIdentifier() : locale;

    std::vector<icu::Measure> measures;
    measures.reserve(parts.size());
    for (const Part& part : parts) {
        UErrorCode status = U_ZERO_ERROR;
        measures.emplace_back(icu::Formattable(static_cast<int64_t>(part.count)), icuUnit(part.unit).clone(),
                              status);
        if (U_FAILURE(status)) return {};
    }

    std::lock_guard lock(formatsMutex());
    icu::MeasureFormat* measureFormat = formatFor(localeID, width);
    if (!measureFormat) return {};
    icu::UnicodeString text;
    icu::FieldPosition position(icu::FieldPosition::DONT_CARE);
    UErrorCode status = U_ZERO_ERROR;
    measureFormat->formatMeasures(measures.data(), static_cast<int32_t>(measures.size()), text, position,
                                  status);
    if (U_FAILURE(status)) return {};
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

std::vector<DurationUnitsFormat::Part> DurationUnitsFormat::hoursAndMinutes(qint64 minutes) {
    std::vector<Part> parts;
    if (minutes / 60 > 0) parts.push_back({Unit::Hour, minutes / 60});
    if (minutes % 60 > 0) parts.push_back({Unit::Minute, minutes % 60});
    return parts;
}

}  // namespace orvu
