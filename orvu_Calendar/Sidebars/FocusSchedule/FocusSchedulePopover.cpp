/*
 * Builds the form for blocking focus time and keeps it in step with the model it owns. Input runs
 * in a circle: a widget's signal calls a setter on the model, the model emits changed, and refresh
 * writes the model's values into the widgets. Signals that would reach a setter again during that
 * write are blocked. The first show starts the model's load, once per popover. The confirm button
 * and the Return key end in the same method, which asks the model once more whether it can
 * schedule.
 */
#include "orvu_Calendar/Sidebars/FocusSchedule/FocusSchedulePopover.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QStylePainter>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuUI/Theme/AccentButtonStyle.h"
#include "orvu_Calendar/Inspector/Form/InspectorGridRow.h"
#include "orvu_Calendar/Inspector/Form/InspectorSwatchTitle.h"
#include "orvu_Calendar/Inspector/Form/InspectorValue.h"

namespace orvu {

namespace {

// The text is decoded as UTF-8 because one of the strings passed in holds an ellipsis, which is
// outside ASCII.
QString text(const char* english) {
    return localized("FocusSchedulePopover", QString::fromUtf8(english));
}

// Returns a line one unit high with no parent; the layout it is added to takes it over. The frame
// shape is switched off, so the colour comes from the Window role alone, and that role is painted
// only because autoFillBackground is on.
QFrame* divider(const AppTheme& theme) {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::NoFrame);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, theme.palette.border);
    line->setPalette(palette);
    return line;
}

// The picker edits the wall clock of the user's calendar: it holds that
// wall time as a UTC value, and the calendar turns it back into an instant.
QDateTime wallTime(Date date, const GregorianCalendar& calendar) {
    using C = CalendarComponent;
    // Seconds are not asked for, so the picker works in whole minutes: 09:30:45 becomes 09:30. A
    // part the calendar does not return falls back to 1 January 2001, 00:00, which keeps the
    // QDateTime valid.
    const auto parts = calendar.components(C::Year | C::Month | C::Day | C::Hour | C::Minute, date);
    return QDateTime(QDate(parts.year.value_or(2001), parts.month.value_or(1), parts.day.value_or(1)),
                     QTime(parts.hour.value_or(0), parts.minute.value_or(0)), Qt::UTC);
}

// The reverse of wallTime: the fields are read as they stand and handed to the calendar, which
// applies its own zone. Converting the UTC value directly would shift the time by the zone's
// offset. The result is empty when the calendar finds no instant for the fields.
std::optional<Date> instant(const QDateTime& wall, const GregorianCalendar& calendar) {
    DateComponents parts;
    parts.year = wall.date().year();
    parts.month = wall.date().month();
    parts.day = wall.date().day();
    parts.hour = wall.time().hour();
    parts.minute = wall.time().minute();
    parts.second = 0;
    return calendar.date(parts);
}

// A picker whose closed face shows its own text and icon (the calendar with
// its account's name) while the list shows the plain entries.
class FacedComboBox : public QComboBox {
public:
    // The face is kept outside QComboBox's own properties, so nothing repaints by itself when it
    // changes; hence the explicit update. The tooltip carries the whole text for a face too long
    // for its width.
    void setFace(const QString& text, const QIcon& icon) {
        m_face = text;
        m_icon = icon;
        setToolTip(text);
        update();
    }
    QString face() const { return m_face; }

protected:
    // initStyleOption fills in the current entry's text and icon, so the face has to be set after
    // it. Painting from the option leaves the list entries untouched, and the face shows even when
    // no entry is current.
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.currentText = m_face;
        option.currentIcon = m_icon;
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }

private:
    QString m_face;
    QIcon m_icon;
};

}  // namespace

FocusSchedulePopover::FocusSchedulePopover(std::unique_ptr<FocusSchedulePopoverModel> model,
                                           const AppTheme& theme, QWidget* parent)
    : QWidget(parent), m_model(std::move(model)), m_theme(theme) {
    setObjectName(QStringLiteral("focusSchedulePopover"));
    setFixedWidth(widthFor(theme.typography));
    // The widgets must exist before refresh can write to them. The connection comes next, and the
    // explicit refresh shows the state the model had before anyone was listening.
    build();
    connect(m_model.get(), &FocusSchedulePopoverModel::changed, this, &FocusSchedulePopover::refresh);
    refresh();
}

// Calls cancel and not close: title work is told to stop, but destroying the widget does not
// invoke the owner's onClose callback.
FocusSchedulePopover::~FocusSchedulePopover() {
    if (m_model) m_model->cancel();
}

int FocusSchedulePopover::widthFor(const AppTypography& typography) {
    return int(std::lround(typography.scaledBaseSize(FocusSchedulePopoverModel::kBaseWidth)));
}

QList<QRadioButton*> FocusSchedulePopover::whenButtons() const {
    QList<QRadioButton*> buttons;
    for (QAbstractButton* button : m_when->buttons())
        if (auto* radio = qobject_cast<QRadioButton*>(button)) buttons.append(radio);
    return buttons;
}

QString FocusSchedulePopover::calendarPickerFace() const {
    // The member is typed as QComboBox; the cast is valid because build creates it as a
    // FacedComboBox and nothing else assigns it.
    return static_cast<FacedComboBox*>(m_calendarPicker)->face();
}

void FocusSchedulePopover::build() {
    const AppTypography& type = m_theme.typography;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(4);

    m_title = new QLabel(m_model->taskTitle());
    m_title->setObjectName(QStringLiteral("focusScheduleTitle"));
    // Task titles are user text, so characters that look like markup must appear literally.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    QFont titleFont = type.font(13, QFont::DemiBold);
    m_title->setFont(titleFont);
    // Caps the wrapped title at two lines plus 2: with a line spacing of 16 the limit is 34. A
    // longer title cannot push the form further down.
    m_title->setMaximumHeight(QFontMetrics(titleFont).lineSpacing() * 2 + 2);
    layout->addWidget(m_title);
    layout->addSpacing(6);
    layout->addWidget(divider(m_theme));
    layout->addSpacing(6);

    // Duration: one checkable segment per length.
    auto* segments = new QWidget;
    auto* segmentLine = new QHBoxLayout(segments);
    segmentLine->setContentsMargins(0, 0, 0, 0);
    segmentLine->setSpacing(0);
    m_durations = new QButtonGroup(this);
    m_durations->setExclusive(true);
    for (int minutes : m_model->durationOptions()) {
        auto* segment = new QToolButton;
        segment->setObjectName(QStringLiteral("focusScheduleDuration%1").arg(minutes));
        segment->setText(m_model->durationText(minutes));
        segment->setCheckable(true);
        segment->setFont(type.font(11, QFont::Normal));
        segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The button's id is the length itself, so a click on the 50 minute segment delivers 50 to
        // setMinutes, and refresh finds the segment to check by asking for the model's minutes.
        m_durations->addButton(segment, minutes);
        segmentLine->addWidget(segment);
    }
    connect(m_durations, &QButtonGroup::idClicked, this,
            [this](int minutes) { m_model->setMinutes(minutes); });
    layout->addWidget(new InspectorGridRow(text("Duration"), segments));

    // When: the offered slots and "Other time…".
    m_whenBox = new QWidget;
    m_whenLayout = new QVBoxLayout(m_whenBox);
    m_whenLayout->setContentsMargins(0, 0, 0, 0);
    m_whenLayout->setSpacing(2);
    m_when = new QButtonGroup(this);
    m_when->setExclusive(true);
    // Slot buttons carry their index in the model's slots, from 0 upwards; a negative id stands
    // for the free start time.
    connect(m_when, &QButtonGroup::idClicked, this, [this](int id) {
        m_model->setChoice(id < 0 ? FocusSchedulePopoverModel::Choice::other()
                                  : FocusSchedulePopoverModel::Choice::slot(id));
    });
    layout->addWidget(new InspectorGridRow(text("When"), m_whenBox, Qt::AlignTop));

    m_starts = new QDateTimeEdit;
    m_starts->setObjectName(QStringLiteral("focusScheduleStarts"));
    // Must match the UTC values of wallTime. With local time the widget would bring in the system
    // zone and its clock changes, although the shown time belongs to the user's calendar.
    m_starts->setTimeSpec(Qt::UTC);
    // The clock style is read once, here; refresh does not set the format again.
    m_starts->setDisplayFormat(m_model->usesTwelveHourClock() ? QStringLiteral("ddd d MMM yyyy  h:mm AP")
                                                              : QStringLiteral("ddd d MMM yyyy  HH:mm"));
    m_starts->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_starts->setFont(type.font(12, QFont::Normal));
    // Reached by edits only, since refresh blocks this signal. The picker's initial date therefore
    // never overwrites the model's start. A wall time without an instant is dropped and the model
    // keeps its earlier start.
    connect(m_starts, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& value) {
        if (const auto start = instant(value, m_model->calendar())) m_model->setOtherStart(*start);
    });
    m_startsRow = new InspectorGridRow(text("Starts"), m_starts);
    layout->addWidget(m_startsRow);

    // Calendar: fixed for a moved block, else the picker.
    auto* calendarBox = new QWidget;
    auto* calendarLine = new QHBoxLayout(calendarBox);
    calendarLine->setContentsMargins(0, 0, 0, 0);
    m_fixedCalendar = new InspectorSwatchTitle(QString(), QColor());
    m_fixedCalendar->setObjectName(QStringLiteral("focusScheduleCalendarFixed"));
    m_fixedCalendar->setTheme(m_theme);
    m_calendarPicker = new FacedComboBox;
    m_calendarPicker->setObjectName(QStringLiteral("focusScheduleCalendar"));
    m_calendarPicker->setAccessibleName(text("Calendar"));
    // rebuildCalendars casts the model back to QStandardItemModel, so this type must stay. The
    // picker is its parent and deletes it.
    m_calendarPicker->setModel(new QStandardItemModel(m_calendarPicker));
    m_calendarPicker->setFont(type.font(12, QFont::Normal));
    m_calendarPicker->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_calendarPicker->setMinimumContentsLength(8);
    m_calendarPicker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Heading rows carry no id, so an empty id is ignored. The signal activated comes from user
    // choice only, not from setCurrentIndex.
    connect(m_calendarPicker, &QComboBox::activated, this, [this](int index) {
        const QString id = m_calendarPicker->itemData(index).toString();
        if (!id.isEmpty()) m_model->setCalendarID(id);
    });
    // The picker takes the whole value column, so that its face has room
    // for the account's name.
    calendarBox->setMinimumWidth(widthFor(type) - 2 * 16 - InspectorGridRow::kLabelWidth - 8);
    calendarLine->addWidget(m_fixedCalendar, 1, Qt::AlignRight);
    calendarLine->addWidget(m_calendarPicker, 1);
    layout->addWidget(new InspectorGridRow(text("Calendar"), calendarBox));

    m_type = new InspectorValue(QString());
    m_type->setObjectName(QStringLiteral("focusScheduleType"));
    m_type->setTheme(m_theme);
    layout->addWidget(new InspectorGridRow(text("Type"), m_type));

    layout->addSpacing(6);
    layout->addWidget(divider(m_theme));
    layout->addSpacing(6);

    m_pomodoro = new QCheckBox;
    m_pomodoro->setObjectName(QStringLiteral("focusSchedulePomodoro"));
    m_pomodoro->setAccessibleName(text("Start Pomodoro automatically"));
    QPalette green = m_pomodoro->palette();
    green.setColor(QPalette::Highlight, m_theme.palette.success);
    m_pomodoro->setPalette(green);
    connect(m_pomodoro, &QCheckBox::toggled, this, [this](bool on) { m_model->setStartsPomodoro(on); });
    layout->addWidget(new InspectorGridRow(text("Start Pomodoro automatically"), m_pomodoro, Qt::AlignVCenter,
                                           std::nullopt, std::nullopt));

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 10, 0, 0);
    m_cancel = new QPushButton(text("Cancel"));
    m_cancel->setObjectName(QStringLiteral("focusScheduleCancel"));
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_model->close(); });
    m_confirm = new QPushButton;
    m_confirm->setObjectName(QStringLiteral("focusScheduleConfirm"));
    m_confirm->setDefault(true);
    const AccentButtonStyle accent = AccentButtonStyle::forTheme(m_theme);
    // The two colours are applied as a pair or not at all, so a label is not drawn on a fill it
    // was not chosen for.
    if (accent.fill && accent.label) {
        QPalette prominent = m_confirm->palette();
        prominent.setColor(QPalette::Button, *accent.fill);
        prominent.setColor(QPalette::ButtonText, *accent.label);
        m_confirm->setPalette(prominent);
    }
    connect(m_confirm, &QPushButton::clicked, this, &FocusSchedulePopover::confirm);
    for (QPushButton* button : {m_cancel, m_confirm}) button->setFont(type.font(13, QFont::Normal));
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    buttons->addWidget(m_confirm);
    layout->addLayout(buttons);

    // Adding a row to the layout makes it a child of the popover, which is why this search finds
    // them all. It has to stay after the last row is added, or that row would miss the theme.
    for (InspectorGridRow* row : findChildren<InspectorGridRow*>()) row->setTheme(m_theme);
}

void FocusSchedulePopover::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events come again each time the widget is hidden and reshown. The flag is set before
    // load, because load emits changed and refresh then runs inside this call.
    if (m_loaded) return;
    m_loaded = true;
    m_model->load();
}

void FocusSchedulePopover::refresh() {
    const FocusSchedulePopoverModel& model = *m_model;
    // A length that has no segment gives null here, and the checked segment is left as it was.
    if (QAbstractButton* segment = m_durations->button(model.minutes())) {
        const QSignalBlocker block(segment);
        segment->setChecked(true);
    }
    rebuildWhen();
    const auto choice = model.choice();
    if (QAbstractButton* chosen = m_when->button(choice.isOther() ? -1 : choice.index)) {
        const QSignalBlocker block(chosen);
        chosen->setChecked(true);
    }
    // The start picker is shown only for the free start time, so the height can change; adjustSize
    // at the end follows it.
    m_startsRow->setVisible(choice.isOther());
    {
        const QSignalBlocker block(m_starts);
        const QDateTime start = wallTime(model.otherStart(), model.calendar());
        // After an edit the picker already holds the value that comes back from the model.
        // Skipping the equal write leaves an edit in progress alone.
        if (m_starts->dateTime() != start) m_starts->setDateTime(start);
    }
    rebuildCalendars();
    m_type->setText(model.blockTypeText());
    {
        const QSignalBlocker block(m_pomodoro);
        m_pomodoro->setChecked(model.startsPomodoro());
    }
    m_confirm->setText(model.confirmTitle());
    m_confirm->setEnabled(model.canSchedule());
    adjustSize();
}

// Called from refresh before the choice is applied, because new radio buttons start unchecked. The
// labels serve as the key: while their texts and order are the same, the existing buttons are
// kept, along with their focus.
void FocusSchedulePopover::rebuildWhen() {
    const auto slots = m_model->slots();
    QStringList labels;
    for (const auto& slot : slots) labels.append(m_model->slotLabel(slot));
    labels.append(text("Other time\u2026"));
    if (labels == m_whenLabels) return;
    m_whenLabels = labels;
    for (QAbstractButton* button : m_when->buttons()) {
        // This can run inside a click on one of these very buttons, since a click ends in refresh
        // and the offered slots depend on the current time. deleteLater lets that click finish
        // first; hiding removes the old button from view until then.
        m_when->removeButton(button);
        button->hide();
        button->deleteLater();
    }
    for (int i = 0; i < labels.size(); ++i) {
        const bool other = i == labels.size() - 1;
        auto* radio = new QRadioButton(labels[i]);
        radio->setObjectName(other ? QStringLiteral("focusScheduleOther")
                                   : QStringLiteral("focusScheduleSlot%1").arg(i));
        radio->setFont(m_theme.typography.font(12, QFont::Normal));
        m_when->addButton(radio, other ? -1 : i);
        m_whenLayout->addWidget(radio);
    }
}

void FocusSchedulePopover::rebuildCalendars() {
    const FocusSchedulePopoverModel& model = *m_model;
    const auto moved = model.movedEventCalendar();
    m_fixedCalendar->setVisible(bool(moved));
    m_calendarPicker->setVisible(!moved);
    // For a moved block the picker is only hidden; its entries and selection are left as they are.
    if (moved) {
        m_fixedCalendar->setTitle(moved->name());
        m_fixedCalendar->setColor(moved->color());
        return;
    }
    const auto groups = model.calendarGroups();
    // A flat key of what the list shows, in order: each group gives "#" plus its heading, then its
    // calendar ids. A single group has an empty heading and gives a bare "#". The items are built
    // again only when this key changes.
    QStringList entries;
    for (const auto& group : groups) {
        entries.append(QStringLiteral("#") + group.heading);
        for (const auto& calendar : group.calendars) entries.append(calendar->id());
    }
    auto* items = static_cast<QStandardItemModel*>(m_calendarPicker->model());
    if (entries != m_calendarEntries) {
        m_calendarEntries = entries;
        const QSignalBlocker block(m_calendarPicker);
        items->clear();
        for (const auto& group : groups) {
            if (!group.heading.isEmpty()) {
                auto* heading = new QStandardItem(group.heading);
                // Without flags the heading can be neither selected nor activated.
                heading->setFlags(Qt::NoItemFlags);
                QFont bold = m_calendarPicker->font();
                bold.setWeight(QFont::DemiBold);
                heading->setFont(bold);
                items->appendRow(heading);
            }
            for (const auto& calendar : group.calendars) {
                auto* item = new QStandardItem(inspectorColorDotIcon(calendar->color()), calendar->name());
                item->setData(calendar->id(), Qt::UserRole);
                items->appendRow(item);
            }
        }
    }
    const QSignalBlocker block(m_calendarPicker);
    // Runs on each refresh, even when the list was kept, since the selected id may have changed
    // alone. An id that is not in the list gives -1, which leaves no entry current.
    m_calendarPicker->setCurrentIndex(m_calendarPicker->findData(model.calendarID(), Qt::UserRole));
    static_cast<FacedComboBox*>(m_calendarPicker)
        ->setFace(model.calendarPickerLabel(), inspectorColorDotIcon(model.calendarPickerColor()));
}

void FocusSchedulePopover::confirm() {
    // The button's enabled state dates from the last refresh, and time passes without one. A range
    // that ended at 10:50 is turned down here at 10:51, even if the button was last updated at
    // 10:40.
    if (!m_model->canSchedule()) return;
    m_model->schedule();
}

// Qt acts on a default button only in dialogs, and this is a plain widget, so Return is handled
// here. The key is accepted even while the button is disabled, so it does not travel on to a
// parent.
void FocusSchedulePopover::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        if (m_confirm->isEnabled()) confirm();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orvu
