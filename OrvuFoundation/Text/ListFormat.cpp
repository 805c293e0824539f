#include "OrvuFoundation/Text/ListFormat.h"

#include <unicode/listformatter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <vector>

#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu::text {

QString formatList(const QStringList& items, const QString& locale) {
    if (items.isEmpty()) return QString();
    if (items.size() == 1) return items.first();
    const QString resolved = locale.isEmpty() ? currentLocaleIdentifier() : locale;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::ListFormatter> formatter(
        icu::ListFormatter::createInstance(icu::Locale(resolved.toUtf8().constData()), status));
    if (U_FAILURE(status) || !formatter) return items.join(QStringLiteral(", "));
    std::vector<icu::UnicodeString> parts;
    parts.reserve(items.size());
    for (const QString& item : items)
        parts.emplace_back(reinterpret_cast<const char16_t*>(item.constData()),
                           static_cast<int32_t>(item.size()));
    icu::UnicodeString result;
    formatter->format(parts.data(), static_cast<int32_t>(parts.size()), result, status);
    if (U_FAILURE(status)) return items.join(QStringLiteral(", "));
    return QString(reinterpret_cast<const QChar*>(result.getBuffer()), result.length());
}

}  // namespace orvu::text
