/*
 * Turns English source texts into the finished wording of the intents. The untranslated template
 * is the lookup key, so translation comes first and the arguments go into the translated text,
 * which may place them in another order.
 */
#include "OrvuIntents/Snippets/IntentDialog.h"

#include <algorithm>
#include <climits>

#include "OrvuFoundation/Text/Localization.h"

namespace orvu {

namespace {

// Placeholders are a single digit: "%10" reads as argument 1 followed by "0". A number without an
// argument stays as written, so "%1 and %2" with just "A" gives "A and %2".
QString withArguments(const QString& text, const QStringList& arguments) {
    if (arguments.isEmpty()) return text;
    // One pass over the translated text, so an inserted value that itself
    // holds "%2" is never replaced again.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1].isDigit()) {
            const qsizetype number = text[i + 1].digitValue();
            if (number >= 1 && number <= arguments.size()) {
                out += arguments[number - 1];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace

QString intentText(const char* english, const QStringList& arguments) {
    return withArguments(localized("OrvuIntents", QString::fromUtf8(english)), arguments);
}

QString intentCount(const char* english, qint64 count, const QStringList& arguments) {
    // localizedCount takes an int, so a larger count is pinned to the int range instead of
    // wrapping to a wrong number.
    const int shown = int(std::clamp<qint64>(count, INT_MIN, INT_MAX));
    return withArguments(localizedCount("OrvuIntents", QString::fromUtf8(english), shown), arguments);
}

IntentDialog snippetDialog(const char* english, const QStringList& arguments) {
    return IntentDialog{intentText(english, arguments), QString()};
}

IntentDialog snippetDialog(const char* full, const char* supporting) {
    return IntentDialog{intentText(full), intentText(supporting)};
}

}  // namespace orvu
