#pragma once

#include <QtWidgets/QWidget>

#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// The card an in-window dialog sits on: the theme's elevated surface in a
// rectangle with 16-point rounded corners, outlined inside its edge by a
// half-point line of the primary text colour at 10 %. Content is laid out
// by the subclass or the owner. Main thread only.
class OverlayCard : public QWidget {
    Q_OBJECT
public:
    static constexpr double kCornerRadius = 16;

    explicit OverlayCard(QWidget* parent = nullptr);

    void setTheme(const AppTheme& theme);
    const AppTheme& theme() const { return m_theme; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppTheme m_theme = AppTheme::fallback();
};

}  // namespace orvu
