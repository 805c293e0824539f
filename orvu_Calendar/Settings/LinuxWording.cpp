#include "orvu_Calendar/Settings/LinuxWording.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <array>

namespace orvu {

namespace {

constexpr const char* kContext = "LinuxWording";

constexpr std::array<LinuxWording::Term, 16> kTerms = {{
    {"this Mac", QT_TRANSLATE_NOOP("LinuxWording", "this computer")},
    {"Mac", QT_TRANSLATE_NOOP("LinuxWording", "computer")},
    {"macOS Keychain", QT_TRANSLATE_NOOP("LinuxWording", "keyring")},
    {"iCloud", QT_TRANSLATE_NOOP("LinuxWording", "keyring")},
    {"System Settings", QT_TRANSLATE_NOOP("LinuxWording", "your desktop's settings")},
    {"menu bar", QT_TRANSLATE_NOOP("LinuxWording", "tray")},
    {"Dock", QT_TRANSLATE_NOOP("LinuxWording", "app icon")},
    {"SwiftUI", QT_TRANSLATE_NOOP("LinuxWording", "Standard")},
    {"AppKit", QT_TRANSLATE_NOOP("LinuxWording", "Experimental")},
    {"Instruments", QT_TRANSLATE_NOOP("LinuxWording", "perf")},
    {"macOS", QT_TRANSLATE_NOOP("LinuxWording", "Linux")},
    {"Siri", QT_TRANSLATE_NOOP("LinuxWording", "automation")},
    {"Spotlight", QT_TRANSLATE_NOOP("LinuxWording", "desktop search")},
    {"Screen Time", QT_TRANSLATE_NOOP("LinuxWording", "focus report")},
    {"Keychain", QT_TRANSLATE_NOOP("LinuxWording", "keyring")},
    {"Apple Intelligence", QT_TRANSLATE_NOOP("LinuxWording", "language model")},
}};

bool isWordCharacter(const QString& text, qsizetype at) {
    return at >= 0 && at < text.size() && text.at(at).isLetterOrNumber();
}

bool containsWord(const QString& text, const QString& term) {
    for (qsizetype at = text.indexOf(term, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(term, at + 1, Qt::CaseInsensitive))
        if (!isWordCharacter(text, at - 1) && !isWordCharacter(text, at + term.size())) return true;
    return false;
}

QString word(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

}  // namespace

std::span<const LinuxWording::Term> LinuxWording::terms() {
    return kTerms;
}

QString LinuxWording::thisComputer() {
    return word(kTerms[0].here);
}

QString LinuxWording::keyring() {
    return word(kTerms[2].here);
}

QString LinuxWording::desktopSettings() {
    return word(kTerms[4].here);
}

QString LinuxWording::tray() {
    return word(kTerms[5].here);
}

QString LinuxWording::appIcon() {
    return word(kTerms[6].here);
}

QString LinuxWording::standardRenderer() {
    return word(kTerms[7].here);
}

QString LinuxWording::experimentalRenderer() {
    return word(kTerms[8].here);
}

QString LinuxWording::profiler() {
    return word(kTerms[9].here);
}

QString LinuxWording::settingsSyncSection() {
    return word(QT_TRANSLATE_NOOP("LinuxWording", "Settings Sync"));
}

QString LinuxWording::settingsSyncSwitch() {
    return word(QT_TRANSLATE_NOOP("LinuxWording", "Sync settings through the synced folder"));
}

QString LinuxWording::syncedFolderUnavailable() {
    return word(QT_TRANSLATE_NOOP("LinuxWording", "Synced folder unavailable"));
}

QStringList LinuxWording::otherPlatformTermsIn(const QString& text) {
    QStringList found;
    for (const Term& term : kTerms)
        if (containsWord(text, QString::fromLatin1(term.other)))
            found.append(QString::fromLatin1(term.other));
    return found;
}

}  // namespace orvu
