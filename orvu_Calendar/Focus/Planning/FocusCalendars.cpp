#include "orvu_Calendar/Focus/Planning/FocusCalendars.h"

#include <QtCore/QLocale>
#include <algorithm>

#include "OrvuCore/Store/Calendar.h"

namespace orvu {

std::vector<std::shared_ptr<Calendar>> FocusScheduling::primaryWritableCalendars(
    const std::vector<std::shared_ptr<Calendar>>& calendars) {
    std::vector<std::shared_ptr<Calendar>> kept;
    for (const auto& calendar : calendars)
        if (calendar->isPrimary() && calendar->canEdit()) kept.push_back(calendar);
    return kept;
}

std::optional<QString> FocusScheduling::preferredFocusCalendarID(
    const std::optional<QString>& preferredID, const std::vector<std::shared_ptr<Calendar>>& calendars) {
    const auto primaries = primaryWritableCalendars(calendars);
    if (primaries.empty()) return std::nullopt;
    if (preferredID)
        for (const auto& calendar : primaries)
            if (calendar->googleID() == *preferredID) return calendar->googleID();
    return primaries.front()->googleID();
}

void FocusScheduling::sortCalendars(std::vector<std::shared_ptr<Calendar>>& calendars) {
    const QLocale locale;
    struct Keyed {
        bool primary;
        QString name;
        std::shared_ptr<Calendar> calendar;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(calendars.size());
    for (auto& calendar : calendars)
        keyed.push_back({calendar->isPrimary(), locale.toLower(calendar->name()), std::move(calendar)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.primary != b.primary) return a.primary;
        return a.name < b.name;
    });
    for (size_t i = 0; i < keyed.size(); ++i) calendars[i] = std::move(keyed[i].calendar);
}

std::vector<std::shared_ptr<Calendar>> FocusScheduling::writableCalendars(
    const std::optional<QString>& accountEmail, const std::vector<std::shared_ptr<Calendar>>& calendars) {
    std::vector<std::shared_ptr<Calendar>> editable;
    for (const auto& calendar : calendars)
        if (calendar->canEdit() && (!accountEmail || calendar->accountEmail() == *accountEmail))
            editable.push_back(calendar);
    std::vector<std::shared_ptr<Calendar>> shown;
    for (const auto& calendar : editable)
        if (calendar->isVisible() && calendar->showEvents()) shown.push_back(calendar);
    std::vector<std::shared_ptr<Calendar>> result = shown.empty() ? std::move(editable) : std::move(shown);
    sortCalendars(result);
    return result;
}

std::shared_ptr<Calendar> FocusScheduling::defaultCalendar(
    const std::optional<QString>& accountEmail, const std::vector<std::shared_ptr<Calendar>>& calendars,
    const std::optional<QString>& preferredCalendarID) {
    const auto writable = writableCalendars(accountEmail, calendars);
    if (writable.empty()) return nullptr;
    if (accountEmail) return writable.front();
    if (const auto preferred = preferredFocusCalendarID(preferredCalendarID, writable))
        for (const auto& calendar : writable)
            if (calendar->googleID() == *preferred) return calendar;
    return writable.front();
}

}  // namespace orvu
