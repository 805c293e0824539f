#pragma once

#include "OrvuPersistence/Value.h"

#include <QtCore/QStringView>

namespace orvu::persistence {

// The "localized standard" order of names: letter case ignored, runs of
// decimal digits compared by their number, ties broken by code point. A total
// order; the same function backs the ORVU_STANDARD collation of SQL queries.
int compareLocalizedStandard(QStringView a, QStringView b);

// Code-point order (the order of SQLite's BINARY collation on UTF-8 text).
int compareCodePoints(QStringView a, QStringView b);

// Orders two stored values as SQLite does: absent first, then numbers (flags,
// integers, doubles and instants compared numerically), then text, then bytes.
// `standardText` selects compareLocalizedStandard for two texts.
int compareValues(const Value& a, const Value& b, bool standardText = false);

}  // namespace orvu::persistence
