#include "OrvuCore/Preferences/ColorPaletteCache.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace orvu {

namespace {

nlohmann::json encodeEntries(const std::map<QString, ColorPaletteCache::Entry>& entries) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [id, entry] : entries)
        object[id.toStdString()] = {{"background", entry.background.toStdString()},
                                    {"foreground", entry.foreground.toStdString()}};
    return object;
}

std::optional<std::map<QString, ColorPaletteCache::Entry>> decodeEntries(const nlohmann::json& object) {
    if (!object.is_object())
        return std::nullopt;
    std::map<QString, ColorPaletteCache::Entry> entries;
    for (const auto& [id, entry] : object.items()) {
        if (!entry.is_object())
            return std::nullopt;
        const auto background = entry.find("background");
        const auto foreground = entry.find("foreground");
        if (background == entry.end() || !background->is_string() || foreground == entry.end() ||
            !foreground->is_string())
            return std::nullopt;
        entries.emplace(QString::fromStdString(id),
                        ColorPaletteCache::Entry{QString::fromStdString(background->get<std::string>()),
                                                 QString::fromStdString(foreground->get<std::string>())});
    }
    return entries;
}

}  // namespace

QByteArray ColorPaletteCache::encode(const Snapshot& snapshot) {
    if (!std::isfinite(snapshot.fetchedAt.secondsSinceReferenceDate()))
        throw std::domain_error("the palette's fetch time is not a finite number");
    const nlohmann::json document = {{"calendar", encodeEntries(snapshot.calendar)},
                                     {"event", encodeEntries(snapshot.event)},
                                     {"fetchedAt", snapshot.fetchedAt.secondsSinceReferenceDate()}};
    return QByteArray::fromStdString(document.dump());
}

std::optional<ColorPaletteCache::Snapshot> ColorPaletteCache::decode(const QByteArray& data) {
    const auto document = nlohmann::json::parse(data.constBegin(), data.constEnd(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return std::nullopt;
    const auto calendar = document.find("calendar");
    const auto event = document.find("event");
    const auto fetchedAt = document.find("fetchedAt");
    if (calendar == document.end() || event == document.end() || fetchedAt == document.end() ||
        !fetchedAt->is_number())
        return std::nullopt;
    auto calendarEntries = decodeEntries(*calendar);
    auto eventEntries = decodeEntries(*event);
    if (!calendarEntries || !eventEntries)
        return std::nullopt;
    return Snapshot{std::move(*calendarEntries), std::move(*eventEntries), Date(fetchedAt->get<double>())};
}

std::optional<ColorPaletteCache::Snapshot> ColorPaletteCache::load(const UserDefaults& defaults) {
    const std::optional<QByteArray> data = defaults.data(QString::fromLatin1(kStorageKey));
    if (!data)
        return std::nullopt;
    return decode(*data);
}

void ColorPaletteCache::save(const Snapshot& snapshot, UserDefaults& defaults) {
    QByteArray data;
    try {
        data = encode(snapshot);
    } catch (const std::exception&) {
        return;
    }
    defaults.set(QString::fromLatin1(kStorageKey), data);
    defaults.set(QString::fromLatin1(kUpdatedKey), snapshot.fetchedAt.unixSeconds());
}

bool ColorPaletteCache::isStale(Date now, const UserDefaults& defaults) {
    const double updated = defaults.doubleValue(QString::fromLatin1(kUpdatedKey));
    if (!(updated > 0))
        return true;
    return now.unixSeconds() - updated > refreshInterval;
}

std::optional<QString> ColorPaletteCache::calendarBackground(const std::optional<QString>& colorID,
                                                             const UserDefaults& defaults) {
    if (!colorID)
        return std::nullopt;
    const std::optional<Snapshot> snapshot = load(defaults);
    if (!snapshot)
        return std::nullopt;
    const auto found = snapshot->calendar.find(*colorID);
    if (found == snapshot->calendar.end())
        return std::nullopt;
    return found->second.background;
}

}  // namespace orvu
