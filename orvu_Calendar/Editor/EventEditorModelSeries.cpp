// Whole-series saves: a background load of the series master, then either a
// refusal with its message or the editor's fields written onto the master
// with one repository update. At most one load runs per model.

#include <QCoro/QCoroTask>

#include "OrvuCore/Event/Event.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventSnapshot.h"
#include "OrvuUI/Editor/EventEditorDateNormalizer.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Editor/EventEditorModelText.h"

namespace orvu {

namespace {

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

bool EventEditorModel::saveRecurrenceToSeries() {
    if (!m_event || !m_event->recurringEventID() || isSaveDisabled() || m_isResolvingRecurringMaster)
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

void EventEditorModel::startSeriesLoad(SeriesLoad load, std::shared_ptr<Event> edited) {
    if (m_isResolvingRecurringMaster || !edited) return;
    setIsResolvingRecurringMaster(true);
    if (m_recurringMasterTask) m_recurringMasterTask->cancel();
    const CancellationToken token = CancellationToken::create();
    m_recurringMasterTask = token;
    runSeriesLoad(QPointer<EventEditorModel>(this), load, std::move(edited), m_repository, token);
}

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
    if (!model) co_return;
    if (!token.isCancelled()) {
        if (!master)
            model->refuse(editor::translated(loadFailureText(static_cast<int>(load))));
        else
            model->finishSeriesLoad(load, edited, master);
    }
    model->setIsResolvingRecurringMaster(false);
}

void EventEditorModel::finishSeriesLoad(SeriesLoad load, const std::shared_ptr<Event>& edited,
                                        const std::shared_ptr<Event>& master) {
    const GregorianCalendar seriesCalendar = editorCalendar();
    const auto seriesDates = [&](Date editedEnd, bool isAllDay) {
        return EventEditorDateNormalizer::recurringSeriesDates(master->startDate(), master->endDate(),
                                                               m_startDate, editedEnd, isAllDay, nullptr,
                                                               seriesCalendar);
    };
    switch (load) {
        case SeriesLoad::recurrenceOnly: {
            const EventSnapshot previous = EventSnapshot::capture(*master);
            const QString rule = m_recurrenceState->rule();
            master->replaceRecurrenceRule(rule.isEmpty() ? std::nullopt : std::optional<QString>(rule));
            if (!storeUpdate(master, QStringLiteral("none"), &previous)) refuseStoredSeries();
            return;
        }
        case SeriesLoad::birthday:
            applyBirthdayEdits(*master,
                               edited->hasReadOnlyBirthdayDate() || master->hasReadOnlyBirthdayDate());
            if (!storeUpdate(master, QStringLiteral("none"))) return refuseStoredSeries();
            finish();
            return;
        case SeriesLoad::workingLocation: {
            if (master->isAllDay() != m_isAllDay) {
                refuse(editor::translated(
                    "Changing All Day for an entire Working Location series isn’t supported "
                    "yet. No changes were saved."));
                return;
            }
            normalizeWorkingLocationDatesForSave();
            const EventSnapshot previous = EventSnapshot::capture(*master);
            const auto dates = seriesDates(m_endDate, m_isAllDay);
            master->setStartDate(dates.start);
            master->setEndDate(dates.end);
            master->setIsAllDay(m_isAllDay);
            writeWorkingLocationFields(*master, true);
            if (!storeUpdate(master, QStringLiteral("none"), &previous)) return refuseStoredSeries();
            finish();
            return;
        }
        case SeriesLoad::focusTime: {
            const EventSnapshot previous = EventSnapshot::capture(*master);
            const Date shortest = m_startDate.addingSeconds(kStatusDurationFloorSeconds);
            const auto dates = seriesDates(m_endDate > shortest ? m_endDate : shortest, false);
            master->setTitle(editor::trimmedSpacesAndTabs(m_title));
            master->setStartDate(dates.start);
            master->setEndDate(dates.end);
            master->setIsAllDay(false);
            writeFocusTimeFields(*master, true);
            if (!storeUpdate(master, QStringLiteral("none"), &previous)) return refuseStoredSeries();
            finish();
            return;
        }
        case SeriesLoad::outOfOffice: {
            normalizeOutOfOfficeDatesForSave();
            const EventSnapshot previous = EventSnapshot::capture(*master);
            const auto dates = seriesDates(m_endDate, !m_outOfOfficeUsesTime);
            master->setTitle(editor::trimmedSpacesAndTabs(m_title));
            master->setStartDate(dates.start);
            master->setEndDate(dates.end);
            master->setIsAllDay(false);
            writeOutOfOfficeFields(*master, true);
            if (!storeUpdate(master, QStringLiteral("none"), &previous)) return refuseStoredSeries();
            finish();
            return;
        }
        case SeriesLoad::complete:
        case SeriesLoad::recurring: {
            if (master->isAllDay() != m_isAllDay) {
                refuse(editor::translated(load == SeriesLoad::complete
                                              ? "Changing All Day for an entire recurring series isn’t "
                                                "supported yet. No changes were saved."
                                              : "Changing All Day for an entire recurring series isn’t "
                                                "supported yet. No changes were saved. "
                                                "Choose This event only to change a single occurrence."));
                return;
            }
            normalizeDatesForSave();
            const EventSnapshot previous = EventSnapshot::capture(*master);
            applySeriesEdits(*master);
            const auto restoreOccurrences = propagateSeriesEdits(*master);
            if (!updateSeries(master, sendUpdates(), previous, targetCalendar(), restoreOccurrences))
                return refuseStoredSeries();
            refreshTravelAlertAfterSave(master);
            finish();
            return;
        }
    }
}

}  // namespace orvu
