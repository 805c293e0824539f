#include "orvu_Calendar/MainWindow/DraftGhostReveal.h"

#include <algorithm>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/MainWindow/WeekDayList.h"
#include "orvu_Calendar/MainWindow/WeekPageModel.h"

namespace orvu {

namespace {

const QString kWeekViewDaysKey = QStringLiteral("weekViewDays");
const QString kWeekStartDayKey = QStringLiteral("weekStartDay");

int clampedSetting(qint64 value) {
    return static_cast<int>(std::clamp<qint64>(value, -1000, 1000));
}

}  // namespace

DraftGhostReveal::DraftGhostReveal(EventActionHandler& handler, Window window,
                                   std::shared_ptr<UserDefaults> defaults, QObject* parent)
    : QObject(parent), m_handler(handler), m_window(std::move(window)), m_defaults(std::move(defaults)) {
    if (const auto& ghost = m_handler.draftGhost()) m_lastStart = ghost->start;
    connect(&m_handler, &EventActionHandler::draftGhostChanged, this, &DraftGhostReveal::ghostChanged);
}

DraftGhostReveal::DraftGhostReveal(MainWindowModel& model, std::shared_ptr<UserDefaults> defaults,
                                   QObject* parent)
    : DraftGhostReveal(
          model.actions(),
          {[&model] { return model.selectedDate(); }, [&model](Date date) { model.setSelectedDate(date); },
           [&model] { return model.viewMode() == CalendarViewMode::week; }},
          std::move(defaults), parent) {}

bool DraftGhostReveal::isVisible(Date start, Date selectedDate, bool showsWeek, int weekViewDays,
                                 int weekStartDay, const GregorianCalendar& calendar) {
    if (!showsWeek) return calendar.isDateInSameDay(start, selectedDate);
    const int firstWeekday = WeekPageModel::firstWeekday(weekStartDay, calendar);
    for (const Date day : WeekDayList::days(selectedDate, weekViewDays, firstWeekday, calendar))
        if (calendar.isDateInSameDay(start, day)) return true;
    return false;
}

std::optional<Date> DraftGhostReveal::revealedDate(std::optional<Date> ghostStart, Date selectedDate,
                                                   bool showsWeek, int weekViewDays, int weekStartDay,
                                                   const GregorianCalendar& calendar) {
    if (!ghostStart) return std::nullopt;
    if (isVisible(*ghostStart, selectedDate, showsWeek, weekViewDays, weekStartDay, calendar))
        return std::nullopt;
    return ghostStart;
}

void DraftGhostReveal::ghostChanged() {
    const auto& ghost = m_handler.draftGhost();
    const std::optional<Date> start = ghost ? std::optional<Date>(ghost->start) : std::nullopt;
    if (start == m_lastStart) return;  // another field of the ghost changed
    m_lastStart = start;
    if (!m_window.selectedDate || !m_window.setSelectedDate) return;
    const int days = clampedSetting(m_defaults ? m_defaults->integer(kWeekViewDaysKey).value_or(7) : 7);
    const int weekStart = clampedSetting(m_defaults ? m_defaults->integer(kWeekStartDayKey).value_or(0) : 0);
    const bool week = m_window.showsWeek && m_window.showsWeek();
    if (const auto reveal =
            revealedDate(start, m_window.selectedDate(), week, days, weekStart, GregorianCalendar::current()))
        m_window.setSelectedDate(*reveal);
}

}  // namespace orvu
