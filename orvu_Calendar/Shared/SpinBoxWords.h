#pragma once

#include <QtCore/QString>
#include <functional>

class QSpinBox;

namespace orvu {

// The words around a spin box's number, taken from one whole message for
// its value ("%n occurrences" for 3 reads "3 occurrences"; "%1 min" for 25
// reads "25 min"): whatever stands before the number becomes the prefix and
// whatever follows it the suffix, again each time the value changes, so a
// language puts its words where it needs them and in the form its grammar
// gives that number. A text without the number shows whole after it.
// `text` is the message for a value. Main thread.
//
//   showWordsAround(*box, [](int n) { return tr("%n occurrences", nullptr, n); });
void showWordsAround(QSpinBox& box, std::function<QString(int)> text);
// Sets the value of `box` without its signals, and its words for it.
void setValueQuietly(QSpinBox& box, int value);

}  // namespace orvu
