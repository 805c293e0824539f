#include "orvu_Calendar/Automation/Assistant/OrvuSiriEventIntentSupport.h"

#include <chrono>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriEventError.h"

namespace orvu {

std::shared_ptr<Calendar> OrvuSiriEventIntentSupport::editableCalendar(
    const QString& id, const std::vector<std::shared_ptr<Calendar>>& calendars) {
    for (const auto& calendar : calendars) {
        if (calendar->id() != id) continue;
        if (calendar->canEdit()) return calendar;
        break;
    }
    throw OrvuSiriEventError(OrvuSiriEventError::Case::calendarNotWritable);
}

std::shared_ptr<Calendar> OrvuSiriEventIntentSupport::defaultWritableCalendar(
    const QStringList& accounts, const std::vector<std::shared_ptr<Calendar>>& calendars) {
    if (accounts.isEmpty()) throw OrvuSiriEventError(OrvuSiriEventError::Case::noAccount);
    std::vector<std::shared_ptr<Calendar>> editable;
    for (const auto& calendar : calendars)
        if (calendar->canEdit()) editable.push_back(calendar);
    std::shared_ptr<Calendar> firstOfAccount;
    for (const auto& calendar : editable) {
        if (calendar->accountEmail() != accounts.first()) continue;
        if (calendar->isPrimary()) return calendar;
        if (!firstOfAccount) firstOfAccount = calendar;
    }
    if (firstOfAccount) return firstOfAccount;
    if (!editable.empty()) return editable.front();
    throw OrvuSiriEventError(OrvuSiriEventError::Case::noWritableCalendar);
}

std::shared_ptr<Event> OrvuSiriEventIntentSupport::findEvent(const QString& id, ModelContext& context) {
    if (auto event = context.fetchFirst<Event>(Predicate::field("id") == Value(id))) return event;
    throw OrvuSiriEventError(OrvuSiriEventError::Case::eventNotFound);
}

QCoro::Task<bool> OrvuSiriEventIntentSupport::waitForGoogleIdentifier(std::shared_ptr<Event> event,
                                                                      std::shared_ptr<Clock> clock,
                                                                      double timeoutSeconds) {
    const auto deadline = clock->monotonicNow() + std::chrono::duration_cast<Clock::Duration>(
                                                      std::chrono::duration<double>(timeoutSeconds));
    while (true) {
        if (!event->modelContext()) co_return false;  // removed while we waited
        if (!Event::isTemporaryGoogleID(event->id())) co_return true;
        if (event->syncState() != SyncState::pending) co_return false;
        if (clock->monotonicNow() >= deadline) co_return false;
        co_await clock->sleep(std::chrono::milliseconds(100));
    }
}

}  // namespace orvu
