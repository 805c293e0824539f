#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>

#include "OrvuDateIcon/AppIconStyle.h"

namespace orvu {

// One choice of the General pane's "Icon" row: the icon of a style drawn 64
// points square over its name ("Modern", "Classic") at 11 points, padded 6
// points on every edge, in a rounded rectangle (radius 10) whose 2-point
// border, drawn inside, is the accent colour while the option is checked and
// absent otherwise. The whole padded rectangle takes clicks. Checkable; the
// pane keeps the two options in one exclusive group. Main thread only.
class AppIconOptionButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kImageSize = 64;
    static constexpr int kPadding = 6;
    static constexpr int kSpacing = 4;
    static constexpr double kCornerRadius = 10;
    static constexpr double kBorderWidth = 2;
    static constexpr double kTitleSize = 11;

    explicit AppIconOptionButton(AppIconStyle style, QWidget* parent = nullptr);

    AppIconStyle style() const { return m_style; }
    // "Modern" or "Classic".
    static QString title(AppIconStyle style);

    // The icon drawn (any size; drawn scaled to 64 points).
    void setImage(QImage image);
    const QImage& image() const { return m_image; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppIconStyle m_style;
    QImage m_image;
};

}  // namespace orvu
