/*
 * Stacks a tinted symbol over a message and restyles both from the theme. The constructor builds
 * the column once and leaves fonts, colours and the symbol's size to setTheme, which also serves
 * later theme changes.
 */
#include "orvu_Calendar/Sidebars/Kit/WidgetEmptyState.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Shared/SidebarTints.h"

namespace orvu {

WidgetEmptyState::WidgetEmptyState(const QString& icon, const QString& message, const AppTheme& theme,
                                   QWidget* parent)
    : QWidget(parent),
      m_iconName(icon),
      m_theme(theme),
      m_icon(new QLabel(this)),
      m_message(new QLabel(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, kVerticalPadding, 0, kVerticalPadding);
    column->setSpacing(kSpacing);
    m_icon->setAlignment(Qt::AlignCenter);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setText(message);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(m_icon);
    column->addWidget(m_message);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(message);
    m_icon->setAccessibleName(QString());
    setTheme(theme);
}

void WidgetEmptyState::setTheme(const AppTheme& theme) {
    m_theme = theme;
    const double side = theme.typography.scaledBaseSize(kIconBaseSize);
    // The colour and size are fixed when the symbol is made, so each theme needs a new one;
    // m_iconName is kept for this.
    const QIcon icon = symbolIcon(m_iconName, side, SidebarTints::tertiaryText(theme));
    // Fractions are cut off: a side of 25.3 gives 25 pixels.
    const int pixels = static_cast<int>(side);
    m_icon->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(QSize(pixels, pixels)));
    // The height is held even when no symbol is found, so the message keeps its place.
    m_icon->setFixedHeight(pixels);
    m_message->setFont(theme.typography.font(kMessageSize, QFont::Normal));
    QPalette colors = m_message->palette();
    colors.setColor(QPalette::WindowText, theme.palette.textSecondary);
    m_message->setPalette(colors);
}

}  // namespace orvu
