#pragma once

#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

// The grids' second time-zone column for one day: the second zone's hour at
// each of the day's 24 hours (with "⁺¹" / "⁻¹" when its date differs), both
// zones' short names at `date` (TimeZoneLabel::shortName) and their offset
// ("+14h", "-0h15m"). Inactive, with
// all labels absent, when the second zone is missing, unknown or the primary.
class TimeZoneOffsetTable {
public:
    // A zone offered by its identifier; views name it by its zone label
    // (TimeZoneLabel), which follows the date.
    struct Zone {
        QString identifier;
    };
    struct Region {
        QString name;
        std::vector<Zone> zones;
    };

    // Hours count from the start of `date`'s day in the current calendar.
    TimeZoneOffsetTable(Date date, const TimeZone& primary, const std::optional<QString>& secondaryID);

    const std::array<std::optional<QString>, 24>& secondaryLabels() const { return m_secondaryLabels; }
    const QString& secondaryAbbreviation() const { return m_secondaryAbbreviation; }
    const QString& primaryAbbreviation() const { return m_primaryAbbreviation; }
    const QString& secondaryIdentifier() const { return m_secondaryIdentifier; }
    bool isActive() const { return m_isActive; }
    const QString& offsetDescription() const { return m_offsetDescription; }
    QString headerLabel() const { return m_secondaryAbbreviation + QLatin1Char(' ') + m_offsetDescription; }

    // The zones offered when the user picks one, by region.
    static const std::vector<Region>& commonTimeZones();
    // "+14h", or "+5h45m" when the difference is not whole hours.
    static QString offsetText(int differenceSeconds);

private:
    std::array<std::optional<QString>, 24> m_secondaryLabels;
    QString m_secondaryAbbreviation;
    QString m_primaryAbbreviation;
    QString m_secondaryIdentifier;
    bool m_isActive = false;
    QString m_offsetDescription;
};

}  // namespace orvu
