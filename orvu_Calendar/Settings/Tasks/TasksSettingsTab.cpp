#include "orvu_Calendar/Settings/Tasks/TasksSettingsTab.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Preferences/TaskListColors.h"
#include "OrvuCore/Store/ColorHex.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Settings/SettingsForm.h"
#include "orvu_Calendar/Settings/SettingsRowParts.h"
#include "orvu_Calendar/Settings/SettingsScrollableHeader.h"
#include "orvu_Calendar/Settings/SettingsSection.h"
#include "orvu_Calendar/Shared/NewCalendarSheet.h"
#include "orvu_Calendar/Shared/SegmentedControl.h"
#include "orvu_Calendar/Shared/SettingsRows.h"
#include "orvu_Calendar/Sidebars/Calendars/SidebarMenuEntry.h"

namespace orvu {

namespace {

using Visibility = TaskDisplayPreferences::CompletedVisibility;
constexpr Visibility kVisibilities[] = {Visibility::hidden, Visibility::recentlyCompleted,
                                        Visibility::always};

QLabel* secondaryText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

}  // namespace

TasksSettingsTab::TasksSettingsTab(Environment environment, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tasksSettingsTab"));
    const std::shared_ptr<UserDefaults> defaults = environment.defaults;
    m_model = new TasksSettingsModel(std::move(environment), this);

    auto* form = new SettingsForm(this);
    form->addRow(
        new SettingsScrollableHeader(tr("Tasks"),
                                     tr("Choose which Google Tasks lists Orvu shows, where they appear, "
                                        "and what happens to finished and overdue work."),
                                     QStringLiteral("checklist"), this));

    SettingsSection* rows = form->addSection(tr("Task Defaults"));
    // Controls are made inside the pane, so they draw in its colours from the start.
    QWidget* group = this;

    // The list new tasks go to: a picker over the lists that show their tasks.
    auto* listCell = new QWidget(group);
    auto* listLine = new QHBoxLayout(listCell);
    listLine->setContentsMargins(0, 0, 0, 0);
    m_defaultList = new QComboBox(listCell);
    m_defaultList->setAccessibleName(tr("New tasks added to"));
    m_noDefaultList = secondaryText(tr("No task lists synced yet"), listCell);
    listLine->addWidget(m_defaultList);
    listLine->addWidget(m_noDefaultList);
    connect(m_defaultList, &QComboBox::activated, this,
            [this](int index) { m_model->setDefaultListID(m_defaultList->itemData(index).toString()); });
    rows->addRow(tr("New tasks added to"), listCell);

    m_color = new QComboBox(this);
    m_color->setAccessibleName(tr("Task color"));
    for (const auto& color : GoogleCalendarPaletteColor::allCases()) {
        const QString shown = TaskListColors::calendarPaletteHex(color.hex, *defaults);
        m_color->addItem(sidebarSwatchIcon(colorFromHex(shown).value_or(standardBlue())), color.title(),
                         color.hex);
    }
    connect(m_color, &QComboBox::activated, this,
            [this](int index) { m_model->setDefaultColorHex(m_color->itemData(index).toString()); });
    rows->addRow(tr("Task color"), m_color);

    m_blockLength = new QComboBox(this);
    m_blockLength->setAccessibleName(tr("Block length when dropped on the grid"));
    m_blockLength->addItem(tr("15 minutes"), 15);
    m_blockLength->addItem(tr("30 minutes"), 30);
    m_blockLength->addItem(tr("45 minutes"), 45);
    m_blockLength->addItem(tr("60 minutes"), 60);
    connect(m_blockLength, &QComboBox::activated, this,
            [this](int index) { m_model->setBlockMinutes(m_blockLength->itemData(index).toLongLong()); });
    rows->addRow(tr("Block length when dropped on the grid"), m_blockLength);

    auto* segments = new SegmentedControl({tr("Hide"), tr("Keep for a week"), tr("Always show")}, group);
    segments->setAccessibleName(tr("Completed tasks"));
    for (int i = 0; i < 3; ++i) m_completed[static_cast<size_t>(i)] = segments->segment(i);
    connect(segments, &SegmentedControl::segmentClicked, this,
            [this](int i) { m_model->setCompletedVisibility(kVisibilities[i]); });
    rows->addRow(tr("Completed tasks"), segments);

    m_showsInCalendar = settingsSwitch(tr("Show tasks on the calendar"), group);
    m_showsUndated = settingsSwitch(tr("Show tasks with no date"), group);
    m_rollsOver = settingsSwitch(tr("Move overdue tasks to today"), group);
    connect(m_showsInCalendar, &QCheckBox::toggled, this,
            [this](bool on) { m_model->setShowsInCalendar(on); });
    connect(m_showsUndated, &QCheckBox::toggled, this, [this](bool on) { m_model->setShowsUndated(on); });
    connect(m_rollsOver, &QCheckBox::toggled, this, [this](bool on) { m_model->setRollsOverOverdue(on); });
    for (QCheckBox* toggle : {m_showsInCalendar, m_showsUndated, m_rollsOver})
        rows->addRow(toggle->accessibleName(), toggle);

    // One group row holds the account headers and list rows, rebuilt on each load.
    SettingsSection* lists = form->addSection(
        new SettingsLabel(tr("Task Lists"), tr("Only lists that are on show their tasks in Orvu."), this));
    auto* listHolder = new QWidget(this);
    m_listRows = new QVBoxLayout(listHolder);
    m_listRows->setContentsMargins(0, 0, 0, 0);
    m_readNoticeRow = settingsWarningRow(&m_readNotice, listHolder);
    m_readNotice->setObjectName(QStringLiteral("storeReadNotice"));
    m_readNotice->setText(TasksSettingsModel::readFailedText());
    m_listRows->addWidget(m_readNoticeRow);
    lists->addRow(listHolder);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(form);

    connect(m_model, &TasksSettingsModel::preferencesChanged, this, &TasksSettingsTab::refreshPreferences);
    connect(m_model, &TasksSettingsModel::listsChanged, this, &TasksSettingsTab::rebuildLists);
    rebuildLists();
    refreshPreferences();
}

void TasksSettingsTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_model->setActive(true);
}

void TasksSettingsTab::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_model->setActive(false);
}

TasksSettingsTab::~TasksSettingsTab() = default;

QAbstractButton* TasksSettingsTab::completedSegment(Visibility visibility) const {
    for (size_t i = 0; i < 3; ++i)
        if (kVisibilities[i] == visibility) return m_completed[i];
    return nullptr;
}

QCheckBox* TasksSettingsTab::listSwitch(const QString& listID) const {
    const auto found = m_listSwitches.find(listID);
    return found == m_listSwitches.end() ? nullptr : found->second;
}

QStringList TasksSettingsTab::listSectionLines() const {
    QStringList lines;
    if (!m_listContent) return lines;
    const QLayout* content = m_listContent->layout();
    for (int i = 0; i < content->count(); ++i) {
        QWidget* item = content->itemAt(i)->widget();
        if (auto* label = qobject_cast<QLabel*>(item))
            lines.append(label->text());
        else if (auto* title = item ? item->findChild<QLabel*>() : nullptr)
            lines.append(QStringLiteral("- ") + title->text());
    }
    return lines;
}

void TasksSettingsTab::refreshPreferences() {
    const auto setSwitch = [](QCheckBox* toggle, bool on) {
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(on);
    };
    setSwitch(m_showsInCalendar, m_model->showsInCalendar());
    setSwitch(m_showsUndated, m_model->showsUndated());
    setSwitch(m_rollsOver, m_model->rollsOverOverdue());
    completedSegment(m_model->completedVisibility())->setChecked(true);
    // A stored value that matches no option shows no selection.
    m_color->setCurrentIndex(m_color->findData(m_model->defaultColorHex()));
    m_blockLength->setCurrentIndex(m_blockLength->findData(m_model->blockMinutes()));
    m_defaultList->setCurrentIndex(m_defaultList->findData(m_model->defaultListID()));
}

void TasksSettingsTab::rebuildLists() {
    // Rebuilt while one of its switches may still be delivering its click.
    if (m_listContent) {
        m_listContent->hide();
        m_listContent->deleteLater();
    }
    m_listSwitches.clear();
    m_listContent = new QWidget(m_listRows->parentWidget());
    m_listContent->setObjectName(QStringLiteral("taskListRows"));
    auto* content = new QVBoxLayout(m_listContent);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(4);
    m_listRows->addWidget(m_listContent);

    // Lists that could not be read are no lists without any.
    const bool failed = m_model->readFailed();
    m_readNoticeRow->setVisible(failed);
    const auto groups = m_model->accountGroups();
    if (groups.empty() && !failed)
        content->addWidget(secondaryText(tr("No task lists synced yet"), m_listContent));
    for (const auto& group : groups) {
        auto* header = secondaryText(group.displayName.toUpper(), m_listContent);
        QFont small = header->font();
        small.setPointSizeF(10);
        small.setWeight(QFont::DemiBold);
        header->setFont(small);
        header->setObjectName(QStringLiteral("taskListAccountHeader"));
        content->addWidget(header);
        for (const auto& list : group.lists) {
            auto* toggle = settingsSwitch(list->title(), nullptr);
            toggle->setChecked(list->showsTasks());
            auto* title = new QLabel(list->title());
            title->setTextFormat(Qt::PlainText);
            content->addWidget(settingsLabelledRow(title, toggle, m_listContent, 2));
            m_listSwitches[list->id()] = toggle;
            connect(toggle, &QCheckBox::toggled, this,
                    [this, list](bool on) { m_model->setShowsTasks(on, list); });
        }
    }

    // Shown once filled: rows added to a shown widget would stay hidden.
    m_listContent->show();

    const QSignalBlocker quiet(m_defaultList);
    m_defaultList->clear();
    for (const auto& list : m_model->visibleTaskLists())
        m_defaultList->addItem(list->title(), list->googleID());
    const bool hasLists = m_defaultList->count() > 0;
    m_defaultList->setVisible(hasLists);
    m_noDefaultList->setVisible(!hasLists && !failed);
    m_defaultList->setCurrentIndex(m_defaultList->findData(m_model->defaultListID()));
}

}  // namespace orvu
