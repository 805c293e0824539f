#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/Lifetime.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarStoreRead.h"
#include "orvu_Calendar/Sidebars/Search/CalendarSearchSections.h"

namespace orvu {

class InspectorSearchModel;
class ModelContainer;
class SerialQueue;

// What the right sidebar's event search holds between keystrokes: the
// snapshot of a year either side of now, read on a reader of its own when the
// search appears and after every local change ("calendarDidMutate", a new
// load cancelling the one before, whose events are never applied), and the
// sections computed from it in memory on every change of the query, the shown
// calendars or a limit. The matches of the last query are kept: a query that
// holds it as a run (a letter typed at the end) tries only those, any other
// query the whole snapshot, and a snapshot that lands drops them. The rows
// listed through their notes get their descriptions from the store, read
// for those rows alone. Keeps the selected row while it stays listed, else
// selects the first; a new query always selects its first row. The
// placeholder rows are asked for only when the first load takes longer than
// kSkeletonDelay on the clock.
//
// Main thread only. A cancelled load changes nothing; a failed one keeps the
// list and tells readFailed() (it loads again on the next change, on
// appearing and once a few seconds later). Destroying the state (also after
// the event loop has ended) ends a load in flight at once: it lets go of the
// store and never reaches the state.
//
//   SearchPaneState state(environment);
//   state.appear();                 // first load, placeholder timer
//   search->setQuery("stand");      // sections from memory, first row selected
class SearchPaneState : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kSkeletonDelay{150};
    static constexpr qint64 kUpcomingLimit = 30;
    static constexpr qint64 kPastLimit = 20;

    struct Environment {
        std::shared_ptr<ModelContainer> container;
        std::shared_ptr<Clock> clock;
        std::shared_ptr<InspectorSearchModel> search;
        NotificationCenter* notifications = nullptr;  // the default centre when null
        std::function<Date()> now;                    // the clock's time when empty
        GregorianCalendar calendar = GregorianCalendar::current();
        std::shared_ptr<SerialQueue> reader;  // one of its own when empty
    };

    explicit SearchPaneState(Environment environment, QObject* parent = nullptr);
    ~SearchPaneState() override;

    // Coming on screen: a load and the placeholder timer. Leaving it stops the
    // timer; a load already running still lands.
    void appear();
    void disappear();

    void loadSnapshot();
    void refresh(bool resetSelection);
    void resetLimitsAndRefresh();

    // The shown calendars' ids; absent until the owner sets them (every calendar).
    void setShownCalendarIDs(std::optional<QSet<QString>> ids);
    void setUpcomingLimit(qint64 limit);
    void setPastLimit(qint64 limit);

    const std::vector<CalendarSearchEvent>& allEvents() const { return *m_allEvents; }
    const QSet<QString>& focusEventIDs() const { return m_focusEventIDs; }
    const CalendarSearchSections& sections() const { return m_sections; }
    bool isLoaded() const { return m_isLoaded; }
    bool showsSkeleton() const { return m_showsSkeleton; }
    Date now() const { return m_now; }
    qint64 upcomingLimit() const { return m_upcomingLimit; }
    qint64 pastLimit() const { return m_pastLimit; }
    int appliedLoads() const { return m_appliedLoads; }
    // The last load could not read the store: what is listed is from an
    // earlier one (or nothing), until a load succeeds.
    bool readFailed() const { return m_reads.failed(); }
    const SidebarStoreRead& reads() const { return m_reads; }
    // How many snapshot events the last new query was tried on (none for an
    // empty one).
    std::size_t triedEvents() const { return m_triedEvents; }

Q_SIGNALS:
    void sectionsChanged();
    void loadedChanged();
    void skeletonChanged();
    void readFailedChanged();

private:
    struct Loaded {
        std::vector<CalendarSearchEvent> events;
        QSet<QString> focusEventIDs;
    };
    static QCoro::Task<void> runLoad(SearchPaneState* self, Lifetime::Watch alive,
                                     std::shared_ptr<SerialQueue> reader,
                                     std::shared_ptr<ModelContainer> container, Date now,
                                     std::shared_ptr<const std::vector<CalendarSearchEvent>> previous);
    void apply(Loaded loaded);
    void loadFailed(const std::exception& error);
    void readDescriptions();
    Date currentTime() const;

    Environment m_env;
    SidebarStoreRead m_reads;
    std::shared_ptr<SerialQueue> m_reader;
    NotificationCenter::Token m_mutations;
    QMetaObject::Connection m_queryChanges;
    std::optional<Clock::TimerId> m_skeletonTimer;
    // Shared with a load in flight, which reuses its texts.
    std::shared_ptr<const std::vector<CalendarSearchEvent>> m_allEvents =
        std::make_shared<const std::vector<CalendarSearchEvent>>();
    QSet<QString> m_focusEventIDs;
    std::optional<QSet<QString>> m_shownCalendarIDs;
    CalendarSearchSections m_sections;
    QString m_matchedQuery;  // folded; empty when no matches are kept
    CalendarSearchSections::Matches m_matches;
    std::size_t m_triedEvents = 0;
    bool m_isLoaded = false;
    bool m_showsSkeleton = false;
    Date m_now;
    qint64 m_upcomingLimit = kUpcomingLimit;
    qint64 m_pastLimit = kPastLimit;
    int m_appliedLoads = 0;
    // What a load takes and checks: a newer load ends the one before, and
    // the state's going ends them all. Last, so they end first.
    Lifetime m_lifetime;
    Lifetime::Latest m_loads{m_lifetime};
};

}  // namespace orvu
