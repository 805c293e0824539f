/*
 * Shows the event's alerts as rows and offers a menu and a popover to add more. The model is the
 * single source for the rows: choices go to the controller or model, and the model's change signal
 * leads back to a full rebuild of the list. The menu is filled afresh each time it is about to
 * open. The popover's typed amount and unit live in the form state, which both its validation and
 * its commit read from.
 */
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorAlertsSection.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Store/ReminderPreferences.h"
#include "orvu_Calendar/Editor/CustomAlertAmount.h"
#include "orvu_Calendar/Editor/EditorSectionRows.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorAlertRow.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"

namespace orvu {

namespace {

using Field = EventEditorModel::Field;

constexpr int kPopoverWidth = 260;

// Strips spaces and tabs only; a line break stays and is left to the parser. For " 15\t" `first`
// ends at 1 and `last` at 3, so mid(1, 2) gives "15". Blank text makes the two meet and gives an
// empty string.
QString trimmedHorizontally(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    return text.mid(first, last - first);
}

}  // namespace

std::optional<qint64> InspectorAlertsSection::customAlertMinutes(const QString& amount, ReminderIntervalUnit unit) {
    return CustomAlertAmount::minutes(trimmedHorizontally(amount), unit);
}

InspectorAlertsSection::InspectorAlertsSection(ScheduleSectionContext context, QWidget* parent)
    : InspectorSection(tr("Alerts"), parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("inspectorAlertsSection"));

    auto* accessory = new QWidget(this);
    accessory->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* accessoryRow = new QHBoxLayout(accessory);
    accessoryRow->setContentsMargins(0, 0, 0, 0);
    accessoryRow->addSpacing(8);
    accessoryRow->addStretch(1);
    m_add = new QToolButton(accessory);
    m_add->setObjectName(QStringLiteral("addAlertMenu"));
    m_add->setAccessibleName(tr("Add alert"));
    m_add->setToolTip(tr("Add alert"));
    m_add->setPopupMode(QToolButton::InstantPopup);
    m_add->setAutoRaise(true);
    m_add->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    m_menu = new QMenu(m_add);
    m_add->setMenu(m_menu);
    // Filling the menu on opening keeps the greyed presets and the default entry in step with the
    // model, without a rebuild on each model change.
    connect(m_menu, &QMenu::aboutToShow, this, &InspectorAlertsSection::rebuildMenu);
    accessoryRow->addWidget(m_add);
    setAccessory(accessory);

    m_list = new QWidget(this);
    m_list->setObjectName(QStringLiteral("alertList"));
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    addContent(m_list);

    if (EventInspectorController* controller = m_context.controller) {
        // Only these two fields decide which rows exist, so changes to other fields leave the list
        // alone.
        connect(&controller->model(), &EventEditorModel::changed, this, [this](Field field) {
            if (field == Field::useDefaultReminder || field == Field::reminderMinutes) refresh();
        });
        // Editability decides both whether rows get remove buttons and whether the plus button
        // shows, so the whole section is refreshed.
        connect(controller, &EventInspectorController::canEditChanged, this, &InspectorAlertsSection::refresh);
    }
    // Also builds the first list, as setTheme() ends in refresh(); it must therefore come after
    // `m_add` and `m_listLayout` are set.
    setTheme(m_context.theme);
}

InspectorAlertsSection::~InspectorAlertsSection() {
    // The popover is not created as a child of this section, so it is released here. The QPointer
    // reads null if it has already been destroyed.
    if (m_popover) m_popover->deleteLater();
}

QString InspectorAlertsSection::customAmount() const {
    // Without a form the amount reads "10" and, in customUnit(), the unit reads minutes.
    return m_context.form ? m_context.form->customAlertAmount() : QStringLiteral("10");
}

ReminderIntervalUnit InspectorAlertsSection::customUnit() const {
    return m_context.form ? m_context.form->customAlertUnit() : ReminderIntervalUnit(ReminderIntervalUnit::minutes);
}

void InspectorAlertsSection::setTheme(const AppTheme& theme) {
    m_context.theme = theme;
    InspectorSection::setTheme(theme);
    m_add->setIcon(editorSymbolIcon(u"plus", 12, theme.palette.textPrimary));
    // Rows take their theme when they are built, so a new theme reaches them through a rebuild.
    refresh();
}

QStringList InspectorAlertsSection::alertTexts() const {
    QStringList texts;
    // Looks at direct children only. Rows already replaced do not show up here, because
    // rebuildList() detaches them before their deferred deletion.
    for (const InspectorAlertRow* row : m_list->findChildren<InspectorAlertRow*>(Qt::FindDirectChildrenOnly))
        texts.append(row->text());
    return texts;
}

void InspectorAlertsSection::refresh() {
    rebuildList();
    refreshAddButton();
}

void InspectorAlertsSection::refreshAddButton() {
    EventInspectorController* controller = m_context.controller;
    // The limit counts only while the own list is in force. On the calendar default the button
    // shows even if the model still keeps a full own list.
    const bool offered = controller && controller->canEdit() &&
                         (controller->model().useDefaultReminder() ||
                          controller->model().reminderMinutes().size() < ReminderPreferences::kMaximumReminderCount);
    m_add->setVisible(offered);
}

void InspectorAlertsSection::rebuildList() {
    // Rows go later: the list is rebuilt from inside a row's remove click.
    while (QLayoutItem* item = m_listLayout->takeAt(0)) {
        if (QWidget* row = item->widget()) {
            row->hide();
            // Detaching takes the row out of `m_list` at once, though the object lives until the
            // event loop deletes it. It is hidden first because a widget without a parent is a
            // window.
            row->setParent(nullptr);
            row->deleteLater();
        }
        // takeAt() hands over the layout item, which does not own its widget, so the two are freed
        // separately.
        delete item;
    }
    EventInspectorController* controller = m_context.controller;
    if (!controller) return;
    const EventEditorModel& model = controller->model();
    auto addRow = [this](const QString& text, std::function<void()> onRemove, bool muted) {
        auto* row = new InspectorAlertRow(text, std::move(onRemove), muted, m_list);
        row->setTheme(m_context.theme);
        m_listLayout->addWidget(row);
    };
    // The order of the cases matters: the default wins even when the model still holds an own
    // list, and its row gets no remove button.
    if (model.useDefaultReminder()) {
        addRow(tr("Calendar default"), {}, false);
    } else if (!model.reminderMinutes().isEmpty()) {
        const bool canEdit = controller->canEdit();
        for (const int minutes : model.reminderMinutes()) {
            // Stays empty when the event may not be edited, which gives a row without a button.
            // Otherwise it holds the alert's minutes rather than its position, so it still names
            // the right alert if the order changes, and a weak pointer, so a late click does
            // nothing once the controller is gone.
            std::function<void()> remove;
            if (canEdit)
                remove = [weak = QPointer(controller), minutes] {
                    if (weak) weak->removeReminder(minutes);
                };
            addRow(ReminderPreferences::label(minutes), std::move(remove), false);
        }
    } else {
        addRow(tr("No alert"), {}, true);
    }
}

void InspectorAlertsSection::rebuildMenu() {
    m_menu->clear();
    EventInspectorController* controller = m_context.controller;
    if (!controller) return;
    const EventEditorModel& model = controller->model();
    const bool ownList = !model.useDefaultReminder();
    for (const qint64 minutes : ReminderPreferences::kPresetMinutes) {
        QAction* preset = m_menu->addAction(ReminderPreferences::label(minutes));
        // A preset already in the own list is greyed out. On the calendar default each preset is
        // enabled, even one found in the kept list.
        preset->setEnabled(!(ownList && model.reminderMinutes().contains(static_cast<int>(minutes))));
        connect(preset, &QAction::triggered, this, [this, minutes] {
            if (m_context.controller) m_context.controller->addReminder(minutes);
        });
    }
    QAction* custom = m_menu->addAction(tr("Custom\u2026"));
    // After the menu has closed, so the popover is not closed with it.
    connect(custom, &QAction::triggered, this, &InspectorAlertsSection::openCustomAlert, Qt::QueuedConnection);
    if (ownList) {
        m_menu->addSeparator();
        QAction* useDefault = m_menu->addAction(tr("Use calendar default"));
        connect(useDefault, &QAction::triggered, this, [this] {
            EventInspectorController* controller = m_context.controller;
            if (!controller) return;
            // The own list stays in the model for a later switch back.
            controller->model().setUseDefaultReminder(true);
            // The line above changes the model directly, so the commit has to be asked for here;
            // adding and removing go through the controller's own calls.
            controller->commitNow();
        });
    }
}

void InspectorAlertsSection::openCustomAlert() {
    // One popover at a time: a second request while it is open changes nothing.
    if (!m_context.controller || (m_popover && m_popover->isOpen())) return;
    const AppTheme& theme = m_context.theme;
    auto* content = new QWidget;
    content->setFixedWidth(kPopoverWidth);
    content->setFont(theme.typography.font(13, QFont::Normal));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);

    auto* amountRow = new QHBoxLayout;
    amountRow->setSpacing(8);
    auto* amount = new QLineEdit(customAmount(), content);
    amount->setObjectName(QStringLiteral("customAlertAmount"));
    amount->setPlaceholderText(tr("Amount"));
    amount->setAccessibleName(tr("Amount"));
    amount->setFixedWidth(56);
    auto* unit = new QComboBox(content);
    unit->setObjectName(QStringLiteral("customAlertUnit"));
    unit->setAccessibleName(tr("Unit"));
    for (const ReminderIntervalUnit option : ReminderIntervalUnit::allCases())
        unit->addItem(option.title(), option.rawValue());
    // Each entry carries its unit's raw value as data, so the remembered unit is found by value
    // and not by its translated title.
    unit->setCurrentIndex(unit->findData(customUnit().rawValue()));
    amountRow->addWidget(amount);
    amountRow->addWidget(unit);
    amountRow->addStretch(1);
    column->addLayout(amountRow);

    auto* caption = new QLabel(tr("Choose any time up to four weeks before the event."), content);
    caption->setWordWrap(true);
    caption->setFont(theme.typography.font(12, QFont::Normal));
    QPalette secondary = caption->palette();
    secondary.setColor(QPalette::WindowText, theme.palette.textSecondary);
    caption->setPalette(secondary);
    column->addWidget(caption);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(tr("Cancel"), content);
    cancel->setObjectName(QStringLiteral("customAlertCancel"));
    cancel->setAutoDefault(false);
    auto* add = new QPushButton(tr("Add"), content);
    add->setObjectName(QStringLiteral("customAlertAdd"));
    add->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(add);
    column->addLayout(buttons);

    // Held as QPointers because these widgets belong to the popover's content and can be destroyed
    // before the section.
    m_amountField = amount;
    m_unitField = unit;
    m_addButton = add;
    // Add is enabled only for an amount that converts. With minutes as the unit, 40320 (4 × 7 × 24
    // × 60) passes and 40321 does not.
    auto validate = [this] {
        if (m_addButton && m_amountField)
            m_addButton->setEnabled(customAlertMinutes(m_amountField->text(), customUnit()).has_value());
    };
    connect(amount, &QLineEdit::textChanged, this, [this, validate](const QString& text) {
        if (m_context.form) m_context.form->setCustomAlertAmount(text);
        validate();
    });
    connect(unit, &QComboBox::currentIndexChanged, this, [this, validate] {
        if (!m_unitField || !m_context.form) return;
        // The unit is stored before validate() runs, because validate() reads it back from the
        // form. Data that names no unit falls back to minutes.
        m_context.form->setCustomAlertUnit(
            ReminderIntervalUnit::fromRawValue(m_unitField->currentData().toString())
                .value_or(ReminderIntervalUnit::minutes));
        validate();
    });
    connect(amount, &QLineEdit::returnPressed, this, &InspectorAlertsSection::commitCustomAlert);
    connect(add, &QPushButton::clicked, this, &InspectorAlertsSection::commitCustomAlert);
    // The field got its text before the signals were connected, so the button's first state is set
    // here.
    validate();

    m_popover = new PopoverHost(m_context.popovers);
    m_popover->setTheme(theme);
    m_popover->setContent(content);
    connect(cancel, &QPushButton::clicked, m_popover, [popover = m_popover] {
        if (popover) popover->closeAs(PopoverCloseReason::program);
    });
    // Clears the flag on closing for whatever reason, whether by Cancel, a commit or otherwise.
    connect(m_popover, &PopoverHost::closed, this, [this] {
        if (m_context.form) m_context.form->setShowsCustomAlert(false);
    });
    if (m_context.form) m_context.form->setShowsCustomAlert(true);
    // The anchor is the plus button's rectangle in screen coordinates.
    const QRect anchor(m_add->mapToGlobal(QPoint(0, 0)), m_add->size());
    m_popover->showFor(anchor, PopoverEdge::leading, screen());
    amount->setFocus();
    // With the old amount selected, typing replaces it.
    amount->selectAll();
}

void InspectorAlertsSection::commitCustomAlert() {
    // Checked again because Return in the amount field comes here directly, even while Add is
    // disabled. The value is read before the popover closes, so closing cannot affect it.
    const std::optional<qint64> minutes = customAlertMinutes(customAmount(), customUnit());
    if (!minutes) return;
    if (m_popover) m_popover->closeAs(PopoverCloseReason::program);
    if (m_context.controller) m_context.controller->addReminder(*minutes);
}

PopoverHost* InspectorAlertsSection::customAlertPopover() const {
    return m_popover;
}

}  // namespace orvu
