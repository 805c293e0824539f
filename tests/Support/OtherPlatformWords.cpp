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

bool containsWord(const QString& text, const QString& word) {
    for (qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(word, at + 1, Qt::CaseInsensitive))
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
