#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuSync/PendingInvitationQueries.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationItem.h"

namespace orvu {

class ApplicationActivity;
class Calendar;
class CalendarRepository;
class Event;
class ModelContainer;
class ModelContext;
class RespondedInvitationsStore;
class SerialQueue;
class SyncActor;
class UserDefaults;

// What the invitations pane of the left sidebar shows and does: the two
// lists, "New" (pending, earliest first) and "Ignored" (latest first), each
// a series folded into one entry (InvitationItem), the selected tab, the
// "Show more" limit of "New", and the user's answers and ignores.
//
// Loading: a reload request waits kLoadDebounce on the clock (a burst ends
// in one load; a newer load cancels the older, which then changes nothing);
// the load awaits the sync actor's fill of the guests-still-to-answer index,
// then fetches on its reader queue, on a store context of its own, the
// identifiers of what may wait (PendingInvitationQueries::candidates), which
// the main context turns into its own records. The lists are rebuilt from
// those records by PendingInvitationRule in a filter pass, at most one per
// kFilterThrottle, after each load and whenever the refresh key (the numbers
// of candidates, calendars, ignored keys and answered ids) changes. It
// reloads after every sync ("orvu.syncFinished") and local change
// ("app.quillet.orvu.calendarDidMutate"); while the application is not
// active those only mark a catch-up, which activation runs once.
//
// Answers go to CalendarRepository::respondToEvent (an entry of a series for
// the whole series through its earliest occurrence, one occurrence for
// itself alone) and are recorded in the answered set at once, so the entry
// leaves "New" at the next filter pass, before any sync. An answer to the
// whole series records the series id too; an answer to one occurrence
// records that occurrence alone, so the others still wait in "New" and in
// the toolbar's count. Destroying the model (also after the event loop has
// ended) ends a load in flight at once: it lets go of the store and never
// reaches the model. Main thread only.
class InvitationsModel : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kLoadDebounce{80};
    static constexpr std::chrono::milliseconds kFilterThrottle{750};
    static constexpr qint64 kFetchLimit = 1000;
    static constexpr int kPageSize = 80;

    enum class Tab { newInvitations, ignored };

    struct Dependencies {
        std::shared_ptr<ModelContainer> container;
        std::shared_ptr<ModelContext> mainContext;
        std::shared_ptr<Clock> clock;
        NotificationCenter* center = nullptr;    // none: the default center
        std::shared_ptr<UserDefaults> defaults;  // the ignored invitations
        std::shared_ptr<RespondedInvitationsStore> responded;
        std::function<QStringList()> accounts;
        std::function<SyncActor*()> syncActor;            // fills the index first; none: no fill
        std::function<CalendarRepository*()> repository;  // answers; none: answers are only recorded
        // Withdraws the invitation reminders of these events; an empty list
        // only asks for a reschedule. None: nothing to withdraw.
        std::function<void(const QStringList& eventIDs)> withdrawNotifications;
        std::function<Date()> now;                // the window's start (demo mode); none: the clock
        ApplicationActivity* activity = nullptr;  // none: the application's own state
        std::shared_ptr<SerialQueue> reader;      // none: one of its own
        // For tests: told on the reader's thread at every fetch.
        std::function<void()> readerJobHook;
    };

    explicit InvitationsModel(Dependencies dependencies, QObject* parent = nullptr);
    ~InvitationsModel() override;

    // On screen: a load and a filter pass; off screen: the load is cancelled.
    void appear();
    void disappear();
    // A debounced load (deferred while inactive when `checkActive`).
    void reloadSources(bool checkActive = true);
    // A throttled filter pass (deferred while inactive when `checkActive`).
    void refreshFilter(bool checkActive = true);

    Tab tab() const { return m_tab; }
    void setTab(Tab tab);
    int visibleLimit() const { return m_visibleLimit; }
    void showMore();

    const std::vector<InvitationItem>& upcoming() const { return m_upcoming; }
    const std::vector<InvitationItem>& ignoredItems() const { return m_ignored; }
    // The first visibleLimit() entries of "New".
    std::vector<InvitationItem> visibleUpcoming() const;
    // The colour of a calendar's Google id (the first listed calendar's);
    // the standard blue when none is listed.
    QColor colorFor(const QString& calendarID) const;
    const QHash<QString, QColor>& colorMap() const { return m_colors; }
    const QSet<QString>& ignoredKeys() const { return m_ignoredKeys; }
    QString refreshKey() const;
    QStringList accounts() const;

    void ignore(const std::shared_ptr<Event>& event);
    void ignoreAll(const std::vector<std::shared_ptr<Event>>& events);
    void unignore(const std::vector<std::shared_ptr<Event>>& events);
    // `status`: "accepted", "tentative" or "declined".
    void respond(const std::shared_ptr<Event>& event, const QString& status);
    void respondAll(const std::vector<std::shared_ptr<Event>>& events, const QString& status);

    int loadsApplied() const { return m_loadsApplied; }
    int filterPasses() const { return m_filterPasses; }
    bool hasDeferredRefresh() const { return m_deferred; }

Q_SIGNALS:
    void listsChanged();
    void tabChanged();
    void visibleLimitChanged();

private:
    static QCoro::Task<void> runLoad(QPointer<InvitationsModel> self, std::function<SyncActor*()> syncActor,
                                     std::shared_ptr<SerialQueue> reader,
                                     std::shared_ptr<ModelContainer> container, std::function<void()> hook,
                                     Date now, CancellationToken cancellation);
    void startLoad();
    void apply(const PendingInvitationQueries::Candidates& candidates);
    void rebuildLists();
    void keyMayHaveChanged();
    void withdraw(const QStringList& eventIDs);
    void storeIgnored();
    bool isActive() const;
    Date currentTime() const;

    Dependencies m_deps;
    std::shared_ptr<SerialQueue> m_reader;
    std::unique_ptr<ApplicationActivity> m_ownActivity;
    std::vector<NotificationCenter::Token> m_tokens;
    std::vector<std::shared_ptr<Event>> m_events;
    std::vector<std::shared_ptr<Calendar>> m_calendars;
    QHash<QString, QColor> m_colors;
    QSet<QString> m_ignoredKeys;
    std::vector<InvitationItem> m_upcoming;
    std::vector<InvitationItem> m_ignored;
    Tab m_tab = Tab::newInvitations;
    int m_visibleLimit = kPageSize;
    QString m_lastKey;
    CancellationToken m_load;
    std::optional<Clock::TimerId> m_loadTimer;
    std::optional<Clock::TimerId> m_filterTimer;
    std::optional<Clock::Duration> m_lastFilterAt;
    bool m_deferred = false;
    int m_loadsApplied = 0;
    int m_filterPasses = 0;
};

}  // namespace orvu
