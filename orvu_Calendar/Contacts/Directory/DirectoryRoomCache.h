#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orvu {

class Clock;
class DirectoryRoom;
class GoogleDirectoryService;
class ModelContext;
class UserDefaults;
struct GoogleCalendarResource;

// The bookable Workspace rooms of each connected account, kept as
// DirectoryRoom records in the store, and the one-line addresses of the
// directory's buildings in the defaults. It answers the guest field's room
// search, decides when an account's directory is fetched again and fetches
// it (refreshIfNeeded, run by the editor and the inspector when they open).
//
// Per account (lower-cased, untrimmed) in the defaults:
//   "directory.rooms.lastFetch." + account    seconds since 1970 of the last good fetch
//   "directory.rooms.unavailable." + account  true: no room directory; its rooms are hidden
//   "directory.buildings." + account          JSON object building id -> address
// In memory, for this run only: the accounts being fetched (one fetch per
// account at a time, however many callers), those already granted their
// one re-fetch after an empty answer, and per account a snapshot of its
// stored rooms with their lower-cased search texts, read from the store on
// the first search and replaced when store() writes the account's rooms or
// clear() forgets the account, so a keystroke ranks from memory.
//
// The application keeps one instance per main window, and one the
// accounts settings forget an account through: clear() on any of them
// forgets the account in all, through the shared defaults. The snapshots are guarded, so
// searchRooms and candidateRooms may run on any thread (with a context of
// that thread); everything else is main thread only. A refresh holds the
// cache's state in shared ownership, so the cache may be dropped while one runs.
class DirectoryRoomCache {
public:
    // The directory client of an account (its e-mail as the caller gave it).
    using ServiceFactory = std::function<std::shared_ptr<GoogleDirectoryService>(const QString& account)>;

    static constexpr double kRefreshAgeSeconds = 604800;  // 7 days; exactly 7 days is still fresh
    static constexpr qint64 kStoredRoomLimit = 500;

    // `resourceCalendarDomain`: the domain of room calendars' identifiers
    // ("resource.calendar.google.com"), for accounts whose directory gives nothing.
    DirectoryRoomCache(std::shared_ptr<UserDefaults> defaults, std::shared_ptr<Clock> clock,
                       ServiceFactory directoryService,
                       QString resourceCalendarDomain = QStringLiteral("resource.calendar.google.com"));
    ~DirectoryRoomCache();

    // Whether the account's directory is due: never fetched; or rooms stored
    // and the last fetch more than 7 days ago; or no rooms stored and this
    // run has not yet granted the account its one re-fetch (asking grants it).
    bool needsRefresh(const QString& account, ModelContext& context);

    // The account's stored rooms in name order (file-name order), at most
    // 500; none while the account is marked unavailable or the fetch fails.
    std::vector<std::shared_ptr<DirectoryRoom>> storedRooms(const QString& account,
                                                            ModelContext& context) const;
    // Unsaved rooms made of the account's room calendars, named by their
    // name override, else their name.
    std::vector<std::shared_ptr<DirectoryRoom>> resourceCalendarRooms(const QString& account,
                                                                      ModelContext& context) const;
    // At most `limit` of the stored rooms (else the room calendars) matching
    // the trimmed, lower-cased query: name prefix, then name, then location
    // summary, then e-mail; by rank, then name (code-unit order). A blank
    // query gives the first `limit` in list order.
    std::vector<std::shared_ptr<DirectoryRoom>> searchRooms(const QString& query, const QString& account,
                                                            ModelContext& context, qsizetype limit) const;
    // What searchRooms searches: the stored rooms (from the account's
    // snapshot: unsaved copies, shared between callers, not to be changed),
    // else the room calendars, read afresh.
    std::vector<std::shared_ptr<DirectoryRoom>> candidateRooms(const QString& account,
                                                               ModelContext& context) const;
    // searchRooms over a list already read, for a caller that keeps the
    // candidates of one open editor between keystrokes. Pure.
    static std::vector<std::shared_ptr<DirectoryRoom>> rankRooms(
        const QString& query, const std::vector<std::shared_ptr<DirectoryRoom>>& candidates, qsizetype limit);

    // Makes the account's stored rooms those of `resources` (skipping those
    // without an e-mail; updating kept rooms in place, deleting the others)
    // and saves the context. A failed save is logged and left to the context.
    void store(const QList<GoogleCalendarResource>& resources, const QString& account, ModelContext& context);

    // Fetches the buildings and stores their non-empty addresses (first of a
    // repeated id wins; an empty list stores "{}"). A failure is logged and
    // keeps the stored addresses. Never throws.
    QCoro::Task<void> refreshBuildings(std::shared_ptr<GoogleDirectoryService> service, QString account);
    QHash<QString, QString> buildingAddresses(const QString& account) const;
    // The trimmed address of one building; nothing for no id, an unknown
    // building or a blank address.
    std::optional<QString> address(const QString& account, const std::optional<QString>& buildingID) const;

    // Forgets the account's defaults, in-memory marks and snapshot; stored
    // rooms stay (the account's removal deletes them from the store first).
    void clear(const QString& account);
    void clearUnavailable(const QString& account);

    // The editor's and inspector's refresh of one account: nothing for an
    // empty account, an account marked unavailable, one being fetched, or
    // one not due (needsRefresh). Otherwise fetches its rooms; on success
    // stores them, refreshes the buildings and records the time; when the
    // account has no directory, marks it unavailable; any other failure is
    // logged and changes nothing, so the next opening tries again. Never throws.
    QCoro::Task<void> refreshIfNeeded(QString account, std::shared_ptr<ModelContext> context);

    bool isInFlight(const QString& account) const;

private:
    struct State;
    struct Candidate;
    struct Snapshot;
    std::shared_ptr<const Snapshot> snapshot(const QString& key, ModelContext& context) const;
    static std::vector<std::shared_ptr<DirectoryRoom>> rank(const QString& query,
                                                            const std::vector<Candidate>& candidates,
                                                            qsizetype limit);
    static QCoro::Task<void> refreshBuildings(std::shared_ptr<State> state,
                                              std::shared_ptr<GoogleDirectoryService> service,
                                              QString account);
    static QCoro::Task<void> refresh(std::shared_ptr<State> state, QString account, QString key,
                                     std::shared_ptr<ModelContext> context);

    std::shared_ptr<State> m_state;
    // Another instance's clear() of an account (its last fetch removed from
    // the shared defaults) drops this one's memory of that account too.
    QMetaObject::Connection m_forgetWatch;
};

}  // namespace orvu
