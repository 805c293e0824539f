#include "orvu_Calendar/MenuBar/Panel/MenuBarHeaderView.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include "orvu_Calendar/MenuBar/Panel/MenuBarAccessible.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarDrawing.h"

namespace orvu {

MenuBarHeaderView::MenuBarHeaderView(const QString& title, QWidget* parent)
    : QWidget(parent), m_title(title) {
    installMenuBarAccessibility();
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(m_title);
}

bool MenuBarHeaderView::setTitle(const QString& title) {
    if (title == m_title) return false;
    m_title = title;
    setAccessibleName(m_title);
    update();
    return true;
}

void MenuBarHeaderView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFont font = menuFont(12, QFont::Bold);
    const QFontMetricsF metrics(font);
    const QRectF text(16, 0, std::max(0.0, width() - 32.0), height() - 3.0);
    painter.setFont(font);
    painter.setPen(menuInk(0.6, menuScheme(this)));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignBottom,
                     metrics.elidedText(m_title, Qt::ElideRight, text.width()));
}

}  // namespace orvu
