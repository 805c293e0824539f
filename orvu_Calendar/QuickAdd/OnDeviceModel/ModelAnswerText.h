#pragma once

#include <QtCore/QString>
#include <QtCore/QStringView>

namespace orvu::model_answer {

// Small text tests the model helpers check answers with. Pure; any thread.

// Whether any code point is a letter (any script).
bool containsLetter(const QString& text);
// `text` without the characters of `characters` at both ends.
QString trimmedOf(const QString& text, QStringView characters);

}  // namespace orvu::model_answer
