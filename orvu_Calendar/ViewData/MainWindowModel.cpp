#include "orvu_Calendar/ViewData/MainWindowModel.h"

#include <QtCore/QCoreApplication>
#include <stdexcept>

#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Services/InteractionMarks.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"

namespace orvu {

MainWindowModel::MainWindowModel(Dependencies dependencies, QObject* parent)
    : QObject(parent),
      m_clock(std::move(dependencies.clock)),
      m_demoMode(dependencies.demoMode),
      m_demoReferenceDate(dependencies.demoReferenceDate.value_or(DemoMode::referenceDate())),
      m_rightSidebar(new RightSidebarModel()),
      m_actions(new EventActionHandler(this)) {
    if (!m_clock) throw std::invalid_argument("MainWindowModel needs a clock");
    if (!dependencies.defaults) throw std::invalid_argument("MainWindowModel needs user defaults");
    m_rightSidebar->setParent(this);
    connect(m_rightSidebar, &RightSidebarModel::stateChanged, this, &MainWindowModel::rightSidebarChanged);

    const UserDefaults& defaults = *dependencies.defaults;
    m_selectedDate = startDate();
    if (const auto stored = defaults.string(QString::fromLatin1(kViewModeKey))) {
        m_viewMode = CalendarViewModes::fromRawValue(*stored).value_or(CalendarViewMode::week);
    }
    m_todayFlashToken = QUuid::createUuid();
    m_sidebarMode = LeftSidebarModes::fromStored(defaults.string(QString::fromLatin1(kSidebarModeKey)));
    m_showsLeftSidebar = defaults.boolean(QString::fromLatin1(kShowsLeftSidebarKey)).value_or(true);
    m_showRightSidebar = defaults.boolean(QString::fromLatin1(kShowsRightSidebarKey)).value_or(true);
    m_goToDateValue = startDate();
    m_icsImportResultTitle = QCoreApplication::translate("MainWindow", "Import .ics");
}

MainWindowModel::~MainWindowModel() {
    cancelActionErrorDismissal();
}

Date MainWindowModel::startDate() const {
    return m_demoMode ? m_demoReferenceDate : m_clock->now();
}

void MainWindowModel::showActionError(const QString& message) {
    setActionErrorMessage(message);
    cancelActionErrorDismissal();
    m_actionErrorTimer = m_clock->startTimer(kActionErrorDuration, false, [this] {
        m_actionErrorTimer.reset();
        setActionErrorMessage(std::nullopt);
    });
}

void MainWindowModel::cancelActionErrorDismissal() {
    if (m_actionErrorTimer) m_clock->cancelTimer(*m_actionErrorTimer);
    m_actionErrorTimer.reset();
}

template <typename T>
void MainWindowModel::assign(T& field, T value, void (MainWindowModel::*changed)()) {
    if (field == value) return;
    field = std::move(value);
    Q_EMIT(this->*changed)();
}

void MainWindowModel::setSelectedDate(Date value) {
    assign(m_selectedDate, value, &MainWindowModel::selectedDateChanged);
}
void MainWindowModel::setViewMode(CalendarViewMode value) {
    // The wait from the switch to the new page settled on screen.
    if (value != m_viewMode)
        InteractionMarks::begin(QStringLiteral("view.switch"), CalendarViewModes::rawValue(value));
    assign(m_viewMode, value, &MainWindowModel::viewModeChanged);
}
void MainWindowModel::goToToday() {
    setSelectedDate(startDate());
    setTodayFlashToken(QUuid::createUuid());
}

void MainWindowModel::setTodayFlashToken(const QUuid& value) {
    assign(m_todayFlashToken, value, &MainWindowModel::todayFlashTokenChanged);
}
void MainWindowModel::setMonthScrollDate(const std::optional<Date>& value) {
    assign(m_monthScrollDate, value, &MainWindowModel::monthScrollDateChanged);
}

Date MainWindowModel::dateInView() const {
    // The month grid leaves its scroll date set when the window turns to
    // another view: only the month view reads it.
    if (m_viewMode == CalendarViewMode::month && m_monthScrollDate) return *m_monthScrollDate;
    return m_selectedDate;
}
void MainWindowModel::setMonthScrollTarget(const std::optional<Date>& value) {
    assign(m_monthScrollTarget, value, &MainWindowModel::monthScrollTargetChanged);
}
void MainWindowModel::setIsFocusSelectionMode(bool value) {
    assign(m_isFocusSelectionMode, value, &MainWindowModel::isFocusSelectionModeChanged);
}
void MainWindowModel::setRepository(std::shared_ptr<CalendarRepository> value) {
    m_repository = std::move(value);
    Q_EMIT repositoryChanged();
}
void MainWindowModel::setAllCalendars(std::vector<std::shared_ptr<Calendar>> value) {
    assign(m_allCalendars, std::move(value), &MainWindowModel::allCalendarsChanged);
}
void MainWindowModel::setEditablePrimaryAccounts(QSet<QString> value) {
    assign(m_editablePrimaryAccounts, std::move(value), &MainWindowModel::editablePrimaryAccountsChanged);
}
void MainWindowModel::setAllTaskLists(std::vector<std::shared_ptr<TaskList>> value) {
    assign(m_allTaskLists, std::move(value), &MainWindowModel::allTaskListsChanged);
}
void MainWindowModel::setSidebarMode(LeftSidebarMode value) {
    assign(m_sidebarMode, value, &MainWindowModel::sidebarModeChanged);
}
void MainWindowModel::setShowsLeftSidebar(bool value) {
    assign(m_showsLeftSidebar, value, &MainWindowModel::showsLeftSidebarChanged);
}
void MainWindowModel::setShowRightSidebar(bool value) {
    assign(m_showRightSidebar, value, &MainWindowModel::showRightSidebarChanged);
}
void MainWindowModel::setLeftSidebarFolded(bool value) {
    assign(m_isLeftSidebarFolded, value, &MainWindowModel::isLeftSidebarFoldedChanged);
}
void MainWindowModel::setRightSidebarFolded(bool value) {
    assign(m_isRightSidebarFolded, value, &MainWindowModel::isRightSidebarFoldedChanged);
}
void MainWindowModel::askForLeftSidebar() {
    if (!m_showsLeftSidebar)
        setShowsLeftSidebar(true);
    else if (m_isLeftSidebarFolded)
        Q_EMIT leftSidebarAsked();
}
void MainWindowModel::askForRightSidebar() {
    if (!m_showRightSidebar)
        setShowRightSidebar(true);
    else if (m_isRightSidebarFolded)
        Q_EMIT rightSidebarAsked();
}
const RightSidebarState& MainWindowModel::rightSidebar() const {
    return m_rightSidebar->state();
}
void MainWindowModel::setRightSidebar(RightSidebarState value) {
    m_rightSidebar->setState(std::move(value));
}
void MainWindowModel::setEditorItem(std::optional<EventEditorItem> value) {
    m_editorItem = std::move(value);
    Q_EMIT editorItemChanged();
}
void MainWindowModel::setBlockSheetItem(std::optional<BlockSheetItem> value) {
    m_blockSheetItem = std::move(value);
    Q_EMIT blockSheetItemChanged();
}
void MainWindowModel::setPendingOp(PendingOperation value) {
    m_pendingOp = std::move(value);
    Q_EMIT pendingOpChanged();
}
void MainWindowModel::setShowAvailabilitySheet(bool value) {
    assign(m_showAvailabilitySheet, value, &MainWindowModel::showAvailabilitySheetChanged);
}
void MainWindowModel::setNewCalendarAccount(const std::optional<QString>& value) {
    assign(m_newCalendarAccount, value, &MainWindowModel::newCalendarAccountChanged);
}
void MainWindowModel::setShowGoToDate(bool value) {
    assign(m_showGoToDate, value, &MainWindowModel::showGoToDateChanged);
}
void MainWindowModel::setGoToDateValue(Date value) {
    assign(m_goToDateValue, value, &MainWindowModel::goToDateValueChanged);
}
void MainWindowModel::setShowTaskTimeExplainer(bool value) {
    assign(m_showTaskTimeExplainer, value, &MainWindowModel::showTaskTimeExplainerChanged);
}
void MainWindowModel::setShowICSImporter(bool value) {
    assign(m_showICSImporter, value, &MainWindowModel::showICSImporterChanged);
}
void MainWindowModel::setPendingICSEvents(std::vector<ICSParsedEvent> value) {
    m_pendingICSEvents = std::move(value);
    Q_EMIT pendingICSEventsChanged();
}
void MainWindowModel::setShowICSCalendarPicker(bool value) {
    assign(m_showICSCalendarPicker, value, &MainWindowModel::showICSCalendarPickerChanged);
}
void MainWindowModel::setSelectedICSCalendarID(const QString& value) {
    assign(m_selectedICSCalendarID, value, &MainWindowModel::selectedICSCalendarIDChanged);
}
void MainWindowModel::setShowICSImportResult(bool value) {
    assign(m_showICSImportResult, value, &MainWindowModel::showICSImportResultChanged);
}
void MainWindowModel::setICSImportResultTitle(const QString& value) {
    assign(m_icsImportResultTitle, value, &MainWindowModel::icsImportResultTitleChanged);
}
void MainWindowModel::setICSImportResultMessage(const QString& value) {
    assign(m_icsImportResultMessage, value, &MainWindowModel::icsImportResultMessageChanged);
}
void MainWindowModel::setActionErrorMessage(const std::optional<QString>& value) {
    assign(m_actionErrorMessage, value, &MainWindowModel::actionErrorMessageChanged);
}

}  // namespace orvu
