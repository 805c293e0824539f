/*
 * Lays out one flat text button at the left of its own row and passes its clicks to the callback
 * given at construction. Font and colour come only from setTheme, which the constructor runs once
 * with the fallback theme so that the button is styled before a real theme arrives.
 */
#include "orvu_Calendar/Inspector/Form/InspectorDeleteFooter.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

namespace orvu {

InspectorDeleteFooter::InspectorDeleteFooter(const QString& title, std::function<void()> action,
                                             QWidget* parent)
    : InspectorSection(std::nullopt, parent) {
    m_button = new QPushButton(title, this);
    m_button->setObjectName(QStringLiteral("inspectorDeleteButton"));
    m_button->setFlat(true);
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setAccessibleName(title);
    // The callback moves into the connection and lives as long as that does; with an empty
    // function a click does nothing.
    connect(m_button, &QPushButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    layout->addStretch(1);
    addContent(row);
    // Comes after the button is made, because setTheme dereferences m_button.
    setTheme(AppTheme::fallback());
}

void InspectorDeleteFooter::setTheme(const AppTheme& theme) {
    InspectorSection::setTheme(theme);
    m_button->setFont(theme.typography.font(13, QFont::Normal));
    m_button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; border: none; padding: 0; text-align: left; "
                       "background: transparent; }")
            .arg(theme.palette.danger.name()));
}

}  // namespace orvu
