#pragma once

#include <QtCore/QString>
#include <array>
#include <optional>

namespace orvu {

// The unit the user picks when typing a custom reminder lead time.
class ReminderIntervalUnit {
public:
    enum Case { minutes, hours, days };

    constexpr ReminderIntervalUnit(Case value) : m_case(value) {}  // NOLINT(google-explicit-constructor)

    static const std::array<ReminderIntervalUnit, 3>& allCases();
    static std::optional<ReminderIntervalUnit> fromRawValue(const QString& rawValue);

    Case value() const { return m_case; }
    QString rawValue() const;  // also the id: "minutes", "hours", "days"
    QString id() const { return rawValue(); }
    QString titleKey() const;   // "Minutes", "Hours", "Days"
    QString title() const;      // localised
    qint64 multiplier() const;  // minutes per unit: 1, 60, 1440

    // count x multiplier when it lies in 0 ... 40320; nothing otherwise or on overflow.
    std::optional<qint64> minutesFor(qint64 count) const;

    bool operator==(const ReminderIntervalUnit& other) const { return m_case == other.m_case; }

private:
    Case m_case;
};

}  // namespace orvu
