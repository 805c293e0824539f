#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace orvu {

// The e-mail addresses written in a text, bare ("dara@example.com") or as a
// "mailto:" link, in the order they occur, repeats kept and each as written
// (letter case unchanged). An address is a local part of letters, digits and
// ". _ % + - '" , an "@", and a domain of at least two labels whose last is
// two or more letters. One pass over the text.
QStringList scanEmailAddresses(const QString& text);

}  // namespace orvu
