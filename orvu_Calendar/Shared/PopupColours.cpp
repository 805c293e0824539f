#include "orvu_Calendar/Shared/PopupColours.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {

namespace {

constexpr const char* kFilterName = "orvuPopupColours";
// The properties the two choices leave on the window and the drop-down.
constexpr const char* kSharesColours = "orvuSharesColoursWithOwnWindows";
constexpr const char* kListTakesColours = "orvuListTakesDropDownColours";
// Qt's private classes of a drop-down's list window and of a tooltip,
// known only by these names.
constexpr const char* kQtDropDownListClass = "QComboBoxPrivateContainer";
constexpr const char* kQtToolTipClass = "QTipLabel";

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

void PopupColours::shareColoursWithOwnWindows(QWidget* window) {
    follow();
    if (window) window->setProperty(kSharesColours, true);
}

void PopupColours::takeColoursFromDropDown(QComboBox* dropDown) {
    follow();
    if (dropDown) dropDown->setProperty(kListTakesColours, true);
}

bool PopupColours::isQtPopup(const QWidget* widget) {
    if (!widget || !widget->isWindow()) return false;
    if (qobject_cast<const QMenu*>(widget) || widget->inherits(kQtToolTipClass)) return true;
    if (widget->windowType() != Qt::Popup) return false;
    // A drop-down's list, a completer's list.
    return widget->inherits(kQtDropDownListClass) || qobject_cast<const QAbstractItemView*>(widget);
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
    // A drop-down that asked for it lends its list its own colours.
    if (popup->inherits(kQtDropDownListClass))
        if (const QWidget* dropDown = popup->parentWidget();
            dropDown && dropDown->property(kListTakesColours).toBool()) {
            giveWindowPalette(popup, dropDown->palette());
            return;
        }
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
    if (type == QEvent::Show) colourOwnWindow(widget);
    // A window's colours changed while popups of it show.
    if (type == QEvent::PaletteChange)
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (shown->isVisible() && isQtPopup(shown) && openerOf(shown) == widget) colour(shown, widget);
    return false;
}

// A window of the program's own shown from a window that shares its
// colours with the windows it opens.
void PopupColours::colourOwnWindow(QWidget* shown) {
    QWidget* parent = shown->parentWidget();
    if (!parent) return;
    QWidget* opener = parent->window();
    if (!opener || opener == shown || !opener->property(kSharesColours).toBool()) return;
    // A popup of its own always takes its opener's colours; a sheet or
    // alert unless it chose its own.
    const bool popup = shown->windowType() == Qt::Popup;
    if (!popup && shown->testAttribute(Qt::WA_SetPalette)) return;
    if (popup) {
        giveWindowPalette(shown, parent->palette());
        return;
    }
    // The sheet's own widgets keep what they chose; the rest inherit.
    const QPalette colours = withEveryRoleSet(parent->palette());
    if (shown->palette() != colours || shown->palette().resolveMask() != colours.resolveMask())
        shown->setPalette(colours);
}

}  // namespace orvu
