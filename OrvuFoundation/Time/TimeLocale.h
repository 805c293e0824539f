#pragma once

#include <QtCore/QString>

namespace orvu {

// The locale the user asked dates, clock times and weeks to follow: the
// first of LC_ALL, LC_TIME and LANG that is set, without its encoding and
// modifier ("en_GB.UTF-8" reads "en_GB"); empty when none is. Read afresh on
// every call, from any thread. currentLocaleIdentifier() takes it, so the
// ICU formats, the first weekday of the current calendar and the clock
// preference's "system" form all follow one locale.
QString systemTimeLocaleName();

}  // namespace orvu
