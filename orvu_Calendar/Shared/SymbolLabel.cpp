/*
 * Keeps symbol icons in step with the palette of the widget that shows them. SymbolLabel redraws
 * itself from changeEvent. Buttons and actions instead get a helper object as a child, which sets
 * the icon once when made and then watches for palette changes through an event filter. All three
 * take their icons from the palette overload of symbolIcon.
 */
#include "orvu_Calendar/Shared/SymbolLabel.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QAction>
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
        // The event is only observed; returning true would keep the palette change from the button
        // itself.
        return false;
    }

private:
    void apply() { m_button->setIcon(symbolIcon(m_symbol, m_pointSize, m_button->palette(), m_role)); }

    // A plain pointer is enough, because the button is this object's parent and deletes it.
    QAbstractButton* m_button;
    QString m_symbol;
    double m_pointSize;
    QPalette::ColorRole m_role;
};

// Tints an action's icon again when the palette of the widget it shows on changes.
class ActionIconTint : public QObject {
public:
    // Two lifetimes meet here: the action owns this object, while the palette comes from a widget
    // that may be destroyed earlier.
    ActionIconTint(QAction* action, QWidget* source, QString symbol, double pointSize,
                   QPalette::ColorRole role)
        : QObject(action),
          m_action(action),
          m_source(source),
          m_symbol(std::move(symbol)),
          m_pointSize(pointSize),
          m_role(role) {
        source->installEventFilter(this);
        apply();
    }
    ~ActionIconTint() override {
        // When the action goes first, the source stops sending its events here; when the source
        // went first, the QPointer is null.
        if (m_source) m_source->removeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_source && event->type() == QEvent::PaletteChange) apply();
        return false;
    }

private:
    void apply() {
        if (m_source) m_action->setIcon(symbolIcon(m_symbol, m_pointSize, m_source->palette(), m_role));
    }

    QAction* m_action;
    // Becomes null when the widget is destroyed; the action then keeps the last icon it was given.
    QPointer<QWidget> m_source;
    QString m_symbol;
    double m_pointSize;
    QPalette::ColorRole m_role;
};

}  // namespace

SymbolLabel::SymbolLabel(QString symbol, double pointSize, QPalette::ColorRole role, QWidget* parent)
    : QLabel(parent), m_symbol(std::move(symbol)), m_pointSize(pointSize), m_role(role) {
    draw();
}

// QLabel handles the change first, then the pixmap, which does not follow the palette by itself,
// is made again.
void SymbolLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) draw();
}

void SymbolLabel::draw() {
    const QIcon icon = symbolIcon(m_symbol, m_pointSize, palette(), m_role);
    // An unknown symbol empties the label, so no earlier pixmap stays behind.
    if (icon.isNull()) {
        clear();
        return;
    }
    // Rounded up to whole units, so a symbol of 10.5 points gets a side of 11; the device pixel
    // ratio is passed along to keep it sharp.
    const int side = static_cast<int>(std::ceil(m_pointSize));
    setPixmap(icon.pixmap(QSize(side, side), devicePixelRatioF()));
}

void setPaletteTintedIcon(QAbstractButton* button, const QString& symbol, double pointSize,
                          QPalette::ColorRole role) {
    if (!button) return;
    for (QObject* child : button->children())
        if (auto* earlier = dynamic_cast<IconTint*>(child)) delete earlier;
    // The button owns the new object through the parent given in its constructor, so nothing has
    // to be kept here.
    new IconTint(button, symbol, pointSize, role);
}

void setPaletteTintedIcon(QAction* action, QWidget* source, const QString& symbol, double pointSize,
                          QPalette::ColorRole role) {
    if (!action || !source) return;
    for (QObject* child : action->children())
        if (auto* earlier = dynamic_cast<ActionIconTint*>(child)) delete earlier;
    new ActionIconTint(action, source, symbol, pointSize, role);
}

}  // namespace orvu
