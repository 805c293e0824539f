#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuPersistence/PersistentModel.h"

namespace orvu {

class Calendar;
class ModelContainer;
class ModelContext;

// Gives a surface (the right sidebar's agenda, the settings' calendars tab)
// the store's calendars in `sortOrder` order without reading them on the main
// thread: a worker reads them on a store context of its own and hands back
// only their identifiers, which are resolved in the surface's own main-thread
// context, so the calendars the content gets always belong to that context.
//
// Reads when shown and, while shown, on every
// "app.quillet.orvu.calendarDidMutate"; a new
// read cancels the one running, and only the last read to finish uncancelled
// changes the list. Hiding cancels the running read and keeps the list. A
// failed or cancelled read changes nothing; an identifier that no longer
// resolves to a calendar is dropped.
//
// Main thread only.
class CalendarSnapshotView : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kCalendarDidMutate = "app.quillet.orvu.calendarDidMutate";

    using Calendars = std::vector<std::shared_ptr<Calendar>>;
    using Deliver = std::function<void(const Calendars& calendars)>;

    struct Environment {
        std::shared_ptr<ModelContainer> container;
        std::shared_ptr<ModelContext> context;        // the main thread's; resolves what the worker read
        NotificationCenter* notifications = nullptr;  // the default center when none
    };

    CalendarSnapshotView(Environment environment, Deliver deliver, QWidget* parent = nullptr);
    ~CalendarSnapshotView() override;

    // The widget that draws the list; it fills this view.
    void setContentWidget(QWidget* content);

    const Calendars& calendars() const { return m_calendars; }
    // Whether a read runs.
    bool isFetching() const { return bool(m_fetch); }

    // Starts a read of the calendars, replacing the one running.
    void refresh();

    // The identifiers of every calendar in `sortOrder` order (the store's
    // order among equals), read on a context made on the calling thread.
    // Throws CancelledError when cancelled before the read.
    static std::vector<PersistentIdentifier> fetchCalendarIDs(
        const std::shared_ptr<ModelContainer>& container, const CancellationToken& cancellation);

Q_SIGNALS:
    void calendarsChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Fetch {
        CancellationToken cancellation = CancellationToken::create();
    };
    static QCoro::Task<void> runFetch(QPointer<CalendarSnapshotView> self, std::shared_ptr<SerialQueue> queue,
                                      std::shared_ptr<ModelContainer> container,
                                      std::shared_ptr<Fetch> fetch);

    Environment m_environment;
    Deliver m_deliver;
    QWidget* m_content = nullptr;
    Calendars m_calendars;
    std::shared_ptr<Fetch> m_fetch;
    std::shared_ptr<SerialQueue> m_queue;
    NotificationCenter::Token m_mutations;
};

}  // namespace orvu
