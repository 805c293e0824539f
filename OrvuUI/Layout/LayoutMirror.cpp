#include "OrvuUI/Layout/LayoutMirror.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <cmath>
#include <utility>
#include <variant>

#include "OrvuUI/Grid/GridScene.h"
#include "OrvuUI/Grid/GridStyle.h"

namespace orvu {

namespace {

// `rect` mirrored across a span `width` wide that starts at 0.
QRectF across(const QRectF& rect, double width) {
    return QRectF(width - rect.x() - rect.width(), rect.y(), rect.width(), rect.height());
}

GridPart mirroredPart(const GridPart& part, double width, const GridStyle& style) {
    if (const auto* shape = std::get_if<GridShape>(&part)) {
        GridShape mirrored = *shape;
        mirrored.rect = across(shape->rect, width);
        // Top-left, bottom-left, bottom-right, top-right: left and right trade.
        if (auto* uneven = std::get_if<GridShape::Uneven>(&mirrored.form)) {
            std::swap(uneven->radii[0], uneven->radii[3]);
            std::swap(uneven->radii[1], uneven->radii[2]);
        }
        if (mirrored.shadow) mirrored.shadow->offset.setWidth(-mirrored.shadow->offset.width());
        return mirrored;
    }
    if (const auto* text = std::get_if<GridText>(&part)) {
        GridText mirrored = *text;
        mirrored.rect = across(text->rect, width);
        if (text->align == GridText::Align::leading) mirrored.align = GridText::Align::trailing;
        if (text->align == GridText::Align::trailing) mirrored.align = GridText::Align::leading;
        return mirrored;
    }
    if (const auto* symbol = std::get_if<GridSymbol>(&part)) {
        GridSymbol mirrored = *symbol;
        const auto bitmap = style.symbol(symbol->name, symbol->pointSize, symbol->weight);
        const double side = bitmap ? bitmap->size.width() : 0;
        mirrored.origin.setX(width - symbol->origin.x() - side);
        return mirrored;
    }
    if (const auto* stripes = std::get_if<GridStripes>(&part)) {
        GridStripes mirrored = *stripes;
        mirrored.rect = across(stripes->rect, width);
        return mirrored;
    }
    GridLines mirrored = std::get<GridLines>(part);
    for (QPointF& point : mirrored.segments) point.setX(width - point.x());
    return mirrored;
}

}  // namespace

LayoutMirror::LayoutMirror(double width, Qt::LayoutDirection direction)
    : m_width(width), m_mirrored(direction == Qt::RightToLeft && std::isfinite(width)) {}

QRectF LayoutMirror::rect(const QRectF& rect) const {
    return m_mirrored ? across(rect, m_width) : rect;
}

Qt::Alignment LayoutMirror::alignment(Qt::Alignment alignment) const {
    if (!m_mirrored) return alignment;
    const Qt::Alignment horizontal = alignment & (Qt::AlignLeft | Qt::AlignRight);
    if (horizontal == Qt::AlignLeft || horizontal == Qt::AlignRight)
        alignment ^= Qt::AlignLeft | Qt::AlignRight;
    return alignment;
}

GridElement LayoutMirror::element(const GridElement& element, const GridStyle& style) const {
    if (!m_mirrored) return element;
    GridElement mirrored = element;
    mirrored.frame = across(element.frame, m_width);
    const double frameWidth = element.frame.width();
    for (GridPart& part : mirrored.parts) part = mirroredPart(part, frameWidth, style);
    return mirrored;
}

GridScene LayoutMirror::scene(const GridScene& scene, const GridStyle& style) const {
    if (!m_mirrored) return scene;
    GridScene mirrored;
    mirrored.size = scene.size;
    mirrored.elements.reserve(scene.elements.size());
    for (const GridElement& element : scene.elements) mirrored.elements.append(this->element(element, style));
    return mirrored;
}

std::unique_ptr<QEvent> LayoutMirror::logicalEvent(const QEvent& shown) const {
    if (!m_mirrored) return nullptr;
    switch (shown.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const auto& mouse = static_cast<const QMouseEvent&>(shown);
            auto logical = std::make_unique<QMouseEvent>(
                mouse.type(), point(mouse.position()), mouse.scenePosition(), mouse.globalPosition(),
                mouse.button(), mouse.buttons(), mouse.modifiers(), mouse.pointingDevice());
            logical->setTimestamp(mouse.timestamp());
            return logical;
        }
        case QEvent::ContextMenu: {
            const auto& menu = static_cast<const QContextMenuEvent&>(shown);
            return std::make_unique<QContextMenuEvent>(menu.reason(), point(menu.pos()).toPoint(),
                                                       menu.globalPos(), menu.modifiers());
        }
        case QEvent::ToolTip:
        case QEvent::WhatsThis: {
            const auto& help = static_cast<const QHelpEvent&>(shown);
            return std::make_unique<QHelpEvent>(help.type(), point(help.pos()).toPoint(), help.globalPos());
        }
        case QEvent::DragEnter: {
            const auto& drag = static_cast<const QDragEnterEvent&>(shown);
            return std::make_unique<QDragEnterEvent>(point(drag.position()).toPoint(), drag.possibleActions(),
                                                     drag.mimeData(), drag.buttons(), drag.modifiers());
        }
        case QEvent::DragMove: {
            const auto& drag = static_cast<const QDragMoveEvent&>(shown);
            return std::make_unique<QDragMoveEvent>(point(drag.position()).toPoint(), drag.possibleActions(),
                                                    drag.mimeData(), drag.buttons(), drag.modifiers());
        }
        case QEvent::Drop: {
            const auto& drop = static_cast<const QDropEvent&>(shown);
            return std::make_unique<QDropEvent>(point(drop.position()), drop.possibleActions(),
                                                drop.mimeData(), drop.buttons(), drop.modifiers());
        }
        default:
            return nullptr;
    }
}

void LayoutMirror::answer(QEvent& shown, const QEvent& logical) {
    shown.setAccepted(logical.isAccepted());
    const QEvent::Type type = shown.type();
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)
        static_cast<QDropEvent&>(shown).setDropAction(static_cast<const QDropEvent&>(logical).dropAction());
}

}  // namespace orvu
