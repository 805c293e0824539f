/*
 * Listens for command notifications by name and turns them into calls on the window's model, the
 * defaults or the owner's callbacks. The constructor checks the required dependencies and
 * registers the handlers, many of which forward to a public method that can also be called
 * directly. The plain view-mode commands close the inspector before they change the mode, while
 * the week-length commands store the new length and then switch to week.
 */
#include "orvu_Calendar/MainWindow/MainWindowShortcuts.h"

#include <cmath>
#include <stdexcept>

#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

// An integer in the user info; text, fractions and other values are not.
std::optional<qint64> integerValue(const QVariant& value) {
    // Judged by the stored type, not by whether it would convert: the text "5" could become 5 but
    // is refused here, as are a bool and a double.
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return value.toLongLong();
        default:
            return std::nullopt;
    }
}

}  // namespace

MainWindowShortcuts::MainWindowShortcuts(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)) {
    // These three are used later without further checks; navigate, sync and focusSearch may be
    // left empty, and the call is then skipped.
    if (!m_deps.model) throw std::invalid_argument("MainWindowShortcuts needs a model");
    if (!m_deps.defaults) throw std::invalid_argument("MainWindowShortcuts needs user defaults");
    if (!m_deps.center) throw std::invalid_argument("MainWindowShortcuts needs a notification center");

    observe(AppCommandNames::viewModePickerClicked, [this](const Notification&) { closeInspector(); });
    observe(AppCommandNames::navigatePrevious, [this](const Notification&) {
        if (m_deps.navigate) m_deps.navigate(-1);
    });
    observe(AppCommandNames::navigateNext, [this](const Notification&) {
        if (m_deps.navigate) m_deps.navigate(1);
    });
    observe(AppNotificationNames::navigateToday, [this](const Notification&) { goToToday(); });
    observe(AppCommandNames::switchToDay, [this](const Notification&) {
        closeInspector();
        m_deps.model->setViewMode(CalendarViewMode::day);
    });
    observe(AppCommandNames::switchToMonth, [this](const Notification&) {
        closeInspector();
        m_deps.model->setViewMode(CalendarViewMode::month);
        // Month is left without focus selection; the day and week commands keep the flag as it
        // was.
        m_deps.model->setIsFocusSelectionMode(false);
    });
    observe(AppCommandNames::switchToWeek, [this](const Notification&) {
        closeInspector();
        m_deps.model->setViewMode(CalendarViewMode::week);
    });
    observe(AppCommandNames::toggleFocusSelection, [this](const Notification&) { toggleFocusSelection(); });
    observe(AppCommandNames::refreshCalendar, [this](const Notification&) {
        if (m_deps.sync) m_deps.sync();
    });
    observe(AppCommandNames::searchEvents, [this](const Notification&) { openSearch(); });
    observe(AppCommandNames::toggleWorkingWeek, [this](const Notification&) { toggleWorkingWeek(); });
    observe(AppCommandNames::setWeekViewDays, [this](const Notification& notification) {
        const auto days = integerValue(notification.userInfo.value(AppCommandNames::daysKey));
        // The range is tested on the 64-bit value before narrowing: 4294967299 would become 3 as
        // an int. 4 and 6 pass here and are dropped by setWeekViewDays().
        if (days && *days >= 3 && *days <= 7) setWeekViewDays(int(*days));
    });
    observe(AppCommandNames::navigateNextDay, [this](const Notification&) { moveSelectedDate(1); });
    observe(AppCommandNames::navigatePreviousDay, [this](const Notification&) { moveSelectedDate(-1); });
}

void MainWindowShortcuts::observe(const QString& name, std::function<void(const Notification&)> handler) {
    // The handlers capture this, so their tokens are held here and belong to the controller's
    // lifetime.
    m_tokens.push_back(m_deps.center->addObserver(name, std::move(handler)));
}

int MainWindowShortcuts::weekViewDays() const {
    const auto stored = m_deps.defaults->integer(QString::fromLatin1(kWeekViewDaysKey));
    return stored ? int(*stored) : kDefaultWeekViewDays;
}

void MainWindowShortcuts::closeInspector() {
    MainWindowModel& model = *m_deps.model;
    if (!model.rightSidebar().isInspecting()) return;
    model.updateRightSidebar([](RightSidebarState& state) { state.closeInspector(); });
    // Posted after the model has changed, so a listener finds the inspector already closed.
    m_deps.center->post(AppCommandNames::deselectCalendarEvent);
}

void MainWindowShortcuts::goToToday() {
    m_deps.model->setSelectedDate(m_deps.model->startDate());
}

void MainWindowShortcuts::toggleFocusSelection() {
    MainWindowModel& model = *m_deps.model;
    // From month the result is focus selection on, in week view; in the other modes the flag just
    // flips.
    if (model.viewMode() == CalendarViewMode::month) {
        closeInspector();
        model.setViewMode(CalendarViewMode::week);
        model.setIsFocusSelectionMode(true);
        return;
    }
    model.setIsFocusSelectionMode(!model.isFocusSelectionMode());
}

void MainWindowShortcuts::openSearch() {
    MainWindowModel& model = *m_deps.model;
    model.updateRightSidebar([](RightSidebarState& state) { state.openSearch(); });
    // The model has the last word: if the sidebar is not searching after the update, it is not
    // asked to show and the keyboard stays where it is.
    if (!model.rightSidebar().isSearching()) return;
    model.askForRightSidebar();
    // A search that showed already keeps its place: the keys the user types
    // next go to its field, not to the calendar's shortcuts.
    if (m_deps.focusSearch) m_deps.focusSearch();
}

void MainWindowShortcuts::toggleWorkingWeek() {
    // 5 goes to 7; another length, such as 3, goes to 5.
    const int next = weekViewDays() == 5 ? 7 : 5;
    m_deps.defaults->set(QString::fromLatin1(kWeekViewDaysKey), qint64(next));
    m_deps.model->setViewMode(CalendarViewMode::week);
}

void MainWindowShortcuts::setWeekViewDays(int days) {
    if (days != 3 && days != 5 && days != 7) return;
    // Stored first, so whatever reacts to the switch to week can read the new length.
    m_deps.defaults->set(QString::fromLatin1(kWeekViewDaysKey), qint64(days));
    m_deps.model->setViewMode(CalendarViewMode::week);
}

void MainWindowShortcuts::moveSelectedDate(int days) {
    MainWindowModel& model = *m_deps.model;
    // A date that is NaN or infinite is not stepped; a step the calendar cannot make also leaves
    // the selection alone.
    if (!std::isfinite(model.selectedDate().secondsSinceReferenceDate())) return;
    if (const auto moved = m_deps.calendar.adding(CalendarComponent::Day, days, model.selectedDate()))
        model.setSelectedDate(*moved);
}

}  // namespace orvu
