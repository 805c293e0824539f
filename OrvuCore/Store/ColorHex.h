#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <optional>

namespace orvu {

// The value of one hexadecimal digit of either case; -1 for any other character.
int hexDigitValue(QChar c);

// A colour from hexadecimal text such as "#33b679": characters that are not
// Unicode letters, marks or digits are trimmed from both ends, the rest must
// be exactly six user-perceived characters, and a hexadecimal number (an
// optional "0x" prefix, digits of either case) is read from its start.
// Bits 16-23 give red, 8-15 green, 0-7 blue; sRGB, opacity 1.
// nullopt when no digit can be read or the length is not six.
std::optional<QColor> colorFromHex(const QString& text);

// The standard blue shown for a calendar whose colour text does not parse.
QColor standardBlue();

}  // namespace orvu
