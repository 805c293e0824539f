/*
 * Shows an event's time as a summary, with rows for all-day, time zones and repetition, and opens
 * a popover to pick dates. Edits go through the controller to the model, whose change signals
 * refresh the summary, the rows and any open pickers. Rows, zone fields and the split flag in the
 * form state depend on each other: the flag keeps two zone fields open while both zones are still
 * equal, and it must be updated before the rows are refreshed. Dates picked in the popover reach
 * the model at once, but are committed when the popover closes.
 */
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorDateTimeSection.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "orvu_Calendar/Editor/EditorSectionRows.h"
#include "orvu_Calendar/Editor/EventPickerDates.h"
#include "orvu_Calendar/Inspector/Form/InspectorGridRow.h"
#include "orvu_Calendar/Inspector/Form/InspectorValue.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorDateTimeText.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorRepeatRows.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleRows.h"
#include "orvu_Calendar/Popovers/EditorZoneOptions.h"
#include "orvu_Calendar/Popovers/EventTimeZonePicker.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"

namespace orvu {

namespace {

using Field = EventEditorModel::Field;

// An empty or unknown identifier falls back to the device's zone, so the callers always have a
// zone to calculate with.
TimeZone zoneOrDevice(const QString& identifier) {
    return TimeZone::named(identifier).value_or(TimeZone::current());
}

// `current` with the day (and, unless `dateOnly`, the clock reading) that
// was picked on a clock in `zone`; what the picker does not show is kept.
Date fromPicker(const QDateTime& picked, Date current, const TimeZone& zone, bool dateOnly) {
    // The current date is needed only here, since a date-only picker says nothing about the clock
    // reading; a full picker replaces both parts.
    if (dateOnly) return EventPickerDates::pickedDay(picked.date(), current, zone);
    return EventPickerDates::picked(picked, zone);
}

// The field's own label is left empty on purpose, as scheduleRow() puts one next to it and the
// text would appear twice.
EventTimeZoneField* makeZoneField(const char* objectName, QWidget* parent) {
    auto* field = new EventTimeZoneField(QString(), parent);  // the row shows the label
    field->setObjectName(QString::fromLatin1(objectName));
    return field;
}

}  // namespace

InspectorDateTimeSection::InspectorDateTimeSection(ScheduleSectionContext context, QWidget* parent)
    : InspectorSection(std::nullopt, parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("inspectorDateTimeSection"));

    // The whole summary is one button with its labels laid out inside, so a click anywhere on it
    // opens the picker and it can be reached by keyboard.
    m_summary = new EditorRowButton(this);
    m_summary->setObjectName(QStringLiteral("dateTimeSummary"));
    m_summary->setAccessibleDescription(tr("Edit date and time"));
    m_summary->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* lines = new QVBoxLayout(m_summary);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    auto* first = new QHBoxLayout;
    first->setSpacing(8);
    m_timeRange = new QLabel(m_summary);
    m_timeRange->setObjectName(QStringLiteral("summaryTimeRange"));
    m_duration = new QLabel(m_summary);
    m_duration->setObjectName(QStringLiteral("summaryDuration"));
    first->addWidget(m_timeRange, 0, Qt::AlignBaseline);
    first->addWidget(m_duration, 0, Qt::AlignBaseline);
    first->addStretch(1);
    lines->addLayout(first);
    m_date = new QLabel(m_summary);
    m_date->setObjectName(QStringLiteral("summaryDate"));
    lines->addWidget(m_date);
    // Without this the labels would be the target of the mouse events, and the button would not
    // react as one surface.
    for (QLabel* label : {m_timeRange, m_duration, m_date})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_summary, &QPushButton::clicked, this, &InspectorDateTimeSection::openPicker);
    addContent(m_summary);

    m_allDay = new QCheckBox(this);
    m_allDay->setObjectName(QStringLiteral("allDayToggle"));
    m_allDay->setAccessibleName(tr("All-day"));
    // toggled also fires for setChecked(), which is why refreshRows() blocks the box's signals
    // before it sets the state.
    connect(m_allDay, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_context.controller) return;
        m_context.controller->setAllDay(on);
        m_context.controller->commitNow();
    });
    m_allDayRow = scheduleRow(tr("All-day"), m_allDay, this);
    addContent(m_allDayRow);
    // This value never changes, so no member is kept for it; setTheme() finds it by its object
    // name, which therefore has to stay the same in both places.
    auto* yes = new InspectorValue(tr("Yes"), this);
    yes->setObjectName(QStringLiteral("allDayValue"));
    m_allDayValueRow = scheduleRow(tr("All-day"), yes, this);
    addContent(m_allDayValueRow);
    m_addTime = new QPushButton(tr("Add time"), this);
    m_addTime->setObjectName(QStringLiteral("addOutOfOfficeTime"));
    connect(m_addTime, &QPushButton::clicked, this, [this] {
        // The right to edit is asked again at the click, as it may have changed since the row was
        // last shown.
        if (!m_context.controller || !canEditTimes()) return;
        // 9:00 to 17:00 of the start day in the event's zone.
        m_context.controller->model().applyOutOfOfficeWorkingHours();
        m_context.controller->commitNow();
    });
    m_addTimeRow = scheduleRow(tr("Time"), m_addTime, this);
    addContent(m_addTimeRow);

    m_zone = makeZoneField("timeZoneField", this);
    m_zone->setRegistry(m_context.popovers);
    m_zoneRow = scheduleRow(tr("Time zone"), m_zone, this);
    addContent(m_zoneRow);
    connect(m_zone, &EventTimeZoneField::selectionChanged, this, [this](const QString& id) {
        EventInspectorController* controller = m_context.controller;
        if (!controller) return;
        // An event with a single zone keeps it in a field of its own, while other events hold a
        // start and an end zone. One visible field serves both cases, so the second case has to
        // write both zones.
        if (controller->model().usesSingleTimeZone())
            controller->setSharedTimeZone(id);
        else
            controller->setBothTimeZones(id);
        refresh();  // a refused change shows the zone as it is
    });
    m_startZone = makeZoneField("startZoneField", this);
    m_startZone->setRegistry(m_context.popovers);
    m_startZoneRow =
        scheduleRow(tr("Starts in", "label of the time zone the event starts in"), m_startZone, this);
    addContent(m_startZoneRow);
    // Each of the two split fields changes its own zone only. Once both name the same zone,
    // zonesMayHaveChanged() folds them back into one field.
    connect(m_startZone, &EventTimeZoneField::selectionChanged, this, [this](const QString& id) {
        if (m_context.controller) m_context.controller->setStartTimeZone(id);
        refresh();
    });
    m_endZone = makeZoneField("endZoneField", this);
    m_endZone->setRegistry(m_context.popovers);
    m_endZoneRow = scheduleRow(tr("Ends in", "label of the time zone the event ends in"), m_endZone, this);
    addContent(m_endZoneRow);
    connect(m_endZone, &EventTimeZoneField::selectionChanged, this, [this](const QString& id) {
        if (m_context.controller) m_context.controller->setEndTimeZone(id);
        refresh();
    });

    // Read-only twins of the zone fields above. refreshRows() shows either the fields or these
    // values, never both.
    m_zoneValue = new InspectorValue(QString(), this);
    m_zoneValue->setObjectName(QStringLiteral("timeZoneValue"));
    m_zoneValueRow = scheduleRow(tr("Time zone"), m_zoneValue, this);
    addContent(m_zoneValueRow);
    m_startZoneValue = new InspectorValue(QString(), this);
    m_startZoneValue->setObjectName(QStringLiteral("startZoneValue"));
    m_startZoneValueRow =
        scheduleRow(tr("Starts in", "label of the time zone the event starts in"), m_startZoneValue, this);
    addContent(m_startZoneValueRow);
    m_endZoneValue = new InspectorValue(QString(), this);
    m_endZoneValue->setObjectName(QStringLiteral("endZoneValue"));
    m_endZoneValueRow =
        scheduleRow(tr("Ends in", "label of the time zone the event ends in"), m_endZoneValue, this);
    addContent(m_endZoneValueRow);

    m_repeat = new InspectorRepeatRows(m_context, this);
    addContent(m_repeat);

    if (EventInspectorController* controller = m_context.controller) {
        // Records the starting point before any signal can arrive, because zonesMayHaveChanged()
        // acts on the step from different to equal and needs a valid previous state.
        m_zonesWereEqual = timeZoneIdentifiers().first == timeZoneIdentifiers().second;
        connect(&controller->model(), &EventEditorModel::changed, this, [this](Field field) {
            switch (field) {
                // Moving the dates leaves the choice of rows alone, so the summary and the open
                // pickers are enough. This case comes up with every step in a picker.
                case Field::startDate:
                case Field::endDate:
                    refreshSummary();
                    refreshPickers();
                    break;
                case Field::isAllDay:
                case Field::selectedStartTimeZoneID:
                case Field::selectedEndTimeZoneID:
                case Field::selectedTimeZoneID:
                case Field::outOfOfficeUsesTime:
                case Field::selectedEventType:
                case Field::recurrenceState:
                    // The draft is connected anew first, so the listener hangs on the one the
                    // model holds now. The zone check must precede refresh(), which reads the
                    // split flag to choose between one field and two.
                    if (field == Field::recurrenceState) connectDraft();
                    zonesMayHaveChanged();
                    refresh();
                    break;
                default:
                    break;
            }
        });
        connect(controller, &EventInspectorController::canEditChanged, this,
                &InspectorDateTimeSection::refresh);
        connect(controller, &EventInspectorController::changed, this,
                [this](EventInspectorController::Property property) {
                    if (property == EventInspectorController::Property::event) refresh();
                });
        connectDraft();
    }
    if (InspectorFormState* form = m_context.form)
        connect(form, &InspectorFormState::changed, this, [this](InspectorFormState::Key key) {
            // The flag lives in the form state and not in this section, so a change made there
            // from any side has to bring the right zone rows up.
            if (key == InspectorFormState::Key::splitsTimeZones) refreshRows();
        });
    // Needs all the rows and the repeat section to exist; its closing refresh() fills them for the
    // first time.
    setTheme(m_context.theme);
}

InspectorDateTimeSection::~InspectorDateTimeSection() {
    // The popover goes once control is back in the event loop, and not in the middle of a signal
    // it may be sending.
    if (m_picker) m_picker->deleteLater();
}

void InspectorDateTimeSection::setTheme(const AppTheme& theme) {
    m_context.theme = theme;
    InspectorSection::setTheme(theme);
    for (InspectorGridRow* row : {m_allDayRow, m_allDayValueRow, m_addTimeRow, m_zoneRow, m_startZoneRow,
                                  m_endZoneRow, m_zoneValueRow, m_startZoneValueRow, m_endZoneValueRow})
        row->setTheme(theme);
    for (InspectorValue* value : {m_zoneValue, m_startZoneValue, m_endZoneValue}) value->setTheme(theme);
    if (auto* yes = findChild<InspectorValue*>(QStringLiteral("allDayValue"))) yes->setTheme(theme);
    for (EventTimeZoneField* field : {m_zone, m_startZone, m_endZone}) field->setTheme(theme);
    m_addTime->setFont(theme.typography.font(12, QFont::Normal));
    m_duration->setFont(theme.typography.font(12.5, QFont::Normal));
    m_repeat->setTheme(theme);
    // Fonts and colours of the summary depend on the all-day state as well as the theme, so
    // refreshSummary() sets them and a new theme needs a full refresh.
    refresh();
}

// Narrower than the controller's canEdit(): events from Gmail and birthdays with a read-only date
// can be editable in other respects while their times stay fixed. A draft without an event passes.
bool InspectorDateTimeSection::canEditTimes() const {
    EventInspectorController* controller = m_context.controller;
    if (!controller || !controller->canEdit()) return false;
    const std::shared_ptr<Event>& event = controller->event();
    return !(event && (event->isFromGmail() || event->hasReadOnlyBirthdayDate()));
}

// An out-of-office period without times counts as all-day here even when the model's isAllDay() is
// false, so the summary shows dates alone and the zone rows stay away.
bool InspectorDateTimeSection::showsAsAllDay() const {
    if (!m_context.controller) return false;
    const EventEditorModel& model = m_context.controller->model();
    return model.isAllDay() || (model.isOutOfOffice() && !model.outOfOfficeUsesTime());
}

// Always gives a pair, so callers need not ask how the event stores its zones: a single zone
// "Europe/Berlin" comes back as Berlin twice and compares as equal.
std::pair<QString, QString> InspectorDateTimeSection::timeZoneIdentifiers() const {
    if (!m_context.controller) return {};
    const EventEditorModel& model = m_context.controller->model();
    if (model.usesSingleTimeZone()) return {model.selectedTimeZoneID(), model.selectedTimeZoneID()};
    return {model.selectedStartTimeZoneID(), model.selectedEndTimeZoneID()};
}

// All-day events are read in the device's zone and ignore the event's own. The test is the model's
// isAllDay(), so an out-of-office period without times still uses the event's zones.
std::pair<TimeZone, TimeZone> InspectorDateTimeSection::summaryTimeZones() const {
    if (!m_context.controller || m_context.controller->model().isAllDay())
        return {TimeZone::current(), TimeZone::current()};
    const auto [start, end] = timeZoneIdentifiers();
    return {zoneOrDevice(start), zoneOrDevice(end)};
}

QString InspectorDateTimeSection::summaryDateText() const {
    if (!m_context.controller) return {};
    const EventEditorModel& model = m_context.controller->model();
    const auto [startZone, endZone] = summaryTimeZones();
    return InspectorDateTimeText::dates(model.startDate(), model.endDate(), showsAsAllDay(), startZone,
                                        endZone);
}

// Start and end are each written in their own zone, so a flight can show local departure and local
// arrival. For whole days the text is still built, but its label is hidden.
QString InspectorDateTimeSection::summaryTimeRangeText() const {
    if (!m_context.controller) return {};
    const EventEditorModel& model = m_context.controller->model();
    const auto [startZone, endZone] = summaryTimeZones();
    return InspectorDateTimeText::timeRange(model.startDate(), model.endDate(), startZone, endZone,
                                            model.timeDisplayMode());
}

// Takes the two instants without zones, so the length is the time that really passes: 10:00 in
// Berlin to 11:00 in London in winter is two hours, although the clocks read one apart.
QString InspectorDateTimeSection::summaryDurationText() const {
    if (!m_context.controller) return {};
    const EventEditorModel& model = m_context.controller->model();
    return InspectorDateTimeText::duration(model.startDate(), model.endDate());
}

void InspectorDateTimeSection::connectDraft() {
    // The old connection goes first; otherwise each reconnection to the same draft would add
    // another call per change.
    disconnect(m_draftConnection);
    if (!m_context.controller) return;
    // The repeat mode decides whether the event has one zone or two.
    m_draftConnection = connect(&m_context.controller->model().recurrenceState(),
                                &EventEditorRecurrenceDraft::changed, this, [this] {
                                    zonesMayHaveChanged();
                                    refreshRows();
                                });
}

bool InspectorDateTimeSection::splitsTimeZones() const {
    return m_context.form && m_context.form->splitsTimeZones();
}

// Does nothing when the flag already has the value, so callers may set it freely without causing
// another round of refreshes.
void InspectorDateTimeSection::setSplitsTimeZones(bool splits) {
    if (!m_context.form || m_context.form->splitsTimeZones() == splits) return;
    m_context.form->setSplitsTimeZones(splits);
}

// Example: right after a split both zones are Berlin, so equal and the previous state are both
// true and the two rows stay. Choosing Tokyo for the start makes them differ. Choosing Tokyo for
// the end makes them equal again after a difference, which clears the flag and brings back the
// single field.
void InspectorDateTimeSection::zonesMayHaveChanged() {
    const auto [start, end] = timeZoneIdentifiers();
    const bool equal = start == end;
    // After a split the two rows stay until the zones differ and meet again.
    if (equal && !m_zonesWereEqual) setSplitsTimeZones(false);
    m_zonesWereEqual = equal;
}

void InspectorDateTimeSection::refresh() {
    refreshSummary();
    refreshRows();
    refreshPickers();
}

// Rewrites texts, fonts and colours together, as all three depend on whether whole days are shown.
void InspectorDateTimeSection::refreshSummary() {
    if (!m_context.controller) return;
    const bool allDay = showsAsAllDay();
    const AppTheme& theme = m_context.theme;
    m_timeRange->setVisible(!allDay);
    m_duration->setVisible(!allDay);
    m_timeRange->setText(summaryTimeRangeText());
    m_duration->setText(summaryDurationText());
    m_date->setText(summaryDateText());
    m_timeRange->setFont(theme.typography.font(17, QFont::DemiBold));
    // With the time line hidden the date becomes the headline, so it takes over the large font and
    // the primary colour; beside a time it is the smaller second line.
    m_date->setFont(allDay ? theme.typography.font(17, QFont::DemiBold)
                           : theme.typography.font(13, QFont::Normal));
    colourRowButtonLabel(m_timeRange, theme.palette.textPrimary);
    colourRowButtonLabel(m_duration, theme.palette.textSecondary);
    colourRowButtonLabel(m_date, allDay ? theme.palette.textPrimary : theme.palette.textSecondary);
    const bool editable = canEditTimes();
    // A summary that cannot be edited stays enabled, so its text is not greyed out. It loses the
    // hand cursor and the keyboard focus instead, and openPicker() turns the click away.
    m_summary->setCursor(editable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_summary->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    // The labels lie inside the button, which has no text itself, so the accessible name is put
    // together from them and has to follow their update.
    m_summary->setAccessibleName(allDay ? m_date->text() : m_timeRange->text() + u' ' + m_date->text());
}

// Works out the visibility of every row in one place from the kind of event, the edit rights and
// the zones. Values are set on hidden rows too, so a row is right as soon as it appears.
void InspectorDateTimeSection::refreshRows() {
    EventInspectorController* controller = m_context.controller;
    if (!controller) return;
    const EventEditorModel& model = controller->model();
    const bool editable = canEditTimes();
    const bool birthday = model.isBirthday();
    const bool allDay = showsAsAllDay();

    // Working-location items are not excluded, so they keep the all-day switch; focus time and out
    // of office have no such row.
    const bool regular = !birthday && !model.isFocusTime() && !model.isOutOfOffice();
    m_allDayRow->setVisible(regular && editable);
    // A read-only event shows this row only if it is all-day; for a timed one the row is left out
    // instead of saying "No".
    m_allDayValueRow->setVisible(regular && !editable && model.isAllDay());
    m_addTimeRow->setVisible(!birthday && model.isOutOfOffice() && editable && !model.outOfOfficeUsesTime());
    {
        // The box is set from the model here, and without the blocker that would run the toggled
        // handler and commit.
        const QSignalBlocker blocker(m_allDay);
        m_allDay->setChecked(model.isAllDay());
    }

    const auto [start, end] = timeZoneIdentifiers();
    const bool zonesShown = !birthday && !allDay;
    const bool single = model.usesSingleTimeZone();
    // Two fields appear when the zones differ or the user asked to separate them. An event that
    // supports one zone only always gets one field, whatever the flag says.
    const bool oneField = single || (start == end && !splitsTimeZones());
    m_zoneRow->setVisible(zonesShown && editable && oneField);
    m_startZoneRow->setVisible(zonesShown && editable && !oneField);
    m_endZoneRow->setVisible(zonesShown && editable && !oneField);
    // When this field is visible for an event with two zones, both are equal, so the start zone
    // can stand for the pair.
    m_zone->setSelection(single ? model.selectedTimeZoneID() : model.selectedStartTimeZoneID());
    // Each field gets the date of its own end of the event, as a zone's offset depends on the
    // date: Berlin is one hour ahead of UTC in January and two in July.
    m_zone->setEventDate(model.startDate());
    // An empty function leaves the field without a split action, because an event with a single
    // zone has nothing to separate.
    m_zone->setOnSeparate(single ? std::function<void()>()
                                 : std::function<void()>([this] { setSplitsTimeZones(true); }));
    m_startZone->setSelection(model.selectedStartTimeZoneID());
    m_startZone->setEventDate(model.startDate());
    m_endZone->setSelection(model.selectedEndTimeZoneID());
    m_endZone->setEventDate(model.endDate());

    const bool sameZone = start == end;
    // A read-only event in the device's own zone gets no zone row, as naming it would tell the
    // user nothing new. If the two zones differ, both are shown, even if one of them is the
    // device's.
    m_zoneValueRow->setVisible(zonesShown && !editable && sameZone &&
                               start != TimeZone::current().identifier());
    m_startZoneValueRow->setVisible(zonesShown && !editable && !sameZone);
    m_endZoneValueRow->setVisible(zonesShown && !editable && !sameZone);
    m_zoneValue->setText(eventTimeZoneText(start, model.startDate()));
    m_startZoneValue->setText(eventTimeZoneText(start, model.startDate()));
    m_endZoneValue->setText(eventTimeZoneText(end, model.endDate()));

    m_repeat->setVisible(!birthday);
}

// Builds one date field and adds it to the popover's form. It sets no date: refreshPickers() does
// that later with the signals blocked.
QDateTimeEdit* InspectorDateTimeSection::addPicker(const QString& title, const char* objectName,
                                                   bool dateOnly, QWidget* content) {
    auto* picker = new QDateTimeEdit(content);
    picker->setObjectName(QString::fromLatin1(objectName));
    picker->setAccessibleName(title);
    // The picker holds bare clock readings, and EventPickerDates translates them to and from the
    // real zone. UTC has no daylight-saving gaps, so a reading such as 02:30 is available on every
    // day, whatever the device's zone does.
    picker->setTimeSpec(Qt::UTC);
    picker->setCalendarPopup(true);
    picker->setFont(m_context.theme.typography.font(13, QFont::Normal));
    const QLocale locale;
    picker->setDisplayFormat(dateOnly ? locale.dateFormat(QLocale::ShortFormat)
                                      : locale.dateTimeFormat(QLocale::ShortFormat));
    // Requires that the content widget has a QFormLayout, as openPicker() gives it; the cast does
    // not check.
    static_cast<QFormLayout*>(content->layout())->addRow(title, picker);
    return picker;
}

// Builds new content for each opening, since the kind of event decides whether there is one date
// field or two and whether they show a clock.
void InspectorDateTimeSection::openPicker() {
    EventInspectorController* controller = m_context.controller;
    // A second click while the popover is open must not build another, which would take over the
    // picker pointers from the visible one.
    if (!controller || !canEditTimes() || (m_picker && m_picker->isOpen())) return;
    EventEditorModel& model = controller->model();
    const bool timed = !model.isAllDay();
    const bool dateOnly = model.isBirthday() || (model.isWorkingLocation() && model.isAllDay());
    const bool wholeDayAbsence = model.isOutOfOffice() && !model.outOfOfficeUsesTime();

    auto* content = new QWidget;
    auto* form = new QFormLayout(content);
    form->setContentsMargins(12, 12, 12, 12);
    form->setVerticalSpacing(12);
    // The handlers hold a guarded pointer, which turns null if the controller is destroyed while
    // the popover is still open.
    QPointer<EventInspectorController> weak = controller;
    // Fields that this opening does not create must be null, because refreshPickers() goes by that
    // to skip them; the old pointers belong to earlier content.
    m_pickerDate = nullptr;
    m_pickerStarts = nullptr;
    m_pickerEnds = nullptr;
    if (dateOnly) {
        // A birthday or an all-day working location covers one day, so a single field sets the
        // start and there is no end to choose.
        m_pickerDate = addPicker(tr("Date"), "pickerDate", true, content);
        connect(m_pickerDate, &QDateTimeEdit::dateTimeChanged, this, [weak](const QDateTime& picked) {
            if (!weak) return;
            weak->setStartDate(fromPicker(picked, weak->model().startDate(), TimeZone::current(), true));
        });
    } else {
        m_pickerStarts = addPicker(tr("Starts"), "pickerStarts", wholeDayAbsence || !timed, content);
        connect(m_pickerStarts, &QDateTimeEdit::dateTimeChanged, this, [this, weak](const QDateTime& picked) {
            if (!weak) return;
            const EventEditorModel& model = weak->model();
            // The day mode and the zone are read from the model at each pick and not captured at
            // opening, as both can change while the popover is up. Out of office goes by its own
            // flag, other kinds by isAllDay().
            const bool dayOnly = !model.isOutOfOffice() ? model.isAllDay() : !model.outOfOfficeUsesTime();
            const TimeZone zone =
                dayOnly ? model.wholeDayCalendar().timeZone() : zoneOrDevice(timeZoneIdentifiers().first);
            weak->setStartDate(fromPicker(picked, model.startDate(), zone, dayOnly));
        });
        m_pickerEnds = addPicker(tr("Ends"), "pickerEnds", wholeDayAbsence || !timed, content);
        connect(m_pickerEnds, &QDateTimeEdit::dateTimeChanged, this, [this, weak](const QDateTime& picked) {
            if (!weak) return;
            EventEditorModel& model = weak->model();
            // Whole days and times end differently: the whole-day branch sets the last day that is
            // included, the other the exact moment the event ends.
            if (model.isAllDay() || (model.isOutOfOffice() && !model.outOfOfficeUsesTime())) {
                // The last day, counted where the model saves whole days; the
                // model keeps it no earlier than the start day.
                model.setAllDayEndDay(fromPicker(picked, model.displayedAllDayEndDate(),
                                                 model.wholeDayCalendar().timeZone(), true));
            } else {
                // The end alone, as picked (even before the start).
                model.setEndDate(
                    fromPicker(picked, model.endDate(), zoneOrDevice(timeZoneIdentifiers().second), false));
            }
        });
    }
    m_picker = new PopoverHost(m_context.popovers);
    m_picker->setTheme(m_context.theme);
    m_picker->setContent(content);
    // Has to follow the assignment of m_picker, since it returns early without one, and come
    // before showFor(), so that the fields open with the event's dates.
    refreshPickers();
    // Closing is the end of the edit: the steps made in the pickers are committed together here,
    // and not one by one.
    connect(m_picker, &PopoverHost::closed, this, [this] {
        if (m_context.form) m_context.form->setShowsTimePicker(false);
        if (m_context.controller) m_context.controller->commitNow();
    });
    if (m_context.form) m_context.form->setShowsTimePicker(true);
    // The popover is placed in screen coordinates, so the summary's corner is mapped from its own
    // coordinates first.
    const QRect anchor(m_summary->mapToGlobal(QPoint(0, 0)), m_summary->size());
    m_picker->showFor(anchor, PopoverEdge::leading, screen());
}

// Also runs while the user is picking, because a new start may lead the model to change the end,
// and the other field then has to follow.
void InspectorDateTimeSection::refreshPickers() {
    EventInspectorController* controller = m_context.controller;
    if (!controller || !m_picker) return;
    const EventEditorModel& model = controller->model();
    const auto [start, end] = timeZoneIdentifiers();
    // Skips the fields that the current popover lacks and blocks the signals of the others;
    // otherwise showing a date would be taken for a pick and written back to the model.
    auto show = [](QDateTimeEdit* picker, const QDateTime& value) {
        if (!picker) return;
        const QSignalBlocker blocker(picker);
        picker->setDateTime(value);
    };
    show(m_pickerDate, EventPickerDates::shown(model.startDate(), TimeZone::current()));
    // Whole days show in the calendar the model counts (and saves) them in.
    if (model.isAllDay() || (model.isOutOfOffice() && !model.outOfOfficeUsesTime())) {
        // The pick handlers convert whole days in this same zone. If the two sides used different
        // ones, a day could come back as its neighbour after a mere refresh and pick.
        const TimeZone days = model.wholeDayCalendar().timeZone();
        show(m_pickerStarts, EventPickerDates::shown(model.startDate(), days));
        show(m_pickerEnds, EventPickerDates::shown(model.displayedAllDayEndDate(), days));
    } else {
        show(m_pickerStarts, EventPickerDates::shown(model.startDate(), zoneOrDevice(start)));
        show(m_pickerEnds, EventPickerDates::shown(model.endDate(), zoneOrDevice(end)));
    }
}

PopoverHost* InspectorDateTimeSection::picker() const {
    return m_picker;
}

}  // namespace orvu
