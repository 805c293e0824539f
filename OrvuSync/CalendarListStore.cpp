#include "OrvuSync/CalendarListStore.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/GoogleWire/GoogleCalendar.h"
#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuCore/Store/CalendarSyncState.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/SyncRangeStore.h"
#include "OrvuCore/Store/SyncTokenStore.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"
#include "OrvuSync/RollingBack.h"

namespace orvu {

namespace {

using P = Predicate;
using CalendarRecords = std::vector<std::shared_ptr<Calendar>>;

// One more than the highest sort order among `calendars`, or 0 without any.
qint64 nextSortOrder(const CalendarRecords& calendars) {
    std::optional<qint64> highest;
    for (const auto& calendar : calendars)
        highest = highest ? std::max(*highest, calendar->sortOrder()) : calendar->sortOrder();
    return highest ? *highest + 1 : 0;
}

// The first calendar (store order) of another account with this Google id.
std::shared_ptr<Calendar> otherAccountsCalendar(const CalendarRecords& allCalendars, const QString& googleID,
                                                const QString& accountEmail) {
    for (const auto& calendar : allCalendars)
        if (calendar->googleID() == googleID && calendar->accountEmail() != accountEmail) return calendar;
    return nullptr;
}

// Attaches to `survivor` the events attached to any of `records` and tells
// whether there were any. The store's save deletes rows before it writes
// changed references, so a calendar deleted in the same save would still take
// these events with it: the caller saves the hand-over before it marks the
// calendar deleted.
bool handOverAttachedEvents(ModelContext& context, const CalendarRecords& records,
                            const std::shared_ptr<Calendar>& survivor) {
    bool handedOver = false;
    for (const auto& record : records)
        for (const auto& event : context.fetch<Event>({P::field("calendar").isRecord(record)})) {
            event->setCalendar(survivor);
            handedOver = true;
        }
    return handedOver;
}

// Marks deleted the account's `records` of `googleID` (none when the account
// holds no such calendar) and what is stored about them, as the class comment
// says. With `isShared` (another account holds the same Google id, and the
// attached events were handed over to it already) the events, their links and
// the sync state stay.
void removeCalendar(ModelContext& context, const CalendarRecords& records, const QString& googleID,
                    const QString& accountEmail, bool isShared) {
    if (!isShared) {
        auto events = context.fetch<Event>({P::field("calendarID") == googleID});
        for (const auto& record : records)
            for (auto& event : context.fetch<Event>({P::field("calendar").isRecord(record)}))
                events.push_back(std::move(event));
        QList<Value> eventIDs;
        eventIDs.reserve(static_cast<qsizetype>(events.size()));
        for (const auto& event : events) {
            eventIDs.append(event->id());
            context.remove(event);
        }
        context.removeAll<FocusLink>(P::field("calendarID") == googleID || P::field("eventID").in(eventIDs));
        context.removeAll<CalendarSyncState>(P::field("calendarID") == googleID);
    }
    for (const auto& record : records) context.remove(record);

    const Predicate ofThisAccount =
        P::field("accountEmail") == accountEmail && P::field("calendarID") == googleID;
    context.removeAll<CalendarSyncCheckpoint>(ofThisAccount);
    context.removeAll<PendingSyncMutation>(ofThisAccount);
}

// The older preference-kept cursor of a removed calendar goes with its
// checkpoint, so a checkpoint made again later does not adopt it.
void clearLegacyCursors(const QStringList& googleIDs, const QString& accountEmail, UserDefaults& defaults) {
    for (const QString& googleID : googleIDs) {
        SyncTokenStore::setToken(std::nullopt, googleID, accountEmail, defaults);
        SyncRangeStore::clear(googleID, accountEmail, defaults);
    }
}

void updateStored(Calendar& stored, const GoogleCalendar& entry, const QString& colorHex,
                  const QHash<QString, QString>& pendingRenames) {
    if (const auto pending = pendingRenames.constFind(entry.id); pending != pendingRenames.constEnd()) {
        if (stored.name() != *pending) stored.setName(*pending);
        if (stored.summaryOverride() != std::optional<QString>(*pending)) stored.setSummaryOverride(*pending);
    } else {
        const QString name = entry.displayName();
        if (stored.name() != name) stored.setName(name);
        if (stored.summaryOverride() != entry.summaryOverride)
            stored.setSummaryOverride(entry.summaryOverride);
    }
    const bool isPrimary = entry.primary.value_or(false);
    if (stored.dataOwner() != entry.dataOwner) stored.setDataOwner(entry.dataOwner);
    if (stored.colorHex() != colorHex) stored.setColorHex(colorHex);
    if (stored.isPrimary() != isPrimary) stored.setIsPrimary(isPrimary);
    if (stored.accessRole() != entry.accessRole) stored.setAccessRole(entry.accessRole);
    if (stored.googleID() != entry.id) stored.setGoogleID(entry.id);
    if (isPrimary && !stored.showEvents()) stored.setShowEvents(true);
    const std::optional<QList<qint64>> reminders = entry.defaultPopupReminderMinutes();
    if (stored.defaultReminderMinutes() != reminders) stored.setDefaultReminderMinutes(reminders);
}

std::shared_ptr<Calendar> makeListed(const GoogleCalendar& entry, const QString& accountEmail,
                                     const QString& colorHex, qint64 sortOrder) {
    const bool isPrimary = entry.primary.value_or(false);
    auto created = std::make_shared<Calendar>(Calendar::compoundID(entry.id, accountEmail), entry.id,
                                              entry.displayName(), colorHex, true, isPrimary,
                                              entry.accessRole, sortOrder, accountEmail);
    created->setSummaryOverride(entry.summaryOverride);
    created->setDataOwner(entry.dataOwner);
    created->setDefaultReminderMinutes(entry.defaultPopupReminderMinutes());
    // A calendar first seen shows its events as the user's Google list
    // says (the primary, and those selected there and not hidden), on the
    // account's first list as on any later one. Afterwards the flag is the
    // user's choice in Orvu.
    created->setShowEvents(entry.defaultShowEvents());
    return created;
}

// Merges the listed calendars of the account and, when the list is complete,
// removes the dropped ones, appending their Google ids to `removedGoogleIDs`;
// saves.
void applyListed(ModelContext& context, const QList<GoogleCalendar>& calendars, const QString& accountEmail,
                 const QHash<QString, QString>& pendingRenames, const QSet<QString>& pendingCreations,
                 const UserDefaults& defaults, bool isComplete, QStringList& removedGoogleIDs) {
    const auto stored = context.fetch<Calendar>({P::field("accountEmail") == accountEmail});
    QHash<QString, std::shared_ptr<Calendar>> storedByID;
    for (const auto& calendar : stored) storedByID.insert(calendar->id(), calendar);

    const auto allCalendars = context.fetch<Calendar>();
    qint64 sortOrder = nextSortOrder(allCalendars);

    QSet<QString> seenIDs;
    for (const GoogleCalendar& entry : calendars)
        seenIDs.insert(Calendar::compoundID(entry.id, accountEmail));
    struct Dropped {
        std::shared_ptr<Calendar> record;
        bool isShared;
    };
    std::vector<Dropped> dropped;
    bool handedOver = false;
    for (const auto& calendar : stored) {
        if (!isComplete) break;
        if (seenIDs.contains(calendar->id()) || pendingCreations.contains(calendar->googleID())) continue;
        const auto survivor = otherAccountsCalendar(allCalendars, calendar->googleID(), accountEmail);
        if (survivor) handedOver = handOverAttachedEvents(context, {calendar}, survivor) || handedOver;
        dropped.push_back({calendar, survivor != nullptr});
    }
    if (handedOver) context.save();

    for (const GoogleCalendar& entry : calendars) {
        const QString id = Calendar::compoundID(entry.id, accountEmail);
        const QString colorHex = entry.backgroundColor
                                     ? *entry.backgroundColor
                                     : ColorPaletteCache::calendarBackground(entry.colorId, defaults)
                                           .value_or(CalendarListStore::kDefaultColorHex);
        if (const auto found = storedByID.constFind(id); found != storedByID.constEnd()) {
            updateStored(**found, entry, colorHex, pendingRenames);
            continue;
        }
        auto created = makeListed(entry, accountEmail, colorHex, sortOrder++);
        context.insert(created);
        // A list that names a calendar twice updates the record made for
        // its first entry.
        storedByID.insert(id, created);
    }

    for (const auto& [record, isShared] : dropped) {
        const QString googleID = record->googleID();
        removeCalendar(context, {record}, googleID, accountEmail, isShared);
        removedGoogleIDs.append(googleID);
    }
    if (context.hasChanges()) context.save();
}

}  // namespace

void CalendarListStore::applyCalendarList(ModelContext& context, const QList<GoogleCalendar>& calendars,
                                          const QString& accountEmail,
                                          const QHash<QString, QString>& pendingRenames,
                                          const QSet<QString>& pendingCreations, UserDefaults& defaults,
                                          bool isComplete) {
    context.setAutosaveEnabled(false);
    QStringList removedGoogleIDs;
    rollingBackOnFailure(context, [&] {
        const auto nameless = context.fetch<Calendar>({P::field("googleID") == QString()});
        for (const auto& calendar : nameless) context.remove(calendar);
        if (!nameless.empty()) context.save();
        context.writeTransaction([&] {
            applyListed(context, calendars, accountEmail, pendingRenames, pendingCreations, defaults,
                        isComplete, removedGoogleIDs);
        });
    });
    clearLegacyCursors(removedGoogleIDs, accountEmail, defaults);
}

void CalendarListStore::insertCalendar(ModelContext& context, const QString& googleID, const QString& name,
                                       const QString& colorHex, const QString& accountEmail) {
    rollingBackOnFailure(context, [&] {
        const QString id = Calendar::compoundID(googleID, accountEmail);
        const auto found = context.fetch<Calendar>({P::field("id") == id});
        if (!found.empty()) {
            for (const auto& calendar : found) {
                if (!calendar->showEvents()) calendar->setShowEvents(true);
                if (!calendar->isVisible()) calendar->setIsVisible(true);
            }
        } else {
            FetchDescriptor highest;
            highest.sortBy = {SortDescriptor::reverse("sortOrder")};
            highest.fetchLimit = 1;
            auto created =
                std::make_shared<Calendar>(id, googleID, name, colorHex, true, false, kCreatedAccessRole,
                                           nextSortOrder(context.fetch<Calendar>(highest)), accountEmail);
            created->setShowEvents(true);
            context.insert(created);
        }
        context.save();
    });
}

void CalendarListStore::deleteCalendar(ModelContext& context, const QString& googleID,
                                       const QString& accountEmail, UserDefaults& legacyDefaults) {
    context.setAutosaveEnabled(false);
    rollingBackOnFailure(context, [&] {
        context.writeTransaction([&] {
            const auto records = context.fetch<Calendar>(
                {P::field("googleID") == googleID && P::field("accountEmail") == accountEmail});
            FetchDescriptor others{P::field("googleID") == googleID &&
                                   P::field("accountEmail") != accountEmail};
            others.fetchLimit = 1;
            const auto survivors = context.fetch<Calendar>(others);
            const bool isShared = !survivors.empty();
            if (isShared && handOverAttachedEvents(context, records, survivors.front())) context.save();
            removeCalendar(context, records, googleID, accountEmail, isShared);
            context.save();
        });
    });
    clearLegacyCursors({googleID}, accountEmail, legacyDefaults);
}

void CalendarListStore::setShowEvents(ModelContext& context, const QString& googleID,
                                      const QString& accountEmail, bool showEvents) {
    rollingBackOnFailure(context, [&] {
        for (const auto& calendar : context.fetch<Calendar>(
                 {P::field("googleID") == googleID && P::field("accountEmail") == accountEmail}))
            if (calendar->showEvents() != showEvents) calendar->setShowEvents(showEvents);
        context.save();
    });
}

QStringList CalendarListStore::calendarIDs(ModelContext& context, const QString& accountEmail) {
    return rollingBackOnFailure(context, [&] {
        QStringList ids;
        for (const auto& calendar :
             context.fetch<Calendar>({P::field("accountEmail") == accountEmail &&
                                      P::field("isVisible") == true && P::field("showEvents") == true}))
            ids.append(calendar->googleID());
        return ids;
    });
}

}  // namespace orvu
