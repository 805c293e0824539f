#pragma once

#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuCore/WidgetContract/WidgetFocusPayload.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

class ModelContainer;
class UserDefaults;

// Writes the focus widgets' file ("widget-focus.json" in the shared folder)
// whenever what they show may have changed: today's and this week's focus
// from the store, the daily goal, the running session and the next focus
// block. A request waits a second on the clock, and a newer request replaces
// the waiting one, so a burst of changes is one export. The store is read and
// the file written on a serial queue of its own, with a connection of its
// own; each write carries a generation, and a write that a newer one has
// overtaken is dropped, so the file always ends at the newest export.
// Requests are ignored until the connected accounts are known. GUI thread,
// but the queue's work.
class FocusWidgetExporter : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kDebounce{1};
    static constexpr const char* kGoalKey = "focusDailyGoalMinutes";
    static constexpr qint64 kDefaultGoalMinutes = 120;

    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
        std::function<GregorianCalendar()> calendar;  // the user's current calendar
        QString directory;                            // the shared folder; empty for XdgPaths::appGroupDir()
        // The session running now, when the timer has one (absent: none).
        std::function<std::optional<WidgetFocusPayload::Running>(Date now)> running;
        // Called on the queue just before a write of `generation` (tests hold it there).
        std::function<void(quint64 generation)> beforeWrite;
    };

    explicit FocusWidgetExporter(Environment environment, QObject* parent = nullptr);
    ~FocusWidgetExporter() override;

    // The store to read; requests before it wait for it.
    void setContainer(std::shared_ptr<ModelContainer> container);
    // The addresses of the connected accounts; until it is set, requests are
    // ignored.
    void setConnectedAccounts(std::function<QSet<QString>()> provider);

    void scheduleExport();
    // The daily goal: the stored whole number of minutes, else 120.
    qint64 goalMinutes() const;
    // Waits for the queue's work asked for so far (tests, quitting).
    void drain();

Q_SIGNALS:
    // After a write of the file (on the GUI thread); `written` false when it failed.
    void exported(bool written);

private:
    void exportNow();

    Environment m_environment;
    std::shared_ptr<ModelContainer> m_container;
    std::function<QSet<QString>()> m_connectedAccounts;
    std::optional<Clock::TimerId> m_pending;
    std::shared_ptr<std::atomic<quint64>> m_latest = std::make_shared<std::atomic<quint64>>(0);
    SerialQueue m_queue{QStringLiteral("focus-widget-export")};
};

}  // namespace orvu
