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

// One run of runSeriesSplit: what its steps share, and the steps in their
// order (WatchedRun).
struct CalendarRepository::SeriesSplit : WatchedRun {
    SeriesSplit(CalendarRepository* repository, std::shared_ptr<SeriesSplitRun> run)
        : WatchedRun(repository), run(std::move(run)), title(this->run->event->title()) {}

    bool claimJournal(Live);
    QCoro::Task<void> readMaster(Live);
    bool takeMaster(Live);
    QCoro::Task<void> readOccurrences(Live);
    bool storeNewSeries(Live);
    QCoro::Task<void> sendMaster(Live);
    bool masterTaken(Live);
    QCoro::Task<void> createNewSeries(Live);
    bool newSeriesTaken(Live);
    QCoro::Task<void> sendMasterBack(Live);
    bool seriesEndsEarly(Live);
    void tellEarlyEnd(Live);
    QCoro::Task<void> cancelExceptions(Live);
    bool completeJournal(Live);
    QCoro::Task<void> refreshSeries(Live, Date at);
    void registerUndo(Live, std::optional<QString> newSeriesID);
    void tellFailedCancellations(Live);

    void rollBackLocally(const QString& message);
    void rollBackMaster(std::exception_ptr error, const char* step);
    void saveBetweenCrashPoints();

    const std::shared_ptr<SeriesSplitRun> run;
    const QString title;
    // The live split is the journal's sender: no replay pass sends it meanwhile.
    std::optional<ClaimedChange> claimed;

    // The master and what the split makes of it, once read.
    std::shared_ptr<Event> master;
    std::optional<QStringList> lines;
    QString account;
    QString calendarID;
    QString masterID;
    std::shared_ptr<GoogleCalendarService> service;
    std::optional<EventSnapshot> snapshot;
    std::optional<GregorianCalendar> rules;
    std::optional<Date> newStart;
    Date around;
    // The occurrence is the series' first: the whole series changes and
    // nothing is split.
    bool changesWholeSeries = false;
    RRuleHelpers::SeriesSplit lineSplit;
    QStringList exceptions;

    // What the last Google call of a step answered or threw.
    std::exception_ptr failure;
    std::optional<GoogleEventsResponse> instances;
    std::optional<GoogleEvent> updated;
    std::optional<GoogleEvent> created;
    std::exception_ptr restoreFailure;
    std::optional<GoogleEvent> restored;
    int failedCancellations = 0;
};

void CalendarRepository::SeriesSplit::rollBackLocally(const QString& message) {
    repository->restoreSeriesRows(*run);
    if (!message.isEmpty()) repository->postEventActionFailure(title, message);
}

// Google refused the change of the master: Google holds the series as it was.
void CalendarRepository::SeriesSplit::rollBackMaster(std::exception_ptr error, const char* step) {
    qCCritical(splitLog()).noquote() << "splitRecurringSeries:" << step
                                     << "failed error=" << logSummary(error);
    restoreSplitFields(*snapshot, *master);
    repository->discardSplitJournal(*run);
    repository->saveChanges();
    const QString message = seriesChangeFailureMessage(error, title);
    repository->restoreSeriesRows(*run);
    repository->postEventActionFailure(title, message);
}

void CalendarRepository::SeriesSplit::saveBetweenCrashPoints() {
    repository->crashPoint("split.beforeSave");
    repository->saveChanges();
    repository->crashPoint("split.afterSave");
}

bool CalendarRepository::SeriesSplit::claimJournal(Live) {
    if (run->journalRowID.isEmpty()) return true;
    if (auto claim = repository->beginPendingMutation(run->journalRowID)) {
        claimed.emplace(std::move(*claim));
        return true;
    }
    repository->restoreSeriesRows(*run);
    return false;
}

QCoro::Task<void> CalendarRepository::SeriesSplit::readMaster(Live) {
    auto load = repository->loadSeriesMaster(run->event);
    master = co_await std::move(load);
}

bool CalendarRepository::SeriesSplit::takeMaster(Live) {
    if (!master) {
        rollBackLocally(QString::fromLatin1(kNoMasterMessage));
        return false;
    }
    if (!canEditSeries(*master, *run->event)) {
        rollBackLocally(QString::fromLatin1(kNotOrganizerMessage));
        return false;
    }
    lines = master->recurrenceLinesForSync();
    if (!lines || master->recurrenceRule().value_or(QString()).isEmpty()) {
        rollBackLocally(QStringLiteral("Couldn't read the series recurrence rule. Nothing was changed."));
        return false;
    }
    account = repository->accountEmail(*run->event);
    service = repository->calendarService(account);
    calendarID = master->calendarID();
    snapshot = EventSnapshot::capture(*master);
    rules = ruleCalendar(*master);
    newStart = run->change.isTime() ? std::optional<Date>(run->change.newStart) : std::nullopt;
    around = newStart.value_or(run->splitPoint);
    masterID = master->googleEventID();
    changesWholeSeries = std::abs(run->splitPoint.secondsSince(master->startDate())) < 1.0;
    return true;
}

// Google's occurrences: those before the split point count for the old
// series' end, the customised ones from it on are cancelled once the new
// series exists.
QCoro::Task<void> CalendarRepository::SeriesSplit::readOccurrences(Live) {
    failure = nullptr;
    const auto fetch = [&] { return repository->fetchSeriesInstances(service, masterID, calendarID, true); };
    auto call = callBetweenCrashPoints<GoogleEventsResponse>(repository, alive, kBeforeGoogle, kAfterGoogle,
                                                             fetch, &failure);
    instances = co_await std::move(call);
}

// The new series' full definition is stored before Google's master ends.
bool CalendarRepository::SeriesSplit::storeNewSeries(Live) {
    if (failure) {
        qCCritical(splitLog()).noquote()
            << "splitRecurringSeries: instances failed error=" << logSummary(failure);
        rollBackLocally(QStringLiteral("Couldn't read the series from Google. Nothing was changed."));
        return false;
    }
    const QList<GoogleEvent> occurrences = instances->items.value_or(QList<GoogleEvent>());
    const Date now = repository->m_clock->now();
    const qint64 prior = priorInstanceCount(run->splitPoint, occurrences, now);
    lineSplit =
        RRuleHelpers::splitRecurrence(*lines, run->splitPoint, newStart, prior, master->isAllDay(), *rules);
    exceptions = exceptionIDs(occurrences, *master, run->splitPoint, now);

    const std::shared_ptr<Event> newSeries = run->newSeries;
    if (!newSeries || newSeries->isDeleted()) {
        rollBackLocally(QString::fromLatin1(kNoMasterMessage));
        return false;
    }
    snapshot->apply(*newSeries);
    newSeries->setCalendar(master->calendar());
    newSeries->setRecurringEventID(std::nullopt);
    newSeries->setOriginalStartTime(std::nullopt);
    newSeries->setRecurrenceLines(lineSplit.following);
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
    if (run->change.isTime()) {
        newSeries->setStartDate(run->change.newStart);
        newSeries->setEndDate(run->change.newEnd);
    } else {
        const double duration = master->endDate().secondsSince(master->startDate());
        newSeries->setStartDate(run->splitPoint);
        newSeries->setEndDate(run->splitPoint.addingSeconds(duration));
        newSeries->setColorID(run->change.colorID);
    }
    repository->crashPoint("split.beforeSave");
    if (!repository->saveChanges()) {
        if (!repository->m_crashed) rollBackLocally(QString());
        return false;
    }
    repository->crashPoint("split.afterSave");
    return true;
}

// The master as the split leaves it: the whole series changed, or the old
// series ended before the split point.
QCoro::Task<void> CalendarRepository::SeriesSplit::sendMaster(Live) {
    failure = nullptr;
    if (!changesWholeSeries) {
        master->setRecurrenceLines(lineSplit.previous);
    } else if (run->change.isTime()) {
        master->setRecurrenceLines(
            RRuleHelpers::splitRecurrence(*lines, run->splitPoint, newStart, 0, master->isAllDay(), *rules)
                .following);
        master->setStartDate(run->change.newStart);
        master->setEndDate(run->change.newEnd);
    } else {
        master->setColorID(run->change.colorID);
    }
    master->setLastModified(repository->m_clock->now());
    const auto update = [&] { return service->updateEvent(master, run->sendUpdates, std::nullopt); };
    auto call =
        callBetweenCrashPoints<GoogleEvent>(repository, alive, kBeforeGoogle, kAfterGoogle, update, &failure);
    updated = co_await std::move(call);
}

// Whether Google took the master; a refusal rolls the split back here. A
// change of the whole series needs no journal.
bool CalendarRepository::SeriesSplit::masterTaken(Live) {
    if (failure) {
        rollBackMaster(failure, changesWholeSeries ? "series update" : "ending the series");
        return false;
    }
    if (changesWholeSeries) master->hydrateGoogleEventTypeMetadata(*updated);
    master->setEtag(updated->etag);
    master->setSyncState(SyncState::synced);
    if (changesWholeSeries) repository->discardSplitJournal(*run);
    saveBetweenCrashPoints();
    return true;
}

QCoro::Task<void> CalendarRepository::SeriesSplit::createNewSeries(Live) {
    failure = nullptr;
    const auto create = [&] { return service->createEvent(run->newSeries, std::nullopt); };
    auto call =
        callBetweenCrashPoints<GoogleEvent>(repository, alive, kBeforeGoogle, kAfterGoogle, create, &failure);
    created = co_await std::move(call);
}

// The new series takes Google's id. Its journal stays until the customised
// occurrences of the old series are cancelled too. When Google refused it,
// the master takes its old form again, to be sent back.
bool CalendarRepository::SeriesSplit::newSeriesTaken(Live) {
    if (failure) {
        qCCritical(splitLog()).noquote()
            << "splitRecurringSeries: creating the new series failed error=" << logSummary(failure);
        restoreSplitFields(*snapshot, *master);
        return false;
    }
    repository->adoptInsertedGoogleEvent(*created, *run->newSeries);
    run->newSeries->setSyncState(SyncState::synced);
    run->newSeries->setLastModified(repository->m_clock->now());
    saveBetweenCrashPoints();
    return true;
}

// The old series is ended on Google: it is sent back as it was.
QCoro::Task<void> CalendarRepository::SeriesSplit::sendMasterBack(Live) {
    restoreFailure = nullptr;
    const auto update = [&] { return service->updateEvent(master, QStringLiteral("none"), std::nullopt); };
    auto call = awaitCall<GoogleEvent>(update, &restoreFailure);
    restored = co_await std::move(call);
}

// Whether Google's series now ends early: it took the old series' end and
// not its way back. The journal stays queued then, so a later pass finishes
// the split once Google takes the new series. Otherwise the split is rolled
// back and the user told why.
bool CalendarRepository::SeriesSplit::seriesEndsEarly(Live) {
    if (!restoreFailure) {
        master->setEtag(restored->etag);
        repository->discardSplitJournal(*run);
        repository->saveChanges();
        const QString message = seriesChangeFailureMessage(failure, title);
        repository->restoreSeriesRows(*run);
        repository->postEventActionFailure(title, message);
        return false;
    }
    qCCritical(splitLog()).noquote() << "splitRecurringSeries: rollback failed error="
                                     << logSummary(restoreFailure);
    repository->saveChanges();
    repository->requeuePendingMutation(*claimed);
    return true;
}

void CalendarRepository::SeriesSplit::tellEarlyEnd(Live) {
    run->newSeries.reset();
    run->journalRowID.clear();
    repository->restoreSeriesRows(*run);
    repository->postEventActionFailure(title, earlyEndMessage(title));
}

QCoro::Task<void> CalendarRepository::SeriesSplit::cancelExceptions(Live) {
    auto cancel = repository->cancelSeriesExceptions(service, calendarID, exceptions, run->sendUpdates,
                                                     &failedCancellations);
    co_await std::move(cancel);
}

// The split is on Google: the journal goes with the stored occurrences of
// the old series from the split point on, which are the new series' now.
bool CalendarRepository::SeriesSplit::completeJournal(Live) {
    repository->completePendingMutation(*claimed, [&] {
        removeOccurrencesFrom(*repository->m_modelContext, calendarID, masterID, run->splitPoint,
                              repository->m_clock->now());
    });
    claimed.reset();
    return true;
}

QCoro::Task<void> CalendarRepository::SeriesSplit::refreshSeries(Live, Date at) {
    auto refresh = repository->refreshRecurringSeriesAfterMutation(calendarID, at, account, masterID);
    co_await std::move(refresh);
}

void CalendarRepository::SeriesSplit::registerUndo(Live, std::optional<QString> newSeriesID) {
    CalendarRepository* const owner = repository;
    owner->m_undoManager.registerUndo(
        QString::fromLatin1(kSplitUndoName),
        [owner, snapshot = *snapshot, newSeriesID, splitPoint = run->splitPoint, account = account,
         title = title] { owner->undoSeriesSplit(snapshot, newSeriesID, splitPoint, account, title); },
        owner);
}

void CalendarRepository::SeriesSplit::tellFailedCancellations(Live) {
    if (failedCancellations == 0) return;
    repository->postEventActionFailure(title, QStringLiteral("The series was updated, but %1 customised "
                                                             "occurrence(s) couldn't be removed.")
                                                  .arg(failedCancellations));
}

QCoro::Task<void> CalendarRepository::runSeriesSplit(std::shared_ptr<SeriesSplitRun> run) {
    auto write = beginBackgroundWrite();
    // The new series is a new event: a write that waits for its Google id
    // looks again once this run ends.
    const CreateSendEnd sendEnd(this);
    SeriesSplit split(this, std::move(run));
    if (!split.step(&SeriesSplit::claimJournal)) co_return;
    auto reading = split.step(&SeriesSplit::readMaster);
    co_await std::move(reading);
    if (!split.step(&SeriesSplit::takeMaster)) co_return;
    if (!split.changesWholeSeries) {
        auto occurrences = split.step(&SeriesSplit::readOccurrences);
        co_await std::move(occurrences);
        if (!split.step(&SeriesSplit::storeNewSeries)) co_return;
    }
    auto update = split.step(&SeriesSplit::sendMaster);
    co_await std::move(update);
    if (!split.step(&SeriesSplit::masterTaken)) co_return;
    if (split.changesWholeSeries) {
        auto refresh = split.step(&SeriesSplit::refreshSeries, split.around);
        co_await std::move(refresh);
        split.step(&SeriesSplit::registerUndo, std::nullopt);
        co_return;
    }
    auto creating = split.step(&SeriesSplit::createNewSeries);
    co_await std::move(creating);
    if (!split.step(&SeriesSplit::newSeriesTaken)) {
        auto restoring = split.step(&SeriesSplit::sendMasterBack);
        co_await std::move(restoring);
        if (!split.step(&SeriesSplit::seriesEndsEarly)) co_return;
        auto refresh = split.step(&SeriesSplit::refreshSeries, split.run->splitPoint);
        co_await std::move(refresh);
        split.step(&SeriesSplit::tellEarlyEnd);
        co_return;
    }
    auto cancelling = split.step(&SeriesSplit::cancelExceptions);
    co_await std::move(cancelling);
    if (!split.step(&SeriesSplit::completeJournal)) co_return;
    auto refresh = split.step(&SeriesSplit::refreshSeries, split.around);
    co_await std::move(refresh);
    split.step(&SeriesSplit::tellFailedCancellations);
    split.step(&SeriesSplit::registerUndo, split.created->id);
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

// One run of replaySplitJournal: what its steps share, and the steps in
// their order (WatchedRun).
struct CalendarRepository::SplitJournalReplay : WatchedRun {
    SplitJournalReplay(CalendarRepository* repository, PendingChange change)
        : WatchedRun(repository), change(std::move(change)), keys(SeriesJournalKeys::of(this->change)) {}

    bool claimJournal(Live);
    QCoro::Task<void> readMaster(Live);
    bool takeMaster(Live);
    QCoro::Task<void> readOccurrences(Live);
    bool undoLocally(Live);
    void tellNothingChanged(Live);
    QCoro::Task<void> createNewSeries(Live);
    bool newSeriesTaken(Live);
    void tellEarlyEnd(Live);
    bool takeLeftovers(Live);
    QCoro::Task<void> cancelLeftovers(Live);
    bool completeJournal(Live);
    QCoro::Task<void> refreshSeries(Live);

    std::shared_ptr<Event> storedNewSeries() const;

    const PendingChange change;
    const SeriesJournalKeys keys;
    std::optional<ClaimedChange> claimed;
    std::shared_ptr<Event> newSeries;
    QString title;
    std::shared_ptr<GoogleCalendarService> service;

    // Google's master, and what it says of the split.
    std::optional<GoogleEvent> googleMaster;
    bool seriesGone = false;
    // Google's old series ends before the split point: the split is finished;
    // otherwise Google is as before the split and the local change is undone.
    bool ended = false;
    Date now;
    // A create Google refused for good dropped the journal.
    bool refusedForGood = false;
    QStringList leftovers;

    // What the last Google call of a step answered or threw.
    std::exception_ptr failure;
    std::optional<GoogleEventsResponse> instances;
    std::optional<GoogleEvent> created;
    int failedCancellations = 0;
};

// The journal's own local event, under its temporary id; or, when Google
// took the new series already, under its durable id.
std::shared_ptr<Event> CalendarRepository::SplitJournalReplay::storedNewSeries() const {
    ModelContext& context = *repository->m_modelContext;
    if (auto stored = writes::firstStored<Event>(context, Predicate::field("id") == change.eventID))
        return stored;
    const QString prefix = keys.calendarID + QStringLiteral("__");
    if (!change.eventID.startsWith(prefix)) return nullptr;
    const auto durable = Event::durableGoogleInsertID(change.eventID.mid(prefix.size()));
    if (!durable) return nullptr;
    return writes::firstStored<Event>(context,
                                      Predicate::field("id") == Event::compoundID(keys.calendarID, *durable));
}

bool CalendarRepository::SplitJournalReplay::claimJournal(Live) {
    auto claim = repository->beginPendingMutation(change.id);
    if (!claim) return false;
    claimed.emplace(std::move(*claim));
    newSeries = storedNewSeries();
    title = newSeries ? newSeries->title() : QString();
    service = repository->calendarService(keys.account);
    if (keys.namesSeries() && newSeries) return true;
    // A journal that names no series or split point has nothing to finish.
    qCWarning(splitLog()) << "A series split journal without its series was dropped";
    repository->completePendingMutation(*claimed, [&] {
        if (newSeries) repository->m_modelContext->remove(newSeries);
    });
    return false;
}

QCoro::Task<void> CalendarRepository::SplitJournalReplay::readMaster(Live) {
    failure = nullptr;
    const auto read = [&] { return service->fetchEvent(keys.seriesID, keys.calendarID); };
    auto fetch = awaitCall<GoogleEvent>(read, &failure);
    googleMaster = co_await std::move(fetch);
}

// Google cannot be asked now: the journal stays queued for a later pass.
bool CalendarRepository::SplitJournalReplay::takeMaster(Live) {
    if (failure && !CalendarRepository::isGoneFromGoogle(failure)) {
        repository->requeuePendingMutation(*claimed);
        return false;
    }
    seriesGone = failure || isCancelled(*googleMaster);
    ended = !seriesGone && endsBefore(*googleMaster, *keys.from);
    now = repository->m_clock->now();
    return true;
}

// The old series' occurrences as Google has them, cancelled ones included.
QCoro::Task<void> CalendarRepository::SplitJournalReplay::readOccurrences(Live) {
    failure = nullptr;
    if (seriesGone) co_return;
    const auto read = [&] {
        return repository->fetchSeriesInstances(service, keys.seriesID, keys.calendarID, true);
    };
    auto fetch = awaitCall<GoogleEventsResponse>(read, &failure);
    instances = co_await std::move(fetch);
}

// Google is as before the split: the journal and the new series' local
// event go, the stored occurrences from the split point on take Google's
// times and colours again, and the master Google's recurrence.
bool CalendarRepository::SplitJournalReplay::undoLocally(Live) {
    if (failure) {
        repository->requeuePendingMutation(*claimed);
        return false;
    }
    QHash<QString, GoogleEvent> byID;
    if (instances)
        for (const GoogleEvent& instance : instances->items.value_or(QList<GoogleEvent>()))
            byID.insert(Event::compoundID(keys.calendarID, instance.id), instance);
    ModelContext& context = *repository->m_modelContext;
    repository->completePendingMutation(*claimed, [&] {
        if (!newSeries->isDeleted()) context.remove(newSeries);
        for (const std::shared_ptr<Event>& stored : storedSeries(context, keys.calendarID, keys.seriesID)) {
            if (stored->recurringEventID().value_or(QString()).isEmpty()) {
                if (googleMaster && !seriesGone) {
                    stored->setRecurrenceLines(googleMaster->recurrence);
                    stored->setEtag(googleMaster->etag);
                    stored->setSyncState(SyncState::synced);
                }
                continue;
            }
            const Date key = stored->originalStartTime() ? readGoogleDate(*stored->originalStartTime(), now)
                                                         : stored->startDate();
            if (key < *keys.from) continue;
            const auto instance = byID.constFind(stored->id());
            if (instance != byID.constEnd() && instance->start) {
                stored->setStartDate(readGoogleDate(*instance->start, now));
                if (instance->end) stored->setEndDate(readGoogleDate(*instance->end, now));
                stored->setColorID(instance->colorId);
            }
            // The next fetch takes Google's copy whatever it holds.
            stored->setLastModified(Date::distantPast());
        }
    });
    claimed.reset();
    return true;
}

void CalendarRepository::SplitJournalReplay::tellNothingChanged(Live) {
    repository->postEventActionFailure(title,
                                       QStringLiteral("Couldn't finish changing ") + writes::quoted(title) +
                                           QStringLiteral(" and the following events. Nothing was changed."));
}

// The create is sent again unless Google took it already; its durable
// insert id makes a repeat harmless.
QCoro::Task<void> CalendarRepository::SplitJournalReplay::createNewSeries(Live) {
    failure = nullptr;
    if (!Event::isTemporaryGoogleID(newSeries->googleEventID())) co_return;
    const auto create = [&] { return service->createEvent(newSeries, std::nullopt); };
    auto call = awaitCall<GoogleEvent>(create, &failure);
    created = co_await std::move(call);
}

// Whether the new series is on Google, stored with Google's answer and the
// master as Google has it. A create Google refused for good drops the
// journal (refusedForGood); any other failure leaves it queued.
bool CalendarRepository::SplitJournalReplay::newSeriesTaken(Live) {
    if (failure) {
        if (!isPermanentCreateFailure(failure)) {
            repository->requeuePendingMutation(*claimed);
            return false;
        }
        qCCritical(splitLog()).noquote()
            << "A series split could not be finished error=" << logSummary(failure);
        repository->completePendingMutation(*claimed, [&] {
            if (!newSeries->isDeleted()) repository->m_modelContext->remove(newSeries);
        });
        claimed.reset();
        refusedForGood = true;
        return false;
    }
    if (created) repository->adoptInsertedGoogleEvent(*created, *newSeries);
    newSeries->setSyncState(SyncState::synced);
    newSeries->setLastModified(now);
    if (const std::shared_ptr<Event> master = writes::firstStored<Event>(
            *repository->m_modelContext, Predicate::field("calendarID") == keys.calendarID &&
                                             Predicate::field("googleEventID") == keys.seriesID)) {
        master->setRecurrenceLines(googleMaster->recurrence);
        master->setEtag(googleMaster->etag);
        master->setSyncState(SyncState::synced);
    }
    repository->saveChanges();
    return true;
}

void CalendarRepository::SplitJournalReplay::tellEarlyEnd(Live) {
    repository->postEventActionFailure(title, earlyEndMessage(title));
}

// Customised occurrences of the old series that Google still shows from the
// split point on. The journal stays until they are cancelled.
bool CalendarRepository::SplitJournalReplay::takeLeftovers(Live) {
    if (failure) {
        repository->requeuePendingMutation(*claimed);
        return false;
    }
    for (const GoogleEvent& instance : instances->items.value_or(QList<GoogleEvent>())) {
        if (isCancelled(instance) || instance.id == keys.seriesID) continue;
        const std::optional<Date> key = instanceKey(instance, now);
        if (key && *key >= *keys.from) leftovers.append(instance.id);
    }
    std::sort(leftovers.begin(), leftovers.end());
    return true;
}

QCoro::Task<void> CalendarRepository::SplitJournalReplay::cancelLeftovers(Live) {
    auto cancel = repository->cancelSeriesExceptions(service, keys.calendarID, leftovers, keys.sendUpdates,
                                                     &failedCancellations);
    co_await std::move(cancel);
}

bool CalendarRepository::SplitJournalReplay::completeJournal(Live) {
    if (failedCancellations > 0) {
        repository->requeuePendingMutation(*claimed);
        return false;
    }
    repository->completePendingMutation(*claimed, [&] {
        removeOccurrencesFrom(*repository->m_modelContext, keys.calendarID, keys.seriesID, *keys.from, now);
    });
    claimed.reset();
    return true;
}

QCoro::Task<void> CalendarRepository::SplitJournalReplay::refreshSeries(Live) {
    if (seriesGone) co_return;
    auto refresh = repository->refreshRecurringSeriesAfterMutation(keys.calendarID, *keys.from, keys.account,
                                                                   keys.seriesID);
    co_await std::move(refresh);
}

QCoro::Task<void> CalendarRepository::replaySplitJournal(PendingChange change) {
    auto write = beginBackgroundWrite();
    // The new series is a new event: a write that waits for its Google id
    // looks again once this run ends.
    const CreateSendEnd sendEnd(this);
    SplitJournalReplay replay(this, std::move(change));
    if (!replay.step(&SplitJournalReplay::claimJournal)) co_return;
    auto reading = replay.step(&SplitJournalReplay::readMaster);
    co_await std::move(reading);
    if (!replay.step(&SplitJournalReplay::takeMaster)) co_return;
    if (!replay.ended) {
        auto occurrences = replay.step(&SplitJournalReplay::readOccurrences);
        co_await std::move(occurrences);
        if (!replay.step(&SplitJournalReplay::undoLocally)) co_return;
        auto refresh = replay.step(&SplitJournalReplay::refreshSeries);
        co_await std::move(refresh);
        replay.step(&SplitJournalReplay::tellNothingChanged);
        co_return;
    }
    auto creating = replay.step(&SplitJournalReplay::createNewSeries);
    co_await std::move(creating);
    if (!replay.step(&SplitJournalReplay::newSeriesTaken)) {
        if (!replay.refusedForGood) co_return;
        auto refresh = replay.step(&SplitJournalReplay::refreshSeries);
        co_await std::move(refresh);
        replay.step(&SplitJournalReplay::tellEarlyEnd);
        co_return;
    }
    auto occurrences = replay.step(&SplitJournalReplay::readOccurrences);
    co_await std::move(occurrences);
    if (!replay.step(&SplitJournalReplay::takeLeftovers)) co_return;
    auto cancelling = replay.step(&SplitJournalReplay::cancelLeftovers);
    co_await std::move(cancelling);
    if (!replay.step(&SplitJournalReplay::completeJournal)) co_return;
    auto refresh = replay.step(&SplitJournalReplay::refreshSeries);
    co_await std::move(refresh);
}

}  // namespace orvu
