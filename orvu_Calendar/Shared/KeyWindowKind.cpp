#include "orvu_Calendar/Shared/KeyWindowKind.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

namespace orvu {

KeyWindowKind classifyKeyWindow(const QWidget* window) {
    if (!window) return KeyWindowKind::none;
    if (window->windowType() == Qt::Popup) return KeyWindowKind::popover;
    if (qobject_cast<const QDialog*>(window) && (window->isModal() || window->windowModality() != Qt::NonModal))
        return KeyWindowKind::sheet;
    return KeyWindowKind::other;
}

}  // namespace orvu
