// The date detector a case file's "detector" names: "icu" (the default) is the
// build's own detector with the case's locale, "none" reads without one (the
// keyword and offset forms only).

#include "QuickAddCases/QuickAddCase.h"
#include "orvu_Calendar/QuickAdd/DateDetector/DateDetector.h"
#include "orvu_Calendar/QuickAdd/DateDetector/IcuDateDetector.h"

namespace orvu {

std::unique_ptr<DateDetector> makeCaseDetector(const QString& kind, const QString& locale) {
    if (kind == QLatin1String("none")) return nullptr;
    return std::make_unique<IcuDateDetector>(locale.isEmpty() ? QStringLiteral("en_US") : locale);
}

}  // namespace orvu
