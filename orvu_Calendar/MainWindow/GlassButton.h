#pragma once

#include <QtWidgets/QAbstractButton>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Shared/GlassSurface.h"

namespace orvu {

// A plain button drawn on a glass surface: a circle around an icon of a
// fixed square size, or a capsule around text padded by fixed insets. The
// whole widget takes clicks, not only the glyph. Main thread only.
class GlassButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Shape { circle, capsule };

    // A circle `side` points across, showing the button's icon.
    static GlassButton* circle(double side, GlassSurface surface, QWidget* parent = nullptr);
    // A capsule around the button's text, padded by `horizontal` and `vertical`.
    static GlassButton* capsule(double horizontal, double vertical, GlassSurface surface,
                                QWidget* parent = nullptr);

    Shape shape() const { return m_shape; }
    const GlassSurface& surface() const { return m_surface; }
    void setTheme(const AppTheme& theme);
    const AppTheme& theme() const { return m_theme; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GlassButton(Shape shape, GlassSurface surface, QWidget* parent);

    Shape m_shape;
    GlassSurface m_surface;
    double m_side = 28;
    double m_horizontalPadding = 16;
    double m_verticalPadding = 6;
    AppTheme m_theme = AppTheme::fallback();
};

}  // namespace orvu
