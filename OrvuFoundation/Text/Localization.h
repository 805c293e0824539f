#pragma once

#include <QtCore/QString>

namespace orvu {

// Looks up the user-facing text whose English form is `english` in the
// translation tables of `context` (the module, such as "OrvuCore"). A missing
// table or entry falls back to the English text, never to an empty string.
QString localized(const char* context, const QString& english);
// The same for a text about `count` things, written with "%n" for the count
// ("%n blocks"): the tables pick the singular or plural form the language
// uses for that count (the English one holds "%n block" for one), and "%n"
// becomes the count. Without a table the English text keeps its plural form.
// A negative count reads the form of its size, with its minus sign.
QString localizedCount(const char* context, const QString& english, int count);

}  // namespace orvu
