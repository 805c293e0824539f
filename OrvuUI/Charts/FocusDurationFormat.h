#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace orvu {

// The short text of a focus duration, as printed beside a bar or in a widget:
// hours and minutes in the locale's narrow unit words ("1h 30m", "25h",
// "45m" in en_US). Pure; callable from any thread.
class FocusDurationFormat {
public:
    FocusDurationFormat() = delete;

    // Negative seconds count as 0. Left-over seconds round to the nearest
    // whole minute (a half minute to the even one) and 60 minutes carry into
    // an hour; hours grow without bound (90,000 seconds are 25 hours, not a
    // day). Zero units are left out, and a duration of no whole minute gives
    // the zero-minute text ("0m"), so the text is never empty. An empty
    // locale means the current one.
    static QString shortText(qint64 seconds, const QString& locale = QString());
};

}  // namespace orvu
