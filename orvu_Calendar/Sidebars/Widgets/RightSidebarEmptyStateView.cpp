/*
 * Builds a centred column of icon, message and link button, and restyles all three when the theme
 * changes. The constructor creates the children and ends by applying the fallback theme, so the
 * view is fully styled before its owner supplies one. Later setTheme() calls touch fonts, colours
 * and the icon but leave the texts and the layout alone. A click goes to the callback given at
 * construction.
 */
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarEmptyStateView.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Shared/SidebarTints.h"

namespace orvu {

RightSidebarEmptyStateView::RightSidebarEmptyStateView(std::function<void()> openSettings, QWidget* parent)
    : QWidget(parent),
      m_openSettings(std::move(openSettings)),
      m_icon(new QLabel(this)),
      m_message(new QLabel(QCoreApplication::translate("RightSidebar", "No widgets enabled"), this)),
      m_customize(
          new QPushButton(QCoreApplication::translate("RightSidebar", "Customize in Settings\u2026"), this)) {
    setObjectName(QStringLiteral("widgetStackEmptyState"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    column->setSpacing(kSpacing);
    // This stretch and the equal one after the button share the spare height, which centres the
    // group vertically.
    column->addStretch(1);
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->setAccessibleName(QString());
    m_message->setTextFormat(Qt::PlainText);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_customize->setFlat(true);
    m_customize->setCursor(Qt::PointingHandCursor);
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    column->addWidget(m_message, 0, Qt::AlignHCenter);
    column->addWidget(m_customize, 0, Qt::AlignHCenter);
    column->addStretch(1);
    connect(m_customize, &QPushButton::clicked, this, [this] {
        // An empty callback is allowed; the button then does nothing.
        if (m_openSettings) m_openSettings();
    });
    setTheme(m_theme);
}

void RightSidebarEmptyStateView::setTheme(const AppTheme& theme) {
    m_theme = theme;
    const double side = theme.typography.scaledBaseSize(kIconBaseSize);
    // The fraction is dropped: a scaled side of 26.4 gives a 26 pixel square.
    const int pixels = static_cast<int>(side);
    const QIcon icon = symbolIcon(u"sidebar.trailing", side, SidebarTints::tertiaryText(theme));
    // Without an icon the label gets an empty pixmap but still its fixed size, so the text below
    // keeps its place.
    m_icon->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(QSize(pixels, pixels)));
    m_icon->setFixedSize(pixels, pixels);
    m_message->setFont(theme.typography.font(12, QFont::Medium));
    // Starting from the label's own palette changes the text colour and leaves its other roles as
    // they were.
    QPalette text = m_message->palette();
    text.setColor(QPalette::WindowText, theme.palette.textSecondary);
    m_message->setPalette(text);
    m_customize->setFont(theme.typography.font(12, QFont::Normal));
    // A link: no frame, the theme's accent.
    m_customize->setStyleSheet(
        QStringLiteral("QPushButton { border: none; background: transparent; color: %1; }")
            .arg(theme.palette.accent.name()));
}

}  // namespace orvu
