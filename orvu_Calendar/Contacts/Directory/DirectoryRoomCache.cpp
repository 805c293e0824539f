#include "orvu_Calendar/Contacts/Directory/DirectoryRoomCache.h"

#include <QtCore/QLoggingCategory>
#include <algorithm>
#include <mutex>

#include "OrvuCore/GoogleWire/GoogleBuilding.h"
#include "OrvuCore/GoogleWire/GoogleCalendarResource.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/DirectoryRoom.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuGoogleAPI/GoogleDirectoryService.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu {
namespace {

using Rooms = std::vector<std::shared_ptr<DirectoryRoom>>;
using P = Predicate;

const QLoggingCategory& roomsLog() {
    return log::category("DirectoryRooms");
}

QString accountKey(const QString& account) {
    return text::lowercased(account);
}
QString lastFetchKey(const QString& key) {
    return QStringLiteral("directory.rooms.lastFetch.") + key;
}
QString unavailableKey(const QString& key) {
    return QStringLiteral("directory.rooms.unavailable.") + key;
}
QString buildingsKey(const QString& key) {
    return QStringLiteral("directory.buildings.") + key;
}

FetchDescriptor ofAccountByName(const QString& key) {
    FetchDescriptor descriptor;
    descriptor.predicate = P::field("accountEmail") == key;
    descriptor.sortBy = {SortDescriptor::forward("name", SortDescriptor::Comparison::LocalizedStandard)};
    descriptor.fetchLimit = DirectoryRoomCache::kStoredRoomLimit;
    return descriptor;
}

std::optional<QString> nonEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

}  // namespace

// One room of a snapshot with the lower-cased texts a search compares.
struct DirectoryRoomCache::Candidate {
    std::shared_ptr<DirectoryRoom> room;
    QString name;  // as stored, for the order within a rank
    QString foldedName;
    QString foldedSummary;
    QString foldedEmail;

    explicit Candidate(std::shared_ptr<DirectoryRoom> r)
        : room(std::move(r)),
          name(room->name()),
          foldedName(text::lowercased(name)),
          foldedSummary(text::lowercased(room->locationSummary())),
          foldedEmail(text::lowercased(room->email())) {}
};

// An account's stored rooms in name order, as unsaved copies that no
// context changes. Never changed once built.
struct DirectoryRoomCache::Snapshot {
    std::vector<Candidate> stored;
};

struct DirectoryRoomCache::State {
    std::shared_ptr<UserDefaults> defaults;
    std::shared_ptr<Clock> clock;
    ServiceFactory directoryService;
    QString resourceCalendarSuffix;  // "@" + the domain, lower-cased
    QSet<QString> inFlight;
    QSet<QString> emptyRetried;

    // Guards the two maps below, the only state used off the main thread.
    mutable std::mutex snapshotMutex;
    QHash<QString, std::shared_ptr<const Snapshot>> snapshots;
    // Bumped whenever an account's snapshot is dropped, so a snapshot read
    // from the store while the account's rooms changed is not kept.
    QHash<QString, quint64> generations;

    bool isUnavailable(const QString& key) const { return defaults->boolValue(unavailableKey(key)); }

    // Nothing when the store could not be read.
    std::optional<Rooms> readStoredRooms(const QString& key, ModelContext& context) const {
        try {
            return context.fetch<DirectoryRoom>(ofAccountByName(key));
        } catch (const std::exception& error) {
            qCInfo(roomsLog) << "Stored rooms could not be read:" << error.what();
            return std::nullopt;
        }
    }

    Rooms storedRooms(const QString& key, ModelContext& context) const {
        if (isUnavailable(key)) return {};
        return readStoredRooms(key, context).value_or(Rooms{});
    }

    void dropSnapshot(const QString& key) {
        const std::lock_guard lock(snapshotMutex);
        snapshots.remove(key);
        ++generations[key];
    }

    bool needsRefresh(const QString& key, ModelContext& context) {
        const double lastFetch = defaults->doubleValue(lastFetchKey(key));
        if (!(lastFetch > 0)) return true;
        if (!storedRooms(key, context).empty())
            return clock->now().unixSeconds() - lastFetch > kRefreshAgeSeconds;
        if (emptyRetried.contains(key)) return false;
        emptyRetried.insert(key);
        return true;
    }

    void store(const QList<GoogleCalendarResource>& resources, const QString& key, ModelContext& context) {
        QHash<QString, std::shared_ptr<DirectoryRoom>> byID;
        try {
            for (const auto& room : context.fetch<DirectoryRoom>({P::field("accountEmail") == key}))
                if (!byID.contains(room->id())) byID.insert(room->id(), room);
        } catch (const std::exception& error) {
            qCInfo(roomsLog) << "Stored rooms could not be read:" << error.what();
        }
        const Date now = clock->now();
        for (const GoogleCalendarResource& resource : resources) {
            if (!resource.resourceEmail || resource.resourceEmail->isEmpty()) continue;
            const QString email = *resource.resourceEmail;
            const QString id = DirectoryRoom::makeID(email, key);
            const QString name = resource.resourceName.value_or(email);
            const std::optional<QString> features =
                nonEmpty(resource.featureNames().join(QStringLiteral(", ")));
            if (const auto kept = byID.take(id)) {
                kept->setName(name);
                kept->setBuildingID(resource.buildingId);
                kept->setFloorName(resource.floorName);
                kept->setCapacity(resource.capacity);
                kept->setFeaturesList(features);
                kept->setResourceCategory(resource.resourceCategory);
                kept->setFetchedAt(now);
            } else {
                context.insert(std::make_shared<DirectoryRoom>(email, key, name, resource.buildingId,
                                                               resource.floorName, resource.capacity,
                                                               features, resource.resourceCategory, now));
            }
        }
        for (const auto& gone : byID) context.remove(gone);
        try {
            context.save();
        } catch (const std::exception& error) {
            qCInfo(roomsLog) << "Rooms could not be saved:" << error.what();
        }
        dropSnapshot(key);
    }
};

DirectoryRoomCache::DirectoryRoomCache(std::shared_ptr<UserDefaults> defaults, std::shared_ptr<Clock> clock,
                                       ServiceFactory directoryService, QString resourceCalendarDomain)
    : m_state(std::make_shared<State>()) {
    m_state->defaults = std::move(defaults);
    m_state->clock = std::move(clock);
    m_state->directoryService = std::move(directoryService);
    m_state->resourceCalendarSuffix = u'@' + text::lowercased(resourceCalendarDomain);
    if (!m_state->defaults) return;
    static const QString fetchPrefix = lastFetchKey(QString());
    m_forgetWatch = QObject::connect(
        m_state->defaults.get(), &UserDefaults::changed,
        [state = std::weak_ptr<State>(m_state)](const QString& changedKey) {
            const std::shared_ptr<State> alive = state.lock();
            if (!alive || !changedKey.startsWith(fetchPrefix) || alive->defaults->contains(changedKey))
                return;
            const QString key = changedKey.mid(fetchPrefix.size());
            alive->emptyRetried.remove(key);
            alive->dropSnapshot(key);
        });
}

DirectoryRoomCache::~DirectoryRoomCache() {
    QObject::disconnect(m_forgetWatch);
}

bool DirectoryRoomCache::needsRefresh(const QString& account, ModelContext& context) {
    return m_state->needsRefresh(accountKey(account), context);
}

Rooms DirectoryRoomCache::storedRooms(const QString& account, ModelContext& context) const {
    return m_state->storedRooms(accountKey(account), context);
}

Rooms DirectoryRoomCache::resourceCalendarRooms(const QString& account, ModelContext& context) const {
    const QString key = accountKey(account);
    std::vector<std::shared_ptr<Calendar>> calendars;
    try {
        calendars = context.fetch<Calendar>(ofAccountByName(key));
    } catch (const std::exception& error) {
        qCInfo(roomsLog) << "Room calendars could not be read:" << error.what();
        return {};
    }
    const Date now = m_state->clock->now();
    Rooms rooms;
    for (const auto& calendar : calendars) {
        if (!text::lowercased(calendar->googleID()).endsWith(m_state->resourceCalendarSuffix)) continue;
        rooms.push_back(std::make_shared<DirectoryRoom>(
            calendar->googleID(), key, calendar->summaryOverride().value_or(calendar->name()), std::nullopt,
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, now));
    }
    return rooms;
}

std::shared_ptr<const DirectoryRoomCache::Snapshot> DirectoryRoomCache::snapshot(
    const QString& key, ModelContext& context) const {
    if (m_state->isUnavailable(key)) return nullptr;
    quint64 generation = 0;
    {
        const std::lock_guard lock(m_state->snapshotMutex);
        if (const auto found = m_state->snapshots.constFind(key); found != m_state->snapshots.cend())
            return *found;
        generation = m_state->generations.value(key);
    }
    const std::optional<Rooms> stored = m_state->readStoredRooms(key, context);
    if (!stored) return nullptr;
    auto built = std::make_shared<Snapshot>();
    built->stored.reserve(stored->size());
    for (const auto& room : *stored)
        built->stored.emplace_back(std::make_shared<DirectoryRoom>(
            room->email(), room->accountEmail(), room->name(), room->buildingID(), room->floorName(),
            room->capacity(), room->featuresList(), room->resourceCategory(), room->fetchedAt()));
    const std::lock_guard lock(m_state->snapshotMutex);
    if (m_state->generations.value(key) != generation) return built;  // changed meanwhile: not kept
    const auto kept = m_state->snapshots.constFind(key);
    if (kept != m_state->snapshots.cend()) return *kept;  // another thread was first
    m_state->snapshots.insert(key, built);
    return built;
}

Rooms DirectoryRoomCache::searchRooms(const QString& query, const QString& account, ModelContext& context,
                                      qsizetype limit) const {
    const QString key = accountKey(account);
    if (const auto rooms = snapshot(key, context); rooms && !rooms->stored.empty())
        return rank(query, rooms->stored, limit);
    return rankRooms(query, resourceCalendarRooms(account, context), limit);
}

Rooms DirectoryRoomCache::candidateRooms(const QString& account, ModelContext& context) const {
    if (const auto rooms = snapshot(accountKey(account), context); rooms && !rooms->stored.empty()) {
        Rooms candidates;
        candidates.reserve(rooms->stored.size());
        for (const Candidate& c : rooms->stored) candidates.push_back(c.room);
        return candidates;
    }
    return resourceCalendarRooms(account, context);
}

Rooms DirectoryRoomCache::rankRooms(const QString& query, const Rooms& all, qsizetype limit) {
    std::vector<Candidate> candidates;
    candidates.reserve(all.size());
    for (const auto& room : all) candidates.emplace_back(room);
    return rank(query, candidates, limit);
}

Rooms DirectoryRoomCache::rank(const QString& query, const std::vector<Candidate>& candidates,
                               qsizetype limit) {
    const qsizetype count = std::min<qsizetype>(std::max<qsizetype>(limit, 0), qsizetype(candidates.size()));
    Rooms result;
    const QString needle = text::lowercased(text::trimmed(query));
    if (needle.isEmpty()) {
        for (qsizetype i = 0; i < count; ++i) result.push_back(candidates[size_t(i)].room);
        return result;
    }
    struct Ranked {
        int rank;
        const Candidate* candidate;
    };
    std::vector<Ranked> ranked;
    for (const Candidate& c : candidates) {
        int rank = -1;
        if (c.foldedName.startsWith(needle))
            rank = 0;
        else if (c.foldedName.contains(needle))
            rank = 1;
        else if (c.foldedSummary.contains(needle))
            rank = 2;
        else if (c.foldedEmail.contains(needle))
            rank = 3;
        if (rank >= 0) ranked.push_back({rank, &c});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.candidate->name < b.candidate->name;
    });
    for (const Ranked& r : ranked) {
        if (qsizetype(result.size()) >= count) break;
        result.push_back(r.candidate->room);
    }
    return result;
}

void DirectoryRoomCache::store(const QList<GoogleCalendarResource>& resources, const QString& account,
                               ModelContext& context) {
    m_state->store(resources, accountKey(account), context);
}

QCoro::Task<void> DirectoryRoomCache::refreshBuildings(std::shared_ptr<GoogleDirectoryService> service,
                                                       QString account) {
    return refreshBuildings(m_state, std::move(service), std::move(account));
}

QCoro::Task<void> DirectoryRoomCache::refreshBuildings(std::shared_ptr<State> state,
                                                       std::shared_ptr<GoogleDirectoryService> service,
                                                       QString account) {
    QList<GoogleBuilding> buildings;
    try {
        buildings = co_await service->fetchBuildings();
    } catch (const std::exception&) {
        qCInfo(roomsLog) << "Building refresh failed; rooms keep working without an address";
        co_return;
    }
    json::Value addresses = json::Value::object();
    for (const GoogleBuilding& building : buildings) {
        if (!building.buildingId || building.buildingId->isEmpty()) continue;
        const QString address = building.formattedAddress();
        const std::string id = building.buildingId->toStdString();
        if (address.isEmpty() || addresses.contains(id)) continue;
        addresses[id] = address.toStdString();
    }
    const std::optional<QByteArray> encoded = json::tryEncode(addresses);
    if (!encoded) co_return;
    state->defaults->set(buildingsKey(accountKey(account)), *encoded);
    qCInfo(roomsLog) << "Cached" << addresses.size() << "building addresses";
}

QHash<QString, QString> DirectoryRoomCache::buildingAddresses(const QString& account) const {
    QHash<QString, QString> result;
    const std::optional<QByteArray> data = m_state->defaults->data(buildingsKey(accountKey(account)));
    if (!data) return result;
    const std::optional<json::Value> parsed = json::tryParse(*data);
    if (!parsed || !parsed->is_object()) return result;
    for (const auto& [id, address] : parsed->items()) {
        if (!address.is_string()) return {};
        result.insert(QString::fromStdString(id), QString::fromStdString(address.get<std::string>()));
    }
    return result;
}

std::optional<QString> DirectoryRoomCache::address(const QString& account,
                                                   const std::optional<QString>& buildingID) const {
    if (!buildingID || buildingID->isEmpty()) return std::nullopt;
    return nonEmpty(text::trimmed(buildingAddresses(account).value(*buildingID)));
}

void DirectoryRoomCache::clear(const QString& account) {
    const QString key = accountKey(account);
    m_state->defaults->remove(unavailableKey(key));
    m_state->defaults->remove(lastFetchKey(key));
    m_state->defaults->remove(buildingsKey(key));
    m_state->inFlight.remove(key);
    m_state->emptyRetried.remove(key);
    m_state->dropSnapshot(key);
}

void DirectoryRoomCache::clearUnavailable(const QString& account) {
    const QString key = accountKey(account);
    m_state->defaults->remove(unavailableKey(key));
    m_state->dropSnapshot(key);
}

bool DirectoryRoomCache::isInFlight(const QString& account) const {
    return m_state->inFlight.contains(accountKey(account));
}

QCoro::Task<void> DirectoryRoomCache::refreshIfNeeded(QString account,
                                                      std::shared_ptr<ModelContext> context) {
    if (account.isEmpty() || !context) co_return;
    const QString key = accountKey(account);
    // The checks and the in-flight mark happen before any suspension, so two
    // callers can never both start a fetch of one account.
    if (m_state->isUnavailable(key) || m_state->inFlight.contains(key)) co_return;
    if (!m_state->needsRefresh(key, *context)) co_return;
    m_state->inFlight.insert(key);
    co_await refresh(m_state, std::move(account), key, std::move(context));
}

QCoro::Task<void> DirectoryRoomCache::refresh(std::shared_ptr<State> state, QString account, QString key,
                                              std::shared_ptr<ModelContext> context) {
    struct InFlightMark {
        std::shared_ptr<State> state;
        QString key;
        ~InFlightMark() { state->inFlight.remove(key); }
    } mark{state, key};

    std::shared_ptr<GoogleDirectoryService> service = state->directoryService(account);
    if (!service) co_return;
    QList<GoogleCalendarResource> resources;
    try {
        resources = co_await service->fetchCalendarResources();
    } catch (const GoogleDirectoryService::DirectoryUnavailable&) {
        state->defaults->set(unavailableKey(key), true);
        state->dropSnapshot(key);
        qCInfo(roomsLog) << "Account has no room directory; rooms hidden";
        co_return;
    } catch (const std::exception&) {
        qCInfo(roomsLog) << "Room directory refresh failed; will retry later";
        co_return;
    }
    state->store(resources, key, *context);
    co_await refreshBuildings(state, service, account);
    state->defaults->set(lastFetchKey(key), state->clock->now().unixSeconds());
    qCInfo(roomsLog) << "Cached" << resources.size() << "directory rooms";
}

}  // namespace orvu
