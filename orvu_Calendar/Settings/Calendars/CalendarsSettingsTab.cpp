/*
 * Lays out the calendar pane and keeps its controls in step with a CalendarsSettingsModel. The
 * constructor creates the model, builds the sections, wires user signals to the model's setters,
 * and only then connects the model's change signals and runs the refresh methods once. From there
 * a choice goes to a setter, and when the model reports a change a refresh method reads the values
 * back into the controls. A refresh must not pass for user input, so it works on signals that only
 * the user causes, or blocks them where code would cause them too. Showing and hiding the pane
 * turns the model active and inactive.
 */
#include "orvu_Calendar/Settings/Calendars/CalendarsSettingsTab.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Preferences/GoogleCalendarSettings.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Settings/Calendars/CalendarSettingsFilterModel.h"
#include "orvu_Calendar/Settings/Calendars/CalendarSettingsListModel.h"
#include "orvu_Calendar/Settings/Calendars/CalendarSettingsListView.h"
#include "orvu_Calendar/Settings/SettingsAdvanced.h"
#include "orvu_Calendar/Settings/SettingsForm.h"
#include "orvu_Calendar/Settings/SettingsRowParts.h"
#include "orvu_Calendar/Settings/SettingsScrollableHeader.h"
#include "orvu_Calendar/Settings/SettingsSection.h"
#include "orvu_Calendar/Shared/SegmentedControl.h"
#include "orvu_Calendar/Shared/SettingsRows.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Sidebars/Calendars/SidebarMenuEntry.h"

namespace orvu {

namespace {

using Model = CalendarsSettingsModel;

// The position in this table is also the segment's index, so its order must match the titles given
// to segmentedControl(). A click on segment 1 stores 5, and a stored 5 selects segment 1 again.
constexpr qint64 kWeekViewDays[] = {3, 5, 7};
// Also matched to its titles by position: 0 is "System", 1 "Sunday" and 2 "Monday".
constexpr qint64 kWeekStartDays[] = {0, 1, 2};
// Fills a combo box whose items carry the value as data, so the order here is only the order of
// display. 0 is shown as "Manual zoom".
constexpr qint64 kVisibleHours[] = {0, 6, 8, 10, 12, 14, 16, 18, 24};

// The colour is a palette role, not a fixed colour, so the label follows a change of theme. Plain
// text keeps characters such as "<" from being read as markup.
QLabel* secondaryText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// A segmented control of `titles` named `name`; `segments` gets its
// segments in order and `chosen` the index of each one clicked.
template <typename Chosen>
QWidget* segmentedControl(const QStringList& titles, const QString& name, QAbstractButton** segments,
                          QWidget* parent, Chosen chosen) {
    auto* control = new SegmentedControl(titles, parent);
    control->setAccessibleName(name);
    // `segments` must have room for one button per title; the callers pass arrays of three with
    // three titles.
    for (int i = 0; i < control->count(); ++i) segments[i] = control->segment(i);
    // The control is also the context object, so the connection ends with it. `chosen` is captured
    // by value because the parameter is gone when the first click arrives.
    QObject::connect(control, &SegmentedControl::segmentClicked, control, [chosen](int i) { chosen(i); });
    return control;
}

// Shows the segment at `index` as the choice, none when negative; no signal
// is sent.
void checkSegment(QAbstractButton* const* segments, int count, int index) {
    // The control is found through its first segment, so `segments` must have been filled by
    // segmentedControl() before this runs. An index at or past `count` also clears the choice: 3
    // of 3 becomes -1.
    if (auto* control = qobject_cast<SegmentedControl*>(segments[0]->parentWidget()))
        control->setCurrentIndex(index < count ? index : -1);
}

// The array length is deduced, so a table can grow without a change here.
template <size_t N>
int indexOf(const qint64 (&values)[N], qint64 value) {
    for (size_t i = 0; i < N; ++i)
        if (values[i] == value) return int(i);
    // checkSegment() shows -1 as no selection, and the segment getters turn it into null.
    return -1;
}

}  // namespace

// A null `clock` is allowed and stands for the system clock. Every control must exist before the
// refresh calls at the end, since those write to the controls without checking for null.
CalendarsSettingsTab::CalendarsSettingsTab(Environment environment, std::shared_ptr<Clock> clock,
                                           QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("calendarsSettingsTab"));
    // Both are taken out before `environment` is moved into the model; afterwards its members can
    // no longer be relied on.
    const std::shared_ptr<UserDefaults> defaults = environment.defaults;
    NotificationCenter* notifications = environment.notifications;
    // Comes before the controls, because the list model is built on a reference to it and every
    // handler calls it.
    m_model = new CalendarsSettingsModel(std::move(environment), this);

    m_form = new SettingsForm(this);
    m_form->addRow(new SettingsScrollableHeader(
        tr("Calendars"),
        tr("Set calendar defaults, tune the calendar view, and choose where each calendar is used."),
        QStringLiteral("calendar"), this));

    // Controls are made inside the pane, so they draw in its colours from the start.
    SettingsSection* defaultsSection = m_form->addSection(tr("Calendar Defaults"));
    // One cell holds both the picker and the text that replaces it; refreshDefaultCalendars()
    // shows one of the two.
    auto* targetCell = new QWidget(this);
    auto* targetLine = new QHBoxLayout(targetCell);
    targetLine->setContentsMargins(0, 0, 0, 0);
    m_defaultCalendar = new QComboBox(targetCell);
    m_defaultCalendar->setAccessibleName(tr("New events created in"));
    m_noEditable = secondaryText(tr("No editable calendars"), targetCell);
    targetLine->addWidget(m_defaultCalendar);
    targetLine->addWidget(m_noEditable);
    // activated comes only from the user's choice, not from setCurrentIndex(), so a refresh does
    // not store anything. The item's data is the calendar's Google ID, which keeps calendars of
    // equal name apart.
    connect(m_defaultCalendar, &QComboBox::activated, this, [this](int index) {
        m_model->setDefaultCalendarID(m_defaultCalendar->itemData(index).toString());
    });
    defaultsSection->addRow(tr("New events created in"), targetCell);

    m_duration = new QComboBox(this);
    m_duration->setAccessibleName(tr("Default event duration"));
    // Each item carries the raw value as data, so the translated text is never parsed.
    for (const DefaultEventDuration duration : DefaultEventDurations::allCases)
        m_duration->addItem(tr("%n minutes", nullptr, int(DefaultEventDurations::rawValue(duration))),
                            DefaultEventDurations::rawValue(duration));
    connect(m_duration, &QComboBox::activated, this, [this](int index) {
        // The raw value is turned back into the enum, and data that matches no case is dropped
        // instead of stored.
        if (const auto duration =
                DefaultEventDurations::fromRawValue(m_duration->itemData(index).toLongLong()))
            m_model->setDefaultEventDuration(*duration);
    });
    defaultsSection->addRow(tr("Default event duration"), m_duration);

    m_addMeet = addSwitch(defaultsSection, new QLabel(tr("Add Google Meet to new events"), this),
                          GoogleAlignedPreference::addMeetToNewEvents);

    SettingsSection* view = m_form->addSection(tr("Calendar View"));
    // The call also fills m_weekDays, which refreshPreferences() and weekViewDaysSegment() read
    // later.
    view->addRow(tr("Week view days"),
                 segmentedControl({tr("3 days"), tr("5 days (Mon–Fri)"), tr("7 days")}, tr("Week view days"),
                                  m_weekDays.data(), this,
                                  [this](int i) { m_model->setWeekViewDays(kWeekViewDays[i]); }));
    view->addRow(
        tr("Week starts on"),
        segmentedControl({tr("System"), tr("Sunday"), tr("Monday")}, tr("Week starts on"), m_weekStart.data(),
                         this, [this](int i) { m_model->setWeekStartDay(kWeekStartDays[i]); }));
    // Here the segment's index goes straight into TimeDisplayModes::allCases, so the titles must
    // stand in the order of that array.
    view->addRow(tr("Clock"),
                 segmentedControl(
                     {tr("System"), tr("12-hour (AM/PM)"), tr("24-hour")}, tr("Clock"), m_clock.data(), this,
                     [this](int i) { m_model->setTimeFormat(TimeDisplayModes::allCases[size_t(i)]); }));

    // The calendar list: its header holds the filter field.
    auto* listHeader = new QWidget(this);
    auto* headerLine = new QHBoxLayout(listHeader);
    headerLine->setContentsMargins(0, 0, 0, 0);
    auto* listTitle = new QLabel(tr("Calendars"), listHeader);
    // Starts from the label's own font, so only the weight changes and size and family stay those
    // of the pane.
    QFont headerFont = listTitle->font();
    headerFont.setWeight(QFont::DemiBold);
    listTitle->setFont(headerFont);
    headerLine->addWidget(listTitle);
    headerLine->addStretch(1);
    headerLine->addSpacing(12);
    m_filter = new QLineEdit(listHeader);
    m_filter->setPlaceholderText(tr("Filter:"));
    m_filter->setAccessibleName(tr("Filter"));
    m_filter->setFixedWidth(220);
    m_filter->setClearButtonEnabled(true);
    headerLine->addWidget(m_filter);
    SettingsSection* listSection = m_form->addSection(listHeader);

    // Rows pass from the settings model through the list model and the filter model to the view.
    // The emptiness check in refreshCalendarList() asks the filter model, the last stage before
    // the view.
    m_listModel = new CalendarSettingsListModel(*m_model, this);
    m_filterModel = new CalendarSettingsFilterModel(this);
    m_filterModel->setSourceModel(m_listModel);
    auto* listHolder = new QWidget(this);
    // As tall as the rows it shows: the form's end takes any height left over.
    listHolder->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* listColumn = new QVBoxLayout(listHolder);
    listColumn->setContentsMargins(0, 0, 0, 0);
    m_list = new CalendarSettingsListView(listHolder);
    m_list->setModel(m_filterModel);
    m_noCalendars = secondaryText(tr("No calendars synced yet"), listHolder);
    // settingsWarningRow() hands the label back through its pointer argument, so m_readNotice is
    // usable only after this line. The text is set once; later only the row is shown or hidden.
    m_readNoticeRow = settingsWarningRow(&m_readNotice, listHolder);
    m_readNotice->setObjectName(QStringLiteral("storeReadNotice"));
    m_readNotice->setText(CalendarsSettingsModel::readFailedText());
    listColumn->addWidget(m_readNoticeRow);
    listColumn->addWidget(m_list);
    listColumn->addWidget(m_noCalendars);
    listSection->addRow(listHolder);
    // The filter text is set first, because refreshCalendarList() counts the rows that are left
    // after filtering.
    connect(m_filter, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_filterModel->setFilterText(text);
        refreshCalendarList();
    });

    // The advanced group's four sections.
    auto* advancedContent = new QWidget(this);
    auto* advancedColumn = new QVBoxLayout(advancedContent);
    advancedColumn->setContentsMargins(0, 0, 0, 0);
    advancedColumn->setSpacing(SettingsForm::kSpacing);

    auto* zonesSection = m_zonesSection = new SettingsSection(tr("Time Zones"), advancedContent);
    m_zones =
        new AdditionalTimeZonesRows(defaults, clock ? std::move(clock) : makeSystemClock(), zonesSection);
    zonesSection->addRow(m_zones);
    // m_zoneNote is filled here as well. refreshTimeZoneNote() takes the label's parent as the row
    // to hide, so the label must stay a direct child of the widget added to the section.
    zonesSection->addRow(settingsWarningRow(&m_zoneNote, zonesSection));
    advancedColumn->addWidget(zonesSection);

    auto* timeline = new SettingsSection(tr("Timeline"), advancedContent);
    m_visibleHours = new QComboBox(timeline);
    m_visibleHours->setAccessibleName(tr("Hours shown at a time"));
    // The number of hours is the item's data: "8" stores 8 and "Manual zoom" stores 0.
    for (const qint64 hours : kVisibleHours)
        m_visibleHours->addItem(hours == 0 ? tr("Manual zoom") : QString::number(hours), hours);
    connect(m_visibleHours, &QComboBox::activated, this,
            [this](int index) { m_model->setVisibleHours(m_visibleHours->itemData(index).toLongLong()); });
    timeline->addRow(new SettingsLabel(tr("Hours shown at a time"),
                                       tr("Pinching the calendar switches back to manual zoom."), timeline),
                     m_visibleHours);
    addSwitch(timeline, new QLabel(tr("Keep timeline position when navigating"), timeline),
              Model::kKeepsTimelinePositionKey);
    addSwitch(timeline, new QLabel(tr("Show week numbers"), timeline), Model::kShowWeekNumbersKey);
    addSwitch(timeline, new QLabel(tr("Dim past events"), timeline), Model::kDimsPastEventsKey);
    advancedColumn->addWidget(timeline);

    auto* invitations = new SettingsSection(tr("Invitations & Declined"), advancedContent);
    addSwitch(invitations,
              new SettingsLabel(tr("Show declined events"),
                                tr("Events you declined stay in the grid, dimmed and struck through."),
                                invitations),
              Model::kShowDeclinedEventsKey);
    addSwitch(invitations, new QLabel(tr("Show invitations awaiting a reply"), invitations),
              GoogleAlignedPreference::showPendingInvitations);
    advancedColumn->addWidget(invitations);

    auto* google = m_googleSection = new SettingsSection(tr("Google"), advancedContent);
    auto* importCell = new QWidget(google);
    auto* importLine = new QHBoxLayout(importCell);
    importLine->setContentsMargins(0, 0, 0, 0);
    importLine->setSpacing(8);
    m_importProgress = new QProgressBar(importCell);
    // An empty range makes Qt draw a moving busy bar, since the import gives this pane no fraction
    // to show.
    m_importProgress->setRange(0, 0);
    m_importProgress->setTextVisible(false);
    m_importProgress->setFixedSize(48, 8);
    m_importProgress->setAccessibleName(tr("Importing"));
    m_import = new QPushButton(tr("Import"), importCell);
    m_import->setAccessibleName(tr("Import settings from Google"));
    importLine->addWidget(m_importProgress);
    importLine->addWidget(m_import);
    // The handler has no check of its own; refreshImport() disables the button while the model's
    // canImport() is false.
    connect(m_import, &QPushButton::clicked, m_model, &CalendarsSettingsModel::importGoogleSettings);
    google->addRow(tr("Import settings from Google"), importCell);
    google->addRow(settingsWarningRow(&m_importError, google));
    advancedColumn->addWidget(google);

    m_advanced = new SettingsAdvanced(defaults, QString::fromLatin1(kAdvancedPane), advancedContent, this);
    m_form->addRow(m_advanced);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_form);

    // Connected only now, when every control the refresh methods touch has been made.
    connect(m_model, &CalendarsSettingsModel::preferenceChanged, this,
            &CalendarsSettingsTab::refreshPreferences);
    // Both the picker and the list are drawn from the calendars, so both are brought up to date.
    connect(m_model, &CalendarsSettingsModel::calendarsChanged, this, [this] {
        refreshDefaultCalendars();
        refreshCalendarList();
    });
    connect(m_model, &CalendarsSettingsModel::importStateChanged, this, &CalendarsSettingsTab::refreshImport);
    // The notification centre may be null. The time zone note is then still refreshed on showing
    // and on a preference change.
    if (notifications)
        m_zoneChanged = notifications->addObserver(QString::fromLatin1(TimeZone::kSystemTimeZoneDidChange),
                                                   [this](const Notification&) { refreshTimeZoneNote(); });
    // The picker is filled before refreshPreferences() looks for the default calendar among its
    // items.
    refreshDefaultCalendars();
    refreshCalendarList();
    refreshPreferences();
    refreshImport();
}

CalendarsSettingsTab::~CalendarsSettingsTab() {
    // The observer's callback captures this and writes to a child label, so the token is dropped
    // while the children still exist.
    m_zoneChanged.reset();
}

void CalendarsSettingsTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The model is made active before the note is read, so the note comes from a model that is
    // following its sources again.
    m_model->setActive(true);
    refreshTimeZoneNote();
}

void CalendarsSettingsTab::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_model->setActive(false);
}

// `key` is captured as a bare pointer and read on every toggle, so it must outlive the switch; the
// callers pass constants.
QCheckBox* CalendarsSettingsTab::addSwitch(SettingsSection* section, QWidget* label, const char* key) {
    auto* toggle = new QCheckBox(section);
    if (auto* text = qobject_cast<QLabel*>(label)) toggle->setAccessibleName(text->text());
    // toggled fires for setChecked() in code too, which is why refreshPreferences() blocks the
    // switch's signals.
    connect(toggle, &QCheckBox::toggled, this, [this, key](bool on) { m_model->setBoolean(key, on); });
    section->addRow(label, toggle);
    // refreshPreferences() walks this map, so a switch is kept up to date just by being
    // registered. Keys must be unique: a second switch under the same key would take the first
    // one's place and leave it without updates.
    m_switches[QString::fromLatin1(key)] = toggle;
    return toggle;
}

QAbstractButton* CalendarsSettingsTab::weekViewDaysSegment(qint64 days) const {
    // 5 gives index 1 and so the middle segment; 4 is not in the table and gives null.
    const int index = indexOf(kWeekViewDays, days);
    return index < 0 ? nullptr : m_weekDays[size_t(index)];
}

QAbstractButton* CalendarsSettingsTab::weekStartSegment(qint64 day) const {
    const int index = indexOf(kWeekStartDays, day);
    return index < 0 ? nullptr : m_weekStart[size_t(index)];
}

QAbstractButton* CalendarsSettingsTab::clockSegment(TimeDisplayMode mode) const {
    // Segments were made in the order of allCases, so the position found there is also the
    // position in m_clock.
    for (size_t i = 0; i < TimeDisplayModes::allCases.size(); ++i)
        if (TimeDisplayModes::allCases[i] == mode) return m_clock[i];
    return nullptr;
}

QCheckBox* CalendarsSettingsTab::preferenceSwitch(const char* key) const {
    const auto found = m_switches.find(QString::fromLatin1(key));
    return found == m_switches.end() ? nullptr : found->second;
}

void CalendarsSettingsTab::refreshPreferences() {
    for (const auto& [key, toggle] : m_switches) {
        // Without the blocker, setting a switch would send toggled and write the value just read
        // back to the model. It covers one switch and ends with each turn of the loop.
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(m_model->boolean(key.toLatin1().constData()));
    }
    // findData() gives -1 for a value no item carries, and setCurrentIndex(-1) leaves the box
    // without a selection. The stored value is not touched.
    m_duration->setCurrentIndex(
        m_duration->findData(DefaultEventDurations::rawValue(m_model->defaultEventDuration())));
    m_visibleHours->setCurrentIndex(m_visibleHours->findData(m_model->visibleHours()));
    m_defaultCalendar->setCurrentIndex(m_defaultCalendar->findData(m_model->defaultCalendarID()));
    // A stored 4 is not in the table, so indexOf() gives -1 and no segment is checked; a stored 7
    // checks segment 2.
    checkSegment(m_weekDays.data(), 3, indexOf(kWeekViewDays, m_model->weekViewDays()));
    checkSegment(m_weekStart.data(), 3, indexOf(kWeekStartDays, m_model->weekStartDay()));
    // The model's time format must be one of allCases, as finding it is what ends the search.
    int clock = 0;
    while (TimeDisplayModes::allCases[size_t(clock)] != m_model->timeFormat()) ++clock;
    checkSegment(m_clock.data(), 3, clock);
    refreshTimeZoneNote();
}

void CalendarsSettingsTab::refreshDefaultCalendars() {
    // clear() and the first addItem() change the current index by themselves; the blocker keeps
    // those steps from being announced.
    const QSignalBlocker quiet(m_defaultCalendar);
    m_defaultCalendar->clear();
    for (const auto& calendar : m_model->editableCalendars())
        m_defaultCalendar->addItem(sidebarSwatchIcon(calendar->color()), calendar->name(),
                                   calendar->googleID());
    const bool hasCalendars = m_defaultCalendar->count() > 0;
    m_defaultCalendar->setVisible(hasCalendars);
    m_noEditable->setVisible(!hasCalendars);
    // Qt makes the first item current when an empty box is filled. Setting the index last undoes
    // that, also with -1 when the default calendar is not among the editable ones.
    m_defaultCalendar->setCurrentIndex(m_defaultCalendar->findData(m_model->defaultCalendarID()));
}

void CalendarsSettingsTab::refreshCalendarList() {
    const bool empty = m_filterModel->rowCount() == 0;
    const bool failed = m_model->readFailed();
    m_list->setVisible(!empty);
    // A list that could not be read is no list without calendars.
    m_noCalendars->setVisible(empty && !failed);
    // Depends on the failure alone, so the notice can also stand above rows that are still listed.
    m_readNoticeRow->setVisible(failed);
    // The rows' holders up to the form's column keep the height they had
    // until told: the list may have become shorter.
    for (QWidget* holder = m_list->parentWidget(); holder && holder != m_form;
         holder = holder->parentWidget())
        if (QLayout* rows = holder->layout()) rows->invalidate();
}

void CalendarsSettingsTab::refreshTimeZoneNote() {
    const std::optional<QString> note = m_model->timeZoneMismatchNote();
    // The text is emptied with the note, so an old sentence does not stay in the hidden label.
    m_zoneNote->setText(note.value_or(QString()));
    // The whole row is hidden, not just the label, so no warning symbol or gap is left behind.
    m_zonesSection->setRowVisible(m_zoneNote->parentWidget(), note.has_value());
}

void CalendarsSettingsTab::refreshImport() {
    // All three parts are read anew from the model each time, so the method can be called at any
    // moment and in any order.
    m_import->setEnabled(m_model->canImport());
    m_importProgress->setVisible(m_model->isImporting());
    const std::optional<QString>& error = m_model->importError();
    m_importError->setText(error.value_or(QString()));
    m_googleSection->setRowVisible(m_importError->parentWidget(), error.has_value());
}

}  // namespace orvu
