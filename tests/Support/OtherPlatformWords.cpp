#include "Support/OtherPlatformWords.h"

#include <array>

namespace orvu::test {

namespace {

constexpr std::array<const char*, 17> kWords = {
    "Siri",
    "Spotlight",
    "Screen Time",
    "iCloud",
    "Dock",
    "Mac",
    "Macs",
    "macOS",
    "Keychain",
    "System Settings",
    "System Preferences",
    "menu bar",
    "SwiftUI",
    "AppKit",
    "Instruments",
    "Finder",
    "Apple Intelligence",
};

bool isWordCharacter(const QString& text, qsizetype at) {
    return at >= 0 && at < text.size() && text.at(at).isLetterOrNumber();
}

// A product's name is matched as it is written ("Finder", not the Danish verb
// "finder"); a part's name in lower case ("menu bar") in any case.
bool containsWord(const QString& text, const QString& word) {
    const Qt::CaseSensitivity cs = word.at(0).isUpper() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype at = text.indexOf(word, 0, cs); at >= 0; at = text.indexOf(word, at + 1, cs))
        if (!isWordCharacter(text, at - 1) && !isWordCharacter(text, at + word.size())) return true;
    return false;
}

}  // namespace

QStringList otherPlatformWordsIn(const QString& text) {
    QStringList found;
    for (const char* word : kWords)
        if (containsWord(text, QString::fromLatin1(word))) found.append(QString::fromLatin1(word));
    return found;
}

}  // namespace orvu::test
