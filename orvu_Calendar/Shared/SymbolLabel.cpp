#include "orvu_Calendar/Shared/SymbolLabel.h"

#include <QtCore/QEvent>
#include <QtWidgets/QAbstractButton>
#include <cmath>

#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

// Tints its button's icon again when the button's palette changes.
class IconTint : public QObject {
public:
    IconTint(QAbstractButton* button, QString symbol, double pointSize, QPalette::ColorRole role)
        : QObject(button),
          m_button(button),
          m_symbol(std::move(symbol)),
          m_pointSize(pointSize),
          m_role(role) {
        button->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_button && event->type() == QEvent::PaletteChange) apply();
        return false;
    }

private:
    void apply() { m_button->setIcon(symbolIcon(m_symbol, m_pointSize, m_button->palette().color(m_role))); }

    QAbstractButton* m_button;
    QString m_symbol;
    double m_pointSize;
    QPalette::ColorRole m_role;
};

}  // namespace

SymbolLabel::SymbolLabel(QString symbol, double pointSize, QPalette::ColorRole role, QWidget* parent)
    : QLabel(parent), m_symbol(std::move(symbol)), m_pointSize(pointSize), m_role(role) {
    draw();
}

void SymbolLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) draw();
}

void SymbolLabel::draw() {
    const QIcon icon = symbolIcon(m_symbol, m_pointSize, palette().color(m_role));
    if (icon.isNull()) {
        clear();
        return;
    }
    const int side = static_cast<int>(std::ceil(m_pointSize));
    setPixmap(icon.pixmap(QSize(side, side), devicePixelRatioF()));
}

void setPaletteTintedIcon(QAbstractButton* button, const QString& symbol, double pointSize,
                          QPalette::ColorRole role) {
    if (!button) return;
    for (QObject* child : button->children())
        if (auto* earlier = dynamic_cast<IconTint*>(child)) delete earlier;
    new IconTint(button, symbol, pointSize, role);
}

}  // namespace orvu
