#pragma once

#include <unicode/unistr.h>

#include <QtCore/QString>

namespace orvu {

// QString and ICU both hold UTF-16, so text crosses between them as is.
inline icu::UnicodeString toIcu(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.constData()),
                              static_cast<int32_t>(text.size()));
}

inline QString fromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

}  // namespace orvu
