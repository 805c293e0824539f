/*
 * Gives the timeline tests a fixture whose numbers can be worked out by hand: a fixed theme, text
 * measurer, time zone and content size. The constructor fills the shared context; a test may
 * change it, and scenes built afterwards use the changed values. The static helpers look up
 * elements by id in a finished scene and pull out their texts.
 */
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <variant>

#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/FakeTextMeasurer.h"
#include "OrvuWidgets/Views/WidgetFamily.h"
#include "OrvuWidgets/Views/WidgetThemeHost.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"
#include "tests/OrvuWidgets/Views/WidgetSceneTestSupport.h"

namespace orvu::test {

// Scenes of the timeline over the fake measurer (every font 15 points a
// line, 6 points a character) in Warsaw, large content area, full colour.
class TimelineTest : public ::testing::Test, public WidgetSceneReading {
public:
    static constexpr double kLine = 15;

    TimelineTest() {
        m_context.style = WidgetThemeHost::style(AppTheme::fallback(), FakeTextMeasurer::platform());
        m_context.calendar = warsaw();
        m_context.urlScheme = OrvuDeepLink::directScheme;
        m_context.size = WidgetFamilies::contentSize(WidgetFamily::large);
    }

    // Takes a wall-clock time in Warsaw in 2026, so the same hour is a different UTC time before
    // and after a clock change.
    Date at(int month, int day, int hour, int minute = 0) const {
        return wallTime(m_context.calendar, 2026, month, day, hour, minute);
    }
    static WidgetEvent event(const QString& id, Date start, Date end, bool allDay = false) {
        return widgetTestEvent(id, start, end, allDay, QStringLiteral("#3366CC"));
    }

    // Reports a missing id as a test failure and hands back an empty element, so the caller can go
    // on without a null check. Keep the scene alive while the result is in use.
    static const GridElement& element(const WidgetScene& scene, const QString& id) {
        if (const GridElement* found = find(scene, id)) return *found;
        ADD_FAILURE() << "no element " << id.toStdString();
        static const GridElement none;
        return none;
    }
    static QStringList texts(const GridElement& element) {
        QStringList found;
        for (const GridText& text : partsOf<GridText>(element)) found << text.string;
        return found;
    }
    // The hour labels' texts in scene order.
    static QStringList hourLabels(const WidgetScene& scene, const QString& prefix) {
        QStringList found;
        // Joining with a bar keeps one entry for each hour element, so a label with two texts
        // shows up as a mismatch.
        for (const GridElement& element : scene.scene.elements)
            if (element.id.startsWith(prefix + QStringLiteral(".hour."))) found << texts(element).join(u'|');
        return found;
    }

    WidgetViewContext m_context;
};

}  // namespace orvu::test
