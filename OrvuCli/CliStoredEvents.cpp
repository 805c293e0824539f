/*
 * Asks the running app for events over the bus and turns its JSON reply into the entities the
 * export also yields. Both public look-ups go through query(), which joins each event to an
 * exported calendar. A null result means the store could not be asked or gave no usable list,
 * while an empty vector means there was nothing to return.
 */
#include "OrvuCli/CliStoredEvents.h"

#include <QtCore/QHash>
#include <nlohmann/json.hpp>

#include "OrvuCli/OrvuBusClient.h"
#include "OrvuCore/WidgetContract/WidgetCalendar.h"
#include "OrvuDesktop/Bus/BusInterfaceTables.h"
#include "OrvuIntents/Loaders/WidgetCalendarsLoader.h"

namespace orvu {

namespace {

std::optional<QString> textOf(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    // A field of another type counts as absent, so the get below cannot throw on a number or null.
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

std::optional<Date> dateOf(const nlohmann::json& object, const char* key) {
    const std::optional<QString> text = textOf(object, key);
    return text ? Date::fromIso8601(*text) : std::nullopt;
}

}  // namespace

std::optional<std::vector<EventEntity>> CliStoredEvents::matching(const QString& text) const {
    // An empty text is answered without a bus call, so it never asks the store for everything.
    if (text.isEmpty()) return std::vector<EventEntity>{};
    return query({{QStringLiteral("text"), text}});
}

std::optional<std::vector<EventEntity>> CliStoredEvents::withIDs(const QStringList& ids) const {
    if (ids.isEmpty()) return std::vector<EventEntity>{};
    return query({{QStringLiteral("ids"), ids}});
}

std::optional<std::vector<EventEntity>> CliStoredEvents::query(const QVariantMap& arguments) const {
    // Without a bus, callers go on with the exported events alone.
    if (!m_environment.bus) return std::nullopt;
    const BusInterfaceSpec& assistant = bus::assistantInterface();
    const OrvuBusClient::Reply reply =
        OrvuBusClient(m_environment.bus())
            .call(assistant.name, assistant.objectPath, QStringLiteral("QueryEvents"), arguments);
    if (!reply.ok) return std::nullopt;
    // The last argument turns exceptions off: text that is not JSON gives a discarded value, which
    // the array test then rejects.
    const nlohmann::json list = nlohmann::json::parse(reply.text.toStdString(), nullptr, false);
    if (!list.is_array()) return std::nullopt;

    // The assistant names a calendar by its stored id; the exported
    // calendars tell its Google id, name and account.
    QHash<QString, WidgetCalendar> calendars;
    const std::vector<WidgetCalendar> exported =
        m_environment.snapshotDirectory.isEmpty()
            ? WidgetCalendarsLoader::load()
            : WidgetCalendarsLoader::load(m_environment.snapshotDirectory);
    // Keyed by the stored id, the one the reply uses. If two exported calendars shared an id, the
    // later would win.
    for (const WidgetCalendar& calendar : exported) calendars.insert(calendar.id, calendar);

    std::vector<EventEntity> events;
    for (const nlohmann::json& item : list) {
        if (!item.is_object()) continue;
        const std::optional<QString> id = textOf(item, "id");
        const std::optional<Date> start = dateOf(item, "startDate");
        const std::optional<Date> end = dateOf(item, "endDate");
        const auto calendarObject = item.find("calendar");
        // An item lacking an id, a readable start or end, or a calendar object is skipped alone;
        // the rest of the list still counts.
        if (!id || !start || !end || calendarObject == item.end() || !calendarObject->is_object()) continue;
        const auto calendar = calendars.constFind(textOf(*calendarObject, "id").value_or(QString()));
        // An event whose calendar was not exported is dropped, since its name and account are
        // unknown. In a look-up by id, runEvents then reports that id as not found.
        if (calendar == calendars.constEnd()) continue;
        EventEntity event;
        event.id = *id;
        event.title = textOf(item, "title").value_or(QString());
        event.startDate = *start;
        event.endDate = *end;
        const auto allDay = item.find("isAllDay");
        // The type is tested before the value is read, as get<bool> throws on anything but a
        // boolean. A missing field means a timed event.
        event.isAllDay = allDay != item.end() && allDay->is_boolean() && allDay->get<bool>();
        event.calendarName = calendar->name;
        event.calendarID = calendar->googleID;
        event.accountEmail = calendar->accountEmail;
        // Stays null when absent, unlike the title, which becomes an empty string.
        event.location = textOf(item, "location");
        events.push_back(std::move(event));
    }
    return events;
}

}  // namespace orvu
