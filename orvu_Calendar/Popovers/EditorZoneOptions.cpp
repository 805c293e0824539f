#include "orvu_Calendar/Popovers/EditorZoneOptions.h"

#include <QtCore/QCollator>
#include <QtCore/QStringTokenizer>
#include <algorithm>

#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuFoundation/Time/TimeZoneLabel.h"
#include "OrvuFoundation/Time/TimeZoneLocations.h"
#include "orvu_Calendar/Shared/SettingsRows.h"

namespace orvu {
namespace {

const QString kUTC = QStringLiteral("UTC");

QString blanksForUnderscores(QString text) {
    return text.replace(u'_', u' ');
}

QString offsetText(const std::optional<TimeZone>& zone, Date date) {
    return zone ? TimeZoneLabel::paddedOffsetName(zone->secondsFromGMT(date)) : QStringLiteral("GMT");
}

// The texts searched at one date: the index, the abbreviation, the offset.
QString haystack(const EventTimeZoneOption& option, Date date) {
    const std::optional<TimeZone> zone = TimeZone::named(option.id);
    const QString abbreviation = zone ? zone->abbreviation(date).value_or(QString()) : QString();
    return option.searchIndex + u' ' + abbreviation + u' ' + offsetText(zone, date);
}

bool containsEveryToken(const QString& haystack, const QStringList& tokens) {
    for (const QString& token : tokens)
        if (!haystack.contains(token, Qt::CaseInsensitive)) return false;
    return true;
}

}  // namespace

EventTimeZoneOption::EventTimeZoneOption(const QString& identifier) : id(identifier) {
    displayName = timeZoneDisplayName(identifier);
    const QString spaced = blanksForUnderscores(identifier);
    // Every piece of the path but the last, joined by " / ", read in place
    // (the list is built for every zone at once).
    QStringView previous;
    bool hasPrevious = false;
    for (const QStringView piece : QStringTokenizer(spaced, u'/', Qt::SkipEmptyParts)) {
        if (hasPrevious) {
            if (!regionName.isEmpty()) regionName += QLatin1String(" / ");
            regionName += previous;
        }
        previous = piece;
        hasPrevious = true;
    }
    searchIndex.reserve(identifier.size() + spaced.size() + displayName.size() + regionName.size() + 3);
    searchIndex += identifier;
    searchIndex += u' ';
    searchIndex += spaced;
    searchIndex += u' ';
    searchIndex += displayName;
    searchIndex += u' ';
    searchIndex += regionName;
}

std::vector<EventTimeZoneOption> EventTimeZoneOption::buildAll() {
    QStringList identifiers = canonicalTimeZoneLocations();
    if (!identifiers.contains(kUTC)) identifiers.append(kUTC);
    std::vector<EventTimeZoneOption> options;
    options.reserve(identifiers.size());
    for (const QString& identifier : identifiers)
        if (TimeZone::named(identifier)) options.emplace_back(identifier);

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    // One sort key per shown name; identifiers are compared only between
    // equal names, which few zones share.
    struct Keyed {
        QCollatorSortKey name;
        qsizetype index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(options.size());
    for (qsizetype i = 0; i < qsizetype(options.size()); ++i)
        keyed.push_back({collator.sortKey(options[i].displayName), i});
    std::sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        if (const int byName = a.name.compare(b.name); byName != 0) return byName < 0;
        if (const int byID = collator.compare(options[a.index].id, options[b.index].id); byID != 0)
            return byID < 0;
        return a.index < b.index;
    });
    std::vector<EventTimeZoneOption> sorted;
    sorted.reserve(options.size());
    for (const Keyed& k : keyed) sorted.push_back(std::move(options[k.index]));
    return sorted;
}

const std::vector<EventTimeZoneOption>& EventTimeZoneOption::all() {
    static const std::vector<EventTimeZoneOption> kAll = buildAll();
    return kAll;
}

const QHash<QString, qsizetype>& EventTimeZoneOption::indexByID() {
    static const QHash<QString, qsizetype> kByID = [] {
        QHash<QString, qsizetype> byID;
        const auto& options = all();
        byID.reserve(qsizetype(options.size()));
        for (qsizetype i = 0; i < qsizetype(options.size()); ++i) byID.insert(options[i].id, i);
        return byID;
    }();
    return kByID;
}

std::optional<QString> EventTimeZoneOption::listedID(const QString& identifier) {
    if (indexByID().contains(identifier)) return identifier;
    const std::optional<QString> canonical = canonicalTimeZoneID(identifier);
    if (canonical && indexByID().contains(*canonical)) return canonical;
    return std::nullopt;
}

EventTimeZoneOption EventTimeZoneOption::option(const QString& identifier) {
    const std::optional<QString> listed = listedID(identifier);
    return listed ? all()[indexByID().value(*listed)] : EventTimeZoneOption(identifier);
}

QString EventTimeZoneOption::offsetText(Date date) const {
    return orvu::offsetText(TimeZone::named(id), date);
}

bool EventTimeZoneOption::matches(const QString& query, Date date) const {
    const QStringList tokens = text::splitNonEmpty(query);
    if (tokens.isEmpty()) return true;
    return containsEveryToken(haystack(*this, date), tokens);
}

QString eventTimeZoneText(const QString& identifier, Date date) {
    return TimeZoneLabel::label(identifier, date);
}

std::vector<EventTimeZoneOption> suggestedTimeZoneOptions(const QString& selectedID) {
    const QString candidates[] = {selectedID,
                                  TimeZone::current().identifier(),
                                  kUTC,
                                  QStringLiteral("Europe/London"),
                                  QStringLiteral("America/New_York"),
                                  QStringLiteral("America/Chicago"),
                                  QStringLiteral("America/Los_Angeles"),
                                  QStringLiteral("Asia/Tokyo"),
                                  QStringLiteral("Australia/Sydney")};
    std::vector<EventTimeZoneOption> suggested;
    QStringList seen;
    for (const QString& candidate : candidates) {
        const std::optional<QString> listed = EventTimeZoneOption::listedID(candidate);
        if (!listed || seen.contains(*listed)) continue;
        seen.append(*listed);
        suggested.push_back(EventTimeZoneOption::all()[EventTimeZoneOption::indexByID().value(*listed)]);
    }
    return suggested;
}

std::vector<qsizetype> EventTimeZoneSearch::visibleOptions(const QString& searchText, Date date) {
    const auto& options = EventTimeZoneOption::all();
    const QStringList tokens = text::splitNonEmpty(text::trimmed(searchText));
    std::vector<qsizetype> visible;
    if (tokens.isEmpty()) {
        visible.resize(options.size());
        for (qsizetype i = 0; i < qsizetype(options.size()); ++i) visible[i] = i;
        return visible;
    }
    prepare(date);
    for (qsizetype i = 0; i < qsizetype(options.size()); ++i)
        if (containsEveryToken(m_haystacks[i], tokens)) visible.push_back(i);
    return visible;
}

void EventTimeZoneSearch::prepare(Date date) {
    if (m_preparedDate == date) return;
    const auto& options = EventTimeZoneOption::all();
    m_haystacks.clear();
    m_haystacks.reserve(options.size());
    for (const EventTimeZoneOption& option : options) m_haystacks.push_back(haystack(option, date));
    m_preparedDate = date;
}

}  // namespace orvu
