#include "orvu_Calendar/Shared/PopupColours.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {

namespace {

constexpr const char* kFilterName = "orvuPopupColours";

// The nearest window at or above `widget` that is no popup of Qt's.
QWidget* nearestOpener(const QWidget* widget) {
    for (const QWidget* at = widget; at;) {
        QWidget* window = at->window();
        if (!PopupColours::isQtPopup(window)) return window;
        at = window->parentWidget();
    }
    return nullptr;
}

}  // namespace

PopupColours::PopupColours(QObject* parent) : QObject(parent) {
    setObjectName(QString::fromLatin1(kFilterName));
}

void PopupColours::follow() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!qobject_cast<QApplication*>(application)) return;
    if (application->findChild<PopupColours*>(QString::fromLatin1(kFilterName), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new PopupColours(application));
}

bool PopupColours::isQtPopup(const QWidget* widget) {
    if (!widget || !widget->isWindow()) return false;
    if (qobject_cast<const QMenu*>(widget) || widget->inherits("QTipLabel")) return true;
    if (widget->windowType() != Qt::Popup) return false;
    // A drop-down's list, a completer's list.
    return widget->inherits("QComboBoxPrivateContainer") || qobject_cast<const QAbstractItemView*>(widget);
}

QWidget* PopupColours::openerOf(const QWidget* popup) {
    if (!popup) return nullptr;
    if (QWidget* opener = nearestOpener(popup->parentWidget())) return opener;
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() != popup)
        if (QWidget* opener = nearestOpener(focus)) return opener;
    QWidget* active = QApplication::activeWindow();
    return active && active != popup && !isQtPopup(active) ? active : nullptr;
}

void PopupColours::colour(QWidget* popup, const QWidget* opener) {
    // A window that chose no colours of its own leaves its popups to the desktop's.
    if (!opener || !opener->testAttribute(Qt::WA_SetPalette)) return;
    // Every role set on the popup and in it: a drop-down's list takes what
    // is not set from the desktop's menu colours, whatever it inherits.
    if (popup->testAttribute(Qt::WA_SetPalette) && popup->palette() == opener->palette()) return;
    giveWindowPalette(popup, opener->palette());
}

bool PopupColours::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::PaletteChange) || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow()) return false;
    if (isQtPopup(widget)) {
        if (type == QEvent::Show) colour(widget, openerOf(widget));
        return false;
    }
    // A window's colours changed while popups of it show.
    if (type == QEvent::PaletteChange)
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (shown->isVisible() && isQtPopup(shown) && openerOf(shown) == widget) colour(shown, widget);
    return false;
}

}  // namespace orvu
