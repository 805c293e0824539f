// The editor sheet's own sections: the date and time forms of each kind of
// item (with their zone pickers), the task's due date, details and list, and
// the calendar, visibility and options rows. The sheet's frame, head, footer,
// questions and its answers to the model's changes are in EventEditorSheet.cpp.

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "orvu_Calendar/Editor/EditorOptionVocabularies.h"
#include "orvu_Calendar/Editor/EditorSheetLayout.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/Editor/EventPickerDates.h"
#include "orvu_Calendar/Popovers/EventDetailFooter.h"
#include "orvu_Calendar/Popovers/EventTimeZonePicker.h"

namespace orvu {

namespace {

using Field = EventEditorModel::Field;
using S = EditorSectionID;

// The free functions of this file have no class `tr` to call, so this one looks their texts up
// under the context "Editor". A text added to them has to be translated under that same context.
QString tr(const char* text) {
    return QCoreApplication::translate("Editor", text);
}

// An identifier that names no known zone falls back to the device's zone, so a form still opens
// with usable times. pickerValue() and fromPicker() both resolve the zone here, so the fallback is
// the same when a date is shown and when it is picked.
TimeZone zoneOrCurrent(const QString& identifier) {
    const auto zone = TimeZone::named(identifier);
    return zone ? *zone : TimeZone::current();
}

// The pickers do not work with real instants but with a wall-clock reading held in a UTC
// QDateTime. This turns the instant into that reading for the zone; with Tokyo, 01:00 UTC is shown
// as 10:00.
QDateTime pickerValue(Date date, const QString& zoneID) {
    return EventPickerDates::shown(date, zoneOrCurrent(zoneID));
}

// The way back from pickerValue(): the digits in the picker are taken as a reading in `zoneID`.
// Both calls have to name the same zone, or a value that is only shown and written back moves by
// the difference between the two zones.
Date fromPicker(const QDateTime& shown, const QString& zoneID) {
    return EventPickerDates::picked(shown, zoneOrCurrent(zoneID));
}

// A day picker shows and picks the days of the zone `zoneID` names.
QDate dayOf(Date date, const QString& zoneID) {
    return pickerValue(date, zoneID).date();
}

// Midnight is written as a UTC reading first and then placed in the zone, as the pickers do it.
// March 2 with New York becomes 05:00 UTC on March 2, the moment that day begins there, and
// dayOf() with the same zone gives March 2 again.
Date startOfDay(const QDate& day, const QString& zoneID) {
    return fromPicker(QDateTime(day, QTime(0, 0), Qt::UTC), zoneID);
}

// The zone the model counts the item's whole days in (and saves them in).
QString wholeDayZone(const EventEditorModel& model) {
    return model.wholeDayCalendar().timeZone().identifier();
}

// The task's due date is read and written in this zone, whereas the whole days of events go
// through wholeDayZone().
QString systemZone() {
    return TimeZone::current().identifier();
}

// "Monday, March 2" in the current locale, and "10:00 AM" or "10:00" as the clock preference says.
QString dayText(Date date, const QString& zoneID) {
    return QLocale().toString(pickerValue(date, zoneID).date(), QStringLiteral("dddd, MMMM d"));
}

// An unknown zone falls back to the device's zone here too, so the clock time and the day from
// dayText() beside it are read in the same zone.
QString timeText(Date date, const QString& zoneID, TimeDisplayMode mode) {
    return TimeFormat::clockTime(date, TimeZone::named(zoneID).value_or(TimeZone::current()), mode);
}

// Builds the range in one of four forms: "Monday, March 2" for one whole day, "Monday, March 2 –
// Wednesday, March 4" for several, "Monday, March 2, 10:00 AM – 11:00 AM" within a day, and both
// days with their times across midnight. `lastDay` is the last day to show, itself included, and
// counts only for whole days; a timed range reads the model's end date instead.
QString dateRangeSummary(const EventEditorModel& model, bool allDay, Date lastDay, const QString& zoneID) {
    const Date start = model.startDate();
    if (allDay) {
        // Days are compared as the zone counts them, not as instants, so two different moments of
        // one day still give a single date.
        if (dayOf(start, zoneID) == dayOf(lastDay, zoneID)) return dayText(start, zoneID);
        return dayText(start, zoneID) + QStringLiteral(" – ") + dayText(lastDay, zoneID);
    }
    const Date end = model.endDate();
    const TimeDisplayMode mode = model.timeDisplayMode();
    const QString head =
        dayText(start, zoneID) + QStringLiteral(", ") + timeText(start, zoneID, mode) + QStringLiteral(" – ");
    // The length of the event does not matter here, only the dates at its two ends: 11:00 PM to
    // 1:00 AM lasts two hours but names both days, while 8:00 AM to 8:00 PM names one.
    if (pickerValue(start, zoneID).date() == pickerValue(end, zoneID).date())
        return head + timeText(end, zoneID, mode);
    return head + dayText(end, zoneID) + QStringLiteral(", ") + timeText(end, zoneID, mode);
}

// The date summary row's two lines: the range and the repeat rule.
QString dateSummaryText(const EventEditorModel& model, bool allDay, Date lastDay, const QString& zoneID) {
    // The line break is part of the button's text, so the summary row is two lines high without a
    // layout of its own.
    return dateRangeSummary(model, allDay, lastDay, zoneID) + QStringLiteral("\n") +
           repeatSummaryLabel(model.recurrenceState().mode(), allDay,
                              zoneOrCurrent(model.selectedTimeZoneID()), model.startDate());
}

// Shows or hides a form row: its field and the field's label.
void showFormRow(QFormLayout* rows, QWidget* field, bool shown) {
    field->setVisible(shown);
    // QFormLayout keeps the caption as a separate widget, so hiding just the field would leave
    // "Starts" or "Ends" standing alone. A row that spans both columns has no label, hence the
    // null check.
    if (QWidget* label = rows->labelForField(field)) label->setVisible(shown);
}

// These are the kinds whose calendar is chosen among the status calendars. The answer also decides
// which identifier counts as the selection: `Calendar.id` with selectedStatusCalendarID() here,
// `Calendar.googleID` with selectedCalendarID() for other events.
bool isStatusKind(const EventEditorModel& model) {
    return model.isFocusTime() || model.isOutOfOffice() || model.isWorkingLocation();
}

// Finds the calendar to name in the read-only row and the options title. An existing event's own
// calendar wins over the selection. Otherwise calendars are matched by Google ID, which several
// entries may share: a status kind prefers the primary, editable one among them and settles for
// the first match, other kinds take the first match at once. The result is null when nothing
// matches, so callers have to check it.
std::shared_ptr<Calendar> resolvedCalendar(const EventEditorModel& model) {
    if (model.event() && model.event()->calendar()) return model.event()->calendar();
    std::shared_ptr<Calendar> first;
    for (const auto& calendar : model.calendars()) {
        if (calendar->googleID() != model.selectedCalendarID()) continue;
        if (!isStatusKind(model)) return calendar;
        if (calendar->isPrimary() && calendar->canEdit()) return calendar;
        // Remembered but not returned yet, since a later entry with the same Google ID may still
        // be the primary, editable one.
        if (!first) first = calendar;
    }
    return first;
}

QString statusTypeName(const EventEditorModel& model) {
    if (model.isWorkingLocation()) return tr("Working Location");
    if (model.isOutOfOffice()) return tr("Out of Office");
    return tr("Focus Time");
}

// addItem() keeps a row's identifier under Qt::UserRole, so the account address needs a role of
// its own; sharing the role would overwrite the identifier that findData() and the picker's
// handler rely on.
constexpr int kCalendarAccountRole = Qt::UserRole + 1;

// The calendar dot of the calendar field's rows.
QPixmap calendarDot(const QColor& color) {
    return eventDetailDotPixmap(color, 10);
}

}  // namespace

// Works the field out anew from the model and keeps nothing between calls, so the refresh in
// makeCalendarPicker() can apply the result as a whole. The read-only case is tested first and
// therefore wins over a status kind; it returns without rows or a selection, which leaves the
// hidden picker empty.
EditorCalendarField editorCalendarField(const EventEditorModel& model) {
    EditorCalendarField field;
    if (model.isBirthday() || (model.event() && model.event()->isFromGmail())) {
        field.kind = EditorCalendarField::Kind::readOnly;
        return field;
    }
    if (isStatusKind(model)) {
        const auto calendars = model.statusCalendars();
        if (calendars.isEmpty()) {
            field.kind = EditorCalendarField::Kind::missingStatusCalendar;
            field.warning =
                QCoreApplication::translate("Editor", "%1 requires an editable primary Google Calendar.")
                    .arg(statusTypeName(model));
            return field;
        }
        // With a single status calendar the account stays empty, and the picker then hides its
        // account label. From two on, each row carries its account, so calendars with equal names
        // can be told apart.
        for (const auto& calendar : calendars)
            field.rows.append({calendar->id(), calendar->name(), calendar->color(),
                               calendars.size() >= 2 ? calendar->accountEmail() : QString()});
        // The selection has to be the same sort of identifier as the rows above, here
        // `Calendar.id`. The rows of ordinary events below hold Google IDs; mixing the two would
        // make the lookup in the picker find nothing.
        field.selectedID = model.selectedStatusCalendarID();
        return field;
    }
    for (const auto& calendar : model.editableCalendars())
        field.rows.append({calendar->googleID(), calendar->name(), calendar->color(), QString()});
    field.selectedID = model.selectedCalendarID();
    return field;
}

QString editorCalendarTitleText(const EventEditorModel& model) {
    // A status kind whose selected ID matches none of its calendars falls through to the general
    // lookup, and only when that finds nothing as well does the plain word "Calendar" appear.
    if (isStatusKind(model))
        for (const auto& calendar : model.statusCalendars())
            if (calendar->id() == model.selectedStatusCalendarID()) return calendar->name();
    if (const auto calendar = resolvedCalendar(model)) return calendar->name();
    return tr("Calendar");
}

// ---- Date and time forms ----

namespace {

// A form refresh fills every picker of the form, the hidden ones too, and
// must not hear them back: the day pickers of a timed form would write
// whole days into the model.
void showDateTime(QDateTimeEdit* edit, const QDateTime& value) {
    // setDateTime() sends dateTimeChanged before it returns, so the signals have to be blocked
    // before the call. The blocker lifts the block when the function ends, and the user's next
    // edit is heard again.
    const QSignalBlocker blocker(edit);
    edit->setDateTime(value);
}
void showDay(QDateEdit* edit, const QDate& day) {
    const QSignalBlocker blocker(edit);
    edit->setDate(day);
}

QDateTimeEdit* dateTimeEdit(const QString& objectName, TimeDisplayMode mode, QWidget* parent) {
    auto* edit = new QDateTimeEdit(parent);
    edit->setObjectName(objectName);
    // pickerValue() hands over readings that are marked as UTC. An edit left on local time would
    // convert them to the device's zone, so a 10:00 meant for the event's zone would appear
    // shifted by the device's offset. UTC also has no clock change, so no reading is skipped or
    // moved.
    edit->setTimeSpec(Qt::UTC);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("ddd d MMM yyyy  ") + TimeFormat::fieldPattern(mode));
    return edit;
}

QDateEdit* dateEdit(const QString& objectName, QWidget* parent) {
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(objectName);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("ddd d MMM yyyy"));
    return edit;
}

QFormLayout* formLayout(QWidget* widget) {
    auto* layout = new QFormLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    // The default growth policy depends on the platform's style, and some styles keep fields at
    // their preferred width. Setting it makes the pickers fill the row everywhere.
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return layout;
}

}  // namespace

// One builder serves the single, start and end zone: `read` and `write` say which model value the
// field stands for, and `date` says at which end of the event the offset is taken. Both functions
// are copied into the connection and the binding, so they must capture only what lives as long as
// the field, as the callers do with `this`.
QWidget* EventEditorSheet::makeZoneField(const QString& objectName, std::function<QString()> read,
                                         std::function<void(const QString&)> write, ZoneFieldDate date,
                                         QWidget* parent) {
    // The form's row names the field; the button opens the searchable list
    // of every zone the inspector's field opens.
    auto* field = new EventTimeZoneField(QString(), parent);
    field->setObjectName(objectName);
    field->setTheme(m_options.theme);
    connect(field, &EventTimeZoneField::selectionChanged, this, [write](const QString& id) { write(id); });
    // The dates are listed beside the zones because an offset depends on the day: New York is at
    // −05:00 in January and at −04:00 in July. Moving the event can thus change what the field
    // shows although its zone stays the same.
    bind(field,
         {Field::selectedTimeZoneID, Field::selectedStartTimeZoneID, Field::selectedEndTimeZoneID,
          Field::startDate, Field::endDate},
         [this, field, read, date] {
             field->setSelection(read());
             field->setEventDate(date == ZoneFieldDate::end ? m_model->endDate() : m_model->startDate());
         });
    return field;
}

// The row starts without text. The form that asks for it sets its text and decides when it shows,
// from its own refresh; a click does no more than ask the sheet to expand the details.
QPushButton* EventEditorSheet::makeDateSummaryRow(QWidget* parent) {
    auto* summary = plainButton(QString(), QStringLiteral("editorDateSummaryRow"), parent);
    summary->setFlat(true);
    summary->setAccessibleName(tr("Edit date and time"));
    // The color is written with its alpha part, which the short form of name() would drop, so a
    // partly transparent text color of the theme keeps its look.
    summary->setStyleSheet(
        QStringLiteral("QPushButton { text-align: left; padding: 4px; border: none; color: %1; }")
            .arg(m_options.theme.palette.textPrimary.name(QColor::HexArgb)));
    connect(summary, &QPushButton::clicked, this, [this] { setShowDateTimeDetails(true); });
    return summary;
}

// Builds three alternatives into one column: the summary row, the birthday's date and the full
// details. A birthday shows only its date; any other event shows the summary or the details,
// depending on m_showDateTimeDetails. All of them exist from the start and the bindings merely
// switch between them.
QWidget* EventEditorSheet::makeRegularDateTime(QWidget* parent) {
    EventEditorModel& model = *m_model;
    auto* content = new QWidget(parent);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);

    QPushButton* summary = makeDateSummaryRow(content);
    layout->addWidget(summary);
    // The refresh reads the dates, the zones, the repeat rule and the kind, and also a flag of the
    // sheet that is no model field, so no short list of fields would describe it.
    bind(summary, {}, [this, summary] {
        EventEditorModel& m = *m_model;
        // Whole days have to be read in the zone they are counted in. A day that begins at 00:00
        // UTC on March 2 would read as March 1, 19:00, in New York, and the summary would name the
        // wrong day.
        const QString zone = m.isAllDay() ? wholeDayZone(m) : m.selectedTimeZoneID();
        summary->setText(dateSummaryText(m, m.isAllDay(), m.displayedAllDayEndDate(), zone));
        summary->setVisible(!m_showDateTimeDetails && !m.isBirthday());
    });

    auto* birthday = new QWidget(content);
    auto* birthdayLayout = formLayout(birthday);
    auto* birthdayDate = dateEdit(QStringLiteral("editorBirthdayDate"), birthday);
    birthdayLayout->addRow(tr("Date"), birthdayDate);
    connect(birthdayDate, &QDateEdit::dateChanged, this,
            [this](const QDate& day) { m_model->setStartDate(startOfDay(day, wholeDayZone(*m_model))); });
    bind(birthdayDate, {Field::startDate, Field::selectedEventType}, [this, birthdayDate, birthday] {
        birthdayDate->setDate(dayOf(m_model->startDate(), wholeDayZone(*m_model)));
        // A new birthday has no event yet, so the null check leaves its date open for editing;
        // only an existing event that reports a read-only date locks the picker.
        birthdayDate->setEnabled(!(m_model->event() && m_model->event()->hasReadOnlyBirthdayDate()));
        birthday->setVisible(m_model->isBirthday());
    });
    layout->addWidget(birthday);

    auto* details = new QWidget(content);
    details->setObjectName(QStringLiteral("editorDateTimeDetails"));
    auto* rows = formLayout(details);
    // The form holds two pairs of pickers under the same captions, days for whole-day events and
    // date-times for timed ones. The refresh of `details` shows one pair at a time.
    auto* startDay = dateEdit(QStringLiteral("editorStartDay"), details);
    auto* endDay = dateEdit(QStringLiteral("editorEndDay"), details);
    auto* start = dateTimeEdit(QStringLiteral("editorStartDateTime"), m_model->timeDisplayMode(), details);
    auto* end = dateTimeEdit(QStringLiteral("editorEndDateTime"), m_model->timeDisplayMode(), details);
    rows->addRow(tr("Starts"), startDay);
    rows->addRow(tr("Ends"), endDay);
    rows->addRow(tr("Starts"), start);
    rows->addRow(tr("Ends"), end);
    auto* caption = new QLabel(details);
    caption->setObjectName(QStringLiteral("editorTimeZoneCaption"));
    caption->setFont(m_options.theme.typography.fontForBaseSize(10, QFont::Normal));
    rows->addRow(caption);
    auto* moreOptions = new QToolButton(details);
    moreOptions->setObjectName(QStringLiteral("editorMoreOptions"));
    moreOptions->setText(tr("More options"));
    moreOptions->setCheckable(true);
    moreOptions->setAutoRaise(true);
    moreOptions->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    moreOptions->setArrowType(Qt::RightArrow);
    rows->addRow(moreOptions);
    auto* zones = new QWidget(details);
    auto* zoneRows = formLayout(zones);
    // The single zone field and the pair for start and end are all made here. usesSingleTimeZone()
    // decides at each refresh which of them show, so switching between the two modes builds no
    // widgets.
    auto* singleZone = makeZoneField(
        QStringLiteral("editorTimeZone"), [this] { return m_model->selectedTimeZoneID(); },
        [this](const QString& id) { m_model->setSelectedTimeZoneID(id); }, ZoneFieldDate::start, zones);
    auto* startZone = makeZoneField(
        QStringLiteral("editorStartTimeZone"), [this] { return m_model->selectedStartTimeZoneID(); },
        [this](const QString& id) { m_model->setSelectedStartTimeZoneID(id); }, ZoneFieldDate::start, zones);
    auto* endZone = makeZoneField(
        QStringLiteral("editorEndTimeZone"), [this] { return m_model->selectedEndTimeZoneID(); },
        [this](const QString& id) { m_model->setSelectedEndTimeZoneID(id); }, ZoneFieldDate::end, zones);
    zoneRows->addRow(tr("Time zone"), singleZone);
    zoneRows->addRow(tr("Start time zone"), startZone);
    zoneRows->addRow(tr("End time zone"), endZone);
    rows->addRow(zones);
    // m_showTimeZoneOptions belongs to the sheet, so the model announces nothing when it changes.
    // The call to modelChanged() reports a zone change by hand to get the bindings refreshed;
    // without it the arrow would turn but the zone rows would not follow.
    connect(moreOptions, &QToolButton::toggled, this, [this, moreOptions](bool open) {
        m_showTimeZoneOptions = open;
        moreOptions->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        modelChanged(Field::selectedTimeZoneID);
    });
    auto* allDay = new QCheckBox(tr("All Day"), details);
    allDay->setObjectName(QStringLiteral("editorAllDay"));
    rows->addRow(allDay);
    // The factory may be absent, and calling an empty std::function throws, so it is tested first.
    // It may also return null, in which case the form simply has no repeat row.
    if (m_options.repeatControls)
        if (QWidget* repeat = m_options.repeatControls(model, details)) rows->addRow(repeat);
    layout->addWidget(details);

    // The zone is looked up at each call, not stored, because the user may switch between one zone
    // and two while the form is open. The lambdas below take this helper by value, since the local
    // variable is gone once the method returns.
    const auto startZoneID = [this] {
        return m_model->usesSingleTimeZone() ? m_model->selectedTimeZoneID()
                                             : m_model->selectedStartTimeZoneID();
    };
    const auto endZoneID = [this] {
        return m_model->usesSingleTimeZone() ? m_model->selectedTimeZoneID()
                                             : m_model->selectedEndTimeZoneID();
    };
    // The picker's digits are read in the zone that is current at the time of the edit: 10:00
    // entered with Tokyo as the start zone stores 01:00 UTC. The start binding shows the date
    // through the same helper, which keeps both directions in step.
    connect(start, &QDateTimeEdit::dateTimeChanged, this, [this, startZoneID](const QDateTime& shown) {
        m_model->setStartDate(fromPicker(shown, startZoneID()));
    });
    connect(end, &QDateTimeEdit::dateTimeChanged, this, [this, endZoneID](const QDateTime& shown) {
        m_model->setEndDate(fromPicker(shown, endZoneID()));
    });
    connect(startDay, &QDateEdit::dateChanged, this,
            [this](const QDate& day) { m_model->setStartDate(startOfDay(day, wholeDayZone(*m_model))); });
    // This picker deals in the last day of the event, not in the raw end date. It therefore writes
    // through setAllDayEndDay() and is filled from displayedAllDayEndDate(); setEndDate() and
    // endDate() belong to the timed picker.
    connect(endDay, &QDateEdit::dateChanged, this,
            [this](const QDate& day) { m_model->setAllDayEndDay(startOfDay(day, wholeDayZone(*m_model))); });
    connect(allDay, &QCheckBox::toggled, this, [this](bool on) { m_model->setIsAllDay(on); });

    // This refresh decides only which rows show and sets the caption and the checkbox; the dates
    // in the pickers come from the bindings that follow. The lambda copies the widget pointers,
    // since the local variables end with the method.
    bind(details, {}, [=, this] {
        EventEditorModel& m = *m_model;
        const bool timed = !m.isAllDay();
        details->setVisible(m_showDateTimeDetails && !m.isBirthday());
        // The casts give the braced list one element type; QDateEdit and QDateTimeEdit pointers
        // would not agree on QWidget* by themselves.
        for (QWidget* row : {static_cast<QWidget*>(startDay), static_cast<QWidget*>(endDay)})
            showFormRow(rows, row, !timed);
        for (QWidget* row : {static_cast<QWidget*>(start), static_cast<QWidget*>(end)})
            showFormRow(rows, row, timed);
        caption->setVisible(timed);
        caption->setText(EditorSheetLayout::timeZoneCaption(m));
        moreOptions->setVisible(timed);
        // Opening "More options" is remembered apart from the all-day state, so zones that were
        // open disappear with "All Day" and return when the event gets times again.
        zones->setVisible(timed && m_showTimeZoneOptions);
        const bool single = m.usesSingleTimeZone();
        showFormRow(zoneRows, singleZone, single);
        for (QWidget* row : {startZone, endZone}) showFormRow(zoneRows, row, !single);
        allDay->setChecked(m.isAllDay());
    });
    bind(
        start,
        {Field::startDate, Field::selectedTimeZoneID, Field::selectedStartTimeZoneID, Field::recurrenceState},
        [this, start, startZoneID] {
            const QDateTime shown = pickerValue(m_model->startDate(), startZoneID());
            // An edit by the user reaches the model and comes back here as a change. The
            // comparison then finds the picker already at that value and leaves it alone, so its
            // contents are not set again while the user is still typing.
            if (start->dateTime() != shown) start->setDateTime(shown);
        });
    bind(end,
         {Field::endDate, Field::selectedTimeZoneID, Field::selectedEndTimeZoneID, Field::recurrenceState},
         [this, end, endZoneID] {
             // The end is shown in its own zone when the event has two: one that starts at 10:00
             // in New York and ends in London at 22:00 shows exactly these two readings, although
             // they lie seven hours apart in winter.
             const QDateTime shown = pickerValue(m_model->endDate(), endZoneID());
             if (end->dateTime() != shown) end->setDateTime(shown);
         });
    bind(startDay, {Field::startDate},
         [this, startDay] { startDay->setDate(dayOf(m_model->startDate(), wholeDayZone(*m_model))); });
    bind(endDay, {Field::endDate, Field::startDate}, [this, endDay] {
        endDay->setDate(dayOf(m_model->displayedAllDayEndDate(), wholeDayZone(*m_model)));
    });
    return content;
}

// Status forms show the device zone's reading directly (no zone shift).
void EventEditorSheet::connectDevicePickers(QDateTimeEdit* start, QDateTimeEdit* end) {
    // The zone is looked up once, when the form is built, and copied into both handlers. The forms
    // that call this take their own copy at the same point and fill the pickers with it, so what
    // is shown and what is written back use one zone.
    const QString device = TimeZone::current().identifier();
    connect(start, &QDateTimeEdit::dateTimeChanged, this,
            [this, device](const QDateTime& shown) { m_model->setStartDate(fromPicker(shown, device)); });
    connect(end, &QDateTimeEdit::dateTimeChanged, this,
            [this, device](const QDateTime& shown) { m_model->setEndDate(fromPicker(shown, device)); });
}

// Serves focus time and out of office with one set of widgets. A single refresh does all the work
// of the form: it picks the summary or the details, chooses between timed and whole-day rows, and
// fills every picker, which is why it uses the setters that block signals.
QWidget* EventEditorSheet::makeStatusDateTime(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton* summary = makeDateSummaryRow(content);
    layout->addWidget(summary);

    auto* details = new QWidget(content);
    details->setObjectName(QStringLiteral("editorDateTimeDetails"));
    auto* rows = formLayout(details);
    auto* start = dateTimeEdit(QStringLiteral("editorStartDateTime"), m_model->timeDisplayMode(), details);
    auto* end = dateTimeEdit(QStringLiteral("editorEndDateTime"), m_model->timeDisplayMode(), details);
    auto* startDay = dateEdit(QStringLiteral("editorStartDay"), details);
    auto* endDay = dateEdit(QStringLiteral("editorEndDay"), details);
    rows->addRow(tr("Starts"), start);
    rows->addRow(tr("Ends"), end);
    auto* zone = makeZoneField(
        QStringLiteral("editorTimeZone"), [this] { return m_model->selectedTimeZoneID(); },
        [this](const QString& id) { m_model->setSelectedTimeZoneID(id); }, ZoneFieldDate::start, details);
    rows->addRow(tr("Time zone"), zone);
    rows->addRow(tr("Starts"), startDay);
    rows->addRow(tr("Ends"), endDay);
    auto* addTime = plainButton(tr("Add time"), QStringLiteral("editorAddTime"), details);
    rows->addRow(QString(), addTime);
    // Only a whole-day out of office shows this button. After the click the model's answer to
    // outOfOfficeUsesTime() decides whether the refresh swaps the day rows for the timed ones; the
    // handler touches no widget itself.
    connect(addTime, &QPushButton::clicked, this, [this] { m_model->applyOutOfOfficeWorkingHours(); });
    if (m_options.repeatControls)
        if (QWidget* repeat = m_options.repeatControls(*m_model, details)) rows->addRow(repeat);
    layout->addWidget(details);

    const QString device = TimeZone::current().identifier();
    connectDevicePickers(start, end);
    // Both day pickers hand the model the beginning of the chosen day in the zone of whole days,
    // the zone in which the refresh below reads the days back.
    connect(startDay, &QDateEdit::dateChanged, this,
            [this](const QDate& day) { m_model->moveAllDayStart(startOfDay(day, wholeDayZone(*m_model))); });
    connect(endDay, &QDateEdit::dateChanged, this,
            [this](const QDate& day) { m_model->setAllDayEndDay(startOfDay(day, wholeDayZone(*m_model))); });

    bind(details, {}, [=, this] {
        EventEditorModel& m = *m_model;
        // Focus time counts as timed whatever the out-of-office setting says, so its form has no
        // day rows and no "Add time" button.
        const bool timed = m.isFocusTime() || m.outOfOfficeUsesTime();
        summary->setVisible(!m_showDateTimeDetails);
        const QString summaryZone = timed ? m.selectedTimeZoneID() : wholeDayZone(m);
        summary->setText(dateSummaryText(m, !timed, m.displayedAllDayEndDate(), summaryZone));
        details->setVisible(m_showDateTimeDetails);
        for (QWidget* row : {static_cast<QWidget*>(start), static_cast<QWidget*>(end), zone})
            showFormRow(rows, row, timed);
        for (QWidget* row : {static_cast<QWidget*>(startDay), static_cast<QWidget*>(endDay)})
            showFormRow(rows, row, !timed);
        addTime->setVisible(!timed);
        // The pickers are filled whether their rows show or not, so a switch between times and
        // whole days finds the right values already in place.
        showDateTime(start, pickerValue(m.startDate(), device));
        showDateTime(end, pickerValue(m.endDate(), device));
        showDay(startDay, dayOf(m.startDate(), wholeDayZone(m)));
        showDay(endDay, dayOf(m.displayedAllDayEndDate(), wholeDayZone(m)));
    });
    return content;
}

// A working location covers one day when it has no times, so there is one day picker instead of a
// start and an end. "Add time" leads from the whole day to times and the "All Day" box leads back;
// the refresh shows just one of the two at a time.
QWidget* EventEditorSheet::makeWorkingLocationDateTime(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton* summary = makeDateSummaryRow(content);
    layout->addWidget(summary);

    auto* details = new QWidget(content);
    details->setObjectName(QStringLiteral("editorDateTimeDetails"));
    auto* rows = formLayout(details);
    auto* day = dateEdit(QStringLiteral("editorStartDay"), details);
    rows->addRow(tr("Date"), day);
    auto* addTime = plainButton(tr("Add time"), QStringLiteral("editorAddTime"), details);
    rows->addRow(QString(), addTime);
    auto* start = dateTimeEdit(QStringLiteral("editorStartDateTime"), m_model->timeDisplayMode(), details);
    auto* end = dateTimeEdit(QStringLiteral("editorEndDateTime"), m_model->timeDisplayMode(), details);
    rows->addRow(tr("Starts"), start);
    rows->addRow(tr("Ends"), end);
    auto* zone = makeZoneField(
        QStringLiteral("editorTimeZone"), [this] { return m_model->selectedTimeZoneID(); },
        [this](const QString& id) { m_model->setSelectedTimeZoneID(id); }, ZoneFieldDate::start, details);
    rows->addRow(tr("Time zone"), zone);
    auto* allDay = new QCheckBox(tr("All Day"), details);
    allDay->setObjectName(QStringLiteral("editorAllDay"));
    rows->addRow(allDay);
    if (m_options.repeatControls)
        if (QWidget* repeat = m_options.repeatControls(*m_model, details)) rows->addRow(repeat);
    layout->addWidget(details);

    const QString device = TimeZone::current().identifier();
    connect(day, &QDateEdit::dateChanged, this, [this](const QDate& chosen) {
        m_model->setStartDate(startOfDay(chosen, wholeDayZone(*m_model)));
    });
    // The model chooses the hours. The handler only asks for them, and the rows for times appear
    // with the next refresh, once isAllDay() is false.
    connect(addTime, &QPushButton::clicked, this, [this] { m_model->applyWorkingLocationTimedSchedule(); });
    connectDevicePickers(start, end);
    connect(allDay, &QCheckBox::toggled, this, [this](bool on) { m_model->setIsAllDay(on); });

    bind(details, {}, [=, this] {
        EventEditorModel& m = *m_model;
        const bool timed = !m.isAllDay();
        summary->setVisible(!m_showDateTimeDetails);
        // The start date is passed as the last day too, so a whole-day location on March 2
        // compares equal with itself and reads "Monday, March 2" without a range. With times the
        // argument is ignored and the model's end date is used.
        summary->setText(
            dateSummaryText(m, !timed, m.startDate(), timed ? m.selectedTimeZoneID() : wholeDayZone(m)));
        details->setVisible(m_showDateTimeDetails);
        showFormRow(rows, day, !timed);
        addTime->setVisible(!timed);
        for (QWidget* row : {static_cast<QWidget*>(start), static_cast<QWidget*>(end), zone})
            showFormRow(rows, row, timed);
        // The box shows only while the location has times, so ticking it also makes it disappear;
        // "Add time" then takes its place as the way back.
        allDay->setVisible(timed);
        allDay->setChecked(m.isAllDay());
        showDay(day, dayOf(m.startDate(), wholeDayZone(m)));
        showDateTime(start, pickerValue(m.startDate(), device));
        showDateTime(end, pickerValue(m.endDate(), device));
    });
    return content;
}

// ---- Task fields ----

QWidget* EventEditorSheet::makeTaskDue(QWidget* parent) {
    // The checkbox and the date are separate values of the model. Without a date the picker and
    // the note are hidden, but the picker is still filled from taskDue(), so ticking the box shows
    // the date the model holds at that moment.
    auto* content = new QWidget(parent);
    auto* rows = formLayout(content);
    auto* hasDue = new QCheckBox(tr("Add a date"), content);
    hasDue->setObjectName(QStringLiteral("editorTaskHasDue"));
    rows->addRow(hasDue);
    auto* due = dateEdit(QStringLiteral("editorTaskDue"), content);
    rows->addRow(tr("Date"), due);
    auto* note = new QLabel(
        tr("Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid."),
        content);
    note->setObjectName(QStringLiteral("editorTaskDueNote"));
    note->setWordWrap(true);
    note->setFont(m_options.theme.typography.fontForBaseSize(11, QFont::Normal));
    rows->addRow(note);
    connect(hasDue, &QCheckBox::toggled, this, [this](bool on) { m_model->setTaskHasDue(on); });
    // The day is stored as its first moment in the device's zone, and the refresh reads it back in
    // that zone. Using another zone on one side could show the day before or after the chosen one.
    connect(due, &QDateEdit::dateChanged, this,
            [this](const QDate& day) { m_model->setTaskDue(startOfDay(day, systemZone())); });
    bind(content, {Field::taskHasDue, Field::taskDue}, [=, this] {
        const bool on = m_model->taskHasDue();
        hasDue->setChecked(on);
        showFormRow(rows, due, on);
        note->setVisible(on);
        due->setDate(dayOf(m_model->taskDue(), systemZone()));
    });
    return content;
}

QWidget* EventEditorSheet::makeTaskDetails(QWidget* parent) {
    auto* notes = new QPlainTextEdit(parent);
    notes->setObjectName(QStringLiteral("editorTaskNotes"));
    notes->setPlaceholderText(tr("Details"));
    // The height follows the font, so the field holds between two and five lines plus 12 points
    // for its edges. A line spacing of 16 gives a field from 44 to 92 points high; longer notes
    // scroll.
    const int line = notes->fontMetrics().lineSpacing();
    notes->setMinimumHeight(2 * line + 12);
    notes->setMaximumHeight(5 * line + 12);
    connect(notes, &QPlainTextEdit::textChanged, this,
            [this, notes] { m_model->setTaskNotes(notes->toPlainText()); });
    bind(notes, {Field::taskNotes}, [this, notes] {
        // Each keystroke goes to the model and may come back here. setPlainText() would send the
        // caret to the start and clear the undo history, so it is called only when the text really
        // differs, as after a change from elsewhere.
        if (notes->toPlainText() != m_model->taskNotes()) notes->setPlainText(m_model->taskNotes());
    });
    return notes;
}

QWidget* EventEditorSheet::makeTaskList(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* rows = formLayout(content);
    auto* picker = new QComboBox(content);
    picker->setObjectName(QStringLiteral("editorTaskList"));
    auto* empty = new QLabel(tr("No task lists yet"), content);
    empty->setObjectName(QStringLiteral("editorNoTaskLists"));
    rows->addRow(tr("List"), picker);
    rows->addRow(empty);
    // `activated` comes only from a choice by the user. The refresh below empties and refills the
    // box, which moves its current index; listening for index changes would write those passing
    // values into the model.
    connect(picker, &QComboBox::activated, this,
            [this, picker](int index) { m_model->setTaskListID(picker->itemData(index).toString()); });
    bind(content, {Field::taskListID}, [=, this] {
        const auto lists = m_model->taskLists();
        picker->clear();
        for (const auto& list : lists) picker->addItem(list->title(), list->id());
        // findData() gives -1 for a list ID that is not among the lists, and the box then shows no
        // choice. Without this line it would stay on the first list, which the model may not have
        // selected.
        picker->setCurrentIndex(picker->findData(m_model->taskListID()));
        showFormRow(rows, picker, !lists.isEmpty());
        empty->setVisible(lists.isEmpty());
    });
    return content;
}

// ---- Calendar, visibility and the options rows ----

QWidget* EventEditorSheet::makeCalendarPicker(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    const AppTheme& theme = m_options.theme;

    // Birthdays and events from Gmail: the calendar is shown, not chosen.
    auto* readOnly = new QWidget(content);
    readOnly->setObjectName(QStringLiteral("editorCalendarReadOnly"));
    auto* readOnlyRow = new QHBoxLayout(readOnly);
    readOnlyRow->setContentsMargins(0, 0, 0, 0);
    readOnlyRow->setSpacing(8);
    readOnlyRow->addWidget(new QLabel(tr("Calendar"), readOnly));
    readOnlyRow->addStretch(1);
    auto* dot = new QLabel(readOnly);
    dot->setObjectName(QStringLiteral("editorCalendarDot"));
    readOnlyRow->addWidget(dot);
    auto* name = new QLabel(readOnly);
    name->setObjectName(QStringLiteral("editorCalendarName"));
    readOnlyRow->addWidget(name);
    // Takes the place of the dot and the name when resolvedCalendar() finds nothing, so the row
    // shows at least the ID the model holds.
    auto* rawID = editorSecondaryLabel(QString(), theme, 13, readOnly);
    rawID->setObjectName(QStringLiteral("editorCalendarRawID"));
    readOnlyRow->addWidget(rawID);
    column->addWidget(readOnly);

    auto* choice = new QWidget(content);
    auto* rows = formLayout(choice);
    auto* pickerRow = new QWidget(choice);
    auto* pickerLayout = new QHBoxLayout(pickerRow);
    pickerLayout->setContentsMargins(0, 0, 0, 0);
    pickerLayout->setSpacing(6);
    auto* picker = new QComboBox(pickerRow);
    picker->setObjectName(QStringLiteral("editorCalendarPicker"));
    picker->setIconSize(QSize(10, 10));  // the calendar dot
    pickerLayout->addWidget(picker, 1);
    auto* account = editorSecondaryLabel(QString(), theme, 13, pickerRow);
    account->setObjectName(QStringLiteral("editorCalendarAccount"));
    pickerLayout->addWidget(account);
    rows->addRow(tr("Calendar"), pickerRow);
    column->addWidget(choice);

    // A status kind without a calendar that may hold it.
    auto* warning = new QWidget(content);
    warning->setObjectName(QStringLiteral("editorCalendarWarning"));
    auto* warningRow = new QHBoxLayout(warning);
    warningRow->setContentsMargins(0, 0, 0, 0);
    warningRow->setSpacing(4);
    const QColor orange(0xFF, 0x95, 0x00);
    auto* warningIcon = new QLabel(warning);
    auto* warningText = new QLabel(warning);
    warningText->setObjectName(QStringLiteral("editorCalendarWarningText"));
    warningText->setWordWrap(true);
    warningText->setFont(editorFont(theme, 10));
    // The font has to be set before this line, because the icon is drawn at the height of the
    // text. Measured earlier, it would follow the default font and not match the smaller warning.
    const int iconSize = warningText->fontMetrics().height();
    warningIcon->setPixmap(
        editorSymbolIcon(u"exclamationmark.triangle.fill", iconSize, orange).pixmap(iconSize, iconSize));
    warningRow->addWidget(warningIcon);
    QPalette orangeText = warningText->palette();
    orangeText.setColor(QPalette::WindowText, orange);
    warningText->setPalette(orangeText);
    warningRow->addWidget(warningText, 1);
    column->addWidget(warning);

    connect(picker, &QComboBox::activated, this, [this, picker](int index) {
        const QString id = picker->itemData(index).toString();
        // One picker serves both sorts of event, so the kind is asked at the moment of the choice.
        // It must agree with the branch of editorCalendarField() that filled the rows, since the
        // item holds a `Calendar.id` in one case and a Google ID in the other.
        if (isStatusKind(*m_model))
            m_model->setSelectedStatusCalendarID(id);
        else
            m_model->setSelectedCalendarID(id);
    });
    bind(content,
         {Field::selectedEventType, Field::selectedCalendarID, Field::selectedStatusCalendarID,
          Field::calendars},
         [=, this] {
             const EventEditorModel& m = *m_model;
             const EditorCalendarField field = editorCalendarField(m);
             readOnly->setVisible(field.kind == EditorCalendarField::Kind::readOnly);
             choice->setVisible(field.kind == EditorCalendarField::Kind::picker);
             warning->setVisible(field.kind == EditorCalendarField::Kind::missingStatusCalendar);
             warningText->setText(field.warning);
             // Used for the read-only row only; the picker takes its names and colors from the
             // rows of `field`.
             const auto selected = resolvedCalendar(m);
             dot->setVisible(selected != nullptr);
             name->setVisible(selected != nullptr);
             rawID->setVisible(selected == nullptr);
             if (selected) {
                 dot->setPixmap(calendarDot(selected->color()));
                 name->setText(selected->name());
             } else {
                 rawID->setText(m.selectedCalendarID());
             }
             // Refilling moves the current index, but the model is not touched, since the handler
             // above listens to `activated`. An ID without a row leaves the picker with no choice.
             picker->clear();
             for (const auto& row : field.rows) {
                 picker->addItem(QIcon(calendarDot(row.color)), row.name, row.id);
                 // addItem() takes only one data value, so the account is added to the row just
                 // appended, the last one.
                 picker->setItemData(picker->count() - 1, row.account, kCalendarAccountRole);
             }
             picker->setCurrentIndex(picker->findData(field.selectedID));
             const int current = picker->currentIndex();
             // The label is set here as well as on index changes. The first addItem() makes row 0
             // current before its account is stored, and if row 0 is also the selected one, no
             // further index change follows to correct the label.
             account->setText(current >= 0 ? picker->itemData(current, kCalendarAccountRole).toString()
                                           : QString());
             account->setVisible(!account->text().isEmpty());
         });
    // Keeps the account in step with the user's choice without waiting for a refresh. It changes
    // only the label, so it may also run while the box is refilled. The label is the receiver,
    // which ends the connection when the label is destroyed.
    connect(picker, &QComboBox::currentIndexChanged, account, [picker, account](int index) {
        account->setText(index >= 0 ? picker->itemData(index, kCalendarAccountRole).toString() : QString());
        account->setVisible(!account->text().isEmpty());
    });
    return content;
}

// Each item pairs a translated label with the fixed word the model stores, and both directions use
// that word, so the language of the labels has no effect on the saved value. A stored value other
// than these three gives index -1 and leaves the box without a choice.
QWidget* EventEditorSheet::makeVisibilityPicker(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* rows = formLayout(content);
    auto* picker = new QComboBox(content);
    picker->setObjectName(QStringLiteral("editorVisibilityPicker"));
    picker->addItem(tr("Default visibility"), QStringLiteral("default"));
    picker->addItem(tr("Public"), QStringLiteral("public"));
    picker->addItem(tr("Private"), QStringLiteral("private"));
    rows->addRow(tr("Visibility"), picker);
    connect(picker, &QComboBox::activated, this,
            [this, picker](int index) { m_model->setVisibility(picker->itemData(index).toString()); });
    bind(picker, {Field::visibility},
         [this, picker] { picker->setCurrentIndex(picker->findData(m_model->visibility())); });
    return content;
}

// The row is a button without text that carries two labels in a layout of its own. A QLabel passes
// on mouse presses it does not use, so a click on either line still reaches the button and opens
// the options.
QWidget* EventEditorSheet::makeOptionsRow(EditorSectionID id, QWidget* parent) {
    auto* row = plainButton(QString(), QStringLiteral("editorOptionsRow"), parent);
    row->setFlat(true);
    row->setAccessibleName(tr("Edit calendar and event options"));
    row->setMinimumHeight(40);
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    auto* title = new QLabel(row);
    title->setObjectName(QStringLiteral("editorOptionsTitle"));
    auto* detail = new QLabel(row);
    detail->setObjectName(QStringLiteral("editorOptionsDetail"));
    QPalette secondary = detail->palette();
    secondary.setColor(QPalette::WindowText, m_options.theme.palette.textSecondary);
    detail->setPalette(secondary);
    layout->addWidget(title);
    layout->addWidget(detail);
    connect(row, &QPushButton::clicked, this, [this] { setShowEventOptions(true); });
    // The section's ID matters only for this choice, so the refresh keeps the plain answer instead
    // of the ID.
    const bool focus = id == S::focusTimeOptionsRow;
    bind(row, {}, [this, row, layout, title, detail, focus] {
        const EventEditorModel& m = *m_model;
        title->setText(editorCalendarTitleText(m));
        // Focus time gets a fixed "Busy" followed by its visibility; transparency and reminders
        // are not read for it. Other events get the full summary, reminders included.
        if (focus) {
            detail->setText(tr("Busy") + QStringLiteral(" · ") + visibilityLabel(m.visibility()));
        } else {
            // eventOptionsSummary() takes the reminder minutes as 64-bit numbers while the model
            // holds them as int, and a list does not convert by itself, so the values are copied
            // one at a time in the same order.
            QList<qint64> minutes;
            for (const int value : m.reminderMinutes()) minutes.append(value);
            detail->setText(
                eventOptionsSummary(m.transparency(), m.visibility(), m.useDefaultReminder(), minutes));
        }
        // The button sizes itself by its own (empty) text; at large text
        // sizes its two lines need more than the 40-point minimum.
        row->setMinimumHeight(std::max(40, layout->sizeHint().height()));
    });
    return row;
}

}  // namespace orvu
