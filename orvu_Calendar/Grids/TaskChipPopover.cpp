/*
 * Builds the detail card of a task and puts it in a popover at the chip. contents() gathers every
 * text from the inputs and the store, the constructor lays those texts out as rows above a bar of
 * buttons, and the button slots pass the command on to TaskChipActions or to the presenter's
 * closures. Closing goes through the closer that presentAtChipView() hands over before the host is
 * shown. Since closing may destroy the card, each slot finishes with its members before it calls
 * close().
 */
#include "orvu_Calendar/Grids/TaskChipPopover.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <exception>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/Store/TaskDueLabel.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Services/ExternalLinks.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

// Both the list id and the account have to match, and one hit is enough, hence the limit. A failed
// read is logged and gives the same result as a list that is not found: no title, so the card
// merely lacks its list row.
std::optional<QString> listTitle(const TaskChip& chip, ModelContext& context) {
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field(QStringLiteral("googleID")) == chip.listGoogleID &&
                               Predicate::field(QStringLiteral("accountEmail")) == chip.accountEmail;
        descriptor.fetchLimit = 1;
        const auto lists = context.fetch<TaskList>(descriptor);
        if (!lists.empty()) return lists.front()->title();
    } catch (const std::exception& error) {
        qCWarning(log::category("TaskChips")) << "The task's list could not be read:" << error.what();
    }
    return std::nullopt;
}

// One button of the bottom bar, with `color` used for both its icon and its text. An empty label
// gives an icon-only button, which then needs a tooltip from the caller to tell what it does.
QToolButton* barButton(QWidget* parent, const QString& label, const char* symbol, const QColor& color,
                       const AppTypography& type) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(type.fontForBaseSize(12, QFont::Normal));
    button->setIcon(symbolIcon(QString::fromLatin1(symbol), type.scaledBaseSize(12), color));
    if (label.isEmpty()) {
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
        button->setText(label);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, color);
    button->setPalette(palette);
    return button;
}

}  // namespace

// Formats both ends separately and never looks at the day. In a 24-hour mode, a start at 23:30 and
// an end 50 minutes later give "23:30 – 00:20". An hour or minute the calendar does not supply
// counts as 0.
QString TaskChipPopover::timeRange(Date start, Date end, const GregorianCalendar& calendar,
                                   TimeDisplayMode mode) {
    const auto clock = [&](Date date) {
        const DateComponents parts =
            calendar.components(CalendarComponent::Hour | CalendarComponent::Minute, date);
        return TimeFormat::clockTime(parts.hour.value_or(0), parts.minute.value_or(0), mode);
    };
    return clock(start) + QStringLiteral(" – ") + clock(end);
}

// Without a context the due day, the notes and the list title stay absent, while the title and the
// times still come from the inputs. A task that is no longer in the store loses its due day and
// notes in the same way, but its list is still looked up through the chip.
TaskChipPopover::Contents TaskChipPopover::contents(const Inputs& inputs, ModelContext* context,
                                                    const GregorianCalendar& calendar,
                                                    TimeDisplayMode timeMode) {
    Contents shown;
    const TaskChip& chip = inputs.chip;
    shown.title = chip.displayTitle();
    if (context) {
        // The task once per show: its due day and its notes.
        if (const auto task = TaskChipActions::fetchTaskItem(chip.id, *context)) {
            if (const auto due = task->due()) {
                // The stored due date is first turned into a day of `calendar`, and the formatter
                // uses the same calendar's time zone. Formatting it in another zone could name the
                // neighbouring day.
                const Date day = TaskDueLabel::localDay(*due, calendar);
                shown.dueDay = DateFormat::fromTemplate(QStringLiteral("EEEEdMMMM"), calendar.locale(),
                                                        calendar.timeZone())
                                   .format(day);
            }
            const auto notes = task->notes();
            // Empty notes are left out altogether, so the constructor adds neither a row nor a
            // divider for them.
            if (notes && !notes->isEmpty()) shown.notes = *notes;
        }
        shown.listTitle = listTitle(chip, *context);
    }
    if (chip.placement)
        shown.time = timeRange(chip.placement->start, chip.placement->end, calendar, timeMode);
    // The placement and the focus block are independent, so a card can show both times. The label
    // stays empty with a focus block because the constructor tests the same input and then builds
    // no button for it.
    if (inputs.focusBlock)
        shown.focusBlock = timeRange(inputs.focusBlock->first, inputs.focusBlock->second, calendar, timeMode);
    else
        shown.setTimeLabel = chip.placement ? taskChipText("Change time…") : taskChipText("Set time…");
    return shown;
}

// Reads the store once through contents() and builds the widgets from that result. The rows are
// not updated afterwards, so showing changed data takes a new card. The order of the addRow()
// calls is the order on screen.
TaskChipPopover::TaskChipPopover(Inputs inputs, Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_inputs(std::move(inputs)), m_dependencies(std::move(dependencies)) {
    m_contents = contents(m_inputs, m_dependencies.context, m_dependencies.calendar, m_dependencies.timeMode);
    const AppTypography& type = m_dependencies.theme.typography;
    const AppThemePalette& colors = m_dependencies.theme.palette;
    const TaskChip& chip = m_inputs.chip;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(0);

    // Header: the completion control and the title, at most three lines.
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* toggle = new QToolButton(this);
    toggle->setObjectName(QStringLiteral("taskPopoverToggle"));
    toggle->setAutoRaise(true);
    toggle->setIcon(symbolIcon(chip.isCompleted ? u"checkmark.circle.fill" : u"circle",
                               type.scaledBaseSize(13),
                               chip.isCompleted ? colors.accent : colors.textSecondary));
    toggle->setToolTip(chip.isCompleted ? taskChipText("Mark as not done") : taskChipText("Mark completed"));
    connect(toggle, &QToolButton::clicked, this, &TaskChipPopover::toggleCompletion);
    header->addWidget(toggle, 0, Qt::AlignTop);
    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("taskPopoverTitle"));
    // QLabel otherwise guesses the format from the text, and a title that contains markup would be
    // rendered instead of shown as typed. The rows below set the same for their texts.
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    QFont titleFont = type.fontForBaseSize(16, QFont::DemiBold);
    titleFont.setStrikeOut(chip.isCompleted);
    title->setFont(titleFont);
    const QFontMetrics metrics(titleFont);
    // The cap follows the title's own font, so it grows with the type scale: at 20 pixels a line
    // it is 60 pixels, and text beyond that is cut off.
    title->setMaximumHeight(metrics.lineSpacing() * 3);
    title->setText(m_contents.title);
    QPalette titlePalette = title->palette();
    titlePalette.setColor(QPalette::WindowText, chip.isCompleted ? colors.textSecondary : colors.textPrimary);
    title->setPalette(titlePalette);
    header->addWidget(title, 1);
    layout->addLayout(header);
    layout->addSpacing(12);

    const int iconColumn = static_cast<int>(type.scaledBaseSize(16));
    // Adds one row: an icon in a column of fixed width, so that the texts of all rows line up,
    // then the main text with an optional smaller note beneath it. It captures by reference and is
    // meant for use within this constructor only.
    const auto addRow = [&](const char16_t* symbol, const QString& main, const std::optional<QString>& note,
                            bool selectable) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        auto* icon = new QLabel(this);
        icon->setFixedWidth(iconColumn);
        icon->setPixmap(
            symbolIcon(symbol, type.scaledBaseSize(12), colors.textSecondary).pixmap(QSize(14, 14)));
        row->addWidget(icon, 0, Qt::AlignTop);
        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        auto* label = new QLabel(main, this);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setFont(type.fontForBaseSize(12, QFont::Normal));
        if (selectable)
            label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        column->addWidget(label);
        if (note) {
            auto* secondary = new QLabel(*note, this);
            secondary->setTextFormat(Qt::PlainText);
            secondary->setWordWrap(true);
            secondary->setFont(type.fontForBaseSize(11, QFont::Normal));
            QPalette palette = secondary->palette();
            palette.setColor(QPalette::WindowText, colors.textSecondary);
            secondary->setPalette(palette);
            column->addWidget(secondary);
        }
        row->addLayout(column, 1);
        layout->addLayout(row);
        layout->addSpacing(6);
    };
    const auto addDivider = [&] {
        layout->addSpacing(8);
        auto* line = new QFrame(this);
        line->setFixedHeight(1);
        // A plain child widget does not paint its Window color by itself; without this the
        // one-pixel line would be invisible.
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, colors.border);
        line->setPalette(palette);
        layout->addWidget(line);
        layout->addSpacing(8);
    };

    if (m_contents.dueDay) addRow(u"calendar", *m_contents.dueDay, std::nullopt, false);
    if (m_contents.time)
        addRow(u"clock", *m_contents.time,
               taskChipText("This time is kept in Orvu. Google Tasks stores dates only."), false);
    if (m_contents.focusBlock)
        addRow(u"moon.fill", *m_contents.focusBlock, taskChipText("Focus block"), false);
    if (m_contents.listTitle) addRow(u"checklist", *m_contents.listTitle, std::nullopt, false);
    if (m_contents.notes) {
        addDivider();
        addRow(u"text.alignleft", *m_contents.notes, std::nullopt, true);
    }
    // Added whether or not there are notes, so a card with notes has two dividers and one without
    // has a single one above the bar.
    addDivider();

    auto* bar = new QHBoxLayout;
    // Tool buttons carry margins of their own: with the nominal 12 points
    // between them "Change time…" would not fit the card's width.
    bar->setSpacing(4);
    if (m_inputs.onEdit) {
        auto* edit = barButton(this, taskChipText("Edit"), "pencil", colors.textPrimary, type);
        edit->setObjectName(QStringLiteral("taskPopoverEdit"));
        connect(edit, &QToolButton::clicked, this, &TaskChipPopover::edit);
        bar->addWidget(edit);
    }
    if (!m_inputs.focusBlock) {
        auto* setTime = barButton(this, m_contents.setTimeLabel, "clock", colors.textPrimary, type);
        setTime->setObjectName(QStringLiteral("taskPopoverSetTime"));
        connect(setTime, &QToolButton::clicked, this, &TaskChipPopover::setTime);
        bar->addWidget(setTime);
    }
    // The stretch takes the spare width, which keeps the edit and time buttons on the left and the
    // open and delete buttons on the right.
    bar->addStretch(1);
    auto* open = barButton(this, QString(), "arrow.up.right", colors.textSecondary, type);
    open->setObjectName(QStringLiteral("taskPopoverOpen"));
    open->setToolTip(taskChipText("Open in Google Tasks"));
    // There are three cases. Without actions there is nobody to ask, so the button stays enabled
    // and a click merely closes the card. With a context the question is about this very chip, and
    // without one it is the general question. A refusal disables the button and its text replaces
    // the tooltip, so the user can still read the reason.
    if (const auto refusal = !m_dependencies.actions ? std::nullopt
                             : m_dependencies.context
                                 ? m_dependencies.actions->openInGoogleTasksRefusal(m_inputs.chip,
                                                                                    *m_dependencies.context)
                                 : m_dependencies.actions->openInGoogleTasksRefusal()) {
        open->setEnabled(false);
        open->setToolTip(*refusal);
        open->setStatusTip(*refusal);
    }
    connect(open, &QToolButton::clicked, this, &TaskChipPopover::openInGoogleTasks);
    bar->addWidget(open);
    auto* remove = barButton(this, taskChipText("Delete"), "trash", colors.danger, type);
    remove->setObjectName(QStringLiteral("taskPopoverDelete"));
    connect(remove, &QToolButton::clicked, this, &TaskChipPopover::deleteTask);
    bar->addWidget(remove);
    layout->addLayout(bar);

    // The width scales with the typography, as the fonts do, so larger text does not have to fit a
    // card of the nominal size.
    setFixedWidth(static_cast<int>(type.scaledBaseSize(320)));
}

PopoverHost* TaskChipPopover::present(Inputs inputs, Dependencies dependencies, QWidget* anchor,
                                      PopoverEdge arrowEdge, PopoverRegistry* registry) {
    if (!anchor) return nullptr;
    // Copied first, because `dependencies` is moved into the card on the next line and the host
    // needs the theme as well.
    const AppTheme theme = dependencies.theme;
    // Created without a parent: presentAtChipView() takes charge of the card and passes it to the
    // host.
    auto* card = new TaskChipPopover(std::move(inputs), std::move(dependencies));
    return presentAtChipView(
        card, [card](PresentationCloser closer) { card->setCloser(std::move(closer)); }, theme, anchor,
        arrowEdge, registry);
}

// Takes over `content` from the moment of the call. The closer is handed out after the content is
// in the host and before the host is shown, so a command can close the popover from the first
// click on.
PopoverHost* presentAtChipView(QWidget* content, const std::function<void(PresentationCloser)>& adoptCloser,
                               const AppTheme& theme, QWidget* anchor, PopoverEdge arrowEdge,
                               PopoverRegistry* registry) {
    if (!anchor || !content) {
        // The caller has given the content away, so it is freed here when it cannot be shown.
        // Deleting a null pointer does nothing, which covers the case of missing content.
        delete content;
        return nullptr;
    }
    auto* host = new PopoverHost(registry);
    host->setTheme(theme);
    host->setContent(content);
    if (adoptCloser) adoptCloser(host->closer());
    // The host is placed in screen coordinates, so the anchor's own origin is mapped to global
    // while its size is used unchanged.
    host->showFor(QRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size()), arrowEdge);
    return host;
}

void TaskChipPopover::toggleCompletion() {
    if (m_dependencies.actions && m_dependencies.context)
        m_dependencies.actions->toggleTaskChipCompletion(m_inputs.chip, *m_dependencies.context);
}

void TaskChipPopover::edit() {
    // The closure is copied to the stack because close() may destroy the card and m_inputs with
    // it. After close() only this local copy may be used; setTime() follows the same order.
    const auto onEdit = m_inputs.onEdit;
    close();
    if (onEdit) onEdit();
}

void TaskChipPopover::setTime() {
    const auto onSetTime = m_inputs.onSetTime;
    close();
    if (onSetTime) onSetTime();
}

void TaskChipPopover::openInGoogleTasks() {
    // The action runs before close(), the reverse of edit(), because it reads the chip and the
    // dependencies from members that may be gone once the card is closed. deleteTask() keeps this
    // order too.
    if (m_dependencies.actions && m_dependencies.context)
        m_dependencies.actions->openTaskChipInGoogleTasks(m_inputs.chip, *m_dependencies.context);
    close();
}

void TaskChipPopover::deleteTask() {
    if (m_dependencies.actions && m_dependencies.context)
        m_dependencies.actions->deleteTaskChip(m_inputs.chip, *m_dependencies.context);
    close();
}

void TaskChipPopover::close() {
    // The closer may delete this card (its host goes): copy it first.
    const PresentationCloser closer = m_closer;
    if (closer) closer();
}

// Returns false for a refused address and otherwise what openExternalLink() reports. The host must
// equal the Google domain or end in it with a dot in front. That dot matters: a longer name that
// merely ends in the same letters is refused, while a real subdomain passes.
bool openGoogleTasksPage(const QUrl& url) {
    if (!url.isValid() || url.scheme() != QLatin1String("https")) return false;
    const QString host = url.host().toLower();
    const bool google = host == QLatin1String("google.com") || host.endsWith(QLatin1String(".google.com"));
    return google && openExternalLink(url);
}

}  // namespace orvu
