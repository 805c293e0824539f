#pragma once

#include <QtCore/QString>

namespace orvu {

class UserDefaults;

// The launch step of the interface language: the language chosen in the
// General pane (InterfaceLanguage), its translation tables and the default
// locale, applied once, right after the application object exists.
class InterfaceLanguageStep {
public:
    static void run(const UserDefaults& defaults);
};

}  // namespace orvu
