#pragma once

#include <QtWidgets/QLabel>

#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// A section title of a compact list: the text upper-cased in the current
// locale, size 12 medium, in the tertiary text colour, as plain text. Main
// thread only.
class SidebarSectionTitle : public QLabel {
    Q_OBJECT
public:
    SidebarSectionTitle(const QString& title, const AppTheme& theme, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setTheme(const AppTheme& theme);

private:
    AppTheme m_theme;
};

}  // namespace orvu
