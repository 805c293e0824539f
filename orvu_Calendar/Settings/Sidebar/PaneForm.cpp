#include "orvu_Calendar/Settings/Sidebar/PaneForm.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

PaneForm::PaneForm(QWidget* parent) : QScrollArea(parent), m_document(new QWidget(this)) {
    setObjectName(QStringLiteral("settingsPaneForm"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_document->setObjectName(QStringLiteral("settingsPaneDocument"));
    m_sections = new QVBoxLayout(m_document);
    m_sections->setContentsMargins(10, 12, 10, 24);
    m_sections->setSpacing(6);
    setWidget(m_document);
}

void PaneForm::addHeader(const QString& title, const QString& description, const QString& symbol) {
    auto* header = new QWidget(m_document);
    header->setObjectName(QStringLiteral("settingsPaneHeader"));
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(12, 12, 12, 12);
    line->setSpacing(11);
    auto* icon = new QLabel(header);
    icon->setFixedSize(32, 32);
    icon->setAlignment(Qt::AlignCenter);
    const QColor tint = symbol == QLatin1String("sidebar.trailing") ? QColor(0xFF, 0x95, 0x00)
                                                                    : palette().color(QPalette::Highlight);
    icon->setPixmap(symbolIcon(symbol, 23, tint).pixmap(23, 23));
    line->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleLabel = new QLabel(title, header);
    QFont titleFont = titleLabel->font();
    titleFont.setPointSizeF(17);
    titleFont.setWeight(QFont::DemiBold);
    titleLabel->setFont(titleFont);
    auto* descriptionLabel = new QLabel(description, header);
    QFont small = descriptionLabel->font();
    small.setPointSizeF(11);
    descriptionLabel->setFont(small);
    descriptionLabel->setWordWrap(true);
    descriptionLabel->setMaximumHeight(QFontMetrics(small).lineSpacing() * 2);
    descriptionLabel->setForegroundRole(QPalette::PlaceholderText);
    texts->addWidget(titleLabel);
    texts->addWidget(descriptionLabel);
    line->addLayout(texts, 1);
    m_sections->addWidget(header);
}

QVBoxLayout* PaneForm::addSection(QWidget* header) {
    if (header) {
        header->setParent(m_document);
        header->setContentsMargins(10, 10, 10, 0);
        m_sections->addWidget(header);
    }
    auto* group = new QFrame(m_document);
    group->setObjectName(QStringLiteral("settingsPaneGroup"));
    group->setFrameShape(QFrame::StyledPanel);
    auto* rows = new QVBoxLayout(group);
    rows->setContentsMargins(10, 6, 10, 6);
    rows->setSpacing(4);
    m_sections->addWidget(group);
    return rows;
}

void PaneForm::finish() {
    m_sections->addStretch(1);
}

}  // namespace orvu
