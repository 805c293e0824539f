/*
 * Lets the user choose how an event repeats, on which weekdays and until when, or shows the rule
 * as text when it may not be edited. The controller's recurrence draft holds the state: handlers
 * write to it, its changed signal runs refresh, and refresh copies the draft back into the
 * widgets. Mode, weekday and end-type choices commit at once, a picked end date when its popover
 * closes, and the count through a delayed save. The editable and the read-only rows are two groups
 * built on demand by refresh, so code that touches a group must first know that it exists.
 */
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorRepeatRows.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <climits>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/SeriesDayRows.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "OrvuUI/Editor/EventEditorWeekday.h"
#include "orvu_Calendar/Editor/EditorOptionVocabularies.h"
#include "orvu_Calendar/Inspector/Form/InspectorGridRow.h"
#include "orvu_Calendar/Inspector/Form/InspectorPopup.h"
#include "orvu_Calendar/Inspector/Form/InspectorValue.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleRows.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Shared/SpinBoxWords.h"

namespace orvu {

namespace {

using EndType = EventEditorRecurrenceEndType;
using Field = EventEditorModel::Field;

constexpr int kChipDiameter = 22;

QString endTypeLabel(EndType type) {
    switch (type) {
        case EndType::never:
            return InspectorRepeatRows::tr("Never");
        case EndType::onDate:
            return InspectorRepeatRows::tr("On date");
        case EndType::afterCount:
            return InspectorRepeatRows::tr("After\u2026");
    }
    return {};
}

QString occurrencesText(qint64 count) {
    // The plural form of tr takes an int, so a larger count is capped at INT_MAX before the cast
    // instead of wrapping.
    return InspectorRepeatRows::tr("%n occurrences", nullptr, int(std::min<qint64>(count, INT_MAX)));
}

}  // namespace

QString InspectorRepeatRows::modeLabel(EventEditorRecurrenceMode mode) {
    // The editor's summary words without a zone in front are the mode's label.
    return repeatSummaryLabel(mode, /*isAllDay=*/true, TimeZone::current(), Date());
}

QString InspectorRepeatRows::endSummary(const EventEditorRecurrenceDraft& draft) {
    switch (draft.endType()) {
        case EndType::never:
            return tr("Never");
        case EndType::onDate:
            return DateFormat::fromStyles(DateFormat::Style::Medium, DateFormat::Style::None, QString(),
                                          TimeZone::current())
                .format(draft.endDate());
        case EndType::afterCount:
            // The count is given as the draft holds it, without the 1 to 365 limit of the spin
            // box: a rule with 500 occurrences reads as 500 here.
            return occurrencesText(draft.endCount());
    }
    return {};
}

InspectorRepeatRows::InspectorRepeatRows(ScheduleSectionContext context, QWidget* parent)
    : QWidget(parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("inspectorRepeatRows"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    m_mode = new InspectorPopup(tr("Repeat"), this);
    m_mode->setObjectName(QStringLiteral("repeatMode"));
    for (const EventEditorRecurrenceMode mode : EventEditorRecurrenceModes::allCases)
        m_mode->addOption(modeLabel(mode), static_cast<int>(mode));
    // Each option carries its enum value as an int; the handler casts it back, and refresh selects
    // the current option by the same number.
    connect(m_mode, &InspectorPopup::chosen, this, [this](const QVariant& value) {
        chooseMode(static_cast<EventEditorRecurrenceMode>(value.toInt()));
    });
    m_modeRow = scheduleRow(tr("Repeat"), m_mode, this);
    column->addWidget(m_modeRow);

    if (EventInspectorController* controller = m_context.controller) {
        connectDraft();
        connect(&controller->model(), &EventEditorModel::changed, this, [this](Field field) {
            // The connection is renewed before the refresh, so the rows go on listening to the
            // draft the model returns now and not to one it held earlier.
            if (field == Field::recurrenceState) connectDraft();
            if (field == Field::recurrenceState || field == Field::selectedEventType ||
                field == Field::startDate)
                refresh();
        });
        connect(controller, &EventInspectorController::canEditChanged, this, &InspectorRepeatRows::refresh);
        connect(controller, &EventInspectorController::changed, this,
                [this](EventInspectorController::Property property) {
                    if (property == EventInspectorController::Property::event ||
                        property == EventInspectorController::Property::isDraft)
                        refresh();
                });
    }
    // The first call gets past the early return because m_isThemed is still unset. It also runs
    // the first refresh, which fills the mode row and makes whichever group of rows the event
    // needs.
    setTheme(m_context.theme);
}

InspectorRepeatRows::~InspectorRepeatRows() {
    // The popover is made with the context's popovers object and not with this widget, so it has
    // to be released here. The deletion waits for the event loop; by then the closed handler is
    // disconnected, since this widget is its context object.
    if (m_endDatePicker) m_endDatePicker->deleteLater();
}

void InspectorRepeatRows::makeRuleRows() {
    // The days row stands for the whole group: the rows are made together, so one pointer tells
    // whether all of them exist. Refresh calls this repeatedly and relies on the early return.
    if (m_daysRow) return;
    auto* column = static_cast<QVBoxLayout*>(layout());
    // Right under the mode row, above the rows that read a rule.
    int at = column->indexOf(m_modeRow);

    // Monday to Sunday, whatever the locale's first weekday.
    auto* chips = new QWidget(this);
    auto* chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(3);
    chipRow->addStretch(1);
    // The locale's day names, read once for the seven chips.
    const GregorianCalendar calendar = GregorianCalendar::current();
    const QStringList letters = calendar.weekdaySymbols(GregorianCalendar::SymbolWidth::VeryShort);
    const QStringList shortNames = calendar.weekdaySymbols(GregorianCalendar::SymbolWidth::Short);
    for (const EventEditorWeekday day : EventEditorWeekdays::allCases) {
        // The calendar lists its day names in an order of its own, so the position is looked up
        // for each day instead of using the chip's place in the Monday-first row.
        const int symbol = EventEditorWeekdays::symbolIndex(day);
        auto* chip = new QPushButton(letters.value(symbol), chips);
        chip->setObjectName(QStringLiteral("repeatDay-") + EventEditorWeekdays::id(day));
        chip->setToolTip(shortNames.value(symbol));
        chip->setAccessibleName(shortNames.value(symbol));
        chip->setFixedSize(kChipDiameter, kChipDiameter);
        chip->setCheckable(true);
        chip->setCursor(Qt::PointingHandCursor);
        // Taken before the append, so it equals the chip's place in m_days and the day's place in
        // allCases. toggleDay and refreshRuleRows both depend on these two orders matching.
        const int index = static_cast<int>(m_days.size());
        // clicked comes from the user's click and not from setChecked, so showing the draft in
        // refreshRuleRows does not toggle the day again.
        connect(chip, &QPushButton::clicked, this, [this, index] { toggleDay(index); });
        chipRow->addWidget(chip);
        m_days.append(chip);
    }
    m_daysRow = scheduleRow(tr("Repeat on"), chips, this);
    column->insertWidget(++at, m_daysRow);

    m_end = new InspectorPopup(tr("Ends"), this);
    m_end->setObjectName(QStringLiteral("repeatEnd"));
    for (const EndType type : {EndType::never, EndType::onDate, EndType::afterCount})
        m_end->addOption(endTypeLabel(type), static_cast<int>(type));
    connect(m_end, &InspectorPopup::chosen, this, [this](const QVariant& value) {
        if (!m_context.controller) return;
        m_context.controller->model().recurrenceState().setEndType(static_cast<EndType>(value.toInt()));
        m_context.controller->commitNow();
    });
    m_endRow = scheduleRow(tr("Ends"), m_end, this);
    column->insertWidget(++at, m_endRow);

    m_endDate = new QPushButton(this);
    m_endDate->setObjectName(QStringLiteral("repeatEndDate"));
    m_endDate->setFlat(true);
    m_endDate->setCursor(Qt::PointingHandCursor);
    connect(m_endDate, &QPushButton::clicked, this, &InspectorRepeatRows::openEndDatePicker);
    m_endDateRow = scheduleRow(tr("End date"), m_endDate, this);
    column->insertWidget(++at, m_endDateRow);

    m_count = new QSpinBox(this);
    m_count->setObjectName(QStringLiteral("repeatEndCount"));
    // These limits must match the clamp in refreshRuleRows, which fits the draft's count into the
    // same range before showing it.
    m_count->setRange(1, 365);
    m_count->setSingleStep(1);
    showWordsAround(*m_count, [](int count) { return tr("%n occurrences", nullptr, count); });
    m_count->setAccessibleName(tr("Occurrences"));
    // Connected after setRange on purpose: a new spin box holds 0, so setting a minimum of 1
    // changes its value and emits valueChanged. With the connection already in place, that would
    // write a count of 1 into the draft.
    connect(m_count, &QSpinBox::valueChanged, this, &InspectorRepeatRows::countChanged);
    m_countRow = scheduleRow(QString(), m_count, this);
    column->insertWidget(++at, m_countRow);

    // Rows made after the form joined the end of the window's focus chain:
    // they go back right after the mode popup.
    QWidget* previous = m_mode;
    QList<QWidget*> fields(m_days.cbegin(), m_days.cend());
    fields << m_end << m_endDate << m_count;
    // setTabOrder links one pair at a time, so each field becomes the predecessor of the next:
    // mode popup, seven chips, end popup, end date, count.
    for (QWidget* field : std::as_const(fields)) {
        QWidget::setTabOrder(previous, field);
        previous = field;
    }
    // setTheme sets m_isThemed before it refreshes, so rows first made during that refresh, or
    // during a later one, get the stored theme here.
    if (m_isThemed) themeRuleRows();
}

void InspectorRepeatRows::makeReadRows() {
    // As with the rule rows, one pointer stands for the group: the summary row, the note and the
    // end summary row exist together or not at all.
    if (m_summaryRow) return;
    auto* column = static_cast<QVBoxLayout*>(layout());
    m_summary = new InspectorValue(QString(), this);
    m_summary->setObjectName(QStringLiteral("repeatSummary"));
    m_summaryRow = scheduleRow(tr("Repeat"), m_summary, this);
    // Appended at the end of the column, so these rows come after any rule rows. The two groups
    // are not shown together, because refresh shows one for an editable event and the other for a
    // read-only one.
    column->addWidget(m_summaryRow);
    m_advancedNote = new QLabel(tr("Custom rule from Google is preserved"), this);
    m_advancedNote->setObjectName(QStringLiteral("repeatAdvancedNote"));
    m_advancedNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_advancedNote->setWordWrap(true);
    column->addWidget(m_advancedNote);
    m_endSummary = new InspectorValue(QString(), this);
    m_endSummary->setObjectName(QStringLiteral("repeatEndSummary"));
    m_endSummaryRow = scheduleRow(tr("Ends"), m_endSummary, this);
    column->addWidget(m_endSummaryRow);

    if (m_isThemed) themeReadRows();
}

void InspectorRepeatRows::setTheme(const AppTheme& theme) {
    // The section hands on the theme the rows were made with: nothing to restyle.
    if (m_isThemed && theme == m_context.theme) return;
    m_isThemed = true;
    m_context.theme = theme;
    m_modeRow->setTheme(theme);
    m_mode->setTheme(theme);
    if (m_daysRow) themeRuleRows();
    if (m_summaryRow) themeReadRows();
    // The chips keep theme colours in their style sheets, which refreshRuleRows builds, so a new
    // theme reaches them through this refresh and not through themeRuleRows.
    refresh();
}

// Needs the rule rows to exist, as it uses their pointers unchecked; makeRuleRows calls it last
// and setTheme tests m_daysRow first. themeReadRows has the same condition with m_summaryRow.
void InspectorRepeatRows::themeRuleRows() {
    const AppTheme& theme = m_context.theme;
    for (InspectorGridRow* row : {m_daysRow, m_endRow, m_endDateRow, m_countRow}) row->setTheme(theme);
    m_end->setTheme(theme);
    m_endDate->setFont(theme.typography.font(13, QFont::Normal));
    m_count->setFont(theme.typography.font(13, QFont::Normal));
    for (QPushButton* chip : m_days) chip->setFont(theme.typography.font(12, QFont::Medium));
}

void InspectorRepeatRows::themeReadRows() {
    const AppTheme& theme = m_context.theme;
    for (InspectorGridRow* row : {m_summaryRow, m_endSummaryRow}) row->setTheme(theme);
    m_summary->setTheme(theme);
    m_endSummary->setTheme(theme);
    m_advancedNote->setFont(theme.typography.font(12, QFont::Normal));
    QPalette note = m_advancedNote->palette();
    note.setColor(QPalette::WindowText, theme.palette.textSecondary);
    m_advancedNote->setPalette(note);
}

void InspectorRepeatRows::connectDraft() {
    // Dropping the old connection first keeps it to one: a second connection to the same draft
    // would run refresh twice per change. On the first call the handle is empty, and disconnect
    // then just returns false.
    disconnect(m_draftConnection);
    if (!m_context.controller) return;
    m_draftConnection = connect(&m_context.controller->model().recurrenceState(),
                                &EventEditorRecurrenceDraft::changed, this, &InspectorRepeatRows::refresh);
}

void InspectorRepeatRows::chooseMode(EventEditorRecurrenceMode mode) {
    EventInspectorController* controller = m_context.controller;
    if (!controller) return;
    // The mode goes through the controller, while the weekday, end type, end date and count
    // handlers write to the draft directly.
    controller->setRecurrenceMode(mode);
    controller->commitNow();
}

void InspectorRepeatRows::toggleDay(int index) {
    EventInspectorController* controller = m_context.controller;
    if (!controller || index < 0 || index >= static_cast<int>(EventEditorWeekdays::allCases.size())) return;
    EventEditorRecurrenceDraft& draft = controller->model().recurrenceState();
    const EventEditorWeekday day = EventEditorWeekdays::allCases[static_cast<size_t>(index)];
    // The only chosen day stays chosen: a custom rule repeats on some day.
    const bool isOn = draft.customDays().count(day) > 0;
    // With only Monday chosen, a click on Monday changes and saves nothing. With Monday and
    // Wednesday chosen, the same click leaves Wednesday and commits.
    if (!(isOn && draft.customDays().size() == 1)) {
        draft.toggleCustomDay(day);
        controller->commitNow();
    }
    refresh();  // the chip shows the draft, also when nothing changed
}

void InspectorRepeatRows::openEndDatePicker() {
    EventInspectorController* controller = m_context.controller;
    if (!controller || !m_endDate || (m_endDatePicker && m_endDatePicker->isOpen())) return;
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(12, 12, 12, 12);
    auto* field = new QDateEdit(content);
    field->setObjectName(QStringLiteral("repeatEndDateField"));
    field->setAccessibleName(tr("End date"));
    field->setCalendarPopup(true);
    field->setFont(m_context.theme.typography.font(13, QFont::Normal));
    // The date is set before dateChanged is connected, so filling in the current end day does not
    // reach chooseEndDay and rewrite the draft.
    field->setDate(
        scheduleDay(controller->model().recurrenceState().endDate(), controller->model().editorCalendar()));
    layout->addWidget(field);
    connect(field, &QDateEdit::dateChanged, this, &InspectorRepeatRows::chooseEndDay);
    m_endDateField = field;

    m_endDatePicker = new PopoverHost(m_context.popovers);
    m_endDatePicker->setTheme(m_context.theme);
    m_endDatePicker->setContent(content);
    // Dates picked while it is open stay in the draft; closing saves them.
    connect(m_endDatePicker, &PopoverHost::closed, this, [this] {
        if (m_context.form) m_context.form->setShowsRecurrenceEndPicker(false);
        if (m_context.controller) m_context.controller->commitNow();
    });
    // The form state records that the picker is open; the closed handler above clears it again
    // before it commits.
    if (m_context.form) m_context.form->setShowsRecurrenceEndPicker(true);
    // The popover is placed on the screen and not inside this widget, so the button's rectangle is
    // converted to global coordinates.
    const QRect anchor(m_endDate->mapToGlobal(QPoint(0, 0)), m_endDate->size());
    m_endDatePicker->showFor(anchor, PopoverEdge::leading, screen());
}

void InspectorRepeatRows::chooseEndDay(const QDate& day) {
    EventInspectorController* controller = m_context.controller;
    if (!controller || !day.isValid()) return;
    // The picked day at the end's time of day, read in the editor's zone.
    EventEditorRecurrenceDraft& draft = controller->model().recurrenceState();
    draft.setEndDate(schedulePickedDay(draft.endDate(), day, controller->model().editorCalendar()));
}

void InspectorRepeatRows::countChanged(int count) {
    EventInspectorController* controller = m_context.controller;
    if (!controller) return;
    controller->model().recurrenceState().setEndCount(count);
    // Each new value restarts the pause, so a run of clicks saves once;
    // a draft that does not exist yet saves nothing here.
    m_context.scheduleSave();
}

void InspectorRepeatRows::refresh() {
    EventInspectorController* controller = m_context.controller;
    if (!controller) return;
    const EventEditorRecurrenceDraft& draft = controller->model().recurrenceState();
    const EventEditorRecurrenceMode mode = draft.mode();
    const bool editable = controller->canEditRecurrence();
    const bool repeats = mode != EventEditorRecurrenceMode::never;

    m_modeRow->setVisible(editable);
    m_mode->setSelection(static_cast<int>(mode));
    m_mode->setFace(modeLabel(mode));
    // An occurrence belongs to its series: it cannot stop repeating here.
    const bool isOccurrence = controller->event() && SeriesDayRows::isOccurrence(*controller->event());
    if (QAction* never = m_mode->option(static_cast<int>(EventEditorRecurrenceMode::never)))
        never->setEnabled(!isOccurrence);

    // The rows of a rule are made the first time the event repeats: most
    // events never need them.
    if (editable && repeats) makeRuleRows();
    // Both make calls come before the tests of m_daysRow and m_summaryRow, so rows made just now
    // are filled in the same pass.
    if (!editable && repeats) makeReadRows();
    // Runs even when the rows should not show: rows made for an earlier state are hidden here once
    // the event stops repeating or becomes read-only.
    if (m_daysRow) refreshRuleRows(draft, editable && repeats);
    if (m_summaryRow) {
        const bool reads = !editable && repeats;
        m_summaryRow->setVisible(reads);
        m_advancedNote->setVisible(reads && draft.isAdvanced());
        m_endSummaryRow->setVisible(reads);
        m_summary->setText(modeLabel(mode));
        m_endSummary->setText(endSummary(draft));
    }
}

void InspectorRepeatRows::refreshRuleRows(const EventEditorRecurrenceDraft& draft, bool shows) {
    const EventEditorRecurrenceMode mode = draft.mode();
    // The weekday chips belong to the custom mode alone; the end rows below apply to any repeating
    // mode.
    m_daysRow->setVisible(shows && mode == EventEditorRecurrenceMode::custom);
    m_endRow->setVisible(shows);
    m_endDateRow->setVisible(shows && draft.endType() == EndType::onDate);
    m_countRow->setVisible(shows && draft.endType() == EndType::afterCount);

    const QColor accent = m_context.theme.palette.accent;
    QColor idle = m_context.theme.palette.textSecondary;
    idle.setAlphaF(0.15);
    for (int index = 0; index < m_days.size(); ++index) {
        const EventEditorWeekday day = EventEditorWeekdays::allCases[static_cast<size_t>(index)];
        const bool isOn = draft.customDays().count(day) > 0;
        QPushButton* chip = m_days[index];
        const QSignalBlocker blocker(chip);
        // A click flips a checkable button by itself. Setting the state from the draft turns the
        // chip back on when toggleDay kept the last chosen day.
        chip->setChecked(isOn);
        // Half the diameter as radius, 11 px on a 22 px square, makes the chip round. The colours
        // are written with their alpha, as the idle background would otherwise lose its 0.15
        // opacity.
        const QString look = QStringLiteral(
                                 "QPushButton { border: none; border-radius: %1px; background: %2; "
                                 "color: %3; }")
                                 .arg(kChipDiameter / 2)
                                 .arg(isOn ? accent.name(QColor::HexArgb) : idle.name(QColor::HexArgb))
                                 .arg(isOn ? QStringLiteral("white")
                                           : m_context.theme.palette.textPrimary.name(QColor::HexArgb));
        // Restyling a widget is costly: only a chip whose look changed is.
        if (chip->styleSheet() != look) chip->setStyleSheet(look);
    }

    m_end->setSelection(static_cast<int>(draft.endType()));
    m_end->setFace(endTypeLabel(draft.endType()));
    m_endDate->setText(DateFormat::fromTemplate(QStringLiteral("yMMMEd"), QString(), TimeZone::current())
                           .format(draft.endDate()));
    // A draft count of 500 shows as 365 and a count of 0 as 1. Clamping before the cast also keeps
    // a large 64-bit count from overflowing the int.
    setValueQuietly(*m_count, static_cast<int>(std::clamp<qint64>(draft.endCount(), 1, 365)));
}

PopoverHost* InspectorRepeatRows::endDatePicker() const {
    return m_endDatePicker;
}

QDateEdit* InspectorRepeatRows::endDateField() const {
    return m_endDateField;
}

}  // namespace orvu
