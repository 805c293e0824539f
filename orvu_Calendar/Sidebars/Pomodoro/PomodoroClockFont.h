#pragma once

#include <QtCore/QString>
#include <QtGui/QFont>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

#include "OrvuUI/Typography/AppTypography.h"

namespace orvu {

// The fonts the timer panel's clock views draw with, built once per key:
// the typography's family at the size times its text scale (rounded, halves
// away from zero), a weight, and for the system family the rounded design
// when asked for. Digits of these fonts are meant to sit in cells of one
// width; Qt 6.4 cannot ask a font for tabular figures, so the views lay
// digits out with TabularDigitText.
//
// A family with a font of its own whose font cannot be found (the font
// lookup finds none, or Qt substitutes another family) gets the system font
// of that size, which is handed out but not cached, so a later call, after
// the font was installed, finds it. Families without a font of their own
// (system and the three designs) are always cached.
//
// GUI thread only (asserted): the cache has no lock. Never emptied; the keys
// are few.
//
//   const QFont font = PomodoroClockFont::shared().font(theme.typography, true, 28, QFont::DemiBold);
class PomodoroClockFont {
public:
    struct Key {
        QString family;  // AppFontFamilies::rawValue
        int pixelSize = 0;
        int weight = 0;
        bool rounded = false;

        bool operator==(const Key&) const = default;
        bool operator<(const Key& other) const {
            return std::tie(family, pixelSize, weight, rounded) <
                   std::tie(other.family, other.pixelSize, other.weight, other.rounded);
        }
    };

    struct Environment {
        // The family name of a family's own font, or none when it has none or
        // it is missing.
        std::function<std::optional<QString>(AppFontFamily)> resolvedFontName =
            &AppFontFamilies::resolvedFontName;
    };

    PomodoroClockFont();
    explicit PomodoroClockFont(Environment environment);
    PomodoroClockFont(const PomodoroClockFont&) = delete;
    PomodoroClockFont& operator=(const PomodoroClockFont&) = delete;

    // The application's cache (the default font lookup). GUI thread only.
    static PomodoroClockFont& shared();

    // `rounded` asks for the rounded design; only the system family has one.
    QFont font(const AppTypography& typography, bool rounded, double size, QFont::Weight weight);

    static Key keyOf(const AppTypography& typography, bool rounded, double size, QFont::Weight weight);
    bool contains(const Key& key) const { return m_fonts.count(key) > 0; }
    std::size_t cachedCount() const { return m_fonts.size(); }

private:
    QFont build(const AppTypography& typography, bool rounded, int pixelSize, QFont::Weight weight,
                bool& found) const;

    Environment m_environment;
    std::map<Key, QFont> m_fonts;
};

}  // namespace orvu
