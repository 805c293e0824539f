#include "orvu_Calendar/Notifications/Travel/TravelBlocks.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/TravelTimePreferences.h"
#include "OrvuDesktop/Notifications/LocalNotificationCenter.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Runtime/AppLinks.h"
#include "orvu_Calendar/QuickAdd/TravelTime/TravelTimeService.h"

namespace orvu {

namespace {

using S = ScheduledNotification;
using Estimate = TravelTimeService::Estimate;

QString tr(const char* text) {
    return QCoreApplication::translate("TravelBlocks", text);
}

const QLoggingCategory& notificationsLog() {
    return log::category("Notifications");
}

bool acceptable(const std::optional<Estimate>& estimate) {
    return estimate && estimate->travelTime >= TravelBlocks::kShortestTravelSeconds &&
           estimate->travelTime <= TravelBlocks::kLongestTravelSeconds;
}

// The trimmed place of an event, or nothing when it has none.
std::optional<QString> placeOf(const Event& event) {
    const std::optional<QString> location = event.location();
    if (!location) return std::nullopt;
    QString place = location->trimmed();
    if (place.isEmpty()) return std::nullopt;
    return place;
}

// Saves what changed and tells the calendar views to read again.
void saveQuietly(ModelContext& context, NotificationCenter* posts) {
    try {
        if (!context.hasChanges()) return;
        context.save();
        if (posts) posts->post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    } catch (const std::exception& error) {
        // The next reschedule writes the blocks again.
        qCWarning(notificationsLog) << "Travel blocks could not be saved:" << error.what();
    }
}

QCoro::Task<std::optional<Estimate>> estimateOf(QPointer<TravelTimeService> service, QString place) {
    if (!service) co_return std::nullopt;
    try {
        co_return co_await service->estimate(std::move(place));
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

}  // namespace

struct TravelBlocks::State {
    Dependencies deps;

    LocalNotificationCenter* center() const { return deps.center ? deps.center() : nullptr; }
    GregorianCalendar calendar() const {
        return deps.calendar ? deps.calendar() : GregorianCalendar::current();
    }
    bool travelTimeEnabled() const {
        return !deps.defaults || TravelTimePreferences::isEnabled(*deps.defaults);
    }

    void removePending(const QString& identifier) const {
        if (LocalNotificationCenter* centre = center()) centre->removePendingRequests({identifier});
    }

    // The event's block and pending reminder go; the context is saved.
    void cleanUp(const Event& event, ModelContext& context) const {
        try {
            if (const auto block = TravelBlocks::event(Event::travelBlockID(event.id()), context))
                if (block->isTravelBlock()) context.remove(block);
        } catch (const std::exception&) {
            // A store that cannot be read keeps its block until the next pass.
        }
        removePending(Event::travelBlockID(event.id()));
        saveQuietly(context, deps.posts);
    }
};

TravelBlocks::TravelBlocks(Dependencies dependencies)
    : m_state(std::make_shared<State>(State{std::move(dependencies)})) {}

TravelBlocks::~TravelBlocks() = default;

namespace {

// Writes the block of `source` into `block` (its stored block, or null for a new one).
std::shared_ptr<Event> writeTravelBlock(std::shared_ptr<Event> block, const Event& source, Date start,
                                        ModelContext& context, double travelSeconds, double distanceMeters,
                                        Date now, UserDefaults& defaults) {
    const QString id = Event::travelBlockID(source.id());
    const QString title = tr("Travel to %1").arg(source.title());
    if (!block) {
        Event::Init init;
        init.id = id;
        init.googleEventID = id;
        init.calendarID = source.calendarID();
        init.title = title;
        init.startDate = start;
        init.endDate = source.startDate();
        init.timeZone = source.timeZone();
        init.location = source.location();
        init.colorID = source.colorID();
        init.syncState = SyncState::synced;
        init.lastModified = now;
        block = std::make_shared<Event>(init);
        block->setTravelSourceEventID(source.id());
        block->setTravelDurationSeconds(travelSeconds);
        block->setTravelDistanceMeters(distanceMeters);
        if (const auto calendar = source.calendar()) block->setCalendar(calendar);
        context.insert(block);
        TravelTimePreferences::setDisabledCleanupDone(false, defaults);
        return block;
    }
    block->setGoogleEventID(id);
    block->setCalendarID(source.calendarID());
    block->setTitle(title);
    block->setStartDate(start);
    block->setEndDate(source.startDate());
    block->setIsAllDay(false);
    block->setTimeZone(source.timeZone());
    block->setLocation(source.location());
    block->setColorID(source.colorID());
    block->setSyncState(SyncState::synced);
    block->setTravelSourceEventID(source.id());
    block->setTravelDurationSeconds(travelSeconds);
    block->setTravelDistanceMeters(distanceMeters);
    block->setLastModified(now);
    return block;
}

QCoro::Task<void> refreshOne(std::shared_ptr<TravelBlocks::State> state, std::shared_ptr<Event> event,
                             std::shared_ptr<ModelContext> context) {
    if (!event || !context || event->isDeleted() || event->isTravelBlock()) co_return;
    if (!state->travelTimeEnabled()) {
        state->cleanUp(*event, *context);
        co_return;
    }
    const GregorianCalendar calendar = state->calendar();
    const Date now = state->deps.clock->now();
    const std::optional<QString> place = placeOf(*event);
    if (!place) {
        state->cleanUp(*event, *context);
        co_return;
    }
    const std::optional<Estimate> estimate = co_await estimateOf(state->deps.travelTime, *place);
    // The user may have deleted the event meanwhile: nothing is left to do.
    if (event->isDeleted()) co_return;
    if (!acceptable(estimate)) {
        state->cleanUp(*event, *context);
        co_return;
    }
    const double seconds = estimate->travelTime;
    const Date leave = event->startDate().addingSeconds(-seconds);
    const QString identifier = Event::travelBlockID(event->id());
    try {
        if (state->deps.defaults)
            TravelBlocks::upsertTravelBlock(*event, leave, *context, seconds, estimate->distance, now,
                                            *state->deps.defaults);
    } catch (const std::exception& error) {
        qCWarning(notificationsLog) << "A travel block could not be written:" << error.what();
    }
    saveQuietly(*context, state->deps.posts);
    state->removePending(identifier);
    const bool alerts = !state->deps.defaults || alertsEnabledOnThisDevice(*state->deps.defaults);
    // Read again: the estimate took a while, and a leave time that has come
    // meanwhile is not reminded of (the earlier reminder may have fired).
    if (!(leave > state->deps.clock->now()) || !alerts) co_return;
    if (LocalNotificationCenter* centre = state->center()) {
        try {
            centre->add(TravelBlocks::travelNotificationRequest(*event, *place, estimate->destinationName,
                                                                leave, seconds, calendar)
                            .makeRequest());
        } catch (const std::exception& error) {
            qCWarning(notificationsLog) << "A travel reminder was refused:" << error.what();
        }
    }
}

QCoro::Task<std::vector<ScheduledNotification>> runPass(std::shared_ptr<TravelBlocks::State> state,
                                                        std::vector<std::shared_ptr<Event>> sources,
                                                        QStringList orphans,
                                                        std::shared_ptr<ModelContext> context, Date now,
                                                        GregorianCalendar calendar) {
    std::vector<ScheduledNotification> result;
    if (!context) co_return result;
    UserDefaults* defaults = state->deps.defaults.get();
    if (!state->travelTimeEnabled()) {
        if (defaults && TravelTimePreferences::needsDisabledCleanup(false, *defaults)) {
            TravelBlocks::deleteTravelBlocks(orphans, *context);
            try {
                if (context->hasChanges()) {
                    context->save();
                    if (state->deps.posts)
                        state->deps.posts->post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
                }
                TravelTimePreferences::setDisabledCleanupDone(true, *defaults);
            } catch (const std::exception& error) {
                // Still owed: the next reschedule tries again.
                qCWarning(notificationsLog) << "Travel blocks could not be removed:" << error.what();
            }
        }
        co_return result;
    }

    std::erase_if(sources, [](const std::shared_ptr<Event>& event) {
        return !event || event->isDeleted() || event->isTravelBlock();
    });
    std::stable_sort(sources.begin(), sources.end(),
                     [](const auto& a, const auto& b) { return a->startDate() < b->startDate(); });
    TravelBlocks::deleteTravelBlocks(orphans, *context);

    // The sources' blocks, in one read.
    QHash<QString, std::shared_ptr<Event>> blocks;
    if (!sources.empty()) {
        QList<Value> ids;
        ids.reserve(qsizetype(sources.size()));
        for (const auto& source : sources) ids.append(Value(Event::travelBlockID(source->id())));
        try {
            for (auto& block : context->fetch<Event>(
                     FetchDescriptor{Predicate::field(QStringLiteral("id")).in(ids) &&
                                     Predicate::field(QStringLiteral("travelSourceEventID")).isNotNull()}))
                blocks.insert(block->id(), std::move(block));
        } catch (const std::exception& error) {
            // Unreadable blocks are written anew where estimates allow.
            qCWarning(notificationsLog) << "Travel blocks could not be read:" << error.what();
        }
    }

    const std::shared_ptr<Clock> clock = state->deps.clock;
    const Clock::Duration passStart = clock->monotonicNow();
    const auto budget = std::chrono::duration_cast<Clock::Duration>(
        std::chrono::duration<double>(TravelBlocks::kPassBudgetSeconds));
    for (const std::shared_ptr<Event>& source : sources) {
        if (source->isDeleted()) continue;
        const std::optional<QString> place = placeOf(*source);
        std::shared_ptr<Event> block = blocks.value(Event::travelBlockID(source->id()));
        if (block && block->isDeleted()) block.reset();
        if (!place) {
            if (block) context->remove(block);
            continue;
        }
        if (block && block->endDate() == source->startDate() && block->location() == source->location() &&
            block->travelDurationSeconds() &&
            block->startDate() > now.addingSeconds(TravelBlocks::kStoredEstimateReuseSeconds)) {
            result.push_back(
                TravelBlocks::travelNotificationRequest(*source, *place, std::nullopt, block->startDate(),
                                                        *block->travelDurationSeconds(), calendar));
            continue;
        }
        // The budget spent: this event keeps its block and gets no reminder now.
        if (clock->monotonicNow() - passStart > budget) continue;
        const std::optional<Estimate> estimate = co_await estimateOf(state->deps.travelTime, *place);
        if (source->isDeleted()) continue;
        if (acceptable(estimate)) {
            const Date start = source->startDate().addingSeconds(-estimate->travelTime);
            try {
                if (defaults)
                    writeTravelBlock(block, *source, start, *context, estimate->travelTime,
                                     estimate->distance, now, *defaults);
            } catch (const std::exception& error) {
                qCWarning(notificationsLog) << "A travel block could not be written:" << error.what();
                continue;
            }
            if (start > now)
                result.push_back(TravelBlocks::travelNotificationRequest(
                    *source, *place, estimate->destinationName, start, estimate->travelTime, calendar));
        } else if (block && !block->isDeleted()) {
            context->remove(block);
        }
    }
    saveQuietly(*context, state->deps.posts);
    co_return result;
}

}  // namespace

QCoro::Task<void> TravelBlocks::refreshTravel(std::shared_ptr<Event> event,
                                              std::shared_ptr<ModelContext> context) {
    return refreshOne(m_state, std::move(event), std::move(context));
}

QCoro::Task<std::vector<ScheduledNotification>> TravelBlocks::travelNotificationRequests(
    std::vector<std::shared_ptr<Event>> sources, QStringList orphanTravelBlockIDs,
    std::shared_ptr<ModelContext> context, Date now, GregorianCalendar calendar) {
    return runPass(m_state, std::move(sources), std::move(orphanTravelBlockIDs), std::move(context), now,
                   std::move(calendar));
}

QCoro::Task<std::vector<ScheduledNotification>> TravelBlocks::travelPass(
    ScheduledNotificationPlan plan, std::shared_ptr<ModelContext> context, Date now,
    GregorianCalendar calendar) {
    std::vector<std::shared_ptr<Event>> sources;
    if (context) {
        sources.reserve(plan.travelSourceIDs.size());
        for (const PersistentIdentifier& identifier : plan.travelSourceIDs) {
            try {
                if (auto event = std::dynamic_pointer_cast<Event>(context->model(identifier)))
                    sources.push_back(std::move(event));
            } catch (const std::exception&) {
                // Gone since the plan was made.
            }
        }
    }
    return runPass(m_state, std::move(sources), std::move(plan.orphanTravelBlockIDs), std::move(context), now,
                   std::move(calendar));
}

ScheduledNotification TravelBlocks::travelNotificationRequest(const Event& source, const QString& place,
                                                              const std::optional<QString>& destinationName,
                                                              Date fireDate, double travelSeconds,
                                                              const GregorianCalendar& calendar) {
    const qint64 minutes = std::max<qint64>(1, qint64(std::ceil(travelSeconds / 60.0)));
    const QString shown = destinationName && !destinationName->isEmpty() ? *destinationName : place;
    ScheduledNotification record;
    record.identifier = Event::travelBlockID(source.id());
    record.title = tr("Time to leave");
    record.body = tr("%1 min to %2 — %3").arg(QString::number(minutes), shown, source.displayTitle());
    record.hasSound = true;
    record.category = QString::fromLatin1(S::kTravelCategory);
    record.thread = QString::fromLatin1(S::kTravelThread);
    record.userInfo = {{QString::fromLatin1(S::kEventIDKey), source.id()},
                       {QString::fromLatin1(S::kCalendarIDKey), source.calendarID()}};
    record.interruptionLevel = S::kActive;
    record.relevanceScore = 0.95;
    record.trigger = NotificationTrigger::atInstant(calendar, fireDate)
                         .value_or(NotificationTrigger::atMinute(0, 0, 0, 0, 0));
    return record;
}

std::shared_ptr<Event> TravelBlocks::upsertTravelBlock(const Event& source, Date start, ModelContext& context,
                                                       double travelSeconds, double distanceMeters, Date now,
                                                       UserDefaults& defaults) {
    return writeTravelBlock(event(Event::travelBlockID(source.id()), context), source, start, context,
                            travelSeconds, distanceMeters, now, defaults);
}

void TravelBlocks::deleteTravelBlocks(const QStringList& ids, ModelContext& context) {
    if (ids.isEmpty()) return;
    QList<Value> values;
    values.reserve(ids.size());
    for (const QString& id : ids) values.append(Value(id));
    std::vector<std::shared_ptr<Event>> blocks;
    try {
        blocks = context.fetch<Event>(
            FetchDescriptor{Predicate::field(QStringLiteral("id")).in(values) &&
                            Predicate::field(QStringLiteral("travelSourceEventID")).isNotNull()});
    } catch (const std::exception&) {
        return;
    }
    for (const auto& block : blocks) context.remove(block);
}

std::shared_ptr<Event> TravelBlocks::event(const QString& id, ModelContext& context) {
    try {
        return context.fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == Value(id));
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace orvu
