#pragma once

#include <QtCore/QLoggingCategory>
#include <QtCore/QString>

namespace orvu::log {

// The category "app.quillet.orvu.<name>" (or "<subsystem>.<name>" when a
// subsystem is given, such as "com.kestroan.orvu"), created once and kept for
// the life of the process, so the same name always gives the same object.
// Thread-safe. Use with qCInfo(orvu::log::category("CalendarSync")) << ...;
const QLoggingCategory& category(const char* name, const char* subsystem = "app.quillet.orvu");

// A private argument: the value itself when showsPrivateValues(), "<private>" otherwise.
QString privateValue(const QString& value);
// A stable, non-reversible stand-in for a private text: the first 8 hex
// digits of its UTF-8 SHA-256, or "empty" for the empty text.
QString maskedHash(const QString& value);
// A title for logs: never the text, only "title#<8 hex digits of SHA-256>" (and
// "title#empty" for an empty title), stable across runs.
QString maskedTitle(const QString& title);

// True in debug builds, false otherwise; tests flip it to check both forms.
bool showsPrivateValues();
void setShowsPrivateValuesForTesting(bool show);

}  // namespace orvu::log
