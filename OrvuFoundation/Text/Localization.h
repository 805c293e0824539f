#pragma once

#include <QtCore/QString>

namespace orvu {

// Looks up the user-facing text whose English form is `english` in the
// translation tables of `context` (the module, such as "OrvuCore"). A missing
// table or entry falls back to the English text, never to an empty string.
QString localized(const char* context, const QString& english);

}  // namespace orvu
