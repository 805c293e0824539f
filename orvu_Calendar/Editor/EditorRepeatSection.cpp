/*
 * Builds the repeat rows of an event form and keeps them in step with the model's recurrence
 * draft. User choices go from a widget's signal into the draft or the model; the draft's changed
 * signal then runs refresh, which reads the draft back into the widgets. To keep that from
 * looping, refresh must fill the widgets without setting off their handlers, so it relies on
 * signals that only user input emits and blocks those that would fire. m_model is a QPointer that
 * turns null once the model is gone, hence the checks before its use.
 */
#include "orvu_Calendar/Editor/EditorRepeatSection.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "OrvuUI/Editor/EventEditorWeekday.h"
#include "orvu_Calendar/Editor/EditorSectionRows.h"
#include "orvu_Calendar/Shared/SpinBoxWords.h"

namespace orvu {

namespace {

using Field = EventEditorModel::Field;
using EndType = EventEditorRecurrenceEndType;

// The parts chooseEndDay takes from the old end date and reassembles; the time fields are here so
// that a new day keeps the old hour, minute and second.
constexpr CalendarComponents kDayAndTime = CalendarComponent::Year | CalendarComponent::Month |
                                           CalendarComponent::Day | CalendarComponent::Hour |
                                           CalendarComponent::Minute | CalendarComponent::Second;

QString modeLabel(EventEditorRecurrenceMode mode) {
    switch (mode) {
        case EventEditorRecurrenceMode::never:
            return EditorRepeatSection::tr("Never");
        case EventEditorRecurrenceMode::daily:
            return EditorRepeatSection::tr("Every Day");
        case EventEditorRecurrenceMode::weekly:
            return EditorRepeatSection::tr("Every Week");
        case EventEditorRecurrenceMode::monthly:
            return EditorRepeatSection::tr("Every Month");
        case EventEditorRecurrenceMode::yearly:
            return EditorRepeatSection::tr("Every Year");
        case EventEditorRecurrenceMode::custom:
            return EditorRepeatSection::tr("Custom...");
    }
    return {};
}

}  // namespace

int EditorRepeatSection::weekdayChipDiameter(const AppTheme& theme) {
    return static_cast<int>(theme.typography.scaledBaseSize(26));
}

// Members initialise in declaration order, not in the order of this list: m_theme has to stay
// declared before m_preservedNote, which reads it, and m_endRow before the three fields created as
// its children.
EditorRepeatSection::EditorRepeatSection(EventEditorModel& model, AppTheme theme, QWidget* parent)
    : QWidget(parent),
      m_model(&model),
      m_theme(std::move(theme)),
      m_mode(new QComboBox(this)),
      m_preservedNote(editorSecondaryLabel(tr("Custom rule from Google is preserved"), m_theme, 10, this)),
      m_weekdays(new QWidget(this)),
      m_endRow(new QWidget(this)),
      m_endType(new QComboBox(m_endRow)),
      m_endDate(new QDateEdit(m_endRow)),
      m_endCount(new QSpinBox(m_endRow)) {
    setObjectName(QStringLiteral("editor-repeat-section"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* modeRow = new QFormLayout;
    modeRow->setContentsMargins(0, 0, 0, 0);
    m_mode->setObjectName(QStringLiteral("repeat-picker"));
    m_mode->setAccessibleName(tr("Repeat"));
    for (const EventEditorRecurrenceMode mode : EventEditorRecurrenceModes::allCases)
        m_mode->addItem(modeLabel(mode), static_cast<int>(mode));
    modeRow->addRow(tr("Repeat"), m_mode);
    layout->addLayout(modeRow);
    // activated comes only from a user's choice, not from setCurrentIndex, so refresh can move the
    // selection without landing in chooseMode.
    connect(m_mode, &QComboBox::activated, this, [this](int index) {
        chooseMode(static_cast<EventEditorRecurrenceMode>(m_mode->itemData(index).toInt()));
    });

    m_preservedNote->setObjectName(QStringLiteral("repeat-preserved-note"));
    layout->addWidget(m_preservedNote);

    // Monday to Sunday whatever the locale's first weekday.
    m_weekdays->setObjectName(QStringLiteral("repeat-weekdays"));
    auto* weekdays = new QVBoxLayout(m_weekdays);
    weekdays->setContentsMargins(0, 2, 0, 0);
    weekdays->setSpacing(6);
    weekdays->addWidget(editorSecondaryLabel(tr("Repeat on"), m_theme, 11, m_weekdays));
    auto* chips = new QHBoxLayout;
    chips->setSpacing(4);
    const int diameter = weekdayChipDiameter(m_theme);
    for (const EventEditorWeekday day : EventEditorWeekdays::allCases) {
        auto* chip = new QPushButton(EventEditorWeekdays::singleLetter(day), m_weekdays);
        chip->setObjectName(QStringLiteral("repeat-day-") + EventEditorWeekdays::id(day));
        chip->setToolTip(EventEditorWeekdays::shortLabel(day));
        chip->setAccessibleName(EventEditorWeekdays::shortLabel(day));
        chip->setFlat(true);
        chip->setCheckable(true);
        chip->setFixedSize(diameter, diameter);
        chip->setFont(editorFont(m_theme, 11, QFont::Medium));
        connect(chip, &QPushButton::clicked, this, [this, day] {
            if (m_model) m_model->recurrenceState().toggleCustomDay(day);
            refresh();  // the chip shows the draft, also when the draft refused the toggle
        });
        chips->addWidget(chip, 0, Qt::AlignVCenter);
        // refresh pairs m_chips[i] with allCases[i], so the chips must be appended in the order of
        // that list, one for each day.
        m_chips.append(chip);
    }
    chips->addStretch(1);
    weekdays->addLayout(chips);
    layout->addWidget(m_weekdays);

    m_endRow->setObjectName(QStringLiteral("repeat-end-row"));
    auto* endRow = new QFormLayout(m_endRow);
    endRow->setContentsMargins(0, 0, 0, 0);
    m_endType->setObjectName(QStringLiteral("repeat-end-picker"));
    m_endType->setAccessibleName(tr("Ends"));
    m_endType->addItem(tr("Never"), static_cast<int>(EndType::never));
    m_endType->addItem(tr("On date"), static_cast<int>(EndType::onDate));
    m_endType->addItem(tr("After\u2026"), static_cast<int>(EndType::afterCount));
    endRow->addRow(tr("Ends"), m_endType);
    connect(m_endType, &QComboBox::activated, this, [this](int index) {
        if (m_model)
            m_model->recurrenceState().setEndType(static_cast<EndType>(m_endType->itemData(index).toInt()));
    });
    m_endDate->setObjectName(QStringLiteral("repeat-end-date"));
    m_endDate->setAccessibleName(tr("End date"));
    m_endDate->setCalendarPopup(true);
    endRow->addRow(tr("End date"), m_endDate);
    connect(m_endDate, &QDateEdit::dateChanged, this, &EditorRepeatSection::chooseEndDay);
    m_endCount->setObjectName(QStringLiteral("repeat-end-count"));
    m_endCount->setAccessibleName(tr("Occurrences"));
    m_endCount->setRange(1, 365);
    m_endCount->setSingleStep(1);
    showWordsAround(*m_endCount, [](int count) { return tr("%n occurrences", nullptr, count); });
    endRow->addRow(QString(), m_endCount);
    connect(m_endCount, &QSpinBox::valueChanged, this, [this](int count) {
        if (m_model) m_model->recurrenceState().setEndCount(count);
    });
    layout->addWidget(m_endRow);

    connectDraft();
    // The zone matters because the end day is read through editorCalendar, and the event type
    // because some types hide the whole section. A recurrenceState change reconnects before
    // refreshing, so that later edits of the draft are heard too.
    connect(&model, &EventEditorModel::changed, this, [this](Field field) {
        if (field == Field::recurrenceState) connectDraft();
        if (field == Field::recurrenceState || field == Field::selectedTimeZoneID ||
            field == Field::selectedEventType || field == Field::startDate)
            refresh();
    });
    refresh();
}

void EditorRepeatSection::connectDraft() {
    // Dropping the earlier connection first keeps refresh from running twice for one change or
    // listening to a draft the model no longer hands out. On the first call the handle is empty
    // and disconnect does nothing.
    disconnect(m_draftConnection);
    if (!m_model) return;
    m_draftConnection = connect(&m_model->recurrenceState(), &EventEditorRecurrenceDraft::changed, this,
                                &EditorRepeatSection::refresh);
}

void EditorRepeatSection::chooseMode(EventEditorRecurrenceMode mode) {
    if (!m_model) return;
    EventEditorModel& model = *m_model;
    // Has to be read before setMode, since the step from never to a repeating mode is what
    // triggers the zone change below.
    const EventEditorRecurrenceMode old = model.recurrenceState().mode();
    model.recurrenceState().setMode(mode);
    // Focus time, out of office and working location keep their zones.
    if (model.selectedEventType() != EventEditorEventType::event) return;
    if (old != EventEditorRecurrenceMode::never || mode == EventEditorRecurrenceMode::never) return;
    // The end date is converted while the model still holds the old end zone; setting the zones
    // first would lose the zone to convert from. An event ending at 17:00 in its end zone then
    // ends at 17:00 in the start zone, which is a different instant when the offsets differ. The
    // draft gets the calendar last, after both zone changes.
    const QString startZone = model.selectedStartTimeZoneID();
    model.setEndDate(
        Event::datePreservingWallClock(model.endDate(), model.selectedEndTimeZoneID(), startZone));
    model.setSelectedEndTimeZoneID(startZone);
    model.setSelectedTimeZoneID(startZone);
    model.recurrenceState().updateCalendar(model.editorCalendar());
}

void EditorRepeatSection::chooseEndDay(const QDate& day) {
    if (!m_model || !day.isValid()) return;
    // The picked day at the end's time of day, read in the editor's zone.
    const GregorianCalendar calendar = m_model->editorCalendar();
    // An end of 10 March 23:59:59 with 20 March picked becomes 20 March 23:59:59 in the editor's
    // zone.
    DateComponents parts = calendar.components(kDayAndTime, m_model->recurrenceState().endDate());
    parts.year = day.year();
    parts.month = day.month();
    parts.day = day.day();
    // If the calendar can form no date from the parts, the draft stays as it was and refresh puts
    // its day back in the field.
    if (const auto date = calendar.date(parts))
        m_model->recurrenceState().setEndDate(*date);
    else
        refresh();
}

void EditorRepeatSection::refresh() {
    if (!m_model) return;
    // Birthdays repeat yearly by themselves and tasks never do: the regular
    // date form they share shows no repeat rows for them.
    const EventEditorEventType type = m_model->selectedEventType();
    const bool offered = type != EventEditorEventType::birthday && type != EventEditorEventType::task;
    // isHidden reports the section's own flag, whereas isVisible would also be false while a
    // parent isn't shown. The two values being equal means the flag is the opposite of what is
    // wanted, so setHidden runs only when something changes.
    if (isHidden() == offered) setHidden(!offered);
    const EventEditorRecurrenceDraft& draft = m_model->recurrenceState();
    const bool custom = draft.mode() == EventEditorRecurrenceMode::custom;
    const bool repeats = draft.mode() != EventEditorRecurrenceMode::never;
    m_mode->setCurrentIndex(m_mode->findData(static_cast<int>(draft.mode())));
    m_preservedNote->setVisible(custom && draft.isAdvanced());
    m_weekdays->setVisible(custom && !draft.isAdvanced());
    for (qsizetype i = 0; i < m_chips.size(); ++i) {
        const bool selected =
            draft.customDays().contains(EventEditorWeekdays::allCases[static_cast<size_t>(i)]);
        m_chips[i]->setChecked(selected);
        styleChip(*m_chips[i], selected);
    }
    m_endRow->setVisible(repeats);
    m_endType->setCurrentIndex(m_endType->findData(static_cast<int>(draft.endType())));
    if (auto* rows = qobject_cast<QFormLayout*>(m_endRow->layout())) {
        // Hiding the row rather than the field takes its label and spacing away too.
        rows->setRowVisible(m_endDate, draft.endType() == EndType::onDate);
        rows->setRowVisible(m_endCount, draft.endType() == EndType::afterCount);
    }
    {
        // Without the blocker, setDate would emit dateChanged and chooseEndDay would write to the
        // draft in the middle of showing it.
        const QSignalBlocker blockDate(m_endDate);
        const DateComponents day = m_model->editorCalendar().components(
            CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, draft.endDate());
        m_endDate->setDate(QDate(day.year.value_or(1970), day.month.value_or(1), day.day.value_or(1)));
    }
    // Clamped as a 64-bit value before the cast, so a huge count can't wrap round in int. The
    // limits repeat the spin box's range: 1000 shows as 365 and 0 as 1.
    setValueQuietly(*m_endCount, static_cast<int>(std::clamp<qint64>(draft.endCount(), 1, 365)));
}

void EditorRepeatSection::styleChip(QPushButton& chip, bool selected) const {
    const QColor fill = [&] {
        if (selected) return m_theme.palette.accent;
        QColor secondary = m_theme.palette.textSecondary;
        secondary.setAlphaF(0.15f);
        return secondary;
    }();
    const QColor ink = selected ? QColor(Qt::white) : m_theme.palette.textPrimary;
    // Half of the fixed size set in the constructor turns the square button into a circle: 26 wide
    // gives 13. HexArgb below keeps the fill's alpha, which a plain #RRGGBB name would drop.
    const int radius = chip.width() / 2;
    chip.setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; "
                                      "border-radius: %3px; padding: 0; }")
                           .arg(fill.name(QColor::HexArgb), ink.name(QColor::HexArgb))
                           .arg(radius));
}

}  // namespace orvu
