#pragma once

#include <QtCore/QString>

namespace orvu {

class UserDefaults;

// The launch step of the interface language: the language chosen in the
// General pane (InterfaceLanguage), its translation tables and the default
// locale, applied once, right after the application object exists, and
// the layout direction they read in (right to left for Arabic), which
// mirrors every window.
class InterfaceLanguageStep {
public:
    // Over the tables beside the program (InterfaceLanguage::translationsDirectory()).
    static void run(const UserDefaults& defaults);
    // Over the tables in `directory`.
    static void run(const UserDefaults& defaults, const QString& directory);
};

}  // namespace orvu
