#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/RecurrentScope.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/RecurringSeriesChange.h"
#include "OrvuSync/RepositoryWriteSupport.h"

// Moving a series to another calendar and recolouring a series. Google moves
// a recurring event between calendars only as a whole series and only within
// one account, by moving its master; these turn the user's choice of
// occurrences into what Google allows, and refuse the rest before any request.

namespace orvu {

namespace {

bool belongsToSeries(const Event& event) {
    return event.isRecurring() || !event.recurringEventID().value_or(QString()).isEmpty();
}

}  // namespace

// One event recoloured as an ordinary edit: undoing it brings the colour back.
void CalendarRepository::recolor(const std::shared_ptr<Event>& event, std::optional<QString> colorID) {
    EventSnapshot previous = EventSnapshot::capture(*event);
    event->setColorID(std::move(colorID));
    updateEvent(event, QStringLiteral("none"), std::move(previous));
}

void CalendarRepository::moveEvent(std::shared_ptr<Event> event, std::shared_ptr<Calendar> target,
                                   RecurrentScope scope) {
    const QString sourceAccount = accountEmail(*event);
    QString targetAccount = target->accountEmail().trimmed();
    if (targetAccount.isEmpty()) targetAccount = accountEmail(target->googleID());
    if (event->calendarID() == target->googleID()) return;

    if (localCommitDate) {
        QList<std::shared_ptr<Event>> affected;
        if (scope == RecurrentScope::allEvents) affected = seriesEvents(*event);
        if (affected.isEmpty()) affected = {event};
        // One step, each event an edit Undo moves back.
        m_undoManager.beginGrouping();
        for (const auto& moved : affected)
            updateEvent(moved, QStringLiteral("none"), EventSnapshot::capture(*moved), target);
        m_undoManager.endGrouping();
        return;
    }

    if (!belongsToSeries(*event)) {
        auto move = moveSingleEvent(event, target->googleID(), sourceAccount, targetAccount);
        // Runs by itself; every outcome is told by the move.
        [](QCoro::Task<bool> task, BackgroundWrite write) -> QCoro::Task<void> {
            co_await std::move(task);
            Q_UNUSED(write);
        }(std::move(move), beginBackgroundWrite());
        return;
    }
    if (scope != RecurrentScope::allEvents) {
        postEventActionFailure(
            event->title(),
            QStringLiteral("Google Calendar can only move the entire recurring series between calendars."));
        return;
    }
    if (sourceAccount.isEmpty() || sourceAccount != targetAccount) {
        postEventActionFailure(
            event->title(),
            QStringLiteral("Moving a recurring series between Google accounts isn't supported."));
        return;
    }
    runSeriesMove(event, target->googleID(), sourceAccount, targetAccount);
}

QCoro::Task<void> CalendarRepository::runSeriesMove(std::shared_ptr<Event> event, QString targetCalendarID,
                                                    QString sourceAccount, QString targetAccount) {
    auto write = beginBackgroundWrite();
    const Lifetime::Watch alive = m_lifetime.watch();
    const QString sourceCalendarID = event->calendarID();
    const Date anchorDate = event->startDate();
    auto load = loadSeriesMaster(event);
    const std::shared_ptr<Event> master = co_await std::move(load);
    if (!alive) co_return;
    if (!master) {
        postEventActionFailure(event->title(),
                               QStringLiteral("Couldn't load the recurring series. No events were moved."));
        co_return;
    }
    const QString masterSeriesID = master->googleEventID();
    auto move = moveSingleEvent(master, targetCalendarID, sourceAccount, targetAccount);
    const bool moved = co_await std::move(move);
    if (!moved || !alive) co_return;
    // The source calendar drops the occurrences that left it; the target
    // receives them under the master's id as it is now.
    auto refreshSource =
        refreshRecurringSeriesAfterMutation(sourceCalendarID, anchorDate, sourceAccount, masterSeriesID);
    co_await std::move(refreshSource);
    if (!alive) co_return;
    auto refreshTarget = refreshRecurringSeriesAfterMutation(targetCalendarID, anchorDate, targetAccount,
                                                             master->googleEventID());
    co_await std::move(refreshTarget);
}

void CalendarRepository::setEventColor(std::shared_ptr<Event> event, std::optional<QString> colorID,
                                       RecurrentScope scope) {
    const bool birthday = event->isBirthday();
    const bool hasSeriesID = !event->recurringEventID().value_or(QString()).isEmpty();
    if (scope == RecurrentScope::thisAndFuture && birthday) {
        postEventActionFailure(
            event->title(),
            QStringLiteral("Birthday color can only change for one occurrence or the entire series."));
        return;
    }
    if (scope == RecurrentScope::thisEvent ||
        (scope == RecurrentScope::allEvents && birthday && !hasSeriesID)) {
        recolor(event, colorID);
        return;
    }
    if (localCommitDate) {
        // The stored events the scope names take the colour in one step;
        // nothing is split or read from Google.
        QList<std::shared_ptr<Event>> chosen;
        for (const auto& member : seriesEvents(*event))
            if (scope == RecurrentScope::allEvents || member->startDate() >= event->startDate())
                chosen.append(member);
        if (chosen.isEmpty()) chosen = {event};
        m_undoManager.beginGrouping();
        for (const auto& member : chosen) recolor(member, colorID);
        m_undoManager.endGrouping();
        return;
    }
    if (scope == RecurrentScope::thisAndFuture) {
        splitRecurringSeries(event, event->startDate(), event->endDate(),
                             RecurringSeriesChange::color(colorID), QStringLiteral("none"));
        return;
    }
    runSeriesColor(event, colorID, birthday);
}

QCoro::Task<void> CalendarRepository::runSeriesColor(std::shared_ptr<Event> event,
                                                     std::optional<QString> colorID, bool birthday) {
    auto write = beginBackgroundWrite();
    const Lifetime::Watch alive = m_lifetime.watch();
    auto load = loadSeriesMaster(event);
    const std::shared_ptr<Event> master = co_await std::move(load);
    if (!alive) co_return;
    if (birthday) {
        if (master)
            recolor(master, colorID);
        else
            postEventActionFailure(
                event->title(), QStringLiteral("Couldn't load the birthday series. No color was changed."));
        co_return;
    }
    if (!master) {
        if (!event->recurringEventID().value_or(QString()).isEmpty())
            postEventActionFailure(
                event->title(), QStringLiteral("Couldn't load the recurring series. No color was changed."));
        else
            recolor(event, colorID);
        co_return;
    }
    // The stored occurrences take the colour at once and are saved with the
    // master's edit; only the master goes to Google.
    const Date now = m_clock->now();
    for (const auto& occurrence : seriesEvents(*master)) {
        if (occurrence == master) continue;
        occurrence->setColorID(colorID);
        occurrence->setLastModified(now);
    }
    recolor(master, colorID);
}

}  // namespace orvu
