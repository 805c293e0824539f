#pragma once

#include <QtCore/QLoggingCategory>
#include <QtCore/QString>

namespace orvu::log {

// The category "app.quillet.orvu.<name>" (or "<subsystem>.<name>" when a
// subsystem is given), created once and kept for the life of the process.
// Thread-safe. Use with qCInfo(orvu::log::category("CalendarSync")) << ...;
const QLoggingCategory& category(const char* name, const char* subsystem = "app.quillet.orvu");

// A private argument: the value itself in debug builds, "<private>" otherwise.
QString privateValue(const QString& value);
// A title for logs: never the text, only "title#<8 hex digits of SHA-256>" (and
// "title#empty" for an empty title), stable across runs.
QString maskedTitle(const QString& title);

// Debug builds may show private values; tests flip it to check both forms.
bool showsPrivateValues();
void setShowsPrivateValuesForTesting(bool show);

}  // namespace orvu::log
