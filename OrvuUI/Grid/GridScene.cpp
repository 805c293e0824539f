/*
 * Answers lookups by walking the element list on each call, without an index; results are copies,
 * so changing one leaves the scene as it was.
 */
#include "OrvuUI/Grid/GridScene.h"

namespace orvu {

std::optional<GridElement> GridScene::element(const QString& id) const {
    for (auto it = elements.crbegin(); it != elements.crend(); ++it)
        if (it->id == id) return *it;
    return std::nullopt;
}

QList<GridElement> GridScene::elementsOf(GridElementKind kind) const {
    QList<GridElement> found;
    for (const GridElement& element : elements)
        if (element.kind == kind) found.append(element);
    return found;
}

}  // namespace orvu
