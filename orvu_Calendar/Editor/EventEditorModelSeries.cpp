// Whole-series saves: a background load of the series master, then either a
// refusal with its message or the editor's fields written onto the master
// with one repository update. At most one load runs per model. A series kept
// a row per day loads nothing: each row takes the edit, one undoable step.

#include <QCoro/QCoroTask>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/SeriesDayRows.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventSnapshot.h"
#include "OrvuUI/Editor/EventEditorDateNormalizer.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Editor/EventEditorModelText.h"

namespace orvu {

namespace {

// The argument is a SeriesLoad cast to int and serves directly as the index, so it must lie
// between 0 and 6 and the table has to follow the order of that enum. The texts are only marked
// for translation here; runSeriesLoad translates the chosen one.
const char* loadFailureText(int load) {
    static const char* const kTexts[] = {
        QT_TRANSLATE_NOOP("EventEditorModel",
                          "Orvu couldn’t load the recurring series. No changes were saved."),
        QT_TRANSLATE_NOOP("EventEditorModel",
                          "Orvu couldn’t load the birthday series. No changes were saved."),
        QT_TRANSLATE_NOOP("EventEditorModel",
                          "Orvu couldn’t load the Working Location series. No changes were saved."),
        QT_TRANSLATE_NOOP("EventEditorModel",
                          "Orvu couldn’t load the Focus Time series. No changes were saved."),
        QT_TRANSLATE_NOOP("EventEditorModel",
                          "Orvu couldn’t load the Out of Office series. No changes were saved."),
        QT_TRANSLATE_NOOP("EventEditorModel",
                          "Orvu couldn’t load the complete recurring series. No changes were saved."),
        QT_TRANSLATE_NOOP("EventEditorModel",
                          "Orvu couldn’t load the recurring series. No changes were saved."),
    };
    return kTexts[load];
}

}  // namespace

void EventEditorModel::refuseStoredSeries() {
    refuse(editor::translated("Orvu couldn’t save the series. No changes were saved."));
}

// Saves nothing but the repeat rule. The result says whether a save was started, not whether it
// succeeded; a refusal is shown separately.
bool EventEditorModel::saveRecurrenceToSeries() {
    if (!m_event || !SeriesDayRows::isOccurrence(*m_event) || isSaveDisabled() ||
        m_isResolvingRecurringMaster)
        return false;
    startSeriesLoad(SeriesLoad::recurrenceOnly, m_event);
    return true;
}

void EventEditorModel::saveBirthdaySeries(std::shared_ptr<Event> edited) {
    startSeriesLoad(SeriesLoad::birthday, std::move(edited));
}

void EventEditorModel::saveWorkingLocationSeries(std::shared_ptr<Event> edited) {
    startSeriesLoad(SeriesLoad::workingLocation, std::move(edited));
}

void EventEditorModel::saveFocusTimeSeries(std::shared_ptr<Event> edited) {
    startSeriesLoad(SeriesLoad::focusTime, std::move(edited));
}

void EventEditorModel::saveOutOfOfficeSeries(std::shared_ptr<Event> edited) {
    startSeriesLoad(SeriesLoad::outOfOffice, std::move(edited));
}

void EventEditorModel::saveRecurringSeries(std::shared_ptr<Event> edited) {
    startSeriesLoad(SeriesLoad::recurring, std::move(edited));
}

void EventEditorModel::saveCompleteRecurringSeries(std::shared_ptr<Event> edited) {
    startSeriesLoad(SeriesLoad::complete, std::move(edited));
}

// A call made while a load is running, or with no event, is dropped without a message. Day rows
// are written before this returns; otherwise runSeriesLoad carries on in the background.
void EventEditorModel::startSeriesLoad(SeriesLoad load, std::shared_ptr<Event> edited) {
    if (m_isResolvingRecurringMaster || !edited) return;
    // A series kept a row per day has no master to load: its rows are the series.
    if (SeriesDayRows::seriesID(*edited)) {
        saveSeriesRows(load, edited);
        return;
    }
    setIsResolvingRecurringMaster(true);
    // The old token is cancelled before it is replaced, so a load still holding it can't write its
    // result.
    if (m_recurringMasterTask) m_recurringMasterTask->cancel();
    const CancellationToken token = CancellationToken::create();
    m_recurringMasterTask = token;
    runSeriesLoad(QPointer<EventEditorModel>(this), load, std::move(edited), m_repository, token);
}

// Takes its arguments by value, since they must live on in the coroutine after startSeriesLoad
// returns. The QPointer turns null when the model is destroyed, so a running load doesn't keep the
// editor alive.
QCoro::Task<void> EventEditorModel::runSeriesLoad(QPointer<EventEditorModel> model, SeriesLoad load,
                                                  std::shared_ptr<Event> edited,
                                                  std::shared_ptr<CalendarRepository> repository,
                                                  CancellationToken token) {
    std::shared_ptr<Event> master;
    try {
        master = co_await repository->loadSeriesMaster(edited);
    } catch (const std::exception&) {
        master = nullptr;  // a load that failed is a series not obtained
    }
    // The model may have gone while the load was suspended, so this test precedes any use of it.
    if (!model) co_return;
    if (!token.isCancelled()) {
        if (!master)
            model->refuse(editor::translated(loadFailureText(static_cast<int>(load))));
        else
            model->finishSeriesLoad(load, edited, master);
    }
    // Lowered for a cancelled load too; while the flag stays up, startSeriesLoad turns further
    // series saves away.
    model->setIsResolvingRecurringMaster(false);
}

// Shows the refusal itself, so callers simply return on false. Turning All Day on for a timed
// master is refused for SeriesLoad::complete, while the same mismatch passes for focusTime, which
// stores isAllDay as false anyway.
bool EventEditorModel::seriesEditFits(SeriesLoad load, const Event& target) {
    const bool regular = load == SeriesLoad::complete || load == SeriesLoad::recurring;
    if ((load != SeriesLoad::workingLocation && !regular) || target.isAllDay() == m_isAllDay) return true;
    if (load == SeriesLoad::workingLocation)
        refuse(
            editor::translated("Changing All Day for an entire Working Location series isn’t supported "
                               "yet. No changes were saved."));
    else
        refuse(editor::translated(load == SeriesLoad::complete
                                      ? "Changing All Day for an entire recurring series isn’t "
                                        "supported yet. No changes were saved."
                                      : "Changing All Day for an entire recurring series isn’t "
                                        "supported yet. No changes were saved. "
                                        "Choose This event only to change a single occurrence."));
    return false;
}

// Has to run before writeSeriesEdits, which reads the dates adjusted here. Focus Time is left out
// because its minimum length is applied while writing, and a rule-only save writes no dates.
void EventEditorModel::normalizeForSeries(SeriesLoad load) {
    switch (load) {
        case SeriesLoad::workingLocation:
            normalizeWorkingLocationDatesForSave();
            return;
        case SeriesLoad::outOfOffice:
            normalizeOutOfOfficeDatesForSave();
            return;
        case SeriesLoad::complete:
        case SeriesLoad::recurring:
            normalizeDatesForSave();
            return;
        case SeriesLoad::recurrenceOnly:
        case SeriesLoad::birthday:
        case SeriesLoad::focusTime:
            return;
    }
}

// Changes target in memory, either the loaded master or one day row, and leaves storing to the
// caller. keepsDay is true for day rows and matters only to the two regular loads.
void EventEditorModel::writeSeriesEdits(SeriesLoad load, const Event& edited, Event& target,
                                        bool keepsDay) const {
    const GregorianCalendar seriesCalendar = editorCalendar();
    // Reads the target's current start and end, so each case calls it before setting either date;
    // a call after setStartDate would begin from the changed value.
    const auto seriesDates = [&](Date editedEnd, bool isAllDay) {
        return EventEditorDateNormalizer::recurringSeriesDates(
            target.startDate(), target.endDate(), m_startDate, editedEnd, isAllDay, nullptr, seriesCalendar);
    };
    switch (load) {
        case SeriesLoad::recurrenceOnly: {
            // An empty rule is passed on as no rule at all, not as an empty string.
            const QString rule = m_recurrenceState->rule();
            target.replaceRecurrenceRule(rule.isEmpty() ? std::nullopt : std::optional<QString>(rule));
            return;
        }
        case SeriesLoad::birthday:
            applyBirthdayEdits(target, edited.hasReadOnlyBirthdayDate() || target.hasReadOnlyBirthdayDate());
            return;
        case SeriesLoad::workingLocation: {
            const auto dates = seriesDates(m_endDate, m_isAllDay);
            target.setStartDate(dates.start);
            target.setEndDate(dates.end);
            target.setIsAllDay(m_isAllDay);
            writeWorkingLocationFields(target, true);
            return;
        }
        case SeriesLoad::focusTime: {
            // An end equal to the start becomes the start plus kStatusDurationFloorSeconds; an end
            // beyond that point is kept as it is.
            const Date shortest = m_startDate.addingSeconds(kStatusDurationFloorSeconds);
            const auto dates = seriesDates(m_endDate > shortest ? m_endDate : shortest, false);
            target.setTitle(editor::trimmedSpacesAndTabs(m_title));
            target.setStartDate(dates.start);
            target.setEndDate(dates.end);
            target.setIsAllDay(false);
            writeFocusTimeFields(target, true);
            return;
        }
        case SeriesLoad::outOfOffice: {
            const auto dates = seriesDates(m_endDate, !m_outOfOfficeUsesTime);
            target.setTitle(editor::trimmedSpacesAndTabs(m_title));
            target.setStartDate(dates.start);
            target.setEndDate(dates.end);
            target.setIsAllDay(false);
            writeOutOfOfficeFields(target, true);
            return;
        }
        case SeriesLoad::complete:
        case SeriesLoad::recurring:
            applySeriesEdits(target, keepsDay ? nullptr : m_event.get());
            return;
    }
}

// The all-day check comes first, so a refused edit leaves the model's dates and the master
// unchanged. When the store call returns false, the save ends in refuseStoredSeries and finish()
// is not called.
void EventEditorModel::finishSeriesLoad(SeriesLoad load, const std::shared_ptr<Event>& edited,
                                        const std::shared_ptr<Event>& master) {
    if (!seriesEditFits(load, *master)) return;
    normalizeForSeries(load);
    // Captured before writeSeriesEdits changes the master in place; afterwards the old values
    // could no longer be read from it.
    const EventSnapshot previous = EventSnapshot::capture(*master);
    writeSeriesEdits(load, *edited, *master, false);
    switch (load) {
        case SeriesLoad::recurrenceOnly:
            if (!storeUpdate(master, QStringLiteral("none"), &previous)) refuseStoredSeries();
            return;
        case SeriesLoad::birthday:
            if (!storeUpdate(master, QStringLiteral("none"))) return refuseStoredSeries();
            finish();
            return;
        case SeriesLoad::workingLocation:
        case SeriesLoad::focusTime:
        case SeriesLoad::outOfOffice:
            if (!storeUpdate(master, QStringLiteral("none"), &previous)) return refuseStoredSeries();
            finish();
            return;
        case SeriesLoad::complete:
        case SeriesLoad::recurring: {
            // The propagation has to come first, because updateSeries takes its result.
            const auto restoreOccurrences = propagateSeriesEdits(*master);
            if (!updateSeries(master, sendUpdates(), previous, targetCalendar(), restoreOccurrences))
                return refuseStoredSeries();
            refreshTravelAlertAfterSave(master);
            finish();
            return;
        }
    }
}

void EventEditorModel::saveSeriesRows(SeriesLoad load, const std::shared_ptr<Event>& edited) {
    QList<std::shared_ptr<Event>> rows = m_repository->seriesEvents(*edited);
    // contains() compares shared pointers, so it looks for this very object. If the list lacks it,
    // the edited row goes first, which also means the list is never empty below.
    if (!rows.contains(edited)) rows.prepend(edited);
    // The rows are all checked before the first is written, so one that doesn't fit refuses the
    // save with the others still unchanged.
    for (const auto& row : rows)
        if (!seriesEditFits(load, *row)) return;
    normalizeForSeries(load);
    const bool regular = load == SeriesLoad::complete || load == SeriesLoad::recurring;
    // Only the two regular loads use the editor's guest-update choice and target calendar; the
    // others pass "none" and a null destination.
    const QString updates = regular ? sendUpdates() : QStringLiteral("none");
    const std::shared_ptr<Calendar> destination = regular ? targetCalendar() : nullptr;
    // Every row takes the edit on its own day; Undo takes the rows back together.
    UndoManager& undo = m_repository->undoManager();
    // Nothing may return between here and endGrouping(), or the undo group would stay open. That
    // is why a failed row sets stored and breaks out of the loop.
    undo.beginGrouping();
    bool stored = true;
    for (const auto& row : rows) {
        const EventSnapshot previous = EventSnapshot::capture(*row);
        writeSeriesEdits(load, *edited, *row, true);
        if (!m_repository->updateEvent(row, updates, previous, destination)) {
            stored = false;
            break;
        }
    }
    undo.endGrouping();
    if (!stored) return refuseStoredSeries();
    // Taken after normalizeForSeries, so the saved state includes the adjusted dates.
    m_savedFields = fields();
    // A rule-only save ends without finish(), as it does in finishSeriesLoad.
    if (load == SeriesLoad::recurrenceOnly) return;
    if (regular) refreshTravelAlertAfterSave(edited);
    finish();
}

}  // namespace orvu
