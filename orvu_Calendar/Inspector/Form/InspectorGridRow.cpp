/*
 * Builds one inspector row as a horizontal layout: a label block first, then either the control
 * behind a stretch or just a stretch. The constructor creates every child and finishes by applying
 * the fallback theme; later setTheme calls only restyle the label. Both size hints start from what
 * the layout reports and raise the height to the shared minimum, so a tall control still decides
 * the row's height.
 */
#include "orvu_Calendar/Inspector/Form/InspectorGridRow.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "orvu_Calendar/Shared/SettingsRows.h"

namespace orvu {

InspectorGridRow::InspectorGridRow(const QString& label, QWidget* control, Qt::Alignment alignment,
                                   std::optional<QString> help, std::optional<int> labelWidth,
                                   QWidget* parent)
    : QWidget(parent), m_control(control) {
    // Only the vertical bits of the argument count. Qt::AlignRight alone masks to zero and becomes
    // AlignVCenter, while AlignTop | AlignRight becomes AlignTop.
    const Qt::Alignment vertical =
        alignment & Qt::AlignVertical_Mask ? alignment & Qt::AlignVertical_Mask : Qt::AlignVCenter;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    m_labelBlock = new QWidget(this);
    auto* labelRow = new QHBoxLayout(m_labelBlock);
    labelRow->setContentsMargins(0, vertical == Qt::AlignTop ? kTopAlignmentInset : 0, 0, 0);
    labelRow->setSpacing(4);
    m_label = new QLabel(label, m_labelBlock);
    m_label->setObjectName(QStringLiteral("inspectorRowLabel"));
    labelRow->addWidget(m_label, 0, Qt::AlignVCenter);
    if (help) {
        m_help = new SettingsHelpIcon(*help, m_labelBlock);
        labelRow->addWidget(m_help, 0, Qt::AlignVCenter);
    }
    labelRow->addStretch(1);
    // A label longer than the column (a longer word in another language)
    // widens its own row rather than being cut.
    if (labelWidth) m_labelBlock->setMinimumWidth(*labelWidth);
    // Fixed takes the size hint as the width but still respects the minimum set above: with 84, a
    // 60-wide block gets 84 and a 110-wide one gets 110.
    m_labelBlock->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(m_labelBlock, 0, vertical);

    if (m_control) {
        m_control->setParent(this);
        auto* holder = new QHBoxLayout;
        holder->setContentsMargins(0, 0, 0, 0);
        // The stretch takes the spare width, which pushes the control to the trailing edge at its
        // own size.
        holder->addStretch(1);
        holder->addWidget(m_control, 0, vertical);
        row->addLayout(holder, 1);
    } else {
        row->addStretch(1);
    }
    // Must come after m_label exists, because setTheme dereferences it.
    setTheme(AppTheme::fallback());
}

QSize InspectorGridRow::minimumSizeHint() const {
    QSize size = QWidget::minimumSizeHint();
    size.setHeight(std::max(size.height(), kMinimumHeight));
    return size;
}

QSize InspectorGridRow::sizeHint() const {
    QSize size = QWidget::sizeHint();
    size.setHeight(std::max(size.height(), kMinimumHeight));
    return size;
}

void InspectorGridRow::setTheme(const AppTheme& theme) {
    m_label->setFont(theme.typography.font(12, QFont::Normal));
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, theme.palette.textSecondary);
    m_label->setPalette(palette);
}

}  // namespace orvu
