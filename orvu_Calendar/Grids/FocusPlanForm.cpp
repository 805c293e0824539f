/*
 * Shows a Focus plan as a form and sends what the user enters to a shared form model. Data goes
 * round in one circle: a control calls a setter of the model, the model emits changed, and
 * modelChanged() writes the model's values back into the controls. Values are refreshed at once,
 * while the rows are made again only when shapeKey() differs from the key of the last rebuild, and
 * then in a later turn of the event loop. Because rebuild() deletes the widgets, code that runs
 * later has to read the member pointers afresh.
 */
#include "orvu_Calendar/Grids/FocusPlanForm.h"

#include <QtGui/QPainter>
#include <QtGui/QShortcut>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QStylePainter>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Store/Calendar.h"
#include "OrvuUI/Theme/AccentButtonStyle.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanFormModel.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanModel.h"
#include "orvu_Calendar/Shared/PopupColours.h"
#include "orvu_Calendar/Shared/SettingsRows.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {
namespace {

const QColor kMoonOrange = QColor::fromRgbF(1.0, 0.62, 0.04);

// The pixmap has 20 pixels at a ratio of 2, so it is painted as 10 by 10 units; the circle of 8
// starting at 1 leaves a margin of 1 all round for its smoothed edge.
QIcon calendarDot(const QColor& color) {
    QPixmap pixmap(20, 20);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(1, 1, 8, 8));
    return QIcon(pixmap);
}

QFrame* divider(QWidget* parent, const QColor& color) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, color);
    line->setPalette(palette);
    return line;
}

// Empties `layout` and the layouts inside it, deleting their widgets. Runs
// from the event loop, never inside a signal of one of those widgets.
void clearLayout(QLayout* layout) {
    // takeAt() hands the item over, so it has to be deleted here. A nested layout is its own item:
    // it is emptied first and then goes with the last delete. For a spacer or a nested layout
    // widget() is null, and deleting null does nothing.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        if (QLayout* inner = item->layout()) clearLayout(inner);
        delete item;
    }
}

// A slot's clock range on a rounded fill.
class TimeChip : public QLabel {
public:
    TimeChip(const QString& text, const QColor& fill, QWidget* parent) : QLabel(text, parent), m_fill(fill) {
        setContentsMargins(6, 2, 6, 2);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            // The inner block ends this painter before QLabel::paintEvent() opens its own on the
            // same widget; two painters cannot be active on one widget at once.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_fill);
            const QRectF box = QRectF(rect());
            // A radius of half the height makes the ends half circles: a chip 18 high gets a
            // radius of 9.
            painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        }
        QLabel::paintEvent(event);
    }

private:
    QColor m_fill;
};

// Puts `text` in `field` showing its start, as a title reads; a field being
// typed in keeps what it has.
void showTitle(QLineEdit* field, const QString& text) {
    if (field->hasFocus()) return;
    // setText() emits textChanged but not textEdited, so a title put in here is not sent back to
    // the model as if it had been typed. Equal text is left alone, which keeps the field's undo
    // history.
    if (field->text() != text) field->setText(text);
    field->setCursorPosition(0);
}

// A picker of the form: its face ends a name too long for it with "…", and
// its list opens as wide as its longest entry, in the form's colours.
class FormPicker : public QComboBox {
public:
    explicit FormPicker(QWidget* parent) : QComboBox(parent) { PopupColours::takeColoursFromDropDown(this); }

    // The text the face shows at its width.
    QString shownText() const {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return elided(option);
    }

    void showPopup() override {
        int widest = 0;
        for (int row = 0; row < count(); ++row)
            widest = std::max(widest, view()->fontMetrics().horizontalAdvance(itemText(row)));
        // Room beside the text for the icon, the margins and a scroll bar, plus 16 spare. With an
        // icon of 16, a focus margin of 2 and a scroll bar of 14 that is 16 + 8 + 14 + 16 = 54.
        // The width is set before the base class opens the list, which is when the popup gets its
        // size.
        const int extras = iconSize().width() +
                           4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) +
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 16;
        view()->setMinimumWidth(widest + extras);
        QComboBox::showPopup();
    }

protected:
    // Does the painting of QComboBox itself in order to replace the text: the frame and arrow are
    // drawn first, then the label with the shortened text. The item's own text is unchanged.
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        option.currentText = elided(option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }

private:
    // Shared by paintEvent() and shownText(), so the text reported is the text painted.
    QString elided(const QStyleOptionComboBox& option) const {
        QRect field =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        // The icon and a gap of 4 take space from the text: an edit field 120 wide with an icon of
        // 16 leaves 100. A very narrow picker could go below zero, hence the floor of 0 in the
        // next step.
        if (!option.currentIcon.isNull()) field.setLeft(field.left() + option.iconSize.width() + 4);
        return fontMetrics().elidedText(option.currentText, Qt::ElideRight, std::max(0, field.width()));
    }
};

// A line edit without frame or fill, on the form's own surface.
void makePlain(QLineEdit* field) {
    field->setFrame(false);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    field->setPalette(palette);
}

}  // namespace

FocusPlanForm::FocusPlanForm(Style style, std::shared_ptr<FocusPlanFormModel> model, AppTheme theme,
                             QWidget* parent)
    : QWidget(parent), m_style(style), m_model(std::move(model)), m_theme(std::move(theme)) {
    setObjectName(QStringLiteral("focusPlanForm"));
    // The fields, pickers and buttons take the theme's colours.
    setPalette(
        themedPalette(palette(), m_theme,
                      m_style == Style::popover ? m_theme.palette.surfaceElevated : m_theme.palette.surface));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    if (m_style == Style::popover) {
        outer->setContentsMargins(16, 16, 16, 16);
        setFixedWidth(FocusPlanFormModel::popoverWidth(m_theme.typography.textScale));
    } else {
        outer->setContentsMargins(16, 12, 0, 0);
    }
    // Made without a parent; the scroll area or the outer layout takes it over below. Rows are
    // built inside it, so rebuild() can empty it without touching the frame around it.
    m_content = new QWidget;
    auto* stack = new QVBoxLayout(m_content);
    // The inspector's right margin lies inside the scrolled content, since its outer layout has
    // none on that side.
    stack->setContentsMargins(0, 0, m_style == Style::inspector ? 14 : 0, 0);
    stack->setSpacing(10);
    if (m_style == Style::inspector) {
        auto* scroll = new QScrollArea(this);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(m_content);
        outer->addWidget(scroll);
        // Escape is the form's Cancel here; a popover closes on its own.
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        // Limits the key to times when the focus is in the form or one of its children, so Escape
        // elsewhere in the window does not cancel the plan.
        escape->setContext(Qt::WidgetWithChildrenShortcut);
        connect(escape, &QShortcut::activated, this, [this] { m_model->cancel(); });
    } else {
        outer->addWidget(m_content);
    }
    // Return is the main key and Enter the one on the number pad; Qt treats them as two keys, so
    // each needs its own shortcut.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* confirm = new QShortcut(QKeySequence(key), this);
        confirm->setContext(Qt::WidgetWithChildrenShortcut);
        connect(confirm, &QShortcut::activated, this, [this] {
            // m_schedule is read when the key is pressed, because each rebuild makes a new button.
            // Going through click() gives the key the same path as the mouse, and a disabled
            // button blocks both.
            if (m_schedule && m_schedule->isEnabled()) m_schedule->click();
        });
    }
    // The model is shared and can outlive the form; with the form as receiver the connection ends
    // when the form is destroyed.
    connect(m_model.get(), &FocusPlanFormModel::changed, this, &FocusPlanForm::modelChanged);
    rebuild();
}

FocusPlanForm::~FocusPlanForm() = default;

void FocusPlanForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A widget can be shown many times, but loading and title generation run only on the first.
    // The flag is set before the calls, so a show event arriving during them does not start them
    // again.
    if (m_loaded) return;
    m_loaded = true;
    m_model->load();
    m_model->generateTitles();
}

QString FocusPlanForm::calendarPickerText() const {
    // FormPicker has no Q_OBJECT of its own, so qobject_cast cannot be used for it. Without an
    // options section m_calendars is null and the result is an empty string.
    auto* picker = dynamic_cast<FormPicker*>(m_calendars);
    return picker ? picker->shownText() : QString();
}

// Joins everything that decides which rows exist into one string, so that one comparison tells
// whether to rebuild. A marked range 1000 to 4600, a day at 0 with one slot 1000 to 2500, focus
// time on and a calendar with id a give "1000,4600,|0,1000,2500,;Fa;". Titles and chosen options
// are left out, because refresh() can update those in place. Text that only rebuild() writes needs
// its inputs in here, or it goes stale.
QString FocusPlanForm::shapeKey() const {
    // What decides the rows: the days with their slots, notes and skipped
    // events, the marked ranges, the calendars and the block type.
    const FocusPlanModel& plan = m_model->plan();
    QString key;
    // Written without decimals, so a difference that vanishes in rounding to whole seconds causes
    // no rebuild.
    auto add = [&key](Date date) { key += QString::number(date.secondsSinceReferenceDate(), 'f', 0) + u','; };
    for (const FocusTimeRange& range : plan.displayedRanges()) {
        add(range.lower);
        add(range.upper);
    }
    key += u'|';
    for (const FocusPlan::Day& day : plan.plan().days()) {
        add(day.day);
        for (const FocusTimeRange& slot : day.slots) {
            add(slot.lower);
            add(slot.upper);
        }
        if (day.clampedFrom) add(*day.clampedFrom);
        // The separator keeps skipped lists apart that would otherwise read the same, such as "ab"
        // alone and "a" followed by "b".
        key += day.skipped.join(u'\x1f') + u';';
    }
    // The moment shows only in the note of a day that starts late.
    for (const FocusPlan::Day& day : plan.plan().days())
        if (day.clampedFrom) {
            add(plan.plan().now());
            break;
        }
    key += m_model->usesFocusTime() ? u'F' : u'B';
    for (const auto& calendar : m_model->writableCalendars()) key += calendar->id() + u';';
    return key;
}

void FocusPlanForm::modelChanged() {
    // The present rows get the new values at once, even when a rebuild is to follow.
    refresh();
    // The rows are made again once per turn of the event loop, however many
    // changes arrive in it.
    if (m_rebuildPending || shapeKey() == m_shape) return;
    m_rebuildPending = true;
    // The change may come from a signal of a control that rebuild() would delete, such as the
    // calendar picker, so the work waits until that signal has returned. With the form as context
    // the call is dropped if the form is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the rebuild, so a change that arrives during it can queue another.
            // The key is compared again because later changes in the same turn may have restored
            // the old shape.
            m_rebuildPending = false;
            if (shapeKey() != m_shape) rebuild();
        },
        Qt::QueuedConnection);
}

QLabel* FocusPlanForm::label(const QString& text, double size, QFont::Weight weight, bool secondary) {
    auto* result = new QLabel(text, m_content);
    result->setFont(m_theme.typography.font(size, weight));
    if (secondary) {
        QPalette palette = result->palette();
        // QLabel paints its text in the WindowText role, so changing that one role on a copy of
        // the palette is enough.
        palette.setColor(QPalette::WindowText, m_theme.palette.textSecondary);
        result->setPalette(palette);
    }
    return result;
}

void FocusPlanForm::addOptionRow(QVBoxLayout* layout, const QString& title, QWidget* content) {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    QLabel* name = label(title, 12, QFont::Normal, true);
    row->addWidget(name, 0, Qt::AlignVCenter);
    // A picker stretches over the rest of the row, while other controls keep their size and are
    // pushed to the right edge.
    if (qobject_cast<QComboBox*>(content)) {
        row->addWidget(content, 1, Qt::AlignVCenter);
    } else {
        row->addStretch(1);
        row->addWidget(content, 0, Qt::AlignVCenter);
    }
    layout->addLayout(row);
}

void FocusPlanForm::rebuild() {
    FocusPlanFormModel& model = *m_model;
    auto* stack = static_cast<QVBoxLayout*>(m_content->layout());
    clearLayout(stack);
    m_slotTitles.clear();
    // Kept from this moment so that refresh() works with the slots the rows were made for, even if
    // the model's slots have changed since.
    m_slotRanges = model.slots();
    // The widgets behind these pointers were just deleted. Some of them are not made in every
    // case, and refresh() takes null to mean that the control is absent.
    m_close = nullptr;
    m_calendars = nullptr;
    m_type = nullptr;
    m_decline = nullptr;
    m_doNotDisturb = nullptr;
    m_pomodoro = nullptr;
    m_summary = nullptr;
    // Stored together with the slots, so that modelChanged() compares against the state these rows
    // show.
    m_shape = shapeKey();

    if (m_style == Style::inspector) {
        auto* header = new QHBoxLayout;
        header->addWidget(label(tr("New Focus blocks"), 12, QFont::Normal, true), 0, Qt::AlignVCenter);
        header->addStretch(1);
        auto* close = new QToolButton(m_content);
        close->setObjectName(QStringLiteral("focusPlanClose"));
        close->setAutoRaise(true);
        QColor tertiary = m_theme.palette.textSecondary;
        tertiary.setAlphaF(0.6);
        close->setIcon(symbolIcon(u"xmark", 11, tertiary));
        close->setToolTip(tr("Close"));
        close->setAccessibleName(tr("Close"));
        connect(close, &QToolButton::clicked, this, [this] { m_model->cancel(); });
        header->addWidget(close, 0, Qt::AlignVCenter);
        m_close = close;
        stack->addLayout(header);
    }

    // Title row.
    m_titleRow = new QWidget(m_content);
    auto* titleRow = new QHBoxLayout(m_titleRow);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(6);
    auto* moon = new QLabel(m_titleRow);
    moon->setPixmap(symbolIcon(u"moon.fill", 13, kMoonOrange).pixmap(14, 14));
    titleRow->addWidget(moon, 0, Qt::AlignVCenter);
    m_sharedTitle = new QLineEdit(m_titleRow);
    m_sharedTitle->setObjectName(QStringLiteral("focusPlanTitle"));
    makePlain(m_sharedTitle);
    m_sharedTitle->setAccessibleName(tr("Focus"));
    m_sharedTitle->setFont(m_theme.typography.font(15, QFont::DemiBold));
    // textEdited fires only for the user's typing, so the values refresh() sets do not come back
    // here.
    connect(m_sharedTitle, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model->setSharedTitle(text); });
    titleRow->addWidget(m_sharedTitle, 1);
    stack->addWidget(m_titleRow);

    stack->addWidget(label(model.rangeSummary(), 12, QFont::Normal, true));

    // Plan list.
    auto* list = new QVBoxLayout;
    list->setSpacing(6);
    list->addWidget(divider(m_content, m_theme.palette.border));
    // Without free time the list holds only the two texts below, and m_summary stays null.
    if (model.plan().plan().hasNoFreeTime()) {
        list->addWidget(label(tr("No free time in this range"), 12, QFont::DemiBold, false));
        QLabel* busy = label(model.busyText(), 12, QFont::Normal, true);
        busy->setWordWrap(true);
        list->addWidget(busy);
    } else {
        auto* summary = new QHBoxLayout;
        summary->setSpacing(4);
        const QString line = model.blockCountText() + QStringLiteral(" \u00B7 ") + model.durationText();
        m_summary = label(line, 12, QFont::DemiBold, false);
        m_summary->setObjectName(QStringLiteral("focusPlanSummary"));
        summary->addWidget(m_summary);
        const QStringList notes = model.dayNoteLines();
        if (!notes.isEmpty())
            summary->addWidget(new SettingsHelpIcon(notes.join(QLatin1Char('\n')), m_content));
        summary->addStretch(1);
        list->addLayout(summary);
        // A single slot is named by the shared title above, so its row shows just the time. From
        // two slots on, each row gets its own field.
        const bool perSlotFields = m_slotRanges.size() >= 2;
        QColor chipFill = m_theme.palette.textPrimary;
        chipFill.setAlphaF(0.08);
        for (const FocusPlan::Day& day : model.shownDays()) {
            auto* dayRow = new QHBoxLayout;
            dayRow->setSpacing(8);
            QLabel* dayName = label(model.dayLabel(day.day), 12, QFont::Medium, false);
            // One fixed width for all day names lines up the time chips of the different days.
            dayName->setFixedWidth(46);
            dayRow->addWidget(dayName, 0, Qt::AlignTop);
            auto* slotColumn = new QVBoxLayout;
            slotColumn->setSpacing(4);
            for (const FocusTimeRange& slot : day.slots) {
                auto* slotRow = new QHBoxLayout;
                slotRow->setSpacing(6);
                auto* chip = new TimeChip(model.clockRange(slot), chipFill, m_content);
                chip->setFont(m_theme.typography.font(11, QFont::Normal));
                slotRow->addWidget(chip, 0, Qt::AlignVCenter);
                if (perSlotFields) {
                    auto* field = new QLineEdit(m_content);
                    makePlain(field);
                    field->setPlaceholderText(tr("Focus"));
                    field->setAccessibleName(tr("Focus"));
                    field->setFont(m_theme.typography.font(11, QFont::Normal));
                    // The slot is captured by value: the loop's reference ends long before the
                    // user types.
                    connect(field, &QLineEdit::textEdited, this,
                            [this, slot](const QString& text) { m_model->setTitle(slot, text); });
                    slotRow->addWidget(field, 1);
                    // refresh() pairs fields and slots by index, so fields have to be added in the
                    // order of model.slots().
                    m_slotTitles.push_back(field);
                } else {
                    slotRow->addStretch(1);
                }
                slotColumn->addLayout(slotRow);
            }
            dayRow->addLayout(slotColumn, 1);
            list->addLayout(dayRow);
        }
    }
    stack->addLayout(list);

    // Options.
    if (!m_slotRanges.empty()) {
        auto* options = new QVBoxLayout;
        options->setSpacing(4);
        options->addWidget(divider(m_content, m_theme.palette.border));
        options->addSpacing(4);
        m_calendars = new FormPicker(m_content);
        m_calendars->setObjectName(QStringLiteral("focusPlanCalendar"));
        m_calendars->setAccessibleName(tr("Calendar"));
        // The picker asks for room for ten characters and an icon, not for its longest name, so a
        // long calendar name cannot widen the form; the face shortens it instead.
        m_calendars->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        m_calendars->setMinimumContentsLength(10);
        for (const auto& calendar : model.writableCalendars())
            m_calendars->addItem(calendarDot(calendar->color()), model.calendarEntryTitle(*calendar),
                                 calendar->id());
        // activated fires only when the user picks an entry, not when refresh() sets the index.
        // The id comes from the entry's data, since the shown title is only text.
        connect(m_calendars, &QComboBox::activated, this,
                [this](int index) { m_model->setCalendarID(m_calendars->itemData(index).toString()); });
        addOptionRow(options, tr("Calendar"), m_calendars);
        m_type = label(model.blockTypeText(), 12, QFont::Normal, false);
        m_type->setObjectName(QStringLiteral("focusPlanType"));
        addOptionRow(options, tr("Type"), m_type);
        if (model.usesFocusTime()) {
            m_decline = new FormPicker(m_content);
            m_decline->setAccessibleName(tr("Decline"));
            // Each mode is stored as an int in the entry's data; the handler below casts it back
            // and refresh() finds the entry by the same number.
            for (const FocusTimeAutoDeclineMode mode : FocusTimeAutoDeclineModes::allCases)
                m_decline->addItem(FocusPlanFormModel::declineModeText(mode), static_cast<int>(mode));
            connect(m_decline, &QComboBox::activated, this, [this](int index) {
                m_model->setDeclineMode(
                    static_cast<FocusTimeAutoDeclineMode>(m_decline->itemData(index).toInt()));
            });
            addOptionRow(options, tr("Decline"), m_decline);
            m_doNotDisturb = new QCheckBox(m_content);
            m_doNotDisturb->setAccessibleName(tr("Chat: Do Not Disturb"));
            // Unlike activated, toggled also fires when the program sets the box. That does no
            // harm in refresh(), where the value passed on is the one just read from the model.
            connect(m_doNotDisturb, &QCheckBox::toggled, this,
                    [this](bool on) { m_model->setDoNotDisturb(on); });
            addOptionRow(options, tr("Chat: Do Not Disturb"), m_doNotDisturb);
        }
        m_pomodoro = new QCheckBox(m_content);
        m_pomodoro->setAccessibleName(tr("Start Pomodoro automatically"));
        connect(m_pomodoro, &QCheckBox::toggled, this, [this](bool on) { m_model->setStartsPomodoro(on); });
        addOptionRow(options, tr("Start Pomodoro automatically"), m_pomodoro);
        stack->addLayout(options);
    }

    // Buttons.
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 4, 0, 0);
    m_cancel = new QPushButton(tr("Cancel"), m_content);
    // Keeps the button from becoming a dialog's default on focus; Return is handled by the
    // shortcuts made in the constructor.
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_model->cancel(); });
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    m_schedule = new QPushButton(m_content);
    m_schedule->setObjectName(QStringLiteral("focusPlanSchedule"));
    m_schedule->setAutoDefault(false);
    const AccentButtonStyle accent = AccentButtonStyle::forTheme(m_theme);
    // The two colours are used only as a pair, since a fill without its matching label colour
    // could leave the text hard to read; otherwise the button keeps the form's palette.
    if (accent.fill && accent.label) {
        QPalette prominent = m_schedule->palette();
        prominent.setColor(QPalette::Button, *accent.fill);
        prominent.setColor(QPalette::ButtonText, *accent.label);
        m_schedule->setPalette(prominent);
    }
    connect(m_schedule, &QPushButton::clicked, this, [this] {
        // The click can end the form's presentation; the model stays alive
        // through the call.
        const std::shared_ptr<FocusPlanFormModel> model = m_model;
        model->schedule();
    });
    buttons->addWidget(m_schedule);
    stack->addLayout(buttons);
    stack->addStretch(1);
    // The new fields, pickers, boxes and the schedule button have no values yet; this fills them
    // before the size is taken.
    refresh();
    // A popover fits its content, which changes with the plan; its host
    // places itself again for the new size.
    if (m_style == Style::popover) adjustSize();
}

// Copies the model's values into whatever controls exist, without adding or removing any. It runs
// after every change and at the end of each rebuild, so it tests the optional controls for null
// and writes most values only where they differ.
void FocusPlanForm::refresh() {
    FocusPlanFormModel& model = *m_model;
    if (m_sharedTitle) showTitle(m_sharedTitle, model.sharedTitle());
    if (m_sharedTitle) m_sharedTitle->setPlaceholderText(model.titlePlaceholder());
    if (m_titleRow) {
        // With exactly one slot there is no field of its own to carry the reason, so the title row
        // shows it as a tooltip. With none or several slots the tooltip is cleared.
        const auto reason = m_slotRanges.size() == 1 ? model.reason(m_slotRanges.front()) : std::nullopt;
        m_titleRow->setToolTip(reason.value_or(QString()));
    }
    // With one slot m_slotRanges has an entry but m_slotTitles is empty, so the loop does nothing;
    // the double bound covers that.
    for (std::size_t i = 0; i < m_slotTitles.size() && i < m_slotRanges.size(); ++i) {
        QLineEdit* field = m_slotTitles[i];
        showTitle(field, model.title(m_slotRanges[i]));
        field->setToolTip(model.reason(m_slotRanges[i]).value_or(QString()));
    }
    if (m_calendars) {
        // findData() gives -1 when the model's calendar is not in the list, and setting -1 leaves
        // the picker with no selection.
        const int index = m_calendars->findData(model.calendarID());
        if (index != m_calendars->currentIndex()) m_calendars->setCurrentIndex(index);
    }
    if (m_type) m_type->setText(model.blockTypeText());
    if (m_decline) {
        const int index = m_decline->findData(static_cast<int>(model.declineMode()));
        if (index != m_decline->currentIndex()) m_decline->setCurrentIndex(index);
    }
    if (m_doNotDisturb && m_doNotDisturb->isChecked() != model.doNotDisturb())
        m_doNotDisturb->setChecked(model.doNotDisturb());
    if (m_pomodoro && m_pomodoro->isChecked() != model.startsPomodoro())
        m_pomodoro->setChecked(model.startsPomodoro());
    if (m_schedule) {
        m_schedule->setText(model.scheduleButtonTitle());
        // This also decides whether the Return and Enter shortcuts have an effect, as they check
        // the button's state.
        m_schedule->setEnabled(model.canSchedule());
    }
}

}  // namespace orvu
