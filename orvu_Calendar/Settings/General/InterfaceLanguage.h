#pragma once

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <optional>

namespace orvu {

class UserDefaults;

// The interface language the General pane chose, as the start-up applies
// it: "AppleLanguages"' first code, read once at launch and only when it is
// one of the pane's own codes (GeneralSettingsModel::languageOptions(), "System"
// aside); anything else follows the desktop's language. Only those fixed
// codes ever name a translation table, so stored text never reaches a path.
//
//   InterfaceLanguage::apply(*defaults, InterfaceLanguage::installedDirectory());
//
// Main thread, once, after the application object exists and before any
// window is made.
class InterfaceLanguage {
public:
    // The application's own table: "orvu_<locale>.qm".
    static constexpr const char* kTableName = "orvu";

    // The code chosen in the pane; none to follow the desktop.
    static std::optional<QString> chosenCode(const UserDefaults& defaults);
    // The locale of one of the pane's codes ("pt-BR", "zh-Hans").
    static QLocale locale(const QString& code);

    struct Applied {
        QLocale locale;
        bool chosen = false;  // a language of the pane, not the desktop's
        bool appTable = false;
        bool coreTable = false;
    };
    // Installs the application's table and the core module's
    // (OrvuCoreResources) from `directory` for the chosen language, else for
    // the desktop's; a missing table leaves English. For a chosen language
    // the default locale of Qt and ICU becomes it.
    static Applied apply(const UserDefaults& defaults, const QString& directory);
};

}  // namespace orvu
