#pragma once

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/AppServices/Search/SearchIndexRow.h"

namespace orvu {

class Clock;
class ModelContainer;
class ModelContext;

// Keeps the desktop search's index file in step with the store: the events
// from 30 days before now to 60 days after it on visible calendars that show
// their events, without travel blocks or blocked copies. Every write replaces
// the file whole, so events that left the window, were deleted or sit on a
// calendar that was hidden drop out of search.
//
// index() runs on the calling thread (off the GUI thread: it reads the store
// in a context of its own); runs must not overlap, which the post-sync
// maintenance guarantees. accountRemoved() may be called from any thread.
class DesktopSearchIndexer {
public:
    static constexpr int kPastWindowDays = 30;
    static constexpr int kFutureWindowDays = 60;

    struct Environment {
        std::shared_ptr<Clock> clock;
        QString indexPath;  // empty: SearchIndexFile::defaultPath()
        // The calendar the window's days are counted in; unset: the user's current one.
        std::function<GregorianCalendar()> calendar;
    };

    enum class Outcome {
        written,    // the file now holds the window's rows
        unchanged,  // the rows match the last written ones and the file is there: nothing written
        failed,     // the window could not be formed or the file not written (logged); tried again next run
    };

    explicit DesktopSearchIndexer(Environment environment);

    Outcome index(const std::shared_ptr<ModelContainer>& container);

    // An account was removed: for any non-empty address, the file is emptied
    // (every account's rows; the next run indexes the remaining accounts).
    // Returns false when the file could not be written (logged).
    bool accountRemoved(const QString& accountEmail);

    const QString& indexPath() const { return m_indexPath; }

    // The window's rows and their signature, read in `context`.
    struct Selection {
        QList<SearchIndexRow> rows;
        QString signature;
    };
    static Selection select(ModelContext& context, Date start, Date end);

private:
    Environment m_environment;
    QString m_indexPath;
    QMutex m_mutex;
    std::optional<QString> m_lastSignature;  // guarded by m_mutex
};

}  // namespace orvu
