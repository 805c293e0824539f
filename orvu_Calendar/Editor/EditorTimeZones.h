#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <memory>

namespace orvu {

class UserDefaults;

// The user's extra time zones as the day and week views, the zone gutter and
// the zone settings rows bind them: the two stored texts of
// AdditionalTimeZones ("additionalTimeZones", a JSON array, and the older
// single zone "secondaryTimeZone"), both empty when absent. It only binds the
// two preferences: the list's meaning and its edits are AdditionalTimeZones'.
// `changed` tells every host to redraw when either text changes, whoever
// wrote it. Main thread only.
class TimeZoneListStorage : public QObject {
    Q_OBJECT
public:
    explicit TimeZoneListStorage(std::shared_ptr<UserDefaults> defaults, QObject* parent = nullptr);

    QString stored() const;
    QString legacy() const;
    // Writes the text; an empty text removes the preference.
    void setStored(const QString& stored);
    void setLegacy(const QString& legacy);

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<UserDefaults> m_defaults;
};

}  // namespace orvu
