#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>

#include "OrvuFoundation/Async/OneShotCompletion.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddFacts.h"

namespace orvu::test {

// The editor's side of the facts engine, in memory: it keeps the facts it
// is handed and records each write.
class FakeFactsHost : public QuickAddFactsHost {
public:
    // A plain pointer: an awaiter with a non-trivial destructor is not safe
    // across a suspension with the compilers we build with.
    struct Wait {
        OneShotCompletion* completion;
        bool await_ready() const noexcept { return completion->finished; }
        void await_suspend(std::coroutine_handle<> handle) { completion->waiters.push_back(handle); }
        void await_resume() const noexcept {}
    };
    struct Write {
        QuickAddFacts facts;
        std::optional<QuickAddPlace> place;
        QHash<QString, QString> names;
    };

    QuickAddFacts facts;
    QStringList calendarIDs;
    QHash<QString, QString> calendarNames;
    ModelContext* context = nullptr;
    std::optional<QString> editingID;
    bool model = false;
    int revealed = 0;
    QList<Write> writes;
    // While set, waitForGuestResolution waits for it.
    std::shared_ptr<OneShotCompletion> guestResolution;

    QuickAddFacts currentQuickAddFacts() const override { return facts; }
    QStringList editableCalendarIDs() const override { return calendarIDs; }
    std::optional<QString> calendarName(const QString& id) const override {
        const auto found = calendarNames.constFind(id);
        if (found == calendarNames.cend()) return std::nullopt;
        return *found;
    }
    void applyQuickAddFacts(const QuickAddFacts& f, const std::optional<QuickAddPlace>& place,
                            const QHash<QString, QString>& names) override {
        writes.append({f, place, names});
        facts = f;
    }
    ModelContext* factsModelContext() const override { return context; }
    std::optional<QString> editingEventID() const override { return editingID; }
    bool canUseOnDeviceModel() const override { return model; }
    QCoro::Task<void> waitForGuestResolution() override {
        if (!guestResolution) co_return;
        const std::shared_ptr<OneShotCompletion> done = guestResolution;
        co_await Wait{done.get()};
    }
    void revealGuestPermissions() override { ++revealed; }
};

}  // namespace orvu::test
