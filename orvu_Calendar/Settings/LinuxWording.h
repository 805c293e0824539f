#pragma once

#include <QtCore/QString>
#include <span>

namespace orvu {

// The words Orvu's texts use for the parts of this desktop, in the one
// translation context "LinuxWording": the machine is "this computer",
// secrets and synced settings live in the keyring, the desktop has its own
// settings, Orvu's status item sits in the tray, its launcher entry is the app
// icon, the grid renderers are "Standard" and "Experimental", the profiler is
// perf, and what asks Orvu from outside (the bus, the command line) is
// automation. The settings panes take their words from here; texts of lower layers
// (the editor, the shared rows, the run-time services) use the same words,
// and no text shown names another platform's parts (terms() lists them).
class LinuxWording {
public:
    // A part as another platform names it and the word used here.
    struct Term {
        const char* other;
        const char* here;
    };

    static std::span<const Term> terms();

    static QString thisComputer();          // "this computer"
    static QString keyring();               // "keyring"
    static QString desktopSettings();       // "your desktop's settings"
    static QString tray();                  // "tray"
    static QString appIcon();               // "app icon"
    static QString standardRenderer();      // "Standard"
    static QString experimentalRenderer();  // "Experimental"
    static QString profiler();              // "perf"
    // The settings-sync rows: their section, switch and statuses.
    static QString settingsSyncSection();      // "Settings Sync"
    static QString settingsSyncSwitch();       // "Sync settings through the synced folder"
    static QString syncedFolderUnavailable();  // "Synced folder unavailable"

    // The other platform's terms found in `text` (whole words, any case).
    static QStringList otherPlatformTermsIn(const QString& text);
};

}  // namespace orvu
