#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <array>
#include <optional>

namespace orvu {

// Google Calendar's event colour identifiers ("1" to "11") and the program's
// palette for them; `calendar` (raw value "") is an event without a colour of
// its own, which shows its calendar's colour. Compared by raw value.
class GoogleEventColor {
public:
    enum Case {
        calendar,
        lavender,
        sage,
        grape,
        flamingo,
        banana,
        tangerine,
        peacock,
        graphite,
        blueberry,
        basil,
        tomato
    };

    constexpr GoogleEventColor(Case value) : m_case(value) {}  // NOLINT(google-explicit-constructor)

    static const std::array<GoogleEventColor, 12>& allCases();
    // The case whose raw value equals the text exactly.
    static std::optional<GoogleEventColor> fromRawValue(const QString& rawValue);
    // An absent or unknown identifier gives `calendar`.
    static GoogleEventColor from(const std::optional<QString>& colorID);
    // The event colour's hex, or the calendar's hex text unchanged when the
    // event has no colour of its own.
    static QString displayHex(const std::optional<QString>& colorID, const QString& calendarHex);

    Case value() const { return m_case; }
    QString rawValue() const;
    // sRGB, opacity 1; `calendar` is fully transparent.
    QColor color() const;
    // "#RRGGBB" from the components (x 255, halves away from zero); none for `calendar`.
    std::optional<QString> hex() const;
    // The English name, which is also the localisation key.
    QString nameKey() const;
    QString name() const;

    bool operator==(const GoogleEventColor& other) const { return m_case == other.m_case; }

private:
    Case m_case;
};

}  // namespace orvu
