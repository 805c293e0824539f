#pragma once

#include <QtCore/QString>
#include <vector>

namespace orvu::test {

// Whether a typed word finds an event by its title. The app's own search
// and the desktop's search run this one table, so the two fold alike.
struct SearchFoldingCase {
    const char* what;
    QString title;
    QString query;
    bool found;
};

inline const std::vector<SearchFoldingCase>& searchFoldingCases() {
    static const std::vector<SearchFoldingCase> cases = {
        {"a sharp s typed as ss", u"Zürich Straße"_qs, "strasse", true},
        {"a capital sharp s typed as ss", u"STRAẞE 5"_qs, "strasse", true},
        {"ss typed as a sharp s", "Hauptstrasse 5", u"straße"_qs, true},
        {"marks dropped", u"Zürich Straße"_qs, "zurich", true},
        {"ł, which has no mark to drop", u"Łódź office"_qs, "LODZ", true},
        {"a ligature typed as its letters", u"Oﬃce hours"_qs, "office", true},
        {"æ is a letter of its own", u"Ærø ferry"_qs, "aero", false},
        {"full-width letters keep their width", u"ＡＢＣ review"_qs, "abc", false},
    };
    return cases;
}

}  // namespace orvu::test
