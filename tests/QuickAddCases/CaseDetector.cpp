// The date detector a case file's "detector" names. Until the build has a
// detector of its own, "icu" reads with none: the keyword and offset forms only.

#include "QuickAddCases/QuickAddCase.h"
#include "orvu_Calendar/QuickAdd/DateDetector/DateDetector.h"

namespace orvu {

std::unique_ptr<DateDetector> makeCaseDetector(const QString& kind, const QString& locale) {
    Q_UNUSED(locale);
    if (kind == QLatin1String("none")) return nullptr;
    return std::make_unique<NullDateDetector>();
}

}  // namespace orvu
