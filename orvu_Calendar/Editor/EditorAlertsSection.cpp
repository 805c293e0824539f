/*
 * Shows the event's alerts as rows of a picker and a remove button, and turns clicks into calls on
 * the EventEditorModel. The section keeps no list of its own: an edit goes to the model, whose
 * changed signal comes back through modelChanged and redraws what depends on that field. Alerts
 * are known by their minutes, not by their position, so the handlers of a row carry the value the
 * row was built for. Rows are destroyed and rebuilt on a change of the list, which is why clicks
 * inside a row are queued rather than handled at once.
 */
#include "orvu_Calendar/Editor/EditorAlertsSection.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "OrvuCore/EventHelpers/EventReminders.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/ReminderPreferences.h"
#include "orvu_Calendar/Editor/EditorSectionRows.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

// Applies the shared normalisation while the values are still 64-bit, then narrows them to int,
// the type the model's list holds.
QList<int> normalizedInts(const QList<qint64>& minutes) {
    QList<int> list;
    for (qint64 value : ReminderPreferences::normalized(minutes)) list.append(static_cast<int>(value));
    return list;
}

// The presets with the row's own value, largest first.
QList<qint64> rowChoices(int minutes) {
    // A value outside the presets, for example one from the custom dialog, has to be among the
    // choices, or findData in rebuildRows would find no entry and the picker would show a blank. A
    // preset value is not added twice.
    QList<qint64> choices(ReminderPreferences::kPresetMinutes.begin(),
                          ReminderPreferences::kPresetMinutes.end());
    if (!choices.contains(minutes)) choices.append(minutes);
    std::sort(choices.begin(), choices.end(), std::greater<>());
    return choices;
}

}  // namespace

// Connects to the model before the first rebuildRows and refresh. Both are called by hand at the
// end because changed reports later changes, not the state the model already has.
EditorAlertsSection::EditorAlertsSection(EventEditorModel& model, Environment environment, QWidget* parent)
    : QWidget(parent), m_model(&model), m_env(std::move(environment)) {
    setObjectName(QStringLiteral("editor-alerts-section"));
    const AppTheme& theme = m_env.theme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    m_useDefault = new QCheckBox(tr("Use calendar default"), this);
    m_useDefault->setObjectName(QStringLiteral("use-calendar-default"));
    m_useDefault->setFont(editorFont(theme, 12));
    column->addWidget(m_useDefault);

    m_caption = editorSecondaryLabel(tr("Custom alerts replace the calendar default with the "
                                        "current default alerts plus your additions."),
                                     theme, 10, this);
    m_caption->setObjectName(QStringLiteral("custom-alerts-caption"));
    m_caption->setWordWrap(true);
    column->addWidget(m_caption);

    m_rows = new QWidget(this);
    m_rowsLayout = new QVBoxLayout(m_rows);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(4);
    column->addWidget(m_rows);

    m_add = new QPushButton(editorSymbolIcon(u"plus", 11, theme.palette.accent), tr("Add alert"), this);
    m_add->setObjectName(QStringLiteral("add-alert"));
    m_add->setFlat(true);
    m_add->setFont(editorFont(theme, 12));
    QPalette palette = m_add->palette();
    palette.setColor(QPalette::ButtonText, theme.palette.accent);
    m_add->setPalette(palette);
    m_addMenu = new QMenu(m_add);
    m_addMenu->setObjectName(QStringLiteral("add-alert-menu"));
    for (qint64 minutes : ReminderPreferences::kPresetMinutes) {
        QAction* action = m_addMenu->addAction(ReminderPreferences::label(minutes));
        // The minutes are stored on the action so that the aboutToShow handler can compare them
        // with the model's list.
        action->setData(minutes);
        connect(action, &QAction::triggered, this, [this, minutes] {
            if (m_model) m_model->addReminder(minutes);
        });
    }
    m_addMenu->addSeparator();
    QAction* custom = m_addMenu->addAction(tr("Custom…"));
    custom->setObjectName(QStringLiteral("add-alert-custom"));
    connect(custom, &QAction::triggered, this, [this] {
        if (m_env.showCustomReminder) m_env.showCustomReminder();
    });
    // Evaluated at each opening, as the list may have changed since the last one. With 30 in the
    // list, a preset entry carrying 30 is disabled; the separator and "Custom…" carry no data and
    // are passed over.
    connect(m_addMenu, &QMenu::aboutToShow, this, [this] {
        for (QAction* action : m_addMenu->actions())
            if (action->data().isValid())
                action->setEnabled(!m_model || !m_model->reminderMinutes().contains(action->data().toInt()));
    });
    m_add->setMenu(m_addMenu);
    column->addWidget(m_add, 0, Qt::AlignLeft);

    connect(m_useDefault, &QCheckBox::toggled, this, [this](bool on) {
        if (m_model) m_model->setUseDefaultReminder(on);
    });
    connect(&model, &EventEditorModel::changed, this, &EditorAlertsSection::modelChanged);
    rebuildRows();
    refresh();
}

void EditorAlertsSection::modelChanged(EventEditorModel::Field field) {
    // Seeding comes before refresh, so that the visibility of "Add alert" is worked out from the
    // seeded list. The model needs no null check here, since it is the sender of the signal.
    if (field == EventEditorModel::Field::useDefaultReminder) {
        if (!m_model->useDefaultReminder()) seedFromCalendarDefault();
        refresh();
    } else if (field == EventEditorModel::Field::reminderMinutes) {
        rebuildRows();
        refresh();
    }
}

// Fills the custom list when the default is switched off. An empty list counts as no earlier
// choice: whoever removes every custom alert, returns to the default and leaves it again gets the
// defaults seeded anew.
void EditorAlertsSection::seedFromCalendarDefault() {
    // Custom alerts start as the alerts the event had by default; earlier
    // custom alerts come back unchanged.
    if (!m_model->reminderMinutes().isEmpty() || !m_env.defaults) return;
    // Borrowed from the model's calendars for this call; stays null when none has the selected ID.
    const Calendar* selected = nullptr;
    for (const auto& calendar : m_model->calendars())
        if (calendar->googleID() == m_model->selectedCalendarID()) {
            selected = calendar.get();
            break;
        }
    QList<int> seeded;
    for (qint64 value : EventReminders::calendarDefaultMinutes(
             selected, ReminderPreferences::defaultTimedAlertMinutes(*m_env.defaults)))
        seeded.append(static_cast<int>(value));
    m_model->setReminderMinutes(seeded);
}

// Drops every entry equal to `from`, appends `to` and leaves order and duplicates to the
// normalisation. Changing 30 to 10 in {30, 10} first gives {10, 10}, which is then merged into one
// alert.
void EditorAlertsSection::changeAlert(int from, int to) {
    if (!m_model) return;
    QList<qint64> list;
    for (int value : m_model->reminderMinutes())
        if (value != from) list.append(value);
    list.append(to);
    m_model->setReminderMinutes(normalizedInts(list));
}

// Removes by value, so equal entries would go together. The rest keeps its order, and as removal
// can't add a duplicate the list isn't normalised again.
void EditorAlertsSection::removeAlert(int minutes) {
    if (!m_model) return;
    QList<int> list = m_model->reminderMinutes();
    list.removeAll(minutes);
    m_model->setReminderMinutes(list);
}

// Replaces all rows with new ones from the model's list. The old widgets are deleted immediately,
// not with deleteLater, so this must not run inside a signal handler of a row's own picker or
// button.
void EditorAlertsSection::rebuildRows() {
    // takeAt hands over the layout item but not the widget it refers to, so both are deleted, the
    // widget first because it is reached through the item.
    while (QLayoutItem* item = m_rowsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const AppTheme& theme = m_env.theme;
    for (int minutes : m_model->reminderMinutes()) {
        auto* row = new QWidget(m_rows);
        row->setObjectName(QStringLiteral("alert-row"));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* picker = new QComboBox(row);
        picker->setObjectName(QStringLiteral("alert-picker"));
        picker->setAccessibleName(tr("Alert"));
        for (qint64 choice : rowChoices(minutes)) picker->addItem(ReminderPreferences::label(choice), choice);
        // The cast gives the search the same type as the stored item data, which rowChoices
        // supplies as qint64.
        picker->setCurrentIndex(picker->findData(qint64(minutes)));
        // Queued: the change rebuilds the rows, this picker among them.
        connect(picker, &QComboBox::activated, this, [this, picker, minutes](int index) {
            // activated also fires when the user picks the entry that is already current; the
            // comparison keeps that from rewriting the list.
            const int to = picker->itemData(index).toInt();
            if (to != minutes)
                QMetaObject::invokeMethod(
                    this, [this, minutes, to] { changeAlert(minutes, to); }, Qt::QueuedConnection);
        });
        layout->addWidget(picker, 1);
        auto* remove =
            new QPushButton(editorSymbolIcon(u"minus.circle.fill", 12, theme.palette.danger), QString(), row);
        remove->setObjectName(QStringLiteral("alert-remove"));
        remove->setFlat(true);
        remove->setAccessibleName(tr("Remove alert"));
        // Queued like the picker's change, because the clicked button belongs to a row about to be
        // deleted. With the section as context, a pending call is discarded if the section is
        // destroyed first.
        connect(remove, &QPushButton::clicked, this, [this, minutes] {
            QMetaObject::invokeMethod(
                this, [this, minutes] { removeAlert(minutes); }, Qt::QueuedConnection);
        });
        layout->addWidget(remove);
        m_rowsLayout->addWidget(row);
    }
}

void EditorAlertsSection::refresh() {
    const bool useDefault = m_model->useDefaultReminder();
    {
        // Without the blocker, setChecked would emit toggled and write the value just read from
        // the model back into it.
        const QSignalBlocker blocker(m_useDefault);
        m_useDefault->setChecked(useDefault);
    }
    m_caption->setVisible(!useDefault);
    m_rows->setVisible(!useDefault);
    // Depends on the count alone, so the button can be seen while the calendar default is on and
    // hides once the list reaches kMaximumReminderCount.
    m_add->setVisible(m_model->reminderMinutes().size() < ReminderPreferences::kMaximumReminderCount);
}

}  // namespace orvu
