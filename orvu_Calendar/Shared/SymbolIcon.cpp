#include "orvu_Calendar/Shared/SymbolIcon.h"

#include <QtGui/QPixmap>

#include "OrvuUI/Symbols/SymbolRenderer.h"

namespace orvu {

QIcon symbolIcon(QStringView name, double pointSize, const QColor& color) {
    const auto bitmap = SymbolRenderer::render(name, pointSize, 2.0);
    if (!bitmap) return {};
    return QIcon(QPixmap::fromImage(SymbolRenderer::tinted(*bitmap, color)));
}

}  // namespace orvu
