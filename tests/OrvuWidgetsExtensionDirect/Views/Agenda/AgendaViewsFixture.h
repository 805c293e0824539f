#pragma once

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <optional>
#include <vector>

#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/GridShape.h"
#include "OrvuUI/Grid/GridText.h"
#include "OrvuWidgetsExtensionDirect/Core/AgendaEntry.h"
#include "OrvuWidgetsExtensionDirect/Views/WidgetFamily.h"
#include "OrvuWidgetsExtensionDirect/Views/WidgetScene.h"
#include "OrvuWidgetsExtensionDirect/Views/WidgetThemeHost.h"
#include "OrvuWidgetsExtensionDirect/Views/WidgetViewContext.h"
#include "tests/OrvuUI/Grid/FakeTextMeasurer.h"

namespace orvu::test {

// Agenda scenes over the fake measurer (6 points a unit, lines 15 high) in
// Europe/Warsaw with en_US names and Sunday weeks, drawn from (0, 0) in a
// family's content area, with the direct edition's link scheme.
class AgendaViewsFixture : public ::testing::Test {
public:
    static inline const QString kScheme = OrvuDeepLink::directScheme;

    // A wall-clock time of 2026 in Warsaw.
    Date at(int month, int day, int hour, int minute = 0) const {
        DateComponents components;
        components.year = 2026;
        components.month = month;
        components.day = day;
        components.hour = hour;
        components.minute = minute;
        return *m_calendar.date(components);
    }

    static WidgetEvent event(const QString& id, Date start, Date end, bool allDay = false,
                             const QString& hex = QStringLiteral("#4285F4")) {
        WidgetEvent event;
        event.id = id;
        event.title = id;
        event.startDate = start;
        event.endDate = end;
        event.isAllDay = allDay;
        event.calendarID = QStringLiteral("work");
        event.calendarColorHex = hex;
        event.calendarName = QStringLiteral("Work");
        event.accountEmail = QStringLiteral("ada@example.com");
        return event;
    }
    static WidgetEvent meeting(const QString& id, Date start, Date end, const QString& link,
                               const QString& account = QStringLiteral("ada@example.com")) {
        WidgetEvent made = event(id, start, end);
        made.hasConference = true;
        made.conferenceLink = link;
        made.accountEmail = account;
        return made;
    }

    static AppTheme lightTheme() {
        return WidgetThemeHost::theme(WidgetAppearanceSnapshot::fallback(), ColorScheme::light, true);
    }
    WidgetViewContext context(WidgetFamily family, WidgetRenderingMode mode = WidgetRenderingMode::fullColor,
                              std::optional<double> height = std::nullopt) const {
        WidgetViewContext made{WidgetThemeHost::style(lightTheme(), FakeTextMeasurer::platform()),
                               mode,
                               m_calendar,
                               kScheme,
                               WidgetFamilies::contentSize(family),
                               Date()};
        if (height) made.size.setHeight(*height);
        return made;
    }
    static AgendaEntry entry(Date now, std::vector<WidgetEvent> events,
                             AgendaDateRange range = AgendaDateRange::todayAndTomorrow) {
        AgendaEntry made;
        made.date = now;
        made.events = std::make_shared<const std::vector<WidgetEvent>>(std::move(events));
        made.configuration.dateRange = range;
        made.appearance.timeFormatRaw = QStringLiteral("24h");
        made.dataState = WidgetDataState::available(now);
        return made;
    }

    static const GridElement* find(const WidgetScene& scene, const QString& id) {
        for (const GridElement& element : scene.scene.elements)
            if (element.id == id) return &element;
        return nullptr;
    }
    // The ids of the elements whose id starts with `prefix`, in scene order.
    static QStringList ids(const WidgetScene& scene, const QString& prefix) {
        QStringList found;
        for (const GridElement& element : scene.scene.elements)
            if (element.id.startsWith(prefix)) found << element.id;
        return found;
    }
    static std::vector<GridText> texts(const GridElement& element) {
        std::vector<GridText> found;
        for (const GridPart& part : element.parts)
            if (const auto* text = std::get_if<GridText>(&part)) found.push_back(*text);
        return found;
    }
    static std::vector<GridShape> shapes(const GridElement& element) {
        std::vector<GridShape> found;
        for (const GridPart& part : element.parts)
            if (const auto* shape = std::get_if<GridShape>(&part)) found.push_back(*shape);
        return found;
    }
    // The strings of the element's texts; empty for a missing element.
    static QStringList strings(const WidgetScene& scene, const QString& id) {
        QStringList found;
        if (const GridElement* element = find(scene, id))
            for (const GridText& text : texts(*element)) found << text.string;
        return found;
    }
    static QColor withAlpha(QColor color, double alpha) {
        color.setAlphaF(alpha);
        return color;
    }

    GregorianCalendar m_calendar{*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US")};
};

}  // namespace orvu::test
