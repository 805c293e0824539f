#pragma once

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <vector>

namespace orvu {

class UserDefaults;

// The interface language: the one the General pane lists and stores as
// "AppleLanguages"' first code, as every program of Orvu's (orvu, orvu-cli,
// orvu-widgets) applies it at launch. A stored code is taken only when it
// is one the pane offers over the tables found (offeredLanguages(),
// "System" aside); anything else follows the desktop's language. Only codes
// of the fixed list ever name a table, so stored text never reaches a path.
//
//   InterfaceLanguage::apply(*UserDefaults::standard(), InterfaceLanguage::translationsDirectory());
//
// Main thread, once, after the application object exists and before any
// window is made or any text is written.
class InterfaceLanguage {
public:
    // The interface's table of a language: "orvu_<locale>.qm".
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
    // The languages with tables in `directory`, as the pane stores them
    // ("pt-BR", "zh-Hans"), sorted: those with a table that opens and whose
    // coverage() is at least kOfferedCoverage. English, whose table holds
    // only its plural forms, is never among them.
    static QStringList tableCodes(const QString& directory);

    // One language of the list: its stored code ("" follows the desktop)
    // and its label, written as its speakers write it and shown so in every
    // language.
    struct Option {
        QString code;
        QString label;
        bool operator==(const Option&) const = default;
    };
    // The pane's fixed list, in its order: "System", "English", then the
    // translated languages from "ar" to "zh-Hant".
    static const std::vector<Option>& listedLanguages();
    // The listed languages offered over `directory`: "System", "English" and
    // each listed language among tableCodes(), in the list's order.
    static std::vector<Option> offeredLanguages(const QString& directory);
    // The offered option whose code equals `code` exactly (case-sensitive).
    static std::optional<Option> offeredLanguage(const QString& code, const QString& directory);

    // The code chosen in the pane, when `directory` offers it; none to
    // follow the desktop.
    static std::optional<QString> chosenCode(const UserDefaults& defaults, const QString& directory);
    // The locale of one of the pane's codes ("pt-BR", "zh-Hans").
    static QLocale locale(const QString& code);

    struct Applied {
        QLocale locale;
        bool chosen = false;  // a language of the pane, not the desktop's
        bool table = false;   // its texts are translated (or English)
    };
    // Installs the English table (its singular and plural forms, which every
    // other language falls back on), then the table of the chosen language
    // from `directory`, else the desktop's; a missing table leaves English.
    // For a chosen language the default locale of Qt and ICU becomes it, so
    // dates, numbers and the layout direction follow it.
    static Applied apply(const UserDefaults& defaults, const QString& directory);
};

}  // namespace orvu
