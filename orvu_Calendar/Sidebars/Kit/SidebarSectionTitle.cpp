/*
 * Sets a label's upper-cased text and takes its font and colour from the theme, which can be
 * applied again at any time.
 */
#include "orvu_Calendar/Sidebars/Kit/SidebarSectionTitle.h"

#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/Shared/SidebarTints.h"

namespace orvu {

SidebarSectionTitle::SidebarSectionTitle(const QString& title, const AppTheme& theme, QWidget* parent)
    : QLabel(parent), m_theme(theme) {
    // Markup characters in a title show as typed.
    setTextFormat(Qt::PlainText);
    setTitle(title);
    setTheme(theme);
}

void SidebarSectionTitle::setTitle(const QString& title) {
    setText(text::uppercased(title));
}

void SidebarSectionTitle::setTheme(const AppTheme& theme) {
    m_theme = theme;
    setFont(theme.typography.font(12, QFont::Medium));
    // Starts from the label's palette so that its other colours stay.
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, SidebarTints::tertiaryText(theme));
    setPalette(colors);
}

}  // namespace orvu
