/*
 * Stacks a section from a thin rule, an optional header row and a column of content rows. Whether
 * a title was given is decided once, in the constructor: without one, m_header and m_titleLabel
 * stay null, and the methods that use them check for that. Rows go into their own nested layout,
 * so they stay below the header in the order they are added.
 */
#include "orvu_Calendar/Inspector/Form/InspectorSection.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace orvu {

namespace {
constexpr int kInsetAboveRule = 10;
constexpr int kInsetAboveContent = 10;
constexpr int kRowSpacing = 4;
constexpr int kHeaderSpacing = 6;
constexpr int kHeaderMinimumHeight = 22;
}  // namespace

InspectorSection::InspectorSection(std::optional<QString> title, QWidget* parent)
    : QWidget(parent), m_title(std::move(title)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, kInsetAboveRule, 0, 0);
    column->setSpacing(0);

    m_rule = new QFrame(this);
    m_rule->setObjectName(QStringLiteral("inspectorSectionRule"));
    m_rule->setFrameShape(QFrame::HLine);
    m_rule->setFixedHeight(1);
    column->addWidget(m_rule);
    // With the margin above and the 1-pixel rule, the body starts 10 + 1 + 10 = 21 pixels below
    // the section's top.
    column->addSpacing(kInsetAboveContent);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(kRowSpacing);
    column->addLayout(body);

    // An empty string still counts as a title and creates the header row; only std::nullopt leaves
    // it out.
    if (m_title) {
        auto* headerRow = new QWidget(this);
        headerRow->setMinimumHeight(kHeaderMinimumHeight);
        m_header = new QHBoxLayout(headerRow);
        m_header->setContentsMargins(0, 0, 0, 0);
        m_header->setSpacing(kHeaderSpacing);
        m_titleLabel = new QLabel(*m_title, headerRow);
        m_titleLabel->setObjectName(QStringLiteral("inspectorSectionTitle"));
        m_titleLabel->setAccessibleName(*m_title);
        m_titleLabel->setAccessibleDescription(tr("Heading"));
        m_header->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
        m_header->addStretch(1);
        body->addWidget(headerRow);
    }
    m_content = new QVBoxLayout;
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(kRowSpacing);
    body->addLayout(m_content);
    setTheme(AppTheme::fallback());
}

// Without a title there is no header to hold the accessory, so the call returns early and the
// widget keeps its present parent.
void InspectorSection::setAccessory(QWidget* accessory) {
    if (!m_header || !accessory) return;
    // After the title and before the closing stretch, so it sits right by it.
    accessory->setParent(m_header->parentWidget());
    // Index 0 is the title and the stretch comes last. A second accessory also goes in at index 1,
    // which places it before the first one.
    m_header->insertWidget(1, accessory, 0, Qt::AlignVCenter);
}

// The layout reparents the row to the widget it manages, so the section then owns it.
void InspectorSection::addContent(QWidget* row) {
    m_content->addWidget(row);
}

// Restyles only the rule and the title. Content rows and accessories are not reached from here and
// need the theme passed to them separately.
void InspectorSection::setTheme(const AppTheme& theme) {
    // HexArgb keeps the border colour's alpha in the style sheet; the default name() format would
    // drop it and draw a translucent border opaque.
    m_rule->setStyleSheet(
        QStringLiteral("background: %1; border: none;").arg(theme.palette.border.name(QColor::HexArgb)));
    if (m_titleLabel) {
        m_titleLabel->setFont(theme.typography.font(13, QFont::Bold));
        QPalette palette = m_titleLabel->palette();
        palette.setColor(QPalette::WindowText, theme.palette.textPrimary);
        m_titleLabel->setPalette(palette);
    }
}

}  // namespace orvu
