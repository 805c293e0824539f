#include "OrvuCore/Preferences/CalendarSidebarOrder.h"

#include "OrvuCore/Store/Calendar.h"
#include "OrvuPersistence/ModelContext.h"

#include <QtCore/QCollator>
#include <QtCore/QSet>

#include <map>

namespace orvu {

namespace {

QString orderKey(const QString& group) {
    return QString::fromLatin1(CalendarSidebarOrder::kOrderKeyPrefix) + group;
}

QString seedKey(const QString& group) {
    return QString::fromLatin1(CalendarSidebarOrder::kSeedKeyPrefix) + group;
}

}  // namespace

QString CalendarSidebarOrder::groupKey(const Calendar& calendar) {
    const QString account = calendar.accountEmail();
    if (account.isEmpty())
        return QStringLiteral("unassigned|all");
    return account + (calendar.canEdit() ? QStringLiteral("|owned") : QStringLiteral("|other"));
}

QString CalendarSidebarOrder::manualKey(const QString& group) {
    return QString::fromLatin1(kManualKeyPrefix) + group;
}

QStringList CalendarSidebarOrder::readList(const QString& text) {
    QStringList ids;
    QSet<QString> seen;
    for (const QString& piece : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (seen.contains(piece))
            continue;
        seen.insert(piece);
        ids.append(piece);
        if (ids.size() == kMaxStoredIDs)
            break;
    }
    return ids;
}

QStringList CalendarSidebarOrder::storedIDs(const QString& group, const UserDefaults& defaults) {
    return readList(defaults.string(orderKey(group)).value_or(QString()));
}

void CalendarSidebarOrder::store(const QStringList& ids, const QString& group, UserDefaults& defaults) {
    defaults.set(orderKey(group), readList(ids.join(QLatin1Char('\n'))).join(QLatin1Char('\n')));
}

bool CalendarSidebarOrder::bySortOrder(const Calendar& a, const Calendar& b) {
    if (a.sortOrder() != b.sortOrder())
        return a.sortOrder() < b.sortOrder();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator.compare(a.name(), b.name()) < 0;
}

void CalendarSidebarOrder::seedMissing(ModelContext& context, UserDefaults& defaults) {
    std::vector<std::shared_ptr<Calendar>> calendars;
    try {
        calendars = context.fetch<Calendar>();
    } catch (const std::exception&) {
        return;
    }
    std::map<QString, std::vector<std::shared_ptr<Calendar>>> groups;
    for (const auto& calendar : calendars) {
        if (calendar->isVisible())
            groups[groupKey(*calendar)].push_back(calendar);
    }
    for (auto& [group, members] : groups) {
        if (!defaults.boolValue(manualKey(group)) || !storedIDs(group, defaults).isEmpty())
            continue;
        std::stable_sort(members.begin(), members.end(),
                         [](const auto& a, const auto& b) { return bySortOrder(*a, *b); });
        QStringList seed;
        for (const auto& calendar : members)
            seed.append(calendar->googleID());
        const QString text = readList(seed.join(QLatin1Char('\n'))).join(QLatin1Char('\n'));
        if (defaults.string(seedKey(group)) != text)
            defaults.set(seedKey(group), text);
    }
}

}  // namespace orvu
