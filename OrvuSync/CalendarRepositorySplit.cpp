#include <algorithm>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/RRuleHelpers.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AwaitedCall.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/GoogleEventDateReaders.h"
#include "OrvuSync/RecurringSeriesChange.h"
#include "OrvuSync/RepositoryWriteSupport.h"
#include "OrvuSync/SeriesExceptions.h"
#include "OrvuSync/SeriesTrimJournal.h"

// The split of a series at one occurrence ("this and following").
//
// Durability contract. The split writes, in the one save of its optimistic
// local change, a "create" row for the new series' own local event (stored
// under its temporary id) whose payload names the master's Google id
// (splitMasterEventID) and the split point (splitStart). The live split claims
// that row for its whole run. Google's master is ended only after the new
// series' full definition (its recurrence lines, times and fields) has been
// saved into that local event. So after a quit at any point, the replay of
// the row (replaySplitJournal) decides from Google's master alone:
//
// - Google's master ends before the split point: the old series has lost its
//   following occurrences, and only the new series brings them back. The
//   replay finishes the split: the create is sent again (its durable insert
//   id makes a repeat harmless), occurrences of the old series Google still
//   shows from the split point on (customised ones) are cancelled, the series
//   is read again. A create Google refuses for good drops the row and tells
//   the user that the series may now end early.
// - Google's master does not end before the split point: Google is as it was
//   before the split (nothing was sent, or a rollback already reached it).
//   Finishing would replay a change computed from a series that may have
//   changed since, so the replay undoes it locally instead: the row and the
//   new series' local event go, the stored occurrences from the split point
//   on take Google's times and colours again, the master takes Google's
//   recurrence, and the user is told that nothing was changed.
// - Google cannot be asked now: the row stays queued for a later pass.

namespace orvu {

struct SeriesRowState {
    std::shared_ptr<Event> event;
    Date start;
    Date end;
    std::optional<QString> colorID;
    Date lastModified;
};

struct SeriesSplitRun {
    std::shared_ptr<Event> event;
    Date originalStart;
    Date originalEnd;
    RecurringSeriesChange change;
    QString sendUpdates;
    Date splitPoint;
    std::vector<SeriesRowState> rows;
    // The journal: the new series' local event and its "create" row.
    std::shared_ptr<Event> newSeries;
    QString journalRowID;
};

namespace {

const QLoggingCategory& splitLog() {
    return log::category("CalendarRepository.RecurringSplit");
}

constexpr const char* kBeforeGoogle = "split.beforeGoogle";
constexpr const char* kAfterGoogle = "split.afterGoogle";
constexpr const char* kOfflineSplitMessage =
    "You're offline. Changing this and following events needs a connection, so nothing was changed.";
constexpr const char* kOfflineUndoMessage =
    "You're offline. Undoing changes to this and following events needs a connection.";
constexpr const char* kNoMasterMessage = "Couldn't load the recurring series. Nothing was changed.";
constexpr const char* kNotOrganizerMessage = "You can't edit this series because you're not its organizer.";

Date readGoogleDate(const GoogleEventDateTime& value, Date now) {
    static const GoogleEventDateReaders readers = GoogleEventDateReaders::standard(TimeZone::current());
    return parseGoogleEventDate(value, readers, now);
}

// An instance's place in the series: its original start, else its start.
std::optional<Date> instanceKey(const GoogleEvent& instance, Date now) {
    if (instance.originalStartTime) return readGoogleDate(*instance.originalStartTime, now);
    if (instance.start) return readGoogleDate(*instance.start, now);
    return std::nullopt;
}

bool isCancelled(const GoogleEvent& instance) {
    return instance.status == QStringLiteral("cancelled");
}

// The user may change the series' details: decided by the occurrence's own
// calendar when its relation names that calendar.
bool canEditSeries(const Event& source, const Event& occurrence) {
    const std::shared_ptr<Calendar> calendar = occurrence.calendar();
    if (!calendar || calendar->googleID() != occurrence.calendarID()) return true;
    return source.canEditDetails(calendar->accountEmail(), calendar->accessRole());
}

qint64 priorInstanceCount(Date splitPoint, const QList<GoogleEvent>& instances, Date now) {
    qint64 count = 0;
    for (const GoogleEvent& instance : instances) {
        const std::optional<Date> key = instanceKey(instance, now);
        if (key && *key < splitPoint) ++count;
    }
    return count;
}

// The customised occurrences from the split point on: they would outlive the
// end of the old series on Google.
QStringList exceptionIDs(const QList<GoogleEvent>& instances, const Event& master, Date splitPoint,
                         Date now) {
    const QSet<QString> ids = seriesExceptionIDs(instances, master, splitPoint,
                                                 GoogleEventDateReaders::standard(TimeZone::current()), now);
    QStringList sorted(ids.begin(), ids.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

GregorianCalendar ruleCalendar(const Event& master) {
    if (!master.isAllDay() && master.timeZone()) {
        if (const auto zone = TimeZone::named(*master.timeZone())) return GregorianCalendar(*zone);
    }
    return GregorianCalendar(TimeZone::current());
}

// Whether Google's master ends before the split point (the old series was
// ended there).
bool endsBefore(const GoogleEvent& master, Date splitPoint) {
    const GregorianCalendar calendar = master.start && master.start->date
                                           ? GregorianCalendar(TimeZone::current())
                                           : GregorianCalendar(TimeZone::utc());
    for (const QString& line : master.recurrence.value_or(QStringList())) {
        if (!line.trimmed().startsWith(QStringLiteral("RRULE:"), Qt::CaseInsensitive)) continue;
        const RRuleHelpers::End end = RRuleHelpers::parseEnd(line, calendar);
        if (end.kind == RRuleHelpers::End::Kind::onDate && end.date < splitPoint) return true;
    }
    return false;
}

// Every stored event of one series in one calendar, master and occurrences.
std::vector<std::shared_ptr<Event>> storedSeries(ModelContext& context, const QString& calendarID,
                                                 const QString& seriesID) {
    if (seriesID.isEmpty()) return {};
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field("calendarID") == calendarID &&
                               (Predicate::field("googleEventID") == seriesID ||
                                Predicate::field("recurringEventID") == seriesID);
        return context.fetch<Event>(descriptor);
    } catch (const std::exception&) {
        return {};
    }
}

// Removes the stored occurrences of the old series from the split point on:
// once Google's series ends before it they are the new series' now. Done in
// the save that settles the journal, so no restart can leave them behind.
void removeOccurrencesFrom(ModelContext& context, const QString& calendarID, const QString& seriesID,
                           Date splitPoint, Date now) {
    for (const std::shared_ptr<Event>& stored : storedSeries(context, calendarID, seriesID)) {
        if (stored->recurringEventID().value_or(QString()).isEmpty()) continue;
        const Date key = stored->originalStartTime() ? readGoogleDate(*stored->originalStartTime(), now)
                                                     : stored->startDate();
        if (key >= splitPoint) context.remove(stored);
    }
}

// Puts back what the split changed of the master (its recurrence, times and
// colour); an edit the user made meanwhile stays.
void restoreSplitFields(const EventSnapshot& snapshot, Event& master) {
    master.setRecurrenceLinesJSON(snapshot.recurrenceLinesJSON);
    master.setRecurrenceRule(snapshot.recurrenceRule);
    master.setStartDate(snapshot.startDate);
    master.setEndDate(snapshot.endDate);
    master.setColorID(snapshot.colorID);
}

QString earlyEndMessage(const QString& title) {
    return QStringLiteral("Couldn't update ") + writes::quoted(title) +
           QStringLiteral(", and the series may now end early. Sync to check it.");
}

}  // namespace

QString CalendarRepository::seriesChangeFailureMessage(std::exception_ptr error, const QString& title) {
    return writeFailureMessage(error, title, QStringLiteral("Can't change"),
                               QStringLiteral("Couldn't update"));
}

void CalendarRepository::splitRecurringSeries(std::shared_ptr<Event> event, Date originalStart,
                                              Date originalEnd, RecurringSeriesChange change,
                                              QString sendUpdates) {
    const auto refuse = [&](const QString& message) {
        if (change.isTime()) {
            event->setStartDate(originalStart);
            event->setEndDate(originalEnd);
        }
        postEventActionFailure(event->title(), message);
    };
    if (event->isBirthday() || event->isFromGmail())
        return refuse(QStringLiteral("This event's series is managed by Google and can't be split."));
    if (!canEditSeries(*event, *event)) return refuse(QString::fromLatin1(kNotOrganizerMessage));
    const QString account = accountEmail(*event);
    if (event->guestEditOrganizerCalendarID(account))
        return refuse(QStringLiteral(
            "Only the organizer can split this series. Change this event or all events instead."));
    if (isNetworkAvailable && !isNetworkAvailable()) return refuse(QString::fromLatin1(kOfflineSplitMessage));
    // An empty series id names no series.
    const QString recurring = event->recurringEventID().value_or(QString());
    const bool isMaster = recurring.isEmpty() && event->isRecurring() && !event->googleEventID().isEmpty();
    if (recurring.isEmpty() && !isMaster) return refuse(QString::fromLatin1(kNoMasterMessage));
    const QString masterID = isMaster ? event->googleEventID() : recurring;

    const Date now = m_clock->now();
    auto run = std::make_shared<SeriesSplitRun>(SeriesSplitRun{
        .event = event,
        .originalStart = originalStart,
        .originalEnd = originalEnd,
        .change = change,
        .sendUpdates = sendUpdates,
        .splitPoint =
            event->originalStartTime() ? readGoogleDate(*event->originalStartTime(), now) : originalStart});

    run->rows.push_back({event, originalStart, originalEnd, event->colorID(), event->lastModified()});
    for (const std::shared_ptr<Event>& other : seriesEvents(*event)) {
        if (other == event || other->recurringEventID().value_or(QString()).isEmpty()) continue;
        const Date key = other->originalStartTime() ? readGoogleDate(*other->originalStartTime(), now)
                                                    : other->startDate();
        if (key < run->splitPoint) continue;
        run->rows.push_back(
            {other, other->startDate(), other->endDate(), other->colorID(), other->lastModified()});
    }

    // The journal of the new series, in the same save as the local change.
    // Its definition is completed from the master before Google is changed.
    // No journal where the stored master shows the occurrence is the series'
    // first: the whole series changes then, and nothing is created.
    const std::shared_ptr<Event> storedMaster = isMaster ? event : storedSeriesMaster(*event);
    const bool changesWholeSeries =
        storedMaster && std::abs(run->splitPoint.secondsSince(storedMaster->startDate())) < 1.0;
    if (!changesWholeSeries) {
        std::shared_ptr<Event> newSeries = EventSnapshot::capture(*event).makeEvent();
        const QString temporaryID = Event::makeTemporaryGoogleID();
        newSeries->setGoogleEventID(temporaryID);
        newSeries->setId(Event::compoundID(event->calendarID(), temporaryID));
        newSeries->setRecurringEventID(std::nullopt);
        newSeries->setOriginalStartTime(std::nullopt);
        newSeries->setEtag(std::nullopt);
        newSeries->setSyncState(SyncState::pending);
        newSeries->setLastModified(now);
        newSeries->setCalendar(event->calendar());
        if (change.isTime()) {
            newSeries->setStartDate(change.newStart);
            newSeries->setEndDate(change.newEnd);
        } else {
            newSeries->setStartDate(run->splitPoint);
            newSeries->setEndDate(run->splitPoint.addingSeconds(originalEnd.secondsSince(originalStart)));
            newSeries->setColorID(change.colorID);
        }
        m_modelContext->insert(newSeries);
        PendingMutationPayload payload;
        payload.sendUpdates = sendUpdates;
        payload.splitMasterEventID = masterID;
        payload.splitStart = run->splitPoint.iso8601();
        const std::shared_ptr<PendingSyncMutation> row = recordPendingMutation(
            *newSeries, account, QString::fromLatin1(PendingChangeQueue::kCreate), std::move(payload));
        if (!row) {
            // The context was rolled back; the recording told the user.
            if (change.isTime()) {
                event->setStartDate(originalStart);
                event->setEndDate(originalEnd);
            }
            return;
        }
        run->newSeries = newSeries;
        run->journalRowID = row->id();
    }

    for (const SeriesRowState& row : run->rows) {
        if (change.isTime()) {
            if (row.event == event) {
                row.event->setStartDate(change.newStart);
                row.event->setEndDate(change.newEnd);
            } else {
                row.event->setStartDate(row.start.addingSeconds(change.newStart.secondsSince(originalStart)));
                row.event->setEndDate(row.end.addingSeconds(change.newEnd.secondsSince(originalEnd)));
            }
        } else {
            row.event->setColorID(change.colorID);
        }
        row.event->setLastModified(now);
    }
    crashPoint("split.beforeSave");
    if (!saveChanges()) {
        // The rollback dropped the journal with the rest.
        run->newSeries.reset();
        run->journalRowID.clear();
        restoreSeriesRows(*run);
        return;
    }
    crashPoint("split.afterSave");
    runSeriesSplit(run);
}

void CalendarRepository::discardSplitJournal(const SeriesSplitRun& run) {
    if (run.newSeries && !run.newSeries->isDeleted()) m_modelContext->remove(run.newSeries);
    if (run.journalRowID.isEmpty()) return;
    if (const auto row = pendingMutation(run.journalRowID)) m_modelContext->remove(row);
}

void CalendarRepository::restoreSeriesRows(const SeriesSplitRun& run) {
    discardSplitJournal(run);
    for (const SeriesRowState& row : run.rows) {
        if (row.event->isDeleted()) continue;
        row.event->setStartDate(row.start);
        row.event->setEndDate(row.end);
        row.event->setColorID(row.colorID);
        row.event->setLastModified(row.lastModified);
    }
    saveChanges();
}

QCoro::Task<void> CalendarRepository::runSeriesSplit(std::shared_ptr<SeriesSplitRun> run) {
    auto write = beginBackgroundWrite();
    // The new series is a new event: a write that waits for its Google id
    // looks again once this run ends.
    const CreateSendEnd sendEnd(this);
    const Lifetime::Watch alive = m_lifetime.watch();
    // The live split is the journal's sender: no replay pass sends it meanwhile.
    std::optional<ClaimedChange> claimed =
        run->journalRowID.isEmpty() ? std::nullopt : beginPendingMutation(run->journalRowID);
    if (!run->journalRowID.isEmpty()) {
        if (!claimed) {
            if (!m_crashed) restoreSeriesRows(*run);
            co_return;
        }
    }
    const std::shared_ptr<Event> event = run->event;
    const QString title = event->title();
    const auto rollBackLocally = [&](const QString& message) {
        restoreSeriesRows(*run);
        if (!message.isEmpty()) postEventActionFailure(title, message);
    };

    auto load = loadSeriesMaster(event);
    const std::shared_ptr<Event> master = co_await std::move(load);
    if (!alive || m_crashed) co_return;
    if (!master) {
        rollBackLocally(QString::fromLatin1(kNoMasterMessage));
        co_return;
    }
    if (!canEditSeries(*master, *event)) {
        rollBackLocally(QString::fromLatin1(kNotOrganizerMessage));
        co_return;
    }
    const std::optional<QStringList> lines = master->recurrenceLinesForSync();
    if (!lines || master->recurrenceRule().value_or(QString()).isEmpty()) {
        rollBackLocally(QStringLiteral("Couldn't read the series recurrence rule. Nothing was changed."));
        co_return;
    }

    const QString account = accountEmail(*event);
    const std::shared_ptr<GoogleCalendarService> service = calendarService(account);
    const QString calendarID = master->calendarID();
    const EventSnapshot snapshot = EventSnapshot::capture(*master);
    const GregorianCalendar rules = ruleCalendar(*master);
    const RecurringSeriesChange& change = run->change;
    const std::optional<Date> newStart =
        change.isTime() ? std::optional<Date>(change.newStart) : std::nullopt;
    const Date around = newStart.value_or(run->splitPoint);
    const QString masterID = master->googleEventID();

    // Google refused the change of the master: Google holds the series as it was.
    const auto rollBackMaster = [&](std::exception_ptr error, const char* step) {
        qCCritical(splitLog()).noquote()
            << "splitRecurringSeries:" << step << "failed error=" << logSummary(error);
        restoreSplitFields(snapshot, *master);
        discardSplitJournal(*run);
        saveChanges();
        const QString message = seriesChangeFailureMessage(error, title);
        restoreSeriesRows(*run);
        postEventActionFailure(title, message);
    };
    const auto registerUndo = [&](std::optional<QString> newSeriesID) {
        const Date splitPoint = run->splitPoint;
        m_undoManager.registerUndo(
            QString::fromLatin1(kSplitUndoName),
            [this, snapshot, newSeriesID, splitPoint, account, title] {
                undoSeriesSplit(snapshot, newSeriesID, splitPoint, account, title);
            },
            this);
    };

    const auto sendMaster = [&] { return service->updateEvent(master, run->sendUpdates, std::nullopt); };
    const auto saveBetweenCrashPoints = [this] {
        crashPoint("split.beforeSave");
        saveChanges();
        crashPoint("split.afterSave");
    };

    if (std::abs(run->splitPoint.secondsSince(master->startDate())) < 1.0) {
        // The first occurrence: the whole series changes and nothing is split.
        if (change.isTime()) {
            master->setRecurrenceLines(
                RRuleHelpers::splitRecurrence(*lines, run->splitPoint, newStart, 0, master->isAllDay(), rules)
                    .following);
            master->setStartDate(change.newStart);
            master->setEndDate(change.newEnd);
        } else {
            master->setColorID(change.colorID);
        }
        master->setLastModified(m_clock->now());
        std::exception_ptr failure;
        auto update = callBetweenCrashPoints<GoogleEvent>(this, alive, kBeforeGoogle, kAfterGoogle,
                                                          sendMaster, &failure);
        const std::optional<GoogleEvent> updated = co_await std::move(update);
        if (!alive || m_crashed) co_return;
        if (failure) {
            rollBackMaster(failure, "series update");
            co_return;
        }
        master->hydrateGoogleEventTypeMetadata(*updated);
        master->setEtag(updated->etag);
        master->setSyncState(SyncState::synced);
        discardSplitJournal(*run);
        saveBetweenCrashPoints();
        auto refresh = refreshRecurringSeriesAfterMutation(calendarID, around, account, masterID);
        co_await std::move(refresh);
        if (!alive || m_crashed) co_return;
        registerUndo(std::nullopt);
        co_return;
    }

    QList<GoogleEvent> instances;
    {
        std::exception_ptr failure;
        const auto fetchInstances = [&] { return fetchSeriesInstances(service, masterID, calendarID, true); };
        auto fetch = callBetweenCrashPoints<GoogleEventsResponse>(this, alive, kBeforeGoogle, kAfterGoogle,
                                                                  fetchInstances, &failure);
        const std::optional<GoogleEventsResponse> response = co_await std::move(fetch);
        if (!alive || m_crashed) co_return;
        if (failure) {
            qCCritical(splitLog()).noquote()
                << "splitRecurringSeries: instances failed error=" << logSummary(failure);
            rollBackLocally(QStringLiteral("Couldn't read the series from Google. Nothing was changed."));
            co_return;
        }
        instances = response->items.value_or(QList<GoogleEvent>());
    }
    const Date now = m_clock->now();
    const qint64 prior = priorInstanceCount(run->splitPoint, instances, now);
    const RRuleHelpers::SeriesSplit split =
        RRuleHelpers::splitRecurrence(*lines, run->splitPoint, newStart, prior, master->isAllDay(), rules);
    const QStringList exceptions = exceptionIDs(instances, *master, run->splitPoint, now);

    // The new series' full definition is stored before Google's master ends.
    const std::shared_ptr<Event> newSeries = run->newSeries;
    if (!newSeries || newSeries->isDeleted()) {
        rollBackLocally(QString::fromLatin1(kNoMasterMessage));
        co_return;
    }
    snapshot.apply(*newSeries);
    newSeries->setCalendar(master->calendar());
    newSeries->setRecurringEventID(std::nullopt);
    newSeries->setOriginalStartTime(std::nullopt);
    newSeries->setRecurrenceLines(split.following);
    newSeries->setZoomMeetingID(std::nullopt);
    newSeries->setZoomJoinURL(std::nullopt);
    newSeries->setZoomStartURL(std::nullopt);
    newSeries->setTeamsMeetingID(std::nullopt);
    newSeries->setTeamsJoinURL(std::nullopt);
    if (master->conferenceLink().value_or(QString()).contains(QStringLiteral("meet.google.com"),
                                                              Qt::CaseInsensitive)) {
        newSeries->setConferenceLink(std::nullopt);
        newSeries->setConferenceName(std::nullopt);
        newSeries->setRequestConference(true);
    } else {
        newSeries->setRequestConference(master->requestConference());
    }
    newSeries->setOrganizerEmail(master->organizerEmail());
    newSeries->setOrganizerDisplayName(master->organizerDisplayName());
    newSeries->setGuestsCanInviteOthers(master->guestsCanInviteOthers());
    newSeries->setGuestsCanModify(master->guestsCanModify());
    newSeries->setGuestsCanSeeOtherGuests(master->guestsCanSeeOtherGuests());
    if (change.isTime()) {
        newSeries->setStartDate(change.newStart);
        newSeries->setEndDate(change.newEnd);
    } else {
        const double duration = master->endDate().secondsSince(master->startDate());
        newSeries->setStartDate(run->splitPoint);
        newSeries->setEndDate(run->splitPoint.addingSeconds(duration));
        newSeries->setColorID(change.colorID);
    }
    crashPoint("split.beforeSave");
    if (!saveChanges()) {
        if (m_crashed) co_return;
        {
            rollBackLocally(QString());
            co_return;
        }
    }
    crashPoint("split.afterSave");

    // The old series ends before the split point.
    master->setRecurrenceLines(split.previous);
    master->setLastModified(m_clock->now());
    {
        std::exception_ptr failure;
        auto update = callBetweenCrashPoints<GoogleEvent>(this, alive, kBeforeGoogle, kAfterGoogle,
                                                          sendMaster, &failure);
        const std::optional<GoogleEvent> updated = co_await std::move(update);
        if (!alive || m_crashed) co_return;
        if (failure) {
            rollBackMaster(failure, "ending the series");
            co_return;
        }
        master->setEtag(updated->etag);
        master->setSyncState(SyncState::synced);
        saveBetweenCrashPoints();
    }

    std::optional<GoogleEvent> created;
    {
        std::exception_ptr failure;
        const auto createSeries = [&] { return service->createEvent(newSeries, std::nullopt); };
        auto create = callBetweenCrashPoints<GoogleEvent>(this, alive, kBeforeGoogle, kAfterGoogle,
                                                          createSeries, &failure);
        created = co_await std::move(create);
        if (!alive || m_crashed) co_return;
        if (failure) {
            qCCritical(splitLog()).noquote()
                << "splitRecurringSeries: creating the new series failed error=" << logSummary(failure);
            // The old series is ended on Google: send it back as it was.
            restoreSplitFields(snapshot, *master);
            std::optional<GoogleEvent> restored;
            std::exception_ptr rollbackFailure;
            try {
                auto update = service->updateEvent(master, QStringLiteral("none"), std::nullopt);
                restored = co_await std::move(update);
            } catch (...) {
                rollbackFailure = std::current_exception();
            }
            if (!alive || m_crashed) co_return;
            if (!rollbackFailure) {
                master->setEtag(restored->etag);
                discardSplitJournal(*run);
                saveChanges();
                const QString message = seriesChangeFailureMessage(failure, title);
                restoreSeriesRows(*run);
                postEventActionFailure(title, message);
                co_return;
            }
            qCCritical(splitLog()).noquote()
                << "splitRecurringSeries: rollback failed error=" << logSummary(rollbackFailure);
            // Google's series now ends early. The journal stays queued, so a
            // later pass finishes the split once Google takes the new series.
            saveChanges();
            requeuePendingMutation(*claimed);
            auto refresh =
                refreshRecurringSeriesAfterMutation(calendarID, run->splitPoint, account, masterID);
            co_await std::move(refresh);
            if (!alive || m_crashed) co_return;
            run->newSeries.reset();
            run->journalRowID.clear();
            restoreSeriesRows(*run);
            postEventActionFailure(title, earlyEndMessage(title));
            co_return;
        }
    }
    // The new series takes Google's id. Its journal stays until the
    // customised occurrences of the old series are cancelled too.
    adoptInsertedGoogleEvent(*created, *newSeries);
    newSeries->setSyncState(SyncState::synced);
    newSeries->setLastModified(m_clock->now());
    saveBetweenCrashPoints();

    int failedCancellations = 0;
    auto cancel =
        cancelSeriesExceptions(service, calendarID, exceptions, run->sendUpdates, &failedCancellations);
    co_await std::move(cancel);
    if (!alive || m_crashed) co_return;
    completePendingMutation(*claimed, [&] {
        removeOccurrencesFrom(*m_modelContext, calendarID, masterID, run->splitPoint, m_clock->now());
    });
    claimed.reset();
    auto refresh = refreshRecurringSeriesAfterMutation(calendarID, around, account, masterID);
    co_await std::move(refresh);
    if (!alive || m_crashed) co_return;
    if (failedCancellations > 0)
        postEventActionFailure(title,
                               QStringLiteral("The series was updated, but %1 customised occurrence(s) "
                                              "couldn't be removed.")
                                   .arg(failedCancellations));
    registerUndo(created->id);
}

QCoro::Task<void> CalendarRepository::cancelSeriesExceptions(std::shared_ptr<GoogleCalendarService> service,
                                                             QString calendarID, QStringList exceptionIDs,
                                                             QString sendUpdates, int* failures) {
    const Lifetime::Watch alive = m_lifetime.watch();
    for (const QString& id : exceptionIDs) {
        if (m_crashed) co_return;
        crashPoint("split.beforeGoogle");
        try {
            auto remove = service->deleteEvent(id, calendarID, sendUpdates);
            co_await std::move(remove);
        } catch (const std::exception& error) {
            if (!alive) co_return;
            qCCritical(splitLog()).noquote()
                << "splitRecurringSeries: failed to cancel exception error=" << logSummary(error);
            ++*failures;
        }
        if (!alive) co_return;
        crashPoint("split.afterGoogle");
    }
}

void CalendarRepository::undoSeriesSplit(EventSnapshot snapshot, std::optional<QString> newSeriesID,
                                         Date splitPoint, QString accountEmail, QString title) {
    if (isNetworkAvailable && !isNetworkAvailable()) {
        postEventActionFailure(title, QString::fromLatin1(kOfflineUndoMessage));
        return;
    }
    runSeriesSplitUndo(std::move(snapshot), std::move(newSeriesID), splitPoint, std::move(accountEmail),
                       std::move(title));
}

QCoro::Task<void> CalendarRepository::runSeriesSplitUndo(EventSnapshot snapshot,
                                                         std::optional<QString> newSeriesID, Date splitPoint,
                                                         QString accountEmail, QString title) {
    auto write = beginBackgroundWrite();
    const Lifetime::Watch alive = m_lifetime.watch();
    const std::shared_ptr<GoogleCalendarService> service = calendarService(accountEmail);
    std::shared_ptr<Event> master = writes::firstStored<Event>(
        *m_modelContext, Predicate::field("calendarID") == snapshot.calendarID &&
                             Predicate::field("googleEventID") == snapshot.googleEventID);
    const bool inserted = !master;
    std::optional<EventSnapshot> current;
    if (inserted) {
        master = snapshot.makeEvent();
        m_modelContext->insert(master);
    } else {
        current = EventSnapshot::capture(*master);
    }
    snapshot.apply(*master);

    std::optional<GoogleEvent> updated;
    std::exception_ptr failure;
    try {
        auto update = service->updateEvent(master, QStringLiteral("none"), std::nullopt);
        updated = co_await std::move(update);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive || m_crashed) co_return;
    if (failure) {
        // Nothing of the refused undo stays behind for another save to keep.
        if (inserted) {
            if (!master->isDeleted()) m_modelContext->remove(master);
        } else if (!master->isDeleted()) {
            current->apply(*master);
        }
        postEventActionFailure(title, QStringLiteral("Couldn't undo: ") + writes::description(failure));
        co_return;
    }
    master->setEtag(updated->etag);
    master->setSyncState(SyncState::synced);
    saveChanges();

    if (newSeriesID && !newSeriesID->isEmpty()) {
        std::exception_ptr deleteFailure;
        try {
            auto remove = service->deleteEvent(*newSeriesID, snapshot.calendarID, QStringLiteral("none"));
            co_await std::move(remove);
        } catch (...) {
            deleteFailure = std::current_exception();
        }
        if (!alive || m_crashed) co_return;
        if (deleteFailure) {
            postEventActionFailure(title,
                                   QStringLiteral("The original series is back, but the new one couldn't be "
                                                  "removed: ") +
                                       writes::description(deleteFailure));
        } else {
            // The new series is gone on Google: its stored rows go too.
            bool removed = false;
            for (const auto& stored : storedSeries(*m_modelContext, snapshot.calendarID, *newSeriesID)) {
                m_modelContext->remove(stored);
                removed = true;
            }
            if (removed) saveChanges();
        }
    }
    auto refresh = refreshRecurringSeriesAfterMutation(snapshot.calendarID, splitPoint, accountEmail,
                                                       snapshot.googleEventID);
    co_await std::move(refresh);
}

QCoro::Task<void> CalendarRepository::replaySplitJournal(PendingChange change) {
    auto write = beginBackgroundWrite();
    // The new series is a new event: a write that waits for its Google id
    // looks again once this run ends.
    const CreateSendEnd sendEnd(this);
    const Lifetime::Watch alive = m_lifetime.watch();
    std::optional<ClaimedChange> claimed = beginPendingMutation(change.id);
    if (!claimed) co_return;
    const SeriesJournalKeys keys = SeriesJournalKeys::of(change);
    std::shared_ptr<Event> newSeries =
        writes::firstStored<Event>(*m_modelContext, Predicate::field("id") == change.eventID);
    // Google may have taken the new series already: then it carries its durable id.
    const QString prefix = keys.calendarID + QStringLiteral("__");
    if (!newSeries && change.eventID.startsWith(prefix)) {
        if (const auto durable = Event::durableGoogleInsertID(change.eventID.mid(prefix.size())))
            newSeries = writes::firstStored<Event>(
                *m_modelContext, Predicate::field("id") == Event::compoundID(keys.calendarID, *durable));
    }
    const QString title = newSeries ? newSeries->title() : QString();
    const std::shared_ptr<GoogleCalendarService> service = calendarService(keys.account);

    // A journal that names no series or split point has nothing to finish.
    if (!keys.namesSeries() || !newSeries) {
        qCWarning(splitLog()) << "A series split journal without its series was dropped";
        completePendingMutation(*claimed, [&] {
            if (newSeries) m_modelContext->remove(newSeries);
        });
        co_return;
    }

    std::exception_ptr failure;
    const auto readMaster = [&] { return service->fetchEvent(keys.seriesID, keys.calendarID); };
    auto fetch = awaitCall<GoogleEvent>(readMaster, &failure);
    const std::optional<GoogleEvent> googleMaster = co_await std::move(fetch);
    if (!alive || m_crashed) co_return;
    if (failure && !CalendarRepository::isGoneFromGoogle(failure)) {
        requeuePendingMutation(*claimed);
        co_return;
    }
    const bool seriesGone = failure || isCancelled(*googleMaster);
    const bool ended = !seriesGone && endsBefore(*googleMaster, *keys.from);
    const Date now = m_clock->now();

    if (!ended) {
        // Google is as before the split: the local change is undone from it.
        QHash<QString, GoogleEvent> instances;
        if (!seriesGone) {
            try {
                auto fetch = fetchSeriesInstances(service, keys.seriesID, keys.calendarID, true);
                const GoogleEventsResponse response = co_await std::move(fetch);
                for (const GoogleEvent& instance : response.items.value_or(QList<GoogleEvent>()))
                    instances.insert(Event::compoundID(keys.calendarID, instance.id), instance);
            } catch (...) {
                failure = std::current_exception();
            }
            if (!alive || m_crashed) co_return;
            if (failure) {
                requeuePendingMutation(*claimed);
                co_return;
            }
        }
        completePendingMutation(*claimed, [&] {
            if (!newSeries->isDeleted()) m_modelContext->remove(newSeries);
            for (const std::shared_ptr<Event>& stored :
                 storedSeries(*m_modelContext, keys.calendarID, keys.seriesID)) {
                if (stored->recurringEventID().value_or(QString()).isEmpty()) {
                    if (googleMaster && !seriesGone) {
                        stored->setRecurrenceLines(googleMaster->recurrence);
                        stored->setEtag(googleMaster->etag);
                        stored->setSyncState(SyncState::synced);
                    }
                    continue;
                }
                const Date key = stored->originalStartTime()
                                     ? readGoogleDate(*stored->originalStartTime(), now)
                                     : stored->startDate();
                if (key < *keys.from) continue;
                const auto instance = instances.constFind(stored->id());
                if (instance != instances.constEnd() && instance->start) {
                    stored->setStartDate(readGoogleDate(*instance->start, now));
                    if (instance->end) stored->setEndDate(readGoogleDate(*instance->end, now));
                    stored->setColorID(instance->colorId);
                }
                // The next fetch takes Google's copy whatever it holds.
                stored->setLastModified(Date::distantPast());
            }
        });
        claimed.reset();
        if (!seriesGone) {
            auto refresh =
                refreshRecurringSeriesAfterMutation(keys.calendarID, *keys.from, keys.account, keys.seriesID);
            co_await std::move(refresh);
            if (!alive || m_crashed) co_return;
        }
        postEventActionFailure(title, QStringLiteral("Couldn't finish changing ") + writes::quoted(title) +
                                          QStringLiteral(" and the following events. Nothing was changed."));
        co_return;
    }

    // Google's old series ends before the split point: finish the split.
    std::optional<GoogleEvent> created;
    const bool alreadyCreated = !Event::isTemporaryGoogleID(newSeries->googleEventID());
    if (!alreadyCreated) {
        try {
            auto create = service->createEvent(newSeries, std::nullopt);
            created = co_await std::move(create);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive || m_crashed) co_return;
    }
    if (failure) {
        if (!isPermanentCreateFailure(failure)) {
            requeuePendingMutation(*claimed);
            co_return;
        }
        qCCritical(splitLog()).noquote()
            << "A series split could not be finished error=" << logSummary(failure);
        completePendingMutation(*claimed, [&] {
            if (!newSeries->isDeleted()) m_modelContext->remove(newSeries);
        });
        claimed.reset();
        auto refresh =
            refreshRecurringSeriesAfterMutation(keys.calendarID, *keys.from, keys.account, keys.seriesID);
        co_await std::move(refresh);
        if (!alive || m_crashed) co_return;
        postEventActionFailure(title, earlyEndMessage(title));
        co_return;
    }
    if (created) adoptInsertedGoogleEvent(*created, *newSeries);
    newSeries->setSyncState(SyncState::synced);
    newSeries->setLastModified(now);
    if (const std::shared_ptr<Event> master = writes::firstStored<Event>(
            *m_modelContext, Predicate::field("calendarID") == keys.calendarID &&
                                 Predicate::field("googleEventID") == keys.seriesID)) {
        master->setRecurrenceLines(googleMaster->recurrence);
        master->setEtag(googleMaster->etag);
        master->setSyncState(SyncState::synced);
    }
    saveChanges();

    // Customised occurrences of the old series that Google still shows from
    // the split point on. The journal stays until they are cancelled.
    QStringList leftovers;
    try {
        auto fetch = fetchSeriesInstances(service, keys.seriesID, keys.calendarID, true);
        const GoogleEventsResponse response = co_await std::move(fetch);
        for (const GoogleEvent& instance : response.items.value_or(QList<GoogleEvent>())) {
            if (isCancelled(instance) || instance.id == keys.seriesID) continue;
            const std::optional<Date> key = instanceKey(instance, now);
            if (key && *key >= *keys.from) leftovers.append(instance.id);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive || m_crashed) co_return;
    if (failure) {
        requeuePendingMutation(*claimed);
        co_return;
    }
    std::sort(leftovers.begin(), leftovers.end());
    int failedCancellations = 0;
    auto cancel =
        cancelSeriesExceptions(service, keys.calendarID, leftovers, keys.sendUpdates, &failedCancellations);
    co_await std::move(cancel);
    if (!alive || m_crashed) co_return;
    if (failedCancellations > 0) {
        requeuePendingMutation(*claimed);
        co_return;
    }
    completePendingMutation(*claimed, [&] {
        removeOccurrencesFrom(*m_modelContext, keys.calendarID, keys.seriesID, *keys.from, now);
    });
    claimed.reset();
    auto refresh =
        refreshRecurringSeriesAfterMutation(keys.calendarID, *keys.from, keys.account, keys.seriesID);
    co_await std::move(refresh);
}

}  // namespace orvu
