#include "OrvuCore/Preferences/PreferencesSync.h"

#include "OrvuCore/Preferences/SyncedSettingsStore.h"
#include "OrvuFoundation/Text/TextTransforms.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvu {

namespace {

QString prefix() {
    return QString::fromLatin1(PreferencesSync::kKeyPrefix);
}

std::optional<qint64> parseInteger(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

}  // namespace

const std::map<QString, PreferencesSync::Kind>& PreferencesSync::kinds() {
    static const std::map<QString, Kind> table = [] {
        const std::pair<const char*, Kind> rows[] = {
            {"appThemeID", Kind::string},
            {"appFontFamily", Kind::string},
            {"appearanceMode", Kind::string},
            {"applyAppThemeToWidgets", Kind::boolean},
            {"timeFormat", Kind::string},
            {"weekStartDay", Kind::integer},
            {"showWeekNumbers", Kind::boolean},
            {"dimPastEvents", Kind::boolean},
            {"secondaryTimeZone", Kind::string},
            {"additionalTimeZones", Kind::string},
            {"autoScrollToCurrentTime", Kind::boolean},
            {"defaultEventDurationMinutes", Kind::integer},
            {"defaultCalendarID", Kind::string},
            {"routineSeriesIDs", Kind::string},
            {"calendarSidebarAccountOrder.v1", Kind::string},
            {"addMeetToNewEvents", Kind::boolean},
            {"showPendingInvitations", Kind::boolean},
            {"showBirthdayEvents", Kind::boolean},
            {"showDeclinedEvents", Kind::boolean},
            {"calendar.showsWorkingLocationRow", Kind::boolean},
            {"calendar.showsTravelTimeBlocks", Kind::boolean},
            {"tasksShowInCalendar", Kind::boolean},
            {"tasksShowUndated", Kind::boolean},
            {"tasksRollOverOverdue", Kind::boolean},
            {"tasksCompletedVisibility", Kind::string},
            {"defaultTaskListID", Kind::string},
            {"tasksDefaultBlockMinutes", Kind::integer},
            {"meetingEndingAlert", Kind::boolean},
            {"meetingEndingMinutes", Kind::integer},
            {"allDayAlertMinutesBefore", Kind::integer},
            {"conflictNotifications", Kind::boolean},
            {"invitationNotifications", Kind::boolean},
            {"remindOnlyRespondedEvents", Kind::boolean},
            {"travelTimeEnabled", Kind::boolean},
        };
        std::map<QString, Kind> built;
        for (const auto& [key, kind] : rows)
            built.emplace(QString::fromLatin1(key), kind);
        return built;
    }();
    return table;
}

std::optional<QString> PreferencesSync::stringValue(const QVariant& value, Kind kind) {
    if (!value.isValid())
        return std::nullopt;
    switch (kind) {
    case Kind::boolean:
        if (value.typeId() != QMetaType::Bool)
            return std::nullopt;
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::integer: {
        const int type = value.typeId();
        if (type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::UInt)
            return QString::number(value.toLongLong());
        if (type == QMetaType::ULongLong) {
            const qulonglong unsignedValue = value.toULongLong();
            if (unsignedValue > static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
                return std::nullopt;
            return QString::number(static_cast<qint64>(unsignedValue));
        }
        if (type == QMetaType::Double) {
            const double number = value.toDouble();
            if (number != std::floor(number) || number < -9.2233720368547758e18 || number >= 9.2233720368547758e18)
                return std::nullopt;
            return QString::number(static_cast<qint64>(number));
        }
        return std::nullopt;
    }
    case Kind::string:
        if (value.typeId() != QMetaType::QString || value.toString().isEmpty())
            return std::nullopt;
        return value.toString();
    }
    return std::nullopt;
}

QVariant PreferencesSync::typedValue(const QString& text, Kind kind) {
    switch (kind) {
    case Kind::boolean:
        if (text == QLatin1String("true"))
            return QVariant(true);
        if (text == QLatin1String("false"))
            return QVariant(false);
        return {};
    case Kind::integer:
        if (const auto number = parseInteger(text))
            return QVariant(*number);
        return {};
    case Kind::string:
        return QVariant(text);
    }
    return {};
}

PreferencesSync::IncomingValues PreferencesSync::incomingValues(const SyncedEntryMap& merged) {
    IncomingValues incoming;
    for (const auto& [key, entry] : merged) {
        if (!key.startsWith(prefix()))
            continue;
        const QString name = key.mid(prefix().size());
        const auto kind = kinds().find(name);
        if (kind == kinds().end())
            continue;
        if (entry.value.isEmpty()) {
            incoming.toRemove.append(name);
            continue;
        }
        const QVariant value = typedValue(entry.value, kind->second);
        if (value.isValid())
            incoming.toSet.emplace(name, value);
    }
    std::sort(incoming.toRemove.begin(), incoming.toRemove.end(), text::codePointLess);
    return incoming;
}

PreferencesSync::PreferencesSync(std::shared_ptr<UserDefaults> defaults) : m_defaults(std::move(defaults)) {}

bool PreferencesSync::owns(const QString& syncedKey) const {
    return syncedKey.startsWith(prefix());
}

SyncedEntryMap PreferencesSync::localEntries(const SyncedEntryMap& mirror, double now) const {
    SyncedValueMap current;
    for (const auto& [key, kind] : kinds()) {
        if (const auto text = stringValue(m_defaults->object(key), kind))
            current.emplace(prefix() + key, *text);
    }
    return SyncedSettingsStore::localEntries(current, mirror, now,
                                             [this](const QString& key) { return owns(key); });
}

bool PreferencesSync::apply(const SyncedEntryMap& merged) {
    const IncomingValues incoming = incomingValues(merged);
    bool changed = false;
    for (const auto& [name, value] : incoming.toSet) {
        const Kind kind = kinds().at(name);
        if (stringValue(m_defaults->object(name), kind) == stringValue(value, kind))
            continue;
        m_defaults->set(name, value);
        changed = true;
    }
    for (const QString& name : incoming.toRemove) {
        const QVariant before = m_defaults->object(name);
        if (!before.isValid())
            continue;
        m_defaults->remove(name);
        // A registered default still answers after the removal; that is no change.
        if (m_defaults->object(name) != before)
            changed = true;
    }
    return changed;
}

}  // namespace orvu
