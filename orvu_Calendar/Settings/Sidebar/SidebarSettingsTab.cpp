#include "orvu_Calendar/Settings/Sidebar/SidebarSettingsTab.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "orvu_Calendar/Settings/SettingsForm.h"
#include "orvu_Calendar/Settings/SettingsScrollableHeader.h"
#include "orvu_Calendar/Settings/SettingsSection.h"
#include "orvu_Calendar/Settings/Sidebar/SidebarSettingsModel.h"
#include "orvu_Calendar/Shared/RightSidebarEnvironment.h"
#include "orvu_Calendar/Shared/SettingsRows.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Shared/SymbolLabel.h"

namespace orvu {

namespace {

QString helpText(RightSidebarWidget widget) {
    switch (widget) {
        case RightSidebarWidget::agenda:
            return SidebarSettingsTab::tr("Today's and tomorrow's events at a glance.");
        case RightSidebarWidget::tasks:
            return SidebarSettingsTab::tr("Google Tasks due today, with a box to tick.");
        case RightSidebarWidget::pomodoro:
            return SidebarSettingsTab::tr("Focus and break timer with a progress ring.");
    }
    return {};
}

const char16_t* symbolName(RightSidebarWidget widget) {
    switch (widget) {
        case RightSidebarWidget::agenda:
            return u"list.bullet.rectangle";
        case RightSidebarWidget::tasks:
            return u"checklist";
        case RightSidebarWidget::pomodoro:
            return u"timer";
    }
    return u"";
}

QToolButton* moveButton(const char16_t* symbol, const QString& title, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    setPaletteTintedIcon(button, QString::fromUtf16(symbol), 11, QPalette::WindowText);
    button->setIconSize(QSize(11, 11));
    button->setToolTip(title);
    button->setAccessibleName(title);
    return button;
}

}  // namespace

SidebarSettingsTab::SidebarSettingsTab(Environment environment, QWidget* parent)
    : QWidget(parent),
      m_env(std::move(environment)),
      m_model(new SidebarSettingsModel(m_env.defaults, this)) {
    setObjectName(QStringLiteral("sidebarSettingsTab"));
    auto* form = new SettingsForm(this);
    form->addRow(new SettingsScrollableHeader(
        tr("Sidebar"), tr("Choose which widgets the right sidebar shows and in what order."),
        QStringLiteral("sidebar.trailing"), this));

    // One group row holds the widget rows, so they can change places.
    SettingsSection* widgets = form->addSection(new SettingsLabel(
        tr("Widgets"), tr("Hidden widgets keep their place, so switching one back on puts it where it was."),
        this));
    auto* widgetRows = new QWidget(this);
    m_rowsLayout = new QVBoxLayout(widgetRows);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(4);
    for (const RightSidebarWidget widget : RightSidebarWidgets::allCases)
        m_rows.emplace(widget, makeRow(widget, widgetRows));
    widgets->addRow(widgetRows);

    SettingsSection* defaults = form->addSection();
    m_reset = new QPushButton(tr("Reset"), this);
    m_reset->setObjectName(QStringLiteral("sidebarLayoutReset"));
    connect(m_reset, &QPushButton::clicked, this, [this] { m_model->reset(); });
    defaults->addRow(
        new SettingsLabel(tr("Default layout"), tr("Restores the original widgets and order."), this),
        m_reset);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(form);

    connect(m_model, &SidebarSettingsModel::layoutChanged, this, &SidebarSettingsTab::refresh);
    refresh();
}

SidebarSettingsTab::~SidebarSettingsTab() = default;

SidebarSettingsTab::Row SidebarSettingsTab::makeRow(RightSidebarWidget widget, QWidget* parent) {
    Row made;
    made.row = new QWidget(parent);
    made.row->setObjectName(QStringLiteral("sidebarWidgetRow-") + RightSidebarWidgets::rawValue(widget));
    auto* line = new QHBoxLayout(made.row);
    line->setContentsMargins(0, 2, 0, 2);
    line->setSpacing(12);

    auto* symbol =
        new SymbolLabel(QString::fromUtf16(symbolName(widget)), 15, QPalette::PlaceholderText, made.row);
    symbol->setFixedWidth(24);
    symbol->setAlignment(Qt::AlignCenter);
    line->addWidget(symbol);

    const QString title = rightSidebarWidgetTitle(widget);
    line->addWidget(new SettingsLabel(title, helpText(widget), made.row));
    line->addStretch(1);

    auto* moves = new QHBoxLayout;
    moves->setSpacing(2);
    made.moveUp = moveButton(u"chevron.up", tr("Move up"), made.row);
    made.moveDown = moveButton(u"chevron.down", tr("Move down"), made.row);
    moves->addWidget(made.moveUp);
    moves->addWidget(made.moveDown);
    line->addLayout(moves);

    made.visibleSwitch = new QCheckBox(made.row);
    made.visibleSwitch->setAccessibleName(title);
    line->addWidget(made.visibleSwitch);

    connect(made.moveUp, &QToolButton::clicked, this, [this, widget] { m_model->moveUp(widget); });
    connect(made.moveDown, &QToolButton::clicked, this, [this, widget] { m_model->moveDown(widget); });
    connect(made.visibleSwitch, &QCheckBox::toggled, this,
            [this, widget](bool on) { m_model->setVisible(widget, on); });
    return made;
}

std::vector<RightSidebarWidget> SidebarSettingsTab::rowOrder() const {
    std::vector<std::pair<int, RightSidebarWidget>> placed;
    for (const auto& [widget, row] : m_rows) placed.emplace_back(m_rowsLayout->indexOf(row.row), widget);
    std::sort(placed.begin(), placed.end());
    std::vector<RightSidebarWidget> order;
    for (const auto& entry : placed) order.push_back(entry.second);
    return order;
}

void SidebarSettingsTab::refresh() {
    const RightSidebarLayout layout = m_model->layout();
    for (const auto& [widget, row] : m_rows) m_rowsLayout->removeWidget(row.row);
    for (const auto& entry : layout.entries()) {
        const Row& row = m_rows.at(entry.widget());
        m_rowsLayout->addWidget(row.row);
        const QSignalBlocker quiet(row.visibleSwitch);
        row.visibleSwitch->setChecked(entry.isVisible());
        row.moveUp->setEnabled(layout.canMoveUp(entry.widget()));
        row.moveDown->setEnabled(layout.canMoveDown(entry.widget()));
    }
    m_reset->setEnabled(m_model->canReset());
}

}  // namespace orvu
