#pragma once

#include <QtCore/QString>

namespace orvu {

// The number of user-perceived characters (grapheme clusters) of a text, the
// unit in which preference limits count length.
qsizetype characterCount(const QString& text);

}  // namespace orvu
