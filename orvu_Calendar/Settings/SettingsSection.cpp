#include "orvu_Calendar/Settings/SettingsSection.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "OrvuUI/Typography/AppTypography.h"

namespace orvu {

namespace {

constexpr double kHeaderFontSize = 13;
constexpr int kHeaderInset = 10;

// The rounded surface behind the rows, with a rule between each two rows.
class RowGroup : public QWidget {
public:
    explicit RowGroup(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(bounds, SettingsSection::kCornerRadius, SettingsSection::kCornerRadius);
        QColor rule = palette().color(QPalette::WindowText);
        rule.setAlphaF(0.1);
        painter.fillPath(path, palette().color(QPalette::Base));
        painter.setPen(QPen(rule, 1));
        painter.drawPath(path);
        const QObjectList& children = this->children();
        bool first = true;
        for (QObject* child : children) {
            auto* row = qobject_cast<QWidget*>(child);
            if (!row || row->isHidden()) continue;
            if (!first) {
                const double y = row->geometry().top() + 0.5;
                painter.drawLine(QPointF(SettingsSection::kRowMargins.left(), y), QPointF(width() - 1, y));
            }
            first = false;
        }
    }
};

}  // namespace

SettingsSection::SettingsSection(const QString& title, QWidget* parent) : QWidget(parent) {
    QLabel* header = nullptr;
    if (!title.isEmpty()) {
        header = new QLabel(title);
        header->setFont(AppTypography::standard().font(kHeaderFontSize, QFont::DemiBold));
        header->setObjectName(QStringLiteral("settingsSectionHeader"));
    }
    build(header);
}

SettingsSection::SettingsSection(QWidget* header, QWidget* parent) : QWidget(parent) {
    build(header);
}

void SettingsSection::build(QWidget* header) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_header = header;
    if (header) {
        auto* inset = new QHBoxLayout;
        inset->setContentsMargins(kHeaderInset, 0, kHeaderInset, 0);
        inset->addWidget(header);
        column->addLayout(inset);
    }
    m_group = new RowGroup(this);
    m_rows = new QVBoxLayout(m_group);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    column->addWidget(m_group);
    m_group->hide();
}

void SettingsSection::addRow(QWidget* row) {
    auto* holder = new QWidget(m_group);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(kRowMargins);
    layout->addWidget(row);
    holder->setMinimumHeight(kRowHeight);
    m_rows->addWidget(holder);
    m_group->show();
}

void SettingsSection::addRow(const QString& label, QWidget* control) {
    auto* title = new QLabel(label);
    title->setBuddy(control);
    addRow(title, control);
}

void SettingsSection::addRow(QWidget* label, QWidget* control) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label, 1);
    layout->addWidget(control, 0, Qt::AlignRight | Qt::AlignVCenter);
    addRow(row);
}

int SettingsSection::rowCount() const {
    return m_rows->count();
}

void SettingsSection::setRowVisible(QWidget* widget, bool visible) {
    // Each row sits in a holder made by addRow, a direct child of the group.
    QWidget* holder = widget;
    while (holder && holder->parentWidget() != m_group) holder = holder->parentWidget();
    if (holder) holder->setVisible(visible);
}

}  // namespace orvu
