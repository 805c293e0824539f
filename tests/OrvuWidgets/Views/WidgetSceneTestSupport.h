#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <variant>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "tests/OrvuWidgets/WidgetTestSupport.h"

namespace orvu::test {

// What the widget view tests share: Warsaw in en_US (Sunday weeks), its wall
// clock, and reading a scene back by element id.
struct WidgetSceneReading {
    static GregorianCalendar warsaw() { return WarsawTime().calendar; }

    // The topmost element with this id, or null.
    static const GridElement* find(const WidgetScene& scene, const QString& id) {
        for (auto element = scene.scene.elements.crbegin(); element != scene.scene.elements.crend();
             ++element)
            if (element->id == id) return &*element;
        return nullptr;
    }
    static bool has(const WidgetScene& scene, const QString& id) { return find(scene, id) != nullptr; }
    // The ids of the elements whose id starts with `prefix`, in scene order.
    static QStringList ids(const WidgetScene& scene, const QString& prefix) {
        QStringList found;
        for (const GridElement& element : scene.scene.elements)
            if (element.id.startsWith(prefix)) found << element.id;
        return found;
    }
    // The element's parts of one sort, in order.
    template <typename Part>
    static QList<Part> partsOf(const GridElement& element) {
        QList<Part> found;
        for (const GridPart& part : element.parts)
            if (const auto* typed = std::get_if<Part>(&part)) found << *typed;
        return found;
    }
};

}  // namespace orvu::test
