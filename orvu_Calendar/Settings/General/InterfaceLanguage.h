#pragma once

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace orvu {

class UserDefaults;

// The interface language the General pane chose, as the start-up applies
// it: "AppleLanguages"' first code, read once at launch and only when it is
// one of the pane's own codes (GeneralSettingsModel::languageOptions(), "System"
// aside); anything else follows the desktop's language. Only codes made from
// the names of the tables found in the translations folder ever name a
// table, so stored text never reaches a path.
//
//   InterfaceLanguage::apply(*defaults, InterfaceLanguage::translationsDirectory());
//
// Main thread, once, after the application object exists and before any
// window is made.
class InterfaceLanguage {
public:
    // The application's own table: "orvu_<locale>.qm".
    static constexpr const char* kTableName = "orvu";

    // Where the translation tables are: "translations" beside the program
    // (a build tree), else "../share/orvu/translations" from it (an install).
    static QString translationsDirectory();
    // The measure of the tables' coverage beside them, made by the build.
    static constexpr const char* kCoverageFileName = "orvu_coverage.tsv";
    // The share of the interface's messages a language's tables must
    // translate for the language to be offered. Below it whole panes would
    // read English beside the chosen language; above it an occasional
    // untranslated text falls back to English.
    static constexpr double kOfferedCoverage = 0.9;

    // The share of the interface's messages that the tables of `code`
    // ("pt-BR") in `directory` translate, as the build measured it (0 to
    // 1); none when the measure has no line for it or cannot be read.
    static std::optional<double> coverage(const QString& code, const QString& directory);
    // The languages offered in `directory`, as the pane stores them
    // ("pt-BR", "zh-Hans"), sorted: those with a table of the application's
    // that opens and whose coverage() is at least kOfferedCoverage. English,
    // whose table holds only its plural forms, is never among them.
    static QStringList tableCodes(const QString& directory);

    // The code chosen in the pane, when `directory` has its table; none to
    // follow the desktop.
    static std::optional<QString> chosenCode(const UserDefaults& defaults, const QString& directory);
    // The locale of one of the pane's codes ("pt-BR", "zh-Hans").
    static QLocale locale(const QString& code);

    struct Applied {
        QLocale locale;
        bool chosen = false;  // a language of the pane, not the desktop's
        bool appTable = false;
        bool coreTable = false;
    };
    // Installs the application's English table (its singular and plural
    // forms, which every other language falls back on), then the
    // application's table and the core module's (OrvuCoreResources) from
    // `directory` for the chosen language, else for the desktop's; a missing
    // table leaves English. For a chosen language the default locale of Qt
    // and ICU becomes it.
    static Applied apply(const UserDefaults& defaults, const QString& directory);
};

}  // namespace orvu
