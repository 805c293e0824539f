#include "orvu_Calendar/Inspector/Sections/Schedule/TaskTimeRows.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Grids/TaskTimePicker.h"
#include "orvu_Calendar/Inspector/Form/InspectorGridRow.h"
#include "orvu_Calendar/Inspector/Form/InspectorPopup.h"
#include "orvu_Calendar/Inspector/Form/InspectorRemoveButton.h"
#include "orvu_Calendar/Inspector/Form/InspectorValue.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleRows.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"

namespace orvu {

TaskTimeRows::TaskTimeRows(std::shared_ptr<Clock> clock, std::shared_ptr<const UserDefaults> defaults,
                           Actions actions, QWidget* parent)
    : QWidget(parent),
      m_clock(std::move(clock)),
      m_defaults(std::move(defaults)),
      m_actions(std::move(actions)) {
    setObjectName(QStringLiteral("taskTimeRows"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    m_focusText = new QLabel(this);
    m_focusText->setObjectName(QStringLiteral("taskFocusBlockText"));
    m_focusRow = scheduleRow(tr("Time"), m_focusText, this);
    column->addWidget(m_focusRow);

    m_add = new QPushButton(tr("Add time"), this);
    m_add->setObjectName(QStringLiteral("taskAddTime"));
    connect(m_add, &QPushButton::clicked, this, &TaskTimeRows::addTime);
    m_addRow = scheduleRow(tr("Time"), m_add, this);
    column->addWidget(m_addRow);

    auto* timeControl = new QWidget(this);
    auto* timeLayout = new QHBoxLayout(timeControl);
    timeLayout->setContentsMargins(0, 0, 0, 0);
    timeLayout->setSpacing(6);
    m_timeButton = new QPushButton(timeControl);
    m_timeButton->setObjectName(QStringLiteral("taskTimeButton"));
    m_timeButton->setFlat(true);
    m_timeButton->setCursor(Qt::PointingHandCursor);
    connect(m_timeButton, &QPushButton::clicked, this, &TaskTimeRows::openPicker);
    m_timeText = new QLabel(timeControl);
    m_timeText->setObjectName(QStringLiteral("taskTimeText"));
    m_remove = new InspectorRemoveButton(
        tr("Remove time"),
        [this] {
            if (m_canEdit && m_actions.clear) m_actions.clear();
        },
        timeControl);
    m_remove->setObjectName(QStringLiteral("taskRemoveTime"));
    timeLayout->addWidget(m_timeButton);
    timeLayout->addWidget(m_timeText);
    timeLayout->addWidget(m_remove);
    m_timeRow = new InspectorGridRow(tr("Time"), timeControl, Qt::AlignVCenter,
                                     tr("This time is kept in Orvu. Google Tasks stores dates only."),
                                     InspectorGridRow::kLabelWidth, this);
    column->addWidget(m_timeRow);

    m_length = new InspectorLengthPopup(static_cast<int>(m_minutes), this);
    m_length->setObjectName(QStringLiteral("taskLength"));
    connect(m_length, &InspectorLengthPopup::minutesChosen, this, [this](int minutes) {
        if (m_canEdit && m_start && m_actions.set) m_actions.set(*m_start, minutes);
    });
    m_lengthRow = scheduleRow(tr("Length"), m_length, this);
    column->addWidget(m_lengthRow);

    setValues(std::nullopt, m_minutes, std::nullopt, false);
    setTheme(m_theme);
}

TaskTimeRows::~TaskTimeRows() {
    if (m_picker) m_picker->deleteLater();
}

QString TaskTimeRows::rangeText(Date start, Date end, TimeDisplayMode mode) {
    return TimeFormat::clockTime(start, mode) + QStringLiteral(" \u2013 ") + TimeFormat::clockTime(end, mode);
}

TimeDisplayMode TaskTimeRows::timeMode() const {
    return m_defaults ? TimeDisplayModes::current(*m_defaults) : TimeDisplayMode::system;
}

void TaskTimeRows::setValues(std::optional<Date> start, qint64 minutes, std::optional<FocusBlock> focusBlock,
                             bool canEdit) {
    m_start = start;
    m_minutes = minutes;
    m_canEdit = canEdit;
    const bool hasStart = start.has_value();
    m_focusRow->setVisible(!hasStart && focusBlock);
    m_addRow->setVisible(!hasStart && !focusBlock && canEdit);
    m_timeRow->setVisible(hasStart);
    m_lengthRow->setVisible(hasStart);
    if (!hasStart && focusBlock)
        m_focusText->setText(rangeText(focusBlock->first, focusBlock->second, timeMode()) +
                             QStringLiteral(" \u00B7 ") + tr("Focus block"));
    if (hasStart) {
        const QString text =
            rangeText(*start, start->addingSeconds(static_cast<double>(minutes) * 60), timeMode());
        m_timeButton->setText(text);
        m_timeText->setText(text);
        m_timeButton->setVisible(canEdit);
        m_timeText->setVisible(!canEdit);
        m_remove->setVisible(canEdit);
        m_length->setMinutes(static_cast<int>(minutes));
        m_length->setEnabled(canEdit);
    }
    if (!hasStart && m_picker && m_picker->isOpen()) m_picker->closeAs(PopoverCloseReason::program);
}

void TaskTimeRows::setTheme(const AppTheme& theme) {
    m_theme = theme;
    for (InspectorGridRow* row : {m_focusRow, m_addRow, m_timeRow, m_lengthRow}) row->setTheme(theme);
    applyInspectorRowValueStyle(m_focusText, theme);
    applyInspectorRowValueStyle(m_timeText, theme);
    m_timeButton->setFont(theme.typography.font(13, QFont::Normal));
    m_add->setFont(theme.typography.font(12, QFont::Normal));
    m_remove->setTheme(theme);
    m_length->setTheme(theme);
}

void TaskTimeRows::addTime() {
    if (!m_canEdit || !m_actions.set) return;
    m_actions.set(TaskTimePicker::defaultStart(m_clock->now(), GregorianCalendar::current()), m_minutes);
}

void TaskTimeRows::openPicker() {
    if (!m_canEdit || !m_start) return;
    if (m_picker && m_picker->isOpen()) return;
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(12, 12, 12, 12);
    auto* field = new QTimeEdit(content);
    field->setObjectName(QStringLiteral("taskTimePickerField"));
    field->setAccessibleName(tr("Time"));
    field->setFont(m_theme.typography.font(13, QFont::Normal));
    field->setDisplayFormat(TimeFormat::fieldPattern(timeMode()));
    const DateComponents parts = GregorianCalendar::current().components(
        CalendarComponent::Hour | CalendarComponent::Minute, *m_start);
    field->setTime(QTime(parts.hour.value_or(0), parts.minute.value_or(0)));
    layout->addWidget(field);
    connect(field, &QTimeEdit::timeChanged, this, &TaskTimeRows::pickTime);
    m_pickerField = field;

    m_picker = new PopoverHost;
    m_picker->setTheme(m_theme);
    m_picker->setContent(content);
    const QRect anchor(m_timeButton->mapToGlobal(QPoint(0, 0)), m_timeButton->size());
    m_picker->showFor(anchor, PopoverEdge::leading, screen());
}

void TaskTimeRows::pickTime(const QTime& time) {
    if (!m_canEdit || !m_start || !m_actions.set || !time.isValid()) return;
    const GregorianCalendar calendar = GregorianCalendar::current();
    const std::optional<Date> picked = calendar.dateBySettingHour(time.hour(), time.minute(), 0, *m_start);
    if (picked) m_actions.set(*picked, m_minutes);
}

PopoverHost* TaskTimeRows::picker() const {
    return m_picker;
}

QTimeEdit* TaskTimeRows::pickerField() const {
    return m_pickerField;
}

}  // namespace orvu
