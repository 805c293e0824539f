/*
 * Paints the panel's background in layers: an opaque base, the translucent tint over it, then the
 * border, in the scheme found at painting time.
 */
#include "orvu_Calendar/MenuBar/Panel/MenuBarBackdropView.h"

#include <QtGui/QPainter>

#include "orvu_Calendar/MenuBar/Panel/MenuBarDrawing.h"

namespace orvu {

MenuBarBackdropView::MenuBarBackdropView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(QString());
}

void MenuBarBackdropView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ColorScheme scheme = menuScheme(this);
    painter.fillRect(rect(), MenuBarColors::backdropBase(scheme));
    painter.fillRect(rect(), MenuBarColors::backdropTint(scheme));
    painter.setPen(QPen(menuInk(scheme == ColorScheme::dark ? 0.18 : 0.14, scheme), 1));
    // A pen straddles its path, so the half-pixel inset keeps the 1 px line inside the widget.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace orvu
