#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace orvu::test {

// The names of another desktop's products, services and parts that no text
// Orvu shows may use (Siri, Spotlight, Screen Time, iCloud, the Dock, a Mac,
// macOS, its keychain and settings, its menu bar, its toolkits, profiler and
// language model) found in `text`: whole words, in any case, in the order of
// the list.
QStringList otherPlatformWordsIn(const QString& text);

}  // namespace orvu::test
